#include "platform/sound_server.h"

#include <QFileInfo>
#include <QList>

namespace platform {

bool NoSoundServerCanBeReached(const QByteArray& serverList) {
    const QList<QByteArray> servers = serverList.simplified().split(' ');
    bool anyServer = false;
    for (QByteArray server : servers) {
        if (server.isEmpty())
            continue;
        anyServer = true;
        if (server.startsWith("unix:"))
            server.remove(0, 5);
        // A network server, one for a named machine, or a path relative to who knows where.
        if (!server.startsWith('/'))
            return false;
        if (QFileInfo::exists(QString::fromLocal8Bit(server)))
            return false;
    }
    return anyServer;
}

bool NoSoundServerCanBeReached() {
    return NoSoundServerCanBeReached(qgetenv("PULSE_SERVER"));
}

} // namespace platform
