// The real sound module against a real sound server, with a null sink whose monitor is
// recorded, so that a sound cut short, or one that never came out, fails. The server is
// a private PulseAudio daemon when the daemon is installed; otherwise the user's own
// server (PipeWire's or PulseAudio's), given a null sink of its own for the test. A
// stream of silence keeps the sink running as a sound card's does: an idle null sink
// sleeps in two-second blocks.
#include "core/app/wave_sound.h"
#include "platform/sound.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

namespace {

constexpr int Synchronous = 0x20002;  // SND_NODEFAULT | SND_FILENAME
constexpr int Asynchronous = 0x20003; // and SND_ASYNC
constexpr int ToneMs = 50;            // the length of tone_mono16.wav
constexpr int RecordingRate = 22050;  // the rate of the program's sounds
// What a recording may lose or gain at either end through resampling and the sink's
// block boundaries; a cut sound loses far more.
constexpr double ToleranceMs = 25;
const QByteArray SinkName = "tarnwick_test_sink";

QString Tone() {
    return QString(TARNWICK_FIXTURES "/sounds/tone_mono16.wav");
}

// The first and last moment (ms) at which 16-bit mono samples are above a low level:
// the quiet fade at a sound's end counts, so that a sound cut there is found too. The
// level is far above what the sink's resampling leaves of silence.
constexpr int AudibleLevel = 100;

std::optional<std::pair<double, double>> AudibleSpan(const std::vector<int16_t>& samples,
                                                     int rate) {
    size_t first = samples.size(), last = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        if (std::abs(static_cast<int>(samples[i])) < AudibleLevel)
            continue;
        first = std::min(first, i);
        last = i;
    }
    if (first == samples.size())
        return std::nullopt;
    return std::make_pair(first * 1000.0 / rate, (last + 1) * 1000.0 / rate);
}

std::vector<int16_t> Samples16(const QByteArray& bytes, size_t offset, size_t size) {
    std::vector<int16_t> samples(size / 2);
    std::memcpy(samples.data(), bytes.constData() + offset, samples.size() * 2);
    return samples;
}

// How long a wave file of the program's kind is audible.
double AudibleMs(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray bytes = file.readAll();
    auto wave = core::ReadWaveSound(std::string_view(bytes.constData(), bytes.size()));
    if (!wave || wave->kind != core::WaveSampleKind::Signed16 || wave->channels != 1)
        return -1;
    auto span =
        AudibleSpan(Samples16(bytes, wave->samplesOffset, wave->samplesSize), wave->sampleRate);
    return span ? span->second - span->first : -1;
}

} // namespace

class SoundServerTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        if (QStandardPaths::findExecutable("pactl").isEmpty() ||
            QStandardPaths::findExecutable("parec").isEmpty())
            QSKIP("pactl and parec (pulseaudio-utils) are not installed");
        QVERIFY(folder_.isValid());
        const QString daemon = QStandardPaths::findExecutable("pulseaudio");
        if (!daemon.isEmpty())
            startPrivateServer(daemon);
        else if (run("pactl", {"info"}))
            addSinkToTheUsersServer();
        else
            QSKIP("no PulseAudio daemon is installed and no sound server is running: the "
                  "sound-server test needs one of them");
        if (QTest::currentTestFailed())
            return;
        qputenv("PULSE_SINK", SinkName);
        silence_.setStandardInputFile("/dev/zero");
        silence_.start("pacat", {"--latency-msec=10", "--device=" + SinkName});
        QVERIFY2(silence_.waitForStarted(), qPrintable(silence_.errorString()));
    }

    void cleanupTestCase() {
        for (QProcess* process : {&recorder_, &silence_, &server_}) {
            if (process->state() == QProcess::NotRunning)
                continue;
            process->terminate();
            if (!process->waitForFinished(5000))
                process->kill();
        }
        if (!sinkModule_.isEmpty())
            run("pactl", {"unload-module", sinkModule_});
    }

    // What the server plays is what the file holds: every one of the program's sounds
    // comes out whole, from its first audible moment to its last, each time.
    void everySoundPlaysToItsEnd() {
        const QStringList sounds = {"teeshot.wav", "putt.wav", "crowd.wav"};
        platform::QtSoundDevice sound(TARNWICK_SOUND_MODULE_FILE);
        QVERIFY(sound.outputDeviceCount() > 0);
        for (int round = 0; round < 3; ++round) {
            for (const QString& name : sounds) {
                const QString path = QString(TARNWICK_SOUNDS "/") + name;
                const double expected = AudibleMs(path);
                QVERIFY2(expected > 0, qPrintable(path));
                startRecording();
                QVERIFY(sound.playSound(path, Synchronous));
                const std::optional<std::pair<double, double>> heard = stopRecording();
                QVERIFY2(heard, qPrintable(name + " was not heard at all"));
                const double heardMs = heard->second - heard->first;
                QVERIFY2(std::abs(heardMs - expected) <= ToleranceMs,
                         qPrintable(QString("%1: heard for %2 ms of %3 ms")
                                        .arg(name)
                                        .arg(heardMs, 0, 'f', 1)
                                        .arg(expected, 0, 'f', 1)));
            }
        }
    }

    // Each synchronous sound holds the program until it has been played to its end.
    void soundsPlayedOneAfterAnotherEachHoldTheProgram() {
        platform::QtSoundDevice sound(TARNWICK_SOUND_MODULE_FILE);
        QVERIFY(sound.outputDeviceCount() > 0);
        for (int i = 0; i < 25; ++i) {
            QElapsedTimer held;
            held.start();
            QVERIFY(sound.playSound(Tone(), Synchronous));
            QVERIFY2(held.elapsed() >= ToneMs, qPrintable(QString::number(held.elapsed())));
        }
    }

    // A sound left to play on comes out whole too, while the program goes on at once.
    void aSoundLeftToPlayOnComesOutWhole() {
        platform::QtSoundDevice sound(TARNWICK_SOUND_MODULE_FILE);
        QVERIFY(sound.outputDeviceCount() > 0);
        const QString path = QString(TARNWICK_SOUNDS "/putt.wav");
        startRecording();
        QElapsedTimer held;
        held.start();
        QVERIFY(sound.playSound(path, Asynchronous));
        QVERIFY2(held.elapsed() < AudibleMs(path), qPrintable(QString::number(held.elapsed())));
        QTest::qWait(static_cast<int>(AudibleMs(path)) + 1000);
        const std::optional<std::pair<double, double>> heard = stopRecording();
        QVERIFY(heard);
        QVERIFY(std::abs(heard->second - heard->first - AudibleMs(path)) <= ToleranceMs);
    }

