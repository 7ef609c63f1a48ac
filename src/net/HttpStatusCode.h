#pragma once
// Response codes that the HTTP engine treats specially.

#include <array>

namespace WWWKit {

class HttpStatusCode {
 public:
  // Re-login and re-send.
  static constexpr std::array<int, 3> ErrorStatusCodeAuth{0, 401, -1012};
  // User reset.
  static constexpr std::array<int, 1> ErrorStatusCodeServerUpgrade{426};
  // An error after the time-out has passed counts as a time-out.
  static constexpr std::array<int, 2> ErrorStatusCodeTimeout{0, -1001};
};

}  // namespace WWWKit
