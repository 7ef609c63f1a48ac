#pragma once
// The home view's own items: the scrolling notice strip, the passport side bar and the banner item with its
// page markers. Each is a node under the home view; every reference may be absent from the asset.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/korvet/MaskFlag.h"
#include "core/tree/UIBaseBehaviour.h"
#include "data/master/HomeRecords.h"
#include "features/home/HomeViewModel.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/gesture/Gesture.h"
#include "ui/events/UIEvent.h"

namespace Vantor {

// Left for a leftward and Right for a rightward flick of a recognised flick gesture; none otherwise (a tap,
// a flick still under way, or one with no horizontal part).
std::optional<UIEvent::FlickDirection> HorizontalFlickOf(kit::gesture::Gesture& gesture);
std::optional<UIEvent::FlickDirection> HorizontalFlickOf(eng::Vector2 screenVector);

// One line of the notices at a time; with more than one notice it steps on by itself every m_WaitTime seconds.
class HomeNotificationViewItem : public eng::ComponentT<HomeNotificationViewItem, UIBaseBehaviour> {
 public:
  enum class State : int32_t { Wait = 0, Moving = 1 };
  enum class Flag : uint32_t { None = 0, OnRequestChange = 1, OnChanged = 2 };
  static constexpr const char* kNextTrigger = "Next";
  static constexpr const char* kPrevTrigger = "Prev";
  static constexpr int32_t defaultWaitTime = 5;

  // Attaches under `parent` and keeps the cells; hidden without any, else showing the first.
  void Setup(IBehaviour* parent, std::vector<std::shared_ptr<HomeNotificationCellData>> cells);
  void ChangeIndex(int32_t index);
  // Start moving to the next (previous) notice, wrapping; ignored while a change is under way.
  void StartNextAnimation();
  void StartPrevAnimation();

  void OnPressPrev() { onPagerAction.Invoke(UIEvent::PageAction::Prev); }
  void OnPressNext() { onPagerAction.Invoke(UIEvent::PageAction::Next); }
  void OnFlick(kit::gesture::Gesture& gesture, const kit::gesture::GestureEventArgs& args);
  // Called by the strip's animation when the text is to change.
  void OnChange() { onChange.Invoke(dispIndex); }

  void OnUpdateState() override;

  bool m_AutoChange = true;
  int32_t m_WaitTime = defaultWaitTime;
  eng::Ref<eng::ui::Text> m_NotificationText;
  eng::Ref<eng::anim::Animator> m_Animator;
  eng::ui::Event<UIEvent::PageAction> onPagerAction;
  eng::ui::Event<UIEvent::FlickDirection> onFlick;
  eng::ui::Event<int32_t> onChange;

  std::vector<std::shared_ptr<HomeNotificationCellData>> cellDatas;
  int32_t dispIndex = 0;
  bool isMoving = false;
  Korvet::MaskFlag<Flag> flags;

 private:
  void StartMove(int32_t index, const char* trigger);
  int32_t Count() const { return static_cast<int32_t>(cellDatas.size()); }
};

// The side bar's one button (made from the template); it shows none of its cell's data.
class HomeSideBarButtonViewItem : public eng::ComponentT<HomeSideBarButtonViewItem, UIBaseBehaviour> {
 public:
  void Setup(IBehaviour* parent, std::shared_ptr<HomeSideBarCellData> cell);
  void OnPressDecide() { onPressDecide.Invoke(); }

  eng::Ref<eng::ui::Text> m_LimitTime;
  eng::Ref<eng::SceneObject> m_LimitTimeObj;
  eng::Ref<eng::SceneObject> m_NotBought;
  eng::Ref<eng::ui::Image> m_IconImage;
  eng::ui::Event<> onPressDecide;
  std::shared_ptr<HomeSideBarCellData> cellData;
};

class HomeSideBarViewItem : public eng::ComponentT<HomeSideBarViewItem, UIBaseBehaviour> {
 public:
  // Nothing beyond the attach for a null or empty list; one button whatever the number of cells.
  void Setup(IBehaviour* parent, const std::shared_ptr<std::vector<std::shared_ptr<HomeSideBarCellData>>>& cells);
  void OnPressDecide() { onPressDecide.Invoke(); }

  eng::Ref<HomeSideBarButtonViewItem> m_SaleButton;
  eng::Ref<eng::Transform> m_ButtonAnchor;
  eng::Ref<HomeSideBarButtonViewItem> m_PurchasedPrefab;
  eng::ui::Event<> onPressDecide;
  std::vector<eng::Ref<HomeSideBarButtonViewItem>> buttons;  // the copies made
};

// The banner area: pager buttons, flicks and page markers. It does nothing per frame.
class HomeBannerViewItem : public eng::ComponentT<HomeBannerViewItem, UIBaseBehaviour> {
 public:
  void Setup(IBehaviour* parent, const std::vector<std::shared_ptr<HomeBannerCellData>>& cells);
  void OnPressPrev() { onPagerAction.Invoke(UIEvent::PageAction::Prev); }
  void OnPressNext() { onPagerAction.Invoke(UIEvent::PageAction::Next); }
  void OnFlick(kit::gesture::Gesture& gesture, const kit::gesture::GestureEventArgs& args);
  void OnChangedPager(bool isOn, int32_t index);
  void CreateToggleIconAll(int32_t n);
  void ClearToggleIconAll();
  void UpdateToggleIcon(int32_t index);
  void SetStopChange(bool stop);
  void OnSelectedIndexChanged();

  eng::Transform* anchor() const { return m_HomeBannerAnchor.get(); }

  float m_AutoChangeTime = 0;
  eng::Ref<eng::Transform> m_ToggleParent;
  eng::Ref<eng::ui::Toggle> m_ToggleObj;
  eng::Ref<eng::Transform> m_HomeBannerAnchor;
  eng::ui::Event<std::shared_ptr<MasterData::MBannerItem>> onPressBanner;
  eng::ui::Event<UIEvent::PageAction> onPagerAction;
  eng::ui::Event<UIEvent::FlickDirection> onFlick;
  eng::ui::Event<int32_t> onSelectIndex;
  std::vector<eng::Ref<eng::ui::Toggle>> toggleIconList;
  bool isStop = false;
};

}  // namespace Vantor
