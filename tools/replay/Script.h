// The replay protocol: one command a line in, one JSON line out for each question. docs/replay.md lists them.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "tools/replay/HeadlessGame.h"

// Stops at the first bad line, and returns its number and what is wrong with it.
std::optional<std::string> runScript(HeadlessGame& game, std::istream& script, std::ostream& answers);
