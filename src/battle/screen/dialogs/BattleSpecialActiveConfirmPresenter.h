#pragma once
// The special use confirmation (Battle_SpecialActiveConfirm): either player's special with its icon, name
// and description; for the own special a decide button that is on only while the special may be used.
// Deciding sends the use at once when the skill needs no target, or turns the dialog into a target choice
// on the field around the own avatar, which a pick on the field or the select-cancel button ends.

#include <cstdint>
#include <functional>
#include <memory>

#include "assets/ManagedPrefab.h"
#include "battle/flow/BattleRequests.h"
#include "battle/rules/SkillTarget.h"
#include "core/korvet/BaseBehaviour.h"
#include "core/korvet/MaskFlag.h"
#include "data/master/MSpecial.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/Text.h"
#include "ui/effects/UIGrayScale.h"
#include "ui/events/UIEvent.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/view/AnimatorView.h"

namespace eng {
class PrefabRegistry;
}

namespace Vantor {

class BattleController;
class BattleTile;
class CommonButtonViewItem;
class IFieldObject;
class RericTile;
class NavigationTarget;

// An effect asset that plays once and reports its end.
class BattleSpecialEffect : public eng::ComponentT<BattleSpecialEffect, Korvet::BaseBehaviour> {
 public:
  // Adds `onEnd` (earlier plays' callbacks stay), then shows the object, which starts its clip.
  void Play(std::function<void()> onEnd);
  // Called by the clip's last animation event.
  void OnAnimationEnd() { m_OnEnd.Invoke(); }

  eng::ui::Event<>& onEnd() { return m_OnEnd; }

  eng::Ref<eng::anim::Animator> m_Animator;

 private:
  eng::ui::Event<> m_OnEnd;
};

class BattleSpecialActiveConfirmView : public eng::ComponentT<BattleSpecialActiveConfirmView, AnimatorView> {
 public:
  static constexpr const char* kViewAsset = "battle_uispecialactiveconfirm";

  // Shows special `id`; `limitTurn` turns are still to wait. The icon is made by the first call, grey when
  // that call was not usable, and turns to colour for good at the first usable call.
  void Setup(int32_t id, int32_t limitTurn, bool canUseSpecial);
  // The target-choice look (select cancel shown) or the confirm look (decide and background shown).
  void SetSelectCancelView(bool enabled);
  // Bound to the asset's buttons.
  void OnPressDecide() { m_OnPressDecide.Invoke(); }
  void OnPressCancel() { m_OnPressCancel.Invoke(); }
  void OnPressSelectCancel() { m_OnPressSelectCancel.Invoke(); }

  eng::ui::Text* specialName() const { return m_SpecialName.get(); }
  eng::ui::Text* specialDescription() const { return m_SpecialDescription.get(); }
  eng::Transform* specialIconAnchor() const { return m_SpecialIconAnchor.get(); }
  CommonButtonViewItem* buttonViewItem() const { return m_ButtonViewItem.get(); }
  eng::ui::Button* backGroundButton() const { return m_BackGroundButton.get(); }
  eng::SceneObject* backGround() const { return m_BackGround.get(); }
  eng::SceneObject* selectCancelAnchor() const { return m_SelectCancelAnchor.get(); }
  UIEvent::OnPressDecide& onPressDecide() { return m_OnPressDecide; }
  UIEvent::OnPressCancel& onPressCancel() { return m_OnPressCancel; }
  UIEvent::OnPressCancel& onPressSelectCancel() { return m_OnPressSelectCancel; }
  // Null until the first Setup.
  ManagedPrefab<>* iconPrefab() const { return m_IconPrefab->get(); }
  UIGrayScale* grayScale() const { return m_GrayScale.get(); }

  eng::Ref<eng::ui::Text> m_SpecialName;
  eng::Ref<eng::ui::Text> m_SpecialDescription;
  eng::Ref<eng::Transform> m_SpecialIconAnchor;
  eng::Ref<CommonButtonViewItem> m_ButtonViewItem;
  eng::Ref<eng::ui::Button> m_BackGroundButton;
  eng::Ref<eng::SceneObject> m_BackGround;
  eng::Ref<eng::SceneObject> m_SelectCancelAnchor;

 private:
  // Greys the loaded icon's first image unless a usable call came first.
  void GreyIcon();

  UIEvent::OnPressDecide m_OnPressDecide;
  UIEvent::OnPressCancel m_OnPressCancel;
  UIEvent::OnPressCancel m_OnPressSelectCancel;
  eng::Transient<std::unique_ptr<ManagedPrefab<>>> m_IconPrefab;
  eng::Ref<UIGrayScale> m_GrayScale;
  bool m_WasUsable = false;
};

enum class BattleSpecialActiveConfirmFlag : uint32_t { None = 0, Decide = 1, SelectCancel = 2 };

class BattleSpecialActiveConfirmPresenter : public UIPresenter<BattleSpecialActiveConfirmView> {
 public:
  enum class State : int32_t { WaitSelect = 0, WaitTargetSelect = 1, WaitTargetSelectCancel = 2, WaitConnection = 3 };
  using Flag = BattleSpecialActiveConfirmFlag;

  using UIPresenter::UIPresenter;

  // Keeps both, loads the view and opens without auto-run.
  void Setup(BattleController* battleController, bool opponent);
  // Recomputes whether the special may be used now and redraws; nothing before the view is in.
  void SetupView(bool canUse);
  // At a turn change: a running target choice closes the dialog and answers true.
  bool CheckTurnEndWithClose();
  // The use aimed at `target`: a unit's uid, or an avatar's player id, with the tile given.
  RequestSpecialUse CreateSkillRequest(const IFieldObject& target, int32_t skillId, int32_t x, int32_t y) const;

  void OnLoaded(BattleSpecialActiveConfirmView& view) override;
  void OnUpdateSelect(SubState& state) override;
  // Ends a running target choice before the close animation.
  void OnClose() override;
  // A dialog killed without its close animation ends its target choice too.
  void OnKill() override;

  // The running target choice; none outside it.
  const SkillTarget* skillTarget() const { return m_SkillTarget.get(); }
  // What the view was last set up with.
  int32_t limitTurn() const { return m_LimitTurn; }
  bool canUse() const { return m_CanUse; }

  BattleController* controller = nullptr;
  // Set when the dialog sent a use without a target.
  bool requestSpecial = false;
  bool isOpponent = false;
  std::shared_ptr<MasterData::MSpecial> mSpecial;
  Korvet::MaskFlag<Flag> battleSpecialActiveConfirmFlag;

 private:
  void OnPressDecide();
  void OnPressCancel();
  bool CanNavigation(const NavigationTarget& target) const;
  // On entering the target choice: the use goes at once, or the field shows the candidates.
  void BeginTargetSelect();
  void EndTargetSelect();
  void OnSelectTarget(IFieldObject* target);
  void OnSelectTile(BattleTile* tile);
  void OnSelectRericTile(RericTile* tile);
  // Sends the use, closes the card detail and the dialog.
  void SendAndClose(const RequestSpecialUse& request);
  void Send(const RequestSpecialUse& request);
  // A pick counts only while this dialog's own target choice runs.
  bool TakesPicks() const;

  std::unique_ptr<SkillTarget> m_SkillTarget;
  int32_t m_LimitTurn = 0;
  bool m_CanUse = false;
};

// The dialog's view asset.
void RegisterBattleSpecialActiveConfirmLayouts(eng::PrefabRegistry& registry);

}  // namespace Vantor
