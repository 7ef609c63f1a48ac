// A gzip JSON local file and its backup as a damaged disk may leave them. Load either gives the record or
// false with the default record, and never touches either file; after a good load a save keeps the old main
// file as the backup and writes a file that loads back to the same record.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "core/korvet/nsGZipUtility.h"
#include "core/korvet/nsLocalFile.h"
#include "core/korvet/FieldTable.h"

namespace {

namespace fs = std::filesystem;

struct Entry {
  int64_t id = 0;
  std::string title;
  double rate = 0;
  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<Entry>(Field("id", &Entry::id), Field("title", &Entry::title), Field("rate", &Entry::rate));
  }
  bool operator==(const Entry&) const = default;
};

// The shape of a favourites list: counters, a text, a list of ids and nested records.
struct Favourites {
  int32_t count = 0;
  bool enabled = false;
  std::optional<std::string> name;
  std::optional<std::vector<int64_t>> ids;
  std::vector<std::shared_ptr<Entry>> entries;
  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<Favourites>(Field("count", &Favourites::count), Field("enabled", &Favourites::enabled),
                                  Field("name", &Favourites::name), Field("ids", &Favourites::ids),
                                  Field("entries", &Favourites::entries));
  }
};

bool Same(const Favourites& a, const Favourites& b) {
  if (a.count != b.count || a.enabled != b.enabled || a.name != b.name || a.ids != b.ids ||
      a.entries.size() != b.entries.size())
    return false;
  for (size_t i = 0; i < a.entries.size(); ++i) {
    if (!a.entries[i] != !b.entries[i]) return false;
    if (a.entries[i] && !(*a.entries[i] == *b.entries[i])) return false;
  }
  return true;
}

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "local_file: %s\n", what);
  std::abort();
}

std::optional<std::vector<uint8_t>> ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return std::nullopt;
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const fs::path& p, const std::vector<uint8_t>& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

const fs::path& Dir() {
  static const fs::path dir = [] {
    const fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    fs::path d = base / ("vantor-fuzz-localfile-" + std::to_string(::getpid()));
    fs::create_directories(d);
    std::atexit([] {
      std::error_code ec;
      fs::remove_all(Dir(), ec);
    });
    return d;
  }();
  return dir;
}

}  // namespace

// Input: one flags byte (bit 0 main file present, bit 1 backup present, bit 2 the harness gzips the contents
// so the search reaches the JSON reader at once), one byte giving where the bytes split between the two files,
// then the bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const uint8_t flags = data[0];
  const size_t split = std::min<size_t>(data[1] * 4, size - 2);
  auto contents = [&](const uint8_t* p, size_t n) {
    if (flags & 4) return fuzz::StoredGzip(std::span<const uint8_t>(p, n));
    return std::vector<uint8_t>(p, p + n);
  };
  const fs::path main = Dir() / "config.db";
  const fs::path backup = Dir() / "config.db.temp";
  std::error_code ec;
  fs::remove(main, ec);
  fs::remove(backup, ec);
  if (flags & 1) WriteFile(main, contents(data + 2, split));
  if (flags & 2) WriteFile(backup, contents(data + 2 + split, size - 2 - split));
  const auto mainBefore = ReadFile(main);
  const auto backupBefore = ReadFile(backup);

  Korvet::nsLocalFile<Favourites> file(main.string(), ".temp");
  const bool loaded = file.Load();
  if (ReadFile(main) != mainBefore || ReadFile(backup) != backupBefore) Fail("load changed a file");
  if (!file.data) Fail("load left no record");
  if (!loaded) {
    if (!Same(*file.data, Favourites())) Fail("failed load kept a record other than the default");
    return 0;
  }

  const Favourites first = *file.data;
  if (!file.Save()) Fail("a loaded record does not save");
  if (ReadFile(backup) != mainBefore && mainBefore) Fail("the backup is not the file before the save");
  Korvet::nsLocalFile<Favourites> again(main.string(), ".temp");
  if (!again.Load()) Fail("a saved record does not load");
  if (!Same(*again.data, first)) Fail("the record changed through a save");
  return 0;
}
