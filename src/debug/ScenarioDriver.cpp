#include "debug/ScenarioDriver.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iostream>
#include <regex>
#include <sstream>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "assets/AssetBundleManager.h"
#include "assets/LocalizeManager.h"
#include "assets/download/DownloadProgress.h"
#include "battle/flow/BattleMatchCache.h"
#include "battle/flow/BattleMessageWatch.h"
#include "battle/rules/BattleConstDefines.h"
#include "core/korvet/CacheManager.h"
#include "battle/screen/dialogs/BattleMulliganPresenter.h"
#include "data/player/PlayerDataSet.h"
#include "debug/BattleBodyText.h"
#include "features/entry/BattleResultPresenter.h"
#include "core/app/Core.h"
#include "core/app/VM.h"
#include "data/player/PlayerDataManager.h"
#include "core/korvet/Format.h"
#include "sequence/SequenceBase.h"
#include "sequence/SequenceManager.h"
#include "core/sequence/SequenceType.h"
#include "features/story/StorySequence.h"
#include "features/story/scene/StoryCache.h"
#include "features/title/TitlePresenter.h"
#include "features/title/TitleView.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Screen.h"
#include "platform/engine/ui/Camera.h"
#include "platform/engine/core/RectTransform.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/render/Png.h"
#include "platform/engine/render/RenderSystem.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/services/android/ScriptedActivity.h"
#include "platform/services/web/CurlTransport.h"
#include "platform/services/web/WebEncoding.h"
#include "platform/services/web/WebService.h"
#include "core/screen/IUIPresenter.h"
#include "ui/presenter/UIPresenter.h"
#include "core/screen/UIType.h"
#include "ui/dialog/SystemDialogPresenter.h"
#include "ui/download/DownloadPresenters.h"
#include "ui/download/DownloadViews.h"
#include "ui/effects/Fader.h"
#include "ui/view/ViewBase.h"
#include "ui/widgets/TapEffect.h"
#include "platform/engine/ui/Text.h"
#include "ui/screens/UIController.h"
#include "ui/screens/ChildPresenters.h"

namespace Vantor {

struct ScenarioDriver::Shared {
  std::mutex mutex;
  std::vector<ScenarioRequest> requests;
  std::vector<int64_t> actionTypes;  // of each request; -1 when it carried none
  std::vector<int64_t> tutorialSteps;  // of each "player/tutorial" request; -1 for the other requests
  int warnings = 0;
  int errors = 0;
  int exceptions = 0;
  std::string firstException;
  std::string lastException;  // the gallery names the screen whose opening raised it
  std::string lastError;
  std::string assetDownload;  // the asset download's last outcome, from its log lines
  // The scene scripts' includes by name and their error lines, from the scene player's log lines.
  std::vector<std::string> storyIncludes;
  int storyScriptErrors = 0;
  std::string firstStoryScriptError;
  int sinkId = 0;
  ~Shared() { eng::Log::RemoveSink(sinkId); }
};

struct ScenarioDriver::ExpectedEnd {
  std::regex pattern;
  double since = -1;  // when the run's standing began to match, on the engine's clock
};

namespace {

constexpr int kTitleWaitTap = 3;
constexpr int kTitleEnd = 25;
constexpr int kTitleTerm = 99999;
// The states of the SDK route to Home; Init and the pass-on states (0, 4, 12 to 15) may be left within the
// frame they are entered, so they are not required to be seen.
const std::set<int> kHomeRouteRequired = {1, 2, 3, 5, 8, 9, 10, 11, 16, 25};
const std::set<int> kHomeRouteAllowed = {0, 1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 13, 14, 15, 16, 25};
constexpr int64_t kPlayerNameAction = 5;
// Dust, the crafting currency.
constexpr int32_t kScenarioDustItem = 3001;
// Longer than the bars' fade (0.2 s).
constexpr double kSettleSeconds = 0.35;

std::string SequenceName(int type) {
  std::string_view name = Korvet::EnumMemberName(static_cast<SequenceType>(type));
  return name.empty() ? std::to_string(type) : std::string(name);
}

std::string LastSegment(const std::string& url) {
  std::string path = url.substr(0, url.find_first_of("?#"));
  const size_t scheme = path.find("://");
  const size_t start = path.find('/', scheme == std::string::npos ? 0 : scheme + 3);
  path = start == std::string::npos ? "" : path.substr(start + 1);
  // The download's version is no secret, but the folder name tells more than the hash does.
  const size_t slash = path.find('/');
  // The Harwick ID server's endpoints are named whole ("harwick/login").
  if (path.rfind("harwick/", 0) == 0) return path;
  return slash == std::string::npos ? path : path.substr(0, slash);
}

// The JSON-RPC method of a form body ("method", or the first entry of a "_json[]" batch) and its action type.
std::string MethodOf(const plat::web::TransportRequest& request, int64_t& actionType, int64_t& tutorialStep) {
  actionType = -1;
  tutorialStep = -1;
  const std::string* type = request.headers.Find("Content-Type");
  if (request.hasBody && type && type->find("application/x-www-form-urlencoded") != std::string::npos) {
    const std::string_view body(reinterpret_cast<const char*>(request.body.data()), request.body.size());
    std::string method, params;
    for (auto& [name, value] : plat::web::FormUrlDecode(body)) {
      if (name == "method" && method.empty()) method = value;
      if (name == "params" && params.empty()) params = value;
      if (name == "_json[]" && method.empty()) {
        const auto entry = nlohmann::json::parse(value, nullptr, false);
        if (entry.is_object() && entry.contains("method") && entry["method"].is_string())
          method = entry["method"].get<std::string>();
        if (entry.is_object() && entry.contains("params")) params = entry["params"].dump();
      }
    }
    if (!params.empty()) {
      const auto parsed = nlohmann::json::parse(params, nullptr, false);
      if (parsed.is_object() && parsed.contains("action_type") && parsed["action_type"].is_number_integer())
        actionType = parsed["action_type"].get<int64_t>();
      if (method == "player/tutorial" && parsed.is_object() && parsed.contains("step") &&
          parsed["step"].is_number_integer())
        tutorialStep = parsed["step"].get<int64_t>();
    }
    if (!method.empty()) return method;
  }
  return LastSegment(request.url);
}

// Hands every transfer to the real transport and notes its method and status when it completes.
class RecordingTransport final : public plat::web::WebTransport {
 public:
  RecordingTransport(std::shared_ptr<plat::web::WebTransport> inner, std::weak_ptr<ScenarioDriver::Shared> shared)
      : inner_(std::move(inner)), shared_(std::move(shared)) {}

  std::shared_ptr<plat::web::WebTransfer> Start(plat::web::TransportRequest request, Completion done) override {
    int64_t actionType = -1, tutorialStep = -1;
    std::string method = MethodOf(request, actionType, tutorialStep);
    auto shared = shared_;
    return inner_->Start(std::move(request), [shared, method, actionType, tutorialStep, done = std::move(done)](
                                                 plat::web::TransportResponse response) {
      if (auto s = shared.lock()) {
        ScenarioRequest r;
        r.method = method;
        r.httpCode = response.code;
        if (const std::string* status = response.headers.Find("X-APP-STATUS")) r.appStatus = *status;
        std::lock_guard lock(s->mutex);
        s->requests.push_back(std::move(r));
        s->actionTypes.push_back(actionType);
        s->tutorialSteps.push_back(tutorialStep);
      }
      if (done) done(std::move(response));
    });
  }

