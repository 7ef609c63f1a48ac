// The client's start-up against the local peers, as the launcher runs it in its test mode (--test-clock: frames
// unpaced while nothing outside the client is awaited): the returning player's start from the client's exec to
// the interactive title and to Home set up, against the same run's process start alone (the client started with
// --headless --frames 0, which builds its engine and exits at once). No display is needed.
//  - The launcher starts the API, download and battle peers and runs the client through this binary, which, named
//    as the client by --client, notes the time of its exec of the real client and becomes it. The title's and
//    Home's moments are the times the client's driver wrote their pictures (NN-Title.png, NN-Home_Top.png: taken
//    once the screen takes input, at rest), so the peers' own start is not counted.
//  - BM_ClientStartup/to_title and /to_home: "startup_ms" (the manual time), "process_start_ms" (the median of
//    five bare starts of the same iteration), "ratio" = startup_ms / process_start_ms with its "target" (set from
//    the measured figures, see kTitleTarget and kHomeTarget) and "met".
#include <benchmark/benchmark.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ChildProcess.h"

namespace clientstartupbench {

namespace fs = std::filesystem;

// The wrapper's settings, handed through the launcher to the client it starts.
constexpr const char* kClientVar = "VANTOR_STARTUP_BENCH_CLIENT";
constexpr const char* kMarkVar = "VANTOR_STARTUP_BENCH_MARK";

// Targets set from the first measurements (Release, a loaded machine, three repetitions): the title in about 0.23 s,
// 6 process starts of 38 ms; Home, after the title, the login and the asset download, in about 1.8 s, 50 process
// starts, with a spread of a fifth between runs.
constexpr double kTitleTarget = 8;
constexpr double kHomeTarget = 70;

int64_t RealtimeNs() {
  timespec t{};
  clock_gettime(CLOCK_REALTIME, &t);
  return static_cast<int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// Runs `args` (args[0] the program) with its output into `log`; its exit status, or -1 when it did not run.
int Run(const std::vector<std::string>& args, const fs::path& log) {
  const pid_t pid = peer_kit::StartChild(args, log);
  if (pid < 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  return peer_kit::ExitCode(status);
}

// A fresh folder of its own under the temporary folder, removed with the object.
struct TempFolder {
  fs::path path;
  TempFolder() {
    std::string name = (fs::temp_directory_path() / "bench-startup-XXXXXX").string();
    if (mkdtemp(name.data())) path = name;
  }
  ~TempFolder() {
    std::error_code ec;
    if (!path.empty()) fs::remove_all(path, ec);
  }
};

// The earliest write time of a picture in `dir` whose name ends in `suffix`.
std::optional<int64_t> PictureWritten(const fs::path& dir, const std::string& suffix) {
  std::optional<int64_t> first;
  std::error_code ec;
  for (const fs::directory_entry& e : fs::directory_iterator(dir, ec)) {
    const std::string name = e.path().filename().string();
    if (name.size() < suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0) continue;
    struct stat s {};
    if (stat(e.path().c_str(), &s) != 0) continue;
    const int64_t at = static_cast<int64_t>(s.st_mtim.tv_sec) * 1000000000 + s.st_mtim.tv_nsec;
    if (!first || at < *first) first = at;
  }
  return first;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

enum class Mark { Title, Home };

void BM_ClientStartup(benchmark::State& state, Mark mark) {
  const std::string client = VANTOR_BENCH_CLIENT, launcher = VANTOR_BENCH_LAUNCHER;
  const std::string self = fs::read_symlink("/proc/self/exe").string();
  const std::string picture = mark == Mark::Title ? "-Title.png" : "-Home_Top.png";
  const double target = mark == Mark::Title ? kTitleTarget : kHomeTarget;
  std::vector<double> startups, starts;
  for (auto _ : state) {
    TempFolder tmp;
    if (tmp.path.empty()) {
      state.SkipWithError("no temporary folder");
      return;
    }
    // The process start alone, five times.
    std::vector<double> bare;
    for (int i = 0; i < 5; ++i) {
      const auto t0 = std::chrono::steady_clock::now();
      const int rc = Run({client, "--headless", "--frames", "0"}, tmp.path / "bare.txt");
      const auto t1 = std::chrono::steady_clock::now();
      if (rc != 0) {
        state.SkipWithError(("the bare client start exited " + std::to_string(rc)).c_str());
        return;
      }
      bare.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    // The returning player's start through the launcher, its client exec noted by this binary.
    const fs::path out = tmp.path / "out", marks = tmp.path / "exec.txt", log = tmp.path / "launcher.txt";
    setenv(kClientVar, client.c_str(), 1);
    setenv(kMarkVar, marks.c_str(), 1);
    const int rc = Run({launcher, "--runs", "returning", "--test-clock", "--out", out.string(), "--client", self}, log);
    unsetenv(kClientVar);
    unsetenv(kMarkVar);
    std::ifstream in(marks);
    int64_t exec = 0;
    in >> exec;
    const std::optional<int64_t> shown = PictureWritten(out / "returning", picture);
    if (rc != 0 || exec == 0 || !shown) {
      std::string why = "the launcher's returning run exited " + std::to_string(rc);
      if (exec == 0) why += ", no client exec noted";
      if (!shown) why += ", no picture *" + picture;
      std::ifstream text(log);
      std::string line, last;
      while (std::getline(text, line))
        if (!line.empty()) last = line;
      state.SkipWithError((why + "; its last line: " + last).c_str());
      return;
    }
    const double ms = static_cast<double>(*shown - exec) / 1e6;
    state.SetIterationTime(ms / 1000);
    startups.push_back(ms);
    starts.push_back(Median(bare));
  }
  const double startup = Median(startups), start = Median(starts);
  const double ratio = start > 0 ? startup / start : 0;
  state.counters["startup_ms"] = startup;
  state.counters["process_start_ms"] = start;
  state.counters["ratio"] = ratio;
  state.counters["target"] = target;
  state.counters["met"] = ratio <= target ? 1 : 0;
}
// Named as the client by the launcher: notes the time, then becomes the real client with the same arguments.
[[noreturn]] void BecomeClient(const char* client, const char* markFile, char** argv) {
  if (FILE* f = std::fopen(markFile, "w")) {
    std::fprintf(f, "%lld\n", static_cast<long long>(RealtimeNs()));
    std::fclose(f);
  }
  argv[0] = const_cast<char*>(client);
  execv(client, argv);
  std::perror("bench_client_startup: cannot run the client");
  _exit(127);
}

}  // namespace clientstartupbench

int main(int argc, char** argv) {
  const char* client = std::getenv(clientstartupbench::kClientVar);
  const char* markFile = std::getenv(clientstartupbench::kMarkVar);
  if (client && markFile) clientstartupbench::BecomeClient(client, markFile, argv);
  using clientstartupbench::Mark;
  // One iteration each: a start takes seconds, past the library's minimum time.
  for (const auto& [name, mark] :
       {std::pair{"BM_ClientStartup/to_title", Mark::Title}, std::pair{"BM_ClientStartup/to_home", Mark::Home}})
    benchmark::RegisterBenchmark(name, clientstartupbench::BM_ClientStartup, mark)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(3)
        ->ReportAggregatesOnly(true);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
