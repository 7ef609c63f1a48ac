/*
 * Steps a scripted scene through the states Nop, Bind, Setup, WaitRun, Run, WaitComplete and
 * Complete, one OnUpdateState call at a time. Calls from outside mostly raise a flag that a later
 * update consumes, so a request can arrive before the state that answers it. Bind runs the Lua
 * chunks and resumes the scene function, which fills the action list; Setup turns that list into
 * preloads; Run walks it and queues the players the actions create. A failure before Run empties
 * the list and goes on to Setup, while one during Run jumps to Complete.
 */
#include "features/story/orn/OrnInterpreter.h"

#include <exception>

#include "assets/LocalizeManager.h"
#include "assets/PathUtility.h"
#include "assets/T.h"
#include "assets/download/AssetRelativeName.h"
#include "core/app/Core.h"
#include "core/app/VM.h"
#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"
#include "data/player/PlayerDataManager.h"
#include "features/sdk/SDKManager.h"
#include "features/story/scene/StoryLogPresenter.h"
#include "features/story/scene/StoryPresenter.h"
#include "features/story/scene/StorySceneLayouts.h"
#include "features/story/scene/StorySceneObjects.h"
#include "features/story/scene/StoryView.h"
#include "platform/engine/assets/AssetTypes.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/ui/Canvas.h"
#include "ui/dialog/SystemDialogViewModel.h"
#include "ui/presenter/UIAnswer.h"
#include "ui/screens/UIController.h"

