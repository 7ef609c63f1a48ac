// launcher: the demo run. Starts the API, download and battle peers on 127.0.0.1 with free ports, writes the
// client's deployment settings, runs the client for each player of the demo (a fresh data folder and a bridge
// script each), stops the peers, prints the summaries and exits 0 only when every run met its goal.
//   launcher [--out DIR] [--client PATH] [--demo DIR] [--assets DIR] [--budget SECONDS] [--window]
//            [--runs RUN,...] [--fault FAULT] [--scenarios DIR] [--test-clock] [--end-when REGEX]
// Each run and each fault is a row of Runs.cpp: its player, goal, step script (DIR/<run>.json, by default
// tools/demo/scenarios/), battle peer script, budget, the demo world and peers it needs and what its goal wants
// beyond the client's own (checked by RunChecks.cpp); the faults that harm the machine's side (a read-only or full
// disk, a kill, a damaged bundle) are carried out by Harms.cpp. `launcher --help` lists them; tools/launcher/
// README.md describes each. Each run prints one line as it starts and one as it ends (its goal, met or not, its
// seconds); the summaries follow at the end, one block per run with a line repeated in a row shown once with its
// count. A fault meant to stop its run reports that run as "failed as expected" (the exit is still 1: no goal was
// met).
// --test-clock and --end-when are handed to each client (see app/main.cpp): the e2e tests' clock, whose frames
// skip the wall clock while nothing outside the client is awaited, and a fault run's expected end, at which it
// ends rather than at its budget. The step scripts' secret texts come from tools/demo/fixtures.json, handed to the
// client in a private file outside --out.
// The launcher deletes only what it made: --out must be new, empty or an earlier output of its own (marked by
// the file ".launcher-runs", which lists the run folders it made); only those run folders are replaced.

#include <netdb.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "ApiPeer.h"
#include "BattlePeer.h"
#include "ChildProcess.h"
#include "battle/flow/BattleConnectionSettings.h"
#include "battle/flow/MessageHandlerID.h"
#include "core/korvet/Format.h"
#include "debug/BattleBodyText.h"
#include "DownloadPeer.h"
#include "DemoWorld.h"
#include "Harms.h"
#include "ReplayRecord.h"
#include "RunChecks.h"
#include "Runs.h"

namespace fs = std::filesystem;

namespace {

using launcher::Environment;
using launcher::ReadText;
using launcher::RunResult;
using launcher::WriteText;

struct Options {
  fs::path out = "e2e-run";
  fs::path client = LAUNCHER_CLIENT_PATH;
  fs::path demo = LAUNCHER_DEMO_DIR;
  fs::path assets = LAUNCHER_ASSETS_DIR;  // the packed asset set with its two lists
  double budget = 60;
  bool budgetGiven = false;
  bool window = false;
  std::vector<std::string> runs = launcher::DefaultRuns();
  std::string fault;
  fs::path scenarios;  // the step scripts; empty: <demo>/scenarios
  bool testClock = false;
  std::string endWhen;
};

// The demo's gold (item 2001), which the pack draw spends.
constexpr int64_t kDemoGold = 2001;

// What a recorded battle left: its record file in the download peer's record folder, once its connection closed.
struct RecordMade {
  std::mutex mutex;
  bool written = false;
  size_t bytes = 0, messages = 0;
  std::string file, error;
};

// The download peer's record requests so far.
size_t RecordRequests(const download_peer::DownloadPeer& download) {
  size_t n = 0;
  for (const download_peer::LoggedRequest& r : download.Requests()) n += r.path.rfind("/records/", 0) == 0;
  return n;
}

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> out;
  std::stringstream in(text);
  std::string item;
  while (std::getline(in, item, separator))
    if (!item.empty()) out.push_back(item);
  return out;
}

constexpr const char* kMarker = ".launcher-runs";
// Every entry the runs left in their folders ("run/path", one a line), written as the launcher ends.
constexpr const char* kFileList = ".launcher-files";

// The run folders an earlier launcher made in `out` (its marker), or none when `out` is not its output.
std::optional<std::vector<std::string>> MadeRuns(const fs::path& out) {
  std::error_code ec;
  if (fs::is_regular_file(fs::symlink_status(out / kMarker, ec))) return Split(ReadText(out / kMarker), '\n');
  return std::nullopt;
}

// The entries under `out / name` as "name/path", without following a link; a folder that cannot be read
// throws.
std::vector<std::string> EntriesOf(const fs::path& out, const std::string& name) {
  std::vector<std::string> entries;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(out / name, ec); it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    if (ec) break;
    entries.push_back(it->path().lexically_relative(out).generic_string());
  }
  if (ec) throw std::runtime_error("cannot read " + (out / name).string() + ": " + ec.message());
  return entries;
}

// Lists what the runs `names` left in their folders, beside the earlier runs' lists, so that the next launcher
// removes exactly that.
void ListRunFiles(const fs::path& out, const std::vector<std::string>& names) {
  std::error_code ec;
  std::vector<std::string> kept;
  if (fs::is_regular_file(fs::symlink_status(out / kFileList, ec)))
    for (std::string& line : Split(ReadText(out / kFileList), '\n')) {
      const std::string run = line.substr(0, line.find('/'));
      if (std::find(names.begin(), names.end(), run) == names.end()) kept.push_back(std::move(line));
    }
  for (const std::string& name : names) {
    if (!fs::is_directory(fs::symlink_status(out / name, ec))) continue;
    kept.push_back(name);
    for (std::string& entry : EntriesOf(out, name)) kept.push_back(std::move(entry));
  }
  std::string list;
  for (const std::string& line : kept) list += line + "\n";
  WriteText(out / kFileList, list);
}

