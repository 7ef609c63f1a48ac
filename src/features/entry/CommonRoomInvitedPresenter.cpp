#include "features/entry/CommonRoomInvitedPresenter.h"

#include "ui/screens/UIPresenterFactory.h"

namespace Vantor {

void CommonRoomInvitedPresenter::Setup(std::shared_ptr<InviteData> invite) {
  inviteData = std::move(invite);
  Open(false);
}

void RegisterInviteScreens() { UIPresenterFactory::Register<CommonRoomInvitedPresenter>(UIType::InvitedRoom); }

}  // namespace Vantor
