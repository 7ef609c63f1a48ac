/*
 * Runs the pop-up that finds a player by a typed id and closes with that player as the answer. A
 * press on search does not start the request itself: it checks the text, stores the id and raises
 * a flag. OnUpdateSelect sees the flag in Main, moves to Search and polls the search node there
 * until it succeeds or fails. Success closes the pop-up, failure leads back to Main for another
 * try.
 */
#include "features/home/friend/FriendSearchByIdPresenter.h"

#include <charconv>

#include "assets/PathUtility.h"
#include "assets/T.h"
#include "core/korvet/Format.h"
#include "platform/services/device/Device.h"
#include "ui/substates/UISubState.h"
#include "ui/toast/ToastData.h"
#include "platform/engine/core/WeakListener.h"

namespace Vantor {

void FriendSearchByIdView::Setup(int64_t userId) {
  if (m_Title) m_Title->SetText(UI::T::_("Friend_SearchIdTitle"));
  if (m_UserIdTitle) m_UserIdTitle->SetText(UI::T::_("Friend_YourUserId"));
  if (m_UserId) m_UserId->SetText(Korvet::Format("{0}", userId));
  if (m_InputUserIdTitle) m_InputUserIdTitle->SetText(UI::T::_("Friend_SearchIdMain"));
  if (m_InputPlaceHolder) m_InputPlaceHolder->SetText(UI::T::_("Friend_SearchIdInputFIeldPlaceHolder"));
  if (m_CopyButton) m_CopyButton->Setup(UI::T::_("Common_Copy"));
  if (m_DecideUserIdButton) m_DecideUserIdButton->Setup(UI::T::_("Common_Sarch"));
  if (m_CancelButton) m_CancelButton->Setup(UI::T::_("Common_Cancel"));
}

void FriendSearchByIdPresenter::Setup(int64_t _userId) {
  // Set before the load, as OnLoaded displays it; the search also compares typed ids with it.
  userId = _userId;
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  Open(false);
}

void FriendSearchByIdPresenter::OnLoaded(FriendSearchByIdView& v) {
  v.Setup(userId);
  // The listeners hold a NodeRef, so a press that outlives the presenter does nothing.
  NodeRef<FriendSearchByIdPresenter> self(this);
  v.m_OnPressSearchUserById.AddListener(eng::WeakForward(self, &FriendSearchByIdPresenter::OnPressSearchUserById));
  v.m_OnPressCopyUserId.AddListener(eng::WeakForward(self, &FriendSearchByIdPresenter::OnPressCopyUserId));
  // Cancel closes with a null answer, which tells it apart from a found player.
  v.m_OnPressCancel.AddListener([self] {
    if (FriendSearchByIdPresenter* p = self.get(); p && !p->IsClosing()) p->Close(nullptr, false);
  });
}

void FriendSearchByIdPresenter::Toast(ToastType type, const std::string& title, const std::string& text) {
  StartSubState(ToastData::Build(type, title, text)->SubState(*this));
}

void FriendSearchByIdPresenter::OnPressCopyUserId(const std::string& text) {
  plat::device::Clipboard::SetText(text);
  Toast(ToastType::CommonSuccess, "", UI::T::_("Common_Copyed"));
}

// Accepts one whole decimal number with optional blanks around it: " +42 " gives 42, while "12a",
// an empty text or a number too large for int64_t gives nullopt.
std::optional<int64_t> FriendSearchByIdPresenter::ParseUserId(std::string_view text) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  // from_chars does not accept a leading plus, so it is removed first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check rejects trailing characters: for "12a" the parse succeeds with 12 but stops
  // before the "a".
  if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

void FriendSearchByIdPresenter::OnPressSearchUserById(const std::string& text) {
  const auto id = ParseUserId(text);
  if (!id) {
    Toast(ToastType::CommonImpossible, UI::T::_("Friend_SearchIdTitle"), UI::T::_("Friend_SearchIdErrorNone"));
    return;
  }
  // The player's own id is refused here with a toast, without starting a search.
  if (*id == userId) {
    Toast(ToastType::CommonImpossible, UI::T::_("Friend_SearchIdTitle"), UI::T::_("Friend_SearchIdErrorMine"));
    return;
  }
  // The id goes in before the flag, because the update that sees the flag builds the search from
  // it.
  searchUserId = *id;
  flag.AddFlag(FriendSearchFlag::OnPressSearchUserById);
}

void FriendSearchByIdPresenter::OnUpdateSelect(SubState& state) {
  switch (static_cast<State>(state.GetState())) {
    case State::Main:
      if (flag.OneTimeFlag(FriendSearchFlag::OnPressSearchUserById))
        state.SetState(static_cast<int>(State::Search), true);
      break;
    case State::Search: {
      // The node is created on entering the state; later updates just poll it. If there is no
      // node, the pop-up returns to Main rather than waiting forever.
      if (state.IsOnEnter()) searchState = MakeNode<FriendSearchByIdState>(*this, searchUserId);
      FriendSearchByIdState* search = searchState.get();
      if (!search) {
        state.SetState(static_cast<int>(State::Main));
      } else if (search->IsSucceed()) {
        // The answer's friend is built anew from the id and the player info of the result; that
        // info stays null if the search has no friend.
        auto answer = std::make_shared<FriendSearchAnswer>();
        answer->friend_ = std::make_shared<FriendList::Friend>();
        answer->friend_->id = searchUserId;
        answer->friend_->player_info = search->friend_ ? search->friend_->player_info : nullptr;
        search->Kill();
        searchState.Reset();
        Close(answer, false);
        state.Term();
      } else if (search->IsFailed()) {
        // The finished node is dropped before going back, so the next search starts with a new
        // one.
        search->Kill();
        searchState.Reset();
        state.SetState(static_cast<int>(State::Main));
      }
      break;
    }
  }
}

}  // namespace Vantor
