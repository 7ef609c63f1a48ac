/*
 * Gives card actions their common ground: which side they act for, how their steps advance, and
 * how cards are made, revealed, moved and removed. Two counters work together: state() selects the
 * path and steps() the position within it. PlayStep ties a movement to the counter, so its
 * completion advances the step and runs the next one at once. FixSide has to run before anything
 * that uses the sleeve, the side or playerPresenter.
 */
#include "battle/direction/BattleCardStepAction.h"

#include <utility>

#include "assets/PathUtility.h"
#include "assets/SoundManager.h"
#include "battle/direction/BattleCardActionManager.h"
#include "battle/rules/BattleCard.h"
#include "battle/rules/BattleDataManager.h"
#include "battle/screen/BattleCardCreateRequest.h"
#include "battle/screen/BattleCardFacade.h"
#include "battle/screen/BattleCardManager.h"
#include "battle/screen/BattleCardSettings.h"
#include "battle/screen/BattleHandPresenter.h"
#include "battle/screen/BattlePlayerPresenter.h"
#include "battle/screen/BattleUIPresenter.h"
#include "battle/screen/hud/BattleFieldPresenter.h"
#include "core/app/VM.h"
#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"
#include "core/korvet/ext/nsUtility.h"
#include "core/tree/IBehaviourExtension.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "platform/tween/TransformTweens.h"

