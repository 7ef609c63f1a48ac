/*
 * Plays one tutorial battle as a state machine driven by OnUpdateSequence. Init prepares the
 * cached battle index and the player data, Battle connects and waits for the scene, and End
 * returns to the title. During Battle, OnReady and OnBattleStart fill the battle data and start
 * the scene load, while the frame update polls the asset and the bits in flags to move on.
 * EnterInit has to run before the battle steps, since they read the cache it sets.
 */
#include "debug/tools/DebugTutorialBattleSequence.h"

#include <limits>
#include <stdexcept>

#include "assets/SoundManager.h"
#include "battle/flow/BattleController.h"
#include "battle/flow/BattleMessageManager.h"
#include "battle/rules/BattleDataManager.h"
#include "core/app/VM.h"
#include "sequence/SequenceManager.h"
#include "core/korvet/CacheManager.h"
#include "core/korvet/Debug.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "features/tutorial/TutorialBattleSequence.h"
#include "features/tutorial/TutorialBattleSteps.h"
#include "features/tutorial/TutorialManager.h"
#include "platform/engine/core/WeakListener.h"

namespace Vantor {

namespace debug_tutorial_battle {

using S = DebugTutorialBattleSequence::State;
using BS = DebugTutorialBattleSequence::BattleState;
int32_t Value(S s) { return static_cast<int32_t>(s); }
int32_t Value(BS s) { return static_cast<int32_t>(s); }

// The battle's own side: the tutorial record's player, else the player record's; 0 when neither fits.
int32_t BattlePlayerId() {
  const auto player = PlayerDataManager::PlayerDataSet();
  int64_t id = 0;
  // EnterInit moves the id into the tutorial record and clears the player record, so after Init
  // this first branch supplies the id.
  if (player && player->t_tutorial) id = player->t_tutorial->t_player_id;
  else if (player && player->t_player) id = player->t_player->id;
  // Player ids are 64-bit here but the battle takes 32 bits: 3000000000 is above 2147483647, so it
  // is logged and becomes 0 rather than being cut down to some other number.
  if (id < std::numeric_limits<int32_t>::min() || id > std::numeric_limits<int32_t>::max()) {
    Debug::LogError("debug tutorial battle: the player's id does not fit the battle's 32-bit id");
    return 0;
  }
  return static_cast<int32_t>(id);
}

}  // namespace debug_tutorial_battle

using namespace debug_tutorial_battle;

DebugTutorialBattleSequence::DebugTutorialBattleSequence(IBehaviour* parent, eng::Transform* transform)
    : SequenceBase(parent, transform) {
  DelSequenceFlag(SequenceFlag::Ready);
  // The scoped enums have to be cast before their bits can be combined. The footer receives the
  // header's bits too, so this relies on both enums using the same values for them.
  constexpr uint32_t hidden = static_cast<uint32_t>(HeaderFlag::Disable) | static_cast<uint32_t>(HeaderFlag::Immediate);
  UpdateFooter(static_cast<FooterFlag>(hidden));
  UpdateHeader(static_cast<HeaderFlag>(hidden));
  UpdateHeaderItem(static_cast<HeaderFlag>(hidden));
}

// Defined here because the header only forward-declares BattleController, and destroying the owned
// prefab needs the full type.
DebugTutorialBattleSequence::~DebugTutorialBattleSequence() = default;

TutorialStep DebugTutorialBattleSequence::GetBeginStep(int32_t index) {
  return TutorialBattleSequence::GetBeginStep(index);
}

ManagedPrefab<BattleController>& DebugTutorialBattleSequence::battleAsset() {
  // Merely calling this makes m_BattleAsset non-null, so code that asks whether a load has begun
  // must test the member instead.
  if (!m_BattleAsset) m_BattleAsset = std::make_unique<ManagedPrefab<BattleController>>(this, false, nullptr);
  return *m_BattleAsset;
}

BattleController* DebugTutorialBattleSequence::battleController() const {
  return m_BattleAsset ? m_BattleAsset->entity() : nullptr;
}

void DebugTutorialBattleSequence::OnUpdateSequence(SubState& state) {
  switch (static_cast<S>(state.GetState())) {
    case S::Init:
      // Init does its work once, on entry, and hands over to Battle in the same update.
      if (state.IsOnEnter()) {
        EnterInit();
        state.SetState(Value(S::Battle), true);
      }
      break;
    case S::Battle:
      UpdateBattle(state);
      break;
    case S::End:
      if (state.IsOnEnter()) EnterEnd();
      break;
  }
}

void DebugTutorialBattleSequence::EnterInit() {
  VM* owner = vm();
  if (TutorialManager* tutorial = owner ? owner->tutorialManager.get() : nullptr)
    tutorial->flag.AddFlag(TutorialManager::Flag::Running);
  cache = owner && owner->cache ? owner->cache->Get<TutorialBattleCache>(CacheKey::TutorialBattle) : nullptr;
  // A cached battle index is kept as it is; with no cache, battle 1 is stored, which begins at
  // step 10.
  if (!cache) {
    cache = std::make_shared<TutorialBattleCache>();
    cache->battleIndex = 1;
    if (owner && owner->cache) owner->cache->Set(CacheKey::TutorialBattle, cache);
  }
  const TutorialStep step = GetBeginStep(cache->battleIndex);
  const auto player = PlayerDataManager::PlayerDataSet();
  if (!player) return;
  auto tutorial = std::make_shared<PlayerData::TTutorial>();
  if (player->t_player) {
    tutorial->t_player_id = player->t_player->id;
    tutorial->name = player->t_player->name;
  } else if (player->t_tutorial) {
    // On a second run the player record is already null, so the id and name are carried over from
    // the earlier tutorial record.
    tutorial->t_player_id = player->t_tutorial->t_player_id;
    tutorial->name = player->t_tutorial->name;
  }
  tutorial->step = static_cast<int32_t>(step);
  // Replaced only now, because the branch above may still read the old tutorial record.
  player->t_tutorial = tutorial;
  player->t_player = nullptr;
}

void DebugTutorialBattleSequence::EnterBattle() {
  VM* owner = vm();
  if (!owner) return;
  if (SoundManager* sound = owner->soundManager.get()) sound->StopBgm();
  BattleMessageManager& manager = TutorialBattleSteps::SetupBattleMessageManager(
      *owner, cache->IsFreeBattle(), BattlePlayerId(), localServer, serverBuilder);
  // A free battle must first ask for its endpoint and token; the others can connect at once.
  if (cache->IsFreeBattle()) {
    StartFreeBattle();
    return;
  }
  // The handlers are attached before connecting, so that messages sent early in the connection
  // find them in place.
  TutorialBattleSteps::SubscribeBattleMessages(*this);
  manager.ConnectToMatching("", "");
}

void DebugTutorialBattleSequence::StartFreeBattle() {
  // Subscribing and connecting happen in the success callback, since the endpoint and token are
  // known only from the result.
  TutorialBattleSteps::SendFreeBattleRequest(
      *this,
      [](SequenceBase& s, const TutorialBattleSteps::FreeBattleResult& result) {
        auto& sequence = static_cast<DebugTutorialBattleSequence&>(s);
        // The endpoint only: the token is the battle's credential.
        Debug::Log("###### endpoint:" + *result.endpoint);
        TutorialBattleSteps::SubscribeBattleMessages(sequence);
        TutorialBattleSteps::ConnectToMatching(sequence.vm(), *result.endpoint, *result.token);
      },
      nullptr);
}

void DebugTutorialBattleSequence::UpdateBattle(SubState& state) {
  if (state.IsOnEnter()) EnterBattle();
  SubState& step = state.GetChild();
  switch (static_cast<BS>(step.GetState())) {
    case BS::WaitLoading:
      if (step.IsOnEnter() && !cache->IsFreeBattle()) TutorialBattleSteps::SendReady(vm());
      // The member is tested before battleAsset() is called: that call would create an empty
      // asset, and OnBattleStart would then take the asset as already loading and never start the
      // load.
      if (m_BattleAsset && battleAsset().IsLoadingDone() && battleController())
        step.SetState(Value(BS::WaitSetup), true);
      break;
    case BS::WaitSetup:
      if (flags.HasFlag(Flag::SetupReady)) step.SetState(Value(BS::Ready), true);
      break;
    case BS::Ready:
      // Gives back the Ready flag that the constructor cleared, once the scene has loaded and the
      // SetupReady bit is set.
      if (step.IsOnEnter()) AddSequenceFlag(SequenceFlag::Ready);
      if (flags.HasFlag(Flag::GameEnd)) state.SetState(Value(S::End), true);
      break;
    case BS::GameEnd:
      break;
  }
}

void DebugTutorialBattleSequence::OnReady(const Room& message) {
  VM* owner = vm();
  BattleMessageManager* manager = owner ? owner->battleMessageManager().get() : nullptr;
  // Without a battle manager or its data there is nothing to fill, so the message is dropped.
  if (!manager || !manager->battleDataManager()) return;
  BattleDataManager& data = *manager->battleDataManager();
  data.SetTPlayerId(BattlePlayerId());
  TutorialBattleSteps::ApplyReadyRoom(data, message);
  // When no resource matches the room's id, the current battleResource stays in place.
  if (const auto resource = TutorialBattleSteps::FindBattleResource(message.BattleResourcesID))
    data.battleResource = resource;
}

void DebugTutorialBattleSequence::OnBattleStart(const BattleMessageData& message) {
  VM* owner = vm();
  BattleMessageManager* manager = owner ? owner->battleMessageManager().get() : nullptr;
  if (!manager || !manager->battleDataManager()) return;
  Debug::Log("TutorialBattleStart");
  manager->battleDataManager()->SetupBattleStart(message);
  // A repeated start message still updates the battle data above but does not load the scene a
  // second time.
  if (m_BattleAsset) return;
  NodeRef<DebugTutorialBattleSequence> self(this);
  battleAsset().LoadAsync(*this, BattleController::kScenePath,
                          eng::WeakListener(self, &DebugTutorialBattleSequence::OnBattleAssetLoaded));
}

void DebugTutorialBattleSequence::OnBattleAssetLoaded() {
  BattleController* controller = battleController();
  if (controller) TutorialBattleSteps::WatchBattleScene(*this, *controller);
}

void DebugTutorialBattleSequence::EnterEnd() {
  VM* owner = vm();
  // Takes back the Running flag set by EnterInit; a missing VM or tutorial manager is skipped.
  if (TutorialManager* tutorial = owner ? owner->tutorialManager.get() : nullptr)
    tutorial->flag.DelFlag(TutorialManager::Flag::Running);
  if (owner && owner->sequence)
    owner->sequence->ChangeSequence(SequenceType::Title,
                                    owner->sequence->GetSequenceChangeScreenEffectType(SequenceType::Title), true);
}

void DebugTutorialBattleSequence::OnKill() {
  // Runs on every kill, so the manager is also dropped when the sequence goes away before reaching
  // End.
  if (VM* owner = vm(); owner && owner->battleMessageManager()) owner->SetBattleMessageManager({});
  SequenceBase::OnKill();
}

}  // namespace Vantor
