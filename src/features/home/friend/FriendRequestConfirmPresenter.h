/*
 * The view turns button presses into events and knows nothing of the answer. The presenter
 * subscribes to those events once the view has loaded and closes itself with the matching answer.
 */
#pragma once
// The request confirmation (Friend_RequestConfirm) shown before every single friend request: the other
// player's row without buttons; decide answers Select01, cancel Cancel.

#include <memory>

#include "api/FriendList.h"
#include "features/home/friend/FriendScrollViewItem.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/Text.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/view/AnimatorView.h"
#include "ui/widgets/CommonButtonViewItem.h"

namespace Vantor {

class FriendRequestConfirmView : public eng::ComponentT<FriendRequestConfirmView, AnimatorView> {
 public:
  // _friend may be null, and widgets that are not assigned are skipped.
  void Setup(const std::shared_ptr<FriendList::Friend>& _friend);

  void OnPressDecide() { m_OnPressDecide.Invoke(); }
  void OnPressCancel() { m_OnPressCancel.Invoke(); }

  eng::Ref<eng::ui::Text> m_Title;
  eng::Ref<eng::ui::Text> m_MainText;
  // The same row component as in the friend lists, here standing alone.
  eng::Ref<FriendScrollViewItem> m_FriendIcon;
  eng::Ref<CommonButtonViewItem> m_DecideButton;
  eng::Ref<CommonButtonViewItem> m_CancelButton;
  eng::ui::Event<> m_OnPressDecide;
  eng::ui::Event<> m_OnPressCancel;
};

class FriendRequestConfirmPresenter : public UIPresenter<FriendRequestConfirmView> {
 public:
  static constexpr const char* kViewAsset = "UIFriend_RequestConfirm_ScreenModal";
  using UIPresenter::UIPresenter;

  virtual void Setup(std::shared_ptr<FriendList::Friend> _friend);
  void OnLoaded(FriendRequestConfirmView& view) override;

  // Held from Setup on, because the view loads asynchronously and OnLoaded needs the friend at
  // that later moment.
  std::shared_ptr<FriendList::Friend> friend_;
};

}  // namespace Vantor
