#pragma once
// Holds the room invitations the player has received: one per inviting player (keyed by public id), and
// the direct ones waiting for their prompt, oldest first. Every change publishes the held list through the
// hub's invitation event. Main thread only. At most kMaxDirectInvites direct ones wait: a further one
// drops the oldest waiting.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "api/BattleInviteList.h"
#include "core/tree/NUIBehaviour.h"
#include "features/entry/InviteData.h"

namespace Vantor {

class VM;

class InviteManager : public NUIBehaviour {
 public:
  static constexpr size_t kMaxDirectInvites = 16;

  InviteManager(IBehaviour* parent, eng::Transform* transform) : NUIBehaviour(parent, transform) {}

  // Stores the invitation under its display id (replacing one from the same player), queues it when
  // direct, and publishes the list.
  void OnMessageReceived(std::shared_ptr<InviteData> data);
  // An invitation as a key-value message; std::invalid_argument naming the first key missing or not
  // parsing (nothing is stored then; the local number is used up all the same). Off the main thread it is
  // refused with std::logic_error before anything is read.
  void OnMessageReceived(const std::map<std::string, std::string>& message);
  // The server's list: each entry held as a listed invitation with local number 0, in list order.
  void OnListReceived(const std::vector<std::shared_ptr<BattleInviteList::RoomInvite>>& invites);

  virtual bool HasInvite() const { return !list.empty(); }
  virtual bool HasDirectInvite() const { return !directList.empty(); }
  // The newest direct invitation, or null.
  virtual std::shared_ptr<InviteData> GetDirectInvite();
  // Drops the queued direct invitation with data's local number from both tables and publishes; nothing
  // when none is queued.
  void RemoveDirectInvite(const InviteData& data);
  // A direct invitation has arrived (the key-value road's last step).
  void AddDirectInvite(std::shared_ptr<InviteData> invite);
  // Empties both tables and publishes the empty list.
  void ClearInvite();

  // The held invitations in key order.
  std::vector<std::shared_ptr<InviteData>> Invites() const;

  int64_t id = 0;
  std::map<std::string, std::shared_ptr<InviteData>> list;
  std::vector<std::shared_ptr<InviteData>> directList;

 private:
  void Publish() const;
};

// Whether the VM's invitation holder holds any invitation; false without one.
bool HoldsInvitation(VM* vm);

}  // namespace Vantor
