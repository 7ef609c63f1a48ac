/*
 * Holds the credential of a profile lookup and picks the URL by its kind. The token constructor
 * files the token by type, Uri switches on the stored ConnectionType, and SetHarwickIdToken can
 * supply a token that was not known at construction.
 */
#include "net/TakeOverProfileConnectionBase.h"

#include <stdexcept>

#include "core/korvet/Format.h"
#include "net/HttpManager.h"

namespace Vantor::ConnectionDatas {

namespace {

std::string TypeName(TakeOverProfileConnectionBase::TakeOverConnectionType type) {
  // The name is empty for a value without a member; its digits then keep the exception text
  // meaningful.
  const std::string_view name = Korvet::EnumMemberName(type);
  return name.empty() ? std::to_string(static_cast<int32_t>(type)) : std::string(name);
}

}  // namespace

TakeOverProfileConnectionBase::TakeOverProfileConnectionBase(TakeOverConnectionType type, std::string emailOrId,
                                                             std::string password)
    : ConnectionType(type), EmailOrId(std::move(emailOrId)), Password(std::move(password)) {}

TakeOverProfileConnectionBase::TakeOverProfileConnectionBase(TakeOverConnectionType type, std::string token) {
  switch (type) {
    case TakeOverConnectionType::TWITTER:
    case TakeOverConnectionType::LINE:
      ConnectionType = type;
      IdToken = std::move(token);
      break;
    case TakeOverConnectionType::HARWICK_ID:
      ConnectionType = type;
      HarwickIdToken = std::move(token);
      break;
    default:
      // TAKE_OVER_ID ends here too, as it has no token field.
      throw std::invalid_argument(Korvet::Format("ConnectionType:{0} は使えません", TypeName(type)));
  }
}

std::string TakeOverProfileConnectionBase::Uri() const {
  using AuthUrl = WWWKit::HttpDefine::AuthUrl;
  switch (ConnectionType) {
    case TakeOverConnectionType::TWITTER:
    case TakeOverConnectionType::LINE:
      return AuthUrl::IdTokenProfile();
    case TakeOverConnectionType::TAKE_OVER_ID:
      return AuthUrl::TakeOverIdProfile();
    case TakeOverConnectionType::HARWICK_ID:
      return AuthUrl::HarwickIdProfile();
  }
  // Reached for a value outside the cases above, which the three-argument constructor takes
  // unchecked.
  return HttpManager::HostUrl() + "rpc";
}

// True for a HARWICK_ID record built from ID and password until a non-empty token is set; an empty
// token given at construction counts as missing.
bool TakeOverProfileConnectionBase::NeedHarwickIdTokenConnection() const {
  return ConnectionType == TakeOverConnectionType::HARWICK_ID && HarwickIdToken.empty();
}

}  // namespace Vantor::ConnectionDatas
