#include "platform/Mp3.h"

#include <algorithm>
#include <cstdint>

namespace platform {
namespace {

constexpr std::size_t kFrameHeaderSize = 4;
constexpr std::size_t kLeadingTagHeaderSize = 10;
constexpr std::size_t kTrailingTagSize = 128;
constexpr int kFewestFrames = 2;  // the decoder trusts a frame only once it has seen the next

// By the header's fields, with 0 for what is reserved. Each first row is for MPEG-1.
constexpr int kKilobitRates[2][16] = {{0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0},
                                      {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0}};
constexpr int kSamplesInFrame[2] = {1152, 576};
constexpr int kSampleRatesByVersion[4][4] = {
    {11025, 12000, 8000}, {}, {22050, 24000, 16000}, {44100, 48000, 32000}};

std::uint32_t bigEndian(std::string_view digits, int bitsInDigit) {
    std::uint32_t number = 0;
    for (const unsigned char digit : digits) number = number << bitsInDigit | digit;
    return number;
}

// Of the frame that the bytes start with; 0 when they start with none.
std::size_t frameSize(std::string_view bytes) {
    const std::uint32_t header = bigEndian(bytes.substr(0, kFrameHeaderSize), 8);
    const auto field = [header](int shift, int bits) { return header >> shift & ((1U << bits) - 1); };
    const bool layerThree = field(21, 11) == 0x7ff && field(17, 2) == 1;
    const unsigned version = field(19, 2);
    const int row = version == 3 ? 0 : 1;
    const int bytesASecond = kKilobitRates[row][field(12, 4)] * 1000 / 8;
    const int sampleRate = kSampleRatesByVersion[version][field(10, 2)];
    const unsigned padding = field(9, 1);
    if (!layerThree || bytesASecond == 0 || sampleRate == 0) return 0;
    return kSamplesInFrame[row] * bytesASecond / sampleRate + padding;
}

std::string_view withoutTags(std::string_view bytes) {
    if (bytes.size() >= kLeadingTagHeaderSize && bytes.starts_with("ID3")) {
        bytes.remove_prefix(std::min(bytes.size(), kLeadingTagHeaderSize + bigEndian(bytes.substr(6, 4), 7)));
    }
    if (bytes.size() >= kTrailingTagSize &&
        bytes.substr(bytes.size() - kTrailingTagSize).starts_with("TAG")) {
        bytes.remove_suffix(kTrailingTagSize);
    }
    return bytes;
}

}  // namespace

bool isWholeMp3(std::string_view bytes) {
    int frames = 0;
    for (bytes = withoutTags(bytes); !bytes.empty(); ++frames) {
        const std::size_t size = frameSize(bytes);
        if (size == 0 || size > bytes.size()) return false;
        bytes.remove_prefix(size);
    }
    return frames >= kFewestFrames;
}

}  // namespace platform
