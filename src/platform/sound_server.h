#pragma once

#include <QByteArray>

namespace platform {

// Whether the sound server's settings leave no server to reach, so that there is no sound
// device and the sound libraries need not be loaded to learn it. True only for a server
// list (PULSE_SERVER) that names nothing but local sockets, none of which is there: the
// sound library then tries those alone and starts no server of its own. Anything else
// (no list, a network server, a socket that is there) may reach one.
bool NoSoundServerCanBeReached(const QByteArray& serverList);

// The same for this process's environment.
bool NoSoundServerCanBeReached();

} // namespace platform
