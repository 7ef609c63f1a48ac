#include "net/AuthData.h"

#include <utility>

namespace Vantor {

AuthData::AuthData(std::optional<std::string> u, std::optional<std::string> p) : uuid(std::move(u)), pw(std::move(p)) {}

}  // namespace Vantor
