/*
 * Compares what one start left behind with what its run row and fault row expect, and gives the
 * first mismatch as a note. CheckStart first applies the rules on what was sent, which bind a
 * failed start too, and goes on to the summary, the wanted requests, the story actions and the
 * final world only when the exit code is 0. CheckBattle is split the same way around the exit
 * code, with the request list and session paths ahead of it. The summary checks search for literal
 * headings and indentation, so they depend on the exact text the client prints.
 */
#include "RunChecks.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <sstream>

namespace launcher {

namespace {

// The end step of the tutorial, saved once the tutorial's cards are kept.
constexpr int64_t kTutorialEndStep = 99;

bool SignsUp(const api_peer::LoggedRequest& r) { return r.path == "/signup" || r.path == "/reg_user"; }

// An absent header and one sent empty both give an empty string, so a caller cannot tell them
// apart.
std::string HeaderOf(const api_peer::LoggedRequest& r, const std::string& name) {
  auto it = r.headers.find(name);
  return it == r.headers.end() ? std::string() : it->second;
}

// A row's path takes precedence: the method is compared only when no path is given.
bool Matches(const RequestWanted& wanted, const api_peer::LoggedRequest& r) {
  return wanted.path.empty() ? r.method == wanted.method : r.path == wanted.path;
}

// A request the peer must have received: one carrying the header, or the first whose params name the number.
std::string CheckRequest(const RequestWanted& wanted, const StartSeen& seen) {
  // Starting at `from` keeps a request of an earlier start from satisfying this one.
  for (size_t i = seen.from; i < seen.requests.size(); ++i) {
    const api_peer::LoggedRequest& r = seen.requests[i];
    if (!Matches(wanted, r)) continue;
    // A wrong header value only moves the search on to the next request, whereas a wrong param
    // below ends it.
    if (!wanted.header.empty() && HeaderOf(r, wanted.header) != wanted.value) continue;
    if (wanted.param.empty()) return {};
    for (const auto& [name, value] : r.form) {
      if (name != "params") continue;
      // Parsing without exceptions turns malformed JSON into a value that is no object, so it ends
      // in the note below instead of a throw.
      const auto params = nlohmann::json::parse(value, nullptr, false);
      if (params.is_object() && params.value(wanted.param, int64_t{0}) == wanted.equals) return {};
      return r.method + " was sent without " + wanted.param + " " + std::to_string(wanted.equals);
    }
  }
  return wanted.missing;
}

std::string CheckSummary(const RunRow& run, const FaultRow* fault, const std::string& summary) {
  for (const std::string& line : SummaryShows(run, fault))
    if (summary.find(line) == std::string::npos) return "the summary does not show \"" + line + "\"";
  for (const std::string& line : run.summaryHides)
    if (summary.find(line) != std::string::npos) return "the summary still shows \"" + line + "\"";
  if (!run.requestsInOrder.empty()) {
    // The leading newline ties the match to the start of a line, so the "battle requests ("
    // heading is not taken for this one. The wanted text must then follow it as one unbroken
    // block.
    const size_t listed = summary.find("\nrequests (");
    if (listed == std::string::npos || summary.find(run.requestsInOrder, listed) == std::string::npos)
      return "the summary's requests do not hold the road's requests in order:\n" + run.requestsInOrder;
  }
  return {};
}

// The player's world at the tutorial's end step, with its player record under the name given.
std::string CheckTutorialEnd(const nlohmann::json& world, const std::string& name) {
  // The type and key tests must come first: value() throws on anything but an object, and [] on a
  // const object needs the key to exist. A missing step reads as 0 and so does not pass.
  const bool ended = world.is_object() && world.contains("t_tutorial") && world["t_tutorial"].is_object() &&
                     world["t_tutorial"].value("s", int64_t{0}) == kTutorialEndStep;
  if (!ended) return "the player's world does not stand at the tutorial's end step";
  if (!world.contains("t_player") || !world["t_player"].is_object() || world["t_player"].value("name", "") != name)
    return "the player's world has no player record under the tutorial's name";
  return {};
}

// What the start sent, met or not: no account signed up, a method sent at most once (once when met).
std::string CheckSent(const RunRow& run, const StartSeen& seen) {
  const bool met = seen.exitCode == 0;
  if (run.signsUpNone) {
    bool signedUp = seen.accountMade;
    for (size_t i = seen.from; i < seen.requests.size(); ++i) signedUp = signedUp || SignsUp(seen.requests[i]);
    if (signedUp)
      return run.before.empty() ? "an account was signed up during " + run.name
                                : "a new account was signed up on the stored credentials";
  }
  if (!run.sendsOnce.empty()) {
    size_t sent = 0;
    for (size_t i = seen.from; i < seen.requests.size(); ++i) sent += seen.requests[i].method == run.sendsOnce;
    // With exit code 0 the count must be exactly 1; a failed start may have sent it 0 times or
    // once, but 2 fails either way.
    if (sent > 1 || (met && sent != 1))
      return "\"" + run.sendsOnce + "\" reached the peer " + std::to_string(sent) + " times";
  }
  if (!run.signsUpNoneAfter.empty()) {
    bool after = false;
    for (size_t i = seen.from; i < seen.requests.size(); ++i) {
      // The flag is updated before the sign-up test and never cleared, so sign-ups ahead of the
      // named method are allowed and any later one fails.
      after = after || seen.requests[i].method == run.signsUpNoneAfter;
      if (after && SignsUp(seen.requests[i])) return "an account was signed up after " + run.signsUpNoneAfter;
    }
  }
  if (run.recordKept && seen.recordDownloaded)
    return "the record file was downloaded again although the data folder holds it";
  return {};
}

}  // namespace

std::string CheckStoryActions(const std::string& summary, bool whole) {
  const std::string mark = "\nstory actions: ";
  const size_t at = summary.find(mark);
  unsigned long collected = 0, started = 0;
  if (at == std::string::npos ||
      std::sscanf(summary.c_str() + at + mark.size(), "%lu collected, %lu started", &collected, &started) != 2)
    return "the summary shows no story actions";
  if (collected == 0) return "the scene script collected no action";
  // With "12 collected, 12 started" a whole scene passes and one meant to end early fails; "12
  // collected, 7 started" gives the reverse.
  if (whole ? started != collected : started >= collected)
    return "the scene started " + std::to_string(started) + " of its " + std::to_string(collected) + " actions";
  return {};
}

std::string CheckStart(const RunRow& run, const FaultRow* fault, const StartSeen& seen) {
  if (std::string note = CheckSent(run, seen); !note.empty()) return note;
  // No note is needed here, since RunResult::ok already counts a non-zero exit code as a failure.
  if (seen.exitCode != 0) return {};
  if (std::string note = CheckSummary(run, fault, seen.summary); !note.empty()) return note;
  for (const RequestWanted& wanted : run.requests)
    if (std::string note = CheckRequest(wanted, seen); !note.empty()) return note;
  if (run.storyActions)
    if (std::string note = CheckStoryActions(seen.summary, !(fault && fault->sceneEndsEarly)); !note.empty())
      return note;
  if (!run.endsTutorialAs.empty()) return CheckTutorialEnd(seen.world, run.endsTutorialAs);
  return {};
}

std::string CheckBattle(const RunRow& run, const FaultRow* fault, const StartSeen& seen, const BattleSeen& battle) {
  // The client's battle requests, as its summary lists them with their bodies, are the ones the peer received, in
  // the same order (a muted peer reads none after the first).
  if (!seen.summary.empty() && !(fault && fault->peerMuted)) {
    std::vector<std::string> listed;
    const size_t at = seen.summary.find("\nbattle requests (");
    if (at == std::string::npos) return "the summary lists no battle requests";
    // `at` is the newline before the heading, so the search from at + 1 finds the heading's own
    // end, and the list begins one character later.
    std::stringstream lines(seen.summary.substr(seen.summary.find('\n', at + 1) + 1));
    // The list ends at the first line not indented by two spaces; dropping that indent leaves the
    // form in which the peer's requests are kept.
    for (std::string line; std::getline(lines, line) && line.rfind("  ", 0) == 0;) listed.push_back(line.substr(2));
    if (listed != battle.received) {
      std::string peer, client;
      for (const auto& r : battle.received) peer += (peer.empty() ? "" : "; ") + r;
      for (const auto& r : listed) client += (client.empty() ? "" : "; ") + r;
      return "the battle peer received [" + peer + "] but the summary lists [" + client + "]";
    }
  }
  // Where its connections went: nowhere when the fault says so, and a dropped battle comes back once on the
  // reconnection path.
  if (fault && !fault->noSessionBecause.empty() && !battle.paths.empty())
    return "the battle peer was connected although " + fault->noSessionBecause;
  // A battle with no session at all passes here; once there is one, the paths must match in number
  // and order.
  if (!run.battleSessions.empty() && !battle.paths.empty() && battle.paths != run.battleSessions) {
    std::string list, wanted;
    for (const std::string& p : battle.paths) list += " " + p;
    for (const std::string& p : run.battleSessions) wanted += " " + p;
    return "the battle peer's sessions were [" + list + " ], not [" + wanted + " ]";
  }
  if (seen.exitCode != 0) return {};
  // Its own plays reached the peer, and the battle took what it names as its actions.
  for (const std::string& line : run.battleSends)
    if (std::find(battle.received.begin(), battle.received.end(), line) == battle.received.end())
      return "the battle peer received no " + line;
  if (!run.battleTakes.empty()) {
    const size_t at = seen.summary.find("\nbattle actions taken (");
    const std::string taken =
        at == std::string::npos ? std::string() : seen.summary.substr(at, seen.summary.find('\n', at + 1) - at);
    // The separator in front makes the name start an entry: "Attack" is found in ": Attack" but
    // not in ": CounterAttack". Nothing is tested behind it, so a longer entry that begins with
    // the name matches too.
    if (taken.find(", " + run.battleTakes) == std::string::npos &&
        taken.find(": " + run.battleTakes) == std::string::npos)
      return "the battle did not take " + run.battleTakes + ": " +
             (taken.empty() ? std::string("no actions listed") : taken.substr(1));
  }
  return {};
}

}  // namespace launcher
