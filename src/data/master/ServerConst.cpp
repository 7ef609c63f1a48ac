/*
 * Serves the server constants from the record that the HTTP manager holds. Each getter hands Read
 * a pointer to one field and a fallback; Read fetches the record through Get on every call, so
 * nothing is cached here.
 */
#include "data/master/ServerConst.h"

#include "core/app/Core.h"
#include "core/app/VM.h"
#include "net/HttpManager.h"

namespace Vantor {

namespace {

// The fallback covers only a missing record: a field that holds 0 is returned as 0. With max_deck
// at 30, MAX_DECK gives 30; with no record it gives 0.
int32_t Read(int32_t ServerConstDefine::*field, int32_t absent) {
  // The local shared_ptr keeps the record alive until the field is read, even if the manager drops
  // its own reference meanwhile.
  const std::shared_ptr<ServerConstDefine> record = ServerConst::Get();
  return record ? (*record).*field : absent;
}

}  // namespace

std::shared_ptr<ServerConstDefine> ServerConst::Get() {
  // The tests run left to right, so vm() is asked only once the core is enabled, and httpManager()
  // only after both pass.
  if (!Core::IsEnable() || !Core::vm()) return nullptr;
  NodeRef<HttpManager> http = Core::httpManager();
  return http ? http->serverConstDefine() : nullptr;
}

int32_t ServerConst::MAX_DECK() { return Read(&ServerConstDefine::max_deck, 0); }
int32_t ServerConst::MAX_DECK_BUILD_CARD() { return Read(&ServerConstDefine::max_deck_build_card, 0); }
int32_t ServerConst::MAX_DECK_CARD() { return Read(&ServerConstDefine::max_deck_card, 0); }
int32_t ServerConst::MAX_CARD_POSSESSED() { return Read(&ServerConstDefine::max_card_possessed, 0); }
int32_t ServerConst::DECK_EXTRA_UPPER_LIMIT() { return Read(&ServerConstDefine::deck_extra_upper_limit, 0); }
int32_t ServerConst::MAX_SAME_CARD() { return Read(&ServerConstDefine::max_same_card, 0); }
int32_t ServerConst::MAX_DECK_NAME() { return Read(&ServerConstDefine::max_deck_name, 0); }
int32_t ServerConst::MIN_DECK_NAME() { return Read(&ServerConstDefine::min_deck_name, 0); }
int32_t ServerConst::MAX_DECK_SHARED() { return Read(&ServerConstDefine::max_deck_shared, 0); }
int32_t ServerConst::MAX_RECEIVED_GIFT() { return Read(&ServerConstDefine::max_received_gift, 0); }
int32_t ServerConst::FRIEND_LIMIT() { return Read(&ServerConstDefine::friend_limt, 0); }
int32_t ServerConst::FRIEND_REQUEST_LIMIT() { return Read(&ServerConstDefine::friend_request_limt, 0); }
int32_t ServerConst::FRIEND_RECEIVE_LIMIT() { return Read(&ServerConstDefine::friend_receive_limt, 0); }
int32_t ServerConst::FRIEND_BATTLE_HISTORY() { return Read(&ServerConstDefine::friend_battle_history, 0); }
int32_t ServerConst::MAX_PLAYER_NAME() { return Read(&ServerConstDefine::max_player_name, 0); }
// Readable before login: the web pages and the battle decoders need a version from the first screen on.
int32_t ServerConst::INFORMATION_VERSION() { return Read(&ServerConstDefine::information_version, 1); }
int32_t ServerConst::BATTLE_VERSION() { return Read(&ServerConstDefine::battle_version, 1); }

}  // namespace Vantor