// Makes `out` ready for the runs `names`: a new or empty folder is taken over, an earlier output of the launcher
// has those run folders removed; anything else is refused, so no file the launcher did not make is deleted:
// a run folder must be a folder (never a link) holding only what the launcher listed after its run.
void PrepareOut(const fs::path& out, const std::vector<std::string>& names) {
  std::error_code ec;
  if (fs::exists(out, ec) && !fs::is_directory(out, ec))
    throw std::runtime_error("--out " + out.string() + " is not a folder");
  std::optional<std::vector<std::string>> made = MadeRuns(out);
  if (!made) {
    if (fs::exists(out, ec) && !fs::is_empty(out, ec))
      throw std::runtime_error("--out " + out.string() +
                               " is not empty and was not made by the launcher; name a new or empty folder");
    made.emplace();
  }
  fs::create_directories(out);
  // Outputs of launchers before the file list was kept have none: their run folders are taken as listed.
  std::optional<std::vector<std::string>> listed;
  if (fs::is_regular_file(fs::symlink_status(out / kFileList, ec))) listed = Split(ReadText(out / kFileList), '\n');
  std::vector<fs::path> removable;
  for (const std::string& name : names) {
    const fs::path dir = out / name;
    const fs::file_status status = fs::symlink_status(dir, ec);
    if (!fs::exists(status)) continue;
    if (std::find(made->begin(), made->end(), name) == made->end())
      throw std::runtime_error(dir.string() + " was not made by the launcher; move it away or name another --out");
    if (!fs::is_directory(status))
      throw std::runtime_error(dir.string() + " is not a folder the launcher made (a link or a file); move it away or "
                               "name another --out");
    if (listed) {
      const std::set<std::string> own(listed->begin(), listed->end());
      for (const std::string& entry : EntriesOf(out, name))
        if (!own.count(entry))
          throw std::runtime_error((out / entry).string() +
                                   " was not made by the launcher; move it away or name another --out");
    }
    removable.push_back(dir);
  }
  for (const fs::path& dir : removable) {
    // A read-only data folder of an earlier run must be writable again to be removed; links are not followed.
    for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
      if (fs::is_directory(it->symlink_status(ec)))
        fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(dir, ec);
    if (ec) throw std::runtime_error("cannot remove " + dir.string() + ": " + ec.message());
  }
  for (const std::string& name : names)
    if (std::find(made->begin(), made->end(), name) == made->end()) made->push_back(name);
  std::string list;
  for (const std::string& name : *made) list += name + "\n";
  WriteText(out / kMarker, list);
}

// In the client's process before it starts: the data folder is mounted read-only in a mount namespace of its
// own, since the permission bits alone do not hold the superuser back.
void MountReadOnly(const fs::path& data) {
  if (geteuid() != 0) return;
  if (unshare(CLONE_NEWNS) != 0) return;
  if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return;
  if (mount(data.c_str(), data.c_str(), nullptr, MS_BIND, nullptr) != 0) return;
  mount(nullptr, data.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr);
}

// The first line of `log` that contains `text`, without its "[Type] " prefix; empty when none does.
std::string LineWith(const fs::path& log, const std::string& text) {
  std::ifstream in(log, std::ios::binary);
  std::string line;
  while (std::getline(in, line)) {
    if (line.find(text) == std::string::npos) continue;
    if (!line.empty() && line[0] == '[' && line.find("] ") != std::string::npos) line = line.substr(line.find("] ") + 2);
    return line;
  }
  return {};
}

// Runs the client with its output in `log`; killed when it outlives `limitSeconds`. `readOnlyData`: the client
// sees that folder read-only. `env` is added to its environment.
// `cut`, when given, is asked while the client runs; once it answers true the client is killed (SIGKILL).
int RunClient(const fs::path& client, const std::vector<std::string>& args, const fs::path& log, double limitSeconds,
              bool& killed, const fs::path& readOnlyData = {}, const Environment& env = {},
              const std::function<bool()>& cut = {}) {
  killed = false;
  std::vector<std::string> argv{client.string()};
  argv.insert(argv.end(), args.begin(), args.end());
  const pid_t pid = peer_kit::StartChild(argv, log, [&] {
    if (!readOnlyData.empty()) MountReadOnly(readOnlyData);
    for (const auto& [name, value] : env) setenv(name.c_str(), value.c_str(), 1);
  });
  if (pid < 0) throw std::runtime_error("cannot start the client");
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(limitSeconds);
  int status = 0;
  for (;;) {
    const pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) break;
    if (cut && cut()) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      return 128 + SIGKILL;
    }
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      killed = true;
      return 1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return peer_kit::ExitCode(status);
}

// A file only the owner may read, in the system's temporary folder, removed with the object.
class PrivateFile {
 public:
  explicit PrivateFile(const std::string& text) {
    std::string name = (fs::temp_directory_path() / "launcher-fixtures-XXXXXX").string();
    const int fd = mkstemp(name.data());
    if (fd < 0) throw std::runtime_error("cannot make a private fixture file");
    path_ = name;
    const bool written = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    close(fd);
    if (!written) throw std::runtime_error("cannot write the private fixture file");
  }
  ~PrivateFile() {
    std::error_code ec;
    fs::remove(path_, ec);
  }
  PrivateFile(const PrivateFile&) = delete;
  PrivateFile& operator=(const PrivateFile&) = delete;
  std::string path() const { return path_.string(); }

 private:
  fs::path path_;
};

// The demo's fixtures (tools/demo/fixtures.json) and the minor's identity number of this run's date.
nlohmann::json Fixtures(const fs::path& demo) {
  const std::string text = ReadText(demo / "fixtures.json");
  auto doc = nlohmann::json::parse(text, nullptr, false);
  if (!doc.is_object()) throw std::runtime_error((demo / "fixtures.json").string() + " is not one JSON object");
  doc["minorIdNumber"] = launcher::DemoWorld::MinorIdNumber(std::time(nullptr));
  return doc;
}

