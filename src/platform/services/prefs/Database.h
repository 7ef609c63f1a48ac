#pragma once
// The SQLite file under both stores: one table of (key, kind, value), read at open, rewritten by
// Save in one transaction. SQL is fixed text; keys and values are always bound.

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace plat::prefs::detail {

enum class Kind : int { Int = 0, Float = 1, String = 2, Sealed = 3 };

struct Row {
  std::string key;
  Kind kind = Kind::Int;
  std::int64_t i = 0;
  double f = 0.0;
  std::vector<std::uint8_t> blob;  // strings and sealed values
};

// Makes a file with mode 0600 if it does not exist (and tightens an existing one).
bool CreatePrivateFile(const std::filesystem::path& path);

class Database {
 public:
  // A file that is not a store is moved aside to "<name>.bad" and a fresh one made.
  explicit Database(const std::filesystem::path& file);
  ~Database();
  bool ok() const { return db_ != nullptr; }
  std::vector<Row> ReadAll();
  // All rows replace the stored ones, or nothing changes.
  bool WriteAll(const std::vector<Row>& rows);

 private:
  bool Open(const std::filesystem::path& file);
  sqlite3* db_ = nullptr;
  std::filesystem::path file_;
};

}  // namespace plat::prefs::detail
