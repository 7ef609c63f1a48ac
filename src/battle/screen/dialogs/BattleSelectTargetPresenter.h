#pragma once
// The skill target choice that the battle server asks for (Battle_SelectTarget): the dialog shows which
// skill asks, keeps the field's target marks up, and answers the server with the unit, avatar or tile the
// player taps on the field, or with a cancel. A unit-then-tile choice runs as two dialogs in a row.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "assets/ManagedImage.h"
#include "assets/ManagedPrefab.h"
#include "battle/flow/BattleRequests.h"
#include "battle/rules/ISkillInvoker.h"
#include "battle/rules/SelectTarget.h"
#include "battle/rules/SelectTargetParam.h"
#include "battle/rules/SkillTarget.h"
#include "data/master/MCard.h"
#include "data/master/MCardSkill.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Text.h"
#include "ui/events/UIEvent.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/view/AnimatorView.h"

namespace eng {
class PrefabRegistry;
}

namespace Vantor {

class BattleController;
class BattleTile;
class IFieldObject;
class RericTile;

// Stands in the choice for whatever triggered the skill, which need not be on the field: always a unit of
// the player's own side, so range shapes are never mirrored for it.
class SkillGhostInvoker : public ISkillInvoker {
 public:
  SkillGhostInvoker(int32_t uid, std::shared_ptr<MasterData::MCard> card) : uid(uid), card(std::move(card)) {}

  bool IsOpponent() const override { return false; }
  int32_t GetUID() const override { return uid; }
  FieldType GetFieldType() const override { return FieldType::Minion; }

  int32_t uid = 0;
  // None when the master data has no such card.
  std::shared_ptr<MasterData::MCard> card;
};

class BattleSelectTargetView : public eng::ComponentT<BattleSelectTargetView, AnimatorView> {
 public:
  static constexpr const char* kViewAsset = "battle_uiselecttargetwindow";

  // The skill's texts, icon and range picture and the card's standing character (none for a spell or an
  // unknown card); without a skill the texts stay empty.
  void Setup(const MasterData::MCard* card, const MasterData::MCardSkill* skill);
  // Bound to the cancel button.
  void OnPressCancel() { m_OnPressCancel.Invoke(); }

  // Made on first use under their anchors.
  ManagedPrefab<>& character();
  ManagedPrefab<>& skillMap();
  eng::ui::Text* skillName() const { return m_SkillName.get(); }
  eng::ui::Text* skillDescription() const { return m_SkillDescription.get(); }
  ManagedImage& skillIcon() { return m_SkillIcon; }
  eng::Transform* characterAnchor() const { return m_CharacterAnchor.get(); }
  eng::Transform* skillMapAnchor() const { return m_SkillMapAnchor.get(); }
  eng::ui::Text* note() const { return m_Note.get(); }
  UIEvent::OnPressCancel& onPressCancel() { return m_OnPressCancel; }

  eng::Ref<eng::ui::Text> m_SkillName;
  eng::Ref<eng::ui::Text> m_SkillDescription;
  ManagedImage m_SkillIcon;
  eng::Ref<eng::ui::Text> m_Note;
  eng::Ref<eng::Transform> m_CharacterAnchor;
  eng::Ref<eng::Transform> m_SkillMapAnchor;

 private:
  UIEvent::OnPressCancel m_OnPressCancel;
  eng::Transient<std::unique_ptr<ManagedPrefab<>>> m_Charactor;
  eng::Transient<std::unique_ptr<ManagedPrefab<>>> m_SkillMap;
};

class BattleSelectTargetPresenter : public UIPresenter<BattleSelectTargetView> {
 public:
  using UIPresenter::UIPresenter;
  ~BattleSelectTargetPresenter() override;

  // Each prepares the choice, loads the view and opens without auto-run.
  void Setup(BattleController* battleController, std::shared_ptr<SelectFieldTarget> command);
  void Setup(BattleController* battleController, std::shared_ptr<SelectField> command);
  void Setup(BattleController* battleController, std::shared_ptr<SelectFieldObjectWithTile> command);

  void OnLoaded(BattleSelectTargetView& view) override;
  void OnUpdateSelect(SubState& state) override;
  void OnClose() override;

  // The two steps of a unit-then-tile choice: the first remembers the choice and asks again, the second
  // answers with the unit chosen first.
  void AfterSelect(const IFieldObject& unit);
  void AfterSelect(int32_t tileX, int32_t tileY);

  static ReceptionSkill CreateSkillRequest(const IFieldObject& invoker, int32_t skillId, int32_t x, int32_t y);

  // The field's picks: a target cursor's unit or avatar, a tile, a relic tile.
  void OnSelectTarget(IFieldObject* target);
  void OnSelectTile(BattleTile* tile);
  void OnSelectRericTile(RericTile* tile);

  SkillGhostInvoker* invoker() const { return m_Invoker.get(); }
  const std::shared_ptr<MasterData::MCardSkill>& skill() const { return m_Skill; }
  const SkillTarget& skillTarget() const { return m_SkillTarget; }

  SelectTargetParamOld selectTargetParam;
  BattleController* controller = nullptr;
  std::shared_ptr<SelectFieldObjectWithTile> afterSelectCommand;

 private:
  // The ghost, the skill and the choice's common values.
  void Begin(BattleController* battleController, const ISelectTarget& command, const std::optional<SelectSkill>& invokeSkill);
  void UseRangeTiles(const ISelectTarget& command);
  void UseServerTiles(const SelectTileTarget& command);
  void Load();

  void OnPressCancel();
  // Sends, closes the card detail and closes.
  void Answer(const SkillTargetRequest& request);
  void Requeue();
  bool IsAnswered() const { return HasUIFlag(Flag::Close) || IsKilled(); }

  std::unique_ptr<SkillGhostInvoker> m_Invoker;
  std::shared_ptr<MasterData::MCardSkill> m_Skill;
  SkillTarget m_SkillTarget;
};

void RegisterBattleSelectTargetLayouts(eng::PrefabRegistry& registry);

}  // namespace Vantor
