#pragma once
// The launcher's runs and faults as rows: adding a run or a fault is adding a row here. A row names what the
// demo's world and peers are for it and what its goal wants beyond the client's own goal (RunChecks.h reads the
// checks); the few faults that harm the client's machine (a disk, a kill) name their harm, which the launcher
// carries out (Harms.h).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace launcher {

// How a run's budget follows from the launcher's: the budget as it is, at least `seconds`, or `seconds` unless
// --budget is given.
struct RunBudget {
  enum class Kind { AsGiven, AtLeast, UnlessGiven };
  Kind kind = Kind::AsGiven;
  double seconds = 0;

  double Of(double budget, bool budgetGiven) const;
};

// A request the API peer must have received (RunChecks.h): its path, or its method.
struct RequestWanted {
  std::string path, method;
  std::string header, value;  // a header it carries with that value
  std::string param;          // a number of its "params" form field: the first such request must hold `equals`
  int64_t equals = 0;
  std::string missing;  // the failure note when no such request came
};

struct RunRow {
  std::string name;
  std::string player = "returning";  // whose channel token its bridge script (bridge/<player>.json) hands over
  std::string goal = "home";
  bool steps = false;    // follows a step script: scenarios/<script or name>.json
  std::string script;    // the step script when it is not the run's own
  std::string before;    // a repeat: the run whose data folder (and so stored login) it takes
  // A replay again: the data folder of the first of these that ran before it (the record is there); none: it fails.
  std::vector<std::string> replays;
  std::string sdk;       // empty: the build's setting
  std::string library;   // a channel library script under the demo folder
  std::string battle;    // its own battle peer's script under the demo folder; empty: none
  std::string overlay;   // laid over that script
  bool recordsBattle = false;  // its matching session becomes a record file of the download peer
  std::string battleResult;    // the battle result the API peer answers (a file under the demo folder)
  RunBudget budget;
  std::string directionExpect;  // the client's --direction-expect (fall-backs, watchdog ends, script errors)
  bool listed = true;    // --runs takes it ("killed" is kill-store's own)
  bool killedInWrite = false;  // killed by the preload library in the middle of a store write (kill-store's)

  // The demo's world for it.
  bool resetsCollections = false;      // decks, cards, gift box, missions and friends as the demo starts them
  std::vector<int64_t> oneTimeOffers;  // the one-time offers its first Home finds opened for it
  int64_t gold = -1;                   // the gold (item 2001) it holds; -1: as it stands
  int32_t storyStagesCleared = -1;     // world 1's stages cleared before it; -1: as it stands
  int64_t tutorialAt = 0;              // its player stands at this tutorial step, under `tutorialName`
  std::string tutorialName;

  // What its goal wants beyond the client's own (RunChecks.h). Lines its summary must show (or not show) once
  // its goal is met: the requests it made and how they were answered, the sequences, what changed.
  std::vector<std::string> summaryShows;
  std::vector<std::string> summaryHides;
  std::string requestsInOrder;  // lines its summary's requests hold one after the other, none between them
  bool signsUpNone = false;     // no account is signed up during it, goal met or not
  std::string sendsOnce;        // a method that reaches the peer at most once, exactly once when its goal is met
  std::vector<RequestWanted> requests;      // requests the peer must have received, once its goal is met
  std::string signsUpNoneAfter;             // no account signed up after this method reached the peer
  bool storyActions = false;                // the story scene started every action it collected
  std::string endsTutorialAs;               // its player's world stands at the tutorial's end step under this name
  bool recordKept = false;                  // the replay's record is not downloaded again
  std::vector<std::string> battleSessions;  // the battle peer's sessions' paths, when it had any
  std::vector<std::string> battleSends;     // battle requests the battle peer must have received
  std::string battleTakes;                  // a battle action its summary's actions must list
};