namespace Vantor::Orn {

namespace {

using S = OrnInterpreter::State;
using F = OrnInterpreter::Flag;

// Size of the start table, so the valid kinds are 0 to 23. A kind outside that range is ignored on
// registration and logged when an action carries it.
constexpr int kActionKinds = 24;

// One table shared by every interpreter. As a function-local static it is built on first use, so a
// registration made during static initialisation still finds it ready.
std::array<OrnInterpreter::ActionStart, kActionKinds>& ActionStarts() {
  static std::array<OrnInterpreter::ActionStart, kActionKinds> rows;
  return rows;
}

int ToInt(S s) { return static_cast<int>(s); }

// Falls back to the number when the enum has no name for the kind, so a log line can still be
// traced to the script's action.
std::string ActionTypeName(const OrnAction& action) {
  const std::string_view name = Korvet::EnumMemberName(static_cast<OrnActionType>(action.action()));
  return name.empty() ? std::to_string(action.action()) : std::string(name);
}

// An absent, an empty and a "none" effect all mean the same here: nothing to load.
bool HasEffect(const OptionalText& effect) {
  return effect && !effect->empty() && *effect != OrnInterpreter::noneEffect;
}

}  // namespace

const std::string OrnInterpreter::noneEffect = "none";

// Registering a kind again replaces its earlier start.
void OrnInterpreter::SetActionStart(OrnActionType type, ActionStart start) {
  const auto index = static_cast<int32_t>(type);
  if (index >= 0 && index < kActionKinds) ActionStarts()[static_cast<size_t>(index)] = std::move(start);
}

// Null covers both a kind out of range and a row nobody filled. The pointer leads into the shared
// table, so a later SetActionStart for that kind changes what it points to.
const OrnInterpreter::ActionStart* OrnInterpreter::GetActionStart(int32_t type) {
  if (type < 0 || type >= kActionKinds) return nullptr;
  const ActionStart& row = ActionStarts()[static_cast<size_t>(type)];
  return row ? &row : nullptr;
}

// Path characters fail the test, so "fx_01-a" passes while "fx/01", "..", "a.b" and the empty name
// do not.
bool OrnInterpreter::IsPlainName(std::string_view name) {
  if (name.empty()) return false;
  for (char c : name) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

OrnInterpreter::OrnInterpreter(IBehaviour* parent, eng::Transform* transform, bool storyMode)
    : NUIBehaviour(parent, transform) {
  flag.SetFlag(F::Story, storyMode);
}

OrnInterpreter::~OrnInterpreter() = default;

void OrnInterpreter::Setup(const std::string& scriptPath) {
  OrnInterpreterSetting made;
  made.scriptPath = scriptPath;
  Setup(std::move(made));
}

// Only Nop consumes the Bind flag, so the script starts loading on an update, not inside this
// call.
void OrnInterpreter::Setup(OrnInterpreterSetting value) {
  setting = std::move(value);
  flag.AddFlag(F::Bind);
}

// Hides the characters and effects but leaves the background layer showing. Outside story mode it
// does nothing.
void OrnInterpreter::SetStoryResult() {
  if (!flag.HasFlag(F::Story)) return;
  StoryBgView* bg = storyBgView();
  if (!bg) return;
  if (bg->m_CharacterAnchor) bg->m_CharacterAnchor->sceneObject().SetActive(false);
  if (bg->m_EffectLayer) bg->m_EffectLayer->sceneObject().SetActive(false);
}

// Every queued player gets the press, not just the head. Players that are neither text nor UI
// ignore it.
void OrnInterpreter::Next() {
  for (auto& player : players) {
    if (auto* text = dynamic_cast<Story::TextPlayer*>(player.get())) {
      text->Next();
    } else if (auto* ui = dynamic_cast<Story::UIPlayer*>(player.get())) {
      ui->Next();
    }
  }
}

// Only records the press; UpdateRun opens the dialog. Auto goes off at once and stays off even if
// the player then declines to skip.
void OrnInterpreter::Skip() {
  if (flag.HasFlag(F::WaitUI)) return;
  flag.AddFlag(F::OnPressSkip);
  flag.DelFlag(F::Auto);
}

void OrnInterpreter::OpenLog() {
  if (flag.HasFlag(F::WaitUI)) return;
  flag.AddFlag(F::OnPressLog);
}

// Only queues the name. The file runs after the scene function next yields "break" or ends, so a
// script cannot use what it defines before then.
void OrnInterpreter::Source(const std::string& includePath) {
  sources.push_back(includePath);
  flag.AddFlag(F::Include);
}

void OrnInterpreter::Add(std::shared_ptr<OrnAction> action) {
  if (!action) return;
  Debug::Log(Korvet::Format("Add:{0}", ActionTypeName(*action)));
  actions.push_back(std::move(action));
}

void OrnInterpreter::AddPlayer(std::unique_ptr<Story::IOrnPlayer> player) {
  if (player) players.push_back(std::move(player));
}

StoryView* OrnInterpreter::storyView() const { return storyPresenter ? storyPresenter->view() : nullptr; }

StoryBgView* OrnInterpreter::storyBgView() const { return storyBg ? storyBg->view() : nullptr; }

// ---- the frame

void OrnInterpreter::OnUpdateState() {
  SubState& s = state();
  switch (static_cast<S>(s.GetState())) {
    case S::Nop:
      if (flag.OneTimeFlag(F::Setup)) {
        s.SetState(ToInt(S::Setup), true);
      } else if (flag.OneTimeFlag(F::Bind)) {
        s.SetState(ToInt(S::Bind), true);
      }
      break;
    case S::Bind:
      UpdateBind(s);
      break;
    case S::Setup:
      UpdateSetup(s);
      break;
    // Run may be called while the script is still loading: the flag stays raised until this state
    // takes it.
    case S::WaitRun:
      if (flag.OneTimeFlag(F::Run)) s.SetState(ToInt(S::Run), true);
      break;
    case S::Run:
      UpdateRun(s);
      break;
    // Every action has been started by now, but the players they queued may still be running.
    case S::WaitComplete:
      if (DrainFinished()) s.SetState(ToInt(S::Complete), true);
      break;
    case S::Complete:
      break;
  }
}

// ---- Bind: run the script, with its includes

void OrnInterpreter::UpdateBind(SubState& s) {
  // The child state holds the step within Bind: 0 loads the main script, 1 resumes the scene
  // function, 2 loads includes. RunChunk makes the move from 0 to 1 once the main chunk has run.
  SubState& child = s.GetChild();
  if (s.IsOnEnter()) child.SetState(0);
  switch (child.GetState()) {
    case 0: {
      if (child.IsOnEnter()) {
        // The load can outlast this node, so the callback holds a NodeRef and checks it instead of
        // capturing a bare pointer.
        NodeRef<OrnInterpreter> self(this);
        const std::string name = setting.scriptPath;
        if (!LoadScript(name, [self, name](const std::string& text) {
              if (OrnInterpreter* node = self.get()) node->RunChunk(text, name, true);
            })) {
          FailBeforeRun("the script name is refused");
          return;
        }
      }
      bool failed = false;
      // The state tests keep a scene that RunChunk has already moved on, or already failed, from
      // being failed a second time.
      if (ScriptLoadsSettled(&failed) && failed && child.IsState(0) && s.IsState(ToInt(S::Bind)))
        FailBeforeRun("the script did not load");
      break;
    }
    case 1: {
      // One resume pass a frame: a "break" holds the scene function until the next frame even when a
      // pending loop request runs this state again.
      const int frame = eng::Time::frameCount();
      if (m_ResumedFrame == frame) break;
      m_ResumedFrame = frame;
      int resumes = 0;
      bool yieldedBreak = false;
      // A yield of anything but "break" is resumed again within the same frame. After a finished
      // routine comes back from an include the loop is skipped, and the code below goes on to
      // Setup.
      while (!m_RoutineEnded && !yieldedBreak) {
        // The 10000th resume is still allowed; needing a 10001st in one pass fails the scene.
        if (++resumes > kMaxResumesPerFrame) {
          FailBeforeRun("the scene function yields without end");
          return;
        }
        plat::lua::ResumeResult r = m_Routine.Resume();
        if (r.status == plat::lua::ResumeStatus::Error) {
          FailBeforeRun(r.error.message);
          return;
        }
        if (r.status == plat::lua::ResumeStatus::Finished) {
          m_RoutineEnded = true;
        } else if (!r.values.empty() && r.values.front().AsString() == std::optional<std::string>("break")) {
          yieldedBreak = true;
        }
      }
      // Tested before the end of the routine, so an include requested in its very last resume is
      // still run. Step 2 then returns to step 1, which sees the routine has ended.
      if (flag.HasFlag(F::Include)) {
        child.SetState(2, true);
      } else if (m_RoutineEnded) {
        s.SetState(ToInt(S::Setup), true);
      }
      break;
    }
    case 2: {
      // An included chunk may call Source itself. The step is left only with an empty queue and
      // all loads settled, so nested includes are picked up here too. Names are not checked for
      // repeats: a file included twice is loaded and run twice.
      while (!sources.empty()) {
        const std::string name = sources.front();
        sources.pop_front();
        NodeRef<OrnInterpreter> self(this);
        // A refused include name is logged and passed over and the scene goes on, whereas a
        // refused main script name fails it.
        if (LoadScript(name, [self, name](const std::string& text) {
              if (OrnInterpreter* node = self.get()) node->RunChunk(text, name, false);
            })) {
          Debug::Log(Korvet::Format("Include {0}", name));
        }
      }
      if (!s.IsState(ToInt(S::Bind))) return;  // an include failed as it ran
      bool failed = false;
      // Waits for every load before looking at failures, so one failed include is reported only
      // when the others have finished.
      if (!ScriptLoadsSettled(&failed)) break;
      if (failed) {
        FailBeforeRun("an included script did not load");
        return;
      }
      if (sources.empty()) {
        flag.DelFlag(F::Include);
        child.SetState(1, true);
      }
      break;
    }
    default:
      break;
  }
}

// The name can come from a script, so it is checked before a path is built from it. Without a VM
// or a localize manager the Japanese script is used.
bool OrnInterpreter::LoadScript(const std::string& fileName, std::function<void(const std::string&)> onLoaded) {
  std::string why;
  if (!AssetRelativeName::IsValid(fileName, &why)) {
    Debug::LogError(Korvet::Format("OrnInterpreter {0}: the script name is refused ({1})", setting.scriptPath, why));
    return false;
  }
  VM* owner = vm();
  LocalizeManager* localize = owner ? owner->localizeManager.get() : nullptr;
  const Korvet::nsLanguageType language = localize ? localize->currentLanguage : Korvet::nsLanguageType::JAPANESE;
  const std::string path = PathUtility::GetStoryScriptPath(language, fileName);
  auto handle = std::make_unique<ManagedResource>();
  ManagedResource* raw = handle.get();
  // The handle is stored before the load starts, so the raw pointer in the callback has an owner
  // however early it fires. The vector holds pointers, so its growth does not move the resource.
  m_ScriptLoads.push_back(std::move(handle));
  raw->LoadAsync<eng::TextAsset>(*this, path, [raw, onLoaded = std::move(onLoaded)] {
    // A null asset becomes empty text. As a main script that returns no function, so RunChunk
    // fails the scene.
    std::shared_ptr<eng::TextAsset> asset = raw->GetAsset<eng::TextAsset>();
    onLoaded(asset ? asset->text() : std::string());
  });
  return true;
}

// A failed load counts as settled. The out value is only ever set to true, so the caller must
// start it at false.
bool OrnInterpreter::ScriptLoadsSettled(bool* failed) const {
  bool settled = true;
  for (const auto& load : m_ScriptLoads) {
    if (load->IsLoadFailed()) {
      if (failed) *failed = true;
    } else if (!load->IsLoadingDone()) {
      settled = false;
    }
  }
  return settled;
}

void OrnInterpreter::RunChunk(const std::string& text, const std::string& chunkName, bool main) {
  // Several includes can be loading when one of them fails; the chunks that arrive later are
  // dropped here.
  if (!state().IsState(ToInt(S::Bind))) return;  // the scene already failed
  // Built once, then shared by the main script and its includes.
  if (!m_Script) m_Script = Utility::BuiltScript(*this, scriptLimits);
  plat::lua::CallResult result = m_Script->state().DoString(text, chunkName);
  if (!result.ok) {
    FailBeforeRun(result.error.message);
    return;
  }
  if (!main) return;
  // The main chunk must return the scene function. It becomes a coroutine that step 1 of Bind
  // resumes; the return value of an include is ignored.
  if (result.values.empty() || !result.values.front().IsFunction()) {
    FailBeforeRun("the script returned no function");
    return;
  }
  m_Routine = m_Script->state().NewThread(result.values.front());
  m_RoutineEnded = false;
  state().GetChild().SetState(1, true);
}

void OrnInterpreter::LogScriptError(const std::string& message) const {
  Debug::LogError(Korvet::Format("OrnInterpreter {0}: {1}", setting.scriptPath, message));
}

// Goes to Setup, not Complete, so the caller's usual sequence of IsSetupDone, Run and IsComplete
// works for a failed script as well. Marking the routine ended keeps it from being resumed again.
void OrnInterpreter::FailBeforeRun(const std::string& message) {
  LogScriptError(message);
  actions.clear();
  sources.clear();
  flag.DelFlag(F::Include);
  m_RoutineEnded = true;
  state().SetState(ToInt(S::Setup), true);
}

// Skips WaitComplete, so players still queued are not drained; OnBehaviourDestroy disposes them.
void OrnInterpreter::FailInRun(const std::string& message) {
  LogScriptError(message);
  state().SetState(ToInt(S::Complete), true);
}

// ---- Setup: the screen and the preloads

void OrnInterpreter::UpdateSetup(SubState& s) {
  if (s.IsOnEnter()) EnterSetup();
  if (!s.IsState(ToInt(S::Setup))) return;
  if (PreloadsSettled()) s.SetState(ToInt(S::WaitRun), true);
}

// The talk character is preloaded whatever the actions are, and in story mode so is the "base"
// background. PreloadActions adds what the script asks for.
void OrnInterpreter::EnterSetup() {
  OpenStoryScreen();
  PreloadTemplate(std::string(kStoryTalkCharacterPath));
  if (flag.HasFlag(F::Story)) {
    PreloadTemplate(PathUtility::GetStoryBackGroundPrefabPath("base"));
    storyBg = MakeNode<StoryBgController>(*this, refTransform());
  }
  PreloadActions();
}

void OrnInterpreter::OpenStoryScreen() {
  VM* owner = vm();
  UIController* controller = owner ? owner->uiController.get() : nullptr;
  if (!controller) return;
  IUIPresenter* made = nullptr;
  if (setting.type == OrnInterpreterSetting::Type::Battle) {
    // A battle scene without a parent opens no screen. storyPresenter then stays empty and
    // storyView() returns null, which its users in this class test for.
    if (setting.uiParent) made = controller->CreateChild(*setting.uiParent, UIType::Story, setting.uiParentTransform);
  } else {
    made = controller->Create(UIType::Story);
  }
  if (auto* presenter = dynamic_cast<StoryPresenter*>(made)) {
    storyPresenter = NodeRef<StoryPresenter>(presenter);
    presenter->Setup(*this);
  }
}

void OrnInterpreter::PreloadActions() {
  // A copy: a failing lookup clears the list.
  const std::vector<std::shared_ptr<OrnAction>> list = actions;
  for (const auto& entry : list) {
    OrnAction& action = *entry;
    Debug::Log(Korvet::Format("Load:{0}", ActionTypeName(action)));
    switch (static_cast<OrnActionType>(action.action())) {
      case OrnActionType::BackGroundColorFade:
        if (auto* a = dynamic_cast<BackGroundColorFade*>(&action); a && a->bgAssetName)
          PreloadTemplate(PathUtility::GetStoryBackGroundPrefabPath(*a->bgAssetName));
        break;
      case OrnActionType::BackGroundPlayTimeline:
        if (auto* a = dynamic_cast<BackGroundPlayTimeline*>(&action); a && a->bgAssetName)
          PreloadTemplate(PathUtility::GetStoryBackGroundPrefabPath(*a->bgAssetName));
        break;
      case OrnActionType::BackGroundCrossFade:
        if (auto* a = dynamic_cast<BackGroundCrossFade*>(&action)) {
          if (a->fromBgAssetName) PreloadTemplate(PathUtility::GetStoryBackGroundPrefabPath(*a->fromBgAssetName));
          if (a->toBgAssetName) PreloadTemplate(PathUtility::GetStoryBackGroundPrefabPath(*a->toBgAssetName));
        }
        break;
      case OrnActionType::CharacterSerif:
        if (auto* a = dynamic_cast<CharacterSerif*>(&action)) {
          PreloadCharacter(a->name);
          PreloadEffect(a->effect);
        }
        break;
      case OrnActionType::CharacterMove:
        if (auto* a = dynamic_cast<CharacterMove*>(&action)) {
          PreloadCharacter(a->name);
          PreloadEffect(a->effect);
        }
        break;
      case OrnActionType::EffectAttack:
        if (auto* a = dynamic_cast<EffectAttack*>(&action); a && a->effect && !a->effect->empty()) {
          // Only an empty name means none here; "none" is looked up like any other.
          if (std::optional<std::string> id = Lookup(true, *a->effect, false))
            PreloadTemplate(PathUtility::GetStoryEffectPath(*id));
        }
        break;
      case OrnActionType::SystemTalkWindow:
        // The talk window plays its effect as a line does, so it is loaded like one.
        if (auto* a = dynamic_cast<SystemTalkWindow*>(&action)) PreloadEffect(a->effect);
        break;
      case OrnActionType::SoundPlayVoice:
        if (auto* a = dynamic_cast<SoundPlayVoice*>(&action); a && a->name) {
          // This name does not pass through Lookup, so it is checked here before it becomes a file
          // name, as "abc" becomes "abc.acb". A refusal costs only this sheet, not the scene.
          if (!IsPlainName(*a->name)) {
            LogScriptError(Korvet::Format("the voice sheet \"{0}\" is refused", *a->name));
            break;
          }
          auto voice = std::make_unique<ManagedVoice>();
          voice->LoadAsync(*this, *a->name, *a->name + ".acb", {});
          m_VoicePreloads.push_back(std::move(voice));
        }
        break;
      default:
        break;
    }
    if (!state().IsState(ToInt(S::Setup)) || actions.empty()) return;  // a lookup failed: the scene plays empty
  }
}

// The handle is kept so that PreloadsSettled can poll it. Paths are not compared, so two actions
// naming one background make two handles.
void OrnInterpreter::PreloadTemplate(const std::string& path) {
  auto handle = std::make_unique<ManagedPrefab<>>(this, true, nullptr);
  handle->LoadAsync(*this, path, {});
  m_Preloads.push_back(std::move(handle));
}

void OrnInterpreter::PreloadEffect(const OptionalText& effect) {
  if (!HasEffect(effect)) return;
  if (std::optional<std::string> id = Lookup(true, *effect, false)) PreloadTemplate(PathUtility::GetStoryEffectPath(*id));
}

// Unlike an effect, an empty name is not skipped: it goes to the script's lookup, and a failure
// there empties the scene.
void OrnInterpreter::PreloadCharacter(const OptionalText& name) {
  if (!name) return;
  if (std::optional<std::string> asset = Lookup(false, *name, false))
    PreloadTemplate(PathUtility::GetCharaStoryPrefabPathByAssetName(*asset));
}

bool OrnInterpreter::PreloadsSettled() const {
  // A template the assets lack has finished too: its scene object shows nothing rather than the scene
  // waiting for ever.
  for (const auto& load : m_Preloads)
    if (!load->ManagedResource::IsLoadingDone() && !load->IsLoadFailed()) return false;
  for (const auto& voice : m_VoicePreloads)
    if (!voice->IsLoadingDone()) return false;
  return true;
}

// Asks the script to turn a name into an asset name. The two ways to fail differ: no answer from
// the script ends the scene in Run or clears the actions before it, while an answer that is not a
// plain name, such as "fx/01", is only logged and the scene goes on.
std::optional<std::string> OrnInterpreter::Lookup(bool effect, const std::string& name, bool inRun) {
  std::string error;
  std::optional<std::string> answer;
  if (m_Script) {
    answer = effect ? Utility::GetEffectIdFromName(m_Script->state(), name, &error)
                    : Utility::GetCharacterAssetNameFromName(m_Script->state(), name, &error);
  } else {
    error = "no script state";
  }
  if (!answer) {
    const auto* function = effect ? "EffectNameToId" : "CharacterNameToAssetName";
    const std::string message = Korvet::Format("{0}(\"{1}\"): {2}", function, name, error);
    if (inRun) {
      FailInRun(message);
    } else {
      LogScriptError(message);
      // The empty list is also the signal that makes PreloadActions stop.
      actions.clear();
    }
    return std::nullopt;
  }
  if (!IsPlainName(*answer)) {
    LogScriptError(Korvet::Format("the asset name \"{0}\" for \"{1}\" is refused", *answer, name));
    return std::nullopt;
  }
  return answer;
}

std::optional<std::string> OrnInterpreter::EffectNameToId(const std::string& name) { return Lookup(true, name, true); }

std::optional<std::string> OrnInterpreter::CharacterNameToAssetName(const std::string& name) {
  return Lookup(false, name, true);
}

// ---- Run: one action a frame

void OrnInterpreter::UpdateRun(SubState& s) {
  if (s.IsOnEnter()) {
    actionIndex = 0;
    players.clear();
    objects.clear();
  }
  // In Run the child state serves as the timer of auto mode.
  SubState& timer = s.GetChild();
  // An open dialog or log freezes the whole step: no draining, no auto advance and no new action.
  if (flag.HasFlag(F::WaitUI)) return;
  // If both presses are pending, skip wins and the log flag stays raised. The log then opens on a
  // later update if the player declines to skip.
  if (flag.OneTimeFlag(F::OnPressSkip)) {
    OpenSkipDialog();
  } else if (flag.OneTimeFlag(F::OnPressLog)) {
    OpenLogScreen();
  }
  // Presses are a flag, not a count, so two presses between updates toggle auto once.
  if (flag.OneTimeFlag(F::OnPressAuto)) flag.SetFlag(F::Auto, !flag.HasFlag(F::Auto));
  // An action that called Hold blocks the next one until the player queue is empty. That next
  // action then starts in this same update.
  if (flag.HasFlag(F::Wait)) {
    if (!DrainFinished()) {
      if (flag.HasFlag(F::Auto) && IsNowPlayerComplete()) AutoStep(timer);
      return;
    }
    flag.DelFlag(F::Wait);
  }
  // Tested again because the dialog or log may have been opened just above, and no action may
  // start behind it.
  if (flag.HasFlag(F::WaitUI) || !s.IsState(ToInt(S::Run))) return;
  // After a failed script the list is empty, so 0 >= 0 holds and the scene passes straight to
  // WaitComplete.
  if (actionIndex >= static_cast<int32_t>(actions.size())) {
    s.SetState(ToInt(S::WaitComplete), true);
    return;
  }
  // The copied pointer keeps the action alive while it starts, even if the list is cleared
  // meanwhile. The index moves on first, so an action is never started twice in one run.
  std::shared_ptr<OrnAction> action = actions[static_cast<size_t>(actionIndex)];
  ++actionIndex;
  Debug::Log(Korvet::Format("Action:{0}", ActionTypeName(*action)));
  StartAction(*action);
}

void OrnInterpreter::StartAction(OrnAction& action) {
  if (action.action() < 0 || action.action() >= kActionKinds) {
    LogScriptError(Korvet::Format("no action of kind {0}", action.action()));
    return;
  }
  const ActionStart* start = GetActionStart(action.action());
  if (!start) return;
  // A standard exception from an action ends this scene with a log entry instead of leaving the
  // update.
  try {
    (*start)(*this, action);
  } catch (const std::exception& e) {
    FailInRun(Korvet::Format("{0}: {1}", ActionTypeName(action), e.what()));
  }
}

// State 0 waits for autoWaitTime, state 1 presses Next once and returns to 0, which begins a new
// wait. UpdateRun calls this only while the head player is complete, so the wait does not begin
// under text still being shown.
void OrnInterpreter::AutoStep(SubState& timer) {
  if (timer.IsState(0) && timer.WaitTime(autoWaitTime)) timer.SetState(1, true);
  if (timer.IsState(1) && timer.IsOnEnter()) {
    Next();
    timer.SetState(0, true);
  }
}

// Judges the head of the queue only. An empty queue or a player of another kind answers false, so
// auto mode does not press for it.
bool OrnInterpreter::IsNowPlayerComplete() {
  if (players.empty()) return false;
  Story::IOrnPlayer* head = players.front().get();
  if (auto* text = dynamic_cast<Story::TextPlayer*>(head)) return text->IsPlayerComplete();
  if (auto* ui = dynamic_cast<Story::UIPlayer*>(head)) return ui->IsCompleted();
  return false;
}

bool OrnInterpreter::DrainFinished() {
  // Stops at the first unfinished player. With done, running, done queued, the first is disposed
  // and the third waits behind the second. Each is taken off the queue before Dispose, so Dispose
  // never sees itself still queued.
  while (!players.empty() && players.front()->IsDone()) {
    std::unique_ptr<Story::IOrnPlayer> done = std::move(players.front());
    players.pop_front();
    done->Dispose();
  }
  return players.empty();
}

void OrnInterpreter::OpenSkipDialog() {
  VM* owner = vm();
  if (!owner) return;
  // Raised before the dialog is presented so that Run holds from this moment, and lowered again
  // below if the dialog cannot be shown, or the scene would stay frozen.
  flag.AddFlag(F::WaitUI);
  auto model = SystemDialogViewModel::BuildYesNoNegative(
      UI::T::_("Story_SkipConfirmTitle"), UI::T::_("Story_SkipConfirmDescription"), UI::T::_("Story_SkipConfirmYes"),
      UI::T::_("Story_SkipConfirmNo"));
  NodeRef<OrnInterpreter> self(this);
  model->CloseListener([self](UIAnswerPtr answer) {
    OrnInterpreter* node = self.get();
    if (!node) return;
    auto* dialog = dynamic_cast<UIAnswer::SystemDialog*>(answer.get());
    // Only the first choice of this dialog type confirms. Any other answer lets the scene
    // continue. On a confirmed skip WaitUI stays raised, and the step is reported as 0 without
    // tutorial data.
    if (dialog && dialog->answerType == UIAnswer::SystemDialog::AnswerType::Select01) {
      node->state().SetState(ToInt(S::Complete), true);
      const auto player = PlayerDataManager::GetPlayerDataSet();
      node->ReportSkip(player && player->t_tutorial ? player->t_tutorial->step : 0);
    } else {
      node->flag.DelFlag(F::WaitUI);
    }
  });
  if (!model->Presenter(*owner)) flag.DelFlag(F::WaitUI);
}

void OrnInterpreter::ReportSkip(int64_t tutorialStep) {
  SDKManager::UserAdd(DataEventType::skip_tutorial, {int64_t{1}, tutorialStep});
}

void OrnInterpreter::OpenLogScreen() {
  VM* owner = vm();
  UIController* controller = owner ? owner->uiController.get() : nullptr;
  auto* log = controller ? dynamic_cast<StoryLogPresenter*>(controller->Create(UIType::Story_Log)) : nullptr;
  // WaitUI is raised only after this test, so a log that cannot be created drops the press and the
  // scene plays on.
  if (!log) return;
  flag.AddFlag(F::WaitUI);
  NodeRef<OrnInterpreter> self(this);
  log->onClose().AddListener([self](UIAnswerPtr) {
    if (OrnInterpreter* node = self.get()) node->flag.DelFlag(F::WaitUI);
  });
  log->Setup(storyLogs);
}

// ---- scene objects

template <class T>
T* OrnInterpreter::FindOrMake(const std::string& name, const std::function<NodeRef<T>()>& make) {
  // Reuse needs both the name and the kind to match: a background and an effect may share a name
  // without being taken for each other.
  for (auto& [key, object] : objects)
    if (key == name)
      if (auto* found = dynamic_cast<T*>(object.get())) return found;
  // No match, so the present object of this kind makes way: with character "a" on screen, asking
  // for "b" kills "a". This comes before the new one is made, so if making it fails the old one is
  // gone as well.
  for (auto it = objects.begin(); it != objects.end(); ++it) {
    if (!it->second || !dynamic_cast<T*>(it->second.get())) continue;
    it->second->Kill();
    objects.erase(it);
    break;
  }
  NodeRef<T> made = make();
  if (!made) return nullptr;
  objects.emplace_back(name, NodeRef<OrnObject>(made.get()));
  return made.get();
}

BackGround* OrnInterpreter::GetBackGround(const std::string& name) {
  return FindOrMake<BackGround>(name, [this, &name]() -> NodeRef<BackGround> {
    StoryBgView* bg = storyBgView();
    if (!bg || !bg->m_BgLayer) return {};
    return MakeNode<BackGround>(*this, bg->m_BgLayer.get(), PathUtility::GetStoryBackGroundPrefabPath(name));
  });
}

// Objects are keyed by the script's name, not the asset name, so a character already on screen is
// returned without asking the script again.
Character* OrnInterpreter::GetCharacter(const std::string& name) {
  return FindOrMake<Character>(name, [this, &name]() -> NodeRef<Character> {
    std::optional<std::string> asset = CharacterNameToAssetName(name);
    if (!asset) return {};
    eng::Transform* anchor = nullptr;
    if (flag.HasFlag(F::Story)) {
      if (StoryBgView* bg = storyBgView()) anchor = bg->m_CharacterAnchor.get();
    } else if (StoryView* view = storyView()) {
      anchor = view->characterAnchor();
    }
    return MakeNode<Character>(*this, anchor, *asset);
  });
}

// The name goes to the new node as given, with no script lookup, unlike in GetCharacter.
Effect* OrnInterpreter::GetEffect(const std::string& name) {
  return FindOrMake<Effect>(name, [this, &name]() -> NodeRef<Effect> {
    eng::Transform* layer = nullptr;
    if (flag.HasFlag(F::Story)) {
      if (StoryBgView* bg = storyBgView()) layer = bg->m_EffectLayer.get();
    } else if (StoryView* view = storyView()) {
      layer = view->effectLayer();
    }
    return MakeNode<Effect>(*this, layer, name);
  });
}

void OrnInterpreter::SetNameTag(const std::optional<std::string>& tag) {
  StoryView* view = storyView();
  StoryTalkViewItem* talk = view ? view->storyTalkViewItem() : nullptr;
  if (!talk) return;
  // A missing tag, "-" and pure white space all hide the name plate, while " A" shows it. The
  // plate is hidden through its alpha, and the text is set up either way.
  bool shown = false;
  if (tag && *tag != "-")
    for (char c : *tag)
      if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\f' && c != '\v') shown = true;
  if (talk->m_CharacterNameCanvasGroup) talk->m_CharacterNameCanvasGroup->alpha = shown ? 1.0f : 0.0f;
  if (talk->m_CharacterNameTextPlayer) talk->m_CharacterNameTextPlayer->Setup(tag, false, nullptr);
}

void OrnInterpreter::SetTalkBlur(TalkBubbleType type) {
  StoryView* view = storyView();
  StoryTalkViewItem* talk = view ? view->storyTalkViewItem() : nullptr;
  if (talk && talk->m_TalkBlurImage) talk->m_TalkBlurImage->SetEnabled(type == TalkBubbleType::Narration);
}

// ---- ending

void OrnInterpreter::OnKill() {
  // Clearing the reference afterwards makes storyView() return null for anything that still asks.
  if (StoryPresenter* presenter = storyPresenter.get()) presenter->Close(false);
  storyPresenter = NodeRef<StoryPresenter>();
}

void OrnInterpreter::OnBehaviourDestroy() {
  actions.clear();
  // The queue is moved out before disposal, so a Dispose that reaches back into players cannot
  // disturb this loop.
  std::deque<std::unique_ptr<Story::IOrnPlayer>> queued = std::move(players);
  players.clear();
  for (auto& player : queued) player->Dispose();
  objects.clear();
  // The coroutine is released while m_Script, whose state created it, still exists.
  m_Routine = plat::lua::Thread();
  NUIBehaviour::OnBehaviourDestroy();
}

}  // namespace Vantor::Orn
