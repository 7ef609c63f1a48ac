#pragma once
// Starting a program as a child whose output goes to a log file: the launcher's client runs and the start-up
// benchmark's runs alike.

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace peer_kit {

// Forks and execs args[0] with `args`, its standard output and error into `log` (made anew, owner-only).
// `inChild` runs in the child just before the exec (an environment to set, a mount to make). The child's id,
// or -1 when there is no child; a child that cannot exec exits with 127.
pid_t StartChild(const std::vector<std::string>& args, const std::filesystem::path& log,
                 const std::function<void()>& inChild = {});

// A waitpid status as a shell reports it: the exit code, or 128 plus the signal that ended the child.
int ExitCode(int waitStatus);

}  // namespace peer_kit
