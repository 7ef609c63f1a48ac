/*
 * Fills the payment and role records' defaults and derives their computed fields.
 */
#include "features/sdk/SDKRecords.h"

namespace Vantor::SDK {

PayData PayData::GetDefault() {
  PayData d;
  d.productName = "水晶";
  d.productDesc = "无";
  d.quantifier = "颗";
  d.callbackUrl = std::string();
  return d;
}

int32_t PayData::UnitPrice(int32_t amount, int32_t count) {
  // Wide division: INT32_MIN / -1 would overflow.
  return count == 0 ? 0 : static_cast<int32_t>(static_cast<int64_t>(amount) / count);
}

PlayerData PlayerData::GetDefault() {
  PlayerData d;
  d.playerLevel = 1;
  d.serverId = 1;
  d.serverName = "Brimvale";
  return d;
}

int32_t PlayerData::RoleIdOf(int64_t playerId) {
  // Going through unsigned keeps just the low 32 bits: 4294967297 gives 1, and 4294967295 gives
  // -1, so ids that differ by 2^32 share a role id.
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(playerId) & 0xFFFFFFFFu));
}

}  // namespace Vantor::SDK
