// Preloaded into the client by the launcher's kill runs (LD_PRELOAD). With KILLWRITE_FILES set to file
// names separated by commas (e.g. "prefs.db,protected.db") and KILLWRITE_AT to a number N, the N-th write
// to any of those files writes only the first half of its bytes, then the process kills itself with SIGKILL:
// the state a power cut or a kill leaves. Without the two variables every call passes straight through.
// Each kill appends one line "<file> <write number>" to KILLWRITE_REPORT when set.

#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/types.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

std::atomic<long> g_Writes{0};

// The file name of `fd` when it is one of the listed ones, else null.
const char* Watched(int fd, char* buffer, size_t size) {
  const char* list = std::getenv("KILLWRITE_FILES");
  if (!list || !*list || !std::getenv("KILLWRITE_AT")) return nullptr;
  char link[64];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  const ssize_t n = readlink(link, buffer, size - 1);
  if (n <= 0) return nullptr;
  buffer[n] = '\0';
  const char* base = std::strrchr(buffer, '/');
  base = base ? base + 1 : buffer;
  const size_t baseLength = std::strlen(base);
  for (const char* p = list; *p;) {
    const char* end = std::strchr(p, ',');
    const size_t length = end ? static_cast<size_t>(end - p) : std::strlen(p);
    if (length == baseLength && std::strncmp(p, base, length) == 0) return base;
    p += length + (end ? 1 : 0);
  }
  return nullptr;
}

// True when this write is the one to cut: then only its first half is to be written.
bool CutHere(int fd, const char** name, char* buffer, size_t size) {
  *name = Watched(fd, buffer, size);
  if (!*name) return false;
  const long at = std::strtol(std::getenv("KILLWRITE_AT"), nullptr, 10);
  return ++g_Writes == at;
}

[[noreturn]] void Die(const char* name) {
  if (const char* report = std::getenv("KILLWRITE_REPORT")) {
    const int fd = open(report, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd >= 0) {
      char line[512];
      const int n = std::snprintf(line, sizeof line, "%s %ld\n", name, g_Writes.load());
      if (n > 0) {
        using Write = ssize_t (*)(int, const void*, size_t);
        static Write real = reinterpret_cast<Write>(dlsym(RTLD_NEXT, "write"));
        real(fd, line, static_cast<size_t>(n));
      }
      close(fd);
    }
  }
  kill(getpid(), SIGKILL);
  for (;;) pause();
}

}  // namespace

extern "C" ssize_t write(int fd, const void* data, size_t count) {
  using Write = ssize_t (*)(int, const void*, size_t);
  static Write real = reinterpret_cast<Write>(dlsym(RTLD_NEXT, "write"));
  char path[4096];
  const char* name = nullptr;
  if (count > 1 && CutHere(fd, &name, path, sizeof path)) {
    real(fd, data, count / 2);
    Die(name);
  }
  return real(fd, data, count);
}

extern "C" ssize_t pwrite64(int fd, const void* data, size_t count, off64_t offset) {
  using Write = ssize_t (*)(int, const void*, size_t, off64_t);
  static Write real = reinterpret_cast<Write>(dlsym(RTLD_NEXT, "pwrite64"));
  char path[4096];
  const char* name = nullptr;
  if (count > 1 && CutHere(fd, &name, path, sizeof path)) {
    real(fd, data, count / 2, offset);
    Die(name);
  }
  return real(fd, data, count, offset);
}

extern "C" ssize_t pwrite(int fd, const void* data, size_t count, off_t offset) {
  return pwrite64(fd, data, count, offset);
}
