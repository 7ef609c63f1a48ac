/*
 * Runs the confirmation of a player's special, from loading the view to sending the use. OnLoaded
 * looks the special up, draws the view and subscribes to the field's picks. The decide and
 * select-cancel buttons only raise flags, which OnUpdateSelect consumes to move between its
 * states. BeginTargetSelect either sends the use at once or fills m_SkillTarget, which is then
 * handed to the field on each update until a pick or a cancel closes the dialog. A set
 * m_SkillTarget marks a running choice, and EndTargetSelect is the one place that tells the field
 * it is over and frees it.
 */
#include "battle/screen/dialogs/BattleSpecialActiveConfirmPresenter.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "assets/PathUtility.h"
#include "assets/T.h"
#include "battle/flow/BattleController.h"
#include "battle/flow/BattleMessageManager.h"
#include "battle/flow/MessageHandlerID.h"
#include "battle/flow/RequestMessage.h"
#include "battle/rules/BattleData.h"
#include "battle/rules/BattleDataManager.h"
#include "battle/rules/BattleEventSubscription.h"
#include "battle/rules/BattleFieldManager.h"
#include "battle/rules/BattleMapManager.h"
#include "battle/rules/BattleTile.h"
#include "battle/rules/FieldEventSystem.h"
#include "battle/rules/IFieldObject.h"
#include "battle/rules/ISkillInvoker.h"
#include "battle/rules/TargetSelectInfo.h"
#include "battle/screen/BattleUIPresenter.h"
#include "battle/screen/RericTile.h"
#include "battle/tutorial/BattleGuide.h"
#include "battle/tutorial/NavigationTarget.h"
#include "core/app/VM.h"
#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "platform/engine/core/World.h"
#include "platform/engine/ui/Image.h"
#include "ui/widgets/CommonButtonViewItem.h"

