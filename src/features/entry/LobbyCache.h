#pragma once
// The lobby request every way into a room leaves under CacheKey::LobbyEnter, and the lobby's own state.
// The lobby sequence only reads the request, so it survives the battle as the base of a rematch.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "battle/flow/Player.h"
#include "sequence/SequenceChange.h"
#include "core/sequence/SequenceType.h"

namespace Vantor {

class VM;

struct LobbyCache {
  enum class ConnectionType : int32_t { Host = 0, Guest = 1 };

  ConnectionType connectionType = ConnectionType::Host;
  std::string endpoint;
  std::string token;
  int32_t roomId = 0;
  bool reMatch = false;

  // For logs: everything but the token.
  std::string ToString() const;

  // A guest's request from a join reply (endpoint and token, none read as empty) and the room number shown.
  template <class R>
  static LobbyCache GuestOf(const std::shared_ptr<R>& result, int32_t roomId) {
    LobbyCache cache;
    cache.connectionType = ConnectionType::Guest;
    if (result) {
      cache.endpoint = result->endpoint.value_or("");
      cache.token = result->token.value_or("");
    }
    cache.roomId = roomId;
    return cache;
  }
};

struct LobbyData {
  bool isHost = false;
  std::string endpoint;
  std::string token;
  int32_t roomId = 0;
  int64_t deckId = 0;  // 0 or less: none chosen
  std::shared_ptr<Player> player;    // this player in the room, or none yet
  std::shared_ptr<Player> opponent;  // the other player, or none
};

// Stores `cache` under LobbyEnter and changes to the Lobby sequence.
void EnterLobby(VM* vm, const LobbyCache& cache, bool force);

}  // namespace Vantor
