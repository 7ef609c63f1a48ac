#pragma once
// The friend screen (Home_Friend): four server lists, one per tab. Each tab fetches its list on entering,
// then waits for a press: a search opens the search pop-up, whose found player gets a request; a row or
// bulk button starts its action, and a succeeded action fetches the list again.

#include <cstdint>
#include <memory>

#include "core/korvet/nsFlag.h"
#include "features/home/friend/FriendConnectionStates.h"
#include "features/home/friend/FriendModel.h"
#include "features/home/friend/FriendView.h"
#include "ui/presenter/UIPresenter.h"

namespace Vantor {

class FriendPresenter : public UIPresenter<FriendView> {
 public:
  enum class FriendSelectToggle : int32_t {
    OnSelectFriend = 0,
    OnSelectRequestWaiting = 1,
    OnSelectRequestMiddle = 2,
    OnSelectBattleHistory = 3,
  };
  enum class FriendFlag : int32_t { OnPressSearchFriend = 0, OnPressFriendConnection = 1 };
  enum class State : int32_t { Friend = 0, RequestWaiting = 1, RequestMiddle = 2, History = 3 };
  enum class FriendSubState : int32_t { Fetch = 0, WaitSelect = 1, SearchUser = 2, WaitSubState = 3 };
  static constexpr const char* kViewAsset = "UIFriend_FullScreen";

  using UIPresenter::UIPresenter;

  // A new model on the friends tab with the flag given; loads the view and opens.
  virtual void Setup(bool hasRequestWaiting);
  void OnLoaded(FriendView& view) override;
  void OnUpdateSelect(SubState& state) override;

  void OnChangedFriendMenuType(FriendListType type);
  void OnPressFriendMenu(FriendView::FriendMenuEvent menu);
  void OnPressFriendButton(const UIEvent::FriendActionData& action);

  static FriendListType ListTypeOf(State state);

  Korvet::nsFlag<FriendSelectToggle> friendSelectToggle{FriendSelectToggle::OnSelectFriend};
  Korvet::nsFlag<FriendFlag> friendFlag;
  std::shared_ptr<FriendViewModel> model;
  NodeRef<FriendConnectionBase> friendConnection;
  NodeRef<FetchFriendData> fetchFriendData;

 private:
  void UpdateFriend(SubState& sub, FriendListType type);
  State SelectedTab() const;
  // Starts an action, raising the press for WaitSelect when `pressed`. A press while an action runs is ignored
  // (its request may already be on its way).
  template <class S, class Rows>
  void StartConnection(Rows rows, bool pressed = true);
  bool ConnectionRunning() const { return friendConnection && !friendConnection.killed(); }
  void Toast(const char* titleKey, const char* subKey);
  void NotifyNewbieMission();
  void SetupView();
};

}  // namespace Vantor
