/*
 * Reads a RIFF WAVE header to learn the sample kind, channel count, rate and where the samples
 * lie, so they can go to audio output without decoding. ReadWaveSound walks the chunks, needs a
 * fmt chunk before data, and returns at the first data chunk. bytesPerFrame and seconds derive
 * frame size and duration from the fields it fills in.
 */
#include "core/app/wave_sound.h"

#include <cstdint>

namespace core {
namespace {

constexpr std::uint16_t FormatPcm = 1;
constexpr std::uint16_t FormatFloat = 3;
constexpr std::uint16_t FormatExtensible = 0xFFFE;

// Reads width bytes at `at` as little-endian, building from the last byte down: 0x10 0x27 gives
// 0x2710, 10000. The caller keeps at + width within bytes.
std::uint32_t Little(std::string_view bytes, std::size_t at, int width) {
    std::uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

// Only these four format and bit-depth pairs are playable; 24-bit PCM or 64-bit float give
// nothing.
std::optional<WaveSampleKind> KindOf(std::uint16_t format, std::uint16_t bits) {
    if (format == FormatPcm && bits == 8)
        return WaveSampleKind::UnsignedByte;
    if (format == FormatPcm && bits == 16)
        return WaveSampleKind::Signed16;
    if (format == FormatPcm && bits == 32)
        return WaveSampleKind::Signed32;
    if (format == FormatFloat && bits == 32)
        return WaveSampleKind::Float32;
    return std::nullopt;
}

} // namespace

int WaveSound::bytesPerFrame() const {
    // Every kind but the 8 and 16-bit ones takes 4 bytes a sample; stereo 16-bit is 4 bytes a
    // frame.
    const int sampleBytes = kind == WaveSampleKind::UnsignedByte ? 1
                            : kind == WaveSampleKind::Signed16   ? 2
                                                                 : 4;
    return sampleBytes * channels;
}

double WaveSound::seconds() const {
    if (sampleRate <= 0 || bytesPerFrame() <= 0)
        return 0;
    // Whole frames over the rate: 176400 bytes of stereo 16-bit at 44100 Hz is 44100 frames, one
    // second.
    return static_cast<double>(samplesSize / static_cast<std::size_t>(bytesPerFrame())) /
           sampleRate;
}

std::optional<WaveSound> ReadWaveSound(std::string_view bytes) {
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE")
        return std::nullopt;
    std::optional<WaveSound> sound;
    std::size_t at = 12;
    // Each chunk starts with an 8-byte header: four id bytes and a little-endian size.
    while (at + 8 <= bytes.size()) {
        const std::string_view id = bytes.substr(at, 4);
        const std::size_t size = Little(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        const std::size_t available = bytes.size() - body;
        if (id == "fmt ") {
            // The fmt chunk must hold the 16-byte basic layout: format at 0, channels at 2, rate
            // at 4, bits at 14.
            if (size < 16 || available < size)
                return std::nullopt;
            std::uint16_t format = static_cast<std::uint16_t>(Little(bytes, body, 2));
            const std::uint16_t bits = static_cast<std::uint16_t>(Little(bytes, body + 14, 2));
            // The extensible header names the real format in its sub-format's first bytes.
            if (format == FormatExtensible) {
                // The extensible layout needs 26 bytes so the sub-format's first two bytes at
                // offset 24 can be read.
                if (size < 26)
                    return std::nullopt;
                format = static_cast<std::uint16_t>(Little(bytes, body + 24, 2));
            }
            const std::optional<WaveSampleKind> kind = KindOf(format, bits);
            const int channels = static_cast<int>(Little(bytes, body + 2, 2));
            const std::uint32_t rate = Little(bytes, body + 4, 4);
            // Unknown formats, channel counts outside 1..8 and rates outside 1000..384000 Hz are
            // refused.
            if (!kind || channels < 1 || channels > 8 || rate < 1000 || rate > 384000)
                return std::nullopt;
            sound = WaveSound{*kind, channels, static_cast<int>(rate), 0, 0};
        } else if (id == "data") {
            // Samples before any fmt chunk cannot be interpreted, so reading fails.
            if (!sound)
                return std::nullopt;
            const std::size_t frame = static_cast<std::size_t>(sound->bytesPerFrame());
            // The size is cut to the bytes present, then to whole frames: 1003 bytes of 4-byte
            // frames keep 1000.
            const std::size_t kept = size < available ? size : available;
            sound->samplesOffset = body;
            sound->samplesSize = kept - kept % frame;
            return sound;
        }
        // A chunk that runs past the end stops the walk, leaving no data chunk found.
        if (size > available)
            break;
        at = body + size + size % 2; // chunks are padded to an even length
    }
    return std::nullopt;
}

} // namespace core
