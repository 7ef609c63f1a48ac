#pragma once
// The launcher's runs and faults as rows: adding a run or a fault is adding a row here (its peers' set-up and
// its goal's extra checks, where it has any, stay with the launcher's main).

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

struct RunRow {
  std::string name;
  std::string player = "returning";  // whose channel token its bridge script (bridge/<player>.json) hands over
  std::string goal = "home";
  bool steps = false;    // follows a step script: scenarios/<script or name>.json
  std::string script;    // the step script when it is not the run's own
  std::string before;    // a repeat: the run whose data folder (and so stored login) it takes
  std::string sdk;       // empty: the build's setting
  std::string library;   // a channel library script under the demo folder
  std::string battle;    // its own battle peer's script under the demo folder; empty: none
  std::string overlay;   // laid over that script
  bool recordsBattle = false;  // its matching session becomes a record file of the download peer
  RunBudget budget;
  std::string directionExpect;  // the client's --direction-expect (fall-backs, watchdog ends, script errors)
  // Lines its summary must show once its goal is met (the requests it made and how they were answered).
  std::vector<std::string> summaryShows;
  bool listed = true;    // --runs takes it ("killed" is kill-store's own)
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
  std::string directionExpect;  // in place of its run's
  double directionWatchdog = 0;  // the client's --direction-watchdog in seconds; 0: the client's own
};

// A fault that stops before its road begins: a short budget is enough.
inline constexpr double kShortFaultBudget = 12;

// Every run, in the order the usage lists them.
const std::vector<RunRow>& Runs();
const RunRow* RunOf(const std::string& name);
// Every fault, in the order the usage lists them.
const std::vector<FaultRow>& Faults();
const FaultRow* FaultOf(const std::string& name);

// The first of the run's summary lines its summary does not show, as the run's failure note; empty when all stand.
std::string MissingFromSummary(const RunRow& run, const std::string& summary);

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
