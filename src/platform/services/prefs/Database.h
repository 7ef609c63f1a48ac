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

// Whether a file or folder may be written (access(2) W_OK: a read-only mount or missing permission says no).
bool CanWrite(const std::filesystem::path& path);
// Replaces CanWrite's answer (tests: the superuser passes every permission check); null restores it.
void SetWriteCheck(std::function<bool(const std::filesystem::path&)> check);

class Database {
 public:
  // A file or folder that cannot be written opens read-only. Only a file whose bytes were read and failed
  // SQLite's checks, or something other than a file at its name (a folder), is moved aside to
  // "<name>.bad"; a file that cannot be read is left as it is and never written over. A missing file is
  // made by the first WriteAll.
  explicit Database(const std::filesystem::path& file);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  std::vector<Row> ReadAll();
  // All rows replace the stored ones, or nothing changes; a file this call made is removed again when the
  // write fails. False with the reason in error().
  bool WriteAll(const std::vector<Row>& rows);
  // False when the file or its folder cannot be written, or the file could not be read.
  bool writable() const { return writable_; }
  // Why the last WriteAll failed.
  const std::string& error() const { return error_; }
  // True for the first failed WriteAll after a success (or the start), so that a failing store says so once.
  bool FirstFailure();
  // The next WriteAll first keeps the stored file as "<name>.bad": its values do not open, and a new
  // file must not take their place unseen.
  void KeepAsideBeforeWrite() { keepAside_ = true; }

 private:
  bool OpenExisting(bool readOnly);
  // The file moved to "<name>.bad" and logged; when it cannot be, the store is read-only for the run.
  void SetAside();
  bool MoveAside();
  void Close();
  sqlite3* db_ = nullptr;
  std::filesystem::path file_;
  bool memory_ = false;
  bool writable_ = true;
  bool keepAside_ = false;
  bool failureSaid_ = false;
  std::string error_;
};

}  // namespace plat::prefs::detail
