/*
 * Runs one battle card from loading its view, through lying in the hand and being dragged, to the
 * request that plays it. Gestures on the view drive the states: a drag goes from InHand to
 * RemoteByUser, and its release leads to WaitConnection, to RemoteByGame for choosing a target, or
 * back to InHand. While dragging, SearchDropTarget sets the drop tile and spell area flag, and
 * DecidePlay judges the play from them. The skill target announced at the start of a drag must be
 * closed with EndSkillTarget on each way out. The drop areas at the end prepare their trigger
 * colliders.
 */
#include "battle/rules/BattleCard.h"

#include <algorithm>

#include "assets/PathUtility.h"
#include "assets/SoundManager.h"
#include "battle/direction/effects/FieldEffectPlayer.h"
#include "battle/flow/BattleController.h"
#include "battle/flow/BattleMessageManager.h"
#include "battle/flow/BattleStateController.h"
#include "battle/rules/BattleDataManager.h"
#include "battle/rules/BattleEventSubscription.h"
#include "battle/rules/BattleFieldManager.h"
#include "battle/rules/BattleMapManager.h"
#include "battle/rules/BattleTile.h"
#include "battle/rules/BattleTileAnimation.h"
#include "battle/rules/Field.h"
#include "battle/rules/FieldEventSystem.h"
#include "battle/rules/IFieldObject.h"
#include "battle/rules/TargetSelectInfo.h"
#include "battle/screen/BattleCardFacade.h"
#include "battle/screen/BattleCardManager.h"
#include "battle/screen/BattleCardSelectTarget.h"
#include "battle/screen/BattleCardSettings.h"
#include "battle/screen/BattleHandPresenter.h"
#include "battle/tutorial/BattleGuide.h"
#include "battle/tutorial/NavigationTarget.h"
#include "cards/CardView.h"
#include "core/app/SharedObject.h"
#include "core/app/VM.h"
#include "core/korvet/Debug.h"
#include "core/korvet/NotImplementedError.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "platform/engine/core/RectTransform.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/ui/Camera.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/gesture/Gesture.h"
#include "ui/screens/UICamera.h"

namespace Vantor {

namespace {

constexpr const char* kLowCostEffect = "g_eff_lowcost";

// Called on each update in the hand, so the object is switched only when its state really differs.
void ShowTrueSite(BattleCardFacade& facade, bool shown) {
  eng::Transform* mark = facade.trueSiteAnchor();
  if (mark && mark->sceneObject().activeSelf() != shown) mark->sceneObject().SetActive(shown);
}

// A missing skill counts as Player. For a spell this means that CreateSkillTarget makes no target
// and DecidePlay asks for neither a tile nor a unit.
MasterData::SkillSelectType SelectTypeOf(const CardSkill* skill) {
  return skill && skill->skill ? skill->skill->GetSkillSelectType() : MasterData::SkillSelectType::Player;
}

// Without master data, a skill record or effects the list is empty, and CanTarget then accepts no
// unit.
std::vector<TargetSelectInfo> RulesOf(const CardSkill& skill) {
  const auto master = MasterDataManager::MasterDataSet();
  if (!master || !skill.skill) return {};
  const auto effects = master->GetEffects(*skill.skill);
  return effects ? TargetSelectInfoUtility::Build(*effects, *master) : std::vector<TargetSelectInfo>{};
}

// No result and an empty result both give an empty list, and null tiles are left out. The tiles
// are kept as refs because the list outlives this call; users test each ref before they use it.
std::vector<eng::Ref<BattleTile>> TileRefs(const std::optional<std::vector<BattleTile*>>& tiles) {
  std::vector<eng::Ref<BattleTile>> refs;
  if (tiles)
    for (BattleTile* tile : *tiles)
      if (tile) refs.emplace_back(tile);
  return refs;
}

bool HoldsReric(const BattleTile& tile) {
  const IFieldObject* unit = tile.fieldObject();
  return unit && unit->IsFieldType(FieldType::Relic);
}

}  // namespace

// Under a parent that is not a BattleCardManager the manager stays null. Such a card can still be
// shown, but a drag does not start and DecidePlay answers Cancel.
BattleCard::BattleCard(IBehaviour* parent, eng::Transform* transform)
    : NUIBehaviour(parent, transform), m_Manager(dynamic_cast<BattleCardManager*>(parent)) {}

BattleCard::~BattleCard() = default;

std::string BattleCard::GetName() const {
  if (param.card)
    if (std::optional<std::string> name = param.card->GetName()) return *name;
  return "UnknownCard";
}

// The handle is made on first use, so it is null before Setup has asked for it; OnViewLoaded tests
// for that.
ManagedPrefab<BattleCardFacade>& BattleCard::viewHandle() {
  if (!m_ViewHandle) m_ViewHandle = std::make_unique<ManagedPrefab<BattleCardFacade>>(this, false, nullptr);
  return *m_ViewHandle;
}

// The parameters are stored before loading starts because OnViewLoaded reads them. The callback
// keeps its own copy of the request and a NodeRef, so a card that is gone when loading ends is
// skipped.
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
  BindGestureEvent(*facade);
  if (param.isOpponent) {
    // NotOperated stops a drag from starting. Hide makes a press do nothing but log, so an
    // opponent's card does not give itself away; a request with isReverse leaves the opponent's
    // card pressable.
    flags.AddFlag(Flag::NotOperated);
    if (!request.isReverse) flags.AddFlag(Flag::Hide);
  }
  // A card that shows its back alone ends here: it gets a sleeve, but no face and no half turn.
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
    // The half turn is added to the present rotation and does not set a fixed one, so a second
    // turn would bring the card back to where it was.
    t.SetLocalRotation(t.localRotation() * eng::Quaternion::AngleAxis(180.0f, eng::Vector3(0, 1, 0)));
  }
}

