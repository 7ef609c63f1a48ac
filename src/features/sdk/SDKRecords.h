#pragma once
// The role and payment records handed to the channel adapter.

#include <cstdint>
#include <optional>
#include <string>

namespace Vantor::SDK {

struct PayData {
  std::optional<std::string> orderId;
  std::optional<std::string> productId;
  std::optional<std::string> productName;
  std::optional<std::string> productDesc;
  std::optional<std::string> quantifier;
  int32_t count = 0;
  int32_t amount = 0;
  int32_t price = 0;
  std::optional<std::string> playerName;
  std::optional<std::string> callbackUrl;
  std::optional<std::string> extraParam;
  std::optional<std::string> sign;

  static PayData GetDefault();
  // amount / count by integer division; 0 when count is 0.
  static int32_t UnitPrice(int32_t amount, int32_t count);
  bool operator==(const PayData&) const = default;
};

struct PlayerData {
  std::optional<std::string> playerName;
  int32_t playerLevel = 0;
  int32_t roleId = 0;
  int32_t serverId = 0;
  std::optional<std::string> serverName;
  int64_t createTime = 0;

  static PlayerData GetDefault();
  // The low 32 bits of the player's id, read as signed.
  static int32_t RoleIdOf(int64_t playerId);
  bool operator==(const PlayerData&) const = default;
};

}  // namespace Vantor::SDK
