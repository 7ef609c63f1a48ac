/*
 * The row handles one cell at a time: OnSetup draws it, and the press handlers differ just in the
 * action type they give to Raise. Whoever shows a row on its own listens to the row's event, while
 * users of the list need a single listener on the list's event.
 */
#pragma once
// One friend row (icon, rank, title, name, last login or online mark, and the buttons of its list) and the
// list of rows, which forwards every row's button press. The request confirmation and the room lobby show
// the same row.

#include <memory>
#include <vector>

#include "assets/ManagedImage.h"
#include "assets/ManagedPrefab.h"
#include "features/home/friend/FriendModel.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Fresh.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Text.h"
#include "ui/events/UIEvent.h"
#include "ui/widgets/CommonButtonViewItem.h"
#include "ui/widgets/ScrollItemBase.h"
#include "ui/widgets/ScrollViewBase.h"

namespace Vantor {

using FriendCell = std::shared_ptr<FriendScrollCellData>;

class FriendScrollViewItem : public eng::ComponentT<FriendScrollViewItem, ScrollItemBase<FriendCell>> {
 public:
  FriendScrollViewItem() = default;
  // Declared because rows are copyable although they own prefabs through unique_ptr, which cannot
  // be copied itself; the Fresh wrapper around those members makes the default copy possible.
  FriendScrollViewItem(const FriendScrollViewItem& other);

  void OnSetup(const FriendCell& cell) override;
  // The cell last handed to the row; it can be null.
  const FriendCell& cell() const { return data(); }

  void OnPressRequest() { Raise(UIEvent::FriendActionType::Request); }
  void OnPressApproval() { Raise(UIEvent::FriendActionType::Approval); }
  void OnPressRejection() { Raise(UIEvent::FriendActionType::Rejection); }
  void OnPressCancel() { Raise(UIEvent::FriendActionType::Cancel); }
  void OnPressRelease() { Raise(UIEvent::FriendActionType::Remove); }

  // Reach the icon and title prefabs through these accessors, which tie each one to its anchor.
  ManagedPrefab<eng::SceneObject>& Avatar();
  ManagedPrefab<eng::SceneObject>& Title();

  eng::Ref<eng::Transform> m_AvatarAnchor;
  ManagedImage m_RankImage;
  eng::Ref<eng::Transform> m_TitleAnchor;
  eng::Ref<eng::ui::Text> m_UserName;
  eng::Ref<eng::ui::Text> m_LastLoginTime;
  eng::Ref<eng::ui::Text> m_OnlineStatus;
  eng::Ref<CommonButtonViewItem> m_RequestButton;
  eng::Ref<CommonButtonViewItem> m_ApprovalButton;
  eng::Ref<CommonButtonViewItem> m_RejectionButton;
  eng::Ref<CommonButtonViewItem> m_CancelButton;
  eng::Ref<CommonButtonViewItem> m_ReleaseButton;
  // Carries the friend model along with the action type, so listeners need not know which row was
  // pressed.
  UIEvent::OnPressUIFriendButton m_OnPressFriendButton;

 private:
  void Raise(UIEvent::FriendActionType type);
  eng::Fresh<std::unique_ptr<ManagedPrefab<eng::SceneObject>>> m_Avatar;
  eng::Fresh<std::unique_ptr<ManagedPrefab<eng::SceneObject>>> m_Title;
};

class FriendScrollView
    : public eng::ComponentT<FriendScrollView, ScrollViewBase<FriendScrollViewItem, FriendCell>> {
 public:
  // Separate from the rows' events of the same name, and fed by them through OnCreateUIItem.
  UIEvent::OnPressUIFriendButton m_OnPressFriendButton;

 protected:
  void OnCreateUIItem(FriendScrollViewItem* item) override;
};

}  // namespace Vantor