// Checks three levels in turn: the card's own loads, those of the view, and those of the face. A
// view without a face, as with a bare sleeve, is done after the first two.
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
  // state() is not const, hence the cast; the state is only read here.
  return static_cast<State>(const_cast<BattleCard*>(this)->state().GetState());
}

void BattleCard::OnHand(BattleHandPresenter* presenter) {
  m_Hand = presenter;
  ChangeState(State::InHand);
}

// Sub-state 1 is set when the move to the hand slot completes, so a card still on its way to its
// first slot does not count as in the hand.
bool BattleCard::InHand() { return cardState() == State::InHand && state().GetChild().IsState(1); }

// The card's main state is changed here and nowhere else, so marks and drop data of the old state
// cannot leak into the next. The skill target is not closed here: callers do that with
// EndSkillTarget, and Release still needs it after deciding. As the drop tile is cleared, a
// request has to be filled in before this call.
void BattleCard::ChangeState(State next) {
  handSequence.Kill();
  if (BattleCardFacade* facade = view()) {
    facade->flags.DelFlag(BattleCardFacade::Flag::OnPlayable);
    facade->flags.DelFlag(BattleCardFacade::Flag::OnSelectable);
    ShowTrueSite(*facade, false);
  }
  // A drag that starts and ends with no move in between finds no tile of an earlier drag.
  dropBattleTile = nullptr;
  flags.DelFlag(Flag::InsideSpellArea);
  state().SetState(static_cast<int>(next));
}

void BattleCard::SetupFront(CardViewModel viewModel, bool isReverse) { SetupFace(std::move(viewModel), false, isReverse); }

void BattleCard::SetupSecret(CardViewModel viewModel, bool isReverse) { SetupFace(std::move(viewModel), true, isReverse); }

void BattleCard::SetupFace(CardViewModel viewModel, bool secret, bool isReverse) {
  BattleCardFacade* facade = view();
  if (!facade) return;
  // The turn may run after this method has returned, so it holds the view by ref and does nothing
  // once the view is gone.
  eng::Ref<BattleCardFacade> held(facade);
  auto turn = [held, isReverse] {
    BattleCardFacade* live = held.get();
    if (!live || !isReverse) return;
    eng::Transform& t = live->transform();
    t.SetLocalRotation(t.localRotation() * eng::Quaternion::AngleAxis(180.0f, eng::Vector3(0, 1, 0)));
  };
  if (secret)
    facade->SetupSecret(std::move(viewModel), turn);
  else
    facade->SetupFront(std::move(viewModel), turn);
}

void BattleCard::SetupCollision(bool active) {
  BattleCardFacade* facade = view();
  if (!facade) return;
  facade->SetActiveCollider(active);
  // Old listeners go first, so repeated calls do not stack them, and an inactive card is left with
  // none.
  facade->onDropEvent().RemoveAllListeners();
  if (!active) return;
  NodeRef<BattleCard> self(this);
  facade->onDropEvent().AddListener([self](std::string id, DragAndDropState drop) {
    BattleCard* card = self.get();
    if (!card || (drop != DragAndDropState::Enter && drop != DragAndDropState::Exit)) return;
    // Enter sets the flag of the named area and Exit clears it; other drop states and other ids
    // change nothing.
    const bool inside = drop == DragAndDropState::Enter;
    if (id == "Keep")
      card->flags.SetFlag(Flag::InsideKeepArea, inside);
    else if (id == "Change")
      card->flags.SetFlag(Flag::InsideChangeArea, inside);
  });
}