// A demo file holding one JSON object; a clear error when it does not.
nlohmann::json ReadJsonFile(const fs::path& file) {
  auto doc = nlohmann::json::parse(ReadText(file), nullptr, false);
  if (!doc.is_object()) throw std::runtime_error(file.string() + " is not one JSON object");
  return doc;
}

// The demo's master data as the English run shows it: each text of a record in its English field where the record
// has one ("ne" beside "n", "de" beside "d", ...; a special's name is its "nee", its "ne" a number).
std::string EnglishMaster(const fs::path& file) {
  nlohmann::json master = ReadJsonFile(file);
  for (auto& [table, rows] : master.items()) {
    if (!rows.is_array()) continue;
    for (auto& row : rows) {
      if (!row.is_object()) continue;
      std::vector<std::pair<std::string, std::string>> english;
      for (const auto& [key, value] : row.items()) {
        if (!value.is_string()) continue;
        const auto it = row.find(key + (table == "m_special_list" && key == "n" ? "ee" : "e"));
        if (it != row.end() && it->is_string() && !it->get<std::string>().empty())
          english.emplace_back(key, it->get<std::string>());
      }
      for (auto& [key, text] : english) row[key] = std::move(text);
    }
  }
  return master.dump();
}

// The battle peer of a battle run: its script, and the cipher key the client's own battle settings hold.
BattlePeer::Server::Options BattlePeerOptions(const fs::path& script, const fs::path& overlay) {
  const fs::path settingsPath = fs::path(LAUNCHER_RES_DIR) / "Settings" / "BattleConnection.json";
  const auto settings =
      eng::ReadSettings<Vantor::BattleConnectionSettings>(ReadText(settingsPath), settingsPath.string());
  const auto key = settings.Key();
  if (!key) throw std::runtime_error(settingsPath.string() + ": BattleCipherKey is not 32 hexadecimal digits");
  BattlePeer::Server::Options options;
  options.key = *key;
  options.maxMessageBytes = settings.MaxMessageBytes + 16;
  const std::string text = ReadText(script);
  if (text.empty()) throw std::runtime_error("cannot read the battle script " + script.string());
  if (overlay.empty()) {
    options.script = BattlePeer::Script::FromJson(text);
  } else {
    const std::string over = ReadText(overlay);
    if (over.empty()) throw std::runtime_error("cannot read the battle script overlay " + overlay.string());
    options.script = BattlePeer::Script::FromJson(BattlePeer::Script::Overlaid(text, over));
  }
  return options;
}

// The battle requests the peer received, heartbeats left out: "Name id body" each, in order.
std::vector<std::string> BattleRequestsReceived(const BattlePeer::Server& peer) {
  std::vector<std::string> out;
  for (const BattlePeer::Received& r : peer.received()) {
    if (r.request.HandlerID == static_cast<int32_t>(Vantor::MessageHandlerID::HeartBeat)) continue;
    const std::string_view name = Korvet::EnumMemberName(static_cast<Vantor::MessageHandlerID>(r.request.HandlerID));
    out.push_back((name.empty() ? std::string("?") : std::string(name)) + " " + std::to_string(r.request.HandlerID) +
                  " " + Vantor::DescribeBattleBody(r.request.Body));
  }
  return out;
}

// The battle paths the peer's sessions were opened on, in order, without their token or session segment.
std::vector<std::string> BattlePathNames(const BattlePeer::Server& peer) {
  std::vector<std::string> out;
  for (const std::string& path : peer.paths()) {
    const size_t end = path.find('/', 1);
    out.push_back(path.substr(1, end == std::string::npos ? std::string::npos : end - 1));
  }
  return out;
}

// The channel token a bridge script's SDK login hands over; empty when it names none.
std::string ChannelTokenOf(const fs::path& bridge) {
  const auto doc = nlohmann::json::parse(ReadText(bridge), nullptr, false);
  try {
    const auto data = nlohmann::json::parse(doc.at("methods").at("Login").at("replies").at(0).at("arg").at("data").get<std::string>());
    return data.at("token").get<std::string>();
  } catch (const std::exception&) {
    return {};
  }
}

// The items on lines of at most 110 characters, each line begun with two spaces.
void PrintWrapped(std::ostream& out, const std::vector<std::string>& items) {
  std::string line = " ";
  for (const std::string& item : items) {
    if (line.size() + item.size() + 1 > 110) {
      out << line << "\n";
      line = " ";
    }
    line += " " + item;
  }
  out << line << "\n";
}

void PrintUsage(std::ostream& out) {
  out << "usage: launcher [--out DIR] [--client PATH] [--demo DIR] [--assets DIR] [--budget SECONDS] [--window]\n"
         "                [--runs RUN,...] [--fault FAULT] [--scenarios DIR] [--test-clock] [--end-when REGEX]\n"
         "runs (with their goals):\n";
  std::vector<std::string> items;
  for (const launcher::RunRow& run : launcher::Runs())
    if (run.listed) items.push_back(run.name + " (" + run.goal + ")");
  PrintWrapped(out, items);
  std::string byDefault;
  for (const std::string& run : launcher::DefaultRuns()) byDefault += (byDefault.empty() ? "" : ", ") + run;
  out << "  without --runs: " << byDefault
      << "\nfaults (each one short run; \"fails\": it must end without its goal):\n";
  items.clear();
  for (const launcher::FaultRow& f : launcher::Faults()) items.push_back(f.name + (f.fails ? " (fails)" : ""));
  PrintWrapped(out, items);
}

// A command line the launcher cannot take: the one thing wrong with it, and where the usage is.
int Refuse(const std::string& why) {
  std::cerr << "launcher: " << why << " (launcher --help lists the runs, faults and goals)\n";
  return 2;
}

// Whether a socket of that address takes a connection (within a second).
bool Answers(int family, const sockaddr* address, socklen_t length) {
  const int fd = socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  timeval limit{1, 0};
  setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
  const bool ok = connect(fd, address, length) == 0;
  close(fd);
  return ok;
}

