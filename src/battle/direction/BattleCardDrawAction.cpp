/*
 * Shows one drawn card travelling to a hand or to the cemetery. Setup enters the path named by the
 * record, and the opponent's paths reuse the own ones, with isOpponent making the difference. Step
 * 0 builds the card's data and object under the deck pile, step 1 plays the movement that fits the
 * card's source, and the last steps hand the card over or fly it to the boneyard. battleCard,
 * filled in step 0, is what the later steps work on.
 */
#include "battle/direction/BattleCardDrawAction.h"

#include <utility>

#include "battle/direction/BattleCardActionManager.h"
#include "battle/rules/BattleCard.h"
#include "battle/rules/BattleDataManager.h"
#include "battle/screen/BattleCardFacade.h"
#include "battle/screen/BattleCardSettings.h"
#include "battle/screen/BattleHandPresenter.h"
#include "battle/screen/BattlePlayerPresenter.h"
#include "battle/screen/BattlePlayerView.h"
#include "battle/screen/BattleUIPresenter.h"
#include "battle/screen/BattleUIView.h"
#include "core/app/SharedObject.h"
#include "core/korvet/Format.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "data/master/ServerConst.h"
#include "platform/engine/core/RectTransform.h"
#include "platform/engine/ui/Camera.h"
#include "ui/screens/UICamera.h"

