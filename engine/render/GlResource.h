// The one hook through which everything that lives in a GL context comes back after that context is lost.
#pragma once

namespace engine {

class GlResource {
public:
    GlResource(const GlResource&) = delete;
    GlResource& operator=(const GlResource&) = delete;

    static void rebuildAll();

protected:
    GlResource();
    virtual ~GlResource();

    // Makes the GL objects anew. The old names died with their context and must not be deleted.
    virtual void rebuild() = 0;
};

}  // namespace engine
