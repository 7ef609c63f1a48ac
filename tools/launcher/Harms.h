#pragma once
// What a start of the client is, and the harms some faults do to it: a data folder made read-only, a kill in the
// middle of a store write or of the asset download, a full disk, a stored bundle damaged. Each harm acts at four
// points of every start and checks what the start left.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Runs.h"

namespace download_peer {
class DownloadPeer;
}

namespace launcher {

std::string ReadText(const std::filesystem::path& file);
void WriteText(const std::filesystem::path& file, const std::string& text);

using Environment = std::vector<std::pair<std::string, std::string>>;

struct RunResult {
  std::string name;
  int exitCode = -1;
  std::string summary;
  std::string note;    // the launcher's own finding, when it overrides the client's
  double seconds = 0;  // on the wall, from its start to its checks' end
  bool ok() const { return exitCode == 0 && note.empty(); }
};

// One start of the client.
struct Start {
  size_t index = 0;  // among the fault's (or the launcher's) starts
  const RunRow* run = nullptr;
  std::filesystem::path dir, data;  // its output folder and its data folder
  Environment env;                  // added to the client's environment
  std::filesystem::path readOnly;   // a folder the client sees read-only
  std::function<bool()> cut;        // asked while the client runs: once true, the client is killed (SIGKILL)
  RunResult result;
};

class Harm {
 public:
  virtual ~Harm() = default;
  // Once the peers serve, before the first start.
  virtual void Serve(download_peer::DownloadPeer&) {}
  // The start's data folder as its row chose it: it may be put elsewhere.
  virtual void Place(Start&) {}
  // Just before the client starts; a note set here ends the start without it.
  virtual void Before(Start&) {}
  // Once the client ended, before the goal's checks.
  virtual void After(Start&) {}
  // After the goal's checks.
  virtual void Checked(Start&) {}
};

// The harm of a fault (one that does nothing for none). Made before the peers start their threads: the full disk
// enters a mount namespace of its own, for which the launcher must still be one thread. `starts` are the starts'
// folder names under `out`; `assets` the served asset set. Throws when the harm cannot be made here.
std::unique_ptr<Harm> MakeHarm(FaultRow::Harm harm, const std::filesystem::path& out,
                               const std::vector<std::string>& starts, const std::filesystem::path& assets);

}  // namespace launcher
