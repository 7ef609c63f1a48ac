#pragma once
// The prompt for a direct room invitation (screen type InvitedRoom). Its view and answers come with the
// room lobby; for now it keeps the invitation and stays open until it is closed.

#include <memory>

#include "features/entry/InviteData.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/view/ViewBase.h"

namespace Vantor {

class CommonRoomInvitedPresenter : public UIPresenter<ViewBase> {
 public:
  using UIPresenter::UIPresenter;

  void Setup(std::shared_ptr<InviteData> invite);

  std::shared_ptr<InviteData> inviteData;
};

// The factory row of the prompt.
void RegisterInviteScreens();

}  // namespace Vantor
