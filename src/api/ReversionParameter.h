#pragma once
// The battle the player left unfinished, as the login result names it: the session to resume and the
// battle server to resume it on.

#include <optional>
#include <string>

#include "core/korvet/FieldTable.h"

namespace Vantor::ConnectionDatas {

struct ReversionParameter {
  std::optional<std::string> session;
  std::optional<std::string> endpoint;

  static constexpr auto Fields() {
    using namespace MessagePack;
    return FieldTable<ReversionParameter>(Field("session", &ReversionParameter::session),
                                          Field("endpoint", &ReversionParameter::endpoint));
  }
  bool operator==(const ReversionParameter&) const = default;
};

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::ReversionParameter;
}
