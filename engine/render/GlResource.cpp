#include "engine/render/GlResource.h"

#include <vector>

namespace engine {
namespace {

std::vector<GlResource*> living;

}  // namespace

GlResource::GlResource() { living.push_back(this); }

GlResource::~GlResource() { std::erase(living, this); }

void GlResource::rebuildAll() {
    for (GlResource* resource : living) resource->rebuild();
}

}  // namespace engine
