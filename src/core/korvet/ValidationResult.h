#pragma once
// Result records of rule checks (the deck validator and others), and the rule runner's interfaces.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Korvet {

struct ValidationError {
  std::string title;
  std::string message;
  uint32_t code = 0;
};

struct ValidationResult {
  bool valid = false;
  std::optional<ValidationError> error;  // none when valid
};

// One rule: holds or not, with the error to show when not.
class IValidationRule {
 public:
  virtual ~IValidationRule() = default;
  virtual ValidationError error() const = 0;
  virtual bool Validate() = 0;
};

// Runs its rules in the order added and reports the first that fails.
class IValidator {
 public:
  virtual ~IValidator() = default;
  virtual IValidator& AddRule(std::shared_ptr<IValidationRule> rule) = 0;
  virtual ValidationResult Validate() = 0;
};

}  // namespace Korvet