namespace Vantor {

namespace {

constexpr const char* kNavigationRefused = "ナビゲーションが違います";

// Null without master data, so callers test the result before reading it.
std::shared_ptr<MasterData::MSpecial> ConfirmSpecial(int32_t id) {
  const auto master = MasterDataManager::MasterDataSet();
  return master ? master->GetSpecial(id) : nullptr;
}

}  // namespace

// ---- effect

void BattleSpecialEffect::Play(std::function<void()> onEnd) {
  // The listener is added before the object is shown, so the end of even a very short clip finds
  // it. An empty callback is skipped, but the effect still plays.
  if (onEnd) m_OnEnd.AddListener(std::move(onEnd));
  sceneObject().SetActive(true);
}

// ---- view

void BattleSpecialActiveConfirmView::Setup(int32_t id, int32_t limitTurn, bool canUseSpecial) {
  const auto special = ConfirmSpecial(id);
  if (eng::ui::Text* name = m_SpecialName.get()) name->SetText(special ? special->name.value_or("") : "");
  if (eng::ui::Text* description = m_SpecialDescription.get()) {
    std::string text = special ? special->description.value_or("") : "";
    CommonButtonViewItem* button = m_ButtonViewItem.get();
    if (canUseSpecial) {
      if (button) button->Setup(UI::T::_("Battle_CanUseSpecial"));
    } else {
      // The waiting line is added only while turns remain: with limitTurn 2 the text ends with it,
      // while a special blocked for another reason, at 0 or less, shows its plain description.
      if (limitTurn > 0 && special) text += UI::T::_("Battle_SpecialLimitTurn", {limitTurn});
      if (button) button->Setup(std::string());
    }
    if (button) {
      if (eng::ui::Button* control = button->Button()) control->SetEnabled(canUseSpecial);
      if (eng::SceneObject* active = button->ActiveObject()) active->SetActive(canUseSpecial);
    }
    description->SetText(text);
  }
  // Set before the load below starts, because GreyIcon reads it when the icon arrives.
  if (canUseSpecial) m_WasUsable = true;
  if (!m_SpecialIconAnchor) return;
  // The icon is loaded once; later calls change the texts and the colour but keep the first icon,
  // even for another id.
  if (!*m_IconPrefab) {
    *m_IconPrefab = std::make_unique<ManagedPrefab<>>(this, false, m_SpecialIconAnchor.get());
    // The view may be gone when the load ends, so the callback holds a reference it can test.
    eng::Ref<BattleSpecialActiveConfirmView> self(this);
    (*m_IconPrefab)->LoadAsync(*this, PathUtility::GetUIPrefabSpecialIconPath(special ? special->asset_id : 0), [self] {
      if (self) self->GreyIcon();
    });
    return;
  }
  // The grey effect is removed for good: no path adds it again, so a later call that is not usable
  // leaves the icon in colour.
  if (canUseSpecial && m_GrayScale) {
    eng::DestroyImmediate(*m_GrayScale);
    m_GrayScale.Reset();
  }
}

void BattleSpecialActiveConfirmView::GreyIcon() {
  // A usable call that came while the icon loaded has already turned it to colour for good.
  if (m_WasUsable) return;
  // The load can end without an instance, and the icon may hold no image; in both cases nothing is
  // greyed.
  eng::SceneObject* icon = *m_IconPrefab ? (*m_IconPrefab)->instance() : nullptr;
  eng::ui::Image* image = icon ? icon->GetComponentInChildren<eng::ui::Image>(true) : nullptr;
  if (!image) return;
  image->material = nullptr;
  m_GrayScale = &image->sceneObject().AddComponent<UIGrayScale>();
}

void BattleSpecialActiveConfirmView::SetSelectCancelView(bool enabled) {
  // The select-cancel object and the confirm controls are always switched in opposite directions,
  // so the two looks never show together.
  if (eng::SceneObject* cancel = m_SelectCancelAnchor.get()) cancel->SetActive(enabled);
  if (CommonButtonViewItem* button = m_ButtonViewItem.get()) button->sceneObject().SetActive(!enabled);
  if (eng::ui::Button* background = m_BackGroundButton.get()) background->SetEnabled(!enabled);
  if (eng::SceneObject* background = m_BackGround.get()) background->SetActive(!enabled);
}

// ---- presenter

void BattleSpecialActiveConfirmPresenter::Setup(BattleController* battleController, bool opponent) {
  // Both values are stored before the load starts, because OnLoaded reads them to find the right
  // player's special.
  controller = battleController;
  isOpponent = opponent;
  LoadViewAsync(PathUtility::GetUIPrefabPath(BattleSpecialActiveConfirmView::kViewAsset));
  Open(false);
}

void BattleSpecialActiveConfirmPresenter::OnLoaded(BattleSpecialActiveConfirmView& view) {
  const BattleDataManager* data = controller ? controller->battleDataManager : nullptr;
  mSpecial = data ? ConfirmSpecial(data->GetPlayerBase(isOpponent).Special) : nullptr;
  // Runs after mSpecial is set, since the turns to wait are counted from it. True only permits the
  // use; SetupView still checks the battle's own conditions.
  SetupView(true);
  if (IBattleGuide* navigation = controller ? controller->commandViewManager : nullptr)
    if (eng::Transform* anchor = view.specialIconAnchor())
      navigation->AddUIPosition(NavigationTargetUIId::SpecialExecButton, anchor->position());

  // The listeners can outlive the dialog, so each tests this reference before calling into it.
  NodeRef<BattleSpecialActiveConfirmPresenter> self(this);
  view.onPressDecide().AddListener([self] {
    if (self) self->OnPressDecide();
  });
  view.onPressCancel().AddListener([self] {
    if (self) self->OnPressCancel();
  });
  view.onPressSelectCancel().AddListener([self] {
    if (self) self->battleSpecialActiveConfirmFlag.AddFlag(Flag::SelectCancel);
  });
  BattleEventSubscription* hub = controller ? controller->subscription : nullptr;
  // Without a hub the buttons already work, but no pick from the field arrives.
  if (!hub) return;
  Using("SelectTarget", hub->OnSelectSkillTargetAsObservable().Subscribe([self](IFieldObject* target) {
    if (self) self->OnSelectTarget(target);
  }));
  Using("SelectTile", hub->OnSelectTileAsObservable().Subscribe([self](const eng::Ref<BattleTile>& tile) {
    if (self) self->OnSelectTile(tile.get());
  }));
  Using("SelectRericTile", hub->OnSelectRericTileAsObservable().Subscribe([self](const eng::Ref<RericTile>& tile) {
    if (self) self->OnSelectRericTile(tile.get());
  }));
}

void BattleSpecialActiveConfirmPresenter::SetupView(bool canUse) {
  BattleSpecialActiveConfirmView* v = view();
  if (!v) return;
  const BattleDataManager* data = controller ? controller->battleDataManager : nullptr;
  // An empty record keeps the reference below valid when there is no battle data; the view is then
  // drawn as not usable.
  const PlayerBase none;
  const PlayerBase& shown = data ? data->GetPlayerBase(isOpponent) : none;
  // The turns left until the special opens: with activate_turn 5 and turn 3 it is 2, and from turn
  // 5 on it is 0 or less, which passes the test below.
  m_LimitTurn = (mSpecial ? mSpecial->activate_turn : 0) - (data ? data->turnCount() : 0);
  // A special the master data lacks can never be used.
  const bool usable = mSpecial && m_LimitTurn < 1 && data && data->IsPlayerActive() && shown.CanUseSpecial && !isOpponent;
  // The caller can only narrow the result: false blocks a usable special, but true does not open
  // one that fails the test.
  m_CanUse = canUse && usable;
  v->Setup(shown.Special, m_LimitTurn, m_CanUse);
}

bool BattleSpecialActiveConfirmPresenter::CheckTurnEndWithClose() {
  // False means no target choice was running, and the dialog is left as it is.
  if (!m_SkillTarget) return false;
  Close(UIAnswerPtr(), false);
  return true;
}

RequestSpecialUse BattleSpecialActiveConfirmPresenter::CreateSkillRequest(const IFieldObject& target, int32_t /*skillId*/,
                                                                         int32_t x, int32_t y) const {
  // Exactly one of the two target ids is filled, depending on the field type; the other keeps its
  // default.
  RequestSpecialUse request;
  // An avatar's uid is its player id.
  if (target.IsFieldType(FieldType::Player))
    request.TargetPlayerID = target.GetUID();
  else
    request.TargetObjUID = target.GetUID();
  request.XPos = x;
  request.YPos = y;
  return request;
}

bool BattleSpecialActiveConfirmPresenter::CanNavigation(const NavigationTarget& target) const {
  IBattleGuide* navigation = controller ? controller->commandViewManager : nullptr;
  return !navigation || navigation->CanNavigationCommand(target, nullptr);
}

void BattleSpecialActiveConfirmPresenter::OnPressDecide() {
  if (!CanNavigation(NavigationTarget::Build(NavigationTargetType::UI,
                                             static_cast<int32_t>(NavigationTargetUIId::SpecialExecButton), 0, 0))) {
    Debug::LogWarning(kNavigationRefused);
    return;
  }
  // The press is only noted here; the next OnUpdateSelect in WaitSelect acts on it.
  battleSpecialActiveConfirmFlag.AddFlag(Flag::Decide);
}

void BattleSpecialActiveConfirmPresenter::OnPressCancel() {
  if (!CanNavigation(NavigationTarget::Build(NavigationTargetType::UI,
                                             static_cast<int32_t>(NavigationTargetUIId::CancelButton), 0, 0))) {
    Debug::LogWarning(kNavigationRefused);
    return;
  }
  // Cancelling the confirmation closes at once, without going through a flag or a state.
  Close(UIAnswerPtr(), false);
}

void BattleSpecialActiveConfirmPresenter::OnUpdateSelect(SubState& state) {
  // Read once before the switch, so that a SetState inside a case cannot affect the answer.
  const bool entered = state.IsOnEnter();
  switch (static_cast<State>(state.GetState())) {
    // The flag is tested before m_CanUse, so a press is used up even while the special is blocked.
    // In the other order it would stay raised and fire by itself once the special became usable.
    case State::WaitSelect:
      // The button is off while the special may not be used; a press that gets through is dropped.
      if (battleSpecialActiveConfirmFlag.OneTimeFlag(Flag::Decide) && m_CanUse)
        state.SetState(static_cast<int>(State::WaitTargetSelect), true);
      break;
    case State::WaitTargetSelect:
      // Entering may already close the dialog, when the skill is missing or needs no target. The
      // Close test that follows then keeps the target from being sent to the field again.
      if (entered) BeginTargetSelect();
      if (HasUIFlag(UIPresenterFlag::Close)) break;
      if (battleSpecialActiveConfirmFlag.OneTimeFlag(Flag::SelectCancel)) {
        state.SetState(static_cast<int>(State::WaitTargetSelectCancel), true);
        break;
      }
      // Sent on every update while the choice runs, not just on entry.
      FieldEventSystem::SendSkillTarget(m_SkillTarget.get());
      break;
    case State::WaitTargetSelectCancel:
      if (!entered) break;
      // Ends the choice before closing; the OnClose that follows finds no m_SkillTarget and does
      // nothing more to the field.
      EndTargetSelect();
      state.SetState(static_cast<int>(State::WaitSelect));
      Close(UIAnswerPtr(), false);
      break;
    case State::WaitConnection:
      break;
  }
}

void BattleSpecialActiveConfirmPresenter::BeginTargetSelect() {
  const auto master = MasterDataManager::MasterDataSet();
  std::shared_ptr<MasterData::MCardSkill> skill = master && mSpecial ? master->GetCardSkill(mSpecial->m_skill_id) : nullptr;
  if (!skill) {
    Debug::LogWarning(Korvet::Format("SpecialActiveConfirm: skill {0} is not in the master data; nothing is sent",
                                     mSpecial ? mSpecial->m_skill_id : 0));
    Close(UIAnswerPtr(), false);
    return;
  }
  BattleFieldManager* field = controller ? controller->battleFieldManager : nullptr;
  // False asks for the own side's avatar; this dialog never aims for the opponent.
  IFieldObject* avatar = field ? field->GetFieldAvatar(false) : nullptr;
  m_SkillTarget = std::make_unique<SkillTarget>();
  // The cast of a null avatar gives null, so without a field the choice has no invoker.
  m_SkillTarget->invoker = dynamic_cast<ISkillInvoker*>(avatar);
  m_SkillTarget->selectType = skill->GetSkillSelectType();
  if (const auto effects = master->GetEffects(*skill)) m_SkillTarget->infos = TargetSelectInfoUtility::Build(*effects, *master);

  // A pick is needed only when the skill has a range and does not select a player. A skill with
  // range 0, or one of the Player type whatever its range, skips this block and is sent at once.
  if (skill->m_range != 0 && skill->GetSkillSelectType() != MasterData::SkillSelectType::Player) {
    std::shared_ptr<MasterData::MRange> range = master->GetRange(skill->m_range);
    BattleMapManager* map = controller ? controller->mapManager : nullptr;
    if (range && map && avatar) {
      // The range is laid around the avatar's own tile. An empty optional leaves the tile list
      // empty, and the choice still opens.
      const std::optional<std::vector<BattleTile*>> tiles =
          map->GetRangeTargets(avatar->GetTileX(), avatar->GetTileY(), *range, avatar->IsOpponent());
      if (tiles)
        for (BattleTile* tile : *tiles)
          if (tile) m_SkillTarget->tiles.emplace_back(tile);
    } else if (!range) {
      Debug::LogWarning(Korvet::Format("SpecialActiveConfirm: range {0} is not in the master data", skill->m_range));
    }
    // Also reached when the range or the map is missing, so the player can still leave through
    // select cancel.
    m_SkillTarget->isDisplayCursor = true;
    if (BattleSpecialActiveConfirmView* v = view()) v->SetSelectCancelView(true);
    return;
  }
  // A use without a target goes out as an empty request. requestSpecial is set before Close, so
  // that code reacting to the closing can already read it.
  Send(RequestSpecialUse{});
  requestSpecial = true;
  Close(UIAnswerPtr(), false);
}

void BattleSpecialActiveConfirmPresenter::EndTargetSelect() {
  // Several ways out lead here, some one after the other; only the first finds a target to end.
  if (!m_SkillTarget) return;
  // The field is told while the target still exists, as it is passed by pointer; only then is it
  // freed.
  FieldEventSystem::SendEndSkillTarget(m_SkillTarget.get());
  m_SkillTarget.reset();
}

void BattleSpecialActiveConfirmPresenter::OnClose() {
  EndTargetSelect();
  UIPresenter::OnClose();
}

void BattleSpecialActiveConfirmPresenter::OnKill() {
  EndTargetSelect();
  UIPresenter::OnKill();
}

bool BattleSpecialActiveConfirmPresenter::TakesPicks() const {
  // The subscriptions stay active while the dialog closes, so the closing tests stop a second tap
  // from sending the special twice.
  return m_SkillTarget && !isOpponent && !HasUIFlag(UIPresenterFlag::Close) && !IsClosing();
}

void BattleSpecialActiveConfirmPresenter::OnSelectTarget(IFieldObject* target) {
  if (!target || !TakesPicks()) return;
  // The skill id is passed as 0 because CreateSkillRequest ignores it.
  SendAndClose(CreateSkillRequest(*target, 0, target->GetTileX(), target->GetTileY()));
}

void BattleSpecialActiveConfirmPresenter::OnSelectTile(BattleTile* tile) {
  // A tile counts only if it is marked as selectable; a tap on another tile leaves the choice
  // running.
  if (!tile || !TakesPicks() || !tile->IsSelectTarget()) return;
  const int32_t x = tile->x();
  const int32_t y = tile->y();
  if (!CanNavigation(NavigationTarget::Build(NavigationTargetType::Tile, 0, x, y))) {
    Debug::LogWarning(Korvet::Format("ナビゲーションが違います type={0}, uid={1} x={2} y={3}", "Tile", 0, x, y));
    return;
  }
  RequestSpecialUse request;
  // A unit on the tile adds its id. For an empty tile at (2, 3) the request carries no id, just
  // XPos 2 and YPos 3 from the lines below.
  if (IFieldObject* unit = tile->fieldObject()) request = CreateSkillRequest(*unit, 0, x, y);
  request.XPos = x;
  request.YPos = y;
  SendAndClose(request);
}

void BattleSpecialActiveConfirmPresenter::OnSelectRericTile(RericTile* tile) {
  if (!tile || !TakesPicks() || !tile->IsSelectTarget()) return;
  IFieldObject* relic = tile->fieldObject();
  if (!relic) return;
  // A relic is sent by its uid with the position 0, 0 instead of a board tile.
  SendAndClose(CreateSkillRequest(*relic, 0, 0, 0));
}

void BattleSpecialActiveConfirmPresenter::Send(const RequestSpecialUse& request) {
  // Without a VM or a connection the request is dropped silently, and the callers close the dialog
  // all the same.
  VM* owner = vm();
  if (BattleMessageManager* connection = owner ? owner->battleMessageManager().get() : nullptr)
    connection->Send(RequestMessage::Create(MessageHandlerID::Special), request);
}

void BattleSpecialActiveConfirmPresenter::SendAndClose(const RequestSpecialUse& request) {
  Send(request);
  // The card detail belongs to the HUD, so closing this dialog would not close it.
  if (BattleUIPresenter* hud = controller ? controller->uiPresenter : nullptr) hud->CloseCardDetail();
  Close(UIAnswerPtr(), false);
}

}  // namespace Vantor
