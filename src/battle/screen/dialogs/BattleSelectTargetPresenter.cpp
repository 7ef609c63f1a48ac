/*
 * Runs one field pick for a skill. Each Setup overload turns a command into a SkillTarget
 * (invoker, select type, rules, tiles), then loads the view and opens; the select state sends that
 * SkillTarget to the field on every update, and picks come back through the controller's
 * subscription to the OnSelect methods. A plain choice is answered with one SkillTargetRequest.
 * When afterSelectCommand is set, AfterSelect handles the pick instead: the first pass writes it
 * into the shared command and queues that command again, the second sends the answer. Begin must
 * run before the rule and tile steps, which read what it sets.
 */
#include "battle/screen/dialogs/BattleSelectTargetPresenter.h"

#include <utility>
#include <vector>

#include "assets/PathUtility.h"
#include "battle/flow/BattleController.h"
#include "battle/flow/BattleSelectManager.h"
#include "battle/rules/BattleDataManager.h"
#include "battle/rules/BattleEventSubscription.h"
#include "battle/rules/BattleMapManager.h"
#include "battle/rules/BattleTile.h"
#include "battle/rules/FieldEventSystem.h"
#include "battle/rules/IFieldObject.h"
#include "battle/screen/BattleHandPresenter.h"
#include "battle/screen/BattlePlayerPresenter.h"
#include "battle/screen/BattleUIPresenter.h"
#include "battle/screen/RericTile.h"
#include "battle/screen/dialogs/BattleSkillChoice.h"
#include "battle/screen/dialogs/BattleSkillViewParts.h"
#include "battle/tutorial/NavigationTarget.h"
#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"

