// The sound module: wave samples played straight to Qt Multimedia's audio output. Built as
// a library of its own and loaded by the window program, so that Qt Multimedia and the
// sound server's libraries are not loaded with the program.
#include "platform/sound_output.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QEventLoop>
#include <QMediaDevices>
#include <QTimer>

namespace {

using platform::SoundSamples;

// What a sound may take past its own length: the output starting, and the last samples
// leaving the sound server's buffer.
constexpr int StartAllowanceMs = 100;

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

// One playing of a sound: its own buffer over the samples and its own output.
class Playback : public QObject {
public:
    explicit Playback(const SoundSamples& sound)
        : samples_(sound.samples), buffer_(&samples_), sink_(FormatOf(sound)),
          milliseconds_(sound.milliseconds) {}

    bool start() {
        buffer_.open(QIODevice::ReadOnly);
        sink_.start(&buffer_);
        return !failed();
    }
    bool failed() const {
        return sink_.state() == QAudio::StoppedState && sink_.error() != QAudio::NoError;
    }
    // The sound has left the speakers by then.
    int endsAfterMs() const { return milliseconds_ + StartAllowanceMs; }
    QAudioSink& sink() { return sink_; }

private:
    QByteArray samples_;
    QBuffer buffer_;
    QAudioSink sink_;
    int milliseconds_;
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
            if (!playback->start()) {
                delete playback;
                return false;
            }
            QTimer::singleShot(playback->endsAfterMs(), playback, &QObject::deleteLater);
            return true;
        }
        Playback playback(sound);
        if (!playback.start())
            return false;
        QEventLoop loop;
        QObject::connect(&playback.sink(), &QAudioSink::stateChanged, &loop, [&] {
            if (playback.failed())
                loop.quit();
        });
        QTimer::singleShot(playback.endsAfterMs(), &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        return !playback.failed();
    }
};

} // namespace

extern "C" Q_DECL_EXPORT platform::SoundOutput* TarnwickSoundOutput(int interfaceVersion) {
    if (interfaceVersion != platform::SoundOutputInterface)
        return nullptr;
    static QtMultimediaOutput output;
    return &output;
}
