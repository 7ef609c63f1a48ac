#pragma once
// The room sub-menu of the multiplayer menu (screen type Multi_RoomSelect): create a room, enter one by its
// number, or list the rooms friends invited the player to. Its invitation badge follows the held
// invitations while it is open.

#include <cstdint>
#include <memory>
#include <vector>

#include "api/BattleInviteList.h"
#include "core/korvet/nsFlag.h"
#include "features/entry/RoomFetchStates.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/core/Ref.h"
#include "ui/events/UIEvent.h"
#include "ui/presenter/ScreenAnswer.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/view/AnimatorView.h"
#include "ui/widgets/CommonBadgeIcon.h"
#include "ui/widgets/CommonButtonViewItem.h"

namespace Vantor {

using UIBattleRoomType = UIEvent::UIBattleRoomType;

class BattleRoomSelectView : public eng::ComponentT<BattleRoomSelectView, AnimatorView> {
 public:
  // The button labels and the invitation badge.
  void Setup(bool invite);
  void OnPressCreateRoom() { m_OnPressRoomSelectButton.Invoke(UIBattleRoomType::Create); }
  void OnPressEnterRoom() { m_OnPressRoomSelectButton.Invoke(UIBattleRoomType::Enter); }
  void OnPressInviteRoom() { m_OnPressRoomSelectButton.Invoke(UIBattleRoomType::Invite); }
  void OnPressFooterCancel() { m_OnPressRoomSelectButton.Invoke(UIBattleRoomType::Cancel); }

  eng::Ref<CommonButtonViewItem> m_CreateRoomButton;
  eng::Ref<CommonButtonViewItem> m_EnterRoomButton;
  eng::Ref<CommonButtonViewItem> m_InviteRoomButton;
  eng::Ref<CommonBadgeIcon> m_InviteBadge;
  // The fast opening's animator.
  eng::Ref<eng::anim::Animator> m_Animator;
  UIEvent::OnPressBattleRoomSelectButton m_OnPressRoomSelectButton;
};

class BattleRoomSelectPresenter : public UIPresenter<BattleRoomSelectView> {
 public:
  static constexpr const char* kViewAsset = "UIMulti_RoomBattle";
  enum class Flag : int32_t { OnPressEnter = 0, OnPressInvite = 1, OnPressCancel = 2 };
  enum class State : int32_t { Wait = 0, EnterRoom = 1, Invite = 2 };

  using UIPresenter::UIPresenter;

  virtual void Setup(bool fast);
  void OnLoaded(BattleRoomSelectView& view) override;
  void OnUpdateSelect(SubState& state) override;
  void OnPressRoomSelectButton(UIBattleRoomType type);

  Korvet::nsFlag<Flag> m_Flag;
  bool fastAnim = false;
  NodeRef<FetchInviteData> fetchInviteData;
  std::vector<std::shared_ptr<BattleInviteList::RoomInvite>> inviteRooms;

 private:
  void UpdateWait(SubState& state);
  void UpdateEnterRoom(SubState& state);
  void UpdateInvite(SubState& state);
  void BackToWait(SubState& state);
  // A screen of `type` whose close is awaited in m_Screen; null when it could not be made.
  IUIPresenter* OpenAwaited(UIType type);

  ScreenAnswer m_Screen;
};

}  // namespace Vantor
