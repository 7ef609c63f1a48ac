/*
 * Does the byte-level work under nsLocalFile's Save and Load. ReplaceFile writes, flushes and
 * closes a side file and only then renames it over the target, and MakeBackup sends what ReadAll
 * returns through the same steps. Failures leave as std::runtime_error built by FailErrno from a
 * saved errno.
 */
#include "core/korvet/nsLocalFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/engine/core/Log.h"

namespace Korvet::local_file_detail {

namespace {

[[noreturn]] void FailErrno(const std::string& what, const std::filesystem::path& path, int err) {
  throw std::runtime_error(what + " " + path.string() + ": " + std::strerror(err));
}

}  // namespace

std::vector<uint8_t> ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) FailErrno("cannot open", path, errno ? errno : EIO);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) FailErrno("cannot read", path, errno ? errno : EIO);
  return bytes;
}

void ReplaceFile(const std::filesystem::path& target, const std::filesystem::path& side, const std::vector<uint8_t>& bytes) {
  const int fd = ::open(side.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) FailErrno("cannot write", side, errno);
  const uint8_t* p = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    // A signal came before any byte was written, so the same range is tried again.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // Saved first because close and unlink may overwrite errno; a write of zero bytes sets none,
      // so EIO stands in.
      const int err = n < 0 ? errno : EIO;
      ::close(fd);
      ::unlink(side.c_str());
      FailErrno("cannot write", side, err);
    }
    p += n;
    // A write may take fewer bytes than asked: of 10, n = 4 leaves 6, starting at p + 4.
    left -= static_cast<size_t>(n);
  }
  // On disk before the rename, so a crash leaves either the old file or the whole new one.
  const int synced = ::fsync(fd) == 0 ? 0 : errno;
  const int closed = ::close(fd) == 0 ? 0 : errno;
  if (synced != 0 || closed != 0) {
    const int err = synced != 0 ? synced : closed;
    ::unlink(side.c_str());
    FailErrno("cannot write", side, err);
  }
  // rename cannot cross file systems, so the side path must lie on the target's.
  if (::rename(side.c_str(), target.c_str()) != 0) {
    const int err = errno;
    ::unlink(side.c_str());
    FailErrno("cannot replace", target, err);
  }
}

void MakeBackup(const std::filesystem::path& main, const std::filesystem::path& backup) {
  // Through a side file too: a copy cut short (a full disk) leaves the previous backup, never a partial one.
  std::filesystem::path side = backup;
  side += ".saving";
  ReplaceFile(backup, side, ReadAll(main));
}

void LogError(const std::string& message) { eng::Log::Error(message); }

}  // namespace Korvet::local_file_detail
