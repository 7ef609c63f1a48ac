#pragma once
// The typed values both stores keep in memory between loads and saves: an int, a float or a text under each
// key text. A value read as another kind than it holds reads as the default.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/services/prefs/Store.h"

namespace plat::prefs {

class ValueMapStore : public Store {
 public:
  void SetInt(const std::string& key, std::int32_t value) override;
  std::int32_t GetInt(const std::string& key, std::int32_t defaultValue = 0) const override;
  void SetFloat(const std::string& key, float value) override;
  float GetFloat(const std::string& key, float defaultValue = 0.0f) const override;
  void SetString(const std::string& key, std::string value) override;
  std::string GetString(const std::string& key, const std::string& defaultValue = {}) const override;
  void SetBytes(const std::string& key, const std::vector<std::uint8_t>& value) override;
  std::unique_ptr<std::vector<std::uint8_t>> GetBytes(const std::string& key) const override;

  bool HasKey(const std::string& key) const override;
  void DeleteKey(const std::string& key) override;
  void DeleteAll() override;

 protected:
  using Value = std::variant<std::int32_t, float, std::string>;
  std::map<std::string, Value> values_;

 private:
  template <class T>
  T Get(const std::string& key, const T& defaultValue) const;
};

}  // namespace plat::prefs
