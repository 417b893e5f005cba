// The one hook through which everything that lives in a GL context comes back after that context is lost.
#pragma once

namespace engine {

class GlResource {
public:
    GlResource(const GlResource&) = delete;
    GlResource& operator=(const GlResource&) = delete;

    // With a new context current after the old one was lost. Each resource forgets the names of the old
    // context, then makes its objects anew; gives how many could not, each of which wrote one log line.
    static int rebuildAll();
    // For when the context is gone, or current on another thread, and will not come back: the resources
    // drop their names without deleting them, so that they can then be destroyed without a context.
    static void forgetAll();

protected:
    GlResource();
    virtual ~GlResource();

    // Makes the GL objects in the current context. False, after one log line, when they could not all be
    // made: what is missing then draws nothing, until a later context gives the resource another try.
    virtual bool rebuild() = 0;
    // Drops the names without deleting them. They died with their context, and a new context may have handed
    // the same numbers to other objects.
    virtual void forget() = 0;
};

}  // namespace engine
