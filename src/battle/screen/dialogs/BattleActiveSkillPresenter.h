#pragma once
// The active-skill window of a unit (Battle_ActiveSkill), opened by the HUD beside the card detail: it shows
// the unit's first active skill, lights its range on the field and, for the player's own unit with the
// mana for it, sends the skill: at once for a skill without a chosen target, after a target chosen on the
// field for a single-target skill.

#include <cstdint>
#include <memory>
#include <string>

#include "assets/ManagedImage.h"
#include "assets/ManagedPrefab.h"
#include "battle/flow/BattleRequests.h"
#include "battle/rules/CardSkill.h"
#include "battle/rules/IFieldObject.h"
#include "battle/rules/InterfaceRef.h"
#include "battle/rules/SkillTarget.h"
#include "core/korvet/MaskFlag.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Controls.h"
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
class NavigationTarget;
class RericTile;

enum class BattleActiveSkillPresenterFlagBits : uint32_t { None = 0, OnPressSkillExec = 1, OnPressSkillCancel = 2 };
using BattleActiveSkillPresenterFlag = Korvet::MaskFlag<BattleActiveSkillPresenterFlagBits>;

class BattleActiveSkillView : public eng::ComponentT<BattleActiveSkillView, AnimatorView> {
 public:
  static constexpr const char* kViewAsset = "battle_uiactiveskillwindow";
  static const int32_t noUseAnimHash;

  // Without a skill only the cancel object shows.
  void Setup(const IFieldObject& fieldObject, const CardSkill* cardSkill, bool playSkill);
  // The execute button while `isActive`, else the cancel object.
  void SetExecButton(bool isActive);
  // Bound to the execute and cancel buttons.
  void OnPressDecide() { m_OnPressDecide.Invoke(); }
  void OnPressCancel() { m_OnPressCancel.Invoke(); }

  eng::anim::Animator* skillAnimator() const { return m_SkillAnimator.get(); }
  // Made on first use under their anchors.
  ManagedPrefab<>& character();
  ManagedPrefab<>& skillMap();
  eng::ui::Button* skillExecButton() const { return m_SkillExecButton.get(); }
  eng::SceneObject* skillCancel() const { return m_SkillCancel.get(); }
  UIEvent::OnPressDecide& onPressDecide() { return m_OnPressDecide; }
  UIEvent::OnPressCancel& onPressCancel() { return m_OnPressCancel; }

  eng::Ref<eng::ui::Text> skillName;
  eng::Ref<eng::ui::Text> skillDescription;
  eng::Ref<eng::ui::Text> skillMana;
  ManagedImage skillIcon;
  eng::Ref<eng::anim::Animator> m_SkillAnimator;
  eng::Ref<eng::Transform> characterAnchor;
  eng::Ref<eng::Transform> skillMapAnchor;
  eng::Ref<eng::ui::Button> m_SkillExecButton;
  eng::Ref<eng::SceneObject> m_SkillCancel;

 private:
  eng::Transient<std::unique_ptr<ManagedPrefab<>>> m_Charactor;
  eng::Transient<std::unique_ptr<ManagedPrefab<>>> m_SkillMap;
  UIEvent::OnPressDecide m_OnPressDecide;
  UIEvent::OnPressCancel m_OnPressCancel;
};

class BattleActiveSkillPresenter : public UIPresenter<BattleActiveSkillView> {
 public:
  using Flag = BattleActiveSkillPresenterFlagBits;
  enum class ActiveSkillSelectState : int32_t { WaitInvokeButton = 0, WaitTargetCursor = 1 };

  using UIPresenter::UIPresenter;
  ~BattleActiveSkillPresenter() override;

  // Loads the view and opens without auto-run; a unit without active skills closes the window at once.
  void Setup(BattleController* battleController, IFieldObject& fieldObject);
  void OnLoaded(BattleActiveSkillView& view) override;
  void OnUpdateSelect(SubState& state) override;
  void OnClose() override;

  // The unit still stands on the field.
  bool ExistInvoker() const;
  static ReceptionSkill CreateSkillRequest(const IFieldObject& invoker, int32_t skillId, int32_t x, int32_t y);

  // The field's picks, taken only while waiting for the target.
  void OnSelectTarget(IFieldObject* target);
  void OnSelectTile(BattleTile* tile);
  void OnSelectRericTile(RericTile* tile);

  // Whether the window belongs to that very unit object (compared, never reached through).
  bool IsInvoker(const IFieldObject& unit) const { return m_Invoker.Is(&unit); }
  IFieldObject* invoker() const { return m_Invoker.get(); }
  const SkillTarget& skillTarget() const { return m_SkillTarget; }
  const std::shared_ptr<CardSkill>& cardSkill() const { return m_CardSkill; }
  bool playSkill() const { return m_PlaySkill; }

  BattleController* controller = nullptr;
  int32_t invokerUid = 0;
  BattleActiveSkillPresenterFlag flags;

 private:
  bool IsSelectType(MasterData::SkillSelectType type) const;
  int32_t SkillId() const { return m_CardSkill ? m_CardSkill->GetSkillID() : 0; }
  // The own avatar's mana now.
  int32_t OwnMana() const;
  // Picks count only while the window waits for a target and can still use the skill.
  bool TakesPicks() const;
  void OnPressDecide();
  void OnPressCancel();
  // Sends the skill, closes the card detail and the window.
  void Use(const ReceptionSkill& request);
  bool Refused(const NavigationTarget& target, const std::string& line) const;

  InterfaceRef<IFieldObject> m_Invoker;
  std::shared_ptr<CardSkill> m_CardSkill;
  SkillTarget m_SkillTarget;
  bool m_PlaySkill = false;
  // A request went out; the window only waits to close.
  bool m_Used = false;
};

void RegisterBattleActiveSkillLayouts(eng::PrefabRegistry& registry);

}  // namespace Vantor
