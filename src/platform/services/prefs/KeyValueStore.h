#pragma once
// Integers, floats and texts under key texts. Writes are seen at once and become durable on Save(), which
// writes the whole store in one SQLite transaction; a failing Save leaves the last saved file as it was.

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
using Value = std::variant<std::int32_t, float, std::string>;
}  // namespace detail

class KeyValueStore final : public Store {
 public:
  // ":memory:" keeps nothing between runs. A file is made 0600; its folder should be the 0700 data folder.
  explicit KeyValueStore(std::filesystem::path file);
  ~KeyValueStore() override;
  KeyValueStore(const KeyValueStore&) = delete;
  KeyValueStore& operator=(const KeyValueStore&) = delete;

  // The engine's store: "prefs.db" in the persistent data folder.
  static KeyValueStore& Default();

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

  const std::filesystem::path& file() const { return file_; }

 private:
  std::filesystem::path file_;
  std::map<std::string, detail::Value> values_;
  std::unique_ptr<detail::Database> db_;
};

std::string Base64Encode(const std::vector<std::uint8_t>& data);
// Null when the text is not base64.
std::unique_ptr<std::vector<std::uint8_t>> Base64Decode(const std::string& text);

}  // namespace plat::prefs
