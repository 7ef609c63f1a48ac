#pragma once
// Per-engine home of the two stores, opened on first use in the persistent data folder.

#include <memory>

#include "platform/services/prefs/KeyValueStore.h"
#include "platform/services/prefs/ProtectedStore.h"

namespace plat::prefs {

class PrefsService {
 public:
  KeyValueStore& store();
  ProtectedStore& protectedStore();

 private:
  std::unique_ptr<KeyValueStore> store_;
  std::unique_ptr<ProtectedStore> protected_;
};

}  // namespace plat::prefs
