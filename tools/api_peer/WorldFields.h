#pragma once
// Reading the integer fields of the worlds' JSON rows.

#include <cstdint>

#include <nlohmann/json.hpp>

namespace api_peer {

// The integer (a boolean as 0 or 1) under `key` of an object row; `otherwise` for anything else.
inline int64_t IntOf(const nlohmann::json& object, const char* key, int64_t otherwise = 0) {
  if (!object.is_object() || !object.contains(key)) return otherwise;
  const nlohmann::json& v = object[key];
  if (v.is_number_integer()) return v.get<int64_t>();
  if (v.is_boolean()) return v.get<bool>() ? 1 : 0;
  return otherwise;
}

}  // namespace api_peer
