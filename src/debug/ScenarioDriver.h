#pragma once
// A scripted player for the demo runs: after each frame it looks at the live sequence, the title's state and
// the stacked screens and answers the asset download's question with its decide button. Without a step
// script it taps the title screen once during its opening transition and once when it is idle, and answers
// nothing else; with one it follows the script's steps in order (see ScenarioSteps.h), each by pointer input
// on its target, and taps the title only where a step says so. It records the sequences, title states, screens (by UIType) and the requests
// (method and status), writes a PNG of every screen that reaches its select phase, counts the warning,
// error and exception lines, and decides when the run is over: its goal met, an exception line, its expected end
// (a fault run's) standing, or its time budget spent.

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "api/gacha/GachaSpin.h"
#include "debug/ScenarioSteps.h"
#include "platform/engine/core/Math.h"
#include "platform/rx/Disposable.h"

namespace eng {
class Engine;
class SceneObject;
}
namespace plat::web {
class WebTransport;
}

namespace Vantor {

class IUIPresenter;
class SequenceBase;
class UIController;
struct BattleMessageData;

enum class ScenarioGoal {
  Home,       // Home's setup done after the SDK route through the title, no login screen
  NameEntry,  // a new player: the user name screen after the PlayerName report (or a tutorial sequence)
  Tutorial,   // a new player handed to the story tutorial after the name, the title through states 19 to 23
  Battle,     // Home set up, a free battle opened from it by the driver, and Home set up again after its result
  DeckRoad,   // as Home, then every step of the deck road done and Home set up again
  BattleEntry,  // every step done and the BattleMatch sequence entered with its battle cache
  Social,       // as Home, then every step of the social road done and Home set up again
  PackDraw,     // as Home, then every step of the pack draw road done and Home set up again
  TutorialDone,  // a new player's tutorial finished: every step done, Home set up and the tutorial not running
  // As Home, then the steps walk the menus into a rank battle, play it to a win and return: Home set up again
  // after the battle with every step done and one result fetched
  WholeBattle,
  // As Battle when the script plays turns (else as Home), then every step done and Home set up again after a
  // replay that released every message of its record.
  Replay,
  TutorialRoad,  // a new player: every step done and the TutorialDownload sequence entered, not Home
  // As Home, then every screen the screen factory makes opened over Home in turn, photographed, read from its
  // scene graph and closed: met when each one opened and read well, or is listed with its reason
  Gallery,
};

struct ScenarioOptions {
  std::filesystem::path outDir;  // summary.txt and the screenshots; made when missing
  std::string label = "run";
  ScenarioGoal goal = ScenarioGoal::Home;
  // Seconds from the first frame on the engine's clock, and at most as many on the wall clock (should the engine's
  // run slower than the wall's).
  double budgetSeconds = 60;
  // The wall clock in seconds from any start; empty: the steady clock.
  std::function<double()> wallSeconds;
  // A fault run's expected end, an ECMAScript regular expression: once the text the budget's end would give now
  // (without its " within N s": "step 10 (wait Story) was not reached; last screen: SystemDialog; ...") has matched
  // it for kExpectedEndSeconds on the engine's clock, the run ends there, failed, rather than at its budget. Empty:
  // none. A pattern that is no regular expression throws ScenarioScriptError.
  std::string endWhen;
  // The step script, its secrets resolved; the goal is met only once every step is done.
  std::vector<ScenarioStep> steps;
  // Every fixture value by key: a screen may show one no step typed (a take-over pair), and none may reach the
  // summary.
  std::map<std::string, std::string> secrets;
  bool scripted = false;  // a step script was given (even an empty one): the title is tapped only by steps
  // A battle goal that also reports the battle's directions, and the fall-backs, watchdog ends and script
  // errors its goal expects of them.
  bool directions = false;
  int directionFallbacks = 2;
  int directionWatchdogs = 0;
  int directionScriptErrors = 0;
  // The transport the recorder hands the transfers to; null: the real one made from the service's settings.
  std::shared_ptr<plat::web::WebTransport> transport;
};

struct ScenarioRequest {
  std::string method;  // the JSON-RPC method, else the last path segment of the URL
  int64_t httpCode = 0;
  std::string appStatus;  // "X-APP-STATUS"; empty when the reply had none
};

class ScenarioDriver {
 public:
  struct Shared;