 private:
  std::shared_ptr<plat::web::WebTransport> inner_;
  std::weak_ptr<ScenarioDriver::Shared> shared_;
};

// FNV-1a over the pixels: two pictures of one run with the same digest are the same picture.
uint64_t PictureDigest(const eng::render::Framebuffer& fb) {
  uint64_t h = 1469598103934665603ull;
  const auto mix = [&h](uint8_t byte) { h = (h ^ byte) * 1099511628211ull; };
  mix(static_cast<uint8_t>(fb.width));
  mix(static_cast<uint8_t>(fb.height));
  for (const auto& p : fb.pixels) {
    mix(p.r);
    mix(p.g);
    mix(p.b);
  }
  return h;
}

// How long a settled screen whose picture is one already taken (a part of the screen before it, a screen still
// under the one before's fade) waits for a picture of its own before it is taken all the same.
constexpr double kOwnPictureWaitSeconds = 3.0;
// A wait is as many frames as its seconds at 60 a second too: on the test clock a frame of a loaded machine
// moves the clock by the wall time it took, so a few slow frames would end a wait in seconds alone before a
// screen's frame-by-frame work (its build, its layout) has run.
constexpr double kFramesPerWaitSecond = 60.0;

// The texts a view shows, in hierarchy order, empty ones left out.
std::vector<std::string> ViewTexts(ViewBase* view) {
  std::vector<std::string> texts;
  if (!view) return texts;
  for (const eng::ui::Text* t : view->sceneObject().GetComponentsInChildren<eng::ui::Text>())
    if (!t->text().empty()) texts.push_back(t->text());
  return texts;
}

// A sequence change's cover still shows over the screens (fading in or out).
bool UnderFade() {
  for (FaderView* fader : eng::FindObjectsOfType<FaderView>()) {
    const eng::ui::CanvasGroup* group = fader->sceneObject().GetComponent<eng::ui::CanvasGroup>();
    if (fader->sceneObject().activeInHierarchy() && (!group || group->alpha > 0.01f)) return true;
  }
  return false;
}

// A screen's view is fading in or out (a dialog opening or closing over the others).
bool ViewsInMotion() {
  for (const ViewBase* view : eng::FindObjectsOfType<ViewBase>()) {
    if (!view->sceneObject().activeInHierarchy()) continue;
    const float alpha = eng::ui::CanvasGroup::EffectiveAlpha(view->sceneObject());
    if (alpha > 0.02f && alpha < 0.98f) return true;
  }
  return false;
}

bool DownloadProgressAtRest(IUIPresenter& progress) {
  for (const DownLoadConfirmScreenModalView* question : eng::FindObjectsOfType<DownLoadConfirmScreenModalView>())
    if (question->sceneObject().activeInHierarchy()) return false;
  const ViewBase* view = progress.viewBase();
  return view && eng::ui::CanvasGroup::EffectiveAlpha(view->sceneObject()) >= 0.99f;
}

bool IsBlank(const eng::render::Framebuffer& fb) {
  if (fb.pixels.empty()) return true;
  const auto first = fb.pixels.front();
  return std::all_of(fb.pixels.begin(), fb.pixels.end(), [&](const auto& p) {
    return p.r == first.r && p.g == first.g && p.b == first.b;
  });
}

eng::Transform* FindBelow(eng::Transform& root, const std::string& name) {
  for (int i = 0; i < root.childCount(); ++i) {
    eng::Transform& child = root.GetChild(i);
    if (child.sceneObject().name() == name) return &child;
    if (eng::Transform* found = FindBelow(child, name)) return found;
  }
  return nullptr;
}

// The stacked screens from the bottom up, then the screens built inside others (the battle's dialogs and cut-ins).
std::vector<UIPresenterRef> Screens(UIController& ui) {
  std::vector<UIPresenterRef> out = ui.presenters();
  for (UIPresenterRef& child : ChildPresentersOf(ui)) out.push_back(std::move(child));
  return out;
}

std::string Join(const std::vector<std::string>& items, const char* separator) {
  std::string out;
  for (const auto& item : items) {
    if (!out.empty()) out += separator;
    out += item;
  }
  return out;
}

std::string HandlerName(int32_t id) {
  std::string_view name = Korvet::EnumMemberName(static_cast<MessageHandlerID>(id));
  return (name.empty() ? std::string("?") : std::string(name)) + " " + std::to_string(id);
}

}  // namespace

std::shared_ptr<ScenarioDriver::Shared> ScenarioDriver::CountLines() {
  auto shared = std::make_shared<Shared>();
  std::weak_ptr<Shared> weak = shared;
  shared->sinkId = eng::Log::AddSink([weak](const eng::LogLine& line) {
    auto s = weak.lock();
    if (!s) return;
    std::lock_guard lock(s->mutex);
    switch (line.type) {
      case eng::LogType::Warning: ++s->warnings; break;
      case eng::LogType::Error:
      case eng::LogType::Assert:
        ++s->errors;
        s->lastError = Redact(line.message);
        // Its first line only: a script error carries the script's stack below it.
        if (line.message.rfind("OrnInterpreter ", 0) == 0 && s->storyScriptErrors++ == 0)
          s->firstStoryScriptError = Redact(line.message.substr(0, line.message.find('\n')));
        break;
      case eng::LogType::Exception:
        if (s->exceptions++ == 0) s->firstException = Redact(line.message);
        s->lastException = Redact(line.message);
        break;
      default: {
        const std::string_view m = line.message;
        if (m == "ダウンロード完了") s->assetDownload = s->assetDownload.empty() ? "complete" : s->assetDownload + ", complete";
        else if (m == "ダウンロード失敗") s->assetDownload = "failed";
        else if (m == "ダウンロードキャンセル") s->assetDownload = "canceled";
        else if (m.rfind("ハッシュ更新なし", 0) == 0) s->assetDownload = "same hash";
        else if (m == "今回ダウンロードするファイルがありません") s->assetDownload = "nothing to download";
        else if (m.rfind("Include ", 0) == 0) s->storyIncludes.emplace_back(m.substr(8));
        break;
      }
    }
  });
  return shared;
}

ScenarioDriver::ScenarioDriver(eng::Engine& engine, ScenarioOptions options, std::shared_ptr<Shared> counted)
    : engine_(engine), options_(std::move(options)), shared_(counted ? std::move(counted) : CountLines()) {
  if (!options_.endWhen.empty()) {
    expectedEnd_ = std::make_shared<ExpectedEnd>();
    try {
      expectedEnd_->pattern = std::regex(options_.endWhen);
    } catch (const std::regex_error& e) {
      throw ScenarioScriptError("the expected end is no regular expression (" + std::string(e.what()) + ")");
    }
  }
  std::error_code ec;
  std::filesystem::create_directories(options_.outDir, ec);
  auto& web = engine_.Service<plat::web::WebService>();
  // The service holds the only owner of an installed transport, so one is never wrapped in place.
  std::shared_ptr<plat::web::WebTransport> inner = options_.transport;
  if (!inner) inner = std::make_shared<plat::web::CurlTransport>(web.curlSettings);
  web.SetTransport(std::make_shared<RecordingTransport>(std::move(inner), shared_));
  if (BattleWatched() || WatchesTutorialBattle()) {
    // Heartbeats come and go at the connection's pace; the road's requests are the ones that count. A replay's
    // requests go nowhere and its messages come from the record: the battle's lists end where it starts.
    SetBattleMessageWatch(
        {[this](const RequestMessage& request) {
           if (request.HandlerID == static_cast<int32_t>(MessageHandlerID::HeartBeat) || replaySeen_) return;
           battleSent_.push_back(HandlerName(request.HandlerID) + " " + DescribeBattleBody(request.Body));
         },
         [this](MessageHandlerID id, const BattleMessageData& message) {
           if (id == MessageHandlerID::HeartBeat || replaySeen_) return;
           battleTaken_.push_back(HandlerName(static_cast<int32_t>(id)));
           for (std::string& action : ActionsOf(message)) battleActions_.push_back(std::move(action));
         }});
  }
  WatchDirections();
}

ScenarioDriver::~ScenarioDriver() {
  if (PlaysBattle() || options_.goal == ScenarioGoal::Replay || WatchesTutorialBattle()) SetBattleMessageWatch({});
  UnwatchDirections();
  mapSubscription_.Dispose();
}

std::vector<std::string> ScenarioDriver::tutorialStepsReported() const {
  // Each step report: "<step>", and its status when it was refused.
  std::vector<std::string> out;
  std::lock_guard lock(shared_->mutex);
  for (size_t i = 0; i < shared_->requests.size() && i < shared_->tutorialSteps.size(); ++i) {
    if (shared_->tutorialSteps[i] < 0) continue;
    const ScenarioRequest& r = shared_->requests[i];
    const bool answered = r.httpCode == 200 && r.appStatus == "10000";
    out.push_back(std::to_string(shared_->tutorialSteps[i]) +
                  (answered ? std::string() : " (" + std::to_string(r.httpCode) + " " + r.appStatus + ")"));
  }
  return out;
}

bool ScenarioDriver::HomePicturePending() const {
  for (const auto& [key, shot] : live_)
    if (!shot && static_cast<const IUIPresenter*>(key)->uiType() == UIType::Home_Top) return true;
  return false;
}

std::pair<int, std::string> ScenarioDriver::ExceptionLines() const {
  std::lock_guard lock(shared_->mutex);
  return {shared_->exceptions, shared_->lastException};
}

std::vector<ScenarioRequest> ScenarioDriver::requests() const {
  std::lock_guard lock(shared_->mutex);
  return shared_->requests;
}

bool ScenarioDriver::AfterFrame() {
  if (done_) return true;
  ++frame_;
  const double now = engine_.realtimeSinceStartup();
  const double wallNow = options_.wallSeconds
                             ? options_.wallSeconds()
                             : std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  if (startedAt_ < 0) {
    startedAt_ = now;
    wallStartedAt_ = wallNow;
  }
  clockSeconds_ = now - startedAt_;
  wallSecondsSpent_ = wallNow - wallStartedAt_;
  ObserveSequence();
  // Before the screens: one that comes up in the frame a sequence begins belongs to that sequence.
  ObserveWholeBattle();
  ObserveCaches();
  ObserveTakeOver();
  ObserveStory();
  ObserveDraws();
  ObserveTutorialDraws();
  ObserveScreens();
  if (options_.goal == ScenarioGoal::Social) ObserveBadges();
  ObserveBattleConnection();
  ObserveBattleReport();
  ObserveDirections();
  if (options_.goal == ScenarioGoal::Replay || options_.goal == ScenarioGoal::WholeBattle) ObserveReplay();
  CheckGoal();
  if (done_) return true;
  int exceptions = 0;
  std::string first;
  {
    std::lock_guard lock(shared_->mutex);
    exceptions = shared_->exceptions;
    first = shared_->firstException;
  }
  // The gallery reads an exception as a finding of the screen that raised it.
  if (exceptions > 0 && !gallery_) {
    Finish(false, "an exception line: " + first + "; last screen: " + LastScreen());
    return true;
  }
  if (expectedEnd_) CheckExpectedEnd(now);
  if (!done_ && std::max(clockSeconds_, wallSecondsSpent_) > options_.budgetSeconds) {
    char budget[48];
    std::snprintf(budget, sizeof budget, " within %.0f s", options_.budgetSeconds);
    Finish(false, Shortfall(budget));
  }
  return done_;
}

std::string ScenarioDriver::Shortfall(const std::string& how) const {
  if (step_ < options_.steps.size())
    return StepLabel(step_) + " was not reached" + how + "; last screen: " + LastScreen() + TopScreenNote() +
           (stepNote_.empty() ? "" : "; " + stepNote_) + BattleStateNote() + LastTrouble();
  return "the goal was not met" + how + "; last screen: " + LastScreen() + BattleStateNote() + LastTrouble();
}

void ScenarioDriver::CheckExpectedEnd(double now) {
  if (!std::regex_search(Shortfall(""), expectedEnd_->pattern)) {
    expectedEnd_->since = -1;
    return;
  }
  if (expectedEnd_->since < 0) expectedEnd_->since = now;
  if (now - expectedEnd_->since < kExpectedEndSeconds) return;
  char how[128];
  std::snprintf(how, sizeof how, " by the run's expected end (which stood %.0f s, %.0f s into the %.0f s budget)",
                kExpectedEndSeconds, now - startedAt_, options_.budgetSeconds);
  Finish(false, Shortfall(how));
}

void ScenarioDriver::ObserveSequence() {
  if (!Core::IsEnable()) return;
  NodeRef<SequenceManager> manager = Core::sequence();
  if (!manager) return;
  SequenceBase* sequence = manager->currentSequence().get();
  if (!sequence) return;
  const int type = static_cast<int>(sequence->sequenceType);
  if (type != lastSequenceType_) {
    // The title instance that handed over is the one whose route counts.
    if (lastSequenceType_ == static_cast<int>(SequenceType::Title) && instanceStates_.count(kTitleEnd))
      routeStates_ = instanceStates_;
    lastSequenceType_ = type;
    sequences_.push_back(SequenceName(type));
  }
  if (sequence->sequenceType != SequenceType::Title) return;
  const int state = sequence->state().GetChild().GetState();
  // A restarted title begins at Init again, possibly at the address of the one it replaced.
  if (sequence != titleInstance_ || (state == 0 && lastTitleState_ > 0)) {
    titleInstance_ = sequence;
    instanceStates_.clear();
    lastTitleState_ = -1;
    titleEnded_ = false;
  }
  if (state == lastTitleState_) return;
  lastTitleState_ = state;
  if (state == kTitleTerm) {
    // The state before the end names where the title went.
    if (!instanceStates_.empty() && instanceStates_.count(kTitleEnd)) routeStates_ = instanceStates_;
    titleEnded_ = true;
    return;
  }
  titleStates_.push_back(state);
  instanceStates_.insert(state);
}

bool ScenarioDriver::AnnouncementOver(UIController& ui, IUIPresenter& screen) const {
  const auto seen = seenAt_.find(&screen);
  if (seen == seenAt_.end()) return false;
  for (const UIPresenterRef& ref : Screens(ui)) {
    IUIPresenter* other = ref.get();
    if (!other || ref.killed() || other == &screen) continue;
    if (other->uiType() != UIType::Shop_OneTimeInformation && other->uiType() != UIType::PromoImage) continue;
    const auto at = seenAt_.find(other);
    if (at == seenAt_.end() || at->second >= seen->second) return true;
  }
  return false;
}

bool ScenarioDriver::ScreenPictureDue(UIController& ui, const IUIPresenter& part) const {
  for (const UIPresenterRef& ref : ui.presenters()) {
    IUIPresenter* screen = ref.get();
    if (!screen || ref.killed() || screen == &part || screen->uiType() == UIType::NowLoading_Simple) continue;
    // Selecting for longer than a picture waits, it takes none (the bars): nothing is due from it.
    const auto selected = selectedAt_.find(screen);
    if (selected == selectedAt_.end() ||
        engine_.realtimeSinceStartup() - selected->second > kSettleSeconds + kOwnPictureWaitSeconds)
      continue;
    const auto shot = live_.find(screen);
    if (shot == live_.end() || !shot->second) return true;
  }
  return false;
}

void ScenarioDriver::ObserveScreens() {
  UIController* ui = Core::IsEnable() ? Core::uiController() : nullptr;
  if (!ui) return;
  std::map<const void*, bool> seen;
  picturesDue_.clear();
  for (const UIPresenterRef& ref : Screens(*ui)) {
    IUIPresenter* presenter = ref.get();
    if (!presenter || ref.killed()) continue;
    const void* key = presenter;
    auto it = live_.find(key);
    bool shot = it != live_.end() && it->second;
    if (it == live_.end()) {
      seenAt_[key] = engine_.realtimeSinceStartup();
      screens_.push_back(UITypeExtension::GetName(presenter->uiType()));
      screenTypesSeen_.insert(static_cast<int>(presenter->uiType()));
    }
    const bool selecting = presenter->node().state().GetState() == static_cast<int>(UIPresenterState::SELECT);
    const double now = engine_.realtimeSinceStartup();
    if (selecting && !selectedAt_.count(key)) {
      selectedAt_[key] = now;
      selectedFrame_[key] = frame_;
    }
    const auto selectedFor = [&](double seconds) {
      return now - selectedAt_[key] >= seconds &&
             static_cast<double>(frame_ - selectedFrame_[key]) >= seconds * kFramesPerWaitSecond;
    };
    // The title is photographed once its opening (a black cover) has come to rest, any other screen once the
    // bars that came with it have faded in.
    // The download's progress screen and the battle's reconnecting overlay may be up only for a moment and bring
    // no bars: taken at once.
    const bool brief = presenter->uiType() == UIType::Download || presenter->uiType() == UIType::Battle_Reversion;
    bool settled = selecting && (brief || selectedFor(kSettleSeconds));
    if (presenter->uiType() == UIType::Title) {
      auto* title = dynamic_cast<TitleView*>(presenter->viewBase());
      settled = selecting && title && !title->IsTransitionAnim();
    }
    // The mulligan and the deck pick open while their cards still fly to their slots, drawn over the dialog.
    if (auto* choice = dynamic_cast<BattleMulliganPresenter*>(presenter))
      settled = settled && std::all_of(choice->targets.begin(), choice->targets.end(),
                                       [](const BattleCardControllPtr& card) { return !card || card->isSequenceDone; });
    // A battle's or a stage's result shows its points, rank and reward one after the other: its picture waits for
    // its buttons, when all of them are shown.
    if (auto* result = dynamic_cast<BattleResultPresenter*>(presenter); result && !gallery_) {
      SubState* step = result->selectState();
      settled = settled && step && step->IsState(static_cast<int>(BattleResultPresenter::State::WaitSelect));
    }
    // The gallery takes its own pictures of the screens it opens.
    if (settled && !shot && gallery_) shot = true;
    // A screen that opened an announcement over itself on arrival (Home's offers and promotions) is
    // photographed once that has closed, so that its picture shows the screen itself.
    if (settled && !shot && !gallery_ && AnnouncementOver(*ui, *presenter)) settled = false;
    // The progress opens as the download's question starts to close: its picture waits for the question to be
    // gone from the scene (its view outlives its screen while it closes) and for its own fade-in to end.
    if (settled && !shot && presenter->uiType() == UIType::Download && !DownloadProgressAtRest(*presenter))
      settled = false;
    // A screen shown at once with the one before it or still under that one's cover would be the same picture
    // under a second name, and one under a sequence change's fade not at rest: it waits a while for a picture of
    // its own. One that still looks as an earlier picture taken while it was up already (a part built inside
    // another screen, a list's cell, a choice that opened with its screen) is shown there: it is named with that
    // picture rather than photographed again.
    if (settled && !shot && !brief && presenter->uiType() != UIType::Title &&
        presenter->uiType() != UIType::NowLoading_Simple) {
      const std::string name = UITypeExtension::GetName(presenter->uiType());
      const bool part = std::none_of(ui->presenters().begin(), ui->presenters().end(),
                                     [&](const UIPresenterRef& r) { return r.get() == presenter; });
      const bool waiting = !selectedFor(kSettleSeconds + kOwnPictureWaitSeconds);
      const ShotDigest* earlier = EarlierShotLike(name, part);
      // It is named with the earlier picture where that picture is its own: it is a part, or the picture was
      // taken since it came.
      const bool shownThere = earlier && (part || earlier->at >= seenAt_[key]);
      // A part rebuilt while a dialog opens or closes over its screen waits for the dialog to come to rest and
      // for the screens up with it to be photographed: its picture is then theirs.
      if (waiting && (earlier || UnderFade() || (part && (ViewsInMotion() || ScreenPictureDue(*ui, *presenter))))) {
        settled = false;
        picturesDue_[key] = {name, shownThere ? earlier->file : std::string()};
      } else if (shownThere) {
        shownIn_.push_back(name + " (in " + earlier->file + ")");
        settled = false;
        shot = true;
      }
    }
    // One still settling is due too; those that wait on something a step may do (an announcement to close, a
    // result's buttons) are not.
    if (selecting && !shot && !settled && !gallery_ && !brief && !selectedFor(kSettleSeconds) &&
        presenter->uiType() != UIType::NowLoading_Simple && presenter->uiType() != UIType::Title)
      picturesDue_.emplace(key, PictureDue{UITypeExtension::GetName(presenter->uiType()), std::string()});
    if (settled && !shot && presenter->uiType() != UIType::NowLoading_Simple) {
      Screenshot(*presenter);
      shot = true;
      if (presenter->uiType() == UIType::Toast) lastToast_ = Join(ViewTexts(presenter->viewBase()), " / ");
    }
    seen[key] = shot;
    if (selecting && presenter->uiType() == UIType::Title && !options_.scripted) DriveTitle(*presenter);
    // The question is answered once its picture is taken.
    DriveDownload(*presenter, selecting && shot);
  }
  live_ = std::move(seen);
  std::erase_if(selectedAt_, [this](const auto& entry) { return !live_.count(entry.first); });
  std::erase_if(selectedFrame_, [this](const auto& entry) { return !live_.count(entry.first); });
  std::erase_if(seenAt_, [this](const auto& entry) { return !live_.count(entry.first); });
  if (tapReleaseFrame_ >= 0 && frame_ >= tapReleaseFrame_) {
    eng::InputEvent up;
    up.type = eng::InputEvent::Type::PointerUp;
    up.position = tapAt_;
    engine_.Service<eng::InputState>().Enqueue(up);
    tapReleaseFrame_ = -1;
  }
  if (options_.scripted) DriveSteps();
}

namespace {

// Frames left between one step's act and the next step's search, so that a screen the act closes has left
// its select phase.
constexpr int64_t kStepGapFrames = 8;
// A drag's first, vertical move (in pixels, past any drag threshold); the step gives the moves it takes in all.
constexpr float kDragFirstStep = 40;

}  // namespace

namespace {

bool TakesInput(IUIPresenter& presenter) {
  // A screen hidden under a full-screen one (an editor over its list) is not there to be pressed.
  if (auto* base = dynamic_cast<UIPresenterBase*>(&presenter); base && base->HasUIFlag(UIPresenterBase::Flag::Hide))
    return false;
  // A screen waiting on a sub-state of its own (a toast it showed, a dialog) does not act on its buttons yet.
  if (auto* base = dynamic_cast<UIPresenterBase*>(&presenter); base && base->uiSubState() && !base->uiSubState().IsKilled())
    return false;
  ViewBase* view = presenter.viewBase();
  eng::ui::CanvasGroup* group = view ? view->BaseCanvasGroup() : nullptr;
  return !group || group->interactable;
}

}  // namespace

IUIPresenter* ScenarioDriver::StepTarget(const ScenarioStep& step) const {
  UIController* ui = Core::IsEnable() ? Core::uiController() : nullptr;
  if (!ui) return nullptr;
  IUIPresenter* found = nullptr;
  // The global bars first (they are not photographed), then the stacked screens from the bottom up.
  std::vector<std::pair<IUIPresenter*, bool>> candidates;
  for (IUIPresenter* bar : {ui->GetHeader<IUIPresenter>(), ui->GetFooter<IUIPresenter>(), ui->GetHeaderItem<IUIPresenter>()})
    if (bar) candidates.emplace_back(bar, true);
  for (const UIPresenterRef& ref : Screens(*ui)) {
    if (!ref.get() || ref.killed()) continue;
    auto shot = live_.find(ref.get());
    candidates.emplace_back(ref.get(), shot != live_.end() && shot->second);
  }
  // A loading indicator lies over every screen and takes the pointer: nothing is pressed while one is up.
  if (step.act != ScenarioStep::Act::Wait && step.act != ScenarioStep::Act::Tap)
    for (const auto& [presenter, shot] : candidates)
      if (presenter->uiType() == UIType::NowLoading_Simple) return nullptr;
  for (const auto& [presenter, shot] : candidates) {
    if (presenter->uiType() == UIType::NowLoading_Simple) continue;
    // A toast lies over the screens below it and takes their taps until it has gone.
    if (presenter->uiType() == UIType::Toast && step.act != ScenarioStep::Act::Wait) {
      found = nullptr;
      continue;
    }
    if (!shot || presenter->node().state().GetState() != static_cast<int>(UIPresenterState::SELECT)) continue;
    // A screen under another one (a toast, a loading indicator) takes no input: a press on it would be lost.
    const bool looks = step.act == ScenarioStep::Act::Wait || step.act == ScenarioStep::Act::Read;
    if (!looks && !TakesInput(*presenter)) continue;
    switch (step.act) {
      case ScenarioStep::Act::Answer:
        if (dynamic_cast<SystemDialogPresenter*>(presenter)) found = presenter;
        break;
      case ScenarioStep::Act::Tap:
        if (presenter->uiType() == UIType::Title) found = presenter;
        break;
      default:
        if (step.screen && presenter->uiType() != *step.screen) break;
        if (step.object.empty() || step.act == ScenarioStep::Act::Read) {
          found = presenter;
        } else if (ViewBase* view = presenter->viewBase(); view && FindActive(view->sceneObject(), step.object)) {
          found = presenter;
        }
        break;
    }
  }
  // A screen that another one still covers (one closing over it included) would lose the press to it.
  if (found && step.act != ScenarioStep::Act::Wait) {
    bool above = false;
    for (const UIPresenterRef& ref : ui->presenters()) {
      IUIPresenter* p = ref.get();
      if (!p || ref.killed()) continue;
      if (above && p->uiType() != UIType::NowLoading_Simple) return nullptr;
      above = above || p == found;
    }
  }
  return found;
}

namespace {

// The first active object of that name below `root`, depth first, inactive branches skipped.
eng::SceneObject* FindActiveNamed(eng::Transform& root, std::string_view name) {
  for (int i = 0; i < root.childCount(); ++i) {
    eng::Transform& child = root.GetChild(i);
    if (!child.sceneObject().activeInHierarchy()) continue;
    if (child.sceneObject().name() == name) return &child.sceneObject();
    if (eng::SceneObject* found = FindActiveNamed(child, name)) return found;
  }
  return nullptr;
}

}  // namespace

eng::SceneObject* ScenarioDriver::FindActive(eng::SceneObject& root, const std::string& path) {
  // "A/B": B below the first active A.
  eng::SceneObject* at = &root;
  for (size_t start = 0; at && start <= path.size();) {
    const size_t slash = std::min(path.find('/', start), path.size());
    at = FindActiveNamed(at->transform(), std::string_view(path).substr(start, slash - start));
    start = slash + 1;
  }
  return at;
}

std::string ScenarioDriver::WhyNoTarget(const ScenarioStep& step) const {
  UIController* ui = Core::IsEnable() ? Core::uiController() : nullptr;
  if (!ui || !step.screen) return "no screen of its kind is selecting";
  std::string why = UITypeExtension::GetName(*step.screen) + " is not up";
  for (const UIPresenterRef& ref : Screens(*ui)) {
    IUIPresenter* presenter = ref.get();
    if (!presenter || ref.killed() || presenter->uiType() != *step.screen) continue;
    auto shot = live_.find(presenter);
    ViewBase* view = presenter->viewBase();
    why = UITypeExtension::GetName(*step.screen) + " in state " + std::to_string(presenter->node().state().GetState()) +
          (shot != live_.end() && shot->second ? ", photographed" : ", not photographed") +
          (!view ? ", no view" : FindActive(view->sceneObject(), step.object) ? "" : ", no active " + step.object) +
          (TakesInput(*presenter) ? "" : ", under another screen");
  }
  return why;
}

eng::SceneObject* ScenarioDriver::DropTarget(const ScenarioStep& step, IUIPresenter& from) const {
  // The dragged object's own screen first (a dialog's drop area), else the top screen that holds it.
  if (ViewBase* own = from.viewBase())
    if (eng::SceneObject* there = FindActive(own->sceneObject(), step.to)) return there;
  ScenarioStep onto;
  onto.act = ScenarioStep::Act::Press;
  onto.object = step.to;
  IUIPresenter* holder = StepTarget(onto);
  ViewBase* view = holder ? holder->viewBase() : nullptr;
  return view ? FindActive(view->sceneObject(), step.to) : nullptr;
}

void ScenarioDriver::Pointer(int type, eng::Vector2 at) {
  engine_.Service<eng::ui::EventSystem>();
  eng::InputEvent event;
  event.type = static_cast<eng::InputEvent::Type>(type);
  event.position = at;
  engine_.Service<eng::InputState>().Enqueue(event);
}

std::string ScenarioDriver::StepLabel(size_t index) const {
  return "step " + std::to_string(index + 1) + " (" + options_.steps[index].Describe() + ")";
}

void ScenarioDriver::StepDone() {
  stepsDone_.push_back(frame_);
  ++step_;
  stepPhase_ = 0;
  stepPresenter_ = nullptr;
  stepNote_.clear();
}

void ScenarioDriver::DriveSteps() {
  if (step_ >= options_.steps.size() || tapReleaseFrame_ >= 0) return;
  if (!stepsDone_.empty() && frame_ < stepsDone_.back() + kStepGapFrames) return;
  const ScenarioStep& step = options_.steps[step_];
  const auto done = [this] { StepDone(); };
  // The steps that follow something else than a pointer of their own: a reading, a turn at rest, the pack draw's,
  // a request answered.
  if (step.act == ScenarioStep::Act::Story) return DriveReading(step, done);
  if (step.act == ScenarioStep::Act::Turn) return DriveTurnStep(step);
  if (DrivePackDrawStep(step, done)) return;
  if (step.act == ScenarioStep::Act::Expect) return DriveExpectStep(step);
  // A pointer's step: started on its target (phase 0), a drag's moves (phase 3), then the release (phase 1).
  if (stepPhase_ == 0) return StartStep(step);
  if (stepPhase_ == 3) return DriveDragMoves(step);
  EndPointerStep(step);
}

void ScenarioDriver::DriveTurnStep(const ScenarioStep& step) {
  std::string why;
  if (BattleTurnAtRest(step.opponentTurn, why))
    StepDone();
  else
    stepNote_ = StepLabel(step_) + ": " + why;
}

void ScenarioDriver::DriveExpectStep(const ScenarioStep& step) {
  const std::vector<ScenarioRequest> seen = requests();
  for (size_t i = expectFrom_; i < seen.size(); ++i) {
    if (seen[i].method != step.request) continue;
    const std::string status =
        std::to_string(seen[i].httpCode) + (seen[i].appStatus.empty() ? "" : " " + seen[i].appStatus);
    if (status != step.text) {
      stepNote_ = StepLabel(step_) + ": it was answered " + status;
      continue;
    }
    expectFrom_ = i + 1;
    StepDone();
    return;
  }
  if (stepNote_.empty()) stepNote_ = StepLabel(step_) + ": no such request yet";
}

void ScenarioDriver::StartStep(const ScenarioStep& step) {
  if (step.act == ScenarioStep::Act::Navigate) {
    StartNavigateStep(step);
    return;
  }
  if ((step.act == ScenarioStep::Act::Press || step.act == ScenarioStep::Act::Drag) &&
      (BattleTarget::Names(step.object) || BattleTarget::Names(step.to))) {
    StartBattleStep(step);
    return;
  }
  IUIPresenter* target = StepTarget(step);
  if (!target) {
    stepNote_ = StepLabel(step_) + " has no target: " + WhyNoTarget(step);
    return;
  }
  if (step.act == ScenarioStep::Act::Wait) return StepDone();
  if (step.act == ScenarioStep::Act::Read) {
    const std::string read = ReadShown(*target, step.object);
    if (read != step.text)
      stepNote_ = StepLabel(step_) + ": it reads \"" + Scrub(read) + "\"";
    else
      StepDone();
    return;
  }
  const eng::SceneObject* pressed = nullptr;
  if (!AimStep(step, *target, pressed)) return;
  if (step.act == ScenarioStep::Act::Drag) return StartDrag(step, *target, pressed);
  // A screen still leaving above the target (a toast fading out) takes the press and drops it.
  std::vector<const eng::SceneObject*> windows;
  if (UIController* ui = Core::uiController())
    for (const UIPresenterRef& ref : ChildPresentersOf(*ui))
      if (IUIPresenter* p = ref.get(); p && !ref.killed() && p->viewBase())
        windows.push_back(&p->viewBase()->sceneObject());
  if (std::string cover = CoverAt(target->viewBase()->sceneObject(), tapAt_, pressed, windows); !cover.empty()) {
    stepNote_ = StepLabel(step_) + ": its point is covered by " + cover;
    return;
  }
  if (PicturesDueBefore()) return;
  if (step.act == ScenarioStep::Act::Tap) ++taps_;
  stepPresenter_ = target;
  stepPhase_ = 1;
  stepFrame_ = frame_;
  Tap();
}

// A press changes what the screens up show: one whose picture is still due would be photographed showing what
// the press opened (a list's cell with the next dialog over it). One that only looks as an earlier picture is
// named with that picture now, as its wait would end; the step waits for any other (settling, under a fade, or
// like a picture taken before it came, which its wait photographs at its end).
bool ScenarioDriver::PicturesDueBefore() {
  for (const auto& [key, due] : picturesDue_) {
    if (!due.earlierFile.empty()) continue;
    stepNote_ = StepLabel(step_) + ": waits for the picture of " + due.name;
    return true;
  }
  for (const auto& [key, due] : picturesDue_) {
    shownIn_.push_back(due.name + " (in " + due.earlierFile + ")");
    live_[key] = true;
  }
  picturesDue_.clear();
  return false;
}

bool ScenarioDriver::AimStep(const ScenarioStep& step, IUIPresenter& target, const eng::SceneObject*& pressed) {
  if (step.act == ScenarioStep::Act::Tap) {
    // The tap-to-start stands once the title waits for it and its opening has come to rest.
    auto* view = dynamic_cast<TitleView*>(target.viewBase());
    if (lastTitleState_ != kTitleWaitTap || !view || view->IsTransitionAnim()) return false;
    tapAt_ = ScreenPointOf(view->sceneObject(), "ScreenButton");
    return true;
  }
  ViewBase* view = target.viewBase();
  eng::SceneObject* object = view ? FindActive(view->sceneObject(), step.object) : nullptr;
  if (!object) {
    stepNote_ = StepLabel(step_) + ": " + WhyNoTarget(step);
    return false;
  }
  tapAt_ = ScreenPointOf(*object);
  pressed = object;
  return true;
}

void ScenarioDriver::StartDrag(const ScenarioStep& step, IUIPresenter& target, const eng::SceneObject* pressed) {
  // A slot that is only a place (no graphic of its own) is dragged once its object has settled into it: the dealt
  // cards are still flying in before that.
  if (pressed && !pressed->GetComponent<eng::ui::Graphic>() &&
      std::none_of(pressed->children().begin(), pressed->children().end(),
                   [](const std::unique_ptr<eng::SceneObject>& child) { return child->activeInHierarchy(); })) {
    stepNote_ = StepLabel(step_) + ": nothing has settled on " + step.object + " yet";
    return;
  }
  eng::SceneObject* onto = DropTarget(step, target);
  if (!onto) {
    stepNote_ = StepLabel(step_) + " has nothing to drop on: no screen holds an active " + step.to;
    return;
  }
  dragFrom_ = tapAt_;
  dragTo_ = ScreenPointOf(*onto);
  dragMoves_ = 0;
  stepPresenter_ = &target;
  stepPhase_ = 3;
  stepFrame_ = frame_;
  Pointer(static_cast<int>(eng::InputEvent::Type::PointerDown), dragFrom_);
}

void ScenarioDriver::DriveDragMoves(const ScenarioStep& step) {
  // A vertical first move tells a drag out of a list that scrolls sideways from a scroll; then the way to the
  // target in even moves, a frame at rest on it, and the release there.
  const int moves = std::max(step.frames, 2);
  ++dragMoves_;
  eng::Vector2 at = dragTo_;
  const float up = dragTo_.y >= dragFrom_.y ? kDragFirstStep : -kDragFirstStep;
  const eng::Vector2 start(dragFrom_.x, dragFrom_.y + up);
  if (dragMoves_ == 1)
    at = start;
  else if (dragMoves_ <= moves) {
    const float t = static_cast<float>(dragMoves_ - 1) / static_cast<float>(moves - 1);
    at = eng::Vector2(start.x + (dragTo_.x - start.x) * t, start.y + (dragTo_.y - start.y) * t);
  }
  if (dragMoves_ <= moves + 1) {
    Pointer(static_cast<int>(eng::InputEvent::Type::PointerMove), at);
    return;
  }
  Pointer(static_cast<int>(eng::InputEvent::Type::PointerUp), dragTo_);
  stepPhase_ = 1;
  stepFrame_ = frame_;
}

void ScenarioDriver::EndPointerStep(const ScenarioStep& step) {
  // The pointer has gone up again; a field takes its focus in the frame that handles the release.
  if (frame_ < stepFrame_ + 3) return;
  if (step.act != ScenarioStep::Act::Type) return StepDone();
  // Typing: the tap focused the field; the text goes in as typed characters and the editing ends.
  IUIPresenter* target = StepTarget(step);
  eng::SceneObject* object = target && target == stepPresenter_ && target->viewBase()
                                 ? FindActive(target->viewBase()->sceneObject(), step.object)
                                 : nullptr;
  eng::ui::InputField* field = object ? object->GetComponentInChildren<eng::ui::InputField>() : nullptr;
  if (!field) {
    stepNote_ = StepLabel(step_) + " found no input field in " + step.object;
    stepPhase_ = 0;
    return;
  }
  if (!field->isFocused()) {
    stepNote_ = StepLabel(step_) + ": the tap did not focus " + step.object;
    stepPhase_ = 0;
    return;
  }
  field->AppendText(step.text);
  field->DeactivateInputField();
  if (field->text() != step.text) {
    Finish(false, StepLabel(step_) + ": the field kept " + std::to_string(field->text().size()) + " of " +
                      std::to_string(step.text.size()) + " bytes typed");
    return;
  }
  StepDone();
}

namespace {

// Frames between two taps of a reading: a line's first tap shows it whole, the next one lets it go.
constexpr int64_t kReadTapFrames = 6;

bool IsStoryScreen(UIType type) {
  return type == UIType::Story || type == UIType::Story_Title || type == UIType::Story_Narration;
}

}  // namespace

void ScenarioDriver::DriveReading(const ScenarioStep& step, const std::function<void()>& done) {
  UIController* ui = Core::IsEnable() ? Core::uiController() : nullptr;
  if (!ui) return;
  // The tutorial's prologue plays on the same story screens.
  const bool inStory = lastSequenceType_ == static_cast<int>(SequenceType::Story) ||
                       lastSequenceType_ == static_cast<int>(SequenceType::TutorialStory);
  if (inStory) storySeen_ = true;
  IUIPresenter* top = nullptr;
  for (const UIPresenterRef& ref : ui->presenters()) {
    IUIPresenter* presenter = ref.get();
    if (!presenter || ref.killed()) continue;
    const bool selecting = presenter->node().state().GetState() == static_cast<int>(UIPresenterState::SELECT);
    if (step.until && presenter->uiType() == *step.until && selecting) {
      auto shot = live_.find(presenter);
      if (shot != live_.end() && shot->second) {
        done();
        return;
      }
    }
    if (selecting && IsStoryScreen(presenter->uiType()) && TakesInput(*presenter)) top = presenter;
  }
  // Without a screen to wait for, the reading ends with the scene: the story sequence has been left.
  if (!step.until && storySeen_ && !inStory) {
    done();
    return;
  }
  if (!top) {
    stepNote_ = StepLabel(step_) + ": no story screen takes taps" + (inStory ? "" : " (the story has not begun)");
    return;
  }
  if (lastTapFrame_ >= 0 && frame_ < lastTapFrame_ + kReadTapFrames) return;
  if (PhotographReading()) return;
  // The story screen's tap area takes the taps for the title card and the narration over it too; the tap goes
  // to its upper left, clear of the texts, the talk window and the buttons.
  eng::SceneObject* area = nullptr;
  for (const UIPresenterRef& ref : ui->presenters())
    if (IUIPresenter* p = ref.get(); p && !ref.killed() && p->uiType() == UIType::Story && p->viewBase())
      area = FindActive(p->viewBase()->sceneObject(), "NextArea");
  eng::RectTransform* rect = area ? area->rectTransform() : nullptr;
  if (!rect) return;
  const auto corners = rect->GetWorldCorners();
  const eng::Vector3 point = corners[0] + (corners[2] - corners[0]) * 0.5f;
  const eng::Vector3 at(corners[0].x + (corners[2].x - corners[0].x) * 0.2f,
                        corners[0].y + (corners[2].y - corners[0].y) * 0.75f, point.z);
  tapAt_ = eng::Vector2(at);
  if (eng::ui::Canvas* canvas = eng::ui::FindCanvas(*area))
    if (eng::Camera* camera = canvas->eventCamera()) tapAt_ = eng::Vector2(camera->WorldToScreenPoint(at));
  ++storyTaps_;
  stepNote_ = StepLabel(step_) + ": " + std::to_string(storyTaps_) + " taps on the story so far";
  Tap();
}

std::string ScenarioDriver::Scrub(std::string text) const {
  const auto cut = [&text](const std::string& value, const std::string& key) {
    if (value.empty()) return;
    for (size_t at = 0; (at = text.find(value, at)) != std::string::npos;) {
      text.replace(at, value.size(), "<" + key + ">");
      at += key.size() + 2;
    }
  };
  for (const ScenarioStep& step : options_.steps)
    if (!step.secret.empty()) cut(step.text, step.secret);
  for (const auto& [key, value] : options_.secrets) cut(value, key);
  std::map<std::string, std::string> takeOver = takeOverValues_;
  AddTakeOverValues(takeOver);
  for (const auto& [value, key] : takeOver) cut(value, key);
  return text;
}

void ScenarioDriver::AddTakeOverValues(std::map<std::string, std::string>& values) {
  const auto players = PlayerDataManager::GetPlayerDataSet();
  const auto& info = players ? players->take_over_info : nullptr;
  if (!info) return;
  // Shorter texts would cut ordinary words and numbers out of the report.
  constexpr size_t kShortest = 3;
  if (info->id && info->id->size() >= kShortest) values.emplace(*info->id, "takeOverId");
  if (info->pw && info->pw->size() >= kShortest) values.emplace(*info->pw, "takeOverPassword");
}

void ScenarioDriver::ObserveTakeOver() { AddTakeOverValues(takeOverValues_); }

void ScenarioDriver::DriveTitle(IUIPresenter& title) {
  if (taps_ >= 2 || tapReleaseFrame_ >= 0 || lastTitleState_ != kTitleWaitTap) return;
  auto* view = dynamic_cast<TitleView*>(title.viewBase());
  if (auto* presenter = dynamic_cast<TitlePresenter*>(&title))
    titleScreenState_ = Korvet::Format("select state {0}, flags {1}, view {2}, opening {3}", presenter->selectStateValue(),
                                       static_cast<uint32_t>(presenter->stateFlag()), view ? "loaded" : "absent",
                                       view && view->IsTransitionAnim() ? "running" : "at rest");
  if (!view) return;
  const bool inTransition = view->IsTransitionAnim();
  tapAt_ = ScreenPointOf(view->sceneObject(), "ScreenButton");
  if (taps_ == 0) {
    firstTapInTransition_ = inTransition;
    Tap();
    ++taps_;
    return;
  }
  // The second tap once the opening has come to rest, a few frames after the first one let go.
  if (!inTransition && frame_ > lastTapFrame_ + 3) {
    Tap();
    ++taps_;
  }
}

eng::Vector2 ScenarioDriver::ScreenPointOf(eng::SceneObject& root, const std::string& name) {
  // The centre of the first object of that name below the root, through its canvas camera; the screen's centre
  // when there is no such object.
  eng::Transform* found = FindBelow(root.transform(), name);
  return found ? ScreenPointOf(found->sceneObject()) : eng::Vector2(eng::Screen::width() * 0.5f, eng::Screen::height() * 0.5f);
}

eng::Vector2 ScenarioDriver::ScreenPointOf(eng::SceneObject& object) {
  eng::Vector2 at(eng::Screen::width() * 0.5f, eng::Screen::height() * 0.5f);
  eng::SceneObject* found = &object;
  eng::RectTransform* rt = object.rectTransform();
  if (!rt) return at;
  auto corners = rt->GetWorldCorners();
  eng::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
  at = eng::Vector2(centre);
  if (eng::ui::Canvas* canvas = eng::ui::FindCanvas(*found))
    if (eng::Camera* camera = canvas->eventCamera()) at = eng::Vector2(camera->WorldToScreenPoint(centre));
  return at;
}

std::string ScenarioDriver::ReadShown(IUIPresenter& presenter, const std::string& path) {
  ViewBase* view = presenter.viewBase();
  eng::SceneObject* object = view ? FindActive(view->sceneObject(), path) : nullptr;
  if (!object) return "hidden";
  // The object's own text, else the first active one below it.
  if (auto* own = object->GetComponent<eng::ui::Text>()) return own->text();
  auto* below = object->GetComponentInChildren<eng::ui::Text>();
  return below ? below->text() : "shown";
}

std::string ScenarioDriver::CoverAt(eng::SceneObject& root, eng::Vector2 at, const eng::SceneObject* pressed,
                                    const std::vector<const eng::SceneObject*>& windows) {
  eng::ui::PointerEventData data;
  data.position = at;
  std::vector<eng::ui::RaycastResult> hits;
  eng::ui::EventSystem::current().RaycastAll(data, hits);
  // Nothing hit at all: the press reaches nothing either way, as before.
  if (hits.empty() || !hits.front().gameObject) return "";
  eng::SceneObject& hit = *hits.front().gameObject;
  if (hit.transform().IsChildOf(root.transform())) {
    // A window built inside the screen (the battle HUD's log, still closing) lies over the pressed object: its
    // view stands between the hit and the screen's root without holding the pressed object.
    // A view left behind by a screen that has gone is no window.
    if (pressed)
      for (eng::SceneObject* at = &hit; at && at != &root; at = at->parentObject())
        if (std::find(windows.begin(), windows.end(), at) != windows.end() &&
            !pressed->transform().IsChildOf(at->transform()))
          return at == &hit ? hit.name() : hit.name() + " of " + at->name();
    return "";
  }
  eng::SceneObject* screen = &hit;
  while (screen->parentObject() && !screen->GetComponent<ViewBase>()) screen = screen->parentObject();
  return screen == &hit ? hit.name() : hit.name() + " of " + screen->name();
}

void ScenarioDriver::DriveDownload(IUIPresenter& presenter, bool selecting) {
  if (auto* progress = dynamic_cast<DownLoadPresenter*>(&presenter)) {
    if (const BatchDownloadProgress* batch = progress->downloadProgress ? progress->downloadProgress->counts() : nullptr) {
      assetFiles_ = batch->num;
      assetFilesMax_ = batch->max;
      assetBytes_ = batch->size;
      assetBytesMax_ = batch->maxSize;
    }
    return;
  }
  // The scenario's answer to the download question: its decide button, once the question stands.
  if (presenter.uiType() != UIType::Download_Confirm || !selecting || confirmAnswered_ || tapReleaseFrame_ >= 0)
    return;
  ViewBase* view = presenter.viewBase();
  if (!view) return;
  tapAt_ = ScreenPointOf(view->sceneObject(), "DecideButton");
  confirmAnswered_ = true;
  Tap();
}

void ScenarioDriver::Tap() {
  engine_.Service<eng::ui::EventSystem>();
  eng::InputEvent down;
  down.type = eng::InputEvent::Type::PointerDown;
  down.position = tapAt_;
  engine_.Service<eng::InputState>().Enqueue(down);
  tapReleaseFrame_ = static_cast<int>(frame_ + 1);
  lastTapFrame_ = frame_ + 1;
}

void ScenarioDriver::Screenshot(IUIPresenter& presenter, const std::string& suffix) {
  ShotNamed(UITypeExtension::GetName(presenter.uiType()) + suffix);
}

// The burst of the tap that opened the screen may still be in flight over it (for up to a second): it is the
// finger's mark, not the screen's, so a picture (and the likeness of one to an earlier) leaves it out, and
// waiting it out would miss the screens that are up for a moment.
void ScenarioDriver::EndTapBurst() {
  if (UIController* ui = Core::IsEnable() ? Core::uiController() : nullptr; ui && ui->systemTransform())
    for (TapEffect* tap : ui->systemTransform()->sceneObject().GetComponentsInChildren<TapEffect>())
      if (tap->IsShowing()) tap->EndBurst();
}

const ScenarioDriver::ShotDigest* ScenarioDriver::EarlierShotLike(const std::string& base, bool sameBaseToo) {
  const auto counts = [&](const ShotDigest& s) { return sameBaseToo || s.base != base; };
  if (std::none_of(shotDigests_.begin(), shotDigests_.end(), counts)) return nullptr;
  EndTapBurst();
  eng::ui::Canvas::ForceUpdateCanvases();
  const uint64_t digest = PictureDigest(eng::render::Install(engine_).RenderScreen());
  for (const ShotDigest& s : shotDigests_)
    if (counts(s) && s.digest == digest) return &s;
  return nullptr;
}

void ScenarioDriver::ShotNamed(const std::string& base) {
  char prefix[16];
  std::snprintf(prefix, sizeof prefix, "%02d-", static_cast<int>(screenshots_.size() + 1));
  WriteShot(prefix + base + ".png", &base);
}

void ScenarioDriver::WriteShot(const std::string& name, const std::string* base) {
  EndTapBurst();
  eng::ui::Canvas::ForceUpdateCanvases();
  const eng::render::Framebuffer& fb = eng::render::Install(engine_).RenderScreen();
  std::string error;
  if (!eng::render::WritePng(fb, options_.outDir / name, &error)) {
    eng::Log::Warning("ScenarioDriver: " + name + " not written: " + error);
    return;
  }
  screenshots_.push_back(name);
  // A road's pictures are compared with each other; the gallery's are pictures of their own.
  if (base) {
    const uint64_t digest = PictureDigest(fb);
    for (const ShotDigest& earlier : shotDigests_)
      if (earlier.digest == digest && earlier.base != *base) {
        sameShots_.push_back(name + " = " + earlier.file);
        break;
      }
    shotDigests_.push_back({digest, *base, name, engine_.realtimeSinceStartup()});
  }
  if (IsBlank(fb)) blankShots_.push_back(name);
  if (eng::render::Install(engine_).stats().textGlyphs == 0) textlessShots_.push_back(name);
}

void ScenarioDriver::CheckGoal() {
  if (done_ || !Core::IsEnable()) return;
  NodeRef<SequenceManager> manager = Core::sequence();
  SequenceBase* sequence = manager ? manager->currentSequence().get() : nullptr;
  if (!sequence) return;
  const bool stepsDone = step_ >= options_.steps.size();
  switch (options_.goal) {
    case ScenarioGoal::TutorialDone: return CheckTutorialDone(stepsDone);
    case ScenarioGoal::Battle:
      if (battleOpened_) return CheckBattleOver(*sequence, stepsDone);
      return CheckHomeGoal(*sequence, stepsDone);
    case ScenarioGoal::Home:
    case ScenarioGoal::DeckRoad:
    case ScenarioGoal::Social:
    case ScenarioGoal::PackDraw:
    case ScenarioGoal::WholeBattle:
    case ScenarioGoal::Replay:
    case ScenarioGoal::Gallery: return CheckHomeGoal(*sequence, stepsDone);
    case ScenarioGoal::BattleEntry: return CheckBattleEntryGoal(*sequence, stepsDone);
    case ScenarioGoal::TutorialRoad: return CheckTutorialRoadGoal(*sequence, stepsDone);
    case ScenarioGoal::Tutorial: return CheckTutorialGoal(*sequence, stepsDone);
    case ScenarioGoal::NameEntry: return CheckNameEntryGoal(*sequence, stepsDone);
  }
}

void ScenarioDriver::CheckBattleOver(SequenceBase& sequence, bool stepsDone) {
  if (sequence.sequenceType != SequenceType::Home || !sequence.HasSequenceFlag(SequenceFlag::SetupDone)) return;
  if (std::find(sequences_.begin() + static_cast<std::ptrdiff_t>(battleOpenedAtSequence_), sequences_.end(),
                "Battle") == sequences_.end())
    return;
  if (HomePicturePending()) return;
  if (!stepsDone) return Finish(false, "Home was set up again after the battle before " + StepLabel(step_));
  if (std::string short_ = DirectionsShortOfGoal(); !short_.empty())
    return Finish(false, "Home was set up again after the battle's result, but " + short_);
  Finish(true, "Home is set up again after the battle's result");
}

std::string ScenarioDriver::HomeRouteFault() const {
  for (int login : {static_cast<int>(UIType::SimpleLogin), static_cast<int>(UIType::SimpleRegister)}) {
    // The gallery opens the login screens itself, over Home.
    if (screenTypesSeen_.count(login) && !gallery_)
      return "Home was reached through the login screen " + UITypeExtension::GetName(static_cast<UIType>(login));
  }
  std::vector<std::string> missing, stray;
  for (int s : kHomeRouteRequired)
    if (!routeStates_.count(s)) missing.push_back(std::to_string(s));
  for (int s : routeStates_)
    if (!kHomeRouteAllowed.count(s)) stray.push_back(std::to_string(s));
  if (!missing.empty() || !stray.empty())
    return "Home was set up, but the title's route missed states [" + Join(missing, ",") + "] or went through [" +
           Join(stray, ",") + "]";
  return {};
}

void ScenarioDriver::CheckHomeGoal(SequenceBase& sequence, bool stepsDone) {
  if (sequence.sequenceType != SequenceType::Home || !sequence.HasSequenceFlag(SequenceFlag::SetupDone)) return;
  if (!collectionBefore_) collectionBefore_ = CollectionNow();
  if (std::string fault = HomeRouteFault(); !fault.empty()) return Finish(false, fault);
  // Home's picture first (it is taken once the bars have faded in).
  if (HomePicturePending()) return;
  // The goals that go on from Home: a battle, a replay (its battle first when the script plays one), the whole
  // battle, the gallery.
  switch (options_.goal) {
    case ScenarioGoal::Battle: return OpenFreeBattle();
    case ScenarioGoal::Replay:
      if (!battleOpened_ && ReplayPlaysBattle()) return OpenFreeBattle();
      if (const auto verdict = ReplayVerdict()) {
        if (!stepsDone) Finish(false, "Home was set up again after the replay before " + StepLabel(step_));
        else Finish(verdict->first, verdict->second);
      }
      return;
    case ScenarioGoal::WholeBattle: return CheckWholeBattleGoal();
    case ScenarioGoal::Gallery: return DriveGallery();
    default: break;
  }
  if (!stepsDone) return;
  // A road from Home and back names itself; Home alone is met once set up (after every step of its script).
  static const std::map<ScenarioGoal, const char*> kRoads = {{ScenarioGoal::DeckRoad, "the deck road"},
                                                             {ScenarioGoal::Social, "the social road"},
                                                             {ScenarioGoal::PackDraw, "the pack draw"}};
  if (const auto road = kRoads.find(options_.goal); road != kRoads.end())
    return Finish(true, std::string("Home is set up again after ") + road->second);
  Finish(true, "Home's setup is done" + std::string(options_.steps.empty() ? "" : " after every step"));
}

void ScenarioDriver::CheckBattleEntryGoal(SequenceBase& sequence, bool stepsDone) {
  if (sequence.sequenceType != SequenceType::BattleMatch) return;
  if (!stepsDone) return Finish(false, "BattleMatch was entered before " + StepLabel(step_));
  if (!battleCacheSet_) return Finish(false, "BattleMatch was entered without its battle cache");
  Finish(true, "BattleMatch was entered with " + battleCache_);
}

void ScenarioDriver::CheckTutorialRoadGoal(SequenceBase& sequence, bool stepsDone) {
  if (sequence.sequenceType == SequenceType::Home) return Finish(false, "a new player was sent to Home");
  if (sequence.sequenceType != SequenceType::TutorialDownload || !stepsDone) return;
  Finish(true, "the new player's tutorial reached TutorialDownload after every step");
}

void ScenarioDriver::CheckTutorialGoal(SequenceBase& sequence, bool stepsDone) {
  if (sequence.sequenceType == SequenceType::Home) return Finish(false, "a new player was sent to Home");
  if (sequence.sequenceType != SequenceType::TutorialStory) return;
  std::vector<std::string> missing;
  for (int s : {19, 20, 21, 22, 23})
    if (std::find(titleStates_.begin(), titleStates_.end(), s) == titleStates_.end())
      missing.push_back(std::to_string(s));
  if (!missing.empty())
    return Finish(false, "the title handed over to TutorialStory without states [" + Join(missing, ",") + "]");
  if (!stepsDone) return Finish(false, "the title handed over to TutorialStory before " + StepLabel(step_));
  Finish(true, "the title handed the named player to TutorialStory");
}

void ScenarioDriver::CheckNameEntryGoal(SequenceBase& sequence, bool stepsDone) {
  // A new player: the hand-off to a tutorial sequence, or the name screen up after the PlayerName report.
  switch (sequence.sequenceType) {
    case SequenceType::TutorialStory:
    case SequenceType::TutorialGacha:
    case SequenceType::TutorialBattle:
    case SequenceType::TutorialDownload: {
      const std::string name = SequenceName(static_cast<int>(sequence.sequenceType));
      if (!stepsDone) return Finish(false, "the title handed over to " + name + " before " + StepLabel(step_));
      return Finish(true, "the title handed the new player to " + name);
    }
    case SequenceType::Home: return Finish(false, "a new player was sent to Home");
    default: break;
  }
  bool reported = false;
  {
    std::lock_guard lock(shared_->mutex);
    for (size_t i = 0; i < shared_->requests.size(); ++i)
      if (shared_->requests[i].method == "player/notify_action" && shared_->actionTypes[i] == kPlayerNameAction)
        reported = true;
  }
  if (!reported || !stepsDone) return;
  for (const auto& [key, shot] : live_) {
    const auto* presenter = static_cast<const IUIPresenter*>(key);
    if (shot && presenter->uiType() == UIType::UserNameRegister)
      return Finish(true, "the user name screen is up after the PlayerName report");
  }
}

void ScenarioDriver::OpenFreeBattle() {
  // What Home's free battle button hands over: the battle type and the player's current deck.
  VM* vm = Core::vm();
  const auto players = PlayerDataManager::GetPlayerDataSet();
  if (!vm || !vm->cache || !vm->sequence || !players) {
    Finish(false, "Home was set up, but there is no player data or sequence manager to open the battle with");
    return;
  }
  auto entry = std::make_shared<BattleMatchCache>();
  entry->battleType = BattleConstDefines::BattleType::Free;
  entry->deckId = players->GetCurrentDeckID();
  vm->cache->Set(CacheKey::BattleMatch, entry);
  vm->sequence->ChangeSequence(SequenceType::BattleMatch,
                               BattleConstDefines::ToChangeScreenEffectType(BattleConstDefines::BattleType::Free), false);
  battleOpened_ = true;
  battleOpenedAtSequence_ = sequences_.size();
}

std::optional<ScenarioDriver::Collection> ScenarioDriver::CollectionNow() {
  const auto players = PlayerDataManager::GetPlayerDataSet();
  if (!players || !players->t_deck_list) return std::nullopt;
  Collection now;
  for (const auto& deck : *players->t_deck_list)
    if (deck) now.decks[deck->id] = {deck->name.value_or(""), 0};
  if (players->t_deck_card_list)
    for (const auto& line : *players->t_deck_card_list)
      if (auto it = line ? now.decks.find(line->t_deck_id) : now.decks.end(); it != now.decks.end())
        it->second.second += line->num;
  if (players->t_card_list)
    for (const auto& card : *players->t_card_list)
      if (card) now.cards[card->m_card_id] = card->num;
  if (players->t_item_list)
    for (const auto& item : *players->t_item_list) {
      if (!item) continue;
      now.items[item->m_item_id] = item->num;
      if (item->m_item_id == kScenarioDustItem) now.dust = item->num;
    }
  return now;
}

std::string ScenarioDriver::CardChangeLines(const Collection& after, const char* none) const {
  std::string out;
  for (const auto& [card, copies] : after.cards) {
    auto it = collectionBefore_->cards.find(card);
    const int32_t before = it == collectionBefore_->cards.end() ? 0 : it->second;
    if (copies == before) continue;
    out += "card " + std::to_string(card) + ": copies " + std::to_string(before) + " -> " + std::to_string(copies) + "\n";
  }
  return out.empty() ? std::string(none) + "\n" : out;
}

std::string ScenarioDriver::CollectionLines() const {
  const std::optional<Collection> after = CollectionNow();
  if (!collectionBefore_ || !after) return "decks: not read\n";
  std::string out = "decks: " + std::to_string(collectionBefore_->decks.size()) + " -> " +
                    std::to_string(after->decks.size());
  for (const auto& [id, deck] : after->decks)
    if (!collectionBefore_->decks.count(id))
      out += ", new deck \"" + deck.first + "\" with " + std::to_string(deck.second) + " cards";
  out += "\n";
  out += CardChangeLines(*after, "cards: no copies changed");
  out += "dust: " + std::to_string(collectionBefore_->dust) + " -> " + std::to_string(after->dust) + "\n";
  return out;
}

void ScenarioDriver::Finish(bool success, std::string reason) {
  if (done_) return;
  done_ = true;
  succeeded_ = success;
  reason_ = std::move(reason);
  if (success) {
    goalFrame_ = frame_;
    goalSeconds_ = engine_.realtimeSinceStartup() - startedAt_;
  }
}

std::string ScenarioDriver::LanguageLine() const {
  VM* vm = Core::IsEnable() ? Core::vm() : nullptr;
  LocalizeManager* texts = vm ? vm->localizeManager.get() : nullptr;
  if (!texts) return "language: no localisation manager\n";
  std::vector<std::string> sources;
  for (const auto& s : texts->sourcesRead())
    sources.push_back(s.path + (s.phrases < 0 ? " missing" : " " + std::to_string(s.phrases)));
  return "language: " + Korvet::nsLanguageTypeExtension::GetLocalizeName(texts->currentLanguage) + ", " +
         (texts->initialized() ? "loaded" : "not loaded") + "; sources (phrases): " +
         (sources.empty() ? std::string("none") : Join(sources, ", ")) + "\n";
}

std::string ScenarioDriver::AssetLine() const {
  VM* vm = Core::IsEnable() ? Core::vm() : nullptr;
  AssetBundleManager* bundles = vm ? vm->assetBundles.get() : nullptr;
  if (!bundles) return "asset bundles: no asset bundle manager\n";
  int shipped = 0, downloaded = 0;
  for (const auto& [name, bound] : bundles->binder().dataBase) (bound.from == AssetBundleFrom::Remote ? downloaded : shipped)++;
  return "asset bundles: " + std::to_string(shipped + downloaded) + " bound (" + std::to_string(shipped) +
         " shipped, " + std::to_string(downloaded) + " downloaded)\n";
}

void ScenarioDriver::ObserveCaches() {
  if (!Core::IsEnable()) return;
  NodeRef<SequenceManager> manager = Core::sequence();
  auto* story = manager ? dynamic_cast<StorySequence*>(manager->currentSequence().get()) : nullptr;
  if (story && story->cache) storyScript_ = story->cache->GetScenarioAssetpath();
  VM* vm = Core::vm();
  CacheManager* cache = vm ? vm->cache.get() : nullptr;
  if (!cache || !cache->ContainsKey(CacheKey::BattleMatch)) return;
  std::shared_ptr<BattleMatchCache> match;
  try {
    match = cache->Get<BattleMatchCache>(CacheKey::BattleMatch);
  } catch (const std::exception&) {
    return;
  }
  if (!match) return;
  battleCacheSet_ = true;
  battleCache_ = "type " + std::to_string(static_cast<int>(match->battleType)) + ", deck " +
                 std::to_string(match->deckId) + ", stage battle " + std::to_string(match->stageBattleId);
}

std::string ScenarioDriver::StoryLines() const {
  std::vector<std::string> includes;
  int scriptErrors = 0;
  std::string firstScriptError;
  {
    std::lock_guard lock(shared_->mutex);
    includes = shared_->storyIncludes;
    scriptErrors = shared_->storyScriptErrors;
    firstScriptError = shared_->firstStoryScriptError;
  }
  if (storyScript_.empty() && !battleCacheSet_ && storyTaps_ == 0 && !storyPlayed_ && mapCommands_.empty() &&
      includes.empty() && scriptErrors == 0)
    return {};
  std::string out = "story: script " + (storyScript_.empty() ? std::string("none") : storyScript_) + ", " +
                    std::to_string(storyTaps_) + " taps\n" + StoryPlayLines(includes, scriptErrors, firstScriptError);
  if (battleCacheSet_) out += "battle match cache: " + battleCache_ + "\n";
  return out;
}

std::string ScenarioDriver::TutorialStepLine() const {
  std::vector<std::string> steps;
  std::lock_guard lock(shared_->mutex);
  for (size_t i = 0; i < shared_->requests.size() && i < shared_->tutorialSteps.size(); ++i) {
    if (shared_->tutorialSteps[i] < 0) continue;
    const ScenarioRequest& r = shared_->requests[i];
    steps.push_back(std::to_string(shared_->tutorialSteps[i]) + " " + std::to_string(r.httpCode) +
                    (r.appStatus.empty() ? "" : " " + r.appStatus));
  }
  return "tutorial steps (" + std::to_string(steps.size()) + "): " + (steps.empty() ? "none" : Join(steps, ", ")) + "\n";
}

std::string ScenarioDriver::LastScreen() const { return screens_.empty() ? "none" : screens_.back(); }

IUIPresenter* ScenarioDriver::TopPresenter(bool stackedOnly) {
  // The loading screens passed over; the presenters built inside others (a battle dialog, a list's cells) come
  // after the stacked ones.
  UIController* ui = Core::IsEnable() ? Core::uiController() : nullptr;
  IUIPresenter* top = nullptr;
  if (ui)
    for (const UIPresenterRef& ref : stackedOnly ? ui->presenters() : Screens(*ui))
      if (IUIPresenter* p = ref.get(); p && !ref.killed() && p->uiType() != UIType::NowLoading_Simple) top = p;
  return top;
}

std::string ScenarioDriver::TopScreenNote() const {
  // The screens the run stands on, bottom first, when a later one (a toast, a dialog) has gone again.
  IUIPresenter* top = TopPresenter(true);
  if (!top || UITypeExtension::GetName(top->uiType()) == LastScreen()) return {};
  std::vector<std::string> up;
  for (const UIPresenterRef& ref : Core::uiController()->presenters())
    if (IUIPresenter* p = ref.get(); p && !ref.killed())
      up.push_back(UITypeExtension::GetName(p->uiType()) + " " + std::to_string(p->node().state().GetState()));
  return "; top screen: " + UITypeExtension::GetName(top->uiType()) + " (screens up, with their states: " +
         Join(up, ", ") + ")";
}

std::string ScenarioDriver::LastTrouble() const {
  std::string out;
  // The texts of the screen on top (a dialog's own texts).
  IUIPresenter* top = TopPresenter();
  std::vector<std::string> texts;
  if (auto* dialog = dynamic_cast<SystemDialogPresenter*>(top); dialog && dialog->model) {
    for (const std::string* t : {&dialog->model->titleLabel, &dialog->model->messageLabel,
                                 &dialog->model->extraMessageLabel})
      if (!t->empty()) texts.push_back(*t);
  }
  // A toast that has gone again says more than the screen it stood over.
  const bool toastGone = LastScreen() == "Toast" && (!top || top->uiType() != UIType::Toast) && !lastToast_.empty();
  if (toastGone) out += "; the toast said: \"" + Redact(lastToast_) + "\"";
  if (!toastGone && texts.empty() && top) texts = ViewTexts(top->viewBase());
  if (!texts.empty()) out += "; screen text: \"" + Redact(Join(texts, " / ")) + "\"";
  std::lock_guard lock(shared_->mutex);
  if (!shared_->lastError.empty()) out += "; last error: " + shared_->lastError;
  return out;
}

std::string ScenarioDriver::Summary() const {
  std::ostringstream out;
  out << "run: " << options_.label << "\n";
  out << "path: " << Join(sequences_, " -> ") << "\n";
  std::vector<std::string> states;
  for (int s : titleStates_) states.push_back(std::to_string(s));
  out << "title states: " << Join(states, " ") << "\n";
  out << "screens: " << Join(screens_, ", ") << "\n";
  {
    std::lock_guard lock(shared_->mutex);
    out << "requests (" << shared_->requests.size() << "):\n";
    for (const ScenarioRequest& r : shared_->requests) {
      out << "  " << Redact(r.method) << " " << r.httpCode;
      if (!r.appStatus.empty()) out << " " << r.appStatus;
      out << "\n";
    }
    out << "screenshots: " << Join(screenshots_, ", ") << "\n";
    if (!blankShots_.empty()) out << "blank screenshots: " << Join(blankShots_, ", ") << "\n";
    if (!textlessShots_.empty()) out << "screenshots without text: " << Join(textlessShots_, ", ") << "\n";
    if (!sameShots_.empty()) out << "identical screenshots: " << Join(sameShots_, ", ") << "\n";
    if (!shownIn_.empty()) out << "parts shown in an earlier picture: " << Join(shownIn_, ", ") << "\n";
    out << "lines: " << shared_->warnings << " warnings, " << shared_->errors << " errors, " << shared_->exceptions
        << " exceptions\n";
  }
  out << LanguageLine() << AssetLine();
  {
    std::lock_guard lock(shared_->mutex);
    out << "asset download: " << (shared_->assetDownload.empty() ? "not run" : shared_->assetDownload);
  }
  if (confirmAnswered_) out << ", asked and answered Download";
  if (assetFilesMax_ > 0)
    out << ", " << assetFiles_ << " of " << assetFilesMax_ << " files, " << assetBytes_ << " of " << assetBytesMax_
        << " bytes";
  out << "\n";
  if (!titleScreenState_.empty()) out << "title screen: " << titleScreenState_ << "\n";
  out << "taps: " << taps_ << (taps_ > 0 ? (firstTapInTransition_ ? " (first in the opening)" : " (first at rest)") : "")
      << "\n";
  out << StoryLines();
  if (options_.scripted) {
    out << "steps (" << stepsDone_.size() << " of " << options_.steps.size() << " done):\n";
    for (size_t i = 0; i < options_.steps.size(); ++i) {
      out << "  " << i + 1 << " " << options_.steps[i].Describe() << ": ";
      if (i < stepsDone_.size()) out << "done at frame " << stepsDone_[i] << "\n";
      else out << (i == step_ ? "not reached" : "not begun") << "\n";
    }
  }
  // The channel bridge's calls by name (a role update with its kind); their arguments carry the account.
  if (auto* bridge = dynamic_cast<plat::android::ScriptedActivity*>(
          engine_.Service<plat::android::Runtime>().currentActivity().get())) {
    std::vector<std::string> calls;
    for (const plat::android::RecordedCall& call : bridge->calls()) {
      std::string name = call.method;
      if (name == "UpdateRoleInfo" && !call.args.empty())
        if (const auto* kind = std::get_if<int32_t>(&call.args.front())) name += " " + std::to_string(*kind);
      calls.push_back(std::move(name));
    }
    out << "bridge calls: " << (calls.empty() ? std::string("none") : Join(calls, ", ")) << "\n";
  }
  // The manager outlives the VM's reference to it, which start-up may never set.
  if (const auto players = PlayerDataManager::GetPlayerDataSet(); players && players->t_player)
    out << "player: display id " << players->t_player->display_id << "\n";
  // A replay run's own battle, when it plays one, is reported as the battle road's.
  if (PlaysBattle() || (options_.goal == ScenarioGoal::Replay && battleOpened_)) {
    out << "battle requests (" << battleSent_.size() << "):\n";
    for (const std::string& r : battleSent_) out << "  " << r << "\n";
    out << "battle messages taken (" << battleTaken_.size() << "): " << Join(battleTaken_, ", ") << "\n";
    out << "battle actions taken (" << battleActions_.size() << "): " << Join(battleActions_, ", ") << "\n";
    out << BattleConnectionLines();
    out << BattleReportLines();
    out << DirectionLines();
  }
  if (options_.goal == ScenarioGoal::WholeBattle) out << WholeBattleLines();
  if (options_.goal == ScenarioGoal::DeckRoad) out << CollectionLines();
  if (options_.goal == ScenarioGoal::Social) out << BadgeLines();
  if (options_.goal == ScenarioGoal::PackDraw) out << PackDrawLines();
  if (options_.goal == ScenarioGoal::TutorialDone) out << TutorialLines();
  if (options_.goal == ScenarioGoal::Gallery) out << GalleryLines();
  if (options_.goal == ScenarioGoal::Replay || options_.goal == ScenarioGoal::WholeBattle) out << ReplayLines();
  if (WatchesTutorialBattle()) {
    out << "battle requests (" << battleSent_.size() << "):\n";
    for (const std::string& r : battleSent_) out << "  " << r << "\n";
    out << "battle messages taken (" << battleTaken_.size() << "): " << Join(battleTaken_, ", ") << "\n";
    out << TutorialRoadLines();
  }
  const char* goal = options_.goal == ScenarioGoal::Home       ? "home"
                     : options_.goal == ScenarioGoal::Tutorial ? "tutorial"
                     : options_.goal == ScenarioGoal::Battle   ? (options_.directions ? "directions" : "battle")
                     : options_.goal == ScenarioGoal::DeckRoad ? "deck-road"
                     : options_.goal == ScenarioGoal::BattleEntry ? "battle-entry"
                     : options_.goal == ScenarioGoal::Social      ? "social"
                     : options_.goal == ScenarioGoal::PackDraw ? "pack-draw"
                     : options_.goal == ScenarioGoal::TutorialDone ? "tutorial-done"
                     : options_.goal == ScenarioGoal::WholeBattle ? "whole-battle"
                     : options_.goal == ScenarioGoal::Replay   ? "replay"
                     : options_.goal == ScenarioGoal::TutorialRoad ? "tutorial-road"
                     : options_.goal == ScenarioGoal::Gallery      ? "gallery"
                                                               : "name";
  out << "goal: " << goal << ": "
      << (succeeded_ ? "met" : (done_ ? "failed" : "not reached")) << " (" << Redact(reason_) << ")\n";
  if (goalFrame_) {
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, " (%.1f s)", goalSeconds_);
    out << "frame: " << *goalFrame_ << seconds << "\n";
  }
  else out << "frame: " << frame_ << "\n";
  char clocks[96];
  std::snprintf(clocks, sizeof clocks, "run time: %.1f s on the client's clock, %.1f s on the wall clock\n",
                clockSeconds_, wallSecondsSpent_);
  out << clocks;
  out << FrameTimeLines();
  return Scrub(out.str());
}

