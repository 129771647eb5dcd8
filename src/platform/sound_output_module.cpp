// The sound module: wave samples played through the sound server (PulseAudio, or
// PipeWire's server for PulseAudio clients). Built as a library of its own and loaded by
// the window program, so that the sound server's libraries are not loaded with it.
//
// A sound is written to a stream of its own, which is then drained: the server answers
// only once it has played the last sample, so a sound is never cut short by the stream
// closing behind it, as it is when the writer stops as soon as its samples are sent.
#include "platform/sound_output.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <pulse/error.h>
#include <pulse/simple.h>

#include <atomic>
#include <memory>
#include <thread>

namespace {

using platform::SoundSamples;

// How long a sound server may be late in playing a sound to its end before a synchronous
// sound lets the program go on (the sound plays on), so that it never holds the program
// long past its length.
constexpr int LateAllowanceMs = 1000;
// How often the waiting program looks whether the sound has ended.
constexpr int PollMs = 5;
constexpr char ClientName[] = "Tarnwick";

pa_sample_format_t SampleFormatOf(core::WaveSampleKind kind) {
    switch (kind) {
    case core::WaveSampleKind::UnsignedByte:
        return PA_SAMPLE_U8;
    case core::WaveSampleKind::Signed16:
        return PA_SAMPLE_S16LE;
    case core::WaveSampleKind::Signed32:
        return PA_SAMPLE_S32LE;
    case core::WaveSampleKind::Float32:
        break;
    }
    return PA_SAMPLE_FLOAT32LE;
}

pa_sample_spec SpecOf(const SoundSamples& sound) {
    pa_sample_spec spec{};
    spec.format = SampleFormatOf(sound.kind);
    spec.rate = static_cast<uint32_t>(sound.sampleRate);
    spec.channels = static_cast<uint8_t>(sound.channels);
    return spec;
}

struct StreamCloser {
    void operator()(pa_simple* stream) const { pa_simple_free(stream); }
};
using Stream = std::unique_ptr<pa_simple, StreamCloser>;

Stream OpenStream(const pa_sample_spec& spec, const char* what) {
    int error = 0;
    return Stream(pa_simple_new(nullptr, ClientName, PA_STREAM_PLAYBACK, nullptr, what, &spec,
                                nullptr, nullptr, &error));
}

// Plays the samples to their end; false when the server could not be reached or failed.
bool PlayWhole(const SoundSamples& sound) {
    const pa_sample_spec spec = SpecOf(sound);
    if (!pa_sample_spec_valid(&spec) || sound.samples.isEmpty())
        return false;
    Stream stream = OpenStream(spec, "sound");
    if (!stream)
        return false;
    int error = 0;
    return pa_simple_write(stream.get(), sound.samples.constData(),
                           static_cast<size_t>(sound.samples.size()), &error) == 0 &&
           pa_simple_drain(stream.get(), &error) == 0;
}

// One playing on a thread of its own, which the program may stop waiting for.
struct Playing {
    std::atomic<bool> ended = false;
    std::atomic<bool> playedOut = false;
};

std::shared_ptr<Playing> StartPlaying(const SoundSamples& sound) {
    auto playing = std::make_shared<Playing>();
    std::thread([playing, sound] {
        playing->playedOut = PlayWhole(sound);
        playing->ended = true;
    }).detach();
    return playing;
}

class PulseOutput : public platform::SoundOutput {
public:
    // One device when the server takes a stream; none without a server.
    int deviceCount() override {
        const pa_sample_spec spec{PA_SAMPLE_S16LE, 44100, 1};
        return OpenStream(spec, "device check") ? 1 : 0;
    }

    bool play(const SoundSamples& sound, bool wait) override {
        std::shared_ptr<Playing> playing = StartPlaying(sound);
        if (!wait)
            return true;
        // The window keeps painting while the sound holds it; input waits.
        QEventLoop loop;
        QElapsedTimer sinceStart;
        sinceStart.start();
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (playing->ended || sinceStart.hasExpired(sound.milliseconds + LateAllowanceMs))
                loop.quit();
        });
        poll.start(PollMs);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        return playing->ended && playing->playedOut;
    }
};

} // namespace

extern "C" Q_DECL_EXPORT platform::SoundOutput* TarnwickSoundOutput(int interfaceVersion) {
    if (interfaceVersion != platform::SoundOutputInterface)
        return nullptr;
    static PulseOutput output;
    return &output;
}
