#pragma once
// Result records of rule checks (the deck validator and others).

#include <cstdint>
#include <string>

namespace Korvet {

struct ValidationError {
  std::string title;
  std::string message;
  uint32_t code = 0;
};

struct ValidationResult {
  bool valid = false;
  ValidationError error;  // set when not valid
};

}  // namespace Korvet
