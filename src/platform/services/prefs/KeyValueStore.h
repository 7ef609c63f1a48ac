#pragma once
// Integers, floats and texts under key texts. Writes are seen at once and become durable on Save(), which
// writes the whole store in one SQLite transaction; a failing Save leaves the last saved file as it was.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/prefs/ValueMap.h"

namespace plat::prefs {

namespace detail {
class Database;
}  // namespace detail

class KeyValueStore final : public ValueMapStore {
 public:
  // ":memory:" keeps nothing between runs. A file is made 0600; its folder should be the 0700 data folder.
  explicit KeyValueStore(std::filesystem::path file);
  ~KeyValueStore() override;
  KeyValueStore(const KeyValueStore&) = delete;
  KeyValueStore& operator=(const KeyValueStore&) = delete;

  // The engine's store: "prefs.db" in the persistent data folder.
  static KeyValueStore& Default();

  bool Save() override;

  const std::filesystem::path& file() const { return file_; }

 private:
  std::filesystem::path file_;
  std::unique_ptr<detail::Database> db_;
};

std::string Base64Encode(const std::vector<std::uint8_t>& data);
// Null when the text is not base64.
std::unique_ptr<std::vector<std::uint8_t>> Base64Decode(const std::string& text);

}  // namespace plat::prefs
