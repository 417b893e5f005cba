// Ownership of an object that a C library hands out and wants back through a function of its own.
#pragma once

#include <memory>

namespace platform {

template <auto release>
struct ReleaseWith {
    void operator()(auto* object) const { release(object); }
};

template <class T, auto release>
using Owned = std::unique_ptr<T, ReleaseWith<release>>;

}  // namespace platform
