/*
 * Lists each resource from construction to destruction, so that all can be told of a lost context.
 */
#include "engine/render/GlResource.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

std::vector<GlResource*> living;

}  // namespace

GlResource::GlResource() { living.push_back(this); }

GlResource::~GlResource() { std::erase(living, this); }

int GlResource::rebuildAll() {
    forgetAll();
    // No rebuild may make or destroy a resource, which would change the list under this walk.
    return static_cast<int>(
        std::ranges::count_if(living, [](GlResource* resource) { return !resource->rebuild(); }));
}

void GlResource::forgetAll() {
    for (GlResource* resource : living) resource->forget();
}

}  // namespace engine