  // Starts counting log lines for a driver made later: the lines written while the engine is made count too.
  static std::shared_ptr<Shared> CountLines();

  // Installs the recording web transport on the engine and counts the log lines (from `counted`'s start when
  // given); call before the first frame.
  ScenarioDriver(eng::Engine& engine, ScenarioOptions options, std::shared_ptr<Shared> counted = nullptr);
  ~ScenarioDriver();
  ScenarioDriver(const ScenarioDriver&) = delete;
  ScenarioDriver& operator=(const ScenarioDriver&) = delete;

  // How long a fault run's expected end must stand before the run ends at it.
  static constexpr double kExpectedEndSeconds = 3;

  // Observes the frame just run; true once the run is over.
  bool AfterFrame();
  bool done() const { return done_; }
  bool succeeded() const { return succeeded_; }
  // The main thread's processor time for the frame just observed (the engine's frame with its picture and
  // present; not the pacing sleep), counted under the sequence that frame ran in.
  void NoteFrameTime(double milliseconds);
  // The frame times' summary lines: all frames, then each sequence (mean, p99, worst, frames over 16.7 ms).
  std::string FrameTimeLines() const;
  // Why the run ended (or that it is still running).
  const std::string& reason() const { return reason_; }

  // The run's report: path, title states, requests, screenshots, line counts, goal and frame.
  std::string Summary() const;
  // Writes summary.txt into the output folder; false with the reason when it cannot.
  bool WriteSummary(std::string* error = nullptr) const;

  const std::vector<std::string>& sequences() const { return sequences_; }
  const std::vector<int>& titleStates() const { return titleStates_; }
  const std::vector<std::string>& screens() const { return screens_; }
  std::vector<ScenarioRequest> requests() const;
  // The "player/tutorial" step reports in order, each "<step>" with its status when it was refused.
  std::vector<std::string> tutorialStepsReported() const;
  // Home_Top is up but not photographed yet: a goal at Home waits for its picture.
  bool HomePicturePending() const;
  const std::vector<std::string>& screenshots() const { return screenshots_; }

  // Lines that must not appear in a report: the values of the account headers are cut out.
  static std::string Redact(std::string text);
  // What a press at `at` would land on when that is not below `root` (named with its screen's object), or
  // empty: another screen lies over the point. One of the `windows` (the views of the screens built inside
  // others) that lies inside `root` and does not hold `pressed` covers it too.
  static std::string CoverAt(eng::SceneObject& root, eng::Vector2 at, const eng::SceneObject* pressed = nullptr,
                             const std::vector<const eng::SceneObject*>& windows = {});

