/*
 * Runs the room number dialog from typed text to lobby entry. The view parses the text when
 * editing ends and keeps the number; the enter press hands that number to the presenter and raises
 * a flag. OnUpdateSelect sees the flag in Wait, moves to EnterRoom and polls the join call there.
 * A joined room opens the lobby and ends the state, a failure returns to Wait for another try.
 */
#include "features/entry/BattleLobbyInputRoomIdPresenter.h"

#include <charconv>

#include "assets/PathUtility.h"
#include "assets/T.h"
#include "core/app/VM.h"
#include "features/entry/LobbyCache.h"
#include "ui/substates/UISubState.h"
#include "ui/toast/ToastData.h"
#include "ui/presenter/WeakClose.h"

namespace Vantor {

// ---- view

std::optional<int32_t> BattleLobbyInputRoomIdView::ParseRoomId(std::string_view text) {
  const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  // from_chars accepts a minus sign but no plus and no leading spaces, so these are stripped
  // first: " +123 " is read as "123". A lone "+" is empty by now and gives none.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Both checks are needed. "12a" parses as 12 without an error but stops at the 'a', and
  // 2147483648 consumes all digits but is out of range for int32_t.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

void BattleLobbyInputRoomIdView::OnEndEditRoomId(std::string text) {
  if (const std::optional<int32_t> value = ParseRoomId(text)) {
    inputRoomId = *value;
    return;
  }
  // The field is emptied without notifying its listeners. The -1 differs from the 0 of an
  // untouched dialog, so the presenter does not stop it with the toast.
  if (m_RoomIdInputField) m_RoomIdInputField->SetTextWithoutNotify("");
  inputRoomId = -1;
}

// ---- presenter

void BattleLobbyInputRoomIdPresenter::Setup() {
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  Open(false);
}

void BattleLobbyInputRoomIdPresenter::OnLoaded(BattleLobbyInputRoomIdView& view) {
  if (view.m_Title) view.m_Title->SetText(UI::T::_("BattleLobby_SearchIdTitle"));
  if (view.m_InputRoomIdText) view.m_InputRoomIdText->SetText(UI::T::_("BattleLobby_SearchIdMain"));
  if (view.m_RoomIdInputField)
    if (auto* placeholder = dynamic_cast<eng::ui::Text*>(view.m_RoomIdInputField->placeholder.get()))
      placeholder->SetText(UI::T::_("BattleLobby_SearchIdAttension"));
  if (view.m_EnterRoomButton) view.m_EnterRoomButton->Setup(UI::T::_("BattleRoom_InRoom"));
  if (view.m_CancelButton) view.m_CancelButton->Setup(UI::T::_("Common_Cancel"));
  // The listeners hold a NodeRef and test it on each press instead of capturing `this`.
  NodeRef<BattleLobbyInputRoomIdPresenter> self(this);
  view.m_OnPressEnterRoom.AddListener([self](int32_t roomId) {
    if (BattleLobbyInputRoomIdPresenter* p = self.get()) {
      p->inputRoomId = roomId;
      p->flag.AddFlag(Flag::OnPressEnter);
    }
  });
  view.m_OnPressCancel.AddListener(WeakClose(self));
}

void BattleLobbyInputRoomIdPresenter::OnUpdateSelect(SubState& state) {
  if (state.IsTerm()) return;
  switch (static_cast<State>(state.GetState())) {
    case State::Wait:
      if (!flag.OneTimeFlag(Flag::OnPressEnter)) break;
      // The state stays Wait after the toast, so the player can type a number and press again.
      if (inputRoomId == 0) {
        StartSubState(ToastData::Build(ToastType::CommonImpossible, UI::T::_("BattleLobby_SearchIdTitle"),
                                       UI::T::_("BattleLobby_SearchIdMain"))
                          ->SubState(*this));
        break;
      }
      state.SetState(static_cast<int>(State::EnterRoom), true);
      break;
    case State::EnterRoom: UpdateEnterRoom(state); break;
  }
}

void BattleLobbyInputRoomIdPresenter::UpdateEnterRoom(SubState& state) {
  // The call is made once, on entering the state; later updates only poll it through TakeOutcome.
  if (state.IsOnEnter()) enterRoomState = MakeNode<EnterRoom>(*this, inputRoomId);
  TakeOutcome(
      enterRoomState,
      [&](EnterRoom& join) {
        EnterLobby(vm(), LobbyCache::GuestOf(join.data, inputRoomId), false);
        state.Term();
      },
      [&] { state.SetState(static_cast<int>(State::Wait), true); });
}

}  // namespace Vantor
