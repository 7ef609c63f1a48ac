#pragma once

#include <stdexcept>

namespace Vantor {

// A case the client does not handle yet (a colour kind, a skill type, an attack target type).
class NotImplementedError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

}  // namespace Vantor
