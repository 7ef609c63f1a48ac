/*
 * Presents a unit's first active skill and turns presses and field picks into one skill request.
 * Setup gathers the skill, its target rules and range tiles; OnLoaded decides whether the skill
 * may be used and wires the buttons. Button handlers don't change the select state themselves:
 * they leave flags that OnUpdateSelect reads to move between waiting for the button and waiting
 * for a target. Every request leaves through Use, which sets m_Used so that later presses and
 * picks are turned away.
 */
#include "battle/screen/dialogs/BattleActiveSkillPresenter.h"

#include <vector>

#include "assets/PathUtility.h"
#include "battle/flow/BattleController.h"
#include "battle/flow/BattleStateController.h"
#include "battle/rules/BattleEventSubscription.h"
#include "battle/rules/BattleFieldManager.h"
#include "battle/rules/BattleMapManager.h"
#include "battle/rules/BattleTile.h"
#include "battle/rules/BattleTileAnimation.h"
#include "battle/rules/Field.h"
#include "battle/rules/FieldAvatar.h"
#include "battle/rules/FieldBuffType.h"
#include "battle/rules/FieldEventSystem.h"
#include "battle/rules/FieldObject.h"
#include "battle/rules/FieldPermanent.h"
#include "battle/rules/IFieldBuffOwner.h"
#include "battle/rules/IFieldObjectExtention.h"
#include "battle/screen/BattleUIPresenter.h"
#include "battle/screen/RericTile.h"
#include "battle/screen/dialogs/BattleSkillChoice.h"
#include "battle/screen/dialogs/BattleSkillViewParts.h"
#include "battle/tutorial/BattleGuide.h"
#include "battle/tutorial/NavigationTarget.h"
#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"