bool UnixSocketAnswers(const std::string& path, bool abstract) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const size_t at = abstract ? 1 : 0;
  if (path.size() + at >= sizeof address.sun_path) return false;
  std::copy(path.begin(), path.end(), address.sun_path + at);
  const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + at + path.size() + (abstract ? 0 : 1));
  return Answers(AF_UNIX, reinterpret_cast<const sockaddr*>(&address), length);
}

// Why no window can open here (empty when a display answers): no display named, or the one named does not take
// a connection. The client's own window then never gets as far as asking.
std::string NoDisplay() {
  if (const char* wayland = std::getenv("WAYLAND_DISPLAY"); wayland && *wayland) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const std::string path = wayland[0] == '/' ? std::string(wayland) : std::string(runtime ? runtime : "") + "/" + wayland;
    if (UnixSocketAnswers(path, false)) return {};
  }
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) return "no display (DISPLAY is not set)";
  const std::string name = display;
  const size_t colon = name.rfind(':');
  const std::string host = colon == std::string::npos ? std::string() : name.substr(0, colon);
  const std::string number = colon == std::string::npos ? std::string() : name.substr(colon + 1, name.find('.', colon) - colon - 1);
  if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos)
    return "the display " + name + " is not a display name";
  bool answers = false;
  const bool pathNamed = !host.empty() && host[0] == '/';
  if (host.empty() || host == "unix" || pathNamed) {
    const std::string path = pathNamed ? name.substr(0, colon) : "/tmp/.X11-unix/X" + number;
    answers = UnixSocketAnswers(path, false) || UnixSocketAnswers(path, true);
  } else {
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(6000 + std::stoi(number)).c_str(), &hints, &found) == 0) {
      for (addrinfo* a = found; a && !answers; a = a->ai_next) answers = Answers(a->ai_family, a->ai_addr, a->ai_addrlen);
      freeaddrinfo(found);
    }
  }
  return answers ? std::string() : "the display " + name + " does not answer";
}

// What became of a run, in a word or three: "met", "failed as expected" (a fault meant to stop it did) or "FAILED".
std::string Verdict(const RunResult& r, bool failureExpected) {
  if (r.ok()) return "met";
  if (failureExpected && r.note.empty() && r.exitCode == 1) return "failed as expected";
  return "FAILED";
}

// A run's summary for the console: consecutive repeats of a line (a batch's "assets 200") shown once, with their
// count.
std::string FoldRepeats(const std::string& text) {
  std::string out, last;
  size_t repeats = 0;
  const auto flush = [&] {
    if (repeats == 0) return;
    out += last + (repeats > 1 ? " (" + std::to_string(repeats) + " times)" : std::string()) + "\n";
  };
  std::stringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (repeats > 0 && line == last) {
      ++repeats;
      continue;
    }
    flush();
    last = line;
    repeats = 1;
  }
  flush();
  return out;
}

// Reads the command line into `o`; an exit code when the launcher is not to run (the usage, or a refusal).
std::optional<int> ParseArguments(int argc, char** argv, Options& o) {
  bool runsGiven = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--help" || a == "-h") {
      PrintUsage(std::cout);
      return 0;
    }
    if (a == "--window") {
      o.window = true;
      continue;
    }
    if (a == "--test-clock") {
      o.testClock = true;
      continue;
    }
    const bool takesValue = a == "--out" || a == "--client" || a == "--demo" || a == "--assets" || a == "--budget" ||
                            a == "--runs" || a == "--fault" || a == "--scenarios" || a == "--end-when";
    if (!takesValue) return Refuse("unknown argument " + a);
    if (i + 1 >= argc) return Refuse(a + " needs a value");
    const std::string value = argv[++i];
    if (a == "--out") o.out = value;
    else if (a == "--client") o.client = value;
    else if (a == "--demo") o.demo = value;
    else if (a == "--assets") o.assets = value;
    else if (a == "--budget") {
      char* end = nullptr;
      o.budget = std::strtod(value.c_str(), &end);
      if (value.empty() || !end || *end || !(o.budget > 0))
        return Refuse("--budget " + value + " is not a positive number of seconds");
      o.budgetGiven = true;
    } else if (a == "--runs") {
      o.runs = Split(value, ',');
      runsGiven = true;
    } else if (a == "--fault") o.fault = value;
    else if (a == "--scenarios") o.scenarios = value;
    else o.endWhen = value;
  }
  for (const auto& r : o.runs)
    if (const launcher::RunRow* row = launcher::RunOf(r); !row || !row->listed) return Refuse("unknown run " + r);
  if (o.runs.empty()) return Refuse("--runs names no run");
  // A repeat plays on the stored login of its first run: alone it would sign a new account up.
  if (runsGiven && o.fault.empty())
    for (size_t i = 0; i < o.runs.size(); ++i)
      if (const std::string& before = launcher::RunOf(o.runs[i])->before;
          !before.empty() && std::find(o.runs.begin(), o.runs.begin() + static_cast<std::ptrdiff_t>(i), before) ==
                                 o.runs.begin() + static_cast<std::ptrdiff_t>(i))
        return Refuse(o.runs[i] + " plays on the stored login of a " + before + " run before it: --runs " + before +
                      "," + o.runs[i]);
  if (o.scenarios.empty()) o.scenarios = o.demo / "scenarios";
  if (!o.fault.empty() && !launcher::FaultOf(o.fault)) return Refuse("unknown fault " + o.fault);
  if (o.window) {
    if (const std::string why = NoDisplay(); !why.empty()) {
      std::cout << "launcher: --window: " << why << ", so no window can open: the runs go on headless" << std::endl;
      o.window = false;
    }
  }
  return std::nullopt;
}

