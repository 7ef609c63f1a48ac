#pragma once
// The prompt for a direct room invitation (screen type InvitedRoom), opened by the current sequence. Either
// answer drops the invitation; deciding joins the invited room and enters the lobby as its guest, a failed
// join closes the prompt after its dialog.

#include <cstdint>
#include <memory>

#include "core/korvet/MaskFlag.h"
#include "features/entry/InviteData.h"
#include "features/entry/RoomFetchStates.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Text.h"
#include "ui/events/UIEvent.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/view/AnimatorView.h"
#include "ui/widgets/CommonButtonViewItem.h"
#include "ui/widgets/CommonPlayerViewItem.h"

namespace Vantor {

class CommonRoomInvitedView : public eng::ComponentT<CommonRoomInvitedView, AnimatorView> {
 public:
  void OnPressDecide() { m_OnPressDecide.Invoke(); }
  void OnPressClose() { m_OnPressClose.Invoke(); }

  eng::Ref<eng::ui::Text> m_Title;
  eng::Ref<eng::ui::Text> m_Description;
  eng::Ref<CommonPlayerViewItem> m_PlayerViewItem;
  eng::Ref<CommonButtonViewItem> m_BattleButton;
  UIEvent::OnPressDecide m_OnPressDecide;
  UIEvent::OnPressClose m_OnPressClose;
};

class CommonRoomInvitedPresenter : public UIPresenter<CommonRoomInvitedView> {
 public:
  static constexpr const char* kViewAsset = "UIBattle_Friend_Notice_ScreenModal";
  enum class Flag : uint32_t { None = 0, OnPressDecide = 1 };
  enum class State : int32_t { WaitSelect = 0, JoinRoom = 1 };

  using UIPresenter::UIPresenter;

  void Setup(std::shared_ptr<InviteData> invite);
  void OnLoaded(CommonRoomInvitedView& view) override;
  void OnUpdateSelect(SubState& state) override;

  std::shared_ptr<InviteData> data;
  NodeRef<EnterRoomByInvited> enterRoomState;
  Korvet::MaskFlag<Flag> flag;

 private:
  void RemoveInvite();
  void UpdateJoinRoom(SubState& state);
};

}  // namespace Vantor
