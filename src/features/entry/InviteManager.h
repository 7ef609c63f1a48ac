#pragma once

#include <memory>

#include "core/tree/NUIBehaviour.h"
#include "features/entry/InviteData.h"

namespace Vantor {

// Holds the room invitations the player has received.
class InviteManager : public NUIBehaviour {
 public:
  InviteManager(IBehaviour* parent, eng::Transform* transform) : NUIBehaviour(parent, transform) {}

  virtual bool HasInvite() const { return false; }
  virtual bool HasDirectInvite() const { return false; }
  // The most recent direct invitation, or null.
  virtual std::shared_ptr<InviteData> GetDirectInvite() const { return nullptr; }
};

}  // namespace Vantor
