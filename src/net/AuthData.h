#pragma once

#include <optional>
#include <string>

#include "core/korvet/FieldTable.h"

namespace Vantor {

// The device account: its id and password. Kept only in the protected part of the local store.
struct AuthData {
  std::optional<std::string> uuid = std::string();
  std::optional<std::string> pw = std::string();

  AuthData() = default;
  AuthData(std::optional<std::string> u, std::optional<std::string> p);

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<AuthData>(Field("uuid", &AuthData::uuid), Field("pw", &AuthData::pw));
  }
  bool operator==(const AuthData&) const = default;
};

}  // namespace Vantor