namespace Vantor {

// ---- view

ManagedPrefab<>& BattleSelectTargetView::character() {
  return BattleSkillViewParts::Slot(*m_Charactor, this, m_CharacterAnchor.get());
}

ManagedPrefab<>& BattleSelectTargetView::skillMap() {
  return BattleSkillViewParts::Slot(*m_SkillMap, this, m_SkillMapAnchor.get());
}

void BattleSelectTargetView::Setup(const MasterData::MCard* card, const MasterData::MCardSkill* skill) {
  if (eng::ui::Text* name = m_SkillName.get()) name->SetText(skill ? skill->name.value_or("") : "");
  if (eng::ui::Text* text = m_SkillDescription.get()) text->SetText(skill ? skill->description.value_or("") : "");
  // Without a skill the icon is asked for with id 0, and the range lookup below gives null, so no
  // range picture is loaded.
  BattleSkillViewParts::ShowIcon(m_SkillIcon, *this, skill ? skill->rendering_id : 0);
  if (card && card->image_id != 0 && !card->IsSpell())
    BattleSkillViewParts::LoadCharacter(character(), *this, card->image_id, false);
  const std::shared_ptr<MasterData::MRange> range = BattleSkillChoice::RangeOf(skill);
  if (range && range->active_skill_range_asset != 0)
    BattleSkillViewParts::LoadSkillMap(skillMap(), *this, range->active_skill_range_asset);
}

// ---- presenter

BattleSelectTargetPresenter::~BattleSelectTargetPresenter() = default;

// The card comes from the command's triggerCardId, while the uid and the skill come from
// invokeSkill; without invokeSkill the uid is 0 and the skill stays null.
void BattleSelectTargetPresenter::Begin(BattleController* battleController, const ISelectTarget& command,
                                        const std::optional<SelectSkill>& invokeSkill) {
  controller = battleController;
  const auto master = MasterDataManager::MasterDataSet();
  m_Invoker = std::make_unique<SkillGhostInvoker>(invokeSkill ? invokeSkill->u : 0,
                                                  master ? master->GetCard(command.triggerCardId()) : nullptr);
  m_Skill = master && invokeSkill ? master->GetCardSkill(invokeSkill->s) : nullptr;
  // Starts from a fresh value so that nothing of an earlier choice remains. The invoker is kept as
  // a raw pointer into m_Invoker, so the ghost has to be made before this and must live as long as
  // the field uses m_SkillTarget.
  m_SkillTarget = SkillTarget{};
  m_SkillTarget.invoker = m_Invoker.get();
  // Without its record the skill is asked as a single choice, which the player can still cancel.
  m_SkillTarget.selectType = m_Skill ? m_Skill->GetSkillSelectType() : MasterData::SkillSelectType::Single;
  m_SkillTarget.isDisplayCursor = true;
}

// Centres the skill's range on the command's x and y. For a skill without a range
// m_SkillTarget.tiles is left as it was, so tiles set earlier by UseServerTiles stay.
void BattleSelectTargetPresenter::UseRangeTiles(const ISelectTarget& command) {
  if (const std::shared_ptr<MasterData::MRange> range = BattleSkillChoice::RangeOf(m_Skill.get()))
    m_SkillTarget.tiles = BattleSkillChoice::RangeTiles(controller ? controller->mapManager : nullptr, command.x(),
                                                        command.y(), *range, m_Invoker->IsOpponent());
}

// Replaces the rules with a single tile rule and the tiles with those listed in the command. The
// old tiles are cleared before the early return, so a missing map or list leaves no tile to
// choose. Coordinates for which the map has no tile are skipped: of three listed, one of them
// unknown, two are kept.
void BattleSelectTargetPresenter::UseServerTiles(const SelectTileTarget& command) {
  m_SkillTarget.infos = {TargetSelectInfoUtility::BuildTile()};
  m_SkillTarget.tiles.clear();
  BattleMapManager* map = controller ? controller->mapManager : nullptr;
  if (!map || !command.tiles) return;
  for (const SelectTile& t : *command.tiles)
    if (BattleTile* tile = map->GetTile(t.x, t.y)) m_SkillTarget.tiles.emplace_back(tile);
}

void BattleSelectTargetPresenter::Load() {
  LoadViewAsync(PathUtility::GetUIPrefabPath(BattleSelectTargetView::kViewAsset));
  Open(false);
}

void BattleSelectTargetPresenter::Setup(BattleController* battleController, std::shared_ptr<SelectFieldTarget> command) {
  if (!command) return;
  Begin(battleController, *command, command->invokeSkill);
  m_SkillTarget.infos = BattleSkillChoice::Rules(m_Skill.get());
  UseRangeTiles(*command);
  Load();
}

// Takes both the rule and the tiles from the command; the skill only supplies the texts, the icon
// and the select type.
void BattleSelectTargetPresenter::Setup(BattleController* battleController, std::shared_ptr<SelectField> command) {
  if (!command) return;
  Begin(battleController, *command, command->invokeSkill);
  UseServerTiles(*command);
  Load();
}

// Serves both passes of a two-step choice, told apart by the command's afterSelect: false asks by
// the skill's own rules, true asks for one of the listed tiles.
void BattleSelectTargetPresenter::Setup(BattleController* battleController,
                                        std::shared_ptr<SelectFieldObjectWithTile> command) {
  if (!command) return;
  Begin(battleController, *command, command->invokeSkill);
  if (command->afterSelect)
    UseServerTiles(*command);
  else
    m_SkillTarget.infos = BattleSkillChoice::Rules(m_Skill.get());
  UseRangeTiles(*command);
  // Moved last, since the steps above still read the command. From here on a set
  // afterSelectCommand is what sends the picks to AfterSelect instead of a direct answer.
  afterSelectCommand = std::move(command);
  Load();
}

void BattleSelectTargetPresenter::OnLoaded(BattleSelectTargetView& view) {
  view.Setup(m_Invoker ? m_Invoker->card.get() : nullptr, m_Skill.get());
  // The listener holds a node reference rather than a bare this, and tests it, so a press that
  // arrives after the presenter is gone does nothing.
  NodeRef<BattleSelectTargetPresenter> self(this);
  view.onPressCancel().AddListener([self] {
    if (self) self->OnPressCancel();
  });
  BattleSkillChoice::ListenToPicks(*this, controller ? controller->subscription : nullptr);
}

// On the entering update the begin event goes out first and the target event follows in the same
// update; later updates send only the target event.
void BattleSelectTargetPresenter::OnUpdateSelect(SubState& state) {
  if (state.IsOnEnter()) FieldEventSystem::SendBeginSkillTarget(&m_SkillTarget);
  FieldEventSystem::SendSkillTarget(&m_SkillTarget);
}

// Ends the choice with the same SkillTarget that began it, before the base class does its own
// closing.
void BattleSelectTargetPresenter::OnClose() {
  FieldEventSystem::SendEndSkillTarget(&m_SkillTarget);
  UIPresenter::OnClose();
}

// Callers test IsAnswered first, so a second tap while the dialog is closing does not send another
// request.
void BattleSelectTargetPresenter::Answer(const SkillTargetRequest& request) {
  BattleSkillChoice::Send(vm(), MessageHandlerID::SkillTarget, request);
  if (BattleUIPresenter* hud = controller ? controller->uiPresenter : nullptr) hud->CloseCardDetail();
  Close(false);
}

void BattleSelectTargetPresenter::OnSelectTarget(IFieldObject* target) {
  if (!target || IsAnswered()) return;
  if (afterSelectCommand) {
    AfterSelect(*target);
    return;
  }
  // An avatar is named by player id in Ids, anything else by its uid in Uids: player 1 gives Ids
  // {1}, a unit with uid 12 gives Uids {12}. The tile position is sent in both cases.
  SkillTargetRequest request;
  if (target->IsFieldType(FieldType::Player))
    request.Ids = std::vector<int32_t>{target->GetPlayerID()};
  else
    request.Uids = std::vector<int32_t>{target->GetUID()};
  request.X = target->GetTileX();
  request.Y = target->GetTileY();
  Answer(request);
}

// Accepts only tiles currently marked as select targets. The guide is asked before the two-step
// branch, so it can refuse a tile in either pass.
void BattleSelectTargetPresenter::OnSelectTile(BattleTile* tile) {
  if (!tile || !tile->IsSelectTarget() || IsAnswered()) return;
  if (!BattleSkillChoice::CanNavigation(controller, NavigationTarget::Build(NavigationTargetType::Tile, 0, tile->x(), tile->y()))) {
    Debug::Log(Korvet::Format("ナビゲーションが違います type={0}, uid={1} x={2} y={3}",
                              BattleSkillChoice::TypeName(NavigationTargetType::Tile), 0, tile->x(), tile->y()));
    return;
  }
  if (afterSelectCommand) {
    AfterSelect(tile->x(), tile->y());
    return;
  }
  SkillTargetRequest request;
  request.X = tile->x();
  request.Y = tile->y();
  Answer(request);
}

// HasFieldObject is tested before the object is used, as it is dereferenced without a further
// check. A plain choice is answered with the object's position alone, without Ids or Uids.
void BattleSelectTargetPresenter::OnSelectRericTile(RericTile* tile) {
  if (!tile || !tile->IsSelectTarget() || !tile->HasFieldObject() || IsAnswered()) return;
  IFieldObject* unit = tile->fieldObject();
  if (afterSelectCommand) {
    AfterSelect(*unit);
    return;
  }
  SkillTargetRequest request;
  request.X = unit->GetTileX();
  request.Y = unit->GetTileY();
  Answer(request);
}

// Cancelling ends a two-step choice in either pass: the request carries only Cancel, and the
// command is not queued again.
void BattleSelectTargetPresenter::OnPressCancel() {
  if (IsAnswered()) return;
  const auto cancel = static_cast<int32_t>(NavigationTargetUIId::CancelButton);
  if (!BattleSkillChoice::CanNavigation(controller, NavigationTarget::Build(NavigationTargetType::UI, cancel, 0, 0))) {
    Debug::Log("和导航的指令不同");
    return;
  }
  SkillTargetRequest request;
  request.Cancel = true;
  Answer(request);
  // After the answer the player's hand is told to cancel the card play too; each link to it may be
  // null, in which case this is skipped.
  BattleUIPresenter* hud = controller ? controller->uiPresenter : nullptr;
  BattlePlayerPresenter* own = hud ? hud->playerPresenter : nullptr;
  if (BattleHandPresenter* hand = own ? own->handPresenter.get() : nullptr) hand->CardPlayCancel();
}

// Queues the same command object, not a new one, so the caller must write the pick and afterSelect
// into it first.
void BattleSelectTargetPresenter::Requeue() {
  if (BattleSelectManager* select = controller ? controller->battleSelectManager : nullptr) select->Add(afterSelectCommand);
}

void BattleSelectTargetPresenter::AfterSelect(const IFieldObject& unit) {
  SelectFieldObjectWithTile& command = *afterSelectCommand;
  if (command.afterSelect) {
    SkillTargetRequest request;
    request.Uids = std::vector<int32_t>{command.uid};
    request.X = command.x();
    request.Y = command.y();
    BattleSkillChoice::Send(vm(), MessageHandlerID::SkillTarget, request);
  } else {
    // First pass: nothing is sent yet. The flag and the unit's uid are stored so that the next
    // Setup with this command asks for the tile.
    command.afterSelect = true;
    command.uid = unit.GetUID();
    Requeue();
  }
  Close(false);
}

// In the second pass the tapped tile is joined with the uid stored by the first: a stored uid of
// 12 and a tap on tile (3, 4) send Uids {12}, X 3, Y 4.
void BattleSelectTargetPresenter::AfterSelect(int32_t tileX, int32_t tileY) {
  SelectFieldObjectWithTile& command = *afterSelectCommand;
  if (command.afterSelect) {
    SkillTargetRequest request;
    request.Uids = std::vector<int32_t>{command.uid};
    request.X = tileX;
    request.Y = tileY;
    BattleSkillChoice::Send(vm(), MessageHandlerID::SkillTarget, request);
  } else {
    // The tapped position becomes the command's own, so in the next Setup UseRangeTiles centres
    // the range on it.
    command.afterSelect = true;
    command.setX(tileX);
    command.setY(tileY);
    Requeue();
  }
  Close(false);
}

ReceptionSkill BattleSelectTargetPresenter::CreateSkillRequest(const IFieldObject& invoker, int32_t skillId, int32_t x,
                                                              int32_t y) {
  return BattleSkillChoice::CreateSkillRequest(invoker, skillId, x, y);
}

}  // namespace Vantor
