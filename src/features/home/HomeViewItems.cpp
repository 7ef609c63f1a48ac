/*
 * Runs the behaviour of the notice strip, the side bar and the banner markers. A notice change is
 * a handshake across several calls: StartMove picks the index and fires the animation, OnChange
 * raises the event, ChangeIndex writes the text and sets OnChanged, and OnUpdateState then ends
 * the move. The flags carry that progress, so these steps depend on each other. The side bar and
 * banner items mostly turn presses, flicks and marker changes into events.
 */
#include "features/home/HomeViewItems.h"

#include <utility>

#include "platform/engine/assets/Instantiate.h"
#include "platform/engine/core/World.h"
#include "platform/engine/core/WeakListener.h"

namespace Vantor {

// Only the sign of x counts, so (-30, 80) is Left although it is mostly vertical.
std::optional<UIEvent::FlickDirection> HorizontalFlickOf(eng::Vector2 screenVector) {
  if (screenVector.x < 0) return UIEvent::FlickDirection::Left;
  if (screenVector.x > 0) return UIEvent::FlickDirection::Right;
  return std::nullopt;
}

std::optional<UIEvent::FlickDirection> HorizontalFlickOf(kit::gesture::Gesture& gesture) {
  if (gesture.state() != kit::gesture::Recognized) return std::nullopt;
  // A recognised gesture of another kind, such as a tap, fails this cast and gives no direction.
  auto* flick = dynamic_cast<kit::gesture::FlickGesture*>(&gesture);
  if (!flick) return std::nullopt;
  return HorizontalFlickOf(flick->screenFlickVector());
}

// ---- notice strip

void HomeNotificationViewItem::Setup(IBehaviour* parent, std::vector<std::shared_ptr<HomeNotificationCellData>> cells) {
  Attach(parent);
  cellDatas = std::move(cells);
  if (cellDatas.empty()) {
    sceneObject().SetActive(false);
    return;
  }
  sceneObject().SetActive(true);
  ChangeIndex(0);
}

void HomeNotificationViewItem::ChangeIndex(int32_t index) {
  // The index is stored even when it is out of range; the text is then empty, as it is for a null
  // cell or a notice without text.
  dispIndex = index;
  if (eng::ui::Text* text = m_NotificationText.get()) {
    const auto& cell = index >= 0 && index < Count() ? cellDatas[static_cast<size_t>(index)] : nullptr;
    text->SetText(cell && cell->notification ? cell->notification->news_text.value_or("") : "");
  }
  // Tells OnUpdateState that the text has changed; without it the strip would stay in Moving.
  flags.AddFlag(Flag::OnChanged);
}

void HomeNotificationViewItem::StartMove(int32_t index, const char* trigger) {
  // One change at a time: the request flag stays set until OnUpdateState resets it, and a single
  // notice has nowhere to move.
  if (flags.HasFlag(Flag::OnRequestChange) || Count() <= 1) return;
  // Must come before the trigger or OnChange, because OnChange sends dispIndex to its listeners.
  dispIndex = index;
  if (eng::anim::Animator* animator = m_Animator.get()) {
    animator->SetTrigger(trigger);
  } else {
    // Without an animator no animation can call OnChange, so it is raised at once.
    OnChange();
  }
  flags.AddFlag(Flag::OnRequestChange);
}

void HomeNotificationViewItem::StartNextAnimation() {
  // With 3 notices, index 2 goes on to 0; going back, index 0 leads to 2.
  StartMove(dispIndex + 1 >= Count() ? 0 : dispIndex + 1, kNextTrigger);
}

void HomeNotificationViewItem::StartPrevAnimation() {
  StartMove(dispIndex - 1 < 0 ? Count() - 1 : dispIndex - 1, kPrevTrigger);
}

void HomeNotificationViewItem::OnFlick(kit::gesture::Gesture& gesture, const kit::gesture::GestureEventArgs&) {
  if (auto direction = HorizontalFlickOf(gesture)) onFlick.Invoke(*direction);
}

void HomeNotificationViewItem::OnUpdateState() {
  if (Count() <= 1) return;
  SubState& s = state();
  switch (static_cast<State>(s.GetState())) {
    case State::Moving:
      if (flags.HasFlag(Flag::OnChanged)) {
        // Clears the request as well, so StartMove accepts the next one.
        flags.ResetFlag();
        s.SetState(static_cast<int>(State::Wait));
      }
      break;
    case State::Wait:
      if (flags.HasFlag(Flag::OnRequestChange)) {
        s.SetState(static_cast<int>(State::Moving));
      } else if (m_AutoChange && s.WaitTime(static_cast<float>(m_WaitTime < 1 ? defaultWaitTime : m_WaitTime))) {
        // Reached after m_WaitTime seconds, or after 5 when m_WaitTime is below 1. A pending
        // request is tested first, so a manual step wins over the timed one.
        StartNextAnimation();
      }
      break;
  }
}

// ---- side bar

void HomeSideBarButtonViewItem::Setup(IBehaviour* parent, std::shared_ptr<HomeSideBarCellData> cell) {
  Attach(parent);
  cellData = std::move(cell);
}

void HomeSideBarViewItem::Setup(IBehaviour* parent,
                                const std::shared_ptr<std::vector<std::shared_ptr<HomeSideBarCellData>>>& cells) {
  Attach(parent);
  if (!cells || cells->empty()) return;
  if (HomeSideBarButtonViewItem* sale = m_SaleButton.get()) {
    sale->sceneObject().SetActive(false);
    sale->Setup(this, cells->front());
  }
  eng::Transform* anchor = m_ButtonAnchor.get();
  HomeSideBarButtonViewItem* prefab = m_PurchasedPrefab.get();
  // Without an anchor or a template no copy is made, though the sale button is already hidden.
  if (!anchor || !prefab) return;
  auto& button = eng::Instantiate(*prefab, anchor);
  button.sceneObject().SetActive(true);
  button.Setup(this, cells->front());
  eng::Ref<HomeSideBarViewItem> self(this);
  // A press on the copy is passed on through the bar's own onPressDecide. The listener holds a Ref
  // and not a bare pointer to the bar.
  button.onPressDecide.AddListener(eng::WeakListener(self, &HomeSideBarViewItem::OnPressDecide));
  buttons.emplace_back(&button);
}

// ---- banner item

void HomeBannerViewItem::Setup(IBehaviour* parent, const std::vector<std::shared_ptr<HomeBannerCellData>>&) {
  Attach(parent);
}

void HomeBannerViewItem::OnFlick(kit::gesture::Gesture& gesture, const kit::gesture::GestureEventArgs&) {
  if (auto direction = HorizontalFlickOf(gesture)) onFlick.Invoke(*direction);
}

void HomeBannerViewItem::OnChangedPager(bool isOn, int32_t index) {
  // A marker being switched off reports false and is dropped, so a move from marker 0 to marker 2
  // raises the event for 2 only.
  if (isOn) onSelectIndex.Invoke(index);
}

void HomeBannerViewItem::CreateToggleIconAll(int32_t n) {
  eng::ui::Toggle* marker = m_ToggleObj.get();
  if (!marker) return;
  // Copies are appended, and each reports its loop number i. Call ClearToggleIconAll before
  // building again, or the list positions used by UpdateToggleIcon no longer match those numbers.
  eng::Ref<HomeBannerViewItem> self(this);
  for (int32_t i = 0; i < n; ++i) {
    auto& copy = eng::Instantiate(*marker, m_ToggleParent.get());
    // Needed because the template may be inactive from an earlier call, which ends by hiding it.
    copy.sceneObject().SetActive(true);
    copy.onValueChanged.AddListener([self, i](bool isOn) {
      if (HomeBannerViewItem* item = self.get()) item->OnChangedPager(isOn, i);
    });
    toggleIconList.emplace_back(&copy);
  }
  marker->sceneObject().SetActive(false);
}

void HomeBannerViewItem::ClearToggleIconAll() {
  // Destroys the whole object and not just the toggle; markers that are already gone are skipped.
  for (const auto& marker : toggleIconList)
    if (eng::ui::Toggle* toggle = marker.get()) eng::Destroy(toggle->sceneObject());
  toggleIconList.clear();
}

void HomeBannerViewItem::UpdateToggleIcon(int32_t index) {
  if (index < 0 || index >= static_cast<int32_t>(toggleIconList.size())) return;
  if (eng::ui::Toggle* toggle = toggleIconList[static_cast<size_t>(index)].get()) toggle->SetIsOn(true);
}

void HomeBannerViewItem::SetStopChange(bool stop) {
  // Repeating the same value must not put the state back to 0; only a real change does.
  if (isStop == stop) return;
  isStop = stop;
  state().SetState(0);
}

void HomeBannerViewItem::OnSelectedIndexChanged() {
  // While stopped, a new selection leaves the state alone.
  if (!isStop) state().SetState(0);
}

}  // namespace Vantor
