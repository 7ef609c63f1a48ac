#pragma once

#include <memory>

#include "core/tree/NUIBehaviour.h"
#include "features/entry/InviteData.h"

namespace Vantor {

// Holds the room invitations the player has received.
class InviteManager : public NUIBehaviour {
 public:
  InviteManager(IBehaviour* parent, eng::Transform* transform) : NUIBehaviour(parent, transform) {}

  virtual bool HasInvite() const { return static_cast<bool>(m_DirectInvite); }
  virtual bool HasDirectInvite() const { return static_cast<bool>(m_DirectInvite); }
  // The most recent direct invitation, or null. It is handed over once, so that one invitation is
  // prompted once.
  virtual std::shared_ptr<InviteData> GetDirectInvite() { return std::move(m_DirectInvite); }
  // A direct invitation has arrived; it replaces one not yet prompted.
  void AddDirectInvite(std::shared_ptr<InviteData> invite) { m_DirectInvite = std::move(invite); }

 private:
  std::shared_ptr<InviteData> m_DirectInvite;
};

}  // namespace Vantor
