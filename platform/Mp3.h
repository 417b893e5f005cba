// Tells a whole MP3 file from a damaged one, which the decoder would play as noise, with pages of complaints.
#pragma once

#include <string_view>

namespace platform {

// True when, between its tags, the file is an unbroken chain of Layer III frames.
bool isWholeMp3(std::string_view bytes);

}  // namespace platform
