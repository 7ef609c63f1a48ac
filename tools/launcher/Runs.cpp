#include "Runs.h"

#include <algorithm>

namespace launcher {

namespace {

using Budget = RunBudget;
using Base = FaultRow::Base;

RunRow Run(std::string name, std::string player, std::string goal, bool steps) {
  RunRow row;
  row.name = std::move(name);
  row.player = std::move(player);
  row.goal = std::move(goal);
  row.steps = steps;
  return row;
}

RunRow With(RunRow row, Budget budget) {
  row.budget = budget;
  return row;
}

RunRow Battle(RunRow row, std::string script, std::string overlay, Budget budget, bool records = false) {
  row.battle = std::move(script);
  row.overlay = std::move(overlay);
  row.budget = budget;
  row.recordsBattle = records;
  return row;
}

RunRow Showing(RunRow row, std::vector<std::string> lines) {
  row.summaryShows = std::move(lines);
  return row;
}

// Its goal: every director type played, two fall-backs, no watchdog end, no script error.
RunRow Directions(RunRow row) {
  row.directionExpect = "2,0,0";
  return row;
}

RunRow Repeat(RunRow row, std::string before, bool sameSteps) {
  if (sameSteps) row.script = before;
  row.before = std::move(before);
  return row;
}

// A whole battle, its directions played out, takes longer than a road through the screens.
constexpr Budget kBattle{Budget::Kind::AtLeast, 150};
// The whole battle's: the menus and the deck list before the battle, its result and its replay after it.
constexpr Budget kWholeBattle{Budget::Kind::AtLeast, 180};
// The battle and its replay; the replay alone.
constexpr Budget kBattleReplay{Budget::Kind::AtLeast, 210};
constexpr Budget kReplayAgain{Budget::Kind::AtLeast, 90};
constexpr Budget kPackDraw{Budget::Kind::UnlessGiven, 120};
// The tutorial road's; the gallery's: each of some two hundred screens opens, rests and closes in about a second.
constexpr Budget kTutorial{Budget::Kind::UnlessGiven, 240};
constexpr Budget kGallery{Budget::Kind::UnlessGiven, 900};

std::vector<RunRow> MakeRuns() {
  const std::string freeBattle = "battle/free_battle.json";
  RunRow quillon = Run("title-quillon", "returning", "home", true);
  quillon.sdk = "QuillonSDK";
  quillon.library = "channel/quillon.json";
  RunRow simple = Showing(Run("title-simple", "new", "name", true), {"  reg_user 200\n", "  login 200\n"});
  simple.sdk = "None";
  RunRow killed = Run("killed", "returning", "home", false);
  killed.listed = false;
  return {
      Run("returning", "returning", "home", false),
      Run("new", "new", "name", false),
      Repeat(Run("again", "returning", "home", false), "returning", false),
      Run("deck-road", "returning", "deck-road", true),
      // The same script on the data folder of the run before it.
      Repeat(Run("deck-road-again", "returning", "deck-road", true), "deck-road", true),
      Showing(Run("title-name", "new", "tutorial", true), {"  player/tutorial 200 10000\n", "UpdateRoleInfo 0"}),
      simple,
      // Before the tap the switch screen's look-up logs the device in with the channel's headers of before its
      // own login (no token yet): a new device account without a player, which the take-over then moves.
      // The take-over ID look-up is the account server's "profile/take_over_id", a JSON-RPC call by its method.
      Showing(Run("title-takeover", "new", "home", true),
              {"  player/get_by_target_uid 200 10000\n", "  player/takeover 200 10000\n",
               "player: display id 500100200\n"}),
      Showing(Run("title-link", "returning", "home", true),
              {"  harwick/login 200\n", "  associate_harwick_id 200\n", "  player/get_association 200 10000\n",
               "  player/regenerate_takeover 200 10000\n"}),
      quillon,
      // A free battle from Home against a battle peer of its own playing the opponent and the battle server;
      // dropped by the peer in the opponent's turn and resumed on the reconnection path; a spell played on the
      // board and a relic chosen on its slot.
      Battle(Run("battle", "returning", "battle", true), freeBattle, "", kBattle),
      Battle(Run("battle-reconnect", "returning", "battle", true), freeBattle, "battle/battle-reconnect.json", kBattle),
      Battle(Run("battle-spell-relic", "returning", "battle", true), freeBattle, "battle/battle-spell-relic.json",
             kBattle),
      // The story map: a story stage played to its reward and back through the map to Home; a battle stage (its
      // world starting with stage 1 cleared) up to the story battle's BattleMatch.
      Showing(Run("story", "returning", "home", true),
              {"  story/start 200 10000\n", "  story/end 200 10000\n", "story: script chapter1_01"}),
      Showing(Run("story-battle", "returning", "battle-entry", true),
              {"  story/start 200 10000\n", "  story/end 200 10000\n",
               "battle match cache: type 3, deck 601, stage battle 201\n"}),
      // Home's social road: the gift box, the missions, the friends and the profile, back to Home.
      Run("social", "returning", "social", true),
      Repeat(Run("social-again", "returning", "social", true), "social", true),
      // One pack bought with gold in the pack store, opened, and back to Home.
      With(Run("pack-draw", "returning", "pack-draw", true), kPackDraw),
      // A new player's tutorial: the name, the prologue, the first tutorial battle, the second one's skip, the
      // tutorial download, the tutorial pack draw and Home.
      Showing(With(Run("tutorial", "new", "tutorial-done", true), kTutorial),
              {"tutorial steps reported (8): 3 5 10 12 13 89 89 99\n"}),
      // A new player whose tutorial stands after the second battle: the title hands it to the tutorial download,
      // the tutorial pack draw (drawn again once), and Home once the tutorial's end is saved.
      With(Run("tutorial-late", "tutorial-late", "tutorial-done", true), kPackDraw),
      // The battle road whose opponent's turn reaches every kind of battle direction.
      Directions(Battle(Run("directions", "returning", "directions", true), "battle/directions.json", "", kBattle)),
      // A rank battle entered by the menus (footer, battle menu, deck list), played to a win and back to Home.
      Showing(Battle(Run("whole-battle", "returning", "whole-battle", true), "battle/rank.json", "", kWholeBattle, true),
              {"  battle/rank_match 200 10000\n", "  battle/result 200 10000\n"}),
      // The replay alone on the data folder of the recorded battle run before it, the record kept.
      With(Run("whole-battle-again", "returning", "replay", true), kReplayAgain),
      // The free battle, then its replay from Home's replay entry.
      Battle(Run("battle-replay", "returning", "replay", true), freeBattle, "", kBattleReplay, true),
      // Every screen the client's screen factory makes, opened over the returning player's Home in turn.
      With(Run("gallery", "returning", "gallery", false), kGallery),
      killed,
  };
}

FaultRow Fault(std::string name, bool fails, std::vector<std::string> runs = {"returning"}) {
  FaultRow row;
  row.name = std::move(name);
  row.fails = fails;
  row.runs = std::move(runs);
  return row;
}

FaultRow Numbered(FaultRow row) {
  row.numbered = true;
  return row;
}

FaultRow Short(FaultRow row) {
  row.base = Base::Short;
  return row;
}

// A battle fault's run walks to Home and into the battle first: a budget of its own, as short as the fault
// allows, unless it plays the whole road (`own` false).
FaultRow OnBattle(FaultRow row, double seconds, bool own, std::string overlay = "", std::string script = "") {
  row.base = Base::Seconds;
  row.seconds = seconds;
  row.ownBudget = own;
  row.overlay = std::move(overlay);
  row.script = std::move(script);
  return row;
}

// The directions run on an asset set whose demo skill direction fails, with what its goal then expects.
FaultRow OnDirections(FaultRow row, std::string expect, double watchdog = 0) {
  row.assets = "-" + row.name;
  row.directionExpect = std::move(expect);
  row.directionWatchdog = watchdog;
  return row;
}

FaultRow WithSteps(FaultRow row, std::string script) {
  row.script = std::move(script);
  return row;
}

std::vector<FaultRow> MakeFaults() {
  FaultRow readOnly = Fault("readonly-data", false, {"returning", "again"});
  readOnly.firstKeepsName = true;
  return {
      Short(Fault("maintenance", true)),
      Short(Fault("master-hash", true)),
      Short(Fault("sdk-refused", true)),
      Short(Fault("nil-server-const", true)),
      Short(Fault("login-unreadable", true)),
      // A read-only data folder needs a first run to fill it.
      readOnly,
      Numbered(Fault("kill-store", false, {"returning", "killed", "again", "killed", "again"})),
      Numbered(Fault("kill-download", false, {"returning", "again"})),
      // The deck road against a server that finds an NG word in every deck name.
      Fault("deck-ngword", true, {"deck-road"}),
      Fault("story-start", true, {"story"}),
      // The chapter lookups raise once the scene plays: the scene ends at once, the road goes on.
      [] {
        FaultRow row = Fault("story-script-error", false, {"story"});
        row.assets = "-script-error";
        return row;
      }(),
      // The social road against a server that refuses every gift receipt.
      Fault("gift-receive", true, {"social"}),
      // The refused endpoint fails on the matching screen; the muted peer is given up by the client itself after
      // the versus cut-in (its heartbeat unanswered, then each reconnection silent: about 30 s on the client's
      // clock); the close in the own turn comes after the mulligan (the road's slowest part on a busy machine)
      // and ends the run itself.
      OnBattle(Fault("battle-endpoint", true, {"battle"}), 25, true),
      OnBattle(Fault("battle-disconnect", true, {"battle"}), 120, true, "battle/battle-disconnect.json"),
      OnBattle(Fault("battle-mute", true, {"battle"}), 90, true, "battle/battle-mute.json"),
      // The pack draw against a sale that has ended: the spin is answered "out_of_term".
      WithSteps(Fault("spin-out-of-term", false, {"pack-draw"}), "pack-draw-out-of-term"),
      // The occupied drop has its own steps: the minion dropped on the opponent's avatar.
      OnBattle(Fault("drop-occupied", true, {"battle"}), 120, true, "", "battle-drop-occupied"),
      OnBattle(Fault("card-choice-null-cost", false, {"battle"}), 120, false, "battle/card-choice-null-cost.json"),
      // The late tutorial against a server that refuses the first report of the tutorial's end.
      WithSteps(Fault("step99-fails", false, {"tutorial-late"}), "tutorial-late-step99-fails"),
      OnDirections(Fault("direction-script-error", false, {"directions"}), "2,0,1"),
      // The client shows a stalled direction's results without it after 3 s.
      OnDirections(Fault("direction-stall", false, {"directions"}), "2,1,0", 3),
      // The damage is made at the source: a file damaged on disk would be found at the next start's bind and
      // fetched again.
      // The damaged bundle's skill falls back as well, with its one load error.
      [] {
        FaultRow row = Numbered(Fault("skill-bundle-damaged", false, {"returning", "directions"}));
        row.directionExpect = "3,0,1";
        return row;
      }(),
      // The rank battle's start answered "penalty_locked": the menus, the lock dialog and Home.
      OnBattle(Fault("rank-locked", true, {"whole-battle"}), 60, true, "", "whole-battle-rank-locked"),
      // The data folder on a small disk: a first start with space, a start on the disk made full, a start once
      // the space is freed again.
      Numbered(Fault("full-disk", false, {"returning", "again", "again"})),
      // One stored bundle damaged on disk between two starts.
      Numbered(Fault("damaged-bundle", false, {"returning", "again"})),
  };
}

template <class Row>
const Row* Find(const std::vector<Row>& rows, const std::string& name) {
  auto it = std::find_if(rows.begin(), rows.end(), [&](const Row& row) { return row.name == name; });
  return it == rows.end() ? nullptr : &*it;
}

}  // namespace

std::string MissingFromSummary(const RunRow& run, const std::string& summary) {
  for (const std::string& line : run.summaryShows)
    if (summary.find(line) == std::string::npos) return "the summary does not show \"" + line + "\"";
  return {};
}

double RunBudget::Of(double budget, bool budgetGiven) const {
  switch (kind) {
    case Kind::AtLeast: return std::max(budget, seconds);
    case Kind::UnlessGiven: return budgetGiven ? budget : seconds;
    case Kind::AsGiven: break;
  }
  return budget;
}

const std::vector<RunRow>& Runs() {
  static const std::vector<RunRow> runs = MakeRuns();
  return runs;
}

const RunRow* RunOf(const std::string& name) { return Find(Runs(), name); }

const std::vector<FaultRow>& Faults() {
  static const std::vector<FaultRow> faults = MakeFaults();
  return faults;
}

const FaultRow* FaultOf(const std::string& name) { return Find(Faults(), name); }

double BaseBudget(const FaultRow* fault, double budget) {
  if (!fault) return budget;
  switch (fault->base) {
    case FaultRow::Base::Short: return std::min(budget, kShortFaultBudget);
    case FaultRow::Base::Seconds: return fault->seconds;
    case FaultRow::Base::Given: break;
  }
  return budget;
}

double RunBudgetOf(const RunRow& run, const FaultRow* fault, double base, bool budgetGiven) {
  return fault && fault->ownBudget ? base : run.budget.Of(base, budgetGiven);
}

std::string StepScriptOf(const RunRow& run, const FaultRow* fault) {
  if (!run.script.empty()) return run.script;
  if (fault && !fault->script.empty()) return fault->script;
  return run.name;
}

BattleScript BattleScriptOf(const RunRow& run, const FaultRow* fault) {
  if (run.battle.empty()) return {};
  return {run.battle, fault && !fault->overlay.empty() ? fault->overlay : run.overlay};
}

std::string StartName(const std::string& run, size_t index, const FaultRow* fault) {
  if (!fault || (fault->firstKeepsName && index == 0)) return run;
  if (fault->numbered) return "fault-" + fault->name + "-" + std::to_string(index + 1) + "-" + run;
  return "fault-" + fault->name;
}

}  // namespace launcher
