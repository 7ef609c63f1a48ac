#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace plat::prefs {

// What the plain and the protected store have in common, so callers can take either.
class Store {
 public:
  virtual ~Store() = default;

  virtual void SetInt(const std::string& key, std::int32_t value) = 0;
  virtual std::int32_t GetInt(const std::string& key, std::int32_t defaultValue = 0) const = 0;
  virtual void SetFloat(const std::string& key, float value) = 0;
  virtual float GetFloat(const std::string& key, float defaultValue = 0.0f) const = 0;
  virtual void SetString(const std::string& key, std::string value) = 0;
  virtual std::string GetString(const std::string& key, const std::string& defaultValue = {}) const = 0;
  // Byte strings are kept as base64 texts (the store has no byte kind); absent or not base64: null.
  virtual void SetBytes(const std::string& key, const std::vector<std::uint8_t>& value) = 0;
  virtual std::unique_ptr<std::vector<std::uint8_t>> GetBytes(const std::string& key) const = 0;

  virtual bool HasKey(const std::string& key) const = 0;
  virtual void DeleteKey(const std::string& key) = 0;
  virtual void DeleteAll() = 0;
  // False (with a warning) when the file could not be written; the values stay in memory.
  virtual bool Save() = 0;
};

}  // namespace plat::prefs
