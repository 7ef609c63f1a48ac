/*
 * Asks the player to confirm or cancel a friend request and hands the choice back through the
 * closing answer. Setup keeps the friend and starts loading the view; once it exists, OnLoaded
 * fills it and joins both buttons to one routine, which closes with a SystemDialog holding the
 * answer type.
 */
#include "features/home/friend/FriendRequestConfirmPresenter.h"

#include <utility>

#include "assets/PathUtility.h"
#include "assets/T.h"
#include "core/app/SubscriptionManager.h"
#include "core/app/VM.h"

namespace Vantor {

void FriendRequestConfirmView::Setup(const std::shared_ptr<FriendList::Friend>& _friend) {
  if (m_Title) m_Title->SetText(UI::T::_("Friend_RequestTitle"));
  if (m_MainText) m_MainText->SetText(UI::T::_("Friend_DetectiveMain"));
  if (FriendScrollViewItem* row = m_FriendIcon.get()) {
    // Outside a list: list type 0, never online, no buttons.
    auto cell = std::make_shared<FriendScrollCellData>();
    // Without a friend the row still gets a model, with id 0 and null player info, which it draws
    // as an empty player.
    cell->friendModel = std::make_shared<FriendModel>(_friend ? _friend->id : 0,
                                                      _friend ? _friend->player_info : nullptr);
    row->Setup(this, cell);
  }
  if (m_DecideButton) m_DecideButton->Setup(UI::T::_("Friend_ButtonFriendRequest"));
  if (m_CancelButton) m_CancelButton->Setup(UI::T::_("Common_Cancel"));
}

void FriendRequestConfirmPresenter::Setup(std::shared_ptr<FriendList::Friend> _friend) {
  // Stored before the load starts, since OnLoaded reads it.
  friend_ = std::move(_friend);
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  Open(false);
}

void FriendRequestConfirmPresenter::OnLoaded(FriendRequestConfirmView& v) {
  v.Setup(friend_);
  NodeRef<FriendRequestConfirmPresenter> self(this);
  auto answer = [self](UIAnswer::SystemDialog::AnswerType type) {
    FriendRequestConfirmPresenter* p = self.get();
    // A press that comes after the presenter is gone or while it is closing is dropped, so a quick
    // second press gives no second answer.
    if (!p || p->IsClosing()) return;
    if (type == UIAnswer::SystemDialog::AnswerType::Select01) {
      VM* owner = p->vm();
      if (owner && owner->subscription) owner->subscription->NotifyUpdateNewbieMission();
    }
    auto dialog = std::make_shared<UIAnswer::SystemDialog>();
    dialog->answerType = type;
    p->Close(dialog, false);
  };
  v.m_OnPressDecide.AddListener([answer] { answer(UIAnswer::SystemDialog::AnswerType::Select01); });
  v.m_OnPressCancel.AddListener([answer] { answer(UIAnswer::SystemDialog::AnswerType::Cancel); });
}

}  // namespace Vantor
