#pragma once

#include <cstdint>
#include <string>

namespace Vantor {

// One room invitation held by the invitation manager.
struct InviteData {
  int64_t id = 0;          // the manager's local number; 0 for invitations read from the server's list
  bool direct = false;     // offered at once in a prompt
  int64_t invite_id = 0;   // the server's id, sent back to join
  std::string display_id;  // the inviting player's public id in decimal; key of the manager's table
  std::string user_name;
  int32_t avatar_id = 0;
  int32_t title_id = 0;
  int32_t rank = 0;

  std::string ToString() const;
};

}  // namespace Vantor