 private:
  void ObserveSequence();
  void ObserveScreens();
  void DriveTitle(IUIPresenter& title);
  // Acts on the current step once its target stands; notes when it is done.
  void DriveSteps();
  void StepDone();
  // A "turn" step: done once that side's turn is at rest.
  void DriveTurnStep(const ScenarioStep& step);
  // An "expect" step: done once the next request of its method was answered as it says.
  void DriveExpectStep(const ScenarioStep& step);
  // A step's first frame on its target: a wait or read is done there; a press, tap or type puts the pointer down,
  // a drag starts.
  void StartStep(const ScenarioStep& step);
  bool PicturesDueBefore();
  // Where a step's pointer goes down (`tapAt_`) and the object pressed; false while there is none.
  bool AimStep(const ScenarioStep& step, IUIPresenter& target, const eng::SceneObject*& pressed);
  void StartDrag(const ScenarioStep& step, IUIPresenter& target, const eng::SceneObject* pressed);
  void DriveDragMoves(const ScenarioStep& step);
  // Once the pointer is up: the step is done, or its text is typed into the field the tap focused.
  void EndPointerStep(const ScenarioStep& step);
  // A "story" step: taps the story screen on top until its screen stands or the story sequence is left.
  void DriveReading(const ScenarioStep& step, const std::function<void()>& done);
  // The presenter a step acts on: the top one of its screen (or, without one, the top one holding its
  // object), selecting and photographed; null while there is none.
  IUIPresenter* StepTarget(const ScenarioStep& step) const;
  std::string StepLabel(size_t index) const;
  // What a read step sees of `path` in the presenter's view: its first text, "hidden" or "shown".
  static std::string ReadShown(IUIPresenter& presenter, const std::string& path);
  // What stands in the way of a step's target, for the report.
  std::string WhyNoTarget(const ScenarioStep& step) const;
  // The active object a drag ends on: on the dragged object's screen, else on the top screen that holds it;
  // null while there is none.
  eng::SceneObject* DropTarget(const ScenarioStep& step, IUIPresenter& from) const;
  // The screen point of a battle target (ScenarioDriverBattle.cpp) once it stands and takes input (for a drag,
  // once the battle would take it); else none, with the reason in `why`.
  std::optional<eng::Vector2> BattlePoint(const std::string& name, bool dragged, std::string& why) const;
  // The action results a battle message carries, each "<ActionID> (own|opponent)" (the side when it names one).
  static std::vector<std::string> ActionsOf(const BattleMessageData& message);
  // It is that side's turn in the running battle, its cut-in gone and no action or card move playing; else the
  // reason in `why`.
  bool BattleTurnAtRest(bool opponent, std::string& why) const;
  // A press or drag with a battle target at either end: true once its pointer has gone down.
  bool StartBattleStep(const ScenarioStep& step);
  // One pointer event through the input queue.
  void Pointer(int type, eng::Vector2 at);
  // Cuts the values of the script's secrets, of every fixture and of every take-over pair seen out of a text.
  std::string Scrub(std::string text) const;
  // Answers the download question and follows the download's progress screen.
  void DriveDownload(IUIPresenter& presenter, bool selecting);
  static eng::Vector2 ScreenPointOf(eng::SceneObject& root, const std::string& name);
  static eng::Vector2 ScreenPointOf(eng::SceneObject& object);
  // The active object `path` names below the root: a name, or names joined by "/" (each below the last).
  static eng::SceneObject* FindActive(eng::SceneObject& root, const std::string& path);
  void Tap();
  // "NN-<UIType><suffix>.png".
  void Screenshot(IUIPresenter& presenter, const std::string& suffix = "");
  // Whether an offer or a promotion opened after `screen` is up over it.
  bool AnnouncementOver(UIController& ui, IUIPresenter& screen) const;
  // A stacked screen other than `part` is up and selecting and has no picture yet (the part's picture waits for
  // it, so that it is that screen's).
  bool ScreenPictureDue(UIController& ui, const IUIPresenter& part) const;
  // Ends the tap effect's burst if it is still on the screen.
  static void EndTapBurst();
  // The goal, checked once a frame: each goal's check below; they end the run through `Finish`.
  void CheckGoal();
  // A free battle's: Home set up again after the battle, every step done and the directions as expected.
  void CheckBattleOver(SequenceBase& sequence, bool stepsDone);
  // What is wrong with the way the title took to Home (a login screen, a title state missed or not allowed).
  std::string HomeRouteFault() const;
  // The goals through Home: Home set up by the title's route, then the battle, replay, whole battle or gallery
  // begun from it, or the road's steps done.
  void CheckHomeGoal(SequenceBase& sequence, bool stepsDone);
  void CheckBattleEntryGoal(SequenceBase& sequence, bool stepsDone);
  void CheckTutorialRoadGoal(SequenceBase& sequence, bool stepsDone);
  void CheckTutorialGoal(SequenceBase& sequence, bool stepsDone);
  void CheckNameEntryGoal(SequenceBase& sequence, bool stepsDone);
  // A goal whose road plays a battle: the battle's requests, messages and report are recorded.
  bool PlaysBattle() const { return options_.goal == ScenarioGoal::Battle || options_.goal == ScenarioGoal::WholeBattle; }
  // The whole battle's goal check and its summary lines (ScenarioDriverWholeBattle.cpp).
  void CheckWholeBattleGoal();
  void ObserveWholeBattle();
  std::string WholeBattleLines() const;
  std::optional<std::string> resultLine_;  // what the result screen was given, once it stood
  bool resultWon_ = false;
  std::optional<size_t> screensAtMatch_;  // how many screens had come up when BattleMatch was entered
  // The decks, the owned copies and the dust as the player's data set holds them now.
  struct Collection {
    std::map<int64_t, std::pair<std::string, int32_t>> decks;  // id -> name, card count
    std::map<int32_t, int32_t> cards;                          // card -> copies
    int32_t dust = 0;
    std::map<int32_t, int32_t> items;  // item -> count
  };
  static std::optional<Collection> CollectionNow();
  // The deck road's lines: the decks and the crafted card before and after.
  std::string CollectionLines() const;
  // One line per card whose copies changed since Home's first setup; `none` when no card's did.
  std::string CardChangeLines(const Collection& after, const char* none) const;
  // The pack draw road (ScenarioDriverPackDraw.cpp): the "wait" for a sequence, "touch" and "back" steps; true
  // when the step was one of them and this frame's part of it is done.
  bool DrivePackDrawStep(const ScenarioStep& step, const std::function<void()>& done);
  // The tutorial road (ScenarioDriverTutorial.cpp): where the open navigation of a tutorial battle acts, read
  // from its hand cursor: a Tap's point, or a Move's start and end; none with the reason in `why`.
  struct NavigationPoints {
    eng::Vector2 from;
    std::optional<eng::Vector2> to;
    std::string what;  // "Tap button 1", "Move card 104 -> tile 2 4"
  };
  std::optional<NavigationPoints> OpenNavigation(std::string& why) const;
  // A "navigate" step: true once its pointer has gone down.
  bool StartNavigateStep(const ScenarioStep& step);
  // The steps reported and the navigations acted.
  std::string TutorialRoadLines() const;
  std::vector<std::string> navigationsActed_;
  // Notes each draw the pack draw sequence got from the server.
  void ObserveDraws();
  // Notes a draw: `line` (its source) and the cards of its packs.
  void NoteDraw(std::string line, const GachaSpin::PackList& list);
  // The draws, the items and the cards before and after.
  std::string PackDrawLines() const;
  // The late tutorial road (ScenarioDriverTutorial.cpp): notes each tutorial pack draw and the collection before
  // the first; its goal is Home set up after every step with the tutorial no longer running; its lines are the
  // tutorial steps reported with their answers, the draws and the cards kept.
  void ObserveTutorialDraws();
  void CheckTutorialDone(bool stepsDone);
  std::string TutorialLines() const;
  // "tutorial steps (N): <step> <http status> <app status>, ..." of every step report, in the order answered.
  std::string TutorialStepLine() const;
  bool tutorialBefore_ = false;  // the collection before the tutorial's draws was taken
  // The gallery (ScenarioDriverGallery.cpp): the screens in turn, one state per frame, and its report lines.
  struct Gallery;
  std::shared_ptr<Gallery> gallery_;
  void DriveGallery();
  // The exception lines so far and the last one.
  std::pair<int, std::string> ExceptionLines() const;
  std::string GalleryLines() const;
  void Finish(bool success, std::string reason);
  // Where the run falls short: "<step> was not reached<how>; last screen: ..." (or "the goal was not met<how>"),
  // with what tells why.
  std::string Shortfall(const std::string& how) const;
  // Ends the run once its expected end has stood long enough.
  void CheckExpectedEnd(double now);
  struct ExpectedEnd;
  std::shared_ptr<ExpectedEnd> expectedEnd_;
  std::string LastScreen() const;
  // The screen on top now, loading screens passed over; null when none is up.
  static IUIPresenter* TopPresenter(bool stackedOnly = false);
  // "; top screen: <UIType>" when that is not the last screen that came up; else empty.
  std::string TopScreenNote() const;
  // What tells why the run went wrong: the texts of the screen on top and the latest error line.
  std::string LastTrouble() const;
  // The language step's result and the bundles bound, one summary line each.
  std::string LanguageLine() const;
  std::string AssetLine() const;
  // The story block: the stage played, its script and the battle cache left for BattleMatch.
  std::string StoryLines() const;
  // Notes the story and battle caches while they stand (the next sequence takes them once).
  void ObserveCaches();
  // Keeps every take-over pair the player data set has held during the run, so a failure's report cuts it too.
  void ObserveTakeOver();
  // The current player data set's take-over id and password (when long enough to cut), to their placeholders.
  static void AddTakeOverValues(std::map<std::string, std::string>& values);
  // Notes the gift, mission and friend badge counts of the home screen up, each time one of them changes.
  void ObserveBadges();
  // The social road's line: each badge's counts in the order they changed.
  std::string BadgeLines() const;
  // The scene player's actions collected and started, and the map commands the hub carries (from the first
  // frame the hub is there).
  void ObserveStory();
  // During a reading: true while a picture is still due, of a title card or narration that stands and has none
  // yet (it is let stand), or of the story screen at the first line of each kind of talk bubble, one tap after
  // the bubble came up (taken now).
  bool PhotographReading();
  // The story block's lines after its first: actions, the includes and script errors (as the log lines
  // named them), and the map commands.
  std::string StoryPlayLines(const std::vector<std::string>& includes, int scriptErrors,
                             const std::string& firstScriptError) const;

