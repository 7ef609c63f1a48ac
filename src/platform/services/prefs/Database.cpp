/*
 * Holds the connection to one store file and decides, while opening it, whether the store may be
 * written. Two members carry the result: writable_, which WriteAll checks before it touches the
 * disk, and db_, which is null while no usable file is open. With a null db_, ReadAll gives no
 * rows, and WriteAll makes and opens the file if writable_ allows it. Probe and IsCorrupt separate
 * bytes to move aside from a file to leave alone.
 */
#include "platform/services/prefs/Database.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

#include "platform/engine/core/Log.h"

namespace plat::prefs::detail {

namespace {

// Statements are fixed texts; every key and value goes through a bind.
struct Statement {
  sqlite3_stmt* stmt = nullptr;
  Statement(sqlite3* db, const char* sql) {
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) stmt = nullptr;
  }
  ~Statement() { sqlite3_finalize(stmt); }
  explicit operator bool() const { return stmt != nullptr; }
};

// Result rows are stepped over and dropped. Just the first statement of the text is compiled, so
// each one needs its own call.
bool Exec(sqlite3* db, const char* sql) {
  Statement s(db, sql);
  if (!s) return false;
  int rc;
  while ((rc = sqlite3_step(s.stmt)) == SQLITE_ROW) {
  }
  return rc == SQLITE_DONE;
}

std::function<bool(const std::filesystem::path&)>& WriteCheck() {
  static std::function<bool(const std::filesystem::path&)> check;
  return check;
}

std::filesystem::path FolderOf(const std::filesystem::path& file) {
  return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

// Whether the file's bytes were read and failed SQLite's checks, as opposed to a file that could not be read.
bool IsCorrupt(int rc) {
  // Keeps the primary code, the low byte of an extended one: 267 (SQLITE_CORRUPT_VTAB) & 0xff is
  // 11, SQLITE_CORRUPT.
  rc &= 0xff;
  return rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT;
}

// sqlite3_open_v2 does not read the file yet, so bytes that are no database show up only at the
// first query. Counting the schema table forces that read.
int Probe(sqlite3* db) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_master", -1, &stmt, nullptr);
  if (rc == SQLITE_OK) {
    rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) rc = SQLITE_OK;
  }
  sqlite3_finalize(stmt);
  return rc;
}

}  // namespace

