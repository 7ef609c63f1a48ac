#pragma once
// The same operations as KeyValueStore, for credentials and identity data: each value is sealed with
// AES-256-GCM (bound to its key text) under a 32-byte key kept in its own 0600 file. A value that does
// not open (tampered, other key file) reads as absent, with a warning naming only its key.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/services/prefs/ValueMap.h"

namespace plat::prefs {

namespace detail {
class Database;
}

class ProtectedStore final : public ValueMapStore {
 public:
  // keyFile is made with 32 random bytes when absent. ":memory:" as file keeps nothing.
  ProtectedStore(std::filesystem::path file, std::filesystem::path keyFile);
  ~ProtectedStore() override;
  ProtectedStore(const ProtectedStore&) = delete;
  ProtectedStore& operator=(const ProtectedStore&) = delete;

  // The engine's store: "protected.db" and "protected.key" in the persistent data folder.
  static ProtectedStore& Default();

  bool Save() override;

 private:
  std::filesystem::path file_;
  std::vector<std::uint8_t> key_;
  std::unique_ptr<detail::Database> db_;
};

}  // namespace plat::prefs
