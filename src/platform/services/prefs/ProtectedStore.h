#pragma once
// The same operations as KeyValueStore, for credentials and identity data: each value is sealed with
// AES-256-GCM (bound to its key text) under a 32-byte key kept in its own 0600 file. A value that does
// not open (tampered, other key file) reads as absent, with a warning naming only its key.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/services/prefs/Store.h"

namespace plat::prefs {

namespace detail {
class Database;
}

class ProtectedStore final : public Store {
 public:
  // keyFile is made with 32 random bytes when absent. ":memory:" as file keeps nothing.
  ProtectedStore(std::filesystem::path file, std::filesystem::path keyFile);
  ~ProtectedStore() override;
  ProtectedStore(const ProtectedStore&) = delete;
  ProtectedStore& operator=(const ProtectedStore&) = delete;

  // The engine's store: "protected.db" and "protected.key" in the persistent data folder.
  static ProtectedStore& Default();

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
  bool Save() override;

 private:
  using Value = std::variant<std::int32_t, float, std::string>;
  std::filesystem::path file_;
  std::vector<std::uint8_t> key_;
  std::map<std::string, Value> values_;
  std::unique_ptr<detail::Database> db_;
};

}  // namespace plat::prefs
