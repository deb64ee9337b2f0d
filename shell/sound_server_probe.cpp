#include "shell/sound_server_probe.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace kel {

namespace {

namespace fs = std::filesystem;

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool Exists(const std::string& path) {
    std::error_code error;
    return !path.empty() && fs::exists(path, error);
}

std::string Trimmed(const std::string& text) {
    const auto first = std::find_if_not(text.begin(), text.end(), ::isspace);
    const auto last = std::find_if_not(text.rbegin(), text.rend(), ::isspace).base();
    return first < last ? std::string(first, last) : std::string();
}

// A configuration line that names a server, or turns on a route that does not go through
// a socket file: over TCP to this machine, or through the X display's properties.
bool NamesAServer(const std::string& line) {
    const std::string text = Trimmed(line);
    if (text.empty() || text[0] == ';' || text[0] == '#') return false;
    const auto equals = text.find('=');
    const std::string key = Trimmed(text.substr(0, equals));
    const std::string value = equals == std::string::npos ? "" : Trimmed(text.substr(equals + 1));
    if (key == "default-server") return !value.empty();
    if (key == "auto-connect-localhost" || key == "auto-connect-display") {
        std::string lower = value;
        std::transform(lower.begin(), lower.end(), lower.begin(), ::tolower);
        return lower != "no" && lower != "false" && lower != "0" && lower != "off";
    }
    if (key == "daemon-binary") return true; // another daemon to start: not ours to judge
    return false;
}

bool ConfigNamesAServer(const std::string& path) {
    std::ifstream file(path);
    std::string line;
    while (std::getline(file, line))
        if (NamesAServer(line)) return true;
    return false;
}

} // namespace

SoundServerPlaces CurrentSoundServerPlaces() {
    SoundServerPlaces places;
    places.serverVariable = Variable("PULSE_SERVER");

    const std::string runtimePath = Variable("PULSE_RUNTIME_PATH");
    const std::string xdgRuntime = Variable("XDG_RUNTIME_DIR");
    const std::string home = Variable("HOME");
    const std::string xdgConfig = Variable("XDG_CONFIG_HOME");
    const std::string userConfig = !xdgConfig.empty() ? xdgConfig + "/pulse"
                                   : !home.empty()    ? home + "/.config/pulse"
                                                      : "";
    if (!runtimePath.empty()) places.sockets.push_back(runtimePath + "/native");
    if (!xdgRuntime.empty()) places.sockets.push_back(xdgRuntime + "/pulse/native");
    places.sockets.push_back("/run/user/" + std::to_string(getuid()) + "/pulse/native");
    places.sockets.push_back("/run/pulse/native");
    places.sockets.push_back("/var/run/pulse/native");
    // Without a runtime folder the library keeps its socket beside the user's configuration.
    std::error_code error;
    if (!userConfig.empty())
        for (fs::directory_iterator it(userConfig, error), end; !error && it != end;
             it.increment(error))
            if (it->path().filename().string().ends_with("-runtime"))
                places.sockets.push_back((it->path() / "native").string());

    const std::string clientConfig = Variable("PULSE_CLIENTCONFIG");
    if (!clientConfig.empty()) {
        places.configFiles.push_back(clientConfig);
    } else {
        places.configFiles.push_back("/etc/pulse/client.conf");
        for (fs::directory_iterator it("/etc/pulse/client.conf.d", error), end; !error && it != end;
             it.increment(error))
            if (it->path().extension() == ".conf")
                places.configFiles.push_back(it->path().string());
        if (!userConfig.empty()) places.configFiles.push_back(userConfig + "/client.conf");
        if (!home.empty()) places.configFiles.push_back(home + "/.pulse/client.conf");
    }

    // The library never starts a daemon for root.
    if (getuid() != 0) places.spawnedDaemon = "/usr/bin/pulseaudio";
    return places;
}

bool SoundServerMayAnswer(const SoundServerPlaces& places) {
    if (!places.serverVariable.empty()) return true;
    if (std::any_of(places.sockets.begin(), places.sockets.end(), Exists)) return true;
    if (std::any_of(places.configFiles.begin(), places.configFiles.end(), ConfigNamesAServer))
        return true;
    return Exists(places.spawnedDaemon);
}

} // namespace kel
