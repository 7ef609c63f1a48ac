#pragma once
// A run's goal beyond the client's own, as its row and its fault's row name it: what its summary shows, what
// the peers received, what the demo's world holds after it. Each check gives the run's failure note, empty
// when it holds.

#include <cstddef>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ApiPeer.h"
#include "Runs.h"

namespace launcher {

// What a start left, as the checks read it.
struct StartSeen {
  std::string summary;
  int exitCode = 1;
  std::vector<api_peer::LoggedRequest> requests;  // everything the API peer received so far
  size_t from = 0;                                // the first of them this start sent
  bool accountMade = false;                       // the demo's world made an account during it
  nlohmann::json world;                           // the player's world after it (runs that end the tutorial)
  bool recordDownloaded = false;                  // the download peer served a record file during it
};

std::string CheckStart(const RunRow& run, const FaultRow* fault, const StartSeen& seen);

// What a battle run's own battle peer saw: the battle requests it received ("Name id body", heartbeats left out)
// and the paths its sessions were opened on.
struct BattleSeen {
  std::vector<std::string> received, paths;
};

std::string CheckBattle(const RunRow& run, const FaultRow* fault, const StartSeen& seen, const BattleSeen& battle);

// The scene's actions as a story run's summary counts them: `whole`, every action the script collected was
// started; else the scene ended early, with fewer started.
std::string CheckStoryActions(const std::string& summary, bool whole);

}  // namespace launcher
