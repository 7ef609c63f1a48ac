#include "battle/rules/BattleCard.h"

#include "battle/flow/BattleController.h"
#include "battle/rules/BattleDataManager.h"
#include "battle/screen/BattleCardFacade.h"
#include "battle/screen/BattleCardManager.h"
#include "battle/screen/BattleCardSettings.h"
#include "battle/screen/BattleHandPresenter.h"
#include "core/korvet/Debug.h"
#include "features/deck/card/CardView.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Canvas.h"

namespace Vantor {

namespace {

void ShowTrueSite(BattleCardFacade& facade, bool shown) {
  eng::Transform* mark = facade.trueSiteAnchor();
  if (mark && mark->sceneObject().activeSelf() != shown) mark->sceneObject().SetActive(shown);
}

}  // namespace

BattleCard::BattleCard(IBehaviour* parent, eng::Transform* transform)
    : NUIBehaviour(parent, transform), m_Manager(dynamic_cast<BattleCardManager*>(parent)) {}

BattleCard::~BattleCard() = default;

std::string BattleCard::GetName() const {
  if (param.card)
    if (std::optional<std::string> name = param.card->GetName()) return *name;
  return "UnknownCard";
}

ManagedPrefab<BattleCardFacade>& BattleCard::viewHandle() {
  if (!m_ViewHandle) m_ViewHandle = std::make_unique<ManagedPrefab<BattleCardFacade>>(this, false, nullptr);
  return *m_ViewHandle;
}

void BattleCard::Setup(const BattleCardCreateRequest& request) {
  param.card = request.battleCardData;
  param.isOpponent = request.isOpponent;
  param.sleeveId = request.sleeveId;
  NodeRef<BattleCard> self(this);
  viewHandle().LoadAsync(*this, BattleCardSettings::Path::cardPrefab(), [self, request] {
    if (BattleCard* card = self.get()) card->OnViewLoaded(request);
  });
}

void BattleCard::OnViewLoaded(const BattleCardCreateRequest& request) {
  BattleCardFacade* facade = m_ViewHandle ? m_ViewHandle->entity() : nullptr;
  if (!facade) {
    Debug::LogErrorFormat("BattleCard: the card view {0} has no BattleCardFacade", BattleCardSettings::Path::cardPrefab());
    return;
  }
  SetView(*facade);
  facade->transform().SetLocalPosition(request.initLocalPos);
  if (eng::ui::CanvasGroup* group = facade->canvasGroup()) group->alpha = request.initAlpha;
  if (param.isOpponent) {
    flags.AddFlag(Flag::NotOperated);
    if (!request.isReverse) flags.AddFlag(Flag::Hide);
  }
  if (request.isBackOnly) {
    facade->SetupSleeve(param.sleeveId);
    return;
  }
  switch (request.requestType) {
    case BattleCardCreateRequest::RequestType::Secret:
      facade->SetupSecret(request.cardViewModel, nullptr);
      break;
    case BattleCardCreateRequest::RequestType::DeckOut:
      facade->SetupDeckOut(request.cardViewModel, nullptr);
      break;
    case BattleCardCreateRequest::RequestType::Default:
      facade->SetupFront(request.cardViewModel, nullptr);
      break;
  }
  if (request.isReverse) {
    eng::Transform& t = facade->transform();
    t.SetLocalRotation(t.localRotation() * eng::Quaternion::AngleAxis(180.0f, eng::Vector3(0, 1, 0)));
  }
}

bool BattleCard::IsSetupDone() {
  BattleCardFacade* facade = view();
  if (!facade || !IsLoadingDoneAll() || !facade->IsLoadingDoneAll()) return false;
  CardView* face = facade->cardView();
  return !face || face->IsLoadingDoneAll();
}

BattleCardFacade* BattleCard::view() const { return m_View.get(); }

void BattleCard::SetView(BattleCardFacade& view) {
  view.Attach(this);
  m_View = &view;
}

BattleHandPresenter* BattleCard::hand() const { return m_Hand.get(); }

BattleCard::State BattleCard::cardState() const {
  return static_cast<State>(const_cast<BattleCard*>(this)->state().GetState());
}

void BattleCard::OnHand(BattleHandPresenter* presenter) {
  m_Hand = presenter;
  ChangeState(State::InHand);
}

bool BattleCard::InHand() { return cardState() == State::InHand && state().GetChild().IsState(1); }

void BattleCard::ChangeState(State next) {
  handSequence.Kill();
  if (BattleCardFacade* facade = view()) {
    facade->flags.DelFlag(BattleCardFacade::Flag::OnPlayable);
    facade->flags.DelFlag(BattleCardFacade::Flag::OnSelectable);
    ShowTrueSite(*facade, false);
  }
  flags.DelFlag(Flag::InsideSpellArea);
  state().SetState(static_cast<int>(next));
}

void BattleCard::UpdateHandCardData(const HandCardData& record) {
  if (param.card) param.card->UpdateHandData(record);
  if (BattleCardFacade* facade = view()) facade->UpdateView();
}

bool BattleCard::OwnSideActive() const {
  BattleCardManager* cards = manager();
  BattleController* controller = cards ? cards->controller : nullptr;
  BattleDataManager* data = controller ? controller->battleDataManager : nullptr;
  return data && data->IsPlayerActive();
}

void BattleCard::OnUpdateState() {
  if (cardState() == State::InHand) UpdateInHand();
}

void BattleCard::UpdateInHand() {
  BattleCardFacade* facade = view();
  if (facade && facade->flags.HasFlag(BattleCardFacade::Flag::HasFront)) {
    facade->flags.SetFlag(BattleCardFacade::Flag::OnPlayable, OwnSideActive() && param.card && param.card->CanPlay());
    facade->flags.DelFlag(BattleCardFacade::Flag::OnSelectable);
    ShowTrueSite(*facade, param.card && param.card->handCardData().IsOpened);
  }
  BattleHandPresenter* presenter = hand();
  if (!facade || !presenter) return;
  SubState& slot = state().GetChild();
  const int32_t index = presenter->GetIndex(*this);
  const int32_t count = presenter->GetNum();
  // Only a change of the slot or of the hand's size starts a new move.
  if ((slot.IsState(0) && slot.IsOnEnter()) || index != handIndex || count != handNum) StartHandLayout(index, count);
}

void BattleCard::StartHandLayout(int32_t index, int32_t count) {
  BattleHandPresenter* presenter = hand();
  BattleHandView* handView = presenter ? presenter->view() : nullptr;
  BattleCardFacade* facade = view();
  // Without the hand's view the card waits; the next frame tries again.
  if (!handView || !facade) return;
  handIndex = index;
  handNum = count;
  handSequence.Kill();
  const BattleHandView::Slot slot = handView->GetSlot(index, count, presenter->isOpponent);
  cardAngle = slot.cardAngle;
  NodeRef<BattleCard> self(this);
  handSequence = handView->DoHandSlot(eng::Ref<eng::Transform>(&facade->transform()), slot);
  handSequence.OnComplete([self] {
    if (BattleCard* card = self.get(); card && card->cardState() == State::InHand) card->state().GetChild().SetState(1);
  });
  handSequence.Play();
}

void BattleCard::OnKill() {
  if (BattleCardManager* cards = manager()) cards->Remove(*this);
  handSequence.Kill();
  if (BattleHandPresenter* presenter = hand()) presenter->Remove(GetUID());
  m_Manager.Reset();
  m_Hand.Reset();
  NUIBehaviour::OnKill();
}

}  // namespace Vantor
