// How the engine and the game say who keeps an object alive.
#pragma once

#include <memory>
#include <utility>

namespace engine {

// One counted reference. A plain pointer or reference never owns anything.
template <class T>
using Retained = std::shared_ptr<T>;

template <class T, class... Arguments>
Retained<T> make(Arguments&&... arguments) {
    return std::make_shared<T>(std::forward<Arguments>(arguments)...);
}

}  // namespace engine