namespace Vantor {

namespace {

// A unit without a buff owner counts as free to act.
bool HasNoAction(const IFieldObject& unit) {
  const IFieldBuffOwner* buffs = unit.GetBuffOwner();
  return buffs && buffs->HasBuff(FieldBuffType::NoAction);
}

}  // namespace

// ---- view

const int32_t BattleActiveSkillView::noUseAnimHash = eng::anim::Animator::StringToHash("NoUse");

ManagedPrefab<>& BattleActiveSkillView::character() {
  return BattleSkillViewParts::Slot(*m_Charactor, this, characterAnchor.get());
}

ManagedPrefab<>& BattleActiveSkillView::skillMap() {
  return BattleSkillViewParts::Slot(*m_SkillMap, this, skillMapAnchor.get());
}

// The two objects swap places, so showing one hides the other; either reference may be missing
// from the view.
void BattleActiveSkillView::SetExecButton(bool isActive) {
  if (eng::ui::Button* exec = m_SkillExecButton.get()) exec->sceneObject().SetActive(isActive);
  if (eng::SceneObject* cancel = m_SkillCancel.get()) cancel->SetActive(!isActive);
}

void BattleActiveSkillView::Setup(const IFieldObject& fieldObject, const CardSkill* cardSkill, bool playSkill) {
  const MasterData::MCardSkill* skill = cardSkill ? cardSkill->skill.get() : nullptr;
  // Without a skill record the texts, icon and character are left untouched, and neither
  // interactivity nor the animation is set.
  if (!skill) {
    SetExecButton(false);
    return;
  }
  if (eng::ui::Text* name = skillName.get()) name->SetText(skill->name.value_or(""));
  if (eng::ui::Text* text = skillDescription.get()) text->SetText(skill->description.value_or(""));
  if (eng::ui::Text* mana = skillMana.get()) mana->SetText(std::to_string(skill->cost));
  BattleSkillViewParts::ShowIcon(skillIcon, *this, skill->rendering_id);
  if (const std::shared_ptr<MasterData::MCard> card = fieldObject.GetCard())
    BattleSkillViewParts::LoadCharacter(character(), *this, card->image_id, true);
  // An asset id of 0 means the range has no picture, so no skill map is loaded.
  if (cardSkill->range && cardSkill->range->active_skill_range_asset != 0)
    BattleSkillViewParts::LoadSkillMap(skillMap(), *this, cardSkill->range->active_skill_range_asset);
  SetExecButton(true);
  eng::ui::Button* exec = m_SkillExecButton.get();
  // The NoAction buff outranks playSkill: the button stays visible but disabled and the NoUse
  // animation is triggered. In the other case the button simply follows playSkill, without that
  // animation.
  if (HasNoAction(fieldObject)) {
    if (exec) exec->SetInteractable(false);
    if (eng::anim::Animator* animator = m_SkillAnimator.get()) animator->SetTrigger(noUseAnimHash);
  } else if (exec) {
    exec->SetInteractable(playSkill);
  }
}

// ---- presenter

BattleActiveSkillPresenter::~BattleActiveSkillPresenter() = default;

void BattleActiveSkillPresenter::Setup(BattleController* battleController, IFieldObject& fieldObject) {
  controller = battleController;
  m_Invoker = &fieldObject;
  // The uid is kept beside the reference so that ExistInvoker can ask the field for the unit
  // without touching the object.
  invokerUid = fieldObject.GetUID();
  LoadViewAsync(PathUtility::GetUIPrefabPath(BattleActiveSkillView::kViewAsset));
  Open(false);
  const std::shared_ptr<const FieldObject> record = fieldObject.GetFieldObject();
  // A pointer to the optional keeps two cases apart: no list or an empty one leaves it null and
  // closes the window, while a first entry that holds no value goes on with a default
  // FieldObjectSkill.
  const std::optional<FieldObjectSkill>* first = nullptr;
  if (record && record->Skills && !record->Skills->empty()) first = &record->Skills->front();
  if (!first) {
    Close(false);
    return;
  }
  const auto master = MasterDataManager::MasterDataSet();
  const FieldObjectSkill entry = first->value_or(FieldObjectSkill{});
  // With no master data the skill stays null. The window then still opens, but OnLoaded finds no
  // record and leaves m_PlaySkill false.
  std::shared_ptr<MasterData::MCardSkill> skill = master ? master->GetCardSkill(entry.SkillID) : nullptr;
  std::shared_ptr<MasterData::MRange> range = BattleSkillChoice::RangeOf(skill.get());
  m_CardSkill = CardSkill::Build(fieldObject.GetCard(), skill, range, entry.Cost, true);
  // Starting from a fresh target drops anything left from before. The tiles in particular are
  // filled only when there is a range, and an empty list is read by RericTile::Offers as no limit
  // on place.
  m_SkillTarget = SkillTarget{};
  m_SkillTarget.invoker = dynamic_cast<ISkillInvoker*>(&fieldObject);
  // Without a record the type falls back to Player, but IsSelectType asks the record itself, so
  // this fallback cannot cause a request to be sent.
  m_SkillTarget.selectType = skill ? skill->GetSkillSelectType() : MasterData::SkillSelectType::Player;
  m_SkillTarget.infos = BattleSkillChoice::Rules(skill.get());
  if (range)
    m_SkillTarget.tiles = BattleSkillChoice::RangeTiles(controller ? controller->mapManager : nullptr,
                                                        fieldObject.GetTileX(), fieldObject.GetTileY(), *range,
                                                        fieldObject.IsOpponent());
}

// Any missing link on the way to the own avatar yields 0 mana rather than an error.
int32_t BattleActiveSkillPresenter::OwnMana() const {
  BattleFieldManager* field = controller ? controller->battleFieldManager : nullptr;
  auto* avatar = field ? dynamic_cast<FieldAvatar*>(field->GetFieldAvatar(false)) : nullptr;
  return avatar ? avatar->GetMana() : 0;
}

// Fixes what the player may do for as long as the window is open: m_PlaySkill is worked out here
// once and later handlers read the stored answer, so mana is not compared again on a press or
// pick.
void BattleActiveSkillPresenter::OnLoaded(BattleActiveSkillView& view) {
  IFieldObject* unit = m_Invoker.get();
  if (!unit) return;
  // A window without its skill's record offers nothing to use.
  m_PlaySkill = m_CardSkill && m_CardSkill->skill && !unit->IsOpponent() && IFieldObjectExtention::CanUseSkill(*unit) &&
                !HasNoAction(*unit) && m_CardSkill->CanPlayCost(OwnMana());
  view.Setup(*unit, m_CardSkill.get(), m_PlaySkill);
  // The guide is told where the execute button sits, under the same id that OnPressDecide later
  // checks with it.
  if (IBattleGuide* navigation = controller ? controller->commandViewManager : nullptr)
    if (eng::ui::Button* exec = view.skillExecButton())
      navigation->AddUIPosition(NavigationTargetUIId::ActiveSkillButton, exec->transform().position());
  // The listeners hold a node reference instead of a plain pointer and test it first, so a press
  // arriving after the presenter is gone does nothing.
  NodeRef<BattleActiveSkillPresenter> self(this);
  view.onPressDecide().AddListener([self] {
    if (self) self->OnPressDecide();
  });
  view.onPressCancel().AddListener([self] {
    if (self) self->OnPressCancel();
  });
  BattleSkillChoice::ListenToPicks(*this, controller ? controller->subscription : nullptr);
}

// Without a skill record this is false for every type, so no branch of OnPressDecide runs.
bool BattleActiveSkillPresenter::IsSelectType(MasterData::SkillSelectType type) const {
  return m_CardSkill && m_CardSkill->skill && m_CardSkill->skill->GetSkillSelectType() == type;
}

// Looks the unit up by uid on the field, so a unit object that is still alive but has left the
// field counts as gone.
bool BattleActiveSkillPresenter::ExistInvoker() const {
  BattleFieldManager* field = controller ? controller->battleFieldManager : nullptr;
  return field && field->FindFieldByUID(invokerUid) != nullptr;
}

// True means the caller must stop: the tutorial guide does not allow this target now, and the
// given line is logged.
bool BattleActiveSkillPresenter::Refused(const NavigationTarget& target, const std::string& line) const {
  if (BattleSkillChoice::CanNavigation(controller, target)) return false;
  Debug::Log(line);
  return true;
}

void BattleActiveSkillPresenter::Use(const ReceptionSkill& request) {
  // Set before sending, so a press or pick that arrives while the request goes out or the window
  // closes cannot send a second one.
  m_Used = true;
  BattleSkillChoice::Send(vm(), MessageHandlerID::CardSkill, request);
  if (BattleUIPresenter* hud = controller ? controller->uiPresenter : nullptr) hud->CloseCardDetail();
  Close(false);
}

void BattleActiveSkillPresenter::OnPressDecide() {
  IFieldObject* unit = m_Invoker.get();
  BattleStateController* flow = controller ? controller->stateController : nullptr;
  // The unit's state is asked again here, since it may have changed after OnLoaded: it must still
  // be playable and on the field, with no main action playing.
  if (!m_PlaySkill || !unit || m_Used || !unit->IsPlayable() || !flow || flow->IsMainPlayingAction() ||
      !ExistInvoker())
    return;
  const auto id = static_cast<int32_t>(NavigationTargetUIId::ActiveSkillButton);
  if (Refused(NavigationTarget::Build(NavigationTargetType::UI, id, 0, 0),
              Korvet::Format("ナビゲーションが違います type={0}, uid={1}", BattleSkillChoice::TypeName(NavigationTargetType::UI), id)))
    return;
  // Player and Area skills need no pick, so the request carries just the unit's uid and the skill
  // id. A Single skill sends nothing yet: it swaps in the cancel object and leaves a flag that
  // moves OnUpdateSelect to WaitTargetCursor. Other types do nothing.
  if (IsSelectType(MasterData::SkillSelectType::Player) || IsSelectType(MasterData::SkillSelectType::Area)) {
    ReceptionSkill request;
    request.ObjUid = unit->GetUID();
    request.SkillId = SkillId();
    Use(request);
  } else if (IsSelectType(MasterData::SkillSelectType::Single)) {
    if (BattleActiveSkillView* v = view()) v->SetExecButton(false);
    flags.AddFlag(Flag::OnPressSkillExec);
  }
}

void BattleActiveSkillPresenter::OnPressCancel() {
  const auto id = static_cast<int32_t>(NavigationTargetUIId::CancelButton);
  if (Refused(NavigationTarget::Build(NavigationTargetType::UI, id, 0, 0), "ナビゲーションが違います")) return;
  // The execute button returns at once, while the select state goes back only when OnUpdateSelect
  // sees the flag.
  if (BattleActiveSkillView* v = view()) v->SetExecButton(true);
  flags.AddFlag(Flag::OnPressSkillCancel);
}

bool BattleActiveSkillPresenter::TakesPicks() const {
  // Only a window waiting for its target takes the field's picks: a target dialog of the server open at
  // the same time hears the same pick and answers it itself. The HUD may start closing the window on the
  // very tap that picks, so a used skill, not the closing, ends the picks.
  SubState* select = selectState();
  // Pressing the execute button is not enough by itself: it only leaves a flag, so picks count
  // from the moment OnUpdateSelect has switched to WaitTargetCursor.
  return m_PlaySkill && !m_Used && select &&
         select->IsState(static_cast<int32_t>(ActiveSkillSelectState::WaitTargetCursor)) && ExistInvoker();
}

void BattleActiveSkillPresenter::OnSelectTarget(IFieldObject* target) {
  IFieldObject* unit = m_Invoker.get();
  if (!target || !unit || !TakesPicks()) return;
  const NavigationTarget navigation = NavigationTarget::Build(*target);
  if (Refused(navigation, Korvet::Format("ナビゲーションが違います type={0}, uid={1}",
                                         BattleSkillChoice::TypeName(navigation.type), navigation.targetUid)))
    return;
  // A permanent knows its own tile; anything else is searched for on the field. If neither gives a
  // tile, the request below uses the target's own coordinates.
  BattleTile* tile = nullptr;
  if (auto* permanent = dynamic_cast<FieldPermanent*>(target)) {
    tile = permanent->GetTile();
  } else {
    BattleFieldManager* field = controller ? controller->battleFieldManager : nullptr;
    BattleScene::Field* scene = field ? field->field() : nullptr;
    tile = scene ? scene->FindBattleTile(target) : nullptr;
  }
  ReceptionSkill request = CreateSkillRequest(*unit, SkillId(), tile ? tile->x() : target->GetTileX(),
                                              tile ? tile->y() : target->GetTileY());
  // A player is named by TargetPlayerID and any other object by TargetObjUID, so just one of the
  // two is filled in here.
  if (target->IsFieldType(FieldType::Player))
    request.RequesetCardPlay->TargetPlayerID = target->GetUID();
  else
    request.RequesetCardPlay->TargetObjUID = target->GetUID();
  Use(request);
}

void BattleActiveSkillPresenter::OnSelectTile(BattleTile* tile) {
  IFieldObject* unit = m_Invoker.get();
  // The tile must carry the select mark as well as lie under the tap; an unmarked tile is ignored
  // even while the window waits for a target.
  if (!tile || !unit || !tile->IsSelectTarget() || !TakesPicks()) return;
  if (Refused(NavigationTarget::Build(NavigationTargetType::Tile, 0, tile->x(), tile->y()),
              Korvet::Format("ナビゲーションが違います type={0}, uid={1} x={2} y={3}",
                             BattleSkillChoice::TypeName(NavigationTargetType::Tile), 0, tile->x(), tile->y())))
    return;
  ReceptionSkill request = CreateSkillRequest(*unit, SkillId(), tile->x(), tile->y());
  request.RequesetCardPlay->TargetObjUID = unit->GetUID();
  Use(request);
}

void BattleActiveSkillPresenter::OnSelectRericTile(RericTile* tile) {
  IFieldObject* unit = m_Invoker.get();
  if (!tile || !unit || !tile->IsSelectTarget() || !TakesPicks() || !tile->HasFieldObject()) return;
  IFieldObject* relic = tile->fieldObject();
  // A relic slot has a side and an index but no field coordinates, so the place is taken from the
  // relic lying on it. That is why an empty slot is turned away above.
  ReceptionSkill request = CreateSkillRequest(*unit, SkillId(), relic->GetTileX(), relic->GetTileY());
  request.RequesetCardPlay->TargetObjUID = unit->GetUID();
  Use(request);
}

// Runs the two-step choice. For a Single skill, the press leaves OnPressSkillExec, a pass in
// WaitInvokeButton sees it and changes state, and a later pass enters WaitTargetCursor, turns the
// cursor on and sends the target, which lets matching relic slots mark themselves. A cancel press
// leads back to WaitInvokeButton.
void BattleActiveSkillPresenter::OnUpdateSelect(SubState& state) {
  using S = ActiveSkillSelectState;
  switch (static_cast<S>(state.GetState())) {
    case S::WaitInvokeButton: {
      if (state.IsOnEnter()) {
        FieldEventSystem::SendBeginSkillTarget(&m_SkillTarget);
        m_SkillTarget.isDisplayCursor = false;
      }
      if (flags.OneTimeFlag(Flag::OnPressSkillExec)) {
        state.SetState(static_cast<int32_t>(S::WaitTargetCursor), true);
        break;
      }
      // With the cursor off, RericTile::Offers rejects this event, so relic slots gain no mark
      // from it; the loop below only lights the range.
      FieldEventSystem::SendSkillTarget(&m_SkillTarget);
      // A target without an invoker is lit as the player's own.
      const bool opponent = m_SkillTarget.invoker && m_SkillTarget.invoker->IsOpponent();
      for (const eng::Ref<BattleTile>& tile : m_SkillTarget.tiles)
        if (BattleTileAnimation* animation = tile ? tile->animation() : nullptr)
          animation->SetAnimation(BattleTileAnimationType::SkillTarget, opponent);
      break;
    }
    case S::WaitTargetCursor:
      // Must be set before SendSkillTarget below, because relic slots mark themselves only while
      // the cursor is shown.
      if (state.IsOnEnter()) m_SkillTarget.isDisplayCursor = true;
      if (flags.OneTimeFlag(Flag::OnPressSkillExec) || flags.OneTimeFlag(Flag::OnPressSkillCancel)) {
        state.SetState(static_cast<int32_t>(S::WaitInvokeButton), true);
        break;
      }
      FieldEventSystem::SendSkillTarget(&m_SkillTarget);
      break;
  }
}

void BattleActiveSkillPresenter::OnClose() {
  // Ends the choice for the whole field, which is what clears the marks on relic slots. It goes
  // out without asking whether a begin was sent; RericTile copes because it tests its own mark
  // first.
  FieldEventSystem::SendEndSkillTarget(&m_SkillTarget);
  UIPresenter::OnClose();
}

ReceptionSkill BattleActiveSkillPresenter::CreateSkillRequest(const IFieldObject& invoker, int32_t skillId, int32_t x,
                                                             int32_t y) {
  return BattleSkillChoice::CreateSkillRequest(invoker, skillId, x, y);
}

}  // namespace Vantor