  eng::Engine& engine_;
  ScenarioOptions options_;
  std::shared_ptr<Shared> shared_;
  double startedAt_ = -1;
  double wallStartedAt_ = -1;
  double clockSeconds_ = 0, wallSecondsSpent_ = 0;  // since the first frame, as of the last one
  int64_t frame_ = 0;
  std::vector<std::pair<std::string, std::vector<float>>> frameTimes_;  // by sequence, in order of first frame

  std::vector<std::string> sequences_;
  int lastSequenceType_ = -1;
  const void* titleInstance_ = nullptr;
  std::vector<int> titleStates_;    // every change, across title instances
  std::map<std::string, std::string> takeOverValues_;  // a take-over id or password seen, to its placeholder
  std::set<int> instanceStates_;    // the states of the current title instance
  std::set<int> routeStates_;       // the states of the title instance that handed over to Home
  int lastTitleState_ = -1;
  bool titleEnded_ = false;

  // The battle road: whether the driver has opened the free battle, the battle requests as they left (handler
  // id and body), and the battle messages the state machines took.
  bool battleOpened_ = false;
  size_t battleOpenedAtSequence_ = 0;
  std::vector<std::string> battleSent_;
  std::vector<std::string> battleTaken_;
  std::vector<std::string> battleActions_;  // the action results those messages carry, in order
  void OpenFreeBattle();
  // The battle connection (ScenarioDriverFaults.cpp): the battle sequence's states, the reconnections and the
  // rebuilds; ends the run once a given-up battle's dialog stands.
  void ObserveBattleConnection();
  // "; last battle state: ..., field state: ..., battle sequence: ..." once a battle was seen; else empty.
  std::string BattleStateNote() const;
  std::string BattleConnectionLines() const;
  // Presses the button of the dialog a given-up battle leaves with, once it is recognised.
  void AnswerGivenUpDialog();
  std::string givenUp_;  // how the battle was given up, once its dialog stood
  bool rebuiltShot_ = false;  // the battle screen photographed once the rebuild was done
  double givenUpTapAt_ = -10;
  bool battleSequenceSeen_ = false;
  std::vector<std::string> battleSequenceStates_;
  int reconnections_ = 0;     // entries into the reconnection state, each one attempt
  int furtherAttempts_ = 0;   // the sequence's attempts after the first of a reconnection
  std::string lastBattleState_, lastFieldState_;
  std::set<int32_t> battleUnits_;  // the units on the field as the last frame left them
  const void* lastReversion_ = nullptr;
  std::vector<std::string> rebuilds_;
  // The battle's report (ScenarioDriverBattleReport.cpp): the card actions, cut-ins, set-up progress, state
  // paths, field states and unit trails as they went, the field photographed ready, under a drag and after it,
  // and a hand card's drop the battle would not take, which ends the run.
  struct BattleReport;
  std::shared_ptr<BattleReport> report_;
  void ObserveBattleReport();
  std::string BattleReportLines() const;
  // The names of the battle state controller's and the field's states (ScenarioDriverFaults.cpp).
  static std::string BattleStateName(int32_t state);
  static std::string BattleFieldStateName(int32_t state);
  // "NN-<base>.png" of the screen as it stands.
  void ShotNamed(const std::string& base);
  // Writes the screen as it stands to `name` in the output folder and notes it among the screenshots.
  // `base`: the screen's name, for a road's picture compared with the road's others; none for the gallery's.
  void WriteShot(const std::string& name, const std::string* base = nullptr);
  // The directions report (ScenarioDriverDirections.cpp): each direction the battle played, told as it ends,
  // and the field photographed early in each one's Execute state.
  struct DirectionsReport;
  std::shared_ptr<DirectionsReport> directions_;
  void WatchDirections();
  void UnwatchDirections();
  void ObserveDirections();
  std::string DirectionLines() const;
  // Why the directions fall short of the goal; empty when they meet it.
  std::string DirectionsShortOfGoal() const;
  // The battle road's observers run: the battle goal, or the replay goal until its replay starts.
  bool BattleWatched() const;
  // The replay road (ScenarioDriverReplay.cpp): the record file and the messages the replay controller released.
  void ObserveReplay();
  std::string ReplayLines() const;
  // The script plays a battle of its own first (it has turn steps): the driver opens the free battle from Home.
  bool ReplayPlaysBattle() const;
  // The script walks a replay (it presses on the replay detail screen).
  bool HasReplaySteps() const;
  // The tutorial's roads watch its battle's messages as the battle road watches a battle's.
  bool WatchesTutorialBattle() const {
    return options_.goal == ScenarioGoal::TutorialRoad || options_.goal == ScenarioGoal::TutorialDone;
  }
  // The replay's end: Home after the replay; empty while it is not there, else the run's verdict.
  std::optional<std::pair<bool, std::string>> ReplayVerdict() const;
  bool replaySeen_ = false;        // a replay controller ran
  size_t replayRecorded_ = 0;      // the record's messages
  size_t replayReleased_ = 0;      // those the controller released, the most seen
  std::string replayRecordFile_;   // "<id>.brd"
  int64_t replayRecordBytes_ = -1;
  bool replayDownloaded_ = false;  // the record was not in the folder when the detail screen started it
  bool replayRecordChecked_ = false;
  size_t replayAtSequence_ = 0;    // the sequences seen when the replay started