// The demo's peers and accounts, set up for the fault (none: for the runs as they are).
struct Peers {
  launcher::DemoWorld world;
  // The runs are English: the master data is served with its English texts in place.
  PrivateFile englishMaster;
  download_peer::DownloadPeer download;
  api_peer::ApiPeer api;
  BattlePeer::Server battle{BattlePeer::Server::Options{}};

  Peers(const Options& o, const launcher::FaultRow* fault)
      : world(launcher::DemoWorld::Load((o.demo / "players.json").string(), (o.demo / "fixtures.json").string())),
        englishMaster(EnglishMaster(o.demo / "master.json")),
        download(englishMaster.path()) {
    const launcher::FaultRow none;
    const launcher::FaultRow& f = fault ? *fault : none;
    world.LoadMasterCards(englishMaster.path());
    download.Start("127.0.0.1", 0);
    api.Start("127.0.0.1", 0);
    // The battle start and room calls send the client to the local battle peer.
    api_peer::BattleApiState battleApi = api.battleApiState();
    battleApi.battleBaseUrl = battle.endpoint();
    api.SetBattleApiState(battleApi);
    // The master data: the first authenticated call is answered 90001 with this version and URL.
    const download_peer::Download master =
        download.Prepare(f.masterHashWrong ? download_peer::Fault::DigestOverGzip : download_peer::Fault::None);
    // Only authenticated calls are checked: a client cannot fetch master data before it has logged in.
    api.SetDataVersion(master.version, master.url, false, true);
    const download_peer::AssetServed assets = ServeAssets(o, f);
    api.SetResult("master/ab", {{"version", assets.version}, {"hash", assets.hash}, {"url", assets.url}});
    // The demo pack's card list answers with the pack's pool.
    api_peer::GachaApiState gachaApi;
    if (const auto pool = api_peer::ApiPeer::Fixture("gacha/product", "demo_pack"))
      gachaApi.cardLists[1] = pool->value("card_ids", std::vector<int32_t>{});
    api.SetGachaApiState(gachaApi);

    api_peer::TitleLoginState state = api.titleLoginState();
    if (f.maintenance)
      state.maintenance = {{"notice_text", "メンテナンス中です"}, {"start_text", "12:00"}, {"end_text", "15:00"},
                           {"period_text", "12:00 - 15:00"}, {"window_type", 0}};
    // The possession limit is the most copies a demo player holds (three): a gifted copy of a card the returning
    // player holds three of cannot be held, so the gift box discards it.
    if (state.serverConst.is_object()) state.serverConst["max_card_possessed"] = 3;
    // The battle road's deck pick offers its cards with their costs now, a card choice of version 3.
    if (state.serverConst.is_object()) state.serverConst["battle_version"] = 3;
    if (f.nilServerConst) state.serverConst = nullptr;
    api.SetTitleLoginState(state);
    for (const launcher::FaultRow::Refusal& r : f.refuses) {
      api_peer::Injection injection;
      if (!r.status.empty()) injection.status = r.status;
      if (r.httpCode) injection.httpCode = r.httpCode;
      if (!r.err.empty()) injection.err = r.err;
      if (r.truncated) injection.body = api_peer::Injection::Body::Truncated;
      api.InjectFor(r.method, injection);
    }
    world.Attach(api);
    if (f.refusesDeckNames) world.RefuseDeckNames(true);
    // The demo's pack pool: one pack of five cards, each new to the returning player.
    world.SetSpinDraw(f.saleOver ? "out_of_term" : "demo_pack");
    // The tutorial pack draw's pool: one draw, and another on a redraw.
    world.SetTutorialDraws("demo_tutorial", "demo_tutorial_redraw");
    if (f.refusesTutorialStepOnce) world.FailTutorialStep(f.refusesTutorialStepOnce, "-1", 1);
  }

  // The demo's downloadable bundles (drawn and packed at build time), named by the asset master; a fault's own set
  // (the same bundles, one script replaced: the chapter lookups, the demo skill's direction), or one of them
  // damaged at its source.
  download_peer::AssetServed ServeAssets(const Options& o, const launcher::FaultRow& f) {
    fs::path folder = o.assets.lexically_normal();
    if (folder.filename().empty()) folder = folder.parent_path();
    if (!f.assets.empty()) folder = folder.parent_path() / (folder.filename().string() + f.assets);
    if (f.damagedAtSource.empty()) return download.ServeAssetFolder(folder, "demo");
    download_peer::AssetSet set = download_peer::DownloadPeer::ReadAssetFolder(folder);
    bool found = false;
    for (download_peer::AssetBundleFile& b : set.bundles)
      if (b.file == f.damagedAtSource && b.bytes.size() > 12) {
        b.bytes.back() = static_cast<char>(b.bytes.back() ^ 0x5A);
        found = true;
      }
    if (!found) throw std::runtime_error(folder.string() + " holds no " + f.damagedAtSource + " to damage");
    std::cout << "launcher: serves " << f.damagedAtSource << " damaged at its source (its last byte flipped)\n";
    return download.ServeAssets(set, "demo");
  }
};

// The data folder a start plays on: its own, that of the run it repeats or replays, or the fault's first start's;
// false (with the start's note) when the run it replays did not run.
bool ChooseData(launcher::Start& s, const launcher::FaultRow* fault, std::map<std::string, fs::path>& dataOf) {
  const launcher::RunRow& run = *s.run;
  s.data = s.dir / "data";
  if (!run.before.empty() && dataOf.count(run.before)) s.data = dataOf[run.before];
  if (!run.replays.empty()) {
    const auto it =
        std::find_if(run.replays.begin(), run.replays.end(), [&](const std::string& r) { return dataOf.count(r) > 0; });
    if (it == run.replays.end()) {
      std::string list;
      for (const std::string& r : run.replays) list += (list.empty() ? "" : " or ") + r;
      s.result.note = run.name + " replays the battle of a " + list + " run before it in --runs, and none ran";
      return false;
    }
    s.data = dataOf[*it];
  }
  if (fault && !fault->laterOnDataOf.empty() && s.index > 0) {
    if (!dataOf.count(fault->laterOnDataOf))
      throw std::runtime_error(fault->name + ": no " + fault->laterOnDataOf + " start before " + run.name);
    s.data = dataOf[fault->laterOnDataOf];
  }
  return true;
}

