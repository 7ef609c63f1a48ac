#pragma once
// A full disk for the test's scope: writes that would make any file of this process longer than
// `bytes` fail (EFBIG), as ENOSPC would part way through a write.

#include <signal.h>
#include <sys/resource.h>

#include <cstddef>

namespace Vantor::Tests {

struct FullDisk {
  rlimit saved{};
  explicit FullDisk(std::size_t bytes = 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &saved);
    rlimit limited = saved;
    limited.rlim_cur = static_cast<rlim_t>(bytes);
    ::setrlimit(RLIMIT_FSIZE, &limited);
  }
  ~FullDisk() { ::setrlimit(RLIMIT_FSIZE, &saved); }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;
};

}  // namespace Vantor::Tests
