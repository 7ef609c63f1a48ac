/*
 * Passes entry data to the lobby through the VM's cache. EnterLobby stores a copy, so the caller's
 * object may be a local.
 */
#include "features/entry/LobbyCache.h"

#include "core/app/VM.h"
#include "core/korvet/CacheManager.h"
#include "core/korvet/Format.h"
#include "sequence/SequenceManager.h"

namespace Vantor {

std::string LobbyCache::ToString() const {
  return Korvet::Format("ConnectionType:{0} Endpoint:{1} RoomId:{2} ReMatch:{3}",
                        connectionType == ConnectionType::Host ? "Host" : "Guest", endpoint, roomId, reMatch);
}

void EnterLobby(VM* vm, const LobbyCache& cache, bool force) {
  // Stored before the change is requested, so the data is in place when the lobby starts. Without
  // a cache the change is requested all the same.
  if (vm && vm->cache) vm->cache->Set(CacheKey::LobbyEnter, std::make_shared<LobbyCache>(cache));
  ChangeSequenceWithItsEffect(vm, SequenceType::Lobby, force);
}

}  // namespace Vantor