  std::vector<std::string> screens_;
  std::set<int> screenTypesSeen_;
  std::map<const void*, bool> live_;  // stacked presenters seen, and whether they were photographed
  std::map<const void*, double> selectedAt_;  // when each live presenter was first seen selecting
  std::map<const void*, int64_t> selectedFrame_;  // and in which frame
  // Live screens whose picture is still due this frame: the name, and the earlier picture it is to be named with
  // if nothing changes (empty while it settles or waits for one of its own). A press would change what they
  // show, so a step waits for them.
  struct PictureDue {
    std::string name, earlierFile;
  };
  std::map<const void*, PictureDue> picturesDue_;
  std::vector<std::string> screenshots_;
  std::vector<std::string> blankShots_;
  std::vector<std::string> textlessShots_;  // no character of a text component drawn
  // Each picture's digest, base name (the screen's) and file: a screen whose picture would be one already taken
  // under another name waits for its own. The same screen shown again may look as it did.
  struct ShotDigest {
    uint64_t digest;
    std::string base, file;
    double at;  // when it was taken, on the client's clock
  };
  std::vector<ShotDigest> shotDigests_;
  std::vector<std::string> sameShots_;  // "NN-B.png = MM-A.png": taken all the same once the wait ran out
  std::vector<std::string> shownIn_;    // "Deck_Item (in 06-Deck_List.png)": parts not photographed again
  // The earlier picture that looks as the screen does now (of another screen, or of any with `sameBaseToo`);
  // null when none does.
  const ShotDigest* EarlierShotLike(const std::string& base, bool sameBaseToo);
  std::map<const void*, double> seenAt_;  // when each live presenter was first seen

