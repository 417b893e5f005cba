#include "platform/Mp3.h"

#include <algorithm>
#include <cstdint>

namespace platform {
namespace {

constexpr std::size_t kFrameHeaderSize = 4;
constexpr std::size_t kLeadingTagHeaderSize = 10;
constexpr std::size_t kTrailingTagSize = 128;
constexpr int kFewestFrames = 2;  // the decoder trusts a frame only once it has seen the next
constexpr std::size_t kChecksumSize = 2;
constexpr unsigned kMostBigValues = 288;  // pairs of the 576 lines of a granule
constexpr unsigned kNormalBlock = 0;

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

// The fields of a frame's header, and those of the side information behind it that say how its data lies.
class Frame {
public:
    explicit Frame(std::string_view bytes)
        : bytes_(bytes), header_(bigEndian(bytes.substr(0, kFrameHeaderSize), 8)) {}

    // 0 when the bytes start with no frame.
    std::size_t size() const {
        const bool layerThree = field(21, 11) == 0x7ff && field(17, 2) == 1;
        const int bytesASecond = kKilobitRates[row()][field(12, 4)] * 1000 / 8;
        const int sampleRate = kSampleRatesByVersion[version()][field(10, 2)];
        if (!layerThree || bytesASecond == 0 || sampleRate == 0) return 0;
        return kSamplesInFrame[row()] * bytesASecond / sampleRate + field(9, 1);
    }

    // Whether the side information could be a coder's: random bytes in place of it set the decoder to
    // complaining on every frame. `reservoir` is how much main data the frames before it left.
    bool hasSoundSideInformation(std::size_t reservoir) const {
        if (size() < sideStart() + sideSize()) return false;
        Bits bits(bytes_.substr(sideStart(), sideSize()));
        const std::size_t mainDataBegin = bits.take(mpegOne() ? 9 : 8);
        bits.skip(mpegOne() ? (mono() ? 5 : 3) + 4 * channels() : (mono() ? 1 : 2));
        std::size_t dataBits = 0;
        for (int granule = 0; granule < (mpegOne() ? 2 : 1); ++granule) {
            for (int channel = 0; channel < channels(); ++channel) {
                dataBits += bits.take(12);
                const unsigned bigValues = bits.take(9);
                bits.skip(8 + (mpegOne() ? 4 : 9));
                const bool windowSwitching = bits.take(1) != 0;
                const unsigned blockType = windowSwitching ? bits.take(2) : kNormalBlock;
                bits.skip(windowSwitching ? 1 + 10 + 9 : 15 + 7);
                bits.skip(mpegOne() ? 3 : 2);
                if (bigValues > kMostBigValues || (windowSwitching && blockType == kNormalBlock))
                    return false;
            }
        }
        return mainDataBegin <= reservoir && dataBits <= (mainDataBegin + mainDataSize()) * 8;
    }

    // The part of the frame that holds its own main data, which later frames may borrow.
    std::size_t mainDataSize() const { return size() - sideStart() - sideSize(); }

private:
    class Bits {
    public:
        explicit Bits(std::string_view bytes) : bytes_(bytes) {}
        unsigned take(int count) {
            unsigned value = 0;
            for (int bit = 0; bit < count; ++bit, ++at_) {
                const auto byte = static_cast<unsigned char>(bytes_[at_ / 8]);
                value = value << 1 | (byte >> (7 - at_ % 8) & 1U);
            }
            return value;
        }
        void skip(int count) { at_ += count; }

    private:
        std::string_view bytes_;
        std::size_t at_ = 0;
    };

    unsigned field(int shift, int bits) const { return header_ >> shift & ((1U << bits) - 1); }
    unsigned version() const { return field(19, 2); }
    bool mpegOne() const { return version() == 3; }
    int row() const { return mpegOne() ? 0 : 1; }
    bool mono() const { return field(6, 2) == 3; }
    int channels() const { return mono() ? 1 : 2; }
    std::size_t sideStart() const { return kFrameHeaderSize + (field(16, 1) == 0 ? kChecksumSize : 0); }
    std::size_t sideSize() const {
        if (mpegOne()) return mono() ? 17 : 32;
        return mono() ? 9 : 17;
    }

    std::string_view bytes_;
    std::uint32_t header_;
};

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
    std::size_t reservoir = 0;
    for (bytes = withoutTags(bytes); !bytes.empty(); ++frames) {
        const Frame frame(bytes);
        const std::size_t size = frame.size();
        if (size == 0 || size > bytes.size() || !frame.hasSoundSideInformation(reservoir)) return false;
        reservoir += frame.mainDataSize();
        bytes.remove_prefix(size);
    }
    return frames >= kFewestFrames;
}

}  // namespace platform
