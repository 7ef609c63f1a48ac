#pragma once
// The base of the ordinary calls. Like every record base, it reads the API base URL at each call.

#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "data/connection/RPCParameter.h"

namespace Vantor::ConnectionDatas {

class BattleFreeMatch;

// Ordinary calls: API base URL + "rpc", authenticated.
class ConnectionBase : public RPCParameter {
 public:
  WWWKit::WWWClient::HttpMethod HttpMethod() const override { return WWWKit::WWWClient::HttpMethod::POST; }
  std::string Uri() const override;
};

}  // namespace Vantor::ConnectionDatas

// The union of the ordinary records; its one case is BattleFreeMatch.
template <>
struct Vantor::MessagePack::UnionOf<Vantor::ConnectionDatas::ConnectionBase> {
  static constexpr std::string_view kTypeName = "global::Vantor.ConnectionDatas.ConnectionBase";
  using Cases = std::tuple<UnionCase<0, Vantor::ConnectionDatas::BattleFreeMatch>>;
};
