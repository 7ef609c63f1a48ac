// launcher: the demo run. Starts the API, download and battle peers on 127.0.0.1 with free ports, writes the
// client's deployment settings, runs the client for each player of the demo (a fresh data folder and a bridge
// script each), stops the peers, prints the summaries and exits 0 only when every run met its goal.
//   launcher [--out DIR] [--client PATH] [--demo DIR] [--assets DIR] [--budget SECONDS] [--window]
//            [--runs RUN,...] [--fault FAULT] [--scenarios DIR] [--test-clock] [--end-when REGEX]
// `launcher --help` lists every run with its goal and every fault (the rows of Runs.cpp). Each run prints one
// line as it starts and one as it ends (its goal, met or not, its seconds); the summaries follow at the end, one
// block per run with a line repeated in a row shown once with its count. A fault meant to stop its run reports
// that run as "failed as expected" (the exit is still 1: no goal was met).
// --test-clock and --end-when are handed to each client (see app/main.cpp): the e2e tests' clock, whose frames
// skip the wall clock while nothing outside the client is awaited, and a fault run's expected end, at which it
// ends rather than at its budget.
// "story" and "story-battle" follow a step script too, through the story map: a story stage played to its end and
// back to Home, and a battle stage up to its story battle; "story-start" is "story" with "story/start" refused.
// "story-script-error" is "story" on the asset set whose chapter lookups raise once the scene plays (the folder
// beside --assets with "-script-error" added to its name): the scene ends at once, and the road goes on to Home.
// The "title-" runs follow a step script each (DIR/<run>.json, by default tools/demo/scenarios/) on the title's
// other roads: the name entry into the tutorial, the game's own sign-up without a channel SDK, the take-over
// from the title's support menu, the account links from Home's menu, and the Quillon channel's login. Their
// secret texts come from tools/demo/fixtures.json, handed to the client in a private file outside --out.
// "battle" is the returning player's free battle from Home against a battle peer of its own (the script
// tools/demo/battle/free_battle.json), driven by the step script scenarios/battle.json, on a budget of at least
// 150 s. "battle-reconnect" is that
// battle with battle/battle-reconnect.json laid over the peer's script: the peer drops the connection (4000) in
// the opponent's turn and answers the client's reconnection with the battle's state; its steps are
// scenarios/battle-reconnect.json. "battle-spell-relic" is that battle with battle/battle-spell-relic.json laid over
// it: the own first turn's hand holds a spell, dragged onto the board beside its tiles, whose answer sets an own
// relic on its slot and offers a choice that may take it, answered by a tap on that slot; then the retire, on
// scenarios/battle-spell-relic.json; its goal also wants the spell's play and the relic's choice received by the
// peer and the spell taken as the own side's. The battle faults run the "battle" run against a peer that fails it:
// "battle-endpoint" (battle/free_match names no endpoint), "battle-disconnect" (the peer closes with 4001 in the
// own turn) and "battle-mute" (the peer stops reading after its first battle message), each its own overlay
// battle/<fault>.json where it needs one; "drop-occupied" (the driver drops the minion on the opponent's avatar:
// the card slides back, no play is sent) follows scenarios/battle-drop-occupied.json. "card-choice-null-cost" is
// the whole battle road on battle/card-choice-null-cost.json: the deck pick's first card comes without a cost,
// so the pick shows it at its printed cost, and the road goes on to its goal.
// "directions" is the battle road against a battle peer of its own (tools/demo/battle/directions.json) whose opponent's
// turn reaches every kind of battle direction, on the steps of scenarios/directions.json; its goal also wants
// every director type played, exactly two fall-backs, one counter resumed and no direction ended by the watchdog
// or a script error. Its faults serve the asset set whose demo skill direction raises inside Exec
// ("direction-script-error") or stalls ("direction-stall", with the client's direction watchdog set to 3 s):
// the run still reaches Home, with one script error or one watchdog end. "skill-bundle-damaged" serves the
// skill direction bundle of skill 41 damaged at its source (one byte of its script flipped before the lists were
// made: the file downloads and binds whole but does not open under its content CRC), starts the returning player
// once (its download brings the bundles), then runs "directions" on that data folder: skill 41's direction falls
// back with its error line, and the battle goes on to Home. "full-disk" puts the returning player's data folder on
// a small disk (a tmpfs in a mount namespace of the launcher's own): a first start, a start on the disk made full
// (it must end on the save-failure dialog), a start once the space is freed (Home, no bundle fetched again).
// "damaged-bundle" flips a byte of a stored bundle between two starts: the second fetches that one again, and only it.
// "whole-battle" is the returning player's rank battle by the menus (footer, battle menu, rank button, the deck
// list's 40-card deck) against a battle peer of its own (battle/rank.json) on scenarios/whole-battle.json: a unit
// summoned, an attack, the opponent's turn, a win, the result with its rank change, back to Home, then
// that battle's replay from Home's replay entry (budget 180 s).
// The fault "rank-locked" answers its "battle/rank_match" with penalty_locked: the lock dialog, then Home.
// "battle-replay" is the "battle" run's road on scenarios/battle-replay.json, then the replay of that battle: the
// peer's envelopes of the battle's connection, once it closed, written as "<battle id>.brd" in the download peer's
// record folder (the run's "records"), "replay/my_list" listing it (tools/demo/replay.json adds the sides' deck
// summaries); Home's replay entry, the list, the detail screen, the download, the replay to its end and Home.
// "whole-battle-again" replays the battle of the whole-battle (or battle-replay) run before it once more, on its
// data folder: the record is there, nothing is downloaded.
// "tutorial" is a new player's tutorial road on DIR/tutorial.json (budget 240 s unless --budget is given): the name
// (one holding a quote), the prologue tapped through, battle 1 against the client's own tutorial server, its
// navigations acted where the hand cursor points, battle 2's start and its skip button,
// the tutorial download and its manual, the tutorial pack draw drawn again once, the cards kept and Home once the
// tutorial's end is saved.
// "gallery" (only by --runs) is the returning player's Home, then every screen and dialog the client's screen
// factory makes opened over it in turn, photographed as NNN-<UIType>.png and read from its scene graph (one line
// a screen); a screen with a finding fails the run.
// Without --runs: returning, new, deck-road, social, story, battle, pack-draw, whole-battle and tutorial.
// "deck-road" is the returning player's deck road on DIR/deck-road.json: a deck built and saved, a card crafted,
// back to Home; the demo's collections are reset before it, and "deck-road-again" follows it on its data folder.
// The fault "deck-ngword" runs it against a server that refuses every deck name as an NG word.
// "pack-draw" is the returning player's pack draw on DIR/pack-draw.json (budget 120 s unless --budget is given):
// Home, the shop, the pack store with its help page, one pack bought with gold, opened and its cards turned, the
// results and back to Home; the demo's collections are reset before it. The fault "spin-out-of-term" runs it on
// DIR/pack-draw-out-of-term.json against a sale that is over: the end-of-sale dialog, the shop menu, Home.
// "tutorial-late" (only by --runs) is a new player of its own bridge (bridge/tutorial-late.json) whose tutorial
// stands at step 14 under its name, on DIR/tutorial-late.json (budget 120 s unless --budget is given): the title
// routes it through its not-implemented dialog to the tutorial download with the manual paged once, the tutorial
// pack draw opened, drawn again and opened by itself, the cards kept and Home once step 99 is saved; the launcher
// checks the world at step 99 with a player record. The fault "step99-fails" runs it on
// DIR/tutorial-late-step99-fails.json with the first step-99 report refused: the error dialog, the list again, the
// second keep saved and Home.
// "again" runs the returning player once more on the data folder of its first run (stored credentials) and
// also requires that no account was signed up during it. A fault run is one run of the returning player against
// a peer with the fault switched on; it exits 1 with the reason the run gave. "readonly-data" is the returning
// player and then "again" on that data folder made read-only: it must reach Home without signing up.
// "kill-store" shows that a kill loses nothing: after a first run, the returning player's start is killed in the
// middle of a write to its stores (twice, at two points), and each next start on the same data folder must reach
// Home on the stored credentials with no store found broken. "kill-download" kills the returning player's first
// start in the middle of its asset download; no bundle file may stand half-written under its own name, and the
// next start on that data folder must fetch only the file that was on its way and reach Home.
// "social" is the returning player's social road on DIR/social.json: the gift box received whole (a card over the
// possession limit discarded), a daily mission's reward, a friend request accepted, the profile from the menu and
// back to Home, whose badges then read what is left; the demo's world is reset before it, and "social-again"
// follows it on its data folder. "social" is in the default set. The fault "gift-receive" runs it against a server
// that refuses "gift/receive".
// The launcher deletes only what it made: --out must be new, empty or an earlier output of its own (marked by
// the file ".launcher-runs", which lists the run folders it made); only those run folders are replaced.

