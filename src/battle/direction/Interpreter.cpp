/*
 * Plays one battle direction as a state machine: it waits for the scripts, loads assets, executes,
 * then cleans up and kills itself. A Setup call has to come first; it stores the player data and
 * either starts the script loads or sets Fallback, so that the results play without a script. In
 * Execute the script's Exec runs as a coroutine whose yields set wait flags, and it is resumed
 * once those are cleared, while records queued by the proxies run when their delay is over. A
 * counter skill can leave Execute for WaitCounter and replay its script from the start when Resume
 * has delivered the answer. Script errors and the watchdog lead to the same clean-up as a normal
 * end.
 */
#include "battle/direction/Interpreter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "assets/ManagedPrefab.h"
#include "assets/ManagedResource.h"
#include "assets/ManagedVoice.h"
#include "assets/PathUtility.h"
#include "assets/ResourceManager.h"
#include "assets/download/AssetRelativeName.h"
#include "battle/direction/DirectionCommandExecutor.h"
#include "battle/direction/DirectionPlayer.h"
#include "battle/direction/DirectionPlayerData.h"
#include "battle/direction/DirectionScript.h"
#include "battle/direction/DirectionSettings.h"
#include "battle/flow/BattleController.h"
#include "battle/rules/ActionRecords.h"
#include "battle/rules/ActorVoiceExtension.h"
#include "battle/rules/ActorVoiceType.h"
#include "battle/rules/BattleFieldManager.h"
#include "battle/rules/CameraTarget.h"
#include "battle/rules/Field.h"
#include "battle/rules/FieldAvatar.h"
#include "battle/rules/FieldBuffOwner.h"
#include "battle/rules/FieldObjectManager.h"
#include "battle/rules/FieldPermanent.h"
#include "battle/screen/BattlePlayerPresenter.h"
#include "battle/screen/BattleUIPresenter.h"
#include "core/app/RenderingManager.h"
#include "core/app/VM.h"
#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "platform/engine/assets/AssetTypes.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/Time.h"
#include "platform/tween/Tween.h"

namespace Vantor {

namespace {

constexpr int ToInt(Interpreter::State s) { return static_cast<int>(s); }

constexpr const char* kDirectionStandardSkill = "skill/ornskill_std";
constexpr const char* kDirectionStandardSummon = "summon/orn_std";
constexpr float kDirectionRestoreSeconds = 0.5f;
constexpr float kDirectionDestroyPause = 0.8f;
constexpr float kDirectionRemoveSeconds = 0.5f;

// One watch shared by all interpreters, built on first use; OnKill calls it if it is set.
std::function<void(const Interpreter&)>& DirectionEndWatch() {
  static std::function<void(const Interpreter&)> watch;
  return watch;
}

// The effect templates the scripts name, cached for the whole battle: a node of the unit registry holds
// them, so they outlive the direction that asked for them and each path is held once.
class DirectionEffectCache : public NUIBehaviour {
 public:
  using NUIBehaviour::NUIBehaviour;

  // Finds the cache among the registry's children or creates it. A killed node can still be in the
  // list, so it is passed over and a new cache is made.
  static DirectionEffectCache& Of(FieldObjectManager& registry) {
    for (IBehaviour* c = registry.child(); c; c = c->next()) {
      if (auto* cache = dynamic_cast<DirectionEffectCache*>(c); cache && !cache->IsKilled()) return *cache;
    }
    return *MakeNode<DirectionEffectCache>(registry, registry.refTransform());
  }

  void Preload(const std::string& path) {
    // The path is noted when the load starts, so a second request does nothing even while the
    // first is still loading or after it has failed.
    if (std::find(m_Paths.begin(), m_Paths.end(), path) != m_Paths.end()) return;
    m_Paths.push_back(path);
    auto handle = std::make_unique<ManagedPrefab<>>(this, true, nullptr);
    handle->LoadAsync(*this, path, {});
    m_Handles.push_back(std::move(handle));
  }

