#include "platform/services/prefs/Database.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <system_error>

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

bool Exec(sqlite3* db, const char* sql) {
  Statement s(db, sql);
  if (!s) return false;
  int rc;
  while ((rc = sqlite3_step(s.stmt)) == SQLITE_ROW) {
  }
  return rc == SQLITE_DONE;
}

}  // namespace

bool CreatePrivateFile(const std::filesystem::path& path) {
  int fd = ::open(path.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  ::fchmod(fd, 0600);
  ::close(fd);
  return true;
}

Database::Database(const std::filesystem::path& file) : file_(file) {
  if (Open(file)) return;
  if (file.string() == ":memory:") return;
  // Unreadable as a store: keep the bytes aside rather than overwrite them, and start afresh.
  std::error_code ec;
  std::filesystem::path aside = file;
  aside += ".bad";
  std::filesystem::rename(file, aside, ec);
  eng::Log::Warning("Store file unreadable, moved aside: " + file.filename().string());
  Open(file);
}

bool Database::Open(const std::filesystem::path& file) {
  bool memory = file.string() == ":memory:";
  if (!memory && !CreatePrivateFile(file)) {
    eng::Log::Warning("Store file cannot be made: " + file.filename().string());
    return false;
  }
  sqlite3* db = nullptr;
  int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  if (sqlite3_open_v2(file.c_str(), &db, flags, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return false;
  }
  sqlite3_busy_timeout(db, 2000);
  if (!Exec(db, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)")) {
    sqlite3_close(db);
    return false;
  }
  db_ = db;
  return true;
}

Database::~Database() { sqlite3_close(db_); }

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
  if (!db_) return false;
  if (!Exec(db_, "BEGIN IMMEDIATE")) return false;
  bool ok = Exec(db_, "DELETE FROM prefs");
  if (ok) {
    Statement s(db_, "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)");
    ok = static_cast<bool>(s);
    for (const Row& r : rows) {
      if (!ok) break;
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
  if (ok && Exec(db_, "COMMIT")) return true;
  Exec(db_, "ROLLBACK");
  return false;
}

}  // namespace plat::prefs::detail
