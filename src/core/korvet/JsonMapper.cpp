/*
 * Parses JSON text into a node, rethrowing nlohmann's exceptions as JsonException so callers
 * handle one type.
 */
#include "core/korvet/JsonMapper.h"

namespace Korvet {

JsonData JsonMapper::Parse(std::string_view json) {
  try {
    return JsonData::parse(json.begin(), json.end());
  } catch (const nlohmann::json::exception& e) {
    throw JsonException(std::string("JSON: ") + e.what());
  }
}

}  // namespace Korvet