  std::string titleScreenState_;  // the title presenter as last seen, for the report
  int taps_ = 0;
  eng::Vector2 tapAt_;
  int tapReleaseFrame_ = -1;  // the frame in which the pointer goes up again
  int64_t lastTapFrame_ = -1;
  bool firstTapInTransition_ = false;
  bool confirmAnswered_ = false;
  // The asset download's progress as its screen last showed it.
  int32_t assetFiles_ = 0, assetFilesMax_ = 0;
  int64_t assetBytes_ = 0, assetBytesMax_ = 0;

  // The step script's progress: the step acted on, its phase and the frame each step was done in.
  size_t step_ = 0;
  int stepPhase_ = 0;  // 0: looking for the target; 1: pressed, waiting for the release; 2: typing; 3: dragging
  int64_t stepFrame_ = 0;  // the frame the phase began in
  const void* stepPresenter_ = nullptr;
  std::vector<int64_t> stepsDone_;
  size_t expectFrom_ = 0;  // the first request an expect step may match
  std::string stepNote_;  // why the current step cannot go on, when it cannot
  std::string lastToast_;  // the texts of the last toast photographed, for a run that ends after it went
  // A drag: where it began and ends, and the pointer moves made so far.
  eng::Vector2 dragFrom_, dragTo_;
  int dragMoves_ = 0;
  std::optional<Collection> collectionBefore_;  // at Home's first setup
  std::vector<std::string> draws_;  // each draw: its gacha, payment option and the cards of its packs
  const void* drawSeen_ = nullptr;  // the result last noted
  std::string storyScript_;   // the scene script of the stage the story sequence plays
  std::string battleCache_;   // the BattleMatch cache as last seen, for the report
  bool battleCacheSet_ = false;
  bool storySeen_ = false;  // a reading has seen the story sequence
  int storyTaps_ = 0;
  std::vector<std::array<int32_t, 3>> badgeCounts_;  // gift, mission, friend, as the home screen held them
  // The last scene player seen: its actions as the script collected them and those started so far.
  bool storyPlayed_ = false;
  size_t storyCollected_ = 0;
  size_t storyStarted_ = 0;
  const void* mapHub_ = nullptr;  // the hub the map commands are followed on
  rx::Disposable mapSubscription_;
  std::vector<std::string> mapCommands_;
  std::set<int> storyBubblesShot_;  // the talk bubble kinds the story screen was photographed with
  int pendingBubble_ = -1;          // the kind shown, not photographed yet, and the taps when it came up
  int pendingBubbleTaps_ = 0;

  bool done_ = false;
  bool succeeded_ = false;
  std::string reason_ = "running";
  std::optional<int64_t> goalFrame_;
  double goalSeconds_ = 0;
};

}  // namespace Vantor
