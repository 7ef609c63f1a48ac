#pragma once
// Whether a reply that names a battle server (a start, room or rematch result, or the login's unfinished
// battle) can be connected with. A failed check gives a reason that holds no value of the reply (no
// token, session or address) and logs only that reason; its sender then opens no connection.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "api/ReversionParameter.h"

namespace Vantor::ConnectionDatas {

struct BattleReplyCheck {
  bool usable = false;
  std::string reason;  // empty when usable
  explicit operator bool() const { return usable; }

  // The endpoint must be an absolute URL whose path ends with "/", with scheme "wss", or "ws" to a
  // loopback host while the battle connection's plain-loopback setting is on; the credential (token or
  // session, named by `credentialName`) must not be empty.
  static BattleReplyCheck Of(const std::optional<std::string>& endpoint, const std::optional<std::string>& credential,
                             std::string_view credentialName);
  static BattleReplyCheck Fail(std::string reason);
};

// A start, room or rematch result: its endpoint and token.
template <class R>
BattleReplyCheck CheckBattleReply(const std::shared_ptr<R>& result) {
  if (!result) return BattleReplyCheck::Fail("no result");
  return BattleReplyCheck::Of(result->endpoint, result->token, "token");
}

// The login's unfinished battle: its endpoint and session.
BattleReplyCheck CheckBattleReply(const std::shared_ptr<ReversionParameter>& reversion);

}  // namespace Vantor::ConnectionDatas
