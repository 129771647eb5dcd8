#include "platform/instance_channel.h"

#include "core/app/instance_address.h"

#include <QDataStream>
#include <QDir>
#include <QGuiApplication>
#include <QLocalSocket>
#include <QLockFile>

#include <unistd.h>

namespace platform {
namespace {

constexpr char Accepted = 'k';
// The running window answers from its event loop, which a synchronous sound or a file
// being read may hold for a moment.
constexpr int AnswerTimeoutMs = 10000;
constexpr int LockTimeoutMs = 5000;

QByteArray Encode(const InstanceRequest& request) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    out << request.file << request.activationToken;
    return bytes;
}

// Sends the request; true once the window has said it took it. False at once when
// nothing listens on the socket (no file, or one that a window left behind).
bool SendTo(const QString& socketPath, const InstanceRequest& request, bool& someoneListens) {
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    someoneListens = socket.waitForConnected(AnswerTimeoutMs);
    if (!someoneListens)
        return false;
    const QByteArray bytes = Encode(request);
    QDataStream frame(&socket);
    frame.setVersion(QDataStream::Qt_6_0);
    frame << bytes;
    if (!socket.waitForBytesWritten(AnswerTimeoutMs))
        return false;
    while (socket.bytesAvailable() == 0)
        if (!socket.waitForReadyRead(AnswerTimeoutMs))
            return false;
    char answer = 0;
    return socket.getChar(&answer) && answer == Accepted;
}

} // namespace

InstanceChannel::InstanceChannel(QString socketPath, QObject* parent)
    : QObject(parent), socketPath_(std::move(socketPath)) {
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server_, &QLocalServer::newConnection, this, &InstanceChannel::readRequest);
}

InstanceChannel::Start InstanceChannel::start(const InstanceRequest& request) {
    // Two starts at the same moment: one listens, the other hands over to it.
    QLockFile lock(socketPath_ + ".lock");
    lock.tryLock(LockTimeoutMs);
    bool someoneListens = false;
    if (SendTo(socketPath_, request, someoneListens))
        return Start::HandedOver;
    if (someoneListens)
        return Start::Alone; // a window that does not answer: do not take its place
    QLocalServer::removeServer(socketPath_);
    return server_.listen(socketPath_) ? Start::Listening : Start::Alone;
}

void InstanceChannel::readRequest() {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            QDataStream frame(socket);
            frame.setVersion(QDataStream::Qt_6_0);
            frame.startTransaction();
            QByteArray bytes;
            frame >> bytes;
            if (!frame.commitTransaction())
                return; // the rest is still on its way
            QDataStream in(bytes);
            in.setVersion(QDataStream::Qt_6_0);
            InstanceRequest request;
            in >> request.file >> request.activationToken;
            if (in.status() != QDataStream::Ok) {
                socket->disconnectFromServer();
                return;
            }
            socket->putChar(Accepted);
            socket->flush();
            socket->disconnectFromServer();
            emit requested(request);
        });
    }
}

QString InstanceChannel::SocketPathForThisDisplay() {
    const QString platform = QGuiApplication::platformName();
    QByteArray display;
    if (platform == "xcb")
        display = qgetenv("DISPLAY");
    else if (platform.startsWith("wayland"))
        display = qgetenv("WAYLAND_DISPLAY");
    const std::string key = core::InstanceDisplayKey(platform.toStdString(), display.toStdString());
    return QString::fromStdString(core::InstanceSocketPath(
        qgetenv("XDG_RUNTIME_DIR").toStdString(), QFile::encodeName(QDir::tempPath()).toStdString(),
        static_cast<unsigned>(getuid()), key));
}

} // namespace platform
