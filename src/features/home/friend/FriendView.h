/*
 * Turns the controls' callbacks into a few typed events, so that a listener never deals with
 * single buttons or toggles. Button presses above the list become a FriendMenuEvent, tab changes
 * become a FriendListType, and a row's press passes its action data through. The view decides
 * nothing itself: a tab press only reports the wanted type, and the screen changes when Setup is
 * called with a new model.
 */
#pragma once
// The friend screen's view: the four list tabs (the received-requests tab with its badge), the search and
// bulk buttons above the list, the count line and the rows.

#include <cstdint>

#include "features/home/friend/FriendModel.h"
#include "features/home/friend/FriendScrollViewItem.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/Text.h"
#include "ui/events/UIEvent.h"
#include "ui/view/AnimatorView.h"
#include "ui/widgets/CommonButtonViewItem.h"
#include "ui/widgets/CommonToggleViewItem.h"

namespace Vantor {

class FriendView : public eng::ComponentT<FriendView, AnimatorView> {
 public:
  // Carried by m_OnPressFriendMenu. The bulk values need no list type, because Setup shows each
  // bulk button only on its own list.
  enum class FriendMenuEvent : int32_t { SearchUserId = 0, RejectAll = 1, RequestCancelAll = 2, RequestAll = 3 };

  // Texts, count line, bulk button and rows of the model's list type; the rows only when it has some.
  void Setup(const FriendViewModel& model);

  void OnPressSearchUserByUserId() { m_OnPressFriendMenu.Invoke(FriendMenuEvent::SearchUserId); }
  void OnPressRejectAll() { m_OnPressFriendMenu.Invoke(FriendMenuEvent::RejectAll); }
  void OnPressRequestCancelAll() { m_OnPressFriendMenu.Invoke(FriendMenuEvent::RequestCancelAll); }
  void OnPressRequestAll() { m_OnPressFriendMenu.Invoke(FriendMenuEvent::RequestAll); }
  // The toggle handlers take the new state of their tab and leave it to Switched to drop the
  // switch-off calls.
  void OnChangedFriendToggle(bool on) { Switched(on, FriendListType::FRIEND); }
  void OnChangedRequestWaitingToggle(bool on) { Switched(on, FriendListType::REQUEST_WAITING); }
  void OnChangedRequestToggle(bool on) { Switched(on, FriendListType::REQUEST_MIDDLE); }
  void OnChangedHistoryToggle(bool on) { Switched(on, FriendListType::BATTLE_HISTORY); }
  // Passed on by reference, so the listeners work on the row's own action object and not on a
  // copy.
  void OnPressFriendButton(UIEvent::FriendActionData& action) { m_OnPressFriendButton.Invoke(action); }
  void OnPressClose() { m_OnPressClose.Invoke(); }

  eng::Ref<eng::ui::Text> m_Title;
  eng::Ref<eng::ui::Text> m_FriendNumTitle;
  eng::Ref<eng::ui::Text> m_FriendNum;
  eng::Ref<CommonButtonViewItem> m_SearchUserByUserIdButton;
  eng::Ref<CommonButtonViewItem> m_RejectAllButton;
  eng::Ref<CommonButtonViewItem> m_RequestCancelAllButton;
  eng::Ref<CommonButtonViewItem> m_RequestAllButton;
  eng::Ref<CommonToggleViewItem> m_FriendToggle;
  eng::Ref<CommonToggleViewItem> m_RequestWaitingToggle;
  // Shown or hidden by Setup from the model's hasRequestWaiting, whichever tab is open.
  eng::Ref<eng::SceneObject> m_RequestWaitingBadge;
  eng::Ref<CommonToggleViewItem> m_RequestToggle;
  eng::Ref<eng::SceneObject> m_RequestBadge;
  eng::Ref<CommonToggleViewItem> m_HistoryToggle;
  eng::Ref<CommonButtonViewItem> m_CloseButton;
  eng::Ref<FriendScrollView> m_FriendScrollView;

  eng::ui::Event<FriendMenuEvent> m_OnPressFriendMenu;
  eng::ui::Event<> m_OnPressClose;
  eng::ui::Event<FriendListType> m_OnChangedFriendMenuType;
  UIEvent::OnPressUIFriendButton m_OnPressFriendButton;

 private:
  // A toggle reports being switched off as well as on. Only the on call is forwarded: going from
  // FRIEND to BATTLE_HISTORY raises one event, with BATTLE_HISTORY, and not a second one for the
  // tab being left.
  void Switched(bool on, FriendListType type) {
    if (on) m_OnChangedFriendMenuType.Invoke(type);
  }
};

}  // namespace Vantor