// The demo's world as the run starts it; the channel token of its player when its checks read its world.
std::string ArrangeWorld(const launcher::RunRow& run, const Options& o, Peers& peers) {
  launcher::DemoWorld& world = peers.world;
  if (run.resetsCollections) world.ResetCollections();
  world.SetOneTimeOpening(run.oneTimeOffers);
  if (run.gold >= 0) world.SetItemCount(kDemoGold, run.gold);
  if (run.storyStagesCleared >= 0) world.SetStoryProgress(1, 0, run.storyStagesCleared);
  if (run.endsTutorialAs.empty() && run.tutorialAt == 0) return {};
  const std::string token = ChannelTokenOf(o.demo / "bridge" / (run.player + ".json"));
  if (run.tutorialAt > 0) {
    if (token.empty()) throw std::runtime_error("the " + run.name + " bridge hands over no channel token");
    world.StartTutorialAt(token, run.tutorialAt, run.tutorialName, peers.api);
  }
  return token;
}

// The client's command line for a start.
std::vector<std::string> ClientArgs(const launcher::Start& s, const launcher::FaultRow* fault, const Options& o,
                                    double budget, const fs::path& deployment) {
  const launcher::RunRow& run = *s.run;
  // clang-format off
  std::vector<std::string> args = {"--scenario",   s.dir.string(),
                                   "--label",      s.result.name,
                                   "--goal",       run.goal,
                                   "--budget",     std::to_string(budget),
                                   "--data",       s.data.string(),
                                   "--deployment", deployment.string(),
                                   "--bridge",     (o.demo / "bridge" / (run.player + ".json")).string(),
                                   // The demo's language package, read by the client's language step.
                                   "--texts",      (o.demo / "texts").string(),
                                   "--language",   "english"};
  // clang-format on
  if (o.window) args.push_back("--window");
  if (o.testClock) args.push_back("--test-clock");
  if (!o.endWhen.empty()) args.insert(args.end(), {"--end-when", o.endWhen});
  if (!run.directionExpect.empty()) {
    // Fall-backs, watchdog ends and script errors the directions run's goal expects.
    args.insert(args.end(), {"--direction-expect",
                             fault && !fault->directionExpect.empty() ? fault->directionExpect : run.directionExpect});
    if (fault && fault->directionWatchdog > 0)
      args.insert(args.end(), {"--direction-watchdog", std::to_string(fault->directionWatchdog)});
  }
  if (!run.sdk.empty()) args.insert(args.end(), {"--sdk", run.sdk});
  if (!run.library.empty()) args.insert(args.end(), {"--channel-library", (o.demo / run.library).string()});
  return args;
}

// The API peer's settings for the client's servers, written where the client reads them.
fs::path WriteDeployment(const fs::path& dir, Peers& peers) {
  const std::string api = peers.api.BaseUrl();
  const fs::path deployment = dir / "deployment.json";
  WriteText(deployment, nlohmann::json{{"GameUrl", api},
                                       {"PublicUrl", api},
                                       {"OBTQuestionnaireUrl", api},
                                       {"TwitterUrl", api + "social"},
                                       {"AnnouncementUrl", api + "announcement/"},
                                       {"HarwickIdUrl", api + "harwick/"},
                                       {"HolidayUrl", api},
                                       {"DownloadHostUrl", peers.download.BaseUrl()}}
                            .dump(2));
  return deployment;
}

// A battle run's own battle peer, named by the battle start calls for this run only; a recorded battle's
// connection, once it closed, becomes the download peer's record file and the replay list's entry.
std::unique_ptr<BattlePeer::Server> StartBattlePeer(const launcher::Start& s, const launcher::FaultRow* fault,
                                                    const Options& o, Peers& peers,
                                                    const std::shared_ptr<RecordMade>& record) {
  const launcher::RunRow& run = *s.run;
  const launcher::BattleScript script = launcher::BattleScriptOf(run, fault);
  if (script.base.empty()) return nullptr;
  download_peer::DownloadPeer& download = peers.download;
  api_peer::ApiPeer& api = peers.api;
  BattlePeer::Server::Options peerOptions =
      BattlePeerOptions(o.demo / script.base, script.overlay.empty() ? fs::path() : o.demo / script.overlay);
  if (run.recordsBattle) {
    // The replay list is empty until the battle's connection closes and its record is written.
    api.SetResult("replay/my_list", {{"records", nlohmann::json::array()}});
    download.SetRecordFolder(s.dir / "records");
    const nlohmann::json fixture = nlohmann::json::parse(ReadText(o.demo / "replay.json"), nullptr, false);
    if (!fixture.is_object()) throw std::runtime_error((o.demo / "replay.json").string() + " is not one JSON object");
    const api_peer::TitleLoginState login = api.titleLoginState();
    const int32_t version = login.serverConst.is_object() ? login.serverConst.value("battle_version", 0) : 0;
    peerOptions.onClosed = [record, fixture, version, &download, &api](size_t, const BattlePeer::SentSession& sent) {
      std::lock_guard lock(record->mutex);
      if (record->written || sent.path.rfind("/matching", 0) != 0) return;
      try {
        const int64_t id = fixture.value("battleId", int64_t{0});
        if (id <= 0) throw std::runtime_error("replay.json names no positive battleId");
        size_t count = 0;
        const std::string bytes = BattlePeer::RecordFileOf(sent.messages, &count);
        const std::string url = download.WriteRecord(id, bytes);
        api.SetResult("replay/my_list",
                      {{"records", nlohmann::json::array({BattlePeer::ReplayEntryOf(fixture, sent.messages, id, url,
                                                                                    version, std::time(nullptr))})}});
        record->written = true;
        record->bytes = bytes.size();
        record->messages = count;
        record->file = download.RecordPath(id).filename().string();
      } catch (const std::exception& e) {
        record->error = e.what();
      }
    };
  }
  auto battlePeer = std::make_unique<BattlePeer::Server>(std::move(peerOptions));
  api_peer::BattleApiState forRun = api.battleApiState();
  // The start call names no battle server under the fault: the client must not connect anywhere.
  forRun.battleBaseUrl = fault && fault->noBattleEndpoint ? std::string() : battlePeer->endpoint();
  forRun.penaltyLocked = fault && fault->penaltyLocked;
  if (!run.battleResult.empty()) forRun.result = ReadJsonFile(o.demo / run.battleResult);
  api.SetBattleApiState(forRun);
  return battlePeer;
}

