#include "core/korvet/nsStorage.h"

#include <filesystem>
#include <system_error>

#include "platform/services/device/Device.h"

namespace Korvet {

int64_t nsStorage::GetFreeDiscSpaceMB() {
  // The engine has no cache folder of its own; the system's temporary folder stands in for it.
  std::error_code ec;
  std::filesystem::path cache = std::filesystem::temp_directory_path(ec);
  if (ec) cache = "/tmp";
  const std::uint64_t bytes = plat::device::Storage::FreeBytes(cache);
  return static_cast<int64_t>(bytes / (1024ull * 1024ull));
}

}  // namespace Korvet
