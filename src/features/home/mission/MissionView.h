#pragma once
// The missions screen's view: three tabs with their toggles, badges, lists and footers, and the rows.

#include <cstdint>

#include "core/app/ActionLimitType.h"
#include "features/home/MissionType.h"
#include "features/home/mission/MissionDialogs.h"
#include "features/home/mission/MissionViewModel.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Text.h"
#include "ui/events/UIEvent.h"
#include "ui/view/ViewBase.h"
#include "ui/widgets/CommonActionLimitViewItem.h"
#include "ui/widgets/CommonBadgeIcon.h"
#include "ui/widgets/ScrollItemBase.h"
#include "ui/widgets/ScrollViewBase.h"

namespace Vantor {

// One row with its three presentations: in progress, reward waiting, reward received.
class MissionScrollViewItem : public eng::ComponentT<MissionScrollViewItem, ScrollItemBase<MissionScrollCellData>> {
 public:
  // Shows only the presentation of the record's state: waiting when can_receive (whatever is_cleared says),
  // received when only is_cleared, else in progress.
  void OnSetup(const MissionScrollCellData& cell) override;
  // The in-progress presentation's time limit follows the clock while it is shown.
  void OnUpdateState() override;

  eng::Ref<MissionScrollViewItemDispData> m_BaseData;
  eng::Ref<MissionScrollViewItemDispData> m_ClearData;
  eng::Ref<MissionScrollViewItemDispData> m_AlreadyReceivedData;
  UIEvent::OnPressMission m_OnPressMission;
  UIEvent::OnPressCard m_OnPressCard;
};

class MissionScrollView : public eng::ComponentT<MissionScrollView, ScrollViewBase<MissionScrollViewItem, MissionScrollCellData>> {
 public:
  UIEvent::OnPressMission m_OnPressMission;
  UIEvent::OnPressCard m_OnPressCard;

 protected:
  void OnCreateUIItem(MissionScrollViewItem* item) override;
};

// One tab button: the toggle, its "!" badge and its action-limit lock.
class MissionToggleViewItem : public eng::ComponentT<MissionToggleViewItem, eng::Behaviour> {
 public:
  void Setup(ActionLimitType limitType, int32_t count);
  void SetIsOnWithoutNotify(bool on);

  eng::Ref<eng::ui::Toggle> m_Toggle;
  eng::Ref<CommonBadgeIcon> m_BadgeIcon;
  eng::Ref<CommonActionLimitViewItem> m_ActionLimit;
};

class MissionView : public eng::ComponentT<MissionView, ViewBase> {
 public:
  enum class MissionViewEvent : int32_t { ReceiveAll = 0 };
  using OnPressMissionViewEvent = eng::ui::Event<MissionViewEvent>;
  using OnChangedMissionType = eng::ui::Event<MissionType>;

  // Draws the tab of the model's type.
  void Setup(const MissionViewModel& model);
  // The toggles without their change events.
  void SetToggleIsOn(MissionType type);

  void OnChangedToggleMission(bool on);
  void OnChangedToggleAchieve(bool on);
  void OnChangedToggleSpecial(bool on);
  void OnPressReceiveAll() { m_OnPressMissionViewEvent.Invoke(MissionViewEvent::ReceiveAll); }
  void OnPressMission(UIEvent::MissionActionData& data) { m_OnPressMission.Invoke(data); }
  void OnPressCard(CardDetailViewModel& model) { m_OnPressCard.Invoke(model); }
  void OnPressClose() { m_OnPressClose.Invoke(); }

  eng::Ref<eng::ui::Text> m_SubTitle;
  eng::Ref<eng::ui::Text> m_Overview;
  eng::Ref<eng::ui::Text> m_AchieveClearNum;
  eng::Ref<MissionScrollView> m_MissionScrollView;
  eng::Ref<MissionScrollView> m_AchieveScrollView;
  eng::Ref<MissionScrollView> m_SpecialScrollView;
  eng::Ref<eng::SceneObject> m_FooterMissionArea;
  eng::Ref<eng::SceneObject> m_FooterAchieveArea;
  eng::Ref<eng::SceneObject> m_FooterSpecialArea;
  eng::Ref<MissionToggleViewItem> m_MissionToggle;
  eng::Ref<MissionToggleViewItem> m_AchieveToggle;
  eng::Ref<MissionToggleViewItem> m_SpecialToggle;
  eng::Ref<CommonBadgeIcon> m_MissionBadge;
  eng::Ref<CommonBadgeIcon> m_AchiveBadge;
  eng::Ref<CommonBadgeIcon> m_SpecialBadge;
  OnPressMissionViewEvent m_OnPressMissionViewEvent;
  OnChangedMissionType m_OnChangedMissionType;
  UIEvent::OnPressMission m_OnPressMission;
  UIEvent::OnPressCard m_OnPressCard;
  UIEvent::OnPressClose m_OnPressClose;

 private:
  void FillList(MissionScrollView* list, const MissionViewModel& model);
};

}  // namespace Vantor
