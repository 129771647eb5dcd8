/*
 * Tests how the Qt sound device uses a loadable output module and a sound-server list. Modules
 * that are missing, are not libraries, lack the entry or serve another interface give no device
 * and log nothing. With a scripted fake module, the tests check that devices are counted afresh
 * before every sound and that only the samples and their format reach the output. They also check
 * that files that cannot be played never reach it and that a replaced file is read again. The fake
 * module's output is one object inside the loaded library that keeps its state between tests, so
 * each test reaches it through the module entry and resets it first.
 */
#include "core/app/wave_sound.h"
#include "platform/sound.h"
#include "platform/sound_server.h"
#include "support/fake_sound_module.h"

#include <QFile>
#include <QLibrary>
#include <QTemporaryDir>
#include <QtTest>

#include <string_view>

using testing_support::FakeSoundOutput;

namespace {

constexpr int Synchronous = 0x20002;  // SND_NODEFAULT | SND_FILENAME
constexpr int Asynchronous = 0x20003; // and SND_ASYNC

QString Fixture(const char* name) {
    return QString(TARNWICK_FIXTURES "/sounds/") + name;
}

// Reads and parses a fixture. It aborts the run if the file cannot be opened, and the result is
// dereferenced directly, so the fixture has to parse as a wave sound.
core::WaveSound WaveOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    const QByteArray bytes = file.readAll();
    return *core::ReadWaveSound(std::string_view(bytes.constData(), size_t(bytes.size())));
}

// Every message Qt is asked to print while it lives.
class MessageCatcher {
public:
    // Installs the catching handler and keeps the one it replaces, then puts that one back on
    // destruction. Catchers must therefore be destroyed in the reverse order of their creation.
    MessageCatcher() { previous_ = qInstallMessageHandler(Catch); }
    ~MessageCatcher() { qInstallMessageHandler(previous_); }
    // Static because a Qt message handler is a plain function with no object to write to. Tests
    // clear it before creating a catcher.
    static inline QStringList caught;

private:
    static void Catch(QtMsgType, const QMessageLogContext&, const QString& message) {
        caught << message;
    }
    QtMessageHandler previous_;
};

// The scripted module's own output, reached through its entry as the device reaches it.
FakeSoundOutput& FakeModuleOutput() {
    // Loading the module file that the device loads and calling the same entry with the same
    // interface gives the object the device talks to. Destroying the QLibrary does not unload the
    // module, so the returned reference stays usable.
    QLibrary module(FAKE_SOUND_MODULE);
    auto entry = reinterpret_cast<platform::SoundOutputEntry>(
        module.resolve(platform::SoundOutputEntryName));
    if (!entry)
        qFatal("the scripted sound module did not load: %s", qPrintable(module.errorString()));
    return *static_cast<FakeSoundOutput*>(entry(platform::SoundOutputInterface));
}

} // namespace

class SoundDeviceTest : public QObject {
    Q_OBJECT

private slots:
    void aModuleThatCannotServeMeansNoDevice_data() {
        QTest::addColumn<QString>("module");
        // Static so that the directory and the text file outlive this data function and are still
        // there when the test function runs each row.
        static QTemporaryDir folder;
        QFile text(folder.filePath("tarnwick-sound.so"));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("not a library at all\n");
        text.close();
        QTest::newRow("missing") << folder.filePath("missing/tarnwick-sound.so");
        QTest::newRow("not a library") << text.fileName();
        QTest::newRow("a library without the entry") << QString(NOT_A_SOUND_MODULE);
        QTest::newRow("built for another interface") << QString(OTHER_INTERFACE_SOUND_MODULE);
    }
    void aModuleThatCannotServeMeansNoDevice() {
        QFETCH(QString, module);
        MessageCatcher::caught.clear();
        {
            MessageCatcher catcher;
            platform::QtSoundDevice sound(module);
            QCOMPARE(sound.outputDeviceCount(), 0);
            QVERIFY(!sound.playSound(Fixture("tone_mono16.wav"), Synchronous));
            QVERIFY(!sound.playSound(Fixture("tone_mono16.wav"), Asynchronous));
            QCOMPARE(sound.outputDeviceCount(), 0);
        }
        QCOMPARE(MessageCatcher::caught, QStringList());
    }

