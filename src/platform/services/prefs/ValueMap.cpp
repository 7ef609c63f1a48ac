/*
 * Implements the typed getters and setters over one map from key text to variant, which the
 * derived stores fill on load and read on save. Nothing here does file work or takes a lock.
 */
#include "platform/services/prefs/ValueMap.h"

#include <utility>

#include "platform/services/prefs/KeyValueStore.h"

namespace plat::prefs {

// Matches the held type exactly and never converts: after SetInt("a", 3), GetFloat("a", 1.5f)
// gives 1.5, not 3.
template <class T>
T ValueMapStore::Get(const std::string& key, const T& defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  if (auto* v = std::get_if<T>(&it->second)) return *v;
  return defaultValue;
}

// Assignment replaces the old value together with its kind, as in the other setters.
void ValueMapStore::SetInt(const std::string& key, std::int32_t value) { values_[key] = value; }
std::int32_t ValueMapStore::GetInt(const std::string& key, std::int32_t defaultValue) const {
  return Get(key, defaultValue);
}
void ValueMapStore::SetFloat(const std::string& key, float value) { values_[key] = value; }
float ValueMapStore::GetFloat(const std::string& key, float defaultValue) const { return Get(key, defaultValue); }
void ValueMapStore::SetString(const std::string& key, std::string value) { values_[key] = std::move(value); }
std::string ValueMapStore::GetString(const std::string& key, const std::string& defaultValue) const {
  return Get(key, defaultValue);
}

void ValueMapStore::SetBytes(const std::string& key, const std::vector<std::uint8_t>& value) {
  values_[key] = Base64Encode(value);
}

// Bytes share the text kind, so a text set through SetString is decoded too if it is valid base64.
std::unique_ptr<std::vector<std::uint8_t>> ValueMapStore::GetBytes(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return nullptr;
  auto* v = std::get_if<std::string>(&it->second);
  return v ? Base64Decode(*v) : nullptr;
}

// True for a value of whatever kind, even where a getter of another kind would return its default.
bool ValueMapStore::HasKey(const std::string& key) const { return values_.count(key) != 0; }
void ValueMapStore::DeleteKey(const std::string& key) { values_.erase(key); }
void ValueMapStore::DeleteAll() { values_.clear(); }

}  // namespace plat::prefs
