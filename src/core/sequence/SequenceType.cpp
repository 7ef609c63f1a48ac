#include "core/sequence/SequenceType.h"

#include "core/korvet/Format.h"

namespace Vantor {

// GetNextSequenceText is defined with the sequences' texts (src/registry/SequenceTexts.cpp).
std::string SequenceTypeExtension::GetName(SequenceType type) {
  std::string_view name = Korvet::EnumMemberName(type);
  return name.empty() ? std::to_string(static_cast<int32_t>(type)) : std::string(name);
}

}  // namespace Vantor
