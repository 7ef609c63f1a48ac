#pragma once
// The search pop-up (Friend_SearchById): the player's own display id with a copy button, and a field for
// another player's id, looked up with "friend/search". A player found closes the pop-up with a
// FriendSearchAnswer; a miss leaves it open for another try.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "api/FriendList.h"
#include "core/korvet/nsFlag.h"
#include "core/screen/IUIAnswer.h"
#include "features/home/friend/FriendConnectionStates.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/Text.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/view/AnimatorView.h"
#include "ui/widgets/CommonButtonViewItem.h"

namespace Vantor {

class FriendSearchAnswer : public IUIAnswer {
 public:
  std::shared_ptr<FriendList::Friend> friend_;
};

class FriendSearchByIdView : public eng::ComponentT<FriendSearchByIdView, AnimatorView> {
 public:
  void Setup(int64_t userId);

  void OnEndEditUserId(std::string text) { inputUserId = std::move(text); }
  void OnPressDecide() { m_OnPressSearchUserById.Invoke(inputUserId); }
  void OnPressCopyUserId() { m_OnPressCopyUserId.Invoke(m_UserId ? m_UserId->text() : std::string()); }
  void OnPressCancel() { m_OnPressCancel.Invoke(); }

  std::string inputUserId;
  eng::Ref<eng::ui::Text> m_Title;
  eng::Ref<eng::ui::Text> m_UserIdTitle;
  eng::Ref<eng::ui::Text> m_UserId;
  eng::Ref<CommonButtonViewItem> m_CopyButton;
  eng::Ref<eng::ui::Text> m_InputUserIdTitle;
  eng::Ref<eng::ui::InputField> m_InputFieldUserId;
  eng::Ref<eng::ui::Text> m_InputPlaceHolder;
  eng::Ref<CommonButtonViewItem> m_DecideUserIdButton;
  eng::Ref<CommonButtonViewItem> m_CancelButton;

  eng::ui::Event<std::string> m_OnPressSearchUserById;
  eng::ui::Event<std::string> m_OnPressCopyUserId;
  eng::ui::Event<> m_OnPressCancel;
};

class FriendSearchByIdPresenter : public UIPresenter<FriendSearchByIdView> {
 public:
  enum class FriendSearchFlag : int32_t { OnPressSearchUserById = 0 };
  enum class State : int32_t { Main = 0, Search = 1 };
  static constexpr const char* kViewAsset = "UIFriend_IdSearch_ScreenModal";

  using UIPresenter::UIPresenter;

  // Keeps the player's own display id; loads the view and opens.
  virtual void Setup(int64_t userId);
  void OnLoaded(FriendSearchByIdView& view) override;
  void OnUpdateSelect(SubState& state) override;

  void OnPressCopyUserId(const std::string& text);
  // Refuses with a toast what is not a 64-bit integer, and the own id; else raises the search.
  void OnPressSearchUserById(const std::string& text);

  // The whole text as a decimal 64-bit integer (surrounding blanks allowed); none otherwise.
  static std::optional<int64_t> ParseUserId(std::string_view text);

  int64_t userId = 0;
  int64_t searchUserId = 0;
  Korvet::nsFlag<FriendSearchFlag> flag;
  NodeRef<FriendSearchByIdState> searchState;

 private:
  void Toast(ToastType type, const std::string& title, const std::string& text);
};

}  // namespace Vantor
