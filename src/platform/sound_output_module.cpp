// The sound module: wave samples played straight to Qt Multimedia's audio output. Built as
// a library of its own and loaded by the window program, so that Qt Multimedia and the
// sound server's libraries are not loaded with the program.
#include "platform/sound_output.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMediaDevices>
#include <QTimer>

#include <functional>

namespace {

using platform::SoundSamples;

// How long a sound server may be late in playing a sound to its end before the sound is
// cut short, so that a synchronous sound never holds the program long past its length.
constexpr int LateAllowanceMs = 1000;
// How often a playing sound is asked how far it has got.
constexpr int PollMs = 5;

QAudioFormat::SampleFormat SampleFormatOf(core::WaveSampleKind kind) {
    switch (kind) {
    case core::WaveSampleKind::UnsignedByte:
        return QAudioFormat::UInt8;
    case core::WaveSampleKind::Signed16:
        return QAudioFormat::Int16;
    case core::WaveSampleKind::Signed32:
        return QAudioFormat::Int32;
    case core::WaveSampleKind::Float32:
        break;
    }
    return QAudioFormat::Float;
}

QAudioFormat FormatOf(const SoundSamples& sound) {
    QAudioFormat format;
    format.setSampleRate(sound.sampleRate);
    format.setChannelCount(sound.channels);
    format.setSampleFormat(SampleFormatOf(sound.kind));
    return format;
}

// Without a sound server, Qt's PulseAudio backend complains on standard error when the
// devices are first listed. Having no sound device is not a fault: say nothing.
QtMessageHandler previousHandler = nullptr;

void QuietAboutMissingSoundServer(QtMsgType type, const QMessageLogContext& context,
                                  const QString& message) {
    if (message.startsWith(QLatin1String("PulseAudioService:")))
        return;
    if (previousHandler)
        previousHandler(type, context, message);
}

// One playing of a sound: its own buffer over the samples and its own output. It has ended
// when the server has played every sample, when the output fails, or when the server is
// too late; then it tells whoever waits, saying whether the sound was played to its end.
class Playback : public QObject {
public:
    explicit Playback(const SoundSamples& sound)
        : samples_(sound.samples), buffer_(&samples_), sink_(FormatOf(sound)),
          lengthUs_(FormatOf(sound).durationForBytes(static_cast<qint32>(sound.samples.size()))) {}
    // Stopped before it goes: Qt's PulseAudio output, destroyed while playing or idle,
    // runs a feed it had queued against the stream it has just closed, and aborts.
    ~Playback() override { sink_.stop(); }

    void whenEnded(std::function<void(bool playedOut)> ended) { ended_ = std::move(ended); }

    bool start() {
        buffer_.open(QIODevice::ReadOnly);
        sink_.start(&buffer_);
        if (failed())
            return false;
        connect(&poll_, &QTimer::timeout, this, &Playback::checkEnded);
        poll_.start(PollMs);
        sinceStart_.start();
        return true;
    }

private:
    bool failed() const {
        return sink_.state() == QAudio::StoppedState && sink_.error() != QAudio::NoError;
    }
    void checkEnded() {
        const bool playedOut = sink_.processedUSecs() >= lengthUs_;
        if (!playedOut && !failed() && !sinceStart_.hasExpired(lengthUs_ / 1000 + LateAllowanceMs))
            return;
        poll_.stop();
        if (ended_)
            ended_(playedOut && !failed());
    }

    QByteArray samples_;
    QBuffer buffer_;
    QAudioSink sink_;
    qint64 lengthUs_;
    QTimer poll_;
    QElapsedTimer sinceStart_;
    std::function<void(bool)> ended_;
};

class QtMultimediaOutput : public platform::SoundOutput {
public:
    int deviceCount() override {
        previousHandler = qInstallMessageHandler(QuietAboutMissingSoundServer);
        const auto count = QMediaDevices::audioOutputs().size();
        qInstallMessageHandler(previousHandler);
        return static_cast<int>(count);
    }

    bool play(const SoundSamples& sound, bool wait) override {
        if (!wait) {
            auto* playback = new Playback(sound);
            playback->whenEnded([playback](bool) { playback->deleteLater(); });
            if (!playback->start()) {
                delete playback;
                return false;
            }
            return true;
        }
        QEventLoop loop;
        bool playedOut = false;
        Playback playback(sound);
        playback.whenEnded([&](bool ended) {
            playedOut = ended;
            loop.quit();
        });
        if (!playback.start())
            return false;
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        return playedOut;
    }
};

} // namespace

extern "C" Q_DECL_EXPORT platform::SoundOutput* TarnwickSoundOutput(int interfaceVersion) {
    if (interfaceVersion != platform::SoundOutputInterface)
        return nullptr;
    static QtMultimediaOutput output;
    return &output;
}
