// The real sound module against a real sound server: a private PulseAudio daemon with a
// null sink, started for this test alone. A stream of silence keeps the sink running as a
// sound card's does; an idle null sink sleeps in two-second blocks and would hold up the
// first sounds far longer than any card.
#include "platform/sound.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr int Synchronous = 0x20002;  // SND_NODEFAULT | SND_FILENAME
constexpr int Asynchronous = 0x20003; // and SND_ASYNC
constexpr int ToneMs = 50;            // the length of tone_mono16.wav

QString Tone() {
    return QString(TARNWICK_FIXTURES "/sounds/tone_mono16.wav");
}

} // namespace

class SoundServerTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        const QString daemon = QStandardPaths::findExecutable("pulseaudio");
        if (daemon.isEmpty() || QStandardPaths::findExecutable("pacat").isEmpty())
            QSKIP("no PulseAudio daemon on this machine");
        QVERIFY(folder_.isValid());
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
                       "module-null-sink"});
        QVERIFY2(server_.waitForStarted(), qPrintable(server_.errorString()));
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(socket).exists(), 20000);
        qputenv("PULSE_SERVER", "unix:" + socket.toLocal8Bit());
        silence_.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
        silence_.setStandardInputFile("/dev/zero");
        silence_.start("pacat", {"--latency-msec=10"});
        QVERIFY2(silence_.waitForStarted(), qPrintable(silence_.errorString()));
    }

    void cleanupTestCase() {
        for (QProcess* process : {&silence_, &server_}) {
            if (process->state() == QProcess::NotRunning)
                continue;
            process->terminate();
            if (!process->waitForFinished(5000))
                process->kill();
        }
    }

    // Each synchronous sound holds the program until it has been played to its end; the
    // output of every one is closed behind it (Qt's output aborts the program when it is
    // destroyed with a feed of its own still queued).
    void soundsPlayedOneAfterAnotherEachPlayToTheirEnd() {
        platform::QtSoundDevice sound(TARNWICK_SOUND_MODULE_FILE);
        QVERIFY(sound.outputDeviceCount() > 0);
        for (int i = 0; i < 25; ++i) {
            QElapsedTimer held;
            held.start();
            QVERIFY(sound.playSound(Tone(), Synchronous));
            QVERIFY2(held.elapsed() >= ToneMs, qPrintable(QString::number(held.elapsed())));
        }
    }

    void soundsLeftToPlayOnAreClosedWhenTheyEnd() {
        platform::QtSoundDevice sound(TARNWICK_SOUND_MODULE_FILE);
        QVERIFY(sound.outputDeviceCount() > 0);
        for (int i = 0; i < 20; ++i) {
            QVERIFY(sound.playSound(Tone(), Asynchronous));
            QTest::qWait(ToneMs / 2);
        }
        // Long enough for the last of them to end and be closed.
        QTest::qWait(1000);
    }

private:
    QTemporaryDir folder_;
    QProcess server_;
    QProcess silence_;
};

QTEST_MAIN(SoundServerTest)
#include "sound_server_test.moc"