namespace Vantor {

BattleCardDrawAction::BattleCardDrawAction(IBehaviour* manager, std::shared_ptr<BattleCardDrawActionData> record)
    : BattleCardStepAction(manager, record), m_Data(std::move(record)) {
  FixSide(m_Data->playerId);
}

void BattleCardDrawAction::OnUpdateState() {
  SubState& s = state();
  switch (static_cast<State>(s.GetState())) {
    case State::Setup:
      // The record itself names the path, so side and destination are not worked out again here.
      EnterDrawPath(data().state, Korvet::Format("Draw of uid {0}", data().drawUId));
      return;
    case State::ToHand:
      if (ToHand(steps())) FinishPath();
      return;
    case State::ToCemetery:
      if (ToCemetery(steps())) FinishPath();
      return;
    case State::ToOpponentHand:
      if (ToOpponentHand(steps())) FinishPath();
      return;
    case State::ToOpponentCemetery:
      if (ToOpponentCemetery(steps())) FinishPath();
      return;
  }
}

bool BattleCardDrawAction::ToHand(SubState& step) {
  switch (step.GetState()) {
    case 0:
      // The card is made once, on entry; later updates only wait for its setup. When creation
      // fails, Fail has already been called, so the step leaves without waiting.
      if (step.IsOnEnter() && !CreateDrawnCard(true)) return false;
      WaitSetupDone(battleCard.get());
      return false;
    case 1:
      if (step.IsOnEnter()) PlaySourceSequence(true);
      return false;
    case 2:
      if (!step.IsOnEnter()) return false;
      // The hand-over and the true result fall in the same update, so the caller finishes the path
      // straight away. Nothing here kills the card, unlike on the cemetery path.
      HandOver(battleCard);
      return true;
    default: return false;
  }
}

bool BattleCardDrawAction::ToCemetery(SubState& step) {
  switch (step.GetState()) {
    case 0:
      if (step.IsOnEnter() && !CreateDrawnCard(false)) return false;
      WaitSetupDone(battleCard.get());
      return false;
    case 1:
      if (step.IsOnEnter()) PlaySourceSequence(false);
      return false;
    // Takes every step from 2 on with the same counter, so the helper sees step numbers starting
    // at 2, not at 0.
    default: return FlyToBoneyardAndKill(step, battleCard);
  }
}

// Each way of returning false calls Fail first, with the uid in the message, so callers need only
// stop.
bool BattleCardDrawAction::CreateDrawnCard(bool toHand) {
  BattleCardActionManager* owner = manager();
  BattleDataManager* mirror = owner ? owner->dataManager : nullptr;
  BattleCardCreateRequest request;
  if (toHand) {
    if (isOpponent) {
      // Only the uid: the opponent's card stays hidden and only its sleeve shows.
      HandCardData hidden;
      hidden.UID = data().drawUId;
      battleCardData = std::make_shared<BattleCardData>(hidden);
    } else if (mirror && ServerConst::BATTLE_VERSION() > 1 && data().handCardData) {
      // Needs both a battle version above 1 and a hand record in the message. At version 1, for
      // example, the card is looked up by uid even if a record came along.
      battleCardData = mirror->CreateBattleCardDataByHandCard(*data().handCardData);
    } else if (mirror) {
      battleCardData = mirror->CreateBattleCardDataByHandCardUID(data().drawUId);
    }
    if (!battleCardData) {
      Fail(Korvet::Format("Card action Draw: no hand record of uid {0}", data().drawUId));
      return false;
    }
    request = NewCardRequest(battleCardData);
    // The two flags are opposites here: an opponent's card is back only and not reversed, an own
    // card is reversed and has a front to turn to.
    request.isBackOnly = isOpponent;
    request.isReverse = !isOpponent;
  } else {
    // A discarded card is looked up in the cemetery, since the mirror already holds it where it
    // ends up. Without a mirror the result is empty and the draw fails below.
    const std::optional<CemeteryCardData> discarded =
        mirror ? mirror->FindCemeteryCardData(data().playerId, data().drawUId) : std::nullopt;
    if (!discarded) {
      Fail(Korvet::Format("Card action Draw: no cemetery record of uid {0} of player {1}", data().drawUId,
                          data().playerId));
      return false;
    }
    const auto master = MasterDataManager::MasterDataSet();
    // mirror is not null here, because discarded can only hold a value when the mirror was there
    // to search. Without master data the card is made from a null master and the uid.
    battleCardData = mirror->CreateBattleCardData(master ? master->GetCard(discarded->CardId) : nullptr, data().drawUId);
    request = NewCardRequest(battleCardData);
    request.isReverse = isOpponent;
  }
  battleCard = CreateCard(request, playerPresenter ? playerPresenter->GetDeckViewAnchor() : nullptr);
  if (!battleCard) {
    Fail(Korvet::Format("Card action Draw: no card object made for uid {0}", data().drawUId));
    return false;
  }
  return true;
}

void BattleCardDrawAction::PlaySourceSequence(bool toHand) {
  PlaySE(BattleCardSettings::SE::draw);
  BattleCard* card = battleCard.get();
  switch (data().from) {
    case DrawFrom::Cemetery: {
      // The order matters to the mirror: the movement is built while the record is still in the
      // cemetery, then the record is taken out, so the card is no longer listed there while it
      // flies.
      tw::Sequence movement = DoCemeteryDrawSequence(card, isOpponent);
      RemoveCemeteryCard();
      PlayStep(std::move(movement));
      return;
    }
    case DrawFrom::OutDeck: {
      // A skill draw without an invoker starts at the root's origin.
      const eng::Vector2 from = data().initPos.value_or(eng::Vector2{0, 0});
      PlayStep(DoFieldDrawSequence(card, isOpponent, from.x, from.y));
      return;
    }
    default:
      // Only the deck source looks at toHand. The other two play the same movement for both
      // destinations, and the paths differ again from step 2.
      PlayStep(toHand ? DoDrawSequence(card, isOpponent) : DoDestroySequence(card, isOpponent));
      return;
  }
}

void BattleCardDrawAction::ToFieldAnchor(BattleCard* card) const {
  BattleCardActionManager* owner = manager();
  BattleUIView* screen = owner && owner->uiPresenter ? owner->uiPresenter->view() : nullptr;
  // Without a card or a battle screen view the card keeps its present parent, and the sequence is
  // still built.
  if (card && screen) MoveView(*card, screen->m_FieldViewAnchor.get(), true);
}

tw::Sequence BattleCardDrawAction::DoDrawSequence(BattleCard* card, bool opponent) {
  ToFieldAnchor(card);
  return DoCardSequence(card, AssetPath("BattleCardDrawActionDataAsset", opponent), nullptr);
}

tw::Sequence BattleCardDrawAction::DoFieldDrawSequence(BattleCard* card, bool opponent, float x, float y) {
  ToFieldAnchor(card);
  BattleCardActionSequenceModel model;
  // The point is given as an offset, not as an end position: an initPos of (120, -40) shifts the
  // asset's X values by 120 and its Y values by -40.
  model.SetRelativeValue(BattleCardActionParamType::PositionX, x);
  model.SetRelativeValue(BattleCardActionParamType::PositionY, y);
  return DoCardSequence(card, AssetPath("BattleCardAppendDrawActionDataAsset", opponent), &model);
}

tw::Sequence BattleCardDrawAction::DoCemeteryDrawSequence(BattleCard* card, bool opponent) {
  ToFieldAnchor(card);
  BattleCardActionManager* owner = manager();
  BattlePlayerPresenter* side = owner ? (opponent ? owner->opponentPresenter : owner->playerPresenter) : nullptr;
  BattlePlayerView* panel = side ? side->view() : nullptr;
  eng::Transform* cemetery = panel && !panel->m_CemeteryAnchors.empty() ? panel->m_CemeteryAnchors.front().get() : nullptr;
  eng::Transform* root = owner && owner->uiPresenter ? owner->uiPresenter->refTransform() : nullptr;
  // Stays at (0, 0), the root's origin, when the cemetery anchor or the root is missing, so the
  // card then starts from there.
  eng::Vector2 local{0, 0};
  if (cemetery && root) {
    UICamera* ui = SharedObject::uiCamera.get();
    const eng::ScreenProjection* camera = ui ? ui->camera() : nullptr;
    // The anchor and the root may sit in different branches of the scene, so the position goes
    // from world to screen and from screen into the root's rectangle. Both conversions have to use
    // the same camera.
    const eng::Vector2 screen = eng::RectTransformUtility::WorldToScreenPoint(camera, cemetery->position());
    if (auto* rect = dynamic_cast<eng::RectTransform*>(root)) {
      eng::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, screen, camera, local);
    } else {
      // A root that is no rectangle gets the world point converted straight into its local space,
      // with the depth dropped.
      const eng::Vector3 point = root->InverseTransformPoint(cemetery->position());
      local = {point.x, point.y};
    }
  }
  BattleCardActionSequenceModel model;
  model.SetRelativeValue(BattleCardActionParamType::PositionX, local.x);
  model.SetRelativeValue(BattleCardActionParamType::PositionY, local.y);
  return DoCardSequence(card, AssetPath("BattleCardCemeteryDrawActionDataAsset", opponent), &model);
}

tw::Sequence BattleCardDrawAction::DoDestroySequence(BattleCard* card, bool opponent) {
  ToFieldAnchor(card);
  return DoCardSequence(card, AssetPath("BattleCardDrawDestroyActionDataAsset", opponent), nullptr);
}

void BattleCardDrawAction::RemoveCemeteryCard() {
  BattleCardActionManager* owner = manager();
  BattleDataManager* mirror = owner ? owner->dataManager : nullptr;
  if (!mirror) return;
  // Holds its own copy of the record, so it does not depend on the list that RemoveCemetery
  // changes.
  const std::optional<CemeteryCardData> record =
      mirror->GetPlayerByID(mirror->GetPlayerID(isOpponent)).FindCemetery(data().drawUId);
  if (record) mirror->RemoveCemetery(*record);
}

}  // namespace Vantor