void BattleCard::UpdateHandCardCost(int32_t cost) {
  if (!param.card) return;
  HandCardData record = param.card->handCardData();
  // Read before the record is overwritten, since the effect depends on the direction of the
  // change. Going from 5 to 3 plays it when the front with its mana image is shown; 3 to 5 or 3 to
  // 3 does not. The new cost is stored in any case, even with no view loaded.
  const int32_t before = record.Cost;
  Debug::NsLogFormat("Update card cost:{0}→{1}", before, cost);
  BattleCardFacade* facade = view();
  CardView* face = facade && facade->flags.HasFlag(BattleCardFacade::Flag::HasFront) ? facade->cardView() : nullptr;
  eng::ui::Image* mana = face ? face->m_manaImage.get() : nullptr;
  if (cost < before && mana) {
    NodeRef<FieldEffectPlayer> player = MakeNode<FieldEffectPlayer>(*this, &mana->transform());
    FieldEffectPlayParameter effect;
    effect.isLocalPosition = true;
    player->Setup(PathUtility::GetEffectPath(kLowCostEffect), effect);
  }
  record.Cost = cost;
  param.card->UpdateHandData(record);
  if (facade) facade->UpdateView();
}

void BattleCard::UpdateHandCardData(const HandCardData& record) {
  if (param.card) param.card->UpdateHandData(record);
  if (BattleCardFacade* facade = view()) facade->UpdateView();
}

// A missing manager, controller or data manager reads as not active, so no card is marked playable
// then.
bool BattleCard::OwnSideActive() const {
  BattleCardManager* cards = manager();
  BattleController* controller = cards ? cards->controller : nullptr;
  BattleDataManager* data = controller ? controller->battleDataManager : nullptr;
  return data && data->IsPlayerActive();
}

void BattleCard::OnUpdateState() {
  if (cardState() == State::InHand) UpdateInHand();
  else if (cardState() == State::RemoteByUser) UpdateRemoteByUser();
}

