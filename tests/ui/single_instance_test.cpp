// One window per user and display: a later start hands its file to the running window
// and leaves. The channel on its own, then the real program in processes of its own.
#include "platform/instance_channel.h"
#include "support/test_files.h"

#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <cstring>
#include <future>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using platform::InstanceChannel;
using platform::InstanceRequest;

namespace {

// A socket that was listened on and closed without its file being removed, as a killed
// program leaves it.
bool LeaveStaleSocket(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (name.size() >= static_cast<qsizetype>(sizeof address.sun_path))
        return false;
    std::memcpy(address.sun_path, name.constData(), static_cast<size_t>(name.size()));
    const int descriptor = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound =
        descriptor >= 0 &&
        ::bind(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::listen(descriptor, 1) == 0;
    if (descriptor >= 0)
        ::close(descriptor);
    return bound;
}

// A start on another thread, as another process would be: the window's event loop runs
// on this one meanwhile.
InstanceChannel::Start StartElsewhere(const QString& socket, const InstanceRequest& request) {
    std::future<InstanceChannel::Start> started = std::async(std::launch::async, [&] {
        InstanceChannel later(socket);
        return later.start(request);
    });
    while (started.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
        QCoreApplication::processEvents();
    return started.get();
}

} // namespace

class SingleInstanceTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        QVERIFY(folder_.isValid());
        QDir().mkpath(folder_.filePath("run"));
        QFile::setPermissions(folder_.filePath("run"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QDir().mkpath(folder_.filePath("data/tarnwick"));
        // The trivia question switched off, so that no window waits over the main one.
        QFile trivia(folder_.filePath("data/tarnwick/trivia.dat"));
        QVERIFY(trivia.open(QIODevice::WriteOnly));
        trivia.write("35129,12,41,0\r\n");
    }

    void cleanup() {
        for (QProcess* window : windows_) {
            window->kill();
            window->waitForFinished(5000);
            delete window;
        }
        windows_.clear();
    }

    void aLaterStartHandsItsRequestToTheFirst() {
        const QString socket = folder_.filePath("run/channel");
        InstanceChannel first(socket);
        QSignalSpy requests(&first, &InstanceChannel::requested);
        QCOMPARE(first.start({}), InstanceChannel::Start::Listening);

        const QString file = QString::fromUtf8("/home/ann/Golf/links \xc3\xa9t\xc3\xa9\n.crs");
        QCOMPARE(StartElsewhere(socket, {file, "token-1"}), InstanceChannel::Start::HandedOver);
        QTRY_COMPARE(requests.size(), 1);
        const auto request = requests.at(0).at(0).value<InstanceRequest>();
        QCOMPARE(request.file, file);
        QCOMPARE(request.activationToken, QByteArray("token-1"));

        QCOMPARE(StartElsewhere(socket, {}), InstanceChannel::Start::HandedOver);
        QTRY_COMPARE(requests.size(), 2);
        QCOMPARE(requests.at(1).at(0).value<InstanceRequest>().file, QString());
    }

    // A socket whose window has gone is refused by the system: the next start takes its
    // place instead of waiting for an answer that will not come.
    void theSocketOfAWindowThatHasGoneIsTakenOver() {
        const QString socket = folder_.filePath("run/channel");
        QVERIFY(LeaveStaleSocket(socket));
        QVERIFY(QFile::exists(socket));
        InstanceChannel next(socket);
        QCOMPARE(next.start({}), InstanceChannel::Start::Listening);
        QCOMPARE(StartElsewhere(socket, {}), InstanceChannel::Start::HandedOver);
    }

    // The real program: a second start with a file leaves at once, and the first window
    // opens the file (it lists it among its recent files). A window killed outright
    // leaves its socket behind, and the next start takes over.
    void aSecondProgramOpensItsFileInTheFirstWindow() {
        const QString course = copy("course_with_statistics.crs", "home.crs");
        const QString other = copy("course_with_statistics.crs", "other.crs");
        QProcess* first = startWindow();
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(folder_.filePath("run/tarnwick-offscreen")), 30000);

        QCOMPARE(runLater({course}), 0);
        QTRY_COMPARE_WITH_TIMEOUT(recentCourses(), QStringList{course}, 20000);
        QCOMPARE(runLater({}), 0);
        QCOMPARE(first->state(), QProcess::Running);

        ::kill(static_cast<pid_t>(first->processId()), SIGKILL);
        first->waitForFinished(5000);
        startWindow();
        QTRY_VERIFY_WITH_TIMEOUT(socketAnswers(), 30000);
        QCOMPARE(runLater({other}), 0);
        QTRY_COMPARE_WITH_TIMEOUT(recentCourses(), (QStringList{other, course}), 20000);
    }

private:
    QString copy(const char* fixture, const QString& name) {
        const QString path = folder_.filePath(name);
        return QFile::copy(testing_support::FixturePath(fixture), path) ? path : QString();
    }

    QProcessEnvironment environment() const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("HOME", folder_.path());
        environment.insert("XDG_RUNTIME_DIR", folder_.filePath("run"));
        environment.insert("XDG_CONFIG_HOME", folder_.filePath("config"));
        environment.insert("XDG_DATA_HOME", folder_.filePath("data"));
        environment.insert("PULSE_SERVER", "unix:" + folder_.filePath("no-sound-server"));
        environment.remove("TARNWICK_EXIT_WHEN_PAINTED");
        return environment;
    }

    QProcess* startWindow() {
        auto* window = new QProcess;
        windows_ << window;
        window->setProcessEnvironment(environment());
        window->start(TARNWICK_PROGRAM, {});
        return window;
    }

    int runLater(const QStringList& arguments) {
        QProcess later;
        later.setProcessEnvironment(environment());
        later.start(TARNWICK_PROGRAM, arguments);
        if (!later.waitForFinished(30000)) {
            later.kill();
            return -1;
        }
        // It leaves without a word.
        const QByteArray said = later.readAllStandardOutput() + later.readAllStandardError();
        if (!said.isEmpty()) {
            qWarning() << "the later start said:" << said;
            return -1;
        }
        return later.exitStatus() == QProcess::NormalExit ? later.exitCode() : -1;
    }

    bool socketAnswers() const {
        QLocalSocket probe;
        probe.connectToServer(folder_.filePath("run/tarnwick-offscreen"));
        return probe.waitForConnected(100);
    }

    QStringList recentCourses() const {
        QSettings settings(folder_.filePath("config/tarnwick/tarnwick.conf"), QSettings::IniFormat);
        return settings.value("recent/crs").toStringList();
    }

    QTemporaryDir folder_;
    QList<QProcess*> windows_;
};

QTEST_MAIN(SingleInstanceTest)
#include "single_instance_test.moc"
