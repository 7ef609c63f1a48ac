/*
 * Fills the friend screen from a FriendViewModel in one pass. The model's list type picks a set of
 * text keys with a limit getter and also decides which bulk button is visible. The rows built from
 * the model feed both the scroll list and the count line. Each control is skipped when its Ref is
 * empty, so the rest of the view is still filled in.
 */
#include "features/home/friend/FriendView.h"

#include "assets/T.h"
#include "data/master/ServerConst.h"

namespace Vantor {

namespace {

// The limit is held as a getter, not a value, so it is read only when the count line is written.
struct FriendListTexts {
  const char* title;
  const char* numTitle;
  const char* noItem;
  int32_t (*limit)();
};

FriendListTexts FriendTextsOf(FriendListType type) {
  switch (type) {
    case FriendListType::REQUEST_WAITING:
      return {"Friend_TitleRequestWaiting", "Friend_Num", "Friend_NoItemRequestWaiting",
              &ServerConst::FRIEND_RECEIVE_LIMIT};
    case FriendListType::REQUEST_MIDDLE:
      return {"Friend_TitleRequestMiddle", "Friend_Num", "Friend_NoItemRequestMiddle",
              &ServerConst::FRIEND_REQUEST_LIMIT};
    case FriendListType::BATTLE_HISTORY:
      return {"Friend_TitleBattleHistory", "Friend_BattleHistoryNum", "Friend_NoItemBattleHistory",
              &ServerConst::FRIEND_BATTLE_HISTORY};
    // FRIEND and any type without a case of its own use the friend list's texts, so the caller
    // gets usable keys for every value.
    default:
      return {"Friend_TitleFriendList", "Friend_Num", "Friend_NoItemFriendList", &ServerConst::FRIEND_LIMIT};
  }
}

void FriendSetText(const eng::Ref<eng::ui::Text>& text, const std::string& value) {
  if (eng::ui::Text* t = text.get()) t->SetText(value);
}

// The bulk button shown (with its label) only on its own list.
void FriendShowBulk(const eng::Ref<CommonButtonViewItem>& button, bool shown, const char* labelKey) {
  CommonButtonViewItem* item = button.get();
  if (!item) return;
  // Set on every call, to hide as well as to show, so a button left from the previous list type
  // disappears when Setup runs again.
  item->sceneObject().SetActive(shown);
  if (shown) item->Setup(UI::T::_(labelKey));
}

void FriendTab(const eng::Ref<CommonToggleViewItem>& toggle, const char* labelKey) {
  if (CommonToggleViewItem* t = toggle.get()) t->Setup(UI::T::_(labelKey));
}

}  // namespace

void FriendView::Setup(const FriendViewModel& model) {
  const FriendListType type = model.friendListType;
  const FriendListTexts texts = FriendTextsOf(type);
  FriendSetText(m_FriendNumTitle, UI::T::_(texts.numTitle));

  // Built once for both uses, so the count line further down agrees with the rows handed to the
  // list.
  const auto cells = model.BuildCells();
  if (FriendScrollView* list = m_FriendScrollView.get()) {
    if (cells.empty())
      list->Reset(model.isNoItem, UI::T::_(texts.noItem));
    else
      list->Setup(this, cells);
  }

  if (CommonButtonViewItem* search = m_SearchUserByUserIdButton.get()) search->Setup(UI::T::_("Friend_ButtonSearch"));
  FriendShowBulk(m_RejectAllButton, type == FriendListType::REQUEST_WAITING, "Friend_ButtonRequestRejectionAll");
  FriendShowBulk(m_RequestCancelAllButton, type == FriendListType::REQUEST_MIDDLE, "Friend_ButtonRequestCancelAll");
  FriendShowBulk(m_RequestAllButton, type == FriendListType::BATTLE_HISTORY, "Friend_ButtonFriendRequestAll");

  FriendSetText(m_Title, UI::T::_(texts.title));
  // The first number is the rows built, the second the type's limit: 12 rows under a limit of 50
  // pass 12 and 50.
  FriendSetText(m_FriendNum,
          UI::T::_("Common_Fraction", {static_cast<int32_t>(cells.size()), texts.limit()}));

  FriendTab(m_FriendToggle, "Friend_TabFriendList");
  FriendTab(m_RequestWaitingToggle, "Friend_TabRequestWaiting");
  FriendTab(m_RequestToggle, "Friend_TabRequestMiddle");
  FriendTab(m_HistoryToggle, "Friend_TabBattleHistory");
  if (eng::SceneObject* badge = m_RequestWaitingBadge.get()) badge->SetActive(model.hasRequestWaiting);
  if (CommonButtonViewItem* close = m_CloseButton.get()) close->Setup(UI::T::_("Common_Close"));
}

}  // namespace Vantor