 private:
  std::vector<std::string> m_Paths;
  std::vector<std::unique_ptr<ManagedPrefab<>>> m_Handles;
};

// A unit still setting up takes no display type (it would only log that).
bool IsShown(IFieldObject* unit) {
  const auto* permanent = dynamic_cast<const FieldPermanent*>(unit);
  // Units that are not a FieldPermanent, such as avatars, have no set-up to wait for and count as
  // shown.
  return !permanent || permanent->IsSetupDone();
}

// The field of the run: the one found at Initialize while it lives, else the managers' (tests set those).
BattleScene::Field* DirectionFieldOf(const Interpreter& in) {
  if (in.fieldNode) return in.fieldNode.get();
  if (in.fieldManager) return in.fieldManager->field();
  return in.fieldObjectManager ? in.fieldObjectManager->field() : nullptr;
}

}  // namespace

// One script on its way in. settled turns true once its outcome has been dealt with, so that the
// load callback and SettleFailedLoads do not both handle it; include separates scripts asked for
// through Source from the direction's own two.
struct Interpreter::ScriptLoad {
  std::string name;
  bool include = false;
  bool settled = false;
  std::unique_ptr<ManagedResource> handle;
};

// A summoned card's unit template or voice bank, loaded before Exec runs.
struct Interpreter::Preload {
  std::unique_ptr<ManagedPrefab<>> view;
  std::unique_ptr<ManagedVoice> voice;
  // A template that failed to load and a voice without a resource count as settled too, so a
  // missing asset does not hold up Execute.
  bool Settled() const {
    if (view && !view->ManagedResource::IsLoadingDone() && !view->IsLoadFailed()) return false;
    return !voice || voice->IsLoadingDone() || !voice->resource();
  }
};

Interpreter::Interpreter(IBehaviour* parent, eng::Transform* transform) : NUIBehaviour(parent, transform) {
  node = NodeRef<IBehaviour>(this);
}

Interpreter::~Interpreter() {
  if (lightTween) lightTween->Kill();
  m_Thread.reset();
}

void Interpreter::Initialize(BattleController* controller) {
  if (!controller) return;
  uiPresenter = controller->uiPresenter;
  playerPresenter = controller->playerPresenter;
  opponentPresenter = controller->opponentPresenter;
  fieldManager = controller->battleFieldManager;
  logManager = controller->battleLogManager;
  cardActionManager = controller->cardActionManager;
  dataManager = controller->battleDataManager;
  fieldObjectManager = fieldManager ? fieldManager->fieldObjectManager() : nullptr;
  // fieldNode is not set on a first call, so the field comes from the managers here. Starting from
  // the field's present intensity matters because UpdateExecute writes intensity back in each
  // step: without a script change the light stays as it was.
  if (BattleScene::Field* field = DirectionFieldOf(*this)) {
    fieldNode = field;
    intensity = field->GetTargetIntensity();
  }
}

// Only stores the answer; UpdateWaitCounter takes it up at its next step.
void Interpreter::Resume(std::unique_ptr<DirectionPlayerData> data) { resumePlayerData = std::move(data); }

// A resumed counter runs its script again from the start, and what it queues before the waiting
// point was already queued in the first run. Those records are dropped while ResumeCounter is set.
void Interpreter::AddCommand(std::unique_ptr<IDirectionCommand> command) {
  if (!command || flag.HasFlag(Flag::ResumeCounter)) return;
  commands.push_back(std::move(command));
}

void Interpreter::AddTarget(IFieldObject* unit) {
  if (unit) targets.emplace_back(unit);
}

int32_t Interpreter::GetSkillId() const { return playerData ? playerData->skillId : 0; }

// Torn down from the dependent end: the thread runs on the script's state, and the script was
// created on the player. Replacing the player first would leave the script with a player that is
// gone.
DirectionScript& Interpreter::CreateScript() {
  m_Thread.reset();
  script.reset();
  player = std::make_unique<DirectionPlayer>(this, playerData.get());
  script = DirectionScript::Create(*player, scriptLimits);
  return *script;
}

// Keeps the order of CreateScript. It serves OnKill and also the counter resume, which needs empty
// load lists before it sets up again.
void Interpreter::UnregisterAll() {
  m_Thread.reset();
  script.reset();
  player.reset();
  RemoveAll();
  m_ScriptLoads.clear();
  m_Preloads.clear();
}

// ---- script names

std::optional<std::string> Interpreter::SkillScriptName(int32_t skillId) const {
  // Skill 123 is looked up as "ornskill_123" and returned as "skill/ornskill_123". No resource
  // manager or no such bundle gives nullopt, which makes SetupSkill play without a script.
  const std::string name = Korvet::Format("ornskill_{0}", skillId);
  const ResourceManager* resources = vm() ? vm()->resources.get() : nullptr;
  if (!resources || !resources->ExistAssetBundle(PathUtility::GetSkillScriptPath(name))) return std::nullopt;
  return "skill/" + name;
}

// The name is built from basic_m_card_id and not from the card's own id, so cards with the same
// basic id share a script. Without a card, a resource manager or a bundle the default script is
// used.
std::string Interpreter::SummonScriptName(int32_t cardId) const {
  const auto master = MasterDataManager::MasterDataSet();
  const auto card = master && cardId ? master->GetCard(cardId) : nullptr;
  const ResourceManager* resources = vm() ? vm()->resources.get() : nullptr;
  if (card && resources) {
    const std::string name = Korvet::Format("orn_{0}", card->basic_m_card_id);
    if (resources->ExistAssetBundle(PathUtility::GetSummonScriptPath(name))) return "summon/" + name;
  }
  return "summon/orn_default";
}

std::string Interpreter::LoseScriptName(BattleLoseReason reason) {
  switch (reason) {
    case BattleLoseReason::Retire: return "skill/ornlose_retire";
    case BattleLoseReason::DeckOut: return "skill/ornlose_deckout";
    case BattleLoseReason::Disconnect: return "skill/ornlose_disconnect";
    case BattleLoseReason::TimeUp: return "skill/ornlose_timeup";
    default: return "skill/ornlose_defeat";
  }
}

// ---- set-ups

void Interpreter::SetupSkill(std::unique_ptr<DirectionPlayerData> data) {
  playerData = std::move(data);
  // Set by SetupWaitCounter for the first run. By the time UpdateWaitCounter calls this again the
  // flag has been used up, so the replay runs under the kind "Skill".
  const bool counter = flag.HasFlag(Flag::WaitCounter);
  const std::string kind = counter ? "WaitCounter" : "Skill";
  if (std::optional<std::string> own = SkillScriptName(GetSkillId())) {
    StartScripts(kind, kDirectionStandardSkill, *own);
    return;
  }
  // No script of its own: setting Setup here ends the waiting at once. A counter also gets Term,
  // which sends it to Post without passing through Execute.
  m_Kind = kind;
  flag.AddFlag(Flag::Fallback);
  flag.AddFlag(Flag::Setup);
  if (counter) flag.AddFlag(Flag::Term);
}

void Interpreter::SetupWaitCounter(std::unique_ptr<DirectionPlayerData> data) {
  // Has to come before SetupSkill, which reads the flag to choose the kind and the fall-back
  // route.
  flag.AddFlag(Flag::WaitCounter);
  SetupSkill(std::move(data));
}

void Interpreter::SetupAttack(std::unique_ptr<DirectionPlayerData> data) {
  playerData = std::move(data);
  // Read again in UpdatePost, where an attack skips the pause before destroyed units are removed.
  flag.AddFlag(Flag::Attack);
  StartScripts("Attack", kDirectionStandardSkill, "skill/ornattack");
}

void Interpreter::SetupPlayerAttack(std::unique_ptr<DirectionPlayerData> data) {
  playerData = std::move(data);
  StartScripts("PlayerAttack", kDirectionStandardSkill, "skill/ornplayerattack");
}

void Interpreter::SetupAmbush(std::unique_ptr<DirectionPlayerData> data) {
  playerData = std::move(data);
  StartScripts("Ambush", kDirectionStandardSkill, "skill/ornambush");
}

void Interpreter::SetupMove(std::unique_ptr<DirectionPlayerData> data) {
  playerData = std::move(data);
  StartScripts("Move", kDirectionStandardSkill, "skill/ornmove");
}

void Interpreter::SetupDestruct(std::unique_ptr<DirectionPlayerData> data) {
  playerData = std::move(data);
  StartScripts("Destruct", kDirectionStandardSkill, "skill/orndestruct");
}

void Interpreter::SetupBattleEnd(std::unique_ptr<DirectionPlayerData> data, BattleLoseReason reason) {
  playerData = std::move(data);
  StartScripts("BattleEnd", kDirectionStandardSkill, LoseScriptName(reason));
}

void Interpreter::SetupSummon(std::unique_ptr<DirectionPlayerData> data) {
  playerData = std::move(data);
  // Keeps UpdateExecute from switching the units between focus and out of focus during a summon.
  flag.AddFlag(Flag::FocusOff);
  const FieldSummonProxy* summon = playerData ? playerData->summon.get() : nullptr;
  // Summons from the hand or by an event have a script. The others take the fall-back without
  // Term, so they still go through Execute, where their results are played.
  const bool scripted = summon && (summon->summonFrom == SummonFrom::Hand || summon->summonFrom == SummonFrom::Event);
  if (!scripted) {
    m_Kind = "Summon";
    flag.AddFlag(Flag::Fallback);
    flag.AddFlag(Flag::Setup);
    return;
  }
  StartScripts("Summon", kDirectionStandardSummon, SummonScriptName(summon->fieldObject.CardId));
}

// ---- loading

void Interpreter::LoadScript(const std::string& name, bool include, TextHandler onLoaded) {
  ResourceManager* resources = vm() ? vm()->resources.get() : nullptr;
  if (!resources) {
    // Scripts come through the resource manager only. A run outside the tree has none: its include stays
    // asked for (it never plays), and its own scripts fall back.
    Debug::LogError(Korvet::Format("Interpreter {0}: no resource manager to load the script {1}", m_Kind, name));
    // Only the direction's own scripts fall back.
    if (!include) FallBack(name, "could not be loaded");
    return;
  }
  auto load = std::make_unique<ScriptLoad>();
  load->name = name;
  load->include = include;
  load->handle = std::make_unique<ManagedResource>(resources);
  // Stays valid while the vector grows, as the vector holds pointers and the ScriptLoad itself
  // does not move. Entries are removed by UnregisterAll only.
  ScriptLoad* raw = load.get();
  m_ScriptLoads.push_back(std::move(load));
  raw->handle->LoadAsync<eng::TextAsset>(*this, PathUtility::GetBattleScriptPath(name), [this, raw, onLoaded] {
    if (raw->settled) return;
    // Set before onLoaded runs, because that callback may start further loads and PreloadsSettled
    // has to see this one as finished.
    raw->settled = true;
    std::shared_ptr<eng::TextAsset> asset = raw->handle->GetAsset<eng::TextAsset>();
    if (!asset) {
      if (raw->include) {
        Debug::LogError(Korvet::Format("Interpreter {0}: the included script {1} did not load", m_Kind, raw->name));
        // UpdateLoadAssets waits for sources to become empty, so a failed include has to be taken
        // off the list or the direction would stay in loading until the watchdog.
        std::erase(sources, raw->name);
      } else {
        FallBack(raw->name, "loaded as nothing");
      }
      return;
    }
    onLoaded(asset->text());
  });
}

// The standard script runs first and the second is not even requested until it has succeeded. Both
// run in the same script state, so the second sees the globals of the first and may replace them;
// GetAssets and Exec are looked up after both.
void Interpreter::StartScripts(std::string kind, const std::string& standard, const std::string& second) {
  m_Kind = std::move(kind);
  m_Scripts = {standard, second};
  LoadScript(standard, false, [this, standard, second](const std::string& text) {
    // Setup already set means that a fall-back has taken over while the text was loading, so the
    // late text is ignored.
    if (flag.HasFlag(Flag::Setup)) return;
    CreateScript();
    if (!script->Run(text, PathUtility::GetBattleScriptPath(standard)).ok) {
      FallBack(standard, "raised an error at its top level");
      return;
    }
    LoadScript(second, false, [this, second](const std::string& secondText) {
      if (flag.HasFlag(Flag::Setup) || !script) return;
      if (!script->Run(secondText, PathUtility::GetBattleScriptPath(second)).ok) {
        FallBack(second, "raised an error at its top level");
        return;
      }
      // Set last, since this flag is what releases UpdateWaitSetup.
      flag.AddFlag(Flag::Setup);
    });
  });
}

void Interpreter::SetEndWatch(std::function<void(const Interpreter&)> watch) { DirectionEndWatch() = std::move(watch); }

void Interpreter::FallBack(const std::string& name, const std::string& why) {
  // The first failure decides; a later one neither counts as another error nor logs while Setup is
  // still set.
  if (flag.HasFlag(Flag::Setup)) return;
  ++record.scriptErrors;
  Debug::LogError(Korvet::Format("Interpreter {0}: the script {1} {2}; its results play without a script", m_Kind,
                                 name, why));
  flag.AddFlag(Flag::Fallback);
  flag.AddFlag(Flag::Setup);
  // Without a script there is no WaitCounter yield to arrive at, so the counter is sent straight
  // to Post.
  if (flag.HasFlag(Flag::WaitCounter)) flag.AddFlag(Flag::Term);
  // A resumed counter that cannot replay its script shows the answer's results unfiltered.
  if (flag.OneTimeFlag(Flag::ResumeCounter) && opponentPresenter) opponentPresenter->StopWaitCounterEffect();
}

// sources lists the includes still on their way. A path asked for again while pending is ignored;
// once it has run it leaves the list, and a new request loads it again.
void Interpreter::Source(const std::string& path) {
  if (std::find(sources.begin(), sources.end(), path) != sources.end()) return;
  // Listed before the load starts: the callback takes the path off, so if it ran within LoadScript
  // a later push would leave the path listed for good.
  sources.push_back(path);
  LoadScript(path, true, [this, path](const std::string& text) {
    if (script) script->Run(text, PathUtility::GetBattleScriptPath(path));
    std::erase(sources, path);
  });
}

// A load that ended without an asset never calls back: it is settled here.
void Interpreter::SettleFailedLoads() {
  for (size_t i = 0; i < m_ScriptLoads.size(); ++i) {
    ScriptLoad& load = *m_ScriptLoads[i];
    if (load.settled || !load.handle->IsLoadFailed()) continue;
    load.settled = true;
    if (load.include) {
      Debug::LogError(Korvet::Format("Interpreter {0}: the included script {1} did not load", m_Kind, load.name));
      std::erase(sources, load.name);
    } else {
      FallBack(load.name, "did not load");
    }
  }
}

// Covers script loads as well as unit templates and voices. The effect templates in
// DirectionEffectCache are not part of it, so Execute may begin before they have arrived.
bool Interpreter::PreloadsSettled() const {
  for (const auto& load : m_ScriptLoads) {
    if (!load->settled) return false;
  }
  return std::all_of(m_Preloads.begin(), m_Preloads.end(), [](const auto& p) { return p->Settled(); });
}

std::vector<std::unique_ptr<FieldMoveProxy>> Interpreter::FindSkillMoveTargets(const ISkillEffectCommand* effect) {
  std::vector<std::unique_ptr<FieldMoveProxy>> out;
  // The field manager can search by UID itself; with only the object manager at hand, the search
  // covers permanents and not avatars.
  auto unit = [this](int32_t uid) -> IFieldObject* {
    if (fieldManager) return fieldManager->FindFieldByUID(uid);
    return fieldObjectManager ? fieldObjectManager->permanents().Find(uid) : nullptr;
  };
  auto add = [&](IFieldObject* target, int32_t x, int32_t y) {
    out.push_back(std::make_unique<FieldMoveProxy>(this, target, x, y));
  };
  if (const auto* t = dynamic_cast<const TransposeSkillCommand*>(effect)) {
    if (IFieldObject* target = unit(t->uid)) add(target, t->x, t->y);
  } else if (const auto* k = dynamic_cast<const KnockBackSkillCommand*>(effect)) {
    if (IFieldObject* target = unit(k->uid)) add(target, k->x, k->y);
  } else if (const auto* s = dynamic_cast<const SwapPositionCommand*>(effect)) {
    // Gives one proxy per swap entry in the same order, even if a unit is not found, while the two
    // cases above add nothing then.
    for (const auto& target : s->targets) add(unit(target.uid), target.x, target.y);
  }
  return out;
}

// ---- the state machine

void Interpreter::CountRunTime(SubState& s, float dt) {
  // Waiting for the opponent's answer may take any time and Post has its own fixed pauses, so
  // neither counts towards the watchdog.
  if (s.IsState(ToInt(State::WaitCounter)) || s.IsState(ToInt(State::Post))) return;
  // Counted once per step: a state change in the same step runs this again.
  const double now = eng::Time::time();
  if (now == m_CountedAt) return;
  m_CountedAt = now;
  m_RunTime += dt;
  // A run time equal to the limit still goes on; the watchdog acts from the first step beyond it.
  if (m_RunTime <= DirectionSettings::Current().WatchdogSeconds) return;
  Debug::LogError(Korvet::Format("Interpreter {0}: the direction ({1}) did not end in {2} s; its results are shown "
                                 "without it",
                                 m_Kind, ScriptNames(), DirectionSettings::Current().WatchdogSeconds));
  record.watchdog = true;
  // The order matters: with the thread gone the script cannot go on, and with ResumeCounter
  // cleared AddCommand accepts records again. Only then are the remaining results collected and
  // all records run, whatever delay they have left.
  m_Thread.reset();
  flag.DelFlag(Flag::ResumeCounter);
  if (playerData) {
    while (playerData->HasTrash()) playerData->CollectTrash();
  }
  RunAllCommands();
  s.SetState(ToInt(State::Post), true);
}

std::string Interpreter::ScriptNames() const {
  std::string out;
  for (const auto& name : m_Scripts) out += (out.empty() ? "" : ", ") + name;
  return out.empty() ? "no script" : out;
}

void Interpreter::OnUpdateState() {
  if (IsKilled()) return;
  SubState& s = state();
  const float dt = deltaTime();
  // A state change acted on in the same step runs this again: the step counts once.
  if (const double now = eng::Time::time(); now != m_RecordedAt) {
    m_RecordedAt = now;
    record.seconds += dt;
  }
  CountRunTime(s, dt);
  switch (static_cast<State>(s.GetState())) {
    case State::WaitSetup: UpdateWaitSetup(s); break;
    case State::LoadAssets: UpdateLoadAssets(s); break;
    case State::Execute: UpdateExecute(s, dt); break;
    case State::Post: UpdatePost(s); break;
    case State::WaitCounter: UpdateWaitCounter(s); break;
    default: break;
  }
}

void Interpreter::UpdateWaitSetup(SubState& s) {
  // Comes first so that a failed load, which sets Setup through FallBack, is acted on in this same
  // step.
  SettleFailedLoads();
  if (!flag.OneTimeFlag(Flag::Setup)) return;
  if (!flag.HasFlag(Flag::Fallback)) {
    s.SetState(ToInt(State::LoadAssets), true);
  } else {
    // A fall-back skips LoadAssets, having no script to ask for assets. Term skips Execute as
    // well.
    s.SetState(ToInt(flag.HasFlag(Flag::Term) ? State::Post : State::Execute), true);
  }
}

void Interpreter::EnterLoadAssets() {
  if (script) {
    plat::lua::Value getAssets = script->state().Global("GetAssets");
    plat::lua::CallResult result = script->state().Call(getAssets);
    // A failing GetAssets is counted and logged, but the direction goes on without the preloaded
    // effects.
    if (!result.ok) {
      ++record.scriptErrors;
      Debug::LogError(Korvet::Format("Interpreter {0}: GetAssets of {1} failed: {2}", m_Kind, ScriptNames(),
                                     result.error.ToString()));
    } else if (!result.values.empty() && fieldObjectManager) {
      DirectionEffectCache& cache = DirectionEffectCache::Of(*fieldObjectManager);
      for (const std::string& name : result.values.front().Strings()) {
        std::string why;
        if (!AssetRelativeName::IsValid(name, &why)) {
          Debug::LogWarningFormat("Interpreter {0}: GetAssets refused the asset name \"{1}\": {2}", m_Kind, name, why);
          // Refuses this one name only; the names after it are still loaded.
          continue;
        }
        cache.Preload(PathUtility::GetEffectPath(name));
      }
    }
  }
  if (!playerData) return;
  // Starts loading the unit template and the voices of one summoned card, for the single summon as
  // well as for the list. Without a summon or a master card there is nothing to wait for.
  auto preload = [this](const FieldSummonProxy* summon) {
    const auto master = MasterDataManager::MasterDataSet();
    const auto card = summon && master ? master->GetCard(summon->fieldObject.CardId) : nullptr;
    if (!card) return;
    auto entry = std::make_unique<Preload>();
    entry->view = std::make_unique<ManagedPrefab<>>(this, true, nullptr);
    entry->view->LoadAsync(*this, PathUtility::GetBattlePermanent(card->image_id), {});
    entry->voice = std::make_unique<ManagedVoice>();
    ActorVoiceExtension::LoadAsync(*entry->voice, *this, *card, nullptr);
    m_Preloads.push_back(std::move(entry));
  };
  preload(playerData->summon.get());
  for (const auto& summon : playerData->summons) preload(summon.get());
}

void Interpreter::UpdateLoadAssets(SubState& s) {
  if (s.IsOnEnter()) EnterLoadAssets();
  SettleFailedLoads();
  // Includes are waited for as well, since Exec may use what they define.
  if (sources.empty() && PreloadsSettled()) s.SetState(ToInt(State::Execute), true);
}

void Interpreter::EnterExecute() {
  targets.clear();
  if (playerData) {
    for (IFieldObject* t : playerData->GetTargets()) targets.emplace_back(t);
  }
  // m_Thread stays empty here, so a fall-back plays whatever results playerData still holds. A
  // script without Exec ends the same way, through EndThread.
  if (flag.HasFlag(Flag::Fallback) || !script) return;
  plat::lua::Value exec = script->state().Global("Exec");
  if (!exec.IsFunction()) {
    Debug::LogError(Korvet::Format("Interpreter {0}: {1} defines no Exec", m_Kind, ScriptNames()));
    return;
  }
  m_Thread = script->state().NewThread(exec);
}

std::vector<IFieldObject*> Interpreter::FieldUnits() const {
  std::vector<IFieldObject*> out;
  if (!fieldObjectManager) return out;
  for (FieldAvatar* avatar : fieldObjectManager->avatars().Values()) out.push_back(avatar);
  for (FieldPermanent* unit : fieldObjectManager->permanents().Values()) out.push_back(unit);
  return out;
}

void Interpreter::RunDueCommands(float dt) {
  DirectionCommandExecutor executor(*this);
  // The executor may queue further records: only those present now are counted down.
  const size_t count = commands.size();
  // Finished records are marked and erased after the loop, because erasing during it would shift
  // the indexes while the executor may be adding to the same vector.
  std::vector<bool> done(count, false);
  for (size_t i = 0; i < count && i < commands.size(); ++i) {
    IDirectionCommand& command = *commands[i];
    command.delay -= dt;
    if (command.delay > 0.0f) continue;
    ExecuteCounted(executor, command);
    done[i] = true;
  }
  size_t at = 0;
  std::erase_if(commands, [&](const auto&) {
    // Positions from count on are records added during the loop; they stay for the next step.
    const bool remove = at < count && done[at];
    ++at;
    return remove;
  });
}

void Interpreter::RunAllCommands() {
  DirectionCommandExecutor executor(*this);
  // The list is taken over first, so a record queued during execution goes into the emptied member
  // and not into the vector being walked.
  std::vector<std::unique_ptr<IDirectionCommand>> due = std::move(commands);
  commands.clear();
  for (auto& command : due) ExecuteCounted(executor, *command);
}

void Interpreter::ExecuteCounted(DirectionCommandExecutor& executor, IDirectionCommand& command) {
  ++record.executed[command.type()];
  const size_t before = actions.size();
  executor.Execute(command);
  // A record may start several actions, so the growth of the list is counted and not the record.
  if (actions.size() > before) record.actionsStarted += static_cast<int32_t>(actions.size() - before);
}

void Interpreter::EndThread() {
  m_Thread.reset();
  // A replay that never reached its waiting point: the rest of its results are not to be dropped.
  if (flag.OneTimeFlag(Flag::ResumeCounter) && opponentPresenter) opponentPresenter->StopWaitCounterEffect();
}

void Interpreter::ResumeScript(SubState& s) {
  // Several resumes per step let a replay pass its skipped waits without delay. The cap keeps a
  // script that yields without pause from holding the step forever; a setting below 1 still gives
  // one resume.
  const int32_t limit = std::max<int32_t>(1, DirectionSettings::Current().MaxResumesPerUpdate);
  for (int32_t n = 0; n < limit; ++n) {
    if (!m_Thread || m_Thread->IsDead()) {
      EndThread();
      return;
    }
    plat::lua::ResumeResult r = m_Thread->Resume();
    if (r.status == plat::lua::ResumeStatus::Error) {
      ++record.scriptErrors;
      Debug::LogError(Korvet::Format("Interpreter {0}: Exec of {1} failed: {2}", m_Kind, ScriptNames(), r.error.ToString()));
      EndThread();
      return;
    }
    std::string yielded;
    if (!r.values.empty()) {
      if (auto text = r.values.front().AsString()) yielded = *text;
    }
    // A yield without text gives up the rest of this step and the script goes on in the next one.
    // A finished Exec that returned nothing also arrives here and ends its thread.
    if (yielded.empty()) {
      Debug::Log(Korvet::Format("Interpreter {0}: the script has ended", m_Kind));
      if (r.status == plat::lua::ResumeStatus::Finished) EndThread();
      return;
    }
    Debug::Log(Korvet::Format("command:{0}", yielded));
    const Yield yield = ReadYield(yielded);
    // Text that starts with a comma has an empty name.
    if (yield.what.empty()) {
      Debug::LogAssertion("yield resume null");
      return;
    }
    const std::string& what = yield.what;
    ++record.yields[what];
    const bool replaying = flag.HasFlag(Flag::ResumeCounter);
    if (what == "WaitTime") {
      // A replay runs through its waits at once, as they were already sat out in the first run;
      // the same goes for the animation and summon waits below.
      if (replaying) continue;
      if (!yield.seconds) {
        Debug::LogWarningFormat("Interpreter {0}: \"{1}\" of {2} names no time; waiting 0 s", m_Kind, yielded,
                                ScriptNames());
      }
      // A missing time becomes 0. The return still ends this step, so the script goes on in the
      // next one at the earliest.
      waitTime = yield.seconds.value_or(0.0f);
      flag.AddFlag(Flag::WaitTime);
      return;
    }
    if (what == "WaitAnimation" || what == "WaitSummon") {
      if (replaying) continue;
      flag.AddFlag(what == "WaitAnimation" ? Flag::WaitAnimation : Flag::WaitSummon);
      return;
    }
    if (what == "WaitCounter") {
      // The first run takes this branch and leaves Execute. A replay has used the flag up already:
      // it clears ResumeCounter below, and from here on its records are accepted again.
      if (flag.OneTimeFlag(Flag::WaitCounter)) s.SetState(ToInt(State::WaitCounter));
      if (flag.OneTimeFlag(Flag::ResumeCounter) && opponentPresenter) opponentPresenter->StopWaitCounterEffect();
      return;
    }
    // An unknown name does not stop the script: the loop resumes it at once, within the limit.
    Debug::LogAssertion("Unknown Command");
  }
}

// Splits a yield such as "WaitTime,0.5" into the name and 0.5 seconds. Text after a second comma
// is ignored, and "WaitTime" or "WaitTime,abc" give a name without seconds.
Interpreter::Yield Interpreter::ReadYield(const std::string& text) {
  Yield out;
  const size_t comma = text.find(',');
  out.what = text.substr(0, comma);
  if (comma == std::string::npos) return out;
  const size_t next = text.find(',', comma + 1);
  const std::string number = text.substr(comma + 1, next == std::string::npos ? std::string::npos : next - comma - 1);
  char* end = nullptr;
  const float seconds = std::strtof(number.c_str(), &end);
  // strtof also reads "inf" and "nan"; these are dropped, as an infinite wait would not run out.
  if (end != number.c_str() && std::isfinite(seconds)) out.seconds = seconds;
  return out;
}

// Not a pure question: a unit in the Assassin state is put back to Idle here and counts as busy
// this once, so Execute lasts at least one more step after that.
bool Interpreter::IsAnyUnitBusy() {
  if (!fieldObjectManager) return false;
  bool busy = false;
  for (FieldPermanent* unit : fieldObjectManager->permanents().Values()) {
    if (unit->IsState(FieldPermanentState::Idle) || unit->IsState(FieldPermanentState::AmbushHide)) continue;
    if (unit->IsState(FieldPermanentState::Assassin)) {
      unit->ChangeState(FieldPermanentState::Idle);
      busy = true;
      continue;
    }
    // Units frozen for their destruction are not waited for.
    if (unit->GetTimeScale() != 0.0f) busy = true;
  }
  return busy;
}

// Tells whether something already started is still going on: a wait, a queued record, a running
// action or a summoned unit in set-up. Summoned units that are gone are ignored.
bool Interpreter::HasRunningWork() const {
  if (flag.HasFlag(Flag::WaitTime) || flag.HasFlag(Flag::WaitAnimation) || !commands.empty() || !actions.empty())
    return true;
  return std::any_of(summons.begin(), summons.end(), [](const InterfaceRef<FieldPermanent>& unit) {
    const FieldPermanent* p = unit.get();
    return p && !p->IsSetupDone();
  });
}

void Interpreter::UpdateExecute(SubState& s, float dt) {
  record.executeSeconds += dt;
  if (s.IsOnEnter()) {
    EnterExecute();
    if (flag.HasFlag(Flag::Fallback)) return;
  }
  if (BattleScene::Field* field = DirectionFieldOf(*this)) field->SetTargetIntensity(intensity);
  // Applied in each step and not just on entry, so that units which appear or finish their set-up
  // during the run, and targets added later, get the right display too.
  if (!flag.HasFlag(Flag::FocusOff)) {
    std::vector<IFieldObject*> focused;
    for (const auto& t : targets) {
      if (IFieldObject* unit = t.get()) focused.push_back(unit);
    }
    for (IFieldObject* unit : FieldUnits()) {
      if (!IsShown(unit)) continue;
      const bool inFocus = std::find(focused.begin(), focused.end(), unit) != focused.end();
      unit->SetDisplayType(inFocus ? DisplayType::Focus : DisplayType::OutFocus, BattleTileAnimationType::None,
                           unit->IsOpponent());
    }
  }
  // Records run before the waits below are checked, so an action started in this step is already
  // in the list when WaitAnimation looks at it.
  RunDueCommands(dt);
  std::erase_if(actions, [](const InterfaceRef<IDirectionAction>& a) { return !a.get() || a->IsCompleted(); });

  if (flag.HasFlag(Flag::WaitTime)) {
    waitTime -= dt;
    if (waitTime > 0.0f) return;
    // Time left over is not carried on: a wait of 0.25 s with steps of 0.1 s ends in the third
    // step, and the next wait starts from its full length.
    waitTime = 0.0f;
    flag.DelFlag(Flag::WaitTime);
  }
  if (flag.HasFlag(Flag::WaitAnimation)) {
    if (!actions.empty()) return;
    flag.DelFlag(Flag::WaitAnimation);
  }
  if (flag.HasFlag(Flag::WaitSummon)) {
    if (fieldObjectManager) {
      // Waits for all permanents on the field and not just for those this direction summoned.
      for (FieldPermanent* unit : fieldObjectManager->permanents().Values()) {
        if (!unit->IsSetupDone()) return;
      }
    }
    flag.DelFlag(Flag::WaitSummon);
  }
  if (!flag.HasFlag(Flag::Fallback)) {
    ResumeScript(s);
    // The script has asked for another state, such as WaitCounter; going on could overwrite that
    // with Post.
    if (!s.IsState(ToInt(State::Execute))) return;
  }
  if (m_Thread && !m_Thread->IsDead()) return;
  // Once the script is over, the results it left unplayed are collected. The return gives the
  // records queued by this a step to run before the end is considered.
  if (playerData && playerData->HasTrash()) {
    playerData->CollectTrash();
    return;
  }
  if (HasRunningWork() || IsAnyUnitBusy()) return;
  s.SetState(ToInt(State::Post), true);
}

void Interpreter::EnterPost() {
  for (IFieldObject* unit : FieldUnits()) {
    if (IsShown(unit)) unit->SetDisplayType(DisplayType::Default, BattleTileAnimationType::None, unit->IsOpponent());
  }
  FieldBuffOwnerUtility::SyncAll();
  VM* owner = vm();
  if (RenderingManager* rendering = owner ? owner->renderingManager.get() : nullptr) {
    if (ambientTween) ambientTween->Kill();
    eng::Ref<RenderingManager> target(rendering);
    // The interpreter is killed in Post and this tween may still be running, as OnKill stops
    // lightTween only. The Ref is therefore tested on each call, and the getter answers the end
    // value once the manager is gone.
    ambientTween = tw::To<float>([target] { return target ? target->ambientIntensity() : 1.0f; },
                                 [target](float v) {
                                   if (target) target->SetAmbientIntensity(v);
                                 },
                                 1.0f, kDirectionRestoreSeconds);
  }
  BattleScene::Field* field = DirectionFieldOf(*this);
  CameraTarget* rig = field ? field->GetCameraTarget() : nullptr;
  if (StoryBgImageEffectController* effect = rig ? rig->imageEffectController() : nullptr) {
    if (grayScaleTween) grayScaleTween->Kill();
    eng::Ref<StoryBgImageEffectController> target(effect);
    grayScaleTween = tw::To<float>([target] { return target ? target->grayScale() : 0.0f; },
                                   [target](float v) {
                                     if (target) target->set_grayScale(v);
                                   },
                                   0.0f, kDirectionRestoreSeconds);
  }
}

void Interpreter::UpdatePost(SubState& s) {
  if (s.IsOnEnter()) EnterPost();
  SubState& step = s.GetChild();
  // Changes the state of all units in one list on entry, then waits before the next step so the
  // change can be seen. An empty list goes on at once.
  auto removeAll = [&](std::vector<InterfaceRef<IFieldObject>>& list, FieldPermanentState to, bool voice) {
    if (step.IsOnEnter() && !list.empty()) {
      if (voice) {
        // One unit speaks for the whole group. If the drawn entry is gone or is an avatar there is
        // no second draw, and the removal stays silent.
        IFieldObject* picked = list[static_cast<size_t>(eng::Random::Range(0, static_cast<int32_t>(list.size())))].get();
        if (picked && !picked->IsFieldType(FieldType::Player)) picked->PlayVoice(ActorVoiceType::Retreat);
      }
      for (const auto& entry : list) {
        IFieldObject* unit = entry.get();
        if (!unit) continue;
        unit->ChangeState(to);
        auto* permanent = dynamic_cast<FieldPermanent*>(unit);
        // Kills the unit only if the registry still holds this very object under its UID, so
        // another unit registered under the same UID is not mistaken for it.
        if (to == FieldPermanentState::Dead && permanent && fieldObjectManager &&
            fieldObjectManager->permanents().Find(permanent->GetUID()) == permanent)
          permanent->KillInGame();
      }
    }
    if (list.empty() || step.WaitTime(kDirectionRemoveSeconds)) step.Next(true);
  };
  switch (step.GetState()) {
    case 0:
      // Leaves the destroyed units in view for 0.8 s before their removal. Without destroyed
      // units, or after an attack, the pause is skipped.
      if (destroyFieldObjects.empty() || flag.HasFlag(Flag::Attack) || step.WaitTime(kDirectionDestroyPause)) step.Next(true);
      break;
    case 1: step.Next(true); break;
    case 2: removeAll(destroyFieldObjects, FieldPermanentState::Dead, true); break;
    case 3: removeAll(hideFieldObjects, FieldPermanentState::Hide, false); break;
    case 4:
      // Set before Kill, because OnKill hands this interpreter and its record to the end watch.
      record.posted = true;
      Kill();
      s.Term();
      break;
    default: break;
  }
}

void Interpreter::UpdateWaitCounter(SubState& s) {
  if (!resumePlayerData) {
    // The effect starts once on entry, while the waiting notice is asked for in each step until
    // the answer is there.
    if (s.IsOnEnter() && opponentPresenter) opponentPresenter->PlayWaitCounterEffect();
    if (uiPresenter) uiPresenter->WaitOpponent();
    return;
  }
  UnregisterAll();
  record.resumed = true;
  // Kept and not destroyed, because queued records can still refer to proxies owned by the old
  // data.
  if (playerData) m_RetiredData.push_back(std::move(playerData));
  // Set first, so that the replay drops what a cached script queues at once; a fall-back clears it.
  flag.AddFlag(Flag::ResumeCounter);
  SetupSkill(std::move(resumePlayerData));
  // A skill without a script of its own sets Fallback directly in SetupSkill without passing
  // through FallBack, so the flag and the waiting effect are cleared here.
  if (flag.HasFlag(Flag::Fallback) && flag.OneTimeFlag(Flag::ResumeCounter) && opponentPresenter)
    opponentPresenter->StopWaitCounterEffect();
  s.SetState(ToInt(State::WaitSetup), true);
}

void Interpreter::OnKill() {
  // The watch comes first, while the script, the loads and the record can still be looked at;
  // UnregisterAll comes last.
  if (const auto& watch = DirectionEndWatch()) watch(*this);
  if (BattleScene::Field* field = DirectionFieldOf(*this)) field->ResetTargetIntensity();
  if (lightTween) lightTween->Kill();
  UnregisterAll();
}

}  // namespace Vantor