    void theModuleIsAskedForDevicesBeforeEverySound() {
        FakeSoundOutput& output = FakeModuleOutput();
        // Resets whatever earlier tests left in the scripted output. Its default state offers one
        // device, as the next comparison shows.
        output = FakeSoundOutput();
        platform::QtSoundDevice sound(FAKE_SOUND_MODULE);
        QCOMPARE(sound.outputDeviceCount(), 1);
        output.devices = 0;
        QCOMPARE(sound.outputDeviceCount(), 0);
        QVERIFY(!sound.playSound(Fixture("tone_mono16.wav"), Synchronous));
        QVERIFY(output.played.empty());
        output.devices = 2;
        QCOMPARE(sound.outputDeviceCount(), 2);
        QVERIFY(sound.playSound(Fixture("tone_mono16.wav"), Synchronous));
        QCOMPARE(output.played.size(), size_t(1));
        // 5 = three outputDeviceCount calls plus two playSound calls: each of them asks the module
        // once, including the play that failed for lack of a device.
        QCOMPARE(output.deviceChecks, 5);
    }

    void theOutputGetsTheSamplesAndTheirFormat_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("flags");
        QTest::addColumn<bool>("waits");
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("milliseconds");
        // tone_mono16.wav is 8000 Hz mono 16-bit lasting 50 ms, and tone_stereo_float.wav is 44100
        // Hz stereo 32-bit float lasting 20 ms. "waits" is true only for the synchronous flags.
        QTest::newRow("mono 16-bit, synchronous")
            << Fixture("tone_mono16.wav") << Synchronous << true << 8000 << 1
            << int(core::WaveSampleKind::Signed16) << 50;
        QTest::newRow("stereo float, asynchronous")
            << Fixture("tone_stereo_float.wav") << Asynchronous << false << 44100 << 2
            << int(core::WaveSampleKind::Float32) << 20;
    }
    void theOutputGetsTheSamplesAndTheirFormat() {
        QFETCH(QString, file);
        QFETCH(int, flags);
        FakeSoundOutput& output = FakeModuleOutput();
        output = FakeSoundOutput();
        platform::QtSoundDevice sound(FAKE_SOUND_MODULE);
        QVERIFY(sound.playSound(file, flags));
        QCOMPARE(output.played.size(), size_t(1));
        const FakeSoundOutput::Played& played = output.played[0];
        QTEST(played.wait, "waits");
        QTEST(played.sound.sampleRate, "rate");
        QTEST(played.sound.channels, "channels");
        QTEST(int(played.sound.kind), "kind");
        QTEST(played.sound.milliseconds, "milliseconds");
        // The samples alone, not the header.
        const core::WaveSound wave = WaveOf(file);
        QFile bytes(file);
        QVERIFY(bytes.open(QIODevice::ReadOnly));
        // The played bytes must be exactly the file's byte range from samplesOffset for
        // samplesSize bytes, as the parser reports them.
        QCOMPARE(played.sound.samples,
                 bytes.readAll().mid(qsizetype(wave.samplesOffset), qsizetype(wave.samplesSize)));
    }

    void filesItCannotPlayNeverReachTheOutput() {
        QTemporaryDir folder;
        QFile garbage(folder.filePath("garbage.wav"));
        QVERIFY(garbage.open(QIODevice::WriteOnly));
        garbage.write("RIFF but not a wave file at all");
        garbage.close();
        FakeSoundOutput& output = FakeModuleOutput();
        output = FakeSoundOutput();
        platform::QtSoundDevice sound(FAKE_SOUND_MODULE);
        // A file that does not exist, a file that starts with RIFF but is no wave file, and a
        // directory. Each is tried with both flags.
        for (const QString& file :
             {folder.filePath("missing.wav"), garbage.fileName(), folder.path()}) {
            QVERIFY2(!sound.playSound(file, Synchronous), qPrintable(file));
            QVERIFY2(!sound.playSound(file, Asynchronous), qPrintable(file));
        }
        QVERIFY(output.played.empty());
    }

    void aSoundFileReplacedBehindItsBackIsReadAgain() {
        QTemporaryDir folder;
        const QString path = folder.filePath("crowd.wav");
        QVERIFY(QFile::copy(Fixture("tone_mono16.wav"), path));
        FakeSoundOutput& output = FakeModuleOutput();
        output = FakeSoundOutput();
        platform::QtSoundDevice sound(FAKE_SOUND_MODULE);
        QVERIFY(sound.playSound(path, Synchronous));
        QVERIFY(QFile::remove(path));
        QVERIFY(QFile::copy(Fixture("tone_stereo_float.wav"), path));
        // The second play must report two channels and 44100 Hz. A decode cached for the path from
        // the first play would still say mono.
        QVERIFY(sound.playSound(path, Synchronous));
        QCOMPARE(output.played.size(), size_t(2));
        QCOMPARE(output.played[0].sound.channels, 1);
        QCOMPARE(output.played[1].sound.channels, 2);
        QCOMPARE(output.played[1].sound.sampleRate, 44100);
    }

    void serverListsThatLeaveNoServerToReach_data() {
        QTest::addColumn<QByteArray>("servers");
        QTest::addColumn<bool>("noServer");
        // Static for the same reason as above: "native" must still exist when the test function
        // checks the "socket that is there" rows. It is a plain file, and existing is enough for
        // these rows.
        static QTemporaryDir folder;
        QFile socketStandIn(folder.filePath("native"));
        QVERIFY(socketStandIn.open(QIODevice::WriteOnly));
        const QByteArray there = folder.filePath("native").toLocal8Bit();
        const QByteArray missing = folder.filePath("missing").toLocal8Bit();
        // In these rows, true comes only when every entry is an absolute path, bare or after
        // "unix:", that does not exist. Empty or blank lists, any entry that exists, a network
        // address, a host name, an entry with a braced prefix and a relative path all give false.
        QTest::newRow("no list") << QByteArray() << false;
        QTest::newRow("blanks only") << QByteArray(" \t ") << false;
        QTest::newRow("a missing socket") << "unix:" + missing << true;
        QTest::newRow("a missing path") << missing << true;
        QTest::newRow("two missing") << " unix:" + missing + "\t" + missing + "-2 " << true;
        QTest::newRow("a socket that is there") << "unix:" + there << false;
        QTest::newRow("missing, then there") << missing + " unix:" + there << false;
        QTest::newRow("missing, then a network server") << missing + " tcp:localhost:4713" << false;
        QTest::newRow("a host name") << QByteArray("soundbox") << false;
        QTest::newRow("for a named machine") << "{0123abcd}unix:" + missing << false;
        QTest::newRow("a relative path") << QByteArray("unix:pulse/native") << false;
    }
    void serverListsThatLeaveNoServerToReach() {
        QFETCH(QByteArray, servers);
        QFETCH(bool, noServer);
        QCOMPARE(platform::NoSoundServerCanBeReached(servers), noServer);
    }

    void noServerToReachMeansNoDeviceWhateverTheModuleSays() {
        QTemporaryDir folder;
        // A unix: path in an empty temporary directory, so the server list names nothing that
        // exists.
        qputenv("PULSE_SERVER", "unix:" + folder.filePath("no-sound-server").toLocal8Bit());
        FakeSoundOutput& output = FakeModuleOutput();
        output = FakeSoundOutput();
        platform::QtSoundDevice sound(FAKE_SOUND_MODULE);
        QCOMPARE(sound.outputDeviceCount(), 0);
        QVERIFY(!sound.playSound(Fixture("tone_mono16.wav"), Synchronous));
        qunsetenv("PULSE_SERVER");
        // The device never asked the module for devices, because the server check alone decided
        // there were none.
        QCOMPARE(output.deviceChecks, 0);
        QVERIFY(output.played.empty());
    }

    void theRealModuleWithoutASoundServerIsSilent() {
        QTemporaryDir folder;
        // A file in the socket's place: the module is loaded and finds no server there.
        QFile notASocket(folder.filePath("native"));
        QVERIFY(notASocket.open(QIODevice::WriteOnly));
        qputenv("PULSE_SERVER", "unix:" + notASocket.fileName().toLocal8Bit());
        MessageCatcher::caught.clear();
        {
            MessageCatcher catcher;
            platform::QtSoundDevice sound(TARNWICK_SOUND_MODULE_FILE);
            QCOMPARE(sound.outputDeviceCount(), 0);
            QVERIFY(!sound.playSound(Fixture("tone_mono16.wav"), Synchronous));
        }
        QCOMPARE(MessageCatcher::caught, QStringList());
        // It was the module that answered, not a failure to load it.
        QVERIFY(QLibrary(TARNWICK_SOUND_MODULE_FILE).isLoaded());
    }
};

QTEST_MAIN(SoundDeviceTest)
#include "sound_device_test.moc"
