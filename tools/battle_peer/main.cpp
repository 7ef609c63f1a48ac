// peer_battle: the local battle server for the run command.
//   peer_battle --host 127.0.0.1 [--port 8090] [--settings res/Settings/BattleConnection.json]
//               [--script script.json] [--cert cert.pem --key key.pem]
// Without a script it answers every HeartBeat with an empty battle message and sends nothing else.

#include <csignal>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>

#include "BattlePeer.h"
#include "PeerKit.h"
#include "battle/flow/BattleConnectionSettings.h"
#include "battle/flow/MessageHandlerID.h"

namespace {

// Written by the signal handler and polled by main every 100 ms. A volatile sig_atomic_t is a type
// a handler may store to, and the handler does nothing else because locking, allocating or
// printing there is not allowed.
volatile std::sig_atomic_t g_Stop = 0;
void OnSignal(int) { g_Stop = 1; }

// Binary mode keeps the bytes unchanged. A file that cannot be opened throws, which main's try
// block turns into a message and exit code 1.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

int main(int argc, char** argv) {
    std::string host = "127.0.0.1", settingsPath, scriptPath, certPath, keyPath;
#ifdef VANTOR_RES_DIR
    // A default only for builds that define VANTOR_RES_DIR; in others --settings must be given, or
    // ReadFile throws.
    settingsPath = std::string(VANTOR_RES_DIR) + "/Settings/BattleConnection.json";
#endif
    int port = 8090;
    const bool read = peer_kit::ReadOptions(argc, argv, "peer_battle", [&](const std::string& a, const std::string& value) {
        if (a == "--host") host = value;
        else if (a == "--port") port = std::stoi(value);
        else if (a == "--settings") settingsPath = value;
        else if (a == "--script") scriptPath = value;
        else if (a == "--cert") certPath = value;
        else if (a == "--key") keyPath = value;
        else throw std::runtime_error("unknown option " + a);
    });
    if (!read) return 2;
    try {
        const auto settings =
            eng::ReadSettings<Vantor::BattleConnectionSettings>(ReadFile(settingsPath), settingsPath);
        const auto key = settings.Key();
        // Checked before the key is dereferenced below, so a malformed key stops startup before
        // any server exists.
        if (!key) throw std::runtime_error(settingsPath + ": BattleCipherKey is not 32 hexadecimal digits");

        BattlePeer::Server::Options options;
        options.host = host;
        options.port = static_cast<uint16_t>(port);
        options.key = *key;
        options.maxMessageBytes = settings.MaxMessageBytes + 16;
        if (!scriptPath.empty()) {
            options.script = BattlePeer::Script::FromJson(ReadFile(scriptPath));
        } else {
            options.script = BattlePeer::Script::HeartBeatOnly();
        }
        // Either option alone turns TLS on. The missing one leaves its path empty, so ReadFile
        // throws and startup ends instead of falling back to plain connections.
        if (!certPath.empty() || !keyPath.empty()) {
            options.tls = true;
            options.certPem = ReadFile(certPath);
            options.keyPem = ReadFile(keyPath);
        }
        BattlePeer::Server server(options);
        // Installed before the listening line is printed, so a caller that waits for that line can
        // already stop the process through g_Stop.
        std::signal(SIGINT, OnSignal);
        std::signal(SIGTERM, OnSignal);
        // std::endl flushes, so a reader on a pipe sees the line at once.
        std::cout << "peer_battle listening on " << server.endpoint() << std::endl;
        while (!g_Stop) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    } catch (const std::exception& e) {
        std::cerr << "peer_battle: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
