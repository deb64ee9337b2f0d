// Whether a PulseAudio server could answer the program, judged from the files and the
// environment alone. The client library stays mapped once loaded (it cannot be unloaded),
// so the sound system loads it only where a server may be found: a session with no
// server in reach (a machine without sound, a virtual display) maps none of it.
#pragma once

#include <string>
#include <vector>

namespace kel {

// The places where the client library would look for a server.
struct SoundServerPlaces {
    // PULSE_SERVER: a server named by the user.
    std::string serverVariable;
    // Where a local server (a user's, or the system-wide one) keeps its socket.
    std::vector<std::string> sockets;
    // The client configuration files, which may name a server or a route to one.
    std::vector<std::string> configFiles;
    // The daemon the library would start itself; empty where it never would (as root).
    std::string spawnedDaemon;
};

// The places of this process: its environment, its user and the system's configuration.
SoundServerPlaces CurrentSoundServerPlaces();

// False only when no server can answer: none is named, no socket exists, no configuration
// names a server or a route to one, and no daemon would be started. Anything it does not
// recognise counts as a server that may answer.
bool SoundServerMayAnswer(const SoundServerPlaces& places);

} // namespace kel