bool CreatePrivateFile(const std::filesystem::path& path) {
  // Without O_TRUNC an existing file keeps its contents. The mode here counts only for a new file
  // and is cut by the umask, hence the fchmod.
  int fd = ::open(path.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  ::fchmod(fd, 0600);
  ::close(fd);
  return true;
}

bool CanWrite(const std::filesystem::path& path) {
  if (const auto& check = WriteCheck()) return check(path);
  return ::access(path.c_str(), W_OK) == 0;
}

void SetWriteCheck(std::function<bool(const std::filesystem::path&)> check) { WriteCheck() = std::move(check); }

Database::Database(const std::filesystem::path& file) : file_(file), memory_(file.string() == ":memory:") {
  if (memory_) {
    if (sqlite3_open_v2(":memory:", &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK)
      Close();
    return;
  }
  std::error_code ec;
  // exists() also gives false on an error; ec tells that from a missing file, and the store is
  // then not writable.
  if (!std::filesystem::exists(file_, ec)) {
    // Nothing to read; the file is made when there is something to keep.
    writable_ = !ec && CanWrite(FolderOf(file_));
    return;
  }
  if (!std::filesystem::is_regular_file(file_, ec)) {
    // A folder or a device in the store's place is no store: kept aside like bytes that fail the checks.
    writable_ = CanWrite(FolderOf(file_));
    SetAside();
    return;
  }
  // The folder counts too: SQLite puts its journal beside the file, and MoveAside renames within
  // it.
  writable_ = CanWrite(file_) && CanWrite(FolderOf(file_));
  OpenExisting(!writable_);
}

bool Database::OpenExisting(bool readOnly) {
  sqlite3* db = nullptr;
  const int flags = (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_NOMUTEX;
  int rc = sqlite3_open_v2(file_.c_str(), &db, flags, nullptr);
  if (rc == SQLITE_OK) {
    sqlite3_busy_timeout(db, 2000);
    // SQLite may fall back to read-only although write access was asked for, so the flag follows
    // what was really opened.
    if (sqlite3_db_readonly(db, "main") == 1) writable_ = false;
    rc = Probe(db);
  }
  const std::string name = file_.filename().string();
  if (rc == SQLITE_OK) {
    db_ = db;
    if (writable_) ::chmod(file_.c_str(), 0600);
    else eng::Log::Warning("Store file opened read-only, changes will not be kept: " + name);
    return true;
  }
  const std::string reason = sqlite3_errstr(rc);
  // Closed before SetAside renames the file; db_ has not taken this handle, so Close() there would
  // miss it.
  sqlite3_close(db);
  if (!IsCorrupt(rc)) {
    // Not read at all (no permission, an I/O error, locked): left alone, and never written over.
    writable_ = false;
    eng::Log::Warning("Store file cannot be read, changes will not be kept: " + name + " (" + reason + ")");
    return false;
  }
  // Read, and not a store: the bytes are kept aside rather than overwritten.
  SetAside();
  return false;
}

void Database::SetAside() {
  const std::string name = file_.filename().string();
  // When the move works, writable_ stays true and db_ null, so the next WriteAll starts a new
  // file.
  if (writable_ && MoveAside()) {
    eng::Log::Warning("Store file unreadable, moved aside: " + name);
  } else {
    writable_ = false;
    eng::Log::Warning("Store file unreadable and cannot be moved aside, changes will not be kept: " + name);
  }
}

void Database::Close() {
  sqlite3_close(db_);
  db_ = nullptr;
}

bool Database::MoveAside() {
  if (memory_) return false;
  Close();
  std::error_code ec;
  std::filesystem::path aside = file_;
  aside += ".bad";
  std::filesystem::rename(file_, aside, ec);
  return !ec;
}

Database::~Database() { Close(); }

// Returns the old flag negated while setting it: true once, then false on later calls until a
// successful WriteAll clears it.
bool Database::FirstFailure() { return !std::exchange(failureSaid_, true); }

std::vector<Row> Database::ReadAll() {
  std::vector<Row> rows;
  if (!db_) return rows;
  Statement s(db_, "SELECT key, kind, value FROM prefs ORDER BY key");
  if (!s) return rows;
  while (sqlite3_step(s.stmt) == SQLITE_ROW) {
    Row r;
    // Taken with its byte count: a key text may hold NUL, and must read back whole.
    const unsigned char* key = sqlite3_column_text(s.stmt, 0);
    if (key) r.key.assign(reinterpret_cast<const char*>(key), static_cast<size_t>(sqlite3_column_bytes(s.stmt, 0)));
    int kind = sqlite3_column_int(s.stmt, 1);
    if (kind < 0 || kind > static_cast<int>(Kind::Sealed)) continue;
    r.kind = static_cast<Kind>(kind);
    switch (r.kind) {
      case Kind::Int: r.i = sqlite3_column_int64(s.stmt, 2); break;
      case Kind::Float: r.f = sqlite3_column_double(s.stmt, 2); break;
      case Kind::String:
      case Kind::Sealed: {
        const void* data = sqlite3_column_blob(s.stmt, 2);
        int size = sqlite3_column_bytes(s.stmt, 2);
        if (data && size > 0) r.blob.assign(static_cast<const std::uint8_t*>(data), static_cast<const std::uint8_t*>(data) + size);
        break;
      }
    }
    rows.push_back(std::move(r));
  }
  return rows;
}

bool Database::WriteAll(const std::vector<Row>& rows) {
  error_.clear();
  if (!writable_) {
    error_ = "the file or its folder cannot be written";
    return false;
  }
  if (keepAside_) {
    // MoveAside also closes db_, so the code below makes and opens a new file. When it fails,
    // keepAside_ stays set and the next write tries the move again.
    if (!MoveAside()) {
      error_ = "its unopened file cannot be moved aside";
      return false;
    }
    keepAside_ = false;
    eng::Log::Warning("Store file does not open with its key, moved aside: " + file_.filename().string());
  }
  bool made = false;
  if (!db_) {
    std::error_code ec;
    // Must be asked before CreatePrivateFile, after which the file exists either way; only a file
    // made here may be removed on failure.
    made = !std::filesystem::exists(file_, ec);
    if (!CreatePrivateFile(file_)) {
      error_ = std::strerror(errno);
      return false;
    }
    if (sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) == SQLITE_OK) {
      sqlite3_busy_timeout(db_, 2000);
    } else {
      error_ = sqlite3_errmsg(db_);
      Close();
    }
  }
  // IMMEDIATE takes the write lock at the start, waiting up to the 2000 ms timeout, so a locked
  // file fails before any row is deleted.
  bool ok = db_ && Exec(db_, "BEGIN IMMEDIATE");
  if (ok) {
    ok = Exec(db_, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)") &&
         Exec(db_, "DELETE FROM prefs");
    if (ok) {
      // A key that occurs twice in rows breaks the primary key, and the whole write is rolled
      // back. The statement ends with this block, so it is finalized before COMMIT.
      Statement s(db_, "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)");
      ok = static_cast<bool>(s);
      for (const Row& r : rows) {
        if (!ok) break;
        // A statement that has been stepped refuses new binds until it is reset.
        sqlite3_reset(s.stmt);
        sqlite3_bind_text(s.stmt, 1, r.key.data(), static_cast<int>(r.key.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(s.stmt, 2, static_cast<int>(r.kind));
        switch (r.kind) {
          case Kind::Int: sqlite3_bind_int64(s.stmt, 3, r.i); break;
          case Kind::Float: sqlite3_bind_double(s.stmt, 3, r.f); break;
          case Kind::String:
            sqlite3_bind_text(s.stmt, 3, reinterpret_cast<const char*>(r.blob.data()), static_cast<int>(r.blob.size()),
                              SQLITE_TRANSIENT);
            break;
          case Kind::Sealed:
            sqlite3_bind_blob(s.stmt, 3, r.blob.data(), static_cast<int>(r.blob.size()), SQLITE_TRANSIENT);
            break;
        }
        ok = sqlite3_step(s.stmt) == SQLITE_DONE;
      }
    }
    if (ok) ok = Exec(db_, "COMMIT");
  }
  if (ok) {
    failureSaid_ = false;
    return true;
  }
  if (db_) {
    // Read before ROLLBACK, whose own result would replace the message.
    if (error_.empty()) error_ = sqlite3_errmsg(db_);
    Exec(db_, "ROLLBACK");
  }
  if (made) {
    // A file made by this write holds nothing: it goes, and the next write makes it again.
    Close();
    std::error_code ec;
    std::filesystem::remove(file_, ec);
    std::filesystem::path journal = file_;
    journal += "-journal";
    std::filesystem::remove(journal, ec);
  }
  return false;
}

}  // namespace plat::prefs::detail
