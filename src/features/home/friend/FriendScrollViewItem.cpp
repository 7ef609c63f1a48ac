/*
 * Draws a friend row from its cell and turns button presses into actions. OnSetup rewrites each
 * part of the row, so one row can show different cells in turn. A press goes through Raise, which
 * attaches the shown friend's model, and the list passes it on through its own event.
 */
#include "features/home/friend/FriendScrollViewItem.h"

#include "assets/T.h"
#include "platform/engine/core/SceneObject.h"
#include "ui/widgets/CommonPlayerViewItem.h"
#include "ui/widgets/TextUtil.h"

namespace Vantor {

FriendScrollViewItem::FriendScrollViewItem(const FriendScrollViewItem&) = default;

ManagedPrefab<eng::SceneObject>& FriendScrollViewItem::Avatar() {
  return PrefabOnAnchor(m_Avatar, this, m_AvatarAnchor.get());
}

ManagedPrefab<eng::SceneObject>& FriendScrollViewItem::Title() {
  return PrefabOnAnchor(m_Title, this, m_TitleAnchor.get());
}

namespace {

// The label is written just for a shown button; a hidden one keeps its old text. An unassigned
// button is skipped.
void FriendShowButton(const eng::Ref<CommonButtonViewItem>& button, bool shown, const char* labelKey) {
  CommonButtonViewItem* item = button.get();
  if (!item) return;
  item->sceneObject().SetActive(shown);
  if (shown) item->Setup(UI::T::_(labelKey));
}

}  // namespace

void FriendScrollViewItem::OnSetup(const FriendCell& cell) {
  const FriendModel* model = cell ? cell->friendModel.get() : nullptr;
  // Stands in when the cell, its model or the player info is null, so the row shows an empty
  // player instead of the previous one.
  static const PlayerData::PlayerInfo kNobody;
  const PlayerData::PlayerInfo& info = model && model->playerInfo ? *model->playerInfo : kNobody;
  const bool online = cell && cell->isOnline;

  ShowPlayerAssetsOf(*this, info.m_icon_id, info.m_rank_id, info.m_title_id);

  if (m_UserName) m_UserName->SetText(info.name.value_or(""));
  if (eng::ui::Text* last = m_LastLoginTime.get()) {
    last->sceneObject().SetActive(!online);
    if (!online) last->SetText(TextUtil::GetLoginTimeStr(info.GetLoginSpan()));
  }
  if (eng::ui::Text* status = m_OnlineStatus.get()) {
    status->sceneObject().SetActive(online);
    if (online) status->SetText(UI::T::_("Friend_LoginOnline"));
  }

  // Each button is set either way, so none is left over from another list. A null cell counts as
  // list type 0.
  const FriendListType type = cell ? cell->listType : FriendListType{};
  FriendShowButton(m_ReleaseButton, type == FriendListType::FRIEND, "Friend_ButtonFriendRemove");
  FriendShowButton(m_ApprovalButton, type == FriendListType::REQUEST_WAITING, "Friend_ButtonRequestAccept");
  FriendShowButton(m_RejectionButton, type == FriendListType::REQUEST_WAITING, "Friend_ButtonRequestRejection");
  FriendShowButton(m_CancelButton, type == FriendListType::REQUEST_MIDDLE, "Friend_ButtonRequestCancel");
  FriendShowButton(m_RequestButton, type == FriendListType::BATTLE_HISTORY && !(model && model->isFriend),
             "Friend_ButtonFriendRequest");
}

// Reads the cell at the moment of the press, so the action concerns the friend shown now. Without
// a model nothing is raised.
void FriendScrollViewItem::Raise(UIEvent::FriendActionType type) {
  const FriendCell& shown = data();
  if (!shown || !shown->friendModel) return;
  UIEvent::FriendActionData action;
  action.friendModel = shown->friendModel;
  action.actionType = type;
  m_OnPressFriendButton.Invoke(action);
}

// To be called once per row, since a second listener would forward each press twice. The reference
// is checked in case the list is gone.
void FriendScrollView::OnCreateUIItem(FriendScrollViewItem* item) {
  eng::Ref<FriendScrollView> self(this);
  item->m_OnPressFriendButton.AddListener([self](UIEvent::FriendActionData& action) {
    if (self) self->m_OnPressFriendButton.Invoke(action);
  });
}

}  // namespace Vantor
