// The direct-invitation prompt of every sequence: the invitations and their prompt are the entry feature's.
#include <memory>
#include <utility>

#include "core/app/VM.h"
#include "sequence/SequenceBase.h"
#include "features/entry/CommonRoomInvitedPresenter.h"
#include "features/entry/InviteManager.h"
#include "ui/screens/CreateScreen.h"

namespace Vantor {

void SequenceBase::UpdateInviteRoom() {
  if (HasSequenceFlag(SequenceFlag::AbortRequest)) {
    if (inviteRoom) {
      inviteRoom->Kill();
      inviteRoom.reset();
    }
    return;
  }
  if (inviteRoom) {
    if (inviteRoom->IsComplete()) inviteRoom.reset();
    return;
  }
  VM* owner = vm();
  InviteManager* invites = owner ? owner->inviteManager.get() : nullptr;
  if (!invites || !invites->HasDirectInvite()) return;
  inviteRoom = std::make_unique<InviteRoom>(*this, invites->GetDirectInvite());
}

SequenceBase::InviteRoom::InviteRoom(SequenceBase& parent, std::shared_ptr<InviteData> invite) : vm(parent.vm()) {
  IUIPresenter* screen = CreateScreen(vm, UIType::InvitedRoom);
  if (!screen) return;
  if (auto* prompt = dynamic_cast<CommonRoomInvitedPresenter*>(screen)) prompt->Setup(std::move(invite));
  presenter = screen;
  // The record belongs to the sequence: the listener finds it there, and only clears its own prompt.
  NodeRef<SequenceBase> owner(&parent);
  screen->onClose().AddListener([owner, screen](UIAnswerPtr) {
    SequenceBase* sequence = owner.get();
    if (sequence && sequence->inviteRoom && sequence->inviteRoom->presenter.get() == screen)
      sequence->inviteRoom->presenter.Reset();
  });
}

void SequenceBase::InviteRoom::Kill() {
  if (IUIPresenter* screen = presenter.get()) screen->Close(true);
  presenter.Reset();
}

}  // namespace Vantor
