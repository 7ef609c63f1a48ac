/*
 * Ties one side's battle state to its loaded view. Setup makes the model and starts the load;
 * OnLoaded then connects the buttons, the hand and the opponent gauge. Requests to show or hide
 * the turn-end button wait as flags until OnUpdateSelect applies them, which also runs the lock
 * and the glow on the own panel. A press passes the checks in OnPressTurnEnd and goes on to
 * DoTurnEndStuff, which either starts the automatic attack or sends the turn end. The view may be
 * absent, so methods fetch it when they need it and do nothing without it.
 */
#include "battle/screen/BattlePlayerPresenter.h"

#include <exception>
#include <vector>

#include "assets/PathUtility.h"
#include "battle/direction/effects/FieldEffectPlayer.h"
#include "battle/flow/BattleController.h"
#include "battle/flow/BattleHost.h"
#include "battle/flow/BattleMessageManager.h"
#include "battle/flow/BattlePlayerAutoAttack.h"
#include "battle/flow/BattleStateController.h"
#include "battle/rules/BattleDataManager.h"
#include "battle/rules/BattleEventSubscription.h"
#include "battle/rules/BattleFieldManager.h"
#include "battle/screen/BattleHandPresenter.h"
#include "battle/tutorial/BattleGuide.h"
#include "battle/tutorial/NavigationTarget.h"
#include "core/app/VM.h"
#include "core/korvet/Debug.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "data/player/PlayerLocalDataManager.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Time.h"
#include "ui/screens/UIController.h"
#include "platform/engine/core/WeakListener.h"