void ScenarioDriver::NoteFrameTime(double milliseconds) {
  const std::string kind = sequences_.empty() ? std::string("start") : sequences_.back();
  auto it = std::find_if(frameTimes_.begin(), frameTimes_.end(), [&](const auto& k) { return k.first == kind; });
  if (it == frameTimes_.end()) it = frameTimes_.insert(frameTimes_.end(), {kind, {}});
  it->second.push_back(static_cast<float>(milliseconds));
}

std::string ScenarioDriver::FrameTimeLines() const {
  constexpr double kBudgetMs = 1000.0 / 60.0;
  auto line = [&](const char* label, std::vector<float> ms) {
    if (ms.empty()) return std::string();
    double sum = 0;
    int over = 0;
    for (float m : ms) {
      sum += m;
      over += m > kBudgetMs ? 1 : 0;
    }
    std::sort(ms.begin(), ms.end());
    const size_t p99 = std::min(ms.size() - 1, static_cast<size_t>(static_cast<double>(ms.size()) * 0.99));
    char text[192];
    std::snprintf(text, sizeof text, "%s%zu frames, mean %.2f ms, p99 %.2f ms, worst %.2f ms, %d over 16.7 ms\n", label,
                  ms.size(), sum / static_cast<double>(ms.size()), ms[p99], ms.back(), over);
    return std::string(text);
  };
  std::vector<float> all;
  for (const auto& [kind, ms] : frameTimes_) all.insert(all.end(), ms.begin(), ms.end());
  if (all.empty()) return {};
  std::string out = line("frame time (main thread's processor time): ", all);
  for (const auto& [kind, ms] : frameTimes_) out += line(("  " + kind + ": ").c_str(), ms);
  return out;
}

bool ScenarioDriver::WriteSummary(std::string* error) const {
  std::ofstream file(options_.outDir / "summary.txt", std::ios::trunc);
  file << Summary();
  if (!file) {
    if (error) *error = "cannot write " + (options_.outDir / "summary.txt").string();
    return false;
  }
  return true;
}

std::string ScenarioDriver::Redact(std::string text) {
  for (const char* name : {"X-TOKEN", "X-PASSWORD", "X-SDK-TOKEN", "x-token", "x-password", "x-sdk-token"}) {
    size_t at = 0;
    const std::string key = name;
    while ((at = text.find(key, at)) != std::string::npos) {
      size_t value = at + key.size();
      while (value < text.size() && (text[value] == ':' || text[value] == '=' || text[value] == ' ')) ++value;
      size_t end = value;
      while (end < text.size() && text[end] != '\n' && text[end] != ',' && text[end] != ';' && text[end] != ' ' &&
             text[end] != '&')
        ++end;
      if (end > value) text.replace(value, end - value, "<redacted>");
      at = value;
    }
  }
  return text;
}

}  // namespace Vantor