// What a battle run's peer received and where its sessions went, written to the run's peer log; its checks and
// the recorded battle's record, played whole by the replay.
void EndBattle(launcher::Start& s, const launcher::FaultRow* fault, const launcher::StartSeen& seen,
               BattlePeer::Server& peer, RecordMade& record, std::string& peerLog) {
  RunResult& result = s.result;
  launcher::BattleSeen battle{BattleRequestsReceived(peer), BattlePathNames(peer)};
  peerLog += "battle peer: " + std::to_string(peer.sessions()) + " sessions; received (" +
             std::to_string(battle.received.size()) + "):";
  for (const std::string& r : battle.received) peerLog += " " + r;
  peerLog += "\n";
  peerLog += "battle peer sessions on:" + (battle.paths.empty() ? std::string(" none") : std::string());
  for (const std::string& p : battle.paths) peerLog += " " + p;
  peerLog += "\n";
  if (result.note.empty()) result.note = launcher::CheckBattle(*s.run, fault, seen, battle);
  // A battle that never connected (refused at its start) leaves no record to miss.
  const bool connected = peer.sessions() > 0;
  if (!s.run->recordsBattle) return;
  std::lock_guard lock(record.mutex);
  if (record.written) {
    // The replay played the file the peer's record became, downloaded, to its last message.
    const std::string played = "replay record: " + record.file + " (downloaded), " + std::to_string(record.bytes) +
                               " bytes, " + std::to_string(record.messages) +
                               " messages\nreplay messages released: " + std::to_string(record.messages) + " of " +
                               std::to_string(record.messages) + "\n";
    if (result.note.empty() && result.exitCode == 0 && result.summary.find(played) == std::string::npos)
      result.note = "the summary does not show the record played whole:\n" + played;
    peerLog += "battle record: " + record.file + ", " + std::to_string(record.bytes) + " bytes, " +
               std::to_string(record.messages) + " messages\n";
    result.summary += "launcher: battle record " + record.file + ", " + std::to_string(record.bytes) + " bytes, " +
                      std::to_string(record.messages) + " messages\n";
  } else if (result.note.empty() && (connected || result.exitCode == 0)) {
    result.note = record.error.empty() ? "the battle's connection never closed, so no record file was written"
                                       : "no record file was written: " + record.error;
  }
}

// The launcher's starts, one after the other, on the same peers.
class Starts {
 public:
  Starts(const Options& o, const launcher::FaultRow* fault, Peers& peers, launcher::Harm& harm)
      : o_(o), fault_(fault), peers_(peers), harm_(harm), budget_(launcher::BaseBudget(fault, o.budget)) {}

  // The `index`-th start, of the run `name`, from its first line to its checks.
  RunResult Run(size_t index, const std::string& name) {
    launcher::Start s;
    s.index = index;
    s.run = launcher::RunOf(name);
    s.result.name = launcher::StartName(name, index, fault_);
    s.dir = o_.out / s.result.name;
    // One line as each run starts and one as it ends, while the runs go on; the summaries come at the end.
    const auto started = std::chrono::steady_clock::now();
    const std::string counted = std::to_string(index + 1) + "/" + std::to_string(o_.runs.size()) + " " + s.result.name;
    const std::string& goal = s.run->goal;
    std::cout << "launcher: run " << counted << " starts (goal " << goal << ")" << std::endl;
    fs::create_directories(s.dir);
    Play(s);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    char took[32];
    std::snprintf(took, sizeof took, "%.0f s", seconds);
    std::cout << "launcher: run " << counted << " ended after " << took << ": goal " << goal << " "
              << Verdict(s.result, fault_ && fault_->fails) << std::endl;
    s.result.seconds = seconds;
    return std::move(s.result);
  }

