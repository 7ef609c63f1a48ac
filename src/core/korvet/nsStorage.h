#pragma once
// Free storage of the device.

#include <cstdint>

namespace Korvet {

class nsStorage {
 public:
  // Whole megabytes available to the application on the file system of its temporary cache folder,
  // remainder dropped.
  static int64_t GetFreeDiscSpaceMB();
};

}  // namespace Korvet
