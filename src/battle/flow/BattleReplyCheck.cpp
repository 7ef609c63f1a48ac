/*
 * Vets a battle server's endpoint and credential before anything connects with them. Replies end
 * up in Of, which stops at the first failed condition, and each refusal goes through Fail, so it
 * is logged once and returned with usable false.
 */
#include "battle/flow/BattleReplyCheck.h"

#include "battle/flow/BattleConnectionSettings.h"
#include "battle/flow/WebSocketManager.h"
#include "core/korvet/Debug.h"
#include "platform/services/web/WebEncoding.h"

namespace Vantor::ConnectionDatas {

BattleReplyCheck BattleReplyCheck::Fail(std::string reason) {
  Debug::LogWarning("[BattleReplyCheck] battle server reply refused: " + reason);
  return BattleReplyCheck{false, std::move(reason)};
}

BattleReplyCheck BattleReplyCheck::Of(const std::optional<std::string>& endpoint,
                                      const std::optional<std::string>& credential, std::string_view credentialName) {
  // Presence is settled first because the lines below dereference endpoint and call back() on it,
  // which is undefined for an empty string.
  if (!credential || credential->empty()) return Fail("empty " + std::string(credentialName));
  if (!endpoint || endpoint->empty()) return Fail("empty endpoint");
  if (!plat::web::ParseUrl(*endpoint)) return Fail("endpoint is not an absolute URL");
  // The connection appends its path ("matching", "reversion" ...) to the text as it stands.
  if (endpoint->back() != '/' || endpoint->find_first_of("?#") != std::string::npos)
    return Fail("endpoint does not end with \"/\"");
  if (!IsBattleUrlAllowed(*endpoint, BattleConnectionSettings::Current().AllowPlainLoopback))
    return Fail("endpoint scheme refused: wss, or ws to a loopback host with the plain-loopback setting on");
  return BattleReplyCheck{true, {}};
}

// For this result type overload resolution prefers this plain function to the header's template,
// so the session is read instead of a token.
BattleReplyCheck CheckBattleReply(const std::shared_ptr<ReversionParameter>& reversion) {
  if (!reversion) return BattleReplyCheck::Fail("no result");
  return BattleReplyCheck::Of(reversion->endpoint, reversion->session, "session");
}

}  // namespace Vantor::ConnectionDatas