 private:
  void Play(launcher::Start& s) {
    const launcher::RunRow& run = *s.run;
    RunResult& result = s.result;
    if (!ChooseData(s, fault_, dataOf_)) return;
    harm_.Place(s);
    std::error_code ec;
    fs::create_directories(s.data);
    fs::permissions(s.data, fs::perms::owner_all, fs::perm_options::replace, ec);
    dataOf_[run.name] = s.data;
    harm_.Before(s);
    if (!result.note.empty()) return;
    launcher::DemoWorld& world = peers_.world;
    api_peer::ApiPeer& api = peers_.api;
    const std::string token = ArrangeWorld(run, o_, peers_);
    const double budget = launcher::RunBudgetOf(run, fault_, budget_, o_.budgetGiven);
    std::vector<std::string> args = ClientArgs(s, fault_, o_, budget, WriteDeployment(s.dir, peers_));
    // The secrets go to the client in a file of its own outside the run's folder, removed after the run.
    std::optional<PrivateFile> fixtures;
    if (run.steps) {
      fixtures.emplace(Fixtures(o_.demo).dump());
      const std::string script = launcher::StepScriptOf(run, fault_);
      args.insert(args.end(),
                  {"--steps", (o_.scenarios / (script + ".json")).string(), "--fixtures", fixtures->path()});
    }
    const api_peer::BattleApiState battleApiBefore = api.battleApiState();
    auto record = std::make_shared<RecordMade>();
    std::unique_ptr<BattlePeer::Server> battlePeer = StartBattlePeer(s, fault_, o_, peers_, record);
    const size_t accountsBefore = world.AccountsMade();
    const size_t requestsBefore = api.RequestCount();
    const size_t recordRequestsBefore = RecordRequests(peers_.download);
    bool stopped = false;
    result.exitCode = RunClient(o_.client, args, s.dir / "stdout.txt", budget + 30, stopped, s.readOnly, s.env, s.cut);
    ReadSummary(s);
    if (stopped) result.note = "the client did not end within its budget and was stopped";
    harm_.After(s);
    launcher::StartSeen seen;
    seen.summary = result.summary;
    seen.exitCode = result.exitCode;
    seen.requests = api.Requests();
    seen.from = requestsBefore;
    seen.accountMade = world.AccountsMade() != accountsBefore;
    if (!run.endsTutorialAs.empty()) seen.world = world.PlayerDataSet(token);
    seen.recordDownloaded = RecordRequests(peers_.download) != recordRequestsBefore;
    if (result.note.empty()) result.note = launcher::CheckStart(run, fault_, seen);
    if (result.summary.empty() && result.note.empty())
      result.note = "the client wrote no summary (exit " + std::to_string(result.exitCode) + ")";
    harm_.Checked(s);
    std::string peerLog = api_peer::ApiPeer::DescribeRequests(api.Requests(), requestsBefore);
    if (battlePeer) {
      EndBattle(s, fault_, seen, *battlePeer, *record, peerLog);
      battlePeer.reset();
      api.SetBattleApiState(battleApiBefore);
    }
    WriteText(s.dir / "peer-requests.txt", peerLog);
  }

  // The client's summary; a step script the client refused to read stopped it before its first frame, and its
  // line says why.
  void ReadSummary(launcher::Start& s) {
    RunResult& result = s.result;
    result.summary = ReadText(s.dir / "summary.txt");
    if (const std::string refused =
            result.summary.empty() && s.run->steps ? LineWith(s.dir / "stdout.txt", "step script: ") : std::string();
        !refused.empty())
      result.summary = "run: " + result.name + "\ngoal: " + s.run->goal + ": failed (" + refused + ")\n";
    if (o_.window && !toldHeadless_) {
      // The client could not open its window (no SDL2 in this build, or no display it can use).
      if (std::string line = LineWith(s.dir / "stdout.txt", "goes on headless"); !line.empty()) {
        std::cout << "launcher: " << line << "\n";
        toldHeadless_ = true;
      }
    }
  }

  const Options& o_;
  const launcher::FaultRow* fault_;
  Peers& peers_;
  launcher::Harm& harm_;
  const double budget_;
  std::map<std::string, fs::path> dataOf_;
  bool toldHeadless_ = false;
};

// The summaries, one block a run, and the result line; 0 only when every run met its goal.
int PrintResults(const std::vector<RunResult>& results, bool failureExpected) {
  bool all = true;
  for (const RunResult& r : results) {
    char took[32];
    std::snprintf(took, sizeof took, "%.0f s", r.seconds);
    std::cout << "==== " << r.name << " (exit " << r.exitCode << ", " << took << "): " << Verdict(r, failureExpected)
              << "\n"
              << FoldRepeats(launcher::DemoWorld::Redact(r.summary));
    if (!r.note.empty()) std::cout << "launcher: " << r.note << "\n";
    all = all && r.ok();
  }
  std::cout << "==== result:";
  for (const RunResult& r : results) std::cout << " " << r.name << " " << Verdict(r, failureExpected) << ";";
  std::cout << "\n";
  return all ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (const std::optional<int> exit = ParseArguments(argc, argv, o)) return *exit;
  const launcher::FaultRow* fault = o.fault.empty() ? nullptr : launcher::FaultOf(o.fault);
  // A fault makes its own starts in place of the runs asked for.
  if (fault) o.runs = fault->runs;
  std::vector<std::string> names;
  try {
    std::vector<std::string> made;
    for (size_t i = 0; i < o.runs.size(); ++i) made.push_back(launcher::StartName(o.runs[i], i, fault));
    PrepareOut(o.out, made);
    names = made;
  } catch (const std::exception& e) {
    std::cerr << "launcher: " << e.what() << "\n";
    return 2;
  }
  // However the runs end, what they left is listed for the next launcher.
  struct ListOnExit {
    const fs::path& out;
    const std::vector<std::string>& names;
    ~ListOnExit() {
      try {
        ListRunFiles(out, names);
      } catch (const std::exception& e) {
        std::cerr << "launcher: " << e.what() << "\n";
      }
    }
  } listOnExit{o.out, names};
  std::unique_ptr<launcher::Harm> harm;
  try {
    harm = launcher::MakeHarm(fault ? fault->harm : launcher::FaultRow::Harm::None, o.out, names, o.assets);
  } catch (const std::exception& e) {
    std::cerr << "launcher: " << e.what() << "\n";
    return 1;
  }
  std::vector<RunResult> results;
  try {
    Peers peers(o, fault);
    harm->Serve(peers.download);
    Starts starts(o, fault, peers, *harm);
    for (size_t index = 0; index < o.runs.size(); ++index) results.push_back(starts.Run(index, o.runs[index]));
    peers.download.Stop();
    peers.api.Stop();
  } catch (const std::exception& e) {
    std::cerr << "launcher: " << launcher::DemoWorld::Redact(e.what()) << "\n";
    return 1;
  }
  return PrintResults(results, fault && fault->fails);
}