namespace Vantor {

namespace {

// The turn end is sent with an empty body: the message ID alone carries the request.
const std::vector<uint8_t> kTurnEndPressBody;

void PlaySpecialParticles(BattlePlayerView& view) {
  eng::anim::ParticleSystem* particles = view.m_SpecialParticleSystem.get();
  if (!particles) return;
  // The built layout leaves this object inactive, so it has to be activated before Play.
  particles->sceneObject().SetActive(true);
  particles->Play();
}

}  // namespace

BattlePlayerPresenter::~BattlePlayerPresenter() = default;

void BattlePlayerPresenter::Setup(BattleController* battleController, const PlayerParam& param) {
  Debug::Log("## BattlePlayerPresenter Setup ##");
  controller = battleController;
  playerParam = param;
  // Made before the load is started, because OnLoaded hands the model to the view and takes the
  // player ID from it.
  playerModel = std::make_shared<BattlePlayerModel>(param);
  LoadViewAsync(PathUtility::GetUIPrefabPath(param.IsPlayer ? kPlayerViewAsset : kOpponentViewAsset));
  Open(false);
}

void BattlePlayerPresenter::OnLoaded(BattlePlayerView& view) {
  BattleDataManager* data = controller ? controller->battleDataManager : nullptr;
  const int32_t playerId = playerModel ? playerModel->playerID : playerParam.PlayerID;
  if (data) {
    const BattleData& side = data->GetPlayerByID(playerId);
    view.Setup(playerModel, side);
  } else {
    view.Setup(playerModel, BattleData{});
  }
  IBattleGuide* navigation = controller ? controller->commandViewManager : nullptr;
  // Just the local player's panel gives the guide its positions. They are read once, here, and a
  // part the view lacks is registered at the zero vector.
  if (data && navigation && data->IsPlayer(playerId)) {
    auto at = [](const auto& part) { return part ? part->transform().position() : eng::Vector3{}; };
    navigation->AddUIPosition(NavigationTargetUIId::TurnEndButton, at(view.m_TurnEndButton));
    navigation->AddUIPosition(NavigationTargetUIId::ManaMaskAnchor, at(view.m_ManaMaskAnchor));
    navigation->AddUIPosition(NavigationTargetUIId::SpecialButton, at(view.m_SpecialButton));
  }

  // The listeners capture a node reference instead of `this` and resolve it at each press, so a
  // press that arrives after the presenter is gone finds null and does nothing.
  NodeRef<BattlePlayerPresenter> self(this);
  view.m_OnPressCemetery.AddListener([self, playerId] {
    if (BattlePlayerPresenter* panel = self.get(); panel && panel->controller) panel->controller->OnCemeteryOpen(playerId);
  });
  view.m_OnPressAvatar.AddListener([self, playerId] {
    if (BattlePlayerPresenter* panel = self.get(); panel && panel->controller) panel->controller->OnPressAvatar(playerId);
  });
  view.m_OnPressTurnEnd.AddListener(eng::WeakListener(self, &BattlePlayerPresenter::OnPressTurnEnd));

  VM* v = vm();
  if (UIController* screens = v ? v->uiController.get() : nullptr) {
    IUIPresenter* made = nullptr;
    // A failure to create the hand is logged and the rest of the panel is still set up.
    // handPresenter then stays empty, and OnUpdateSelect returns at its first line.
    try {
      made = screens->CreateChild(static_cast<IUIPresenter&>(*this), UIType::Battle_Hand, view.m_HandViewAnchor.get());
    } catch (const std::exception& e) {
      Debug::LogException(e);
    }
    if (auto* hand = dynamic_cast<BattleHandPresenter*>(made)) {
      handPresenter = hand;
      hand->Setup(controller, playerModel && playerModel->isPlayer);
    } else if (made) {
      // A child of another type cannot serve as the hand, so it is closed rather than left open
      // under the anchor.
      made->Close(true);
    }
  }

  if (eng::ui::Slider* slider = view.m_OpponentSlider.get()) {
    opponentTimerGuage = MakeNode<BattlePlayerOpponentTimer>(*this, refTransform(), controller);
    opponentTimerGuage->Setup(slider);
  }
}

// ---- the turn end

bool BattlePlayerPresenter::OwnSideActive() const {
  return controller && controller->battleDataManager && controller->battleDataManager->IsPlayerActive();
}

// Two flags carry the request, so that having neither raised means no change is wanted and the
// button stays as it is.
void BattlePlayerPresenter::SetTurnEndButton(bool isActive) { flags.AddFlag(isActive ? Flag::CanTurnEnd : Flag::CanNotTurnEnd); }

void BattlePlayerPresenter::ShowTurnEndButton(bool on) {
  BattlePlayerView* v = view();
  if (eng::ui::Button* button = v ? v->m_TurnEndButton.get() : nullptr) button->sceneObject().SetActive(on);
}

void BattlePlayerPresenter::OnPressTurnEnd() {
  BattleStateController* flow = controller ? controller->stateController : nullptr;
  if (!OwnSideActive() || !flow || !flow->IsPlayable()) {
    Debug::Log("== OnTurnEnd == Not Active");
    return;
  }
  // The tap effect and the field press come before the guide is asked, so a press the guide
  // refuses still shows its effect but ends no turn.
  if (BattlePlayerView* v = view()) v->PlayTurnEndEffect();
  if (BattleFieldManager* field = controller->battleFieldManager) field->OnPressField();
  if (IBattleGuide* navigation = controller->commandViewManager) {
    const NavigationTarget source = NavigationTarget::Build(
        NavigationTargetType::UI, static_cast<int32_t>(NavigationTargetUIId::TurnEndButton), 0, 0);
    if (!navigation->CanNavigationCommand(source, nullptr)) return;
  }
  DoTurnEndStuff();
}

void BattlePlayerPresenter::DoTurnEndStuff() {
  // Comes before the choice below, so subscribers hear of the press both when units attack first
  // and when the turn ends at once.
  if (controller && controller->subscription) controller->subscription->Notify(BattleEventType::OnPressTurnEnd);
  VM* v = vm();
  const PlayerLocalData::SystemConfig* config = v && v->playerLocalData ? v->playerLocalData->m_SystemConfig.get() : nullptr;
  if (OwnSideActive() && config && config->autoAttack) {
    // A further press while an automatic attack is running leaves that one alone; a new one is
    // made when there is none or the last was killed. OwnSideActive has already proved the
    // controller non-null, so it can be dereferenced as the parent. This path neither hides the
    // button nor starts the lock.
    if (!m_AutoAttack || m_AutoAttack->IsKilled()) m_AutoAttack = MakeNode<BattlePlayerAutoAttack>(*controller, controller);
    return;
  }
  if (BattleMessageManager* manager = v ? v->battleMessageManager().get() : nullptr)
    manager->Send(RequestMessage::Create(MessageHandlerID::TurnEnd), kTurnEndPressBody);
  ShowTurnEndButton(false);
  // If it is still the player's main state when the three seconds have run down, UpdateTurnEndLock
  // shows the button again and the player can press once more.
  turnEndWaitTime.SetSplitTime();
}

void BattlePlayerPresenter::UpdateTurnEndLock(float fixedStep) {
  if (!turnEndWaitTime.enable) return;
  BattleStateController* flow = controller ? controller->stateController : nullptr;
  if (!OwnSideActive() || !flow || !flow->IsMain()) {
    turnEndWaitTime.Reset();
    return;
  }
  // With a step of 0.02 the three seconds take about 150 calls.
  turnEndWaitTime.SubTime(fixedStep);
  if (!turnEndWaitTime.IsEnd()) return;
  ShowTurnEndButton(true);
  turnEndWaitTime.Reset();
}

void BattlePlayerPresenter::OnUpdateSelect(SubState& state) {
  if (!playerParam.IsPlayer || !handPresenter || !controller || !controller->battleFieldManager) return;
  // Runs before the request flags are read, so a lone hide request waiting in this update
  // overrides a button the lock has just brought back.
  UpdateTurnEndLock(eng::Time::fixedDeltaTime());
  // The field is asked only when no hand card can be played.
  const bool canDo = handPresenter->HasUsableCard() ||
                     controller->battleFieldManager->HasActiveFieldObject(playerModel ? playerModel->playerID : 0);
  // Rewritten on each pass, unlike the one-time requests below, so the state switch sees the
  // current answer.
  flags.SetFlag(Flag::NothingCanDo, !canDo);
  BattlePlayerView* v = view();
  // Leaving here, before the one-time flags are consumed, keeps a request raised ahead of the
  // view's arrival until there is a button to apply it to.
  if (!v) return;
  if (flags.OneTimeFlag(Flag::CanTurnEnd))
    ShowTurnEndButton(true);
  else if (flags.OneTimeFlag(Flag::CanNotTurnEnd))
    ShowTurnEndButton(false);

  const bool notPlayable = controller->IsNotPlayable();
  auto to = [&state](State next) { state.SetState(static_cast<int32_t>(next), true); };
  // Not being playable is tested first and so wins over having nothing to do. NotPlayable leads
  // back to Playable alone; if there is still nothing to do, Playable passes on to NothingCanDo
  // from there.
  switch (static_cast<State>(state.GetState())) {
    case State::Playable:
      if (state.IsOnEnter()) v->StopTurnStandEffect();
      if (notPlayable)
        to(State::NotPlayable);
      else if (flags.HasFlag(Flag::NothingCanDo))
        to(State::NothingCanDo);
      return;
    case State::NothingCanDo:
      if (state.IsOnEnter()) {
        eng::ui::Button* button = v->m_TurnEndButton.get();
        // The glow starts on entry alone, and just for a button that is visible and enabled.
        if (button && button->sceneObject().activeInHierarchy() && button->enabled()) v->PlayTurnStandEffect();
      }
      if (notPlayable)
        to(State::NotPlayable);
      else if (!flags.HasFlag(Flag::NothingCanDo))
        to(State::Playable);
      return;
    case State::NotPlayable:
      if (state.IsOnEnter()) v->StopTurnStandEffect();
      if (!notPlayable) to(State::Playable);
      return;
  }
}

// ---- the special

void BattlePlayerPresenter::UpdateSpecialGauge() {
  BattleDataManager* data = controller ? controller->battleDataManager : nullptr;
  if (!data) return;
  const PlayerBase& base = (playerParam.IsPlayer ? data->playerBattleData : data->opponentBattleData).PlayerBase();
  const auto master = MasterDataManager::MasterDataSet();
  const auto special = master ? master->GetSpecial(base.Special) : nullptr;
  // Without master data or a row for this special there is no turn limit to measure against, so
  // the gauge keeps its value.
  if (!special) return;
  SetSpecialGaugeInternal(data->turnCount(), special->activate_turn, base.CanUseSpecial);
}

void BattlePlayerPresenter::SetSpecialGaugeInternal(int32_t turnCount, int32_t limitCount, bool canUseSpecial) {
  BattlePlayerView* v = view();
  Korvet::nsGuageSlider* gauge = v ? v->m_SpecialSlider.get() : nullptr;
  if (!gauge) return;
  VM* owner = vm();
  if (!BattleHost().CanSpecial(owner))
    return;
  // On turn 3 with a limit of 5 the gauge moves to 0.6 and the particles play; on turn 0 it goes
  // to 0 without them. A limit of 0 never reaches the division for a turn count of zero or more.
  if (turnCount < limitCount) {
    gauge->SetValue(static_cast<float>(turnCount) / static_cast<float>(limitCount), v->sliderDuration, nullptr);
    if (turnCount > 0) PlaySpecialParticles(*v);
    return;
  }
  // The flag remembers that the ready effect has played, so later calls at or past the limit do
  // not replay it.
  if (!flags.HasFlag(Flag::CanUseSpecialEffectPlayed)) {
    v->PlaySpecialReadyEffect();
    PlaySpecialParticles(*v);
    flags.AddFlag(Flag::CanUseSpecialEffectPlayed);
  }
  if (gauge->GetValue() <= 1.0f) gauge->SetValue(1.0f, v->sliderDuration, nullptr);
  // At the limit, a special that cannot be used is drawn as used; the second test avoids applying
  // that look again.
  if (!canUseSpecial && !v->IsUsedSpecial()) v->SetSpecialUsed(true);
}

void BattlePlayerPresenter::OnSpecialChanged(const BattleData& battleData) {
  if (BattlePlayerView* v = view()) v->OnSpecialChanged(battleData.PlayerBase().Special);
}

void BattlePlayerPresenter::SetSpecialUsed(bool used) {
  if (BattlePlayerView* v = view()) v->SetSpecialUsed(used);
}

// ---- the opponent gauge, anchors and effects

void BattlePlayerPresenter::SetOpponentTimer(bool isShow, int64_t timeStamp) {
  BattlePlayerOpponentTimer* gauge = opponentTimerGuage.get();
  // The own panel's view has no opponent slider, hence no gauge, and the call is ignored.
  if (!gauge) return;
  gauge->SetShow(isShow);
  gauge->SetEndTime(timeStamp);
}

eng::Transform* BattlePlayerPresenter::GetDeckViewAnchor() const {
  BattlePlayerView* v = view();
  return v ? v->m_DeckViewAnchor.get() : nullptr;
}

void BattlePlayerPresenter::PlayManaDownEffect() {
  Debug::Log("PlayManaDownEffect in presenter");
  BattlePlayerView* v = view();
  BattleManaGauge* gauge = v ? v->manaGauge.get() : nullptr;
  if (!gauge) return;
  // The effect is placed on the mana gauge but owned by this presenter. No reference is kept,
  // since nothing here stops it early.
  NodeRef<FieldEffectPlayer> effect = MakeNode<FieldEffectPlayer>(*this, &gauge->transform());
  FieldEffectPlayParameter param;
  param.isLocalPosition = true;
  effect->Setup(PathUtility::GetEffectPath(kManaDownEffect), param);
}

void BattlePlayerPresenter::PlayWaitCounterEffect() {
  // Ends an earlier effect first; otherwise its reference would be overwritten and
  // StopWaitCounterEffect could no longer reach it.
  StopWaitCounterEffect();
  waitCounterEffect = MakeNode<FieldEffectPlayer>(*this, controller ? controller->fieldRoot() : nullptr);
  FieldEffectPlayParameter param;
  param.useOriginalPosition = true;
  waitCounterEffect->Setup(PathUtility::GetEffectPath(kWaitCounterEffect), param);
}

void BattlePlayerPresenter::StopWaitCounterEffect() {
  // An effect that is already gone resolves to null, so this can be called when nothing is
  // playing.
  if (FieldEffectPlayer* effect = waitCounterEffect.get()) effect->Kill();
  waitCounterEffect.Reset();
}

}  // namespace Vantor