private:
    bool run(const QString& program, const QStringList& arguments, QByteArray* out = nullptr) {
        QProcess process;
        process.start(program, arguments);
        if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit ||
            process.exitCode() != 0)
            return false;
        if (out)
            *out = process.readAllStandardOutput();
        return true;
    }

    void startPrivateServer(const QString& daemon) {
        const QString socket = folder_.filePath("native");
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", folder_.path());
        environment.insert("XDG_RUNTIME_DIR", folder_.path());
        environment.remove("PULSE_SERVER");
        server_.setProcessEnvironment(environment);
        server_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        server_.start(daemon,
                      {"-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no", "-L",
                       "module-native-protocol-unix auth-anonymous=1 socket=" + socket, "-L",
                       "module-null-sink sink_name=" + SinkName});
        QVERIFY2(server_.waitForStarted(), qPrintable(server_.errorString()));
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(socket).exists(), 20000);
        qputenv("PULSE_SERVER", "unix:" + socket.toLocal8Bit());
    }

    void addSinkToTheUsersServer() {
        QByteArray module;
        QVERIFY2(
            run("pactl", {"load-module", "module-null-sink", "sink_name=" + SinkName}, &module),
            "the running sound server did not take a null sink");
        sinkModule_ = QString::fromLatin1(module.trimmed());
    }

    void startRecording() {
        recorded_.clear();
        recorder_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        recorder_.start("parec", {"--device=" + SinkName + ".monitor", "--raw", "--format=s16le",
                                  "--channels=1", "--rate=" + QString::number(RecordingRate),
                                  "--latency-msec=10"});
        QVERIFY2(recorder_.waitForStarted(), qPrintable(recorder_.errorString()));
        // Recording has begun once the silence comes through.
        QTRY_VERIFY_WITH_TIMEOUT((recorded_ += recorder_.readAllStandardOutput()).size() > 0,
                                 10000);
    }

    std::optional<std::pair<double, double>> stopRecording() {
        // What the server has played has reached the monitor within its latency.
        QTest::qWait(300);
        recorded_ += recorder_.readAllStandardOutput();
        recorder_.terminate();
        recorder_.waitForFinished(5000);
        recorded_ += recorder_.readAllStandardOutput();
        return AudibleSpan(Samples16(recorded_, 0, static_cast<size_t>(recorded_.size())),
                           RecordingRate);
    }

    QTemporaryDir folder_;
    QProcess server_;
    QProcess silence_;
    QProcess recorder_;
    QByteArray recorded_;
    QString sinkModule_;
};

QTEST_MAIN(SoundServerTest)
#include "sound_server_test.moc"