namespace Vantor {

// The manager is kept a second time under its concrete type; the cast gives null for any other
// kind, which is why the helpers test manager() before using it.
BattleCardStepAction::BattleCardStepAction(IBehaviour* manager, std::shared_ptr<IBattleCardActionData> record)
    : BattleCardActionBase(manager, nullptr),
      m_Manager(dynamic_cast<BattleCardActionManager*>(manager)),
      m_Record(std::move(record)) {}

void BattleCardStepAction::FixSide(int32_t playerId) {
  BattleCardActionManager* owner = manager();
  // The negated test is a bool, so this calls the other overload and not itself. With no manager
  // or data manager the side counts as the opponent's.
  FixSide(!(owner && owner->dataManager && owner->dataManager->IsPlayer(playerId)));
}

void BattleCardStepAction::FixSide(bool opponent) {
  isOpponent = opponent;
  BattleCardActionManager* owner = manager();
  // Cleared first, so that a repeated call cannot keep the sleeve of an earlier one when the room
  // has no such player.
  sleeveId = 0;
  if (owner && owner->dataManager) {
    const auto room = opponent ? owner->dataManager->GetRoomOpponentPlayer() : owner->dataManager->GetRoomPlayer();
    if (room) sleeveId = room->SleeveId;
  }
  playerPresenter = owner ? (opponent ? owner->opponentPresenter : owner->playerPresenter) : nullptr;
}

void BattleCardStepAction::PlayStep(tw::Sequence next) {
  sequence = std::move(next);
  // The callback looks the action up again when it fires, as the action may be gone or killed by
  // then.
  NodeRef<BattleCardStepAction> self(this);
  sequence.OnComplete([self] {
    BattleCardStepAction* action = self.get();
    if (!action || action->IsKilled()) return;
    action->steps().Next();
    // Runs the next step right away, so there is no idle update between two movements.
    action->RunStepsNow();
  });
  sequence.Play();
}

// Has to be called on each pass while waiting. It advances the counter itself, so the caller must
// not do so again.
bool BattleCardStepAction::WaitSetupDone(BattleCard* card) {
  if (!card || !card->IsSetupDone()) return false;
  steps().Next(true);
  return true;
}

// Kills the action and closes its state machine. Callers should return straight after it, as there
// is no path left to run.
void BattleCardStepAction::FinishPath() {
  Kill();
  state().Term();
}

// Expects the deriving action to number its paths in this order: own hand 1, own cemetery 2,
// opponent's hand 3, opponent's cemetery 4. An opponent's draw to the hand therefore enters 3. The
// value 0 means that nothing matched, which ends the action with an error line.
void BattleCardStepAction::EnterDrawPath(DrawState destination, const std::string& what) {
  int32_t path = 0;
  if (destination == DrawState::ToHand) path = isOpponent ? 3 : 1;
  if (destination == DrawState::DiscardToCemetery) path = isOpponent ? 4 : 2;
  if (path)
    state().SetState(path, true);
  else
    Fail(Korvet::Format("Card action {0}: no path for the draw state {1}", what, static_cast<int32_t>(destination)));
}

void BattleCardStepAction::RunStepsNow() {
  // Repeats while the state asks for another pass, with no time added. The limit keeps states that
  // go on asking from looping for ever, and a kill during a pass stops the next one.
  for (int pass = 0; pass < IBehaviourExtension::kMaxStatePasses && !IsKilled(); ++pass) {
    OnUpdateState();
    state().Update(0.0f);
    if (!state().IsLoop()) return;
  }
}

BattleCardCreateRequest BattleCardStepAction::NewCardRequest(std::shared_ptr<BattleCardData> card) const {
  BattleCardCreateRequest request;
  // Copied here and moved only further down, so the view model and the request share one data
  // object.
  request.cardViewModel.card = card;
  request.cardViewModel.size = BattleCardSettings::Size::handCard;
  request.cardViewModel.sleeveId = sleeveId;
  request.battleCardData = std::move(card);
  request.sleeveId = sleeveId;
  request.isOpponent = isOpponent;
  return request;
}

BattleCard* BattleCardStepAction::CreateCard(std::shared_ptr<BattleCardData> card, eng::Transform* parent) {
  return CreateCard(NewCardRequest(std::move(card)), parent);
}

BattleCard* BattleCardStepAction::CreateCard(const BattleCardCreateRequest& request, eng::Transform* parent) {
  BattleCardActionManager* owner = manager();
  BattleCardManager* cards = owner ? owner->cardManager : nullptr;
  // Null when there is no card manager, so callers have to check the result.
  return cards ? cards->Create(request, parent) : nullptr;
}

BattleCard* BattleCardStepAction::FindRecordCard(int32_t uid) const {
  BattleCardActionManager* owner = manager();
  BattleCard* card = owner && owner->cardManager ? owner->cardManager->FindCard(uid) : nullptr;
  if (!card)
    Debug::LogError(Korvet::Format("Card action {0}: no card object with uid {1}",
                                   m_Record ? m_Record->actionType() : BattleCardActionType::Remove, uid));
  return card;
}

void BattleCardStepAction::Fail(const std::string& message) {
  Debug::LogError(message);
  FinishPath();
}

// The card either goes to the hand or is killed, so it is not left without an owner. After a
// handover the reference still points to it; after a kill it is empty.
void BattleCardStepAction::HandOver(NodeRef<BattleCard>& card) {
  BattleHandPresenter* hand = playerPresenter ? playerPresenter->handPresenter.get() : nullptr;
  if (BattleCard* held = card.get(); held && hand)
    hand->Add(*held);
  else
    KillCard(card);
}

// Meant for step 2 and the one after it. Step 2 starts the flight and returns false; its
// completion moves to step 3, which kills the card and returns true. Without a card, step 2
// returns true at once.
bool BattleCardStepAction::FlyToBoneyardAndKill(SubState& step, NodeRef<BattleCard>& card) {
  if (!step.IsOnEnter()) return false;
  if (card && step.IsState(2)) {
    PlayStep(DoGoBoneyardSequence(card.get(), isOpponent));
    return false;
  }
  KillCard(card);
  return true;
}

void BattleCardStepAction::KillCard(NodeRef<BattleCard>& card) {
  if (BattleCard* held = card.get()) held->Kill();
  card.Reset();
}

// Looks up the master card and gives it the passed uid, so the card object keeps its identity
// while its data and front change. The new face may need time, which is why PlayOpponentPath waits
// for the setup afterwards.
void BattleCardStepAction::RevealCard(BattleCard& card, int32_t cardId, int32_t uid) {
  BattleCardActionManager* owner = manager();
  const auto master = MasterDataManager::MasterDataSet();
  std::shared_ptr<MasterData::MCard> record = master ? master->GetCard(cardId) : nullptr;
  if (!record || !owner || !owner->dataManager) return;  // the lookup has logged; the card flies as it is
  std::shared_ptr<BattleCardData> data = owner->dataManager->CreateBattleCardData(record, uid);
  card.UpdateBattleCardData(data);
  CardViewModel face;
  face.card = std::move(data);
  face.size = BattleCardSettings::Size::handCard;
  face.sleeveId = sleeveId;
  card.SetupFront(std::move(face), true);
}

void BattleCardStepAction::MoveView(BattleCard& card, eng::Transform* parent, bool first) {
  BattleCardFacade* view = card.view();
  // With no view or no parent the card stays where it is, so a null from FieldView does no harm to
  // the flight.
  if (!view || !parent) return;
  view->transform().SetParent(parent, true);
  if (first) view->transform().SetAsFirstSibling();
}

eng::Transform* BattleCardStepAction::FieldView() const {
  BattleCardActionManager* owner = manager();
  BattleFieldPresenter* field = owner && owner->uiPresenter ? owner->uiPresenter->fieldPresenter.get() : nullptr;
  if (!field) return nullptr;
  eng::Transform* area = field->GetArea();
  // The area is preferred; the whole field view is used only when there is none.
  return area ? area : field->viewTransform();
}

std::string BattleCardStepAction::AssetPath(const char* name, bool opponent) {
  return PathUtility::GetBattleCardActionDataAssetPath(name, opponent);
}

// Sets rotation and scale but no position, which the caller adds through one of the two methods
// below.
void BattleCardStepAction::SetFullStartPose(BattleCardActionSequenceModel& model, BattleCard& card) {
  BattleCardFacade* view = card.view();
  if (!view) return;
  using P = BattleCardActionParamType;
  const eng::Vector3 euler = view->transform().localEulerAngles();
  model.SetStartValue(P::RotationX, Korvet::nsUtility::ClampEulerAngle(euler.x));
  model.SetStartValue(P::RotationY, Korvet::nsUtility::ClampEulerAngle(euler.y));
  model.SetStartValue(P::RotationZ, Korvet::nsUtility::ClampEulerAngle(euler.z));
  const eng::Vector3 scale = view->transform().localScale();
  model.SetStartValue(P::ScaleX, scale.x);
  model.SetStartValue(P::ScaleY, scale.y);
}

void BattleCardStepAction::SetRelativePosition(BattleCardActionSequenceModel& model, BattleCard& card) {
  BattleCardFacade* view = card.view();
  if (!view) return;
  const eng::Vector2 anchored = AnchoredPosition(*view);
  model.SetRelativeValue(BattleCardActionParamType::PositionX, anchored.x);
  model.SetRelativeValue(BattleCardActionParamType::PositionY, anchored.y);
  // The anchored position has only two parts, so the depth is read from the local position.
  model.SetRelativeValue(BattleCardActionParamType::PositionZ, view->transform().localPosition().z);
}

// Writes start values where SetRelativePosition writes offsets, and leaves Z out.
void BattleCardStepAction::SetStartPosition(BattleCardActionSequenceModel& model, BattleCard& card) {
  BattleCardFacade* view = card.view();
  if (!view) return;
  const eng::Vector2 anchored = AnchoredPosition(*view);
  model.SetStartValue(BattleCardActionParamType::PositionX, anchored.x);
  model.SetStartValue(BattleCardActionParamType::PositionY, anchored.y);
}

tw::Sequence BattleCardStepAction::DoHandMove(BattleCard& card, float seconds) {
  tw::Sequence move = tw::NewSequence();
  BattleCardFacade* view = card.view();
  if (!view) return move;
  // The card's own direction scaled to a distance: (0, 1) gives a lift of (0, 200). The move is
  // relative, so it counts from where the card stands.
  const eng::Vector2 lift = card.cardAngle * 200.0f;
  move.Append(tw::Move(eng::Ref<eng::Transform>(&view->transform()), eng::Vector3{lift.x, lift.y, 0}, seconds, true)
                  .SetRelative());
  return move;
}

void BattleCardStepAction::PlaySE(const char* cue) {
  VM* owner = vm();
  if (SoundManager* sound = owner ? owner->soundManager.get() : nullptr) sound->PlaySe(cue);
}

void BattleCardStepAction::OnKill() {
  // A movement cut short never completes: its completion would step a path that is gone.
  if (sequence.IsActive()) sequence.Kill(false);
  BattleCardActionBase::OnKill();
}

}  // namespace Vantor