#include <fcntl.h>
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
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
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
#include "battle/flow/BattleConnectionSettings.h"
#include "battle/flow/MessageHandlerID.h"
#include "core/korvet/Format.h"
#include "debug/BattleBodyText.h"
#include "DownloadPeer.h"
#include "DemoWorld.h"
#include "ReplayRecord.h"
#include "Runs.h"

namespace fs = std::filesystem;

namespace {

struct Options {
  fs::path out = "e2e-run";
  fs::path client = LAUNCHER_CLIENT_PATH;
  fs::path demo = LAUNCHER_DEMO_DIR;
  fs::path assets = LAUNCHER_ASSETS_DIR;  // the packed asset set with its two lists
  double budget = 60;
  bool budgetGiven = false;
  bool window = false;
  std::vector<std::string> runs = {"returning", "new", "deck-road", "social", "story", "battle",
                                   "battle-spell-relic", "pack-draw", "whole-battle", "tutorial"};
  std::string fault;
  fs::path scenarios;  // the step scripts; empty: <demo>/scenarios
  bool testClock = false;
  std::string endWhen;
};

// The one-time offer (master.json's m_one_time_shop_list 1) the social road finds opened on its first Home.
constexpr int64_t kDemoOneTimeOffer = 1;

// The pack draw's gold (item 2001) and the price of one pack in it (master.json's option 2011).
constexpr int64_t kDemoGold = 2001;
constexpr int64_t kDemoGoldForOnePack = 100;

// Where the late tutorial run's player left the tutorial: step 14, for which the title's routing offers the
// tutorial download (step 13, the second battle's start, would replay that battle), and the name it gave.
constexpr int64_t kTutorialLateStep = 14;
constexpr const char* kTutorialLateName = "Mira";
// The name the whole tutorial road gives (scenarios/tutorial.json), a quote in it.
constexpr const char* kTutorialName = "Ro\"wan";
constexpr int64_t kTutorialEndStep = 99;

// The returning player's first deck, its 40 cards the whole battle's.
constexpr int64_t kDemoRankDeck = 601;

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

// The spell and relic run's plays as the peer receives them: the spell card (uid 104) released over the board
// off its tiles, and the relic (on the own first slot, its place (4, 6)) chosen for the spell's effect.
constexpr const char* kSpellPlayed = "ActiveTurn 3 {\"u\":104,\"o\":0,\"p\":0,\"x\":0,\"y\":0}";
constexpr const char* kRelicChosen = "SkillTarget 14 {\"ids\":null,\"uids\":null,\"x\":4,\"y\":6,\"c\":false,\"s\":0}";

// The bundle the skill-bundle-damaged fault serves damaged (under the set's root).
constexpr const char* kDamagedSkillBundle = "b/direction_skill_41.ab";

// The data folder a replay run again takes: that of the last recorded battle run before it.
const char* const kReplayedRuns[] = {"whole-battle", "battle-replay"};

struct RunResult {
  std::string name;
  int exitCode = -1;
  std::string summary;
  std::string note;  // the launcher's own finding, when it overrides the client's
  double seconds = 0;  // on the wall, from its start to its checks' end
  bool ok() const { return exitCode == 0 && note.empty(); }
};

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> out;
  std::stringstream in(text);
  std::string item;
  while (std::getline(in, item, separator))
    if (!item.empty()) out.push_back(item);
  return out;
}

std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

