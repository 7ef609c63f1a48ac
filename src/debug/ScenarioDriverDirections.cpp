// The directions report of a battle run: one record per direction the battle's director played (its type, the
// scripts it loaded, whether it fell back, its yields, the records it carried out, the actions it started, its
// length and how it ended), the damage the battle log wrote meanwhile and the own avatar's life after it; the
// field photographed once per direction, early in its Execute state.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/direction/BattleDirector.h"
#include "battle/direction/DirectionCommands.h"
#include "battle/direction/DirectionPlayer.h"
#include "battle/direction/DirectionPlayerData.h"
#include "battle/direction/DirectionScript.h"
#include "battle/direction/Interpreter.h"
#include "battle/flow/BattleController.h"
#include "battle/flow/BattleSequence.h"
#include "battle/rules/BattleDataManager.h"
#include "battle/rules/FieldAvatar.h"
#include "battle/rules/FieldObjectManager.h"
#include "battle/screen/BattleLog.h"
#include "battle/screen/BattleLogManager.h"
#include "core/app/Core.h"
#include "core/korvet/Format.h"
#include "sequence/SequenceManager.h"
#include "debug/ScenarioDriver.h"

namespace Vantor {

namespace {

// A direction photographed this long into its Execute state shows what it plays, not the field before it.
constexpr float kDirectionShotAfter = 0.3f;

// Indexed by the director type's number, so the order is fixed: 0 is Skill, 9 is Destruct. Its
// length also sets which types DirectionsShortOfGoal demands, so a name added here becomes one
// more type a run has to play.
constexpr const char* kDirectorTypeNames[] = {"Skill",  "Attack",    "PlayerAttack", "Special",     "Summon",
                                              "Ambush", "Move",      "BattleEnd",    "WaitCounter", "Destruct"};

// The range check comes before the lookup, so -1 or 10 gives "unknown" instead of reading past the
// ten names.
std::string DirectorTypeName(int32_t type) {
  if (type < 0 || type >= static_cast<int32_t>(std::size(kDirectorTypeNames))) return "unknown";
  return kDirectorTypeNames[type];
}

// Walks from the current sequence down to its director and gives null as soon as a link is absent,
// including when the current sequence is not a battle. The pointer is borrowed: callers fetch it
// afresh and do not keep it.
BattleDirector* RunningDirector() {
  if (!Core::IsEnable()) return nullptr;
  NodeRef<SequenceManager> manager = Core::sequence();
  auto* battle = manager ? dynamic_cast<BattleSequence*>(manager->currentSequence().get()) : nullptr;
  BattleController* controller = battle ? battle->battleController() : nullptr;
  return controller ? controller->battleDirector : nullptr;
}

// The battle log's entries in the order written: those published first, then those still waiting.
size_t LogCount(const BattleLogManager& log) { return log.executeLogList().size() + log.logList().size(); }
// Needs i below LogCount. With 3 entries published and 2 waiting, i = 2 is the last published one
// and i = 4 is waiting entry 1.
const IBattleLog* LogAt(const BattleLogManager& log, size_t i) {
  const size_t published = log.executeLogList().size();
  return i < published ? log.executeLogList()[i].get() : log.logList()[i - published].get();
}

// Joins the counts in the map's key order, as in "A 2, B 1"; an empty map reads "none", so the
// report line never has a blank field.
template <typename K>
std::string CountsText(const std::map<K, int32_t>& counts, std::string (*name)(const K&)) {
  if (counts.empty()) return "none";
  std::string out;
  for (const auto& [key, n] : counts) out += (out.empty() ? "" : ", ") + name(key) + " " + std::to_string(n);
  return out;
}
std::string YieldName(const std::string& what) { return what; }
std::string RecordName(const CommandType& type) { return std::string(Korvet::EnumMemberName(type)); }

}  // namespace

// Each entry holds its finished text and, beside it, the raw values that the totals and the goal
// check add up, so neither has to parse the line.
struct ScenarioDriver::DirectionsReport {
  struct Entry {
    int32_t type = -1;
    std::string line;
    bool fallback = false;
    bool watchdog = false;
    bool resumed = false;
    int32_t errors = 0;
  };
  std::vector<Entry> entries;
  // Compared by address only and never read through, so it may outlast the run it points to.
  const void* shotOf = nullptr;  // the run photographed last
  size_t logSeen = 0;            // battle log entries before the next direction's
};

// Does nothing unless the directions option is set; directions_ then stays null, which the other
// methods here take as "not watched".
void ScenarioDriver::WatchDirections() {
  if (!options_.directions) return;
  directions_ = std::make_shared<DirectionsReport>();
  // The watch holds the report weakly and does not capture the driver: once the report is gone, a
  // late call finds nothing to lock and returns.
  std::weak_ptr<DirectionsReport> report = directions_;
  Interpreter::SetEndWatch([report](const Interpreter& in) {
    const auto r = report.lock();
    if (!r) return;
    const Interpreter::RunRecord& rec = in.record;
    DirectionsReport::Entry entry;
    entry.type = rec.directorType;
    entry.fallback = in.flag.HasFlag(Interpreter::Flag::Fallback);
    entry.watchdog = rec.watchdog;
    entry.resumed = rec.resumed;
    entry.errors = rec.scriptErrors;
    std::string scripts;
    for (const std::string& name : in.scriptNames()) scripts += (scripts.empty() ? "" : ", ") + name;
    std::string damage;
    if (in.logManager) {
      const size_t count = LogCount(*in.logManager);
      // Starts where the previous direction stopped, so a damage entry is credited to one
      // direction only. If the log is now shorter, say 5 entries with 12 seen, the loop starts at
      // 5 and reads nothing.
      for (size_t i = std::min(r->logSeen, count); i < count; ++i) {
        const auto* log = dynamic_cast<const BattleLog*>(LogAt(*in.logManager, i));
        if (!log || log->LogType != BattleLogType::Sub_Damage) continue;
        const bool own = in.dataManager && in.dataManager->IsPlayer(log->PlayerID);
        // A card number above 0 names the card, anything else the avatar. The second message is
        // the text printed after it, with "?" when there are fewer than two.
        damage += std::string(damage.empty() ? "" : ", ") + (own ? "own " : "opponent ") +
                  (log->CardID > 0 ? "card " + std::to_string(log->CardID) : std::string("avatar")) + " " +
                  (log->MessageList.size() > 1 ? log->MessageList[1] : std::string("?"));
      }
      // Moves past every entry, not just the damage ones, and can also go down when the log is
      // shorter.
      r->logSeen = count;
    }
    std::string life;
    if (in.fieldObjectManager) {
      // With several own avatars the last one visited gives the life; with none the text stays
      // empty and is left off the line.
      for (FieldAvatar* avatar : in.fieldObjectManager->avatars().Values())
        if (avatar && !avatar->IsOpponent()) life = std::to_string(avatar->GetToughness());
    }
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.1f s", rec.seconds);
    // The ending is chosen in order: the watchdog wins even if the run also posted, and "a kill"
    // is what remains when neither is set.
    entry.line = Korvet::Format(
        "type {0} {1}: scripts {2}; fall-back {3}; yields {4}; records {5}; actions {6}; {7}; ended by {8}{9}", rec.directorType,
        DirectorTypeName(rec.directorType), scripts.empty() ? std::string("none") : scripts, entry.fallback ? "yes" : "no",
        CountsText(rec.yields, &YieldName), CountsText(rec.executed, &RecordName), rec.actionsStarted, seconds,
        rec.watchdog ? "the watchdog" : rec.posted ? "Post" : "a kill", rec.resumed ? "; counter resumed" : "");
    if (rec.scriptErrors > 0) entry.line += "; script errors " + std::to_string(rec.scriptErrors);
    if (!damage.empty()) entry.line += "; damage logged: " + damage;
    if (!life.empty()) entry.line += "; own avatar life " + life;
    r->entries.push_back(std::move(entry));
  });
}

// Takes only the watch away. The report is kept, so DirectionLines and DirectionsShortOfGoal still
// work afterwards.
void ScenarioDriver::UnwatchDirections() {
  if (directions_) Interpreter::SetEndWatch({});
}

void ScenarioDriver::ObserveDirections() {
  if (!directions_ || done_) return;
  BattleDirector* director = RunningDirector();
  Interpreter* in = director ? director->interpreter.get() : nullptr;
  // A run already photographed is skipped here, which keeps it to one picture however often this
  // is called.
  if (!in || in->IsKilled() || in == directions_->shotOf) return;
  if (in->runState() != Interpreter::State::Execute || in->record.executeSeconds <= kDirectionShotAfter) return;
  // Marked before the shot is asked for, so the next call does not ask again.
  directions_->shotOf = in;
  ShotNamed("direction-" + std::to_string(in->record.directorType));
}

std::string ScenarioDriver::DirectionLines() const {
  if (!directions_) return {};
  const DirectionsReport& r = *directions_;
  std::string out = "directions (" + std::to_string(r.entries.size()) + "):\n";
  int fellBack = 0, watchdog = 0, errors = 0;
  for (size_t i = 0; i < r.entries.size(); ++i) {
    const auto& e = r.entries[i];
    out += "  " + std::to_string(i + 1) + ". " + e.line + "\n";
    fellBack += e.fallback ? 1 : 0;
    watchdog += e.watchdog ? 1 : 0;
    errors += e.errors;
  }
  out += Korvet::Format("directions: {0} played, {1} fell back, {2} watchdog, {3} script errors\n", r.entries.size(),
                        fellBack, watchdog, errors);
  return out;
}

// Returns the first unmet condition as text; an empty string means the goal is met or directions
// were not watched.
std::string ScenarioDriver::DirectionsShortOfGoal() const {
  if (!directions_) return {};
  const DirectionsReport& r = *directions_;
  std::vector<bool> played(std::size(kDirectorTypeNames), false);
  int fellBack = 0, watchdog = 0, errors = 0, resumed = 0;
  for (const auto& e : r.entries) {
    // A type outside the table marks nothing as played, yet its fall-back, watchdog and errors
    // still count below.
    if (e.type >= 0 && e.type < static_cast<int32_t>(played.size())) played[e.type] = true;
    fellBack += e.fallback ? 1 : 0;
    watchdog += e.watchdog ? 1 : 0;
    errors += e.errors;
    resumed += e.resumed ? 1 : 0;
  }
  std::string missing;
  for (size_t t = 0; t < played.size(); ++t)
    if (!played[t]) missing += (missing.empty() ? "" : ", ") + std::to_string(t);
  if (!missing.empty()) return "no direction of the types " + missing + " was played";
  // The counts must match exactly: with 2 expected, 3 fall-backs fail just as 1 does.
  if (fellBack != options_.directionFallbacks)
    return Korvet::Format("{0} directions fell back, not {1}", fellBack, options_.directionFallbacks);
  if (resumed != 1) return Korvet::Format("{0} counters were resumed, not one", resumed);
  if (watchdog != options_.directionWatchdogs)
    return Korvet::Format("the watchdog ended {0} directions, not {1}", watchdog, options_.directionWatchdogs);
  if (errors != options_.directionScriptErrors)
    return Korvet::Format("{0} script errors, not {1}", errors, options_.directionScriptErrors);
  return {};
}

}  // namespace Vantor
