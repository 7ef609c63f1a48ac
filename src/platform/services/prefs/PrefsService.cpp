/*
 * Makes each of the two stores on first use and returns the same object afterwards; without a data
 * folder, InData gives ":memory:" in place of a file path.
 */
#include "platform/services/prefs/PrefsService.h"

#include <filesystem>

#include "platform/engine/core/Application.h"

namespace plat::prefs {

namespace {
std::filesystem::path InData(const char* name) {
  std::string dir = eng::Application::persistentDataPath();
  if (dir.empty()) return ":memory:";
  return std::filesystem::path(dir) / name;
}
}  // namespace

KeyValueStore& PrefsService::store() {
  if (!store_) store_ = std::make_unique<KeyValueStore>(InData("prefs.db"));
  return *store_;
}

ProtectedStore& PrefsService::protectedStore() {
  if (!protected_) {
    std::filesystem::path file = InData("protected.db");
    // A store in memory gets an empty key path, so no key file is named for it.
    std::filesystem::path key = file == ":memory:" ? std::filesystem::path() : InData("protected.key");
    protected_ = std::make_unique<ProtectedStore>(file, key);
  }
  return *protected_;
}

}  // namespace plat::prefs
