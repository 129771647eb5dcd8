#pragma once

#include <QByteArray>
#include <QLocalServer>
#include <QObject>
#include <QString>

namespace platform {

// What a later start asks of the running window: open a file (none: just come forward),
// with the launcher's activation token so the desktop lets the window take the focus.
struct InstanceRequest {
    QString file;
    QByteArray activationToken;
};

// One window per user and display. The first start listens on a local socket; a later
// start connects, hands over its request, and leaves once the window has taken it. A
// socket left by a window that has gone is refused by the system, and then replaced.
class InstanceChannel : public QObject {
    Q_OBJECT
public:
    enum class Start {
        Listening,  // this is the first window: requests arrive through requested()
        HandedOver, // a running window took the request: leave
        Alone,      // neither: carry on as a window without the channel
    };

    explicit InstanceChannel(QString socketPath, QObject* parent = nullptr);

    // Hands the request to a running window, or starts listening when there is none.
    Start start(const InstanceRequest& request);

    // The socket of the user's display, from the platform and the environment.
    static QString SocketPathForThisDisplay();

signals:
    void requested(const platform::InstanceRequest& request);

private:
    void readRequest();

    QString socketPath_;
    QLocalServer server_;
};

} // namespace platform

Q_DECLARE_METATYPE(platform::InstanceRequest)