struct FaultRow {
  std::string name;
  bool fails = false;  // its run is meant to end without its goal, naming why
  std::vector<std::string> runs = {"returning"};  // the starts it makes, in order
  bool numbered = false;      // each start's folder is "fault-<name>-<N>-<run>", not "fault-<name>"
  bool firstKeepsName = false;  // its first start's folder keeps the run's name
  // The base of its runs' budgets: --budget, at most `kShortFaultBudget`, or these seconds.
  enum class Base { Given, Short, Seconds };
  Base base = Base::Given;
  double seconds = 0;
  bool ownBudget = false;  // its runs take the base as it is, not their own budget rule
  std::string script;      // the step script in place of its run's
  std::string overlay;     // laid over its battle run's peer script in place of the run's own
  std::string assets;      // served from the asset set beside --assets with this added to its name
  std::string damagedAtSource;  // a bundle of the set served with its last byte flipped
  std::string directionExpect;  // in place of its run's
  double directionWatchdog = 0;  // the client's --direction-watchdog in seconds; 0: the client's own
  std::string laterOnDataOf;     // its starts after the first play on this run's data folder

  // What the peers do.
  struct Refusal {
    std::string method;
    std::string status;      // the app status; empty: as it stands
    int httpCode = 0;        // 0: as it stands
    std::string err;         // X-ERR
    bool truncated = false;  // the body cut in half
  };
  std::vector<Refusal> refuses;
  bool maintenance = false;      // "title/maintenance" answers a maintenance window
  bool masterHashWrong = false;  // the master data's version names the SHA-256 of its gzip bytes
  bool nilServerConst = false;
  bool refusesDeckNames = false;        // every deck name holds an NG word
  bool saleOver = false;                // the pack's spin answered "out_of_term"
  int64_t refusesTutorialStepOnce = 0;  // the first report of this tutorial step answered -1
  bool noBattleEndpoint = false;        // the battle start names no battle server
  bool penaltyLocked = false;           // the rank battle's start answered "penalty_locked"
  bool peerMuted = false;  // the battle peer stops reading: what it received is not the client's whole list

  // Its runs' checks: lines added to what the summary must show, lines in place of the run's own (an empty
  // second drops the line), a scene that ends early, a battle peer that stays unconnected and why.
  std::vector<std::string> summaryShows;
  std::vector<std::pair<std::string, std::string>> summaryInstead;
  bool sceneEndsEarly = false;
  std::string noSessionBecause;

  // The harm the launcher does between or during its starts (Harms.h).
  enum class Harm { None, ReadOnlyData, KillStore, KillDownload, FullDisk, DamagedBundle };
  Harm harm = Harm::None;
};

// A fault that stops before its road begins: a short budget is enough.
inline constexpr double kShortFaultBudget = 12;

// Every run, in the order the usage lists them.
const std::vector<RunRow>& Runs();
const RunRow* RunOf(const std::string& name);
// The runs without --runs, in the order they run.
const std::vector<std::string>& DefaultRuns();
// Every fault, in the order the usage lists them.
const std::vector<FaultRow>& Faults();
const FaultRow* FaultOf(const std::string& name);

// The lines a run's summary must show under a fault (none: its own).
std::vector<std::string> SummaryShows(const RunRow& run, const FaultRow* fault);

// The budget the launcher's runs start from under a fault (none: the launcher's own).
double BaseBudget(const FaultRow* fault, double budget);
// A run's budget under a fault.
double RunBudgetOf(const RunRow& run, const FaultRow* fault, double base, bool budgetGiven);
// The step script a run follows under a fault (its name, without ".json").
std::string StepScriptOf(const RunRow& run, const FaultRow* fault);
// The battle peer script and overlay of a run under a fault (empty base: no battle peer of its own).
struct BattleScript {
  std::string base, overlay;
};
BattleScript BattleScriptOf(const RunRow& run, const FaultRow* fault);
// The output folder's name of the `index`-th start.
std::string StartName(const std::string& run, size_t index, const FaultRow* fault);

}  // namespace launcher
