// Makes a GL program from the sources of its two shaders, and says in the log why one could not be made.
#pragma once

#include <span>

namespace engine {

// The attributes are bound to the locations 0, 1, 2 ... in their order. Gives the program's name, or 0
// after one log line that carries the driver's own account of what is wrong.
unsigned linkProgram(const char* vertexSource, const char* fragmentSource,
                     std::span<const char* const> attributes);

}  // namespace engine