void WriteText(const fs::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
  if (!out) throw std::runtime_error("cannot write " + file.string());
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

// Takes the write permissions off a data folder and everything in it (or gives them back).
void SetReadOnly(const fs::path& data, bool readOnly) {
  std::error_code ec;
  const fs::perms write = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  const auto how = readOnly ? fs::perm_options::remove : fs::perm_options::add;
  for (auto it = fs::recursive_directory_iterator(data, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec))
    if (!it->is_symlink(ec)) fs::permissions(it->path(), readOnly ? write : fs::perms::owner_write, how, ec);
  fs::permissions(data, readOnly ? write : fs::perms::owner_write, how, ec);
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

// The full-disk fault's small disk: a tmpfs of its own in a mount namespace of the launcher's own (entered before
// any thread starts; without the superuser, in a user namespace of its own too), so that nothing it mounts is
// seen outside it or outlives it. Empty when that worked, else why not.
std::string EnterOwnMountNamespace() {
  const uid_t uid = geteuid();
  const gid_t gid = getegid();
  if (uid == 0) {
    if (unshare(CLONE_NEWNS) != 0) return std::string("unshare: ") + std::strerror(errno);
  } else {
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return std::string("unshare (user namespace): ") + std::strerror(errno);
    const auto put = [](const char* file, const std::string& text) {
      const int fd = open(file, O_WRONLY | O_CLOEXEC);
      const bool ok = fd >= 0 && write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
      if (fd >= 0) close(fd);
      return ok;
    };
    if (!put("/proc/self/setgroups", "deny") || !put("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
        !put("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
      return "cannot map the user into its namespace";
  }
  if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return std::string("mount: ") + std::strerror(errno);
  return {};
}

// The small disk mounted at `at` while it lives; at its end what its data folder holds is copied beside it (the
// run folder's "data"), and the disk is unmounted.
class SmallDisk {
 public:
  static constexpr const char* kSize = "1m";
  SmallDisk(fs::path at, fs::path keep) : at_(std::move(at)), keep_(std::move(keep)) {
    fs::create_directories(at_);
    const std::string options = std::string("size=") + kSize + ",mode=0700";
    if (mount("tmpfs", at_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0)
      throw std::runtime_error("full-disk: cannot mount a small disk at " + at_.string() + ": " + std::strerror(errno));
  }
  ~SmallDisk() {
    std::error_code ec;
    if (fs::exists(at_ / "data", ec))
      fs::copy(at_ / "data", keep_, fs::copy_options::recursive | fs::copy_options::copy_symlinks, ec);
    umount2(at_.c_str(), MNT_DETACH);
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;
  fs::path data() const { return at_ / "data"; }
  // Fills what is left of the disk with a file of its own; the bytes it took.
  size_t Fill() const {
    const int fd = open((at_ / "filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) throw std::runtime_error("full-disk: cannot make the filler file");
    static const char zeros[4096] = {};
    size_t total = 0;
    for (;;) {
      const ssize_t n = write(fd, zeros, sizeof zeros);
      if (n <= 0) break;
      total += static_cast<size_t>(n);
    }
    // What is less than a block goes too.
    for (;;) {
      const ssize_t n = write(fd, zeros, 1);
      if (n <= 0) break;
      total += 1;
    }
    close(fd);
    return total;
  }
  void Free() const {
    std::error_code ec;
    fs::remove(at_ / "filler", ec);
  }

 private:
  fs::path at_, keep_;
};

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

using Environment = std::vector<std::pair<std::string, std::string>>;

// The file count of the client's last "Download progress saved: <n> files" line in `log`; 0 without one.
size_t SavedDownloadCount(const std::string& log) {
  const std::string mark = "Download progress saved: ";
  const size_t at = log.rfind(mark);
  if (at == std::string::npos) return 0;
  size_t n = 0;
  for (size_t i = at + mark.size(); i < log.size() && log[i] >= '0' && log[i] <= '9'; ++i) n = n * 10 + (log[i] - '0');
  return n;
}

// Runs the client with its output in `log`; killed when it outlives `limitSeconds`. `readOnlyData`: the client
// sees that folder read-only. `env` is added to its environment.
// `cut`, when given, is asked while the client runs; once it answers true the client is killed (SIGKILL).
int RunClient(const fs::path& client, const std::vector<std::string>& args, const fs::path& log, double limitSeconds,
              bool& killed, const fs::path& readOnlyData = {}, const Environment& env = {},
              const std::function<bool()>& cut = {}) {
  killed = false;
  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("cannot start the client");
  if (pid == 0) {
    const int fd = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd >= 0) {
      dup2(fd, STDOUT_FILENO);
      dup2(fd, STDERR_FILENO);
      close(fd);
    }
    if (!readOnlyData.empty()) MountReadOnly(readOnlyData);
    for (const auto& [name, value] : env) setenv(name.c_str(), value.c_str(), 1);
    std::vector<char*> argv;
    const std::string path = client.string();
    argv.push_back(const_cast<char*>(path.c_str()));
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(path.c_str(), argv.data());
    _exit(127);
  }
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
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  return 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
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

// What a run with a step script must show beyond its goal: its table's summary lines, then the requests it made.
std::string CheckTitleRun(const launcher::RunRow& row, const std::string& summary,
                          const std::vector<api_peer::LoggedRequest>& log, size_t from) {
  if (std::string missing = launcher::MissingFromSummary(row, summary); !missing.empty()) return missing;
  const std::string& run = row.name;
  const auto header = [](const api_peer::LoggedRequest& r, const char* name) {
    auto it = r.headers.find(name);
    return it == r.headers.end() ? std::string() : it->second;
  };
  if (run == "title-takeover") {
    bool lookedUp = false, tookOver = false;
    for (size_t i = from; i < log.size(); ++i) {
      lookedUp = lookedUp || log[i].path == "/profile/take_over_id";
      tookOver = tookOver || log[i].method == "player/takeover";
      if (tookOver && (log[i].path == "/signup" || log[i].path == "/reg_user"))
        return "an account was signed up after the take-over";
    }
    return lookedUp ? std::string() : "no take-over ID look-up reached the account server";
  }
  if (run == "whole-battle") {
    // The rank battle is fought with the deck the deck list offered first: the demo's 40-card deck.
    for (size_t i = from; i < log.size(); ++i) {
      if (log[i].method != "battle/rank_match") continue;
      for (const auto& [name, value] : log[i].form) {
        if (name != "params") continue;
        const auto params = nlohmann::json::parse(value, nullptr, false);
        if (params.is_object() && params.value("deck_id", int64_t{0}) == kDemoRankDeck) return {};
        return "battle/rank_match was sent without the deck " + std::to_string(kDemoRankDeck);
      }
    }
    return "no battle/rank_match reached the peer";
  }
  if (run == "title-quillon") {
    for (size_t i = from; i < log.size(); ++i)
      if (log[i].path == "/login" && header(log[i], "x-sdk-type") == "quillon") return {};
    return "no SDK login with X-SDK-TYPE quillon reached the peer";
  }
  return {};
}

// The scene's actions as a story run's summary counts them: `whole`, every action the script collected was
// started; else the scene ended early, with fewer started.
std::string CheckStoryActions(const std::string& summary, bool whole) {
  const std::string mark = "\nstory actions: ";
  const size_t at = summary.find(mark);
  unsigned long collected = 0, started = 0;
  if (at == std::string::npos ||
      std::sscanf(summary.c_str() + at + mark.size(), "%lu collected, %lu started", &collected, &started) != 2)
    return "the summary shows no story actions";
  if (collected == 0) return "the scene script collected no action";
  if (whole ? started != collected : started >= collected)
    return "the scene started " + std::to_string(started) + " of its " + std::to_string(collected) + " actions";
  return {};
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

// Where a battle run's connections went: nowhere without an endpoint, and a dropped battle comes back once on
// the reconnection path.
std::string CheckBattleSessions(const std::string& run, const std::string& fault, const std::vector<std::string>& paths) {
  if (fault == "battle-endpoint" && !paths.empty())
    return "the battle peer was connected although battle/free_match named no endpoint";
  if (fault == "rank-locked" && !paths.empty())
    return "the battle peer was connected although battle/rank_match answered penalty_locked";
  if (run == "battle-reconnect" && !paths.empty() && paths != std::vector<std::string>{"matching", "reconnection"}) {
    std::string list;
    for (const std::string& p : paths) list += " " + p;
    return "the battle peer's sessions were [" + list + " ], not one matching and one reconnection";
  }
  return {};
}

// The spell and relic run's own plays: the spell released on the board (no tile: x 0, y 0) and the relic's
// choice (its slot's place) reached the peer, and the battle took the spell as the own side's.
std::string CheckBattlePlays(const std::string& run, const std::string& summary, const std::vector<std::string>& received) {
  if (run != "battle-spell-relic") return {};
  const auto sent = [&](const std::string& line) { return std::find(received.begin(), received.end(), line) != received.end(); };
  if (!sent(kSpellPlayed)) return "the battle peer received no spell played on the board (" + std::string(kSpellPlayed) + ")";
  if (!sent(kRelicChosen)) return "the battle peer received no relic chosen on its slot (" + std::string(kRelicChosen) + ")";
  const size_t at = summary.find("\nbattle actions taken (");
  const std::string taken = at == std::string::npos ? std::string() : summary.substr(at, summary.find('\n', at + 1) - at);
  if (taken.find(", Spell (own)") == std::string::npos && taken.find(": Spell (own)") == std::string::npos)
    return "the battle did not take the own spell: " + (taken.empty() ? std::string("no actions listed") : taken.substr(1));
  return {};
}

// What a battle run must show beyond its goal: the client's battle requests, as its summary lists them with their
// bodies, are the ones the peer received, in the same order.
std::string CheckBattleRun(const std::string& summary, const std::vector<std::string>& received) {
  std::vector<std::string> listed;
  const size_t at = summary.find("\nbattle requests (");
  if (at == std::string::npos) return "the summary lists no battle requests";
  std::stringstream lines(summary.substr(summary.find('\n', at + 1) + 1));
  for (std::string line; std::getline(lines, line) && line.rfind("  ", 0) == 0;) listed.push_back(line.substr(2));
  if (listed != received) {
    std::string peer, client;
    for (const auto& r : received) peer += (peer.empty() ? "" : "; ") + r;
    for (const auto& r : listed) client += (client.empty() ? "" : "; ") + r;
    return "the battle peer received [" + peer + "] but the summary lists [" + client + "]";
  }
  return {};
}

// What a deck road must show: no account signed up for it and at most one "deck/add" (one, once the road was
// walked to its end); and for a road walked to its end (`summary` given) the sequences it passed, the deck added
// and the card crafted.
std::string CheckDeckRun(const std::string& run, const std::string& summary,
                         const std::vector<api_peer::LoggedRequest>& log, size_t from, bool accountMade) {
  if (accountMade) return "an account was signed up during " + run;
  size_t adds = 0;
  for (size_t i = from; i < log.size(); ++i) {
    if (log[i].path == "/signup" || log[i].path == "/reg_user")
      return "an account was signed up during " + run;
    if (log[i].method == "deck/add") ++adds;
  }
  if (adds > 1 || (!summary.empty() && adds != 1))
    return "\"deck/add\" reached the peer " + std::to_string(adds) + " times";
  if (summary.empty()) return {};
  for (const char* line : {" -> Title -> Home -> Deck -> DeckEdit -> Deck -> CardList -> Deck -> Home\n",
                           "  deck/add 200 10000\n", "  card/create 200 10000\n", "decks: 2 -> 3, new deck \"",
                           "card 4: copies 1 -> 2\n", "dust: 500 -> 380\n"})
    if (summary.find(line) == std::string::npos) return "the summary does not show \"" + std::string(line) + "\"";
  return {};
}

// What the social road must show, walked to its end (`summary` given) or not: no account signed up for it; for
// a road walked to its end the path, the badge counts before and after, and its requests with their answers, in
// order and none between them, from the gift list to the second visit's badge batch.
std::string CheckSocialRun(const std::string& run, const std::string& summary,
                           const std::vector<api_peer::LoggedRequest>& log, size_t from, bool accountMade) {
  if (accountMade) return "an account was signed up during " + run;
  for (size_t i = from; i < log.size(); ++i)
    if (log[i].path == "/signup" || log[i].path == "/reg_user") return "an account was signed up during " + run;
  if (summary.empty()) return {};
  for (const char* line : {" -> Title -> Home -> Menu -> Home\n", "badge counts: gift 3 -> 0, mission 2 -> 1, friend 1 -> 0\n"})
    if (summary.find(line) == std::string::npos) return "the summary does not show \"" + std::string(line) + "\"";
  // The gift box (received whole, the card over the limit discarded, the list again), the missions (seen, one
  // received, the list again), the friends (the friends, the requests received, one accepted, the requests again)
  // and Home's fetches on the second visit.
  static const char* const kWay =
      "  gift/index 200 10000\n  gift/receive 200 10000\n  gift/discard 200 10000\n  gift/index 200 10000\n"
      "  mission/list 200 10000\n  mission/check 200 10000\n  mission/receive 200 10000\n  mission/list 200 10000\n"
      "  friend/list 200 10000\n  friend/list 200 10000\n  friend/accept 200 10000\n  friend/list 200 10000\n"
      "  player/login_bonus 200 10000\n  one_time_shop/new 200 10000\n  mission/new 200 10000\n";
  const size_t listed = summary.find("\nrequests (");
  if (listed == std::string::npos || summary.find(kWay, listed) == std::string::npos)
    return "the summary's requests do not hold the road's requests in order:\n" + std::string(kWay);
  return {};
}

// What a pack draw must show: no account signed up for it and one "gacha/spin" at most; walked to its end
// (`summary` given), the road's sequences, the help page's read, the spin and, as the sale was open or over, the
// gold spent once for the drawn cards or nothing spent and no card added.
std::string CheckPackDrawRun(const std::string& summary, const std::vector<api_peer::LoggedRequest>& log, size_t from,
                             bool accountMade, bool outOfTerm) {
  if (accountMade) return "an account was signed up during the pack draw";
  size_t spins = 0;
  for (size_t i = from; i < log.size(); ++i) {
    if (log[i].path == "/signup" || log[i].path == "/reg_user") return "an account was signed up during the pack draw";
    if (log[i].method == "gacha/spin") ++spins;
  }
  if (spins > 1 || (!summary.empty() && spins != 1))
    return "\"gacha/spin\" reached the peer " + std::to_string(spins) + " times";
  if (summary.empty()) return {};
  std::vector<std::string> lines = {"  sub_tutorial/read 200 10000\n", "  gacha/spin 200 10000\n"};
  if (outOfTerm) {
    lines.insert(lines.end(), {" -> Home -> Shop -> CardShop -> Gacha -> Shop -> Home\n", "draws (0):\n",
                               " 2001 100 -> 100", "cards: no copies changed\n"});
  } else {
    lines.insert(lines.end(), {" -> Home -> Shop -> CardShop -> Gacha -> GachaResult -> CardShop -> Shop -> Home\n",
                               "draws (1):\n  gacha 1, option 2011: [201 new, 202 new, 203 new, 204 new, 210 new]\n",
                               " 2001 100 -> 0", "card 201: copies 0 -> 1\n", "card 210: copies 0 -> 1\n"});
  }
  for (const std::string& line : lines)
    if (summary.find(line) == std::string::npos) return "the summary does not show \"" + line + "\"";
  return {};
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

// What a tutorial run that ends the tutorial must show: the road's sequences (the whole road's from the name, or
// the late one's from the tutorial download), the steps reported, among them the pack step for the draw and the
// redraw and the end saved (after one refused report on the fault's road), the two draws and the kept cards, and
// the player's world at the end step with its player record under the name given.
std::string CheckTutorialEnd(const std::string& summary, const nlohmann::json& world, bool endRefusedOnce,
                             bool wholeRoad, const std::string& name) {
  if (summary.empty()) return {};
  std::vector<std::string> lines = {
      std::string(wholeRoad ? " -> Title -> TutorialStory -> TutorialBattle" : " -> Title") +
          " -> TutorialDownload -> TutorialGacha -> TutorialGachaResult -> TutorialGacha -> TutorialGachaResult -> Home\n",
      "draws (2):\n  tutorial draw: [331 new, 332 new, 333 new, 334 new, 335 new]; [336 new, 337 new, 338 new, 339 new, 340 new]\n"
      "  tutorial draw: [341 new, 342 new, 343 new, 344 new, 345 new]; [346 new, 347 new, 348 new, 349 new, 350 new]\n",
      "card 341: copies 0 -> 1\n", "card 350: copies 0 -> 1\n"};
  // The whole road reports its earlier steps first: the name, the prologue and the two battles.
  const std::string before = wholeRoad ? "3 200 10000, 5 200 10000, 10 200 10000, 12 200 10000, 13 200 10000, " : "";
  const size_t earlier = wholeRoad ? 5 : 0;
  lines.push_back(endRefusedOnce ? "tutorial steps (" + std::to_string(earlier + 4) + "): " + before +
                                       "89 200 10000, 89 200 10000, 99 200 -1, 99 200 10000\n"
                                 : "tutorial steps (" + std::to_string(earlier + 3) + "): " + before +
                                       "89 200 10000, 89 200 10000, 99 200 10000\n");
  for (const std::string& line : lines)
    if (summary.find(line) == std::string::npos) return "the summary does not show \"" + line + "\"";
  if (summary.find("card 331:") != std::string::npos) return "a card of the first tutorial draw is still held";
  const bool ended = world.is_object() && world.contains("t_tutorial") && world["t_tutorial"].is_object() &&
                     world["t_tutorial"].value("s", int64_t{0}) == kTutorialEndStep;
  if (!ended) return "the player's world does not stand at the tutorial's end step";
  if (!world.contains("t_player") || !world["t_player"].is_object() || world["t_player"].value("name", "") != name)
    return "the player's world has no player record under the tutorial's name";
  return {};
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
  out << "  without --runs: returning, new, deck-road, social, story, battle, battle-spell-relic, pack-draw,"
         " whole-battle, tutorial\nfaults (each one short run; \"fails\": it must end without its goal):\n";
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

}  // namespace

int main(int argc, char** argv) {
  Options o;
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
  const launcher::FaultRow* fault = o.fault.empty() ? nullptr : launcher::FaultOf(o.fault);
  if (!o.fault.empty() && !fault) return Refuse("unknown fault " + o.fault);
  // A fault meant to stop its run: its failure is the expected one (the exit stays 1: no goal was met).
  const bool failureExpected = fault && fault->fails;
  // A fault makes its own starts in place of the runs asked for.
  if (fault) o.runs = fault->runs;
  const bool readOnlyData = o.fault == "readonly-data";
  const bool killStore = o.fault == "kill-store";
  const bool killDownload = o.fault == "kill-download";
  // The deck road against a server that finds an NG word in every deck name.
  const bool deckNgWord = o.fault == "deck-ngword";
  const bool storyStart = o.fault == "story-start";
  const bool storyScriptError = o.fault == "story-script-error";
  // The social road against a server that refuses every gift receipt.
  const bool giftReceive = o.fault == "gift-receive";
  // The pack draw against a sale that has ended: the spin is answered "out_of_term".
  const bool spinOutOfTerm = o.fault == "spin-out-of-term";
  // The late tutorial against a server that refuses the first report of the tutorial's end.
  const bool step99Fails = o.fault == "step99-fails";
  // The rank battle's start answered "penalty_locked": the lock dialog instead of the battle.
  const bool rankLocked = o.fault == "rank-locked";
  const bool skillBundleDamaged = o.fault == "skill-bundle-damaged";
  const bool fullDisk = o.fault == "full-disk";
  const bool damagedBundle = o.fault == "damaged-bundle";
  const auto runName = [&](const std::string& run, size_t index) { return launcher::StartName(run, index, fault); };
  if (o.window) {
    if (const std::string why = NoDisplay(); !why.empty()) {
      std::cout << "launcher: --window: " << why << ", so no window can open: the runs go on headless" << std::endl;
      o.window = false;
    }
  }

  std::vector<std::string> runNames;
  try {
    std::vector<std::string> names;
    for (size_t i = 0; i < o.runs.size(); ++i) names.push_back(runName(o.runs[i], i));
    PrepareOut(o.out, names);
    runNames = names;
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
  } listOnExit{o.out, runNames};
  // Entered before the peers start their threads.
  std::optional<SmallDisk> smallDisk;
  if (fullDisk) {
    if (const std::string why = EnterOwnMountNamespace(); !why.empty()) {
      std::cerr << "launcher: full-disk needs a mount namespace of its own for its small disk: " << why << "\n";
      return 1;
    }
    try {
      smallDisk.emplace(o.out / runNames.front() / "disk", o.out / runNames.front() / "data");
    } catch (const std::exception& e) {
      std::cerr << "launcher: " << e.what() << "\n";
      return 1;
    }
  }

  std::vector<RunResult> results;
  try {
    std::error_code ec;
    launcher::DemoWorld world =
        launcher::DemoWorld::Load((o.demo / "players.json").string(), (o.demo / "fixtures.json").string());
    // The runs are English: the master data is served with its English texts in place.
    const PrivateFile englishMaster(EnglishMaster(o.demo / "master.json"));
    world.LoadMasterCards(englishMaster.path());

    download_peer::DownloadPeer download(englishMaster.path());
    download.Start("127.0.0.1", 0);
    api_peer::ApiPeer api;
    api.Start("127.0.0.1", 0);
    BattlePeer::Server battle(BattlePeer::Server::Options{});
    // The battle start and room calls send the client to the local battle peer.
    api_peer::BattleApiState battleApi = api.battleApiState();
    battleApi.battleBaseUrl = battle.endpoint();
    api.SetBattleApiState(battleApi);

    // The master data: the first authenticated call is answered 90001 with this version and URL.
    const download_peer::Download master =
        download.Prepare(o.fault == "master-hash" ? download_peer::Fault::DigestOverGzip : download_peer::Fault::None);
    // Only authenticated calls are checked: a client cannot fetch master data before it has logged in.
    api.SetDataVersion(master.version, master.url, false, true);
    // The demo's downloadable bundles (drawn and packed at build time), named by the asset master.
    fs::path assetFolder = o.assets.lexically_normal();
    if (assetFolder.filename().empty()) assetFolder = assetFolder.parent_path();
    // A fault's own set: the same bundles, one script replaced (the chapter lookups, the demo skill's direction).
    if (fault && !fault->assets.empty())
      assetFolder = assetFolder.parent_path() / (assetFolder.filename().string() + fault->assets);
    // The skill bundle damaged at its source: one byte of its script flipped before the lists were made, so its
    // file downloads and binds whole, and only its open check (the content CRC of the undamaged bundle) fails.
    const auto servedDamaged = [&] {
      download_peer::AssetSet set = download_peer::DownloadPeer::ReadAssetFolder(assetFolder);
      bool found = false;
      for (download_peer::AssetBundleFile& b : set.bundles)
        if (b.file == kDamagedSkillBundle && b.bytes.size() > 12) {
          b.bytes.back() = static_cast<char>(b.bytes.back() ^ 0x5A);
          found = true;
        }
      if (!found) throw std::runtime_error(assetFolder.string() + " holds no " + kDamagedSkillBundle + " to damage");
      std::cout << "launcher: serves " << kDamagedSkillBundle << " damaged at its source (its last byte flipped)\n";
      return download.ServeAssets(set, "demo");
    };
    const download_peer::AssetServed assets =
        skillBundleDamaged ? servedDamaged() : download.ServeAssetFolder(assetFolder, "demo");
    api.SetResult("master/ab", {{"version", assets.version}, {"hash", assets.hash}, {"url", assets.url}});
    // The demo pack's card list answers with the pack's pool.
    api_peer::GachaApiState gachaApi;
    if (const auto pool = api_peer::ApiPeer::Fixture("gacha/product", "demo_pack"))
      gachaApi.cardLists[1] = pool->value("card_ids", std::vector<int32_t>{});
    api.SetGachaApiState(gachaApi);

    api_peer::TitleLoginState state = api.titleLoginState();
    if (o.fault == "maintenance")
      state.maintenance = {{"notice_text", "メンテナンス中です"}, {"start_text", "12:00"}, {"end_text", "15:00"},
                           {"period_text", "12:00 - 15:00"}, {"window_type", 0}};
    // The possession limit is the most copies a demo player holds (three): a gifted copy of a card the returning
    // player holds three of cannot be held, so the gift box discards it.
    if (state.serverConst.is_object()) state.serverConst["max_card_possessed"] = 3;
    // The battle road's deck pick offers its cards with their costs now, a card choice of version 3.
    if (state.serverConst.is_object()) state.serverConst["battle_version"] = 3;
    if (o.fault == "nil-server-const") state.serverConst = nullptr;
    api.SetTitleLoginState(state);
    if (storyStart) {
      // The story's start is refused: the run must end on the error dialog, within its budget.
      api_peer::Injection refused;
      refused.status = "-1";
      api.InjectFor("story/start", refused);
    }
    if (giftReceive) {
      api_peer::Injection refused;
      refused.status = "-1";
      api.InjectFor("gift/receive", refused);
    }
    if (o.fault == "sdk-refused") {
      api_peer::Injection refused;
      refused.httpCode = 403;
      refused.err = "the channel account is not accepted";
      api.InjectFor("login", refused);
    }
    if (o.fault == "login-unreadable") {
      // Every "player/login" answer is cut in half: the client's dialog of a server error, then the title.
      api_peer::Injection cut;
      cut.body = api_peer::Injection::Body::Truncated;
      api.InjectFor("player/login", cut);
    }
    world.Attach(api);
    if (deckNgWord) world.RefuseDeckNames(true);
    // The demo's pack pool: one pack of five cards, each new to the returning player.
    world.SetSpinDraw(spinOutOfTerm ? "out_of_term" : "demo_pack");
    // The tutorial pack draw's pool: one draw, and another on a redraw.
    world.SetTutorialDraws("demo_tutorial", "demo_tutorial_redraw");
    if (step99Fails) world.FailTutorialStep(kTutorialEndStep, "-1", 1);

    const double budget = launcher::BaseBudget(fault, o.budget);
    // The kill in the middle of the asset download: one bundle file comes slowly the first time it is asked
    // for, and the client is killed while it is on its way (the others have landed by then).
    std::map<std::string, std::string> bundleFiles;  // stored name -> the bytes served
    for (auto it = fs::recursive_directory_iterator(o.assets, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
      const std::string rel = fs::relative(it->path(), o.assets).generic_string();
      if (it->is_regular_file() && rel.rfind("a00/", 0) != 0) bundleFiles[rel] = ReadText(it->path());
    }
    const std::string slowFile = bundleFiles.empty() ? std::string() : bundleFiles.begin()->first;
    // The damaged-bundle fault's file: the last of them.
    const std::string damagedFile = bundleFiles.empty() ? std::string() : bundleFiles.rbegin()->first;
    if (damagedBundle && damagedFile.empty()) throw std::runtime_error(o.assets.string() + " holds no bundle file to damage");
    constexpr int kSlowMs = 30000;  // lands after 22.5 s; the cut comes at 15 s at the latest
    if (killDownload) {
      if (slowFile.empty()) throw std::runtime_error(o.assets.string() + " holds no bundle file to cut a download of");
      download.InjectAsset("demo", slowFile, {download_peer::AssetFault::Kind::Slow, kSlowMs, 1});
    }
    std::map<std::string, fs::path> dataOf;
    bool toldHeadless = false;
    // Where the killed runs are cut, one per killed run: the first write to a store or its journal (the
    // journal of the first save), then the second write to a store file itself (a page of a commit).
    const std::pair<const char*, int> killPoints[] = {
        {"prefs.db,protected.db,prefs.db-journal,protected.db-journal", 1}, {"prefs.db,protected.db", 2}};
    int kills = 0;
    for (size_t index = 0; index < o.runs.size(); ++index) {
      const std::string& run = o.runs[index];
      RunResult result;
      result.name = runName(run, index);
      // One line as each run starts and one as it ends, while the runs go on; the summaries come at the end.
      const auto started = std::chrono::steady_clock::now();
      const std::string counted = std::to_string(index + 1) + "/" + std::to_string(o.runs.size()) + " " + result.name;
      const launcher::RunRow& plan = *launcher::RunOf(run);
      std::cout << "launcher: run " << counted << " starts (goal " << plan.goal << ")" << std::endl;
      const auto ended = [&](RunResult& r) {
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        char took[32];
        std::snprintf(took, sizeof took, "%.0f s", seconds);
        std::cout << "launcher: run " << counted << " ended after " << took << ": goal " << plan.goal << " "
                  << Verdict(r, failureExpected) << std::endl;
        r.seconds = seconds;
      };
      const fs::path dir = o.out / result.name;
      fs::create_directories(dir);
      const bool killed = run == "killed";
      const bool again = run == "again" || killed;
      const std::string& player = plan.player;
      fs::path data = again && dataOf.count("returning") ? dataOf["returning"] : dir / "data";
      if (fullDisk && index == 0) data = smallDisk->data();
      if (fullDisk && index == 1)
        std::cout << "launcher: the data folder's disk is made full (" << smallDisk->Fill() << " bytes of filler)\n";
      if (fullDisk && index == 2) {
        smallDisk->Free();
        std::cout << "launcher: the data folder's disk has space again\n";
      }
      if (damagedBundle && index == 1 && !bundleFiles.empty()) {
        // One byte of a stored bundle flipped in place: its name, size and place stay, its CRC does not.
        const fs::path stored = data / "assets" / damagedFile;
        std::string bytes = ReadText(stored);
        if (bytes.empty()) {
          result.note = "the first start left no " + damagedFile + " to damage";
          ended(result);
          results.push_back(std::move(result));
          continue;
        }
        bytes.back() = static_cast<char>(bytes.back() ^ 0x5A);
        WriteText(stored, bytes);
        std::cout << "launcher: damaged the stored " << damagedFile << " (its last byte flipped)\n";
      }
      const bool deckRoad = plan.goal == "deck-road";
      if (skillBundleDamaged && run == "directions") {
        if (!dataOf.count("returning")) throw std::runtime_error("skill-bundle-damaged: no first start before the battle");
        data = dataOf["returning"];
      }
      if (run == "deck-road-again" && dataOf.count("deck-road")) data = dataOf["deck-road"];
      const bool socialRoad = plan.goal == "social";
      if (run == "social-again" && dataOf.count("social")) data = dataOf["social"];
      if (run == "whole-battle-again") {
        bool found = false;
        for (const char* replayed : kReplayedRuns)
          if (dataOf.count(replayed)) {
            data = dataOf[replayed];
            found = true;
            break;
          }
        if (!found) {
          result.note = "whole-battle-again replays the battle of a battle-replay or whole-battle run before it in "
                        "--runs, and none ran";
          ended(result);
          results.push_back(std::move(result));
          continue;
        }
      }
      // Each deck road starts from the demo's collection: two decks, the card to craft owned once; each social
      // road from its gift box, missions and friends.
      if (deckRoad || socialRoad) world.ResetCollections();
      // The social road's first Home shows the one-time offer opened for the player; no other run opens one.
      world.SetOneTimeOpening(socialRoad ? std::vector<int64_t>{kDemoOneTimeOffer} : std::vector<int64_t>{});
      // A pack draw starts from the demo's collection too: gold for one purchase, the pack help unread.
      const bool packDraw = plan.goal == "pack-draw";
      if (packDraw) world.ResetCollections();
      // Gold for one pack (the gold option's price), held for the pack draw only.
      if (packDraw) world.SetItemCount(kDemoGold, kDemoGoldForOnePack);
      const bool tutorialLate = run == "tutorial-late";
      const bool tutorialEnd = tutorialLate || run == "tutorial";
      const std::string tutorialLateToken =
          tutorialEnd ? ChannelTokenOf(o.demo / "bridge" / (player + ".json")) : std::string();
      if (tutorialLate) {
        if (tutorialLateToken.empty()) throw std::runtime_error("the tutorial-late bridge hands over no channel token");
        world.StartTutorialAt(tutorialLateToken, kTutorialLateStep, kTutorialLateName, api);
      }
      fs::create_directories(data);
      fs::permissions(data, fs::perms::owner_all, fs::perm_options::replace, ec);
      dataOf[run] = data;
      const fs::path deployment = dir / "deployment.json";
      WriteText(deployment, nlohmann::json{{"GameUrl", api.BaseUrl()},
                                           {"PublicUrl", api.BaseUrl()},
                                           {"OBTQuestionnaireUrl", api.BaseUrl()},
                                           {"TwitterUrl", api.BaseUrl() + "social"},
                                           {"AnnouncementUrl", api.BaseUrl() + "announcement/"},
                                           {"HarwickIdUrl", api.BaseUrl() + "harwick/"},
                                           {"HolidayUrl", api.BaseUrl()},
                                           {"DownloadHostUrl", download.BaseUrl()}}
                                .dump(2));
      const double runBudget = launcher::RunBudgetOf(plan, fault, budget, o.budgetGiven);
      std::vector<std::string> args = {"--scenario",   dir.string(),
                                       "--label",      result.name,
                                       "--goal",       plan.goal,
                                       "--budget",     std::to_string(runBudget),
                                       "--data",       data.string(),
                                       "--deployment", deployment.string(),
                                       "--bridge",     (o.demo / "bridge" / (player + ".json")).string(),
                                       // The demo's language package, read by the client's language step.
                                       "--texts",      (o.demo / "texts").string(),
                                       "--language",   "english"};
      if (o.window) args.push_back("--window");
      if (o.testClock) args.push_back("--test-clock");
      if (!o.endWhen.empty()) args.insert(args.end(), {"--end-when", o.endWhen});
      if (!plan.directionExpect.empty()) {
        // Fall-backs, watchdog ends and script errors the directions run's goal expects.
        args.insert(args.end(), {"--direction-expect", fault && !fault->directionExpect.empty()
                                                           ? fault->directionExpect
                                                           : plan.directionExpect});
        if (fault && fault->directionWatchdog > 0)
          args.insert(args.end(), {"--direction-watchdog", std::to_string(fault->directionWatchdog)});
      }
      if (!plan.sdk.empty()) args.insert(args.end(), {"--sdk", plan.sdk});
      if (!plan.library.empty()) args.insert(args.end(), {"--channel-library", (o.demo / plan.library).string()});
      // The secrets go to the client in a file of its own outside the run's folder, removed after the run.
      std::optional<PrivateFile> fixtures;
      if (plan.steps) {
        fixtures.emplace(Fixtures(o.demo).dump());
        const std::string script = launcher::StepScriptOf(plan, fault);
        args.insert(args.end(), {"--steps", (o.scenarios / (script + ".json")).string(), "--fixtures", fixtures->path()});
      }
      // A battle run's own battle peer, named by the battle start calls for this run only.
      std::unique_ptr<BattlePeer::Server> battlePeer;
      const api_peer::BattleApiState battleApiBefore = api.battleApiState();
      auto record = std::make_shared<RecordMade>();
      if (const launcher::BattleScript script = launcher::BattleScriptOf(plan, fault); !script.base.empty()) {
        BattlePeer::Server::Options peerOptions =
            BattlePeerOptions(o.demo / script.base, script.overlay.empty() ? fs::path() : o.demo / script.overlay);
        if (plan.recordsBattle) {
          // The replay list is empty until the battle's connection closes and its record is written.
          api.SetResult("replay/my_list", {{"records", nlohmann::json::array()}});
          download.SetRecordFolder(dir / "records");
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
        battlePeer = std::make_unique<BattlePeer::Server>(std::move(peerOptions));
        api_peer::BattleApiState forRun = battleApiBefore;
        // The start call names no battle server: the client must not connect anywhere.
        forRun.battleBaseUrl = o.fault == "battle-endpoint" ? std::string() : battlePeer->endpoint();
        forRun.penaltyLocked = rankLocked;
        // The rank battle's result: its points, rating and the demo's rank crossed.
        if (run == "whole-battle") forRun.result = ReadJsonFile(o.demo / "battle" / "rank-result.json");
        api.SetBattleApiState(forRun);
      }
      if (run == "story-battle") world.SetStoryProgress(1, 0, 1);
      // The story run plays stage 1 from the demo's start, also after a story battle's run in the same launcher.
      if (run == "story") world.SetStoryProgress(1, 0, 0);
      const size_t accountsBefore = world.AccountsMade();
      const size_t requestsBefore = api.RequestCount();
      const size_t recordRequestsBefore = RecordRequests(download);
      Environment env;
      const fs::path killReport = dir / "killed.txt";
      if (killed) {
        // The client kills itself in the middle of that write (the preload library cuts it).
        const char* asan = std::getenv("ASAN_OPTIONS");
        env = {{"LD_PRELOAD", LAUNCHER_KILLWRITE_PATH},
               {"KILLWRITE_FILES", killPoints[kills % 2].first},
               {"KILLWRITE_AT", std::to_string(killPoints[kills % 2].second)},
               {"KILLWRITE_REPORT", killReport.string()},
               {"ASAN_OPTIONS", std::string(asan ? asan : "") + (asan && *asan ? ":" : "") +
                                    "verify_asan_link_order=0"}};
        ++kills;
      }
      const bool cutDownload = killDownload && index == 0;
      std::optional<std::chrono::steady_clock::time_point> slowAsked, othersLanded;
      std::function<bool()> cut;
      if (cutDownload)
        cut = [&] {
          // Cut once every other file has landed, and well before the slow one can: on a loaded machine the
          // others may take longer than any fixed wait.
          const auto now = std::chrono::steady_clock::now();
          if (!slowAsked && download.AssetRequestCount("demo", slowFile) > 0) slowAsked = now;
          if (!slowAsked) return false;
          if (!othersLanded) {
            // Landed means on disk whole and written into the client's saved download progress (its "Download
            // progress saved: <n> files" line), which on a loaded machine may come long after the bytes.
            bool all = true;
            for (const auto& [name, bytes] : bundleFiles) {
              if (name == slowFile) continue;
              std::error_code missing;
              if (fs::file_size(data / "assets" / name, missing) != bytes.size() || missing) all = false;
            }
            if (all && SavedDownloadCount(ReadText(dir / "stdout.txt")) >= bundleFiles.size() - 1) othersLanded = now;
          }
          const auto ms = [](auto d) { return std::chrono::duration_cast<std::chrono::milliseconds>(d).count(); };
          if (!othersLanded && now - *slowAsked <= std::chrono::milliseconds(kSlowMs / 2)) return false;
          std::cout << "launcher: the download is cut " << ms(now - *slowAsked) << " ms after the slow file was asked"
                    << (othersLanded ? ", every other file saved" : ", before every other file was saved") << "\n";
          return true;
        };
      bool stopped = false;
      const bool lockData = readOnlyData && again;
      if (lockData) SetReadOnly(data, true);
      result.exitCode =
          RunClient(o.client, args, dir / "stdout.txt", runBudget + 30, stopped, lockData ? data : fs::path(), env, cut);
      if (lockData) SetReadOnly(data, false);
      result.summary = ReadText(dir / "summary.txt");
      // A step script the client refused to read: it stopped before its first frame, and its line says why.
      if (const std::string refused = result.summary.empty() && plan.steps ? LineWith(dir / "stdout.txt", "step script: ")
                                                                            : std::string();
          !refused.empty())
        result.summary = "run: " + result.name + "\ngoal: " + plan.goal + ": failed (" + refused + ")\n";
      if (o.window && !toldHeadless) {
        // The client could not open its window (no SDL2 in this build, or no display it can use).
        if (std::string line = LineWith(dir / "stdout.txt", "goes on headless"); !line.empty()) {
          std::cout << "launcher: " << line << "\n";
          toldHeadless = true;
        }
      }
      if (stopped) result.note = "the client did not end within its budget and was stopped";
      if (killed && result.note.empty()) {
        const std::string where = ReadText(killReport);
        if (result.exitCode == 128 + SIGKILL && !where.empty()) {
          result.exitCode = 0;
          result.summary = "killed in the middle of a write to " + where;
        } else {
          result.note = "the client was not killed while writing its stores (exit " +
                        std::to_string(result.exitCode) + ")";
        }
      }
      if (cutDownload && result.note.empty()) {
        if (result.exitCode == 128 + SIGKILL && slowAsked) {
          // What the kill left: each bundle file under its own name is whole, none is half-written.
          size_t whole = 0;
          for (auto it = fs::recursive_directory_iterator(data, ec); !ec && it != fs::recursive_directory_iterator();
               it.increment(ec)) {
            if (!it->is_regular_file()) continue;
            const std::string path = it->path().generic_string();
            for (const auto& [name, bytes] : bundleFiles) {
              if (path.size() < name.size() + 1 || path.compare(path.size() - name.size(), name.size(), name) != 0 ||
                  path[path.size() - name.size() - 1] != '/')
                continue;
              if (ReadText(it->path()) != bytes) result.note = "a half-written bundle file stands under its own name: " + name;
              else ++whole;
            }
          }
          result.exitCode = 0;
          result.summary = "killed in the middle of the asset download (" + std::to_string(whole) + " of " +
                           std::to_string(bundleFiles.size()) + " bundle files landed, " + slowFile + " on its way)\n";
        } else {
          result.note = "the client was not killed in the middle of the asset download (exit " +
                        std::to_string(result.exitCode) + ")";
        }
      }
      // The start on the full disk fails with its dialog, and nothing it could not write stands for its data.
      if (fullDisk && index == 1 && result.note.empty()) {
        const std::string out = ReadText(dir / "stdout.txt");
        if (result.exitCode == 0)
          result.note = "the start on a full disk met its goal: nothing told the player that its data could not be saved";
        else if (out.find("(2001)") == std::string::npos)
          result.note = "the start on a full disk ended without the save-failure dialog (2001)";
        else {
          result.exitCode = 0;
          result.summary = "failed as expected on a full disk, with the save-failure dialog:\n" + result.summary;
        }
      }
      // Once the disk has space, the start reaches Home on the stored data, and no bundle was fetched twice.
      if (fullDisk && index == 2 && result.note.empty())
        for (const auto& [name, bytes] : bundleFiles)
          if (const size_t asked = download.AssetRequestCount("demo", name); asked != 1)
            result.note = name + " was asked for " + std::to_string(asked) + " times in all, though it stayed whole";
      // The damaged bundle is fetched again at the next start, and nothing else.
      if (damagedBundle && index == 1 && result.note.empty())
        for (const auto& [name, bytes] : bundleFiles) {
          const size_t asked = download.AssetRequestCount("demo", name);
          if (name == damagedFile ? asked != 2 : asked != 1)
            result.note = "after the damage " + name + " was asked for " + std::to_string(asked) + " times in all";
        }
      // The start after the kill fetches what was missing and nothing it already had.
      if (killDownload && index == 1 && result.note.empty()) {
        for (const auto& [name, bytes] : bundleFiles) {
          const size_t asked = download.AssetRequestCount("demo", name);
          if (name == slowFile ? asked != 2 : asked != 1)
            result.note = "after the kill " + name + " was asked for " + std::to_string(asked) + " times in all";
        }
      }
      if (plan.steps && result.note.empty() && result.exitCode == 0 && !deckRoad && !socialRoad && !packDraw &&
          !tutorialLate)
        result.note = CheckTitleRun(plan, result.summary, api.Requests(), requestsBefore);
      // A story stage's scene plays every action it collected; on the fault's script it ends at its one error,
      // named in the report, and the road still goes on.
      if (run == "story" && result.note.empty() && result.exitCode == 0)
        result.note = CheckStoryActions(result.summary, !storyScriptError);
      if (storyScriptError && result.note.empty() && result.exitCode == 0 &&
          result.summary.find("story script errors: 1 (first: OrnInterpreter chapter1_01: ") == std::string::npos)
        result.note = "the summary does not show the scene script's one error";
      // A deck road signs up no account and adds at most one deck also when it fails on the way.
      if (deckRoad && result.note.empty())
        result.note = CheckDeckRun(run, result.exitCode == 0 ? result.summary : std::string(), api.Requests(),
                                   requestsBefore, world.AccountsMade() != accountsBefore);
      if (socialRoad && result.note.empty())
        result.note = CheckSocialRun(run, result.exitCode == 0 ? result.summary : std::string(), api.Requests(),
                                     requestsBefore, world.AccountsMade() != accountsBefore);
      if (packDraw && result.note.empty())
        result.note = CheckPackDrawRun(result.exitCode == 0 ? result.summary : std::string(), api.Requests(),
                                       requestsBefore, world.AccountsMade() != accountsBefore, spinOutOfTerm);
      if (tutorialEnd && result.note.empty())
        result.note = CheckTutorialEnd(result.exitCode == 0 ? result.summary : std::string(),
                                       world.PlayerDataSet(tutorialLateToken), step99Fails, !tutorialLate,
                                       tutorialLate ? kTutorialLateName : kTutorialName);
      if (result.summary.empty() && result.note.empty())
        result.note = "the client wrote no summary (exit " + std::to_string(result.exitCode) + ")";
      // A start after a kill reads the old or the new values of each store, never a broken file.
      if (killStore && !killed && index > 0) {
        const std::string out = ReadText(dir / "stdout.txt");
        for (const char* broken : {"moved aside", "unreadable"})
          if (out.find(broken) != std::string::npos)
            result.note = std::string("a store was found broken after the kill (\"") + broken + "\")";
      }
      if (again && !killed) {
        size_t signups = 0;
        const auto log = api.Requests();
        for (size_t i = requestsBefore; i < log.size(); ++i)
          if (log[i].path == "/signup" || log[i].path == "/reg_user") ++signups;
        if (signups > 0 || world.AccountsMade() != accountsBefore)
          result.note = "a new account was signed up on the stored credentials";
      }
      // A replay again finds its record file in its data folder: nothing is downloaded.
      if (run == "whole-battle-again" && result.note.empty() && RecordRequests(download) != recordRequestsBefore)
        result.note = "the record file was downloaded again although the data folder holds it";
      if (run == "whole-battle-again" && result.note.empty() && result.exitCode == 0 &&
          result.summary.find(".brd (in the folder), ") == std::string::npos)
        result.note = "the summary does not show the replay's record found in the data folder";
      std::string peerLog = api_peer::ApiPeer::DescribeRequests(api.Requests(), requestsBefore);
      if (battlePeer) {
        const std::vector<std::string> received = BattleRequestsReceived(*battlePeer);
        peerLog += "battle peer: " + std::to_string(battlePeer->sessions()) + " sessions; received (" +
                   std::to_string(received.size()) + "):";
        for (const std::string& r : received) peerLog += " " + r;
        peerLog += "\n";
        const std::vector<std::string> paths = BattlePathNames(*battlePeer);
        peerLog += "battle peer sessions on:" + (paths.empty() ? std::string(" none") : std::string());
        for (const std::string& p : paths) peerLog += " " + p;
        peerLog += "\n";
        // A muted peer reads none of what the client sends after its first battle message.
        if (result.note.empty() && !result.summary.empty() && o.fault != "battle-mute")
          result.note = CheckBattleRun(result.summary, received);
        if (result.note.empty()) result.note = CheckBattleSessions(run, o.fault, paths);
        if (result.note.empty() && result.exitCode == 0) result.note = CheckBattlePlays(run, result.summary, received);
        // A battle that never connected (refused at its start) leaves no record to miss.
        const bool connected = battlePeer->sessions() > 0;
        battlePeer.reset();
        if (plan.recordsBattle) {
          std::lock_guard lock(record->mutex);
          if (record->written) {
            // The replay played the file the peer's record became, downloaded, to its last message.
            const std::string played = "replay record: " + record->file + " (downloaded), " +
                                       std::to_string(record->bytes) + " bytes, " + std::to_string(record->messages) +
                                       " messages\nreplay messages released: " + std::to_string(record->messages) +
                                       " of " + std::to_string(record->messages) + "\n";
            if (result.note.empty() && result.exitCode == 0 && result.summary.find(played) == std::string::npos)
              result.note = "the summary does not show the record played whole:\n" + played;
            peerLog += "battle record: " + record->file + ", " + std::to_string(record->bytes) + " bytes, " +
                       std::to_string(record->messages) + " messages\n";
            result.summary += "launcher: battle record " + record->file + ", " + std::to_string(record->bytes) +
                              " bytes, " + std::to_string(record->messages) + " messages\n";
          } else if (result.note.empty() && (connected || result.exitCode == 0)) {
            result.note = record->error.empty() ? "the battle's connection never closed, so no record file was written"
                                                : "no record file was written: " + record->error;
          }
        }
        api.SetBattleApiState(battleApiBefore);
      }
      WriteText(dir / "peer-requests.txt", peerLog);
      ended(result);
      results.push_back(std::move(result));
    }
    download.Stop();
    api.Stop();
  } catch (const std::exception& e) {
    std::cerr << "launcher: " << launcher::DemoWorld::Redact(e.what()) << "\n";
    return 1;
  }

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