void BattleCard::UpdateInHand() {
  BattleCardFacade* facade = view();
  if (facade && facade->flags.HasFlag(BattleCardFacade::Flag::HasFront)) {
    // Worked out again on each update, so the mark follows a change of turn or cost without a
    // notice. SetFlag also clears it when the condition no longer holds.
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
  // Stored only past the check above, so that a change skipped for want of a view still counts as
  // a change on the next update.
  handIndex = index;
  handNum = count;
  // The old move is stopped before the new one is made; otherwise two sequences would pull the
  // same transform towards different slots.
  handSequence.Kill();
  const BattleHandView::Slot slot = handView->GetSlot(index, count, presenter->isOpponent);
  cardAngle = slot.cardAngle;
  NodeRef<BattleCard> self(this);
  handSequence = handView->DoHandSlot(eng::Ref<eng::Transform>(&facade->transform()), slot);
  handSequence.OnComplete([self] {
    // The state is checked again because a drag may have begun by the time the move completes.
    if (BattleCard* card = self.get(); card && card->cardState() == State::InHand) card->state().GetChild().SetState(1);
  });
  handSequence.Play();
}

void BattleCard::OnKill() {
  // The manager and the hand are told first, while the references to them are still set; these are
  // cleared further down, and the base class runs last.
  if (BattleCardManager* cards = manager()) cards->Remove(*this);
  handSequence.Kill();
  if (BattleHandPresenter* presenter = hand()) presenter->Remove(*this);
  // A drag cut short must not leave its choice on the field.
  EndSkillTarget();
  m_Manager.Reset();
  m_Hand.Reset();
  gesture = nullptr;
  dropBattleTile = nullptr;
  NUIBehaviour::OnKill();
}

// ---- shortcuts

BattleController* BattleCard::battleController() const {
  BattleCardManager* cards = manager();
  return cards ? cards->controller : nullptr;
}
// Fetches a member of the battle controller through a member pointer, or null when there is no
// controller. The path is walked on each call and nothing is cached, so callers must test the
// result every time.
template <class T>
T* BattleCard::FromRoot(T* BattleController::*member) const {
  BattleController* c = battleController();
  return c ? c->*member : nullptr;
}

BattleStateController* BattleCard::battleState() const { return FromRoot(&BattleController::stateController); }
IBattleGuide* BattleCard::commandViewManager() const { return FromRoot(&BattleController::commandViewManager); }
BattleFieldManager* BattleCard::fieldManager() const { return FromRoot(&BattleController::battleFieldManager); }
BattleMapManager* BattleCard::mapManager() const { return FromRoot(&BattleController::mapManager); }
BattleDataManager* BattleCard::dataManager() const { return FromRoot(&BattleController::battleDataManager); }
BattleUIPresenter* BattleCard::uiPresenter() const { return FromRoot(&BattleController::uiPresenter); }
BattleEventSubscription* BattleCard::subscription() const { return FromRoot(&BattleController::subscription); }
BattleCardActionManager* BattleCard::cardActionManager() const { return FromRoot(&BattleController::cardActionManager); }
BattleMessageManager* BattleCard::messageManager() const {
  // The connection itself does not come from the controller; the test only ties the answer to a
  // card that belongs to a battle.
  return battleController() ? BattleMessageManager::Current() : nullptr;
}

// ---- gestures

void BattleCard::BindGestureEvent(BattleCardFacade& facade) {
  // The listeners hold a NodeRef, so a gesture that arrives after the card is gone is dropped.
  // Nothing is removed here: binding twice without ClearGestureEvent would run each handler twice.
  NodeRef<BattleCard> self(this);
  auto bind = [self](BattleCardFacade::TouchEvent& event, void (BattleCard::*method)(kit::gesture::Gesture*)) {
    event.AddListener([self, method](kit::gesture::Gesture* g) {
      if (BattleCard* card = self.get()) (card->*method)(g);
    });
  };
  bind(facade.onPressed(), &BattleCard::OnPressed);
  bind(facade.onTransformStart(), &BattleCard::OnTransformStart);
  bind(facade.onTransform(), &BattleCard::OnTransformed);
  bind(facade.onTransformComplete(), &BattleCard::OnTransformCompleted);
}

void BattleCard::ClearGestureEvent(BattleCardFacade& facade) {
  // These four events must match the ones in BindGestureEvent and OverwriteGestureEvent; one left
  // out would keep its old listener after a switch.
  facade.onPressed().RemoveAllListeners();
  facade.onTransformStart().RemoveAllListeners();
  facade.onTransform().RemoveAllListeners();
  facade.onTransformComplete().RemoveAllListeners();
}

// Takes the gestures away from the card and passes them to the returned event until
// ResetGestureEvent is called. If the caller lets go of the event sooner, the card answers no
// gesture until that reset. Without a view the event is returned all the same, but nothing feeds
// it.
std::shared_ptr<BattleCard::OnCardGestureEvent> BattleCard::OverwriteGestureEvent() {
  auto event = std::make_shared<OnCardGestureEvent>();
  BattleCardFacade* facade = view();
  if (!facade) return event;
  ClearGestureEvent(*facade);
  // The listeners hold the event weakly: it lives as long as the caller keeps it.
  std::weak_ptr<OnCardGestureEvent> weak = event;
  auto route = [weak](BattleCardFacade::TouchEvent& source, CardGestureEventType type) {
    source.AddListener([weak, type](kit::gesture::Gesture* g) {
      if (auto live = weak.lock()) live->Invoke(type, g);
    });
  };
  route(facade->onPressed(), CardGestureEventType::OnTap);
  route(facade->onTransformStart(), CardGestureEventType::OnTransformStart);
  route(facade->onTransform(), CardGestureEventType::OnTransformed);
  route(facade->onTransformComplete(), CardGestureEventType::OnTransformComplete);
  return event;
}

void BattleCard::ResetGestureEvent() {
  BattleCardFacade* facade = view();
  if (!facade) return;
  ClearGestureEvent(*facade);
  BindGestureEvent(*facade);
}

void BattleCard::OnPressed(kit::gesture::Gesture* /*gesture*/) {
  // A hidden card stops here, so neither the subscribers nor the press sound reveal which card was
  // touched.
  if (flags.HasFlag(Flag::Hide)) {
    Debug::Log("Press:UnknownCard");
    return;
  }
  Debug::NsLogFormat("Press:{0}", GetName());
  if (BattleEventSubscription* hub = subscription()) hub->NotifyOnTapCard(param.card);
  if (SoundManager* sound = vm() ? vm()->soundManager.get() : nullptr) sound->PlaySe(BattleCardSettings::SE::press);
}

bool BattleCard::IsPlayable() const {
  BattleStateController* flow = battleState();
  return flow && flow->IsPlayable();
}

void BattleCard::OnTransformStart(kit::gesture::Gesture* g) {
  // Starts only from the hand, which also keeps a second drag from opening while one is running.
  if (cardState() != State::InHand || !manager() || flags.HasFlag(Flag::NotOperated)) return;
  BattleFieldManager* rules = fieldManager();
  if (!rules || !param.card || !rules->CanCardPlay(param.card) || !IsPlayable()) return;
  gesture = g;
  // The target is built and announced before the state changes, and the finger is followed after
  // it, because ChangeState stops the hand move that would otherwise still pull at the card.
  skillTarget = CreateSkillTarget(*param.card, param.isOpponent);
  FieldEventSystem::SendBeginSkillTarget(skillTarget.get());
  if (BattleEventSubscription* hub = subscription()) hub->NotifyOnStartCardDrag(NodeRef<BattleCard>(this));
  ChangeState(State::RemoteByUser);
  FollowFinger(g);
  if (SoundManager* sound = vm() ? vm()->soundManager.get() : nullptr) sound->PlaySe(BattleCardSettings::SE::beginDrag);
}

// Gathers what the field needs to show possible targets, or null when there is nothing to choose.
// A minion or relic gets one from its passive skill, with no invoker, so readers fall back on the
// card's own side. A spell gets one from its first skill unless that is of select type Player,
// with the avatar of its side as invoker and the cursor shown from the start.
std::shared_ptr<SkillTarget> BattleCard::CreateSkillTarget(const BattleCardData& card, bool isOpponent) const {
  const CardType type = card.GetCardType();
  if (type == CardType::MINION || type == CardType::RELIC) {
    std::shared_ptr<CardSkill> passive = card.FindPassiveSkill();
    if (!passive) return nullptr;
    auto target = std::make_shared<SkillTarget>();
    target->selectType = SelectTypeOf(passive.get());
    target->infos = RulesOf(*passive);
    return target;
  }
  if (type != CardType::SPELL || card.skillList().empty() || !card.skillList().front()) return nullptr;
  const CardSkill& skill = *card.skillList().front();
  if (SelectTypeOf(&skill) == MasterData::SkillSelectType::Player) return nullptr;
  auto target = std::make_shared<SkillTarget>();
  if (BattleFieldManager* rules = fieldManager())
    target->invoker = dynamic_cast<ISkillInvoker*>(rules->GetFieldAvatar(isOpponent));
  target->selectType = SelectTypeOf(&skill);
  target->infos = RulesOf(skill);
  target->isDisplayCursor = true;
  return target;
}

void BattleCard::FollowFinger(kit::gesture::Gesture* g) {
  UpdateLocalPosition(g);
  if (BattleCardFacade* facade = view(); facade && g) facade->UpdateDragRotation(g);
}

// Projects the finger onto the plane of the parent's rectangle and sets the result as a world
// position. If the parent is no RectTransform or the projection fails, the card stays where it
// was.
void BattleCard::UpdateLocalPosition(kit::gesture::Gesture* g) {
  BattleCardFacade* facade = view();
  if (!facade || !g) return;
  eng::Transform* parentTransform = facade->transform().parent();
  auto* parentRect = dynamic_cast<eng::RectTransform*>(parentTransform);
  UICamera* ui = SharedObject::uiCamera.get();
  const eng::ScreenProjection* camera = ui ? ui->camera() : nullptr;
  eng::Vector3 world;
  if (parentRect && eng::RectTransformUtility::ScreenPointToWorldPointInRectangle(*parentRect, g->screenPosition(), camera, world))
    facade->transform().SetPosition(world);
}

void BattleCard::OnTransformed(kit::gesture::Gesture* g) {
  if (cardState() != State::RemoteByUser) return;
  // Play can become impossible in the middle of a drag; the card then goes back to the hand
  // without waiting for the release.
  if (!IsPlayable()) {
    EndSkillTarget();
    ChangeState(State::InHand);
    return;
  }
  gesture = g;
  FollowFinger(g);
  // The search must come before the candidates, which are worked out around the tile it finds.
  SearchDropTarget(g);
  UpdateCandidateTiles();
}

void BattleCard::SearchDropTarget(kit::gesture::Gesture* g) {
  // Both results are cleared first, so a finger that has left the field, or a missing camera,
  // means no target and not the last one.
  dropBattleTile = nullptr;
  flags.DelFlag(Flag::InsideSpellArea);
  BattleFieldManager* rules = fieldManager();
  BattleScene::Field* field = rules ? rules->field() : nullptr;
  eng::Camera* camera = field ? field->GetCamera() : nullptr;
  if (!camera || !g) return;
  const eng::Ray ray = camera->ScreenPointToRay(eng::Vector3(g->screenPosition()));
  using eng::physics::LayerMask;
  for (const auto& hit : eng::physics::RaycastAll(ray, eng::Mathf::Infinity, LayerMask::GetMask({"Chara"}))) {
    eng::physics::Collider* collider = hit.collider.get();
    if (!collider) continue;
    if (collider->CompareTag("Battle/Field")) {
      Debug::Log("RaycastHit name=" + collider->sceneObject().name());
      if (BattleTile* tile = collider->GetComponentInParent<BattleTile>()) {
        // The first hit that belongs to a tile ends the search. A spell area met before it still
        // counts, while hits after it are not looked at, so the tile and the flag can both be set.
        dropBattleTile = tile;
        break;
      }
    } else if (collider->CompareTag("Battle/SpellUseArea")) {
      Debug::Log("RaycastHit name=" + collider->sceneObject().name());
      flags.AddFlag(Flag::InsideSpellArea);
    }
  }
}

void BattleCard::UpdateCandidateTiles() {
  SkillTarget* target = skillTarget.get();
  if (!target || !param.card) return;
  BattleMapManager* map = mapManager();
  BattleTile* tile = dropBattleTile.get();
  const CardType type = GetCardType();
  if (type == CardType::MINION || type == CardType::RELIC) {
    std::shared_ptr<CardSkill> passive = param.card->FindPassiveSkill();
    // Emptied on each move, so that tiles of the range around an earlier position are not
    // highlighted any longer.
    target->tiles.clear();
    if (passive && passive->range && tile && map) {
      target->tiles = TileRefs(map->GetRangeTargets(tile->x(), tile->y(), *passive->range, param.isOpponent));
      target->isDisplayCursor = true;
    }
    return;
  }
  if (type != CardType::SPELL) return;
  target->isSpell = true;
  target->tiles.clear();
  const std::shared_ptr<CardSkill>& skill = param.card->skillList().empty() ? nullptr : param.card->skillList().front();
  if (skill && skill->range && map) {
    // A tile under the finger is the centre of the range. Without one, only a fixed range is asked
    // for, with -1, -1 in place of a centre; any other range leaves the list empty.
    if (tile)
      target->tiles = TileRefs(map->GetRangeTargets(tile->x(), tile->y(), *skill->range, param.isOpponent));
    else if (skill->range->IsFixedRange())
      target->tiles = TileRefs(map->GetRangeTargets(-1, -1, *skill->range, param.isOpponent));
  }
  // From here on it is about the relic limit. It matters only for a single target spell with a
  // Permanent rule that asks for the check; other spells keep their tiles as they are.
  if (target->selectType != MasterData::SkillSelectType::Single || target->tiles.empty()) return;
  const bool limited = std::any_of(target->infos.begin(), target->infos.end(), [](const TargetSelectInfo& info) {
    return info.type == MasterData::MTarget::TargetType::Permanent && info.requireCheckRelicLimit;
  });
  if (!limited || OppositeHasFreeRericTile(*target)) return;
  // With no free relic tile on the side opposite the invoker, units of relic type cannot be
  // chosen, so their tiles go. Refs to tiles that no longer exist are removed as well.
  std::erase_if(target->tiles, [](const eng::Ref<BattleTile>& t) { return !t || HoldsReric(*t); });
}

// An invoker on the own side asks for a free tile on the opponent's side, and the other way round.
// Without a map the answer is false, which counts as full.
bool BattleCard::OppositeHasFreeRericTile(const SkillTarget& target) const {
  BattleMapManager* map = mapManager();
  const ISkillInvoker* invoker = target.invoker.get();
  const bool invokerOpponent = invoker ? invoker->IsOpponent() : param.isOpponent;
  return map && map->FindRericTile(!invokerOpponent) != nullptr;
}

void BattleCard::UpdateRemoteByUser() {
  BattleCardFacade* facade = view();
  if (!facade) return;
  // Takes off the tilt the card had in the hand, once at the start of the drag; later rotation
  // comes from UpdateDragRotation.
  if (state().IsOnEnter()) facade->transform().SetLocalRotation(eng::Quaternion::identity);
  RequesetCardPlay request;
  PlayResult result = PlayResult::Cancel;
  try {
    // Asked every frame: a refusal is told to the player on release only.
    result = DecidePlay(request, false);
  } catch (const NotImplementedError&) {
    result = PlayResult::Cancel;
  }
  // Only Use gets the selectable mark. SelectTarget and Cancel both show the ordinary playable
  // mark, so the player sees when a release would play the card at once.
  if (result == PlayResult::Use) {
    facade->flags.AddFlag(BattleCardFacade::Flag::OnSelectable);
    facade->flags.DelFlag(BattleCardFacade::Flag::OnPlayable);
  } else {
    facade->flags.SetFlag(BattleCardFacade::Flag::OnPlayable, param.card && param.card->CanPlay());
    facade->flags.DelFlag(BattleCardFacade::Flag::OnSelectable);
  }
  // Asked after DecidePlay on purpose of order: that call can clear the drop tile for an unfit
  // unit, and the scale then follows the cleared tile.
  const float scale = HasTarget() ? kTargetScale : 1.0f;
  facade->transform().SetLocalScale(eng::Vector3(scale, scale, scale));
  SkillTarget* target = skillTarget.get();
  if (!target) return;
  const CardType type = GetCardType();
  // The two kinds are shown by different routes: for minions and relics the card animates the
  // tiles of the passive range itself, while a spell sends its target to the field event system.
  if (type == CardType::MINION || type == CardType::RELIC) {
    const ISkillInvoker* invoker = target->invoker.get();
    const bool side = invoker ? invoker->IsOpponent() : param.isOpponent;
    for (const eng::Ref<BattleTile>& tile : target->tiles)
      if (BattleTileAnimation* animation = tile ? tile->animation() : nullptr)
        animation->SetAnimation(BattleTileAnimationType::SkillTarget, side);
  } else if (type == CardType::SPELL) {
    FieldEventSystem::SendSkillTarget(target);
  }
}

// Asks the guide whether this card may go to that tile; with no guide running everything is
// allowed.
bool BattleCard::NavigationAllows(int32_t x, int32_t y) const {
  IBattleGuide* tutorial = commandViewManager();
  if (!tutorial) return true;
  const NavigationTarget from = NavigationTarget::Build(NavigationTargetType::Card, GetUID(), 0, 0);
  const NavigationTarget to = NavigationTarget::Build(NavigationTargetType::Tile, 0, x, y);
  return tutorial->CanNavigationCommand(from, &to);
}

void BattleCard::EndSkillTarget() {
  // Once the target is reset a further call does nothing, so the end is sent once per target even
  // when OnKill follows a release.
  if (!skillTarget) return;
  FieldEventSystem::SendEndSkillTarget(skillTarget.get());
  skillTarget.reset();
}

void BattleCard::OnTransformCompleted(kit::gesture::Gesture* g) {
  // If a move has already sent the card back to the hand, the release that follows finds another
  // state and does nothing.
  if (cardState() != State::RemoteByUser) return;
  gesture = g;
  if (!IsPlayable()) {
    EndSkillTarget();
    ChangeState(State::InHand);
    return;
  }
  if (BattleEventSubscription* hub = subscription()) hub->NotifyOnCompleteCardDrag(NodeRef<BattleCard>(this));
  Release();
}

// Turns the decision into an action. Use sends the request and leaves the card waiting,
// SelectTarget opens the target choice, and Cancel returns the card to the hand. A play that the
// guide refuses leaves the switch by break and also ends in the hand, with a log line.
void BattleCard::Release() {
  RequesetCardPlay request;
  PlayResult result = PlayResult::Cancel;
  try {
    result = PlayCard(request);
  } catch (const NotImplementedError& error) {
    // An unknown card type never plays; the drag must not stay open.
    Debug::Log(error.what());
    result = PlayResult::Cancel;
  }
  switch (result) {
    case PlayResult::Use:
      if (!NavigationAllows(request.XPos, request.YPos)) break;
      if (BattleFieldManager* rules = fieldManager()) rules->SendRequestUseCard(request);
      ChangeState(State::WaitConnection);
      EndSkillTarget();
      return;
    case PlayResult::SelectTarget: {
      // No tile has been chosen at this point, so the guide is asked about 0, 0.
      if (!NavigationAllows(0, 0)) break;
      NodeRef<BattleCardSelectTarget> choice = MakeNode<BattleCardSelectTarget>(*this, refTransform());
      // The target is handed over before EndSkillTarget resets the card's own pointer; the other
      // way round the choice would receive null.
      choice->Setup(subscription(), skillTarget);
      ChangeState(State::RemoteByGame);
      EndSkillTarget();
      return;
    }
    case PlayResult::Cancel:
      ChangeState(State::InHand);
      EndSkillTarget();
      return;
  }
  Debug::NsLogFormat("<color='red'>ナビゲーションと違うカードPlay uid={0}</color>", GetUID());
  ChangeState(State::InHand);
  EndSkillTarget();
}

// Either one is enough, so a spell can be let go over the spell area with no tile beneath. Cards
// that need a tile check for it themselves in DecidePlay.
bool BattleCard::HasTarget() const { return flags.HasFlag(Flag::InsideSpellArea) || dropBattleTile.get() != nullptr; }

// One fitting rule is enough to accept the unit. Without a skill target, or with an empty rule
// list, no unit is accepted.
bool BattleCard::CanTarget(const IFieldObject& unit) const {
  const SkillTarget* target = skillTarget.get();
  if (!target) return false;
  const ISkillInvoker* invoker = target->invoker.get();
  for (const TargetSelectInfo& info : target->infos) {
    // Skips this one rule for a relic when the limit is reached; another rule may still accept the
    // same unit.
    if (info.type == MasterData::MTarget::TargetType::Permanent && info.requireCheckRelicLimit &&
        unit.IsFieldType(FieldType::Relic) && !OppositeHasFreeRericTile(*target))
      continue;
    if (TargetSelectInfoUtility::IsTarget(info, target->selectType, invoker, unit)) return true;
  }
  return false;
}

BattleCard::PlayResult BattleCard::PlayCard(RequesetCardPlay& request) { return DecidePlay(request, true); }

// Judges the card against the present drop position and fills the request only when the answer is
// Use. It serves both the check on each update and the final release; notify decides whether a
// full relic side is announced to the player. An unknown card type throws NotImplementedError,
// which Release and UpdateRemoteByUser catch.
BattleCard::PlayResult BattleCard::DecidePlay(RequesetCardPlay& request, bool notify) {
  // Cleared first, so that a refusal does not leave the values of an earlier decision behind.
  request = RequesetCardPlay{};
  BattleStateController* flow = battleState();
  if (!HasTarget() || !manager() || !flow || !param.card) return PlayResult::Cancel;
  if (flow->IsBattleType(std::vector<BattleConstDefines::BattleType>{BattleConstDefines::BattleType::Replay}) || flow->IsMainPlayingAction()) return PlayResult::Cancel;
  BattleTile* tile = dropBattleTile.get();
  // A spell released over the spell area without a tile is sent with 0, 0.
  const int32_t x = tile ? tile->x() : 0;
  const int32_t y = tile ? tile->y() : 0;
  switch (GetCardType()) {
    case CardType::RELIC: {
      if (!tile) {
        Debug::Log("レリックの使用には配置する場所が必要です");
        return PlayResult::Cancel;
      }
      if (tile->HasFieldObject()) {
        Debug::Log("すでに配置されています");
        return PlayResult::Cancel;
      }
      BattleMapManager* map = mapManager();
      // Looks for a free relic tile on the card's own side, apart from the check that the board
      // tile is empty. A relic therefore needs both.
      if (!map || !map->FindRericTile(param.isOpponent)) {
        if (BattleFieldManager* rules = notify ? fieldManager() : nullptr) rules->ShowNotification(BattleFieldManager::NotificationType::RericLimit);
        Debug::Log("Relic上限に達しています");
        return PlayResult::Cancel;
      }
      const auto& positions = map->relicPositions();
      // An empty tile is not enough: its coordinates must also be in the map's list of relic
      // positions.
      if (std::find(positions.begin(), positions.end(), HexPoint{x, y}) == positions.end()) {
        Debug::Log("レリックはプレイヤーと隣接する位置には配置できません");
        return PlayResult::Cancel;
      }
      break;
    }
    case CardType::SPELL: {
      const std::shared_ptr<CardSkill> skill = param.card->skillList().empty() ? nullptr : param.card->skillList().front();
      switch (SelectTypeOf(skill.get())) {
        case MasterData::SkillSelectType::Area: {
          if (!tile) {
            Debug::Log("範囲スペルは基準となるマップ選択が必要です");
            return PlayResult::Cancel;
          }
          const SkillTarget* target = skillTarget.get();
          const bool tileRule = target && std::any_of(target->infos.begin(), target->infos.end(), [](const TargetSelectInfo& i) {
                                  return i.type == MasterData::MTarget::TargetType::Tile;
                                });
          // A spell with a rule aimed at tiles cannot be centred on a tile that belongs to a
          // player's map position.
          if (tileRule && tile->mapData().IsPlayerMap()) return PlayResult::Cancel;
          break;
        }
        case MasterData::SkillSelectType::Single: {
          IFieldObject* unit = tile ? tile->fieldObject() : nullptr;
          // A single target spell let go away from any unit is not refused; the player is asked to
          // choose a target instead.
          if (!unit) return PlayResult::SelectTarget;
          if (!CanTarget(*unit)) {
            Debug::NsLogFormat("スペルの対象ではない name={0}", FieldObjectLogName(unit));
            // This also happens in the check made on each update. Until the next move sets the
            // tile again, HasTarget then rests on the spell area flag alone: with it the answer
            // stays SelectTarget, without it the answer becomes Cancel.
            dropBattleTile = nullptr;
            return PlayResult::SelectTarget;
          }
          request.UID = GetUID();
          request.XPos = x;
          request.YPos = y;
          // Just one of the two ids is set: a unit of type Player goes into TargetPlayerID, any
          // other into TargetObjUID. This case returns by itself because the shared ending below
          // names no target.
          if (unit->IsFieldType(FieldType::Player))
            request.TargetPlayerID = unit->GetUID();
          else
            request.TargetObjUID = unit->GetUID();
          return PlayResult::Use;
        }
        default:
          break;
      }
      break;
    }
    case CardType::MINION:
      if (!tile) {
        Debug::Log("ミニオンの使用には配置する場所が必要です");
        return PlayResult::Cancel;
      }
      if (tile->HasFieldObject()) {
        Debug::Log("すでに配置されています");
        return PlayResult::Cancel;
      }
      break;
    default:
      throw NotImplementedError("未対応のカードタイプ");
  }
  request.UID = GetUID();
  request.XPos = x;
  request.YPos = y;
  return PlayResult::Use;
}

// ---- drop areas

void BattleDropObject::Initialize() {
  // As a trigger the collider reports what enters and leaves it without pushing it away.
  if (eng::physics::Collider2D* c = m_Collider2D.get()) c->isTrigger = true;
}

bool BattleDropObject::IsTag(std::string_view tag) const { return sceneObject().CompareTag(tag); }

void BattleDropObject::DropEnabled(bool enabled) {
  if (eng::physics::Collider2D* c = m_Collider2D.get()) c->SetEnabled(enabled);
}

void BattleBoxDrop::Initialize() {
  BattleDropObject::Initialize();
  // The size is taken from the rectangle once, here; if the rectangle changes later,
  // SetColliderSize has to be called again.
  if (eng::RectTransform* rect = sceneObject().rectTransform()) SetColliderSize(rect->rect().width, rect->rect().height);
}

void BattleBoxDrop::SetColliderSize(float width, float height) {
  // A collider of another shape, or none, is left unchanged.
  if (auto* box = dynamic_cast<eng::physics::BoxCollider2D*>(m_Collider2D.get())) box->size = eng::Vector2(width, height);
}

}  // namespace Vantor
