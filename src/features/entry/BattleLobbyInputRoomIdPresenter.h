#pragma once
// The room number dialog (screen type Lobby_InputRoomId): the typed number is looked up with
// "battle/join_room", and a room found is entered as its guest. Nothing typed (0) only toasts; a text that is
// no 32-bit number empties the field and is sent as -1 for the server to refuse.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/korvet/MaskFlag.h"
#include "features/entry/RoomFetchStates.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Text.h"
#include "ui/events/UIEvent.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/view/AnimatorView.h"
#include "ui/widgets/CommonButtonViewItem.h"

namespace Vantor {

class BattleLobbyInputRoomIdView : public eng::ComponentT<BattleLobbyInputRoomIdView, AnimatorView> {
 public:
  // The number in `text` (decimal, an optional sign, spaces around it allowed), or none.
  static std::optional<int32_t> ParseRoomId(std::string_view text);

  // Bound to the field's end of editing.
  void OnEndEditRoomId(std::string text);
  void OnPressEnterRoom() { m_OnPressEnterRoom.Invoke(inputRoomId); }
  void OnPressCancel() { m_OnPressCancel.Invoke(); }

  int32_t inputRoomId = 0;
  eng::Ref<eng::ui::Text> m_Title;
  eng::Ref<eng::ui::Text> m_InputRoomIdText;
  eng::Ref<eng::ui::InputField> m_RoomIdInputField;
  eng::Ref<CommonButtonViewItem> m_EnterRoomButton;
  eng::Ref<CommonButtonViewItem> m_CancelButton;
  UIEvent::OnPressEnterRoom m_OnPressEnterRoom;
  UIEvent::OnPressCancel m_OnPressCancel;
};

class BattleLobbyInputRoomIdPresenter : public UIPresenter<BattleLobbyInputRoomIdView> {
 public:
  static constexpr const char* kViewAsset = "UIBattle_InputRoomId_ScreenModal";
  enum class Flag : uint32_t { None = 0, OnPressEnter = 1 };
  enum class State : int32_t { Wait = 0, EnterRoom = 1 };

  using UIPresenter::UIPresenter;

  virtual void Setup();
  void OnLoaded(BattleLobbyInputRoomIdView& view) override;
  void OnUpdateSelect(SubState& state) override;

  int32_t inputRoomId = 0;
  NodeRef<EnterRoom> enterRoomState;
  Korvet::MaskFlag<Flag> flag;

 private:
  void UpdateEnterRoom(SubState& state);
};

}  // namespace Vantor
