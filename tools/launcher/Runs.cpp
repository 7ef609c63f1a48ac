#include "Runs.h"

#include <algorithm>

namespace launcher {

namespace {

using Budget = RunBudget;
using Base = FaultRow::Base;

RunRow Run(std::string name, std::string player, std::string goal, bool steps) {
  RunRow row;
  row.name = std::move(name);
  row.player = std::move(player);
  row.goal = std::move(goal);
  row.steps = steps;
  return row;
}

RunRow With(RunRow row, Budget budget) {
  row.budget = budget;
  return row;
}

RunRow Battle(RunRow row, std::string script, std::string overlay, Budget budget, bool records = false) {
  row.battle = std::move(script);
  row.overlay = std::move(overlay);
  row.budget = budget;
  row.recordsBattle = records;
  return row;
}

RunRow Showing(RunRow row, std::vector<std::string> lines) {
  row.summaryShows = std::move(lines);
  return row;
}

// Its goal: every director type played, two fall-backs, no watchdog end, no script error.
RunRow Directions(RunRow row) {
  row.directionExpect = "2,0,0";
  return row;
}

RunRow Repeat(RunRow row, std::string before, bool sameSteps) {
  if (sameSteps) row.script = before;
  row.before = std::move(before);
  return row;
}

// A whole battle, its directions played out, takes longer than a road through the screens.
constexpr Budget kBattle{Budget::Kind::AtLeast, 150};
// The whole battle's: the menus and the deck list before the battle, its result and its replay after it.
constexpr Budget kWholeBattle{Budget::Kind::AtLeast, 180};
// The battle and its replay; the replay alone.
constexpr Budget kBattleReplay{Budget::Kind::AtLeast, 210};
constexpr Budget kReplayAgain{Budget::Kind::AtLeast, 90};
constexpr Budget kPackDraw{Budget::Kind::UnlessGiven, 120};
// The tutorial road's; the gallery's: each of some two hundred screens opens, rests and closes in about a second.
constexpr Budget kTutorial{Budget::Kind::UnlessGiven, 240};
constexpr Budget kGallery{Budget::Kind::UnlessGiven, 900};

// What every deck road's summary shows: the road's sequences, the deck added, the card crafted.
const std::vector<std::string> kDeckRoadShows = {
    " -> Title -> Home -> Deck -> DeckEdit -> Deck -> CardList -> Deck -> Home\n",
    "  deck/add 200 10000\n",
    "  card/create 200 10000\n",
    "decks: 2 -> 3, new deck \"",
    "card 4: copies 1 -> 2\n",
    "dust: 500 -> 380\n"};
// Each deck road starts from the demo's collection: two decks, the card to craft owned once; it signs no account
// up and adds one deck.
RunRow DeckRoad(RunRow row) {
  row.resetsCollections = true;
  row.signsUpNone = true;
  row.sendsOnce = "deck/add";
  row.summaryShows = kDeckRoadShows;
  return row;
}

// Home's social road starts from its gift box, missions and friends, its first Home showing the one-time offer
// (master.json's m_one_time_shop_list 1); its summary shows the path, the badge counts before and after, and its
// requests in order, none between them: the gift box (received whole, the card over the limit discarded, the list
// again), the missions (seen, one received, the list again), the friends (the friends, the requests received, one
// accepted, the requests again) and Home's fetches on the second visit.
RunRow SocialRoad(RunRow row) {
  row.resetsCollections = true;
  row.oneTimeOffers = {1};
  row.signsUpNone = true;
  row.summaryShows = {" -> Title -> Home -> Menu -> Home\n",
                      "badge counts: gift 3 -> 0, mission 2 -> 1, friend 1 -> 0\n"};
  row.requestsInOrder =
      "  gift/index 200 10000\n  gift/receive 200 10000\n  gift/discard 200 10000\n  gift/index 200 10000\n"
      "  mission/list 200 10000\n  mission/check 200 10000\n  mission/receive 200 10000\n  mission/list 200 10000\n"
      "  friend/list 200 10000\n  friend/list 200 10000\n  friend/accept 200 10000\n  friend/list 200 10000\n"
      "  player/login_bonus 200 10000\n  one_time_shop/new 200 10000\n  mission/new 200 10000\n";
  return row;
}

// The tutorial pack draws: the first, then the redraw.
constexpr const char* kTutorialDraws =
    "draws (2):\n"
    "  tutorial draw: [331 new, 332 new, 333 new, 334 new, 335 new]; [336 new, 337 new, 338 new, 339 new, 340 new]\n"
    "  tutorial draw: [341 new, 342 new, 343 new, 344 new, 345 new]; [346 new, 347 new, 348 new, 349 new, 350 new]\n";

// The tutorial pack draw drawn again once, its second draw's cards kept, the first's gone, and the tutorial's end
// saved under the name given; `path` the road's sequences up to the tutorial download, `steps` the steps reported.
RunRow TutorialEnd(RunRow row, const std::string& path, const std::string& steps, std::string name) {
  row.summaryShows.insert(
      row.summaryShows.end(),
      {path + " -> TutorialDownload -> TutorialGacha -> TutorialGachaResult -> TutorialGacha -> TutorialGachaResult -> "
              "Home\n",
       kTutorialDraws, "card 341: copies 0 -> 1\n", "card 350: copies 0 -> 1\n", steps});
  row.summaryHides = {"card 331:"};
  row.endsTutorialAs = std::move(name);
  return row;
}

std::vector<RunRow> MakeRuns() {
  const std::string freeBattle = "battle/free_battle.json";
  RunRow quillon = Run("title-quillon", "returning", "home", true);
  quillon.sdk = "QuillonSDK";
  quillon.library = "channel/quillon.json";
  quillon.requests = {
      {"/login", "", "x-sdk-type", "quillon", "", 0, "no SDK login with X-SDK-TYPE quillon reached the peer"}};
  RunRow simple = Showing(Run("title-simple", "new", "name", true), {"  reg_user 200\n", "  login 200\n"});
  simple.sdk = "None";
  // Before the tap the switch screen's look-up logs the device in with the channel's headers of before its own
  // login (no token yet): a new device account without a player, which the take-over then moves. The take-over ID
  // look-up is the account server's "profile/take_over_id", a JSON-RPC call by its method.
  RunRow takeover = Showing(
      Run("title-takeover", "new", "home", true),
      {"  player/get_by_target_uid 200 10000\n", "  player/takeover 200 10000\n", "player: display id 500100200\n"});
  takeover.requests = {
      {"/profile/take_over_id", "", "", "", "", 0, "no take-over ID look-up reached the account server"}};
  takeover.signsUpNoneAfter = "player/takeover";
  RunRow killed = Repeat(Run("killed", "returning", "home", false), "returning", false);
  killed.listed = false;
  killed.killedInWrite = true;
  RunRow again = Repeat(Run("again", "returning", "home", false), "returning", false);
  again.signsUpNone = true;
  // The story map: a story stage played to its reward and back through the map to Home, from the demo's start
  // (also after a story battle's run); a battle stage (its world starting with stage 1 cleared) up to the story
  // battle's BattleMatch.
  RunRow story = Showing(Run("story", "returning", "home", true),
                         {"  story/start 200 10000\n", "  story/end 200 10000\n", "story: script chapter1_01"});
  story.storyStagesCleared = 0;
  story.storyActions = true;
  RunRow storyBattle = Showing(Run("story-battle", "returning", "battle-entry", true),
                               {"  story/start 200 10000\n", "  story/end 200 10000\n",
                                "battle match cache: type 3, deck 601, stage battle 201\n"});
  storyBattle.storyStagesCleared = 1;
  // One pack bought with gold in the pack store, opened, and back to Home: gold for one pack (the gold option's
  // price), the pack help unread; at most one spin, the gold spent once for the drawn cards.
  RunRow packDraw = With(Run("pack-draw", "returning", "pack-draw", true), kPackDraw);
  packDraw.resetsCollections = true;
  packDraw.gold = 100;
  packDraw.signsUpNone = true;
  packDraw.sendsOnce = "gacha/spin";
  packDraw.summaryShows = {"  sub_tutorial/read 200 10000\n",
                           "  gacha/spin 200 10000\n",
                           " -> Home -> Shop -> CardShop -> Gacha -> GachaResult -> CardShop -> Shop -> Home\n",
                           "draws (1):\n  gacha 1, option 2011: [201 new, 202 new, 203 new, 204 new, 210 new]\n",
                           " 2001 100 -> 0",
                           "card 201: copies 0 -> 1\n",
                           "card 210: copies 0 -> 1\n"};
  // A new player's tutorial: the name (one holding a quote), the prologue, the first tutorial battle, the second
  // one's skip, the tutorial download, the tutorial pack draw and Home.
  RunRow tutorial = TutorialEnd(
      Showing(With(Run("tutorial", "new", "tutorial-done", true), kTutorial),
              {"tutorial steps reported (8): 3 5 10 12 13 89 89 99\n"}),
      " -> Title -> TutorialStory -> TutorialBattle",
      "tutorial steps (8): 3 200 10000, 5 200 10000, 10 200 10000, 12 200 10000, 13 200 10000, 89 200 10000, "
      "89 200 10000, 99 200 10000\n",
      "Ro\"wan");
  // A new player whose tutorial stands after the second battle (step 14, for which the title's routing offers the
  // tutorial download: step 13, the second battle's start, would replay that battle): the title hands it to the
  // tutorial download, the tutorial pack draw (drawn again once), and Home once the tutorial's end is saved.
  RunRow tutorialLate =
      TutorialEnd(With(Run("tutorial-late", "tutorial-late", "tutorial-done", true), kPackDraw), " -> Title",
                  "tutorial steps (3): 89 200 10000, 89 200 10000, 99 200 10000\n", "Mira");
  tutorialLate.tutorialAt = 14;
  tutorialLate.tutorialName = "Mira";
  // A rank battle entered by the menus (footer, battle menu, deck list), played to a win and back to Home, with
  // the deck the deck list offered first (the returning player's 40-card deck 601); its result, its points, rating
  // and the demo's rank crossed.
  RunRow wholeBattle = Showing(
      Battle(Run("whole-battle", "returning", "whole-battle", true), "battle/rank.json", "", kWholeBattle, true),
      {"  battle/rank_match 200 10000\n", "  battle/result 200 10000\n"});
  wholeBattle.battleResult = "battle/rank-result.json";
  wholeBattle.requests = {{"", "battle/rank_match", "", "", "deck_id", 601, "no battle/rank_match reached the peer"}};
  // The replay alone on the data folder of the recorded battle run before it, the record kept.
  RunRow wholeBattleAgain =
      Showing(With(Run("whole-battle-again", "returning", "replay", true), kReplayAgain), {".brd (in the folder), "});
  wholeBattleAgain.replays = {"whole-battle", "battle-replay"};
  wholeBattleAgain.recordKept = true;
  // A free battle from Home against a battle peer of its own playing the opponent and the battle server; dropped by
  // the peer in the opponent's turn and resumed once on the reconnection path; a spell played on the board (no
  // tile: x 0, y 0) and a relic chosen on its slot (the own first slot, its place (4, 6)), the spell taken as the
  // own side's.
  RunRow reconnect =
      Battle(Run("battle-reconnect", "returning", "battle", true), freeBattle, "battle/battle-reconnect.json", kBattle);
  reconnect.battleSessions = {"matching", "reconnection"};
  RunRow spellRelic = Battle(Run("battle-spell-relic", "returning", "battle", true), freeBattle,
                             "battle/battle-spell-relic.json", kBattle);
  spellRelic.battleSends = {"ActiveTurn 3 {\"u\":104,\"o\":0,\"p\":0,\"x\":0,\"y\":0}",
                            "SkillTarget 14 {\"ids\":null,\"uids\":null,\"x\":4,\"y\":6,\"c\":false,\"s\":0}"};
  spellRelic.battleTakes = "Spell (own)";
  return {
      Run("returning", "returning", "home", false),
      Run("new", "new", "name", false),
      again,
      DeckRoad(Run("deck-road", "returning", "deck-road", true)),
      // The same script on the data folder of the run before it.
      DeckRoad(Repeat(Run("deck-road-again", "returning", "deck-road", true), "deck-road", true)),
      Showing(Run("title-name", "new", "tutorial", true), {"  player/tutorial 200 10000\n", "UpdateRoleInfo 0"}),
      simple,
      takeover,
      Showing(Run("title-link", "returning", "home", true),
              {"  harwick/login 200\n", "  associate_harwick_id 200\n", "  player/get_association 200 10000\n",
               "  player/regenerate_takeover 200 10000\n"}),
      quillon,
      Battle(Run("battle", "returning", "battle", true), freeBattle, "", kBattle),
      reconnect,
      spellRelic,
      story,
      storyBattle,
      // Home's social road: the gift box, the missions, the friends and the profile, back to Home.
      SocialRoad(Run("social", "returning", "social", true)),
      SocialRoad(Repeat(Run("social-again", "returning", "social", true), "social", true)),
      packDraw,
      tutorial,
      tutorialLate,
      // The battle road whose opponent's turn reaches every kind of battle direction.
      Directions(Battle(Run("directions", "returning", "directions", true), "battle/directions.json", "", kBattle)),
      wholeBattle,
      wholeBattleAgain,
      // The free battle, then its replay from Home's replay entry.
      Battle(Run("battle-replay", "returning", "replay", true), freeBattle, "", kBattleReplay, true),
      // Every screen the client's screen factory makes, opened over the returning player's Home in turn.
      With(Run("gallery", "returning", "gallery", false), kGallery),
      killed,
  };
}

FaultRow Fault(std::string name, bool fails, std::vector<std::string> runs = {"returning"}) {
  FaultRow row;
  row.name = std::move(name);
  row.fails = fails;
  row.runs = std::move(runs);
  return row;
}

FaultRow Numbered(FaultRow row) {
  row.numbered = true;
  return row;
}

FaultRow Short(FaultRow row) {
  row.base = Base::Short;
  return row;
}

// A battle fault's run walks to Home and into the battle first: a budget of its own, as short as the fault
// allows, unless it plays the whole road (`own` false).
FaultRow OnBattle(FaultRow row, double seconds, bool own, std::string overlay = "", std::string script = "") {
  row.base = Base::Seconds;
  row.seconds = seconds;
  row.ownBudget = own;
  row.overlay = std::move(overlay);
  row.script = std::move(script);
  return row;
}

// The directions run on an asset set whose demo skill direction fails, with what its goal then expects.
FaultRow OnDirections(FaultRow row, std::string expect, double watchdog = 0) {
  row.assets = "-" + row.name;
  row.directionExpect = std::move(expect);
  row.directionWatchdog = watchdog;
  return row;
}

FaultRow WithSteps(FaultRow row, std::string script) {
  row.script = std::move(script);
  return row;
}

FaultRow Harming(FaultRow row, FaultRow::Harm harm) {
  row.harm = harm;
  return row;
}

FaultRow Refusing(FaultRow row, FaultRow::Refusal refusal) {
  row.refuses.push_back(std::move(refusal));
  return row;
}

std::vector<FaultRow> MakeFaults() {
  using Harm = FaultRow::Harm;
  FaultRow readOnly = Harming(Fault("readonly-data", false, {"returning", "again"}), Harm::ReadOnlyData);
  readOnly.firstKeepsName = true;
  FaultRow maintenance = Short(Fault("maintenance", true));
  maintenance.maintenance = true;
  FaultRow masterHash = Short(Fault("master-hash", true));
  masterHash.masterHashWrong = true;
  FaultRow nilConst = Short(Fault("nil-server-const", true));
  nilConst.nilServerConst = true;
  // The deck road against a server that finds an NG word in every deck name.
  FaultRow ngWord = Fault("deck-ngword", true, {"deck-road"});
  ngWord.refusesDeckNames = true;
  // The chapter lookups raise once the scene plays: the scene ends at once at its one error, named in the report,
  // and the road goes on.
  FaultRow scriptError = Fault("story-script-error", false, {"story"});
  scriptError.assets = "-script-error";
  scriptError.sceneEndsEarly = true;
  scriptError.summaryShows = {"story script errors: 1 (first: OrnInterpreter chapter1_01: "};
  // The refused endpoint fails on the matching screen, no battle connection opened.
  FaultRow endpoint = OnBattle(Fault("battle-endpoint", true, {"battle"}), 25, true);
  endpoint.noBattleEndpoint = true;
  endpoint.noSessionBecause = "battle/free_match named no endpoint";
  // The muted peer is given up by the client itself after the versus cut-in (its heartbeat unanswered, then each
  // reconnection silent: about 30 s on the client's clock); it reads none of what the client sends after its first
  // battle message.
  FaultRow mute = OnBattle(Fault("battle-mute", true, {"battle"}), 90, true, "battle/battle-mute.json");
  mute.peerMuted = true;
  // The pack draw against a sale that has ended: the spin is answered "out_of_term", nothing spent, no card added.
  FaultRow outOfTerm = WithSteps(Fault("spin-out-of-term", false, {"pack-draw"}), "pack-draw-out-of-term");
  outOfTerm.saleOver = true;
  outOfTerm.summaryInstead = {
      {" -> Home -> Shop -> CardShop -> Gacha -> GachaResult -> CardShop -> Shop -> Home\n",
       " -> Home -> Shop -> CardShop -> Gacha -> Shop -> Home\n"},
      {"draws (1):\n  gacha 1, option 2011: [201 new, 202 new, 203 new, 204 new, 210 new]\n", "draws (0):\n"},
      {" 2001 100 -> 0", " 2001 100 -> 100"},
      {"card 201: copies 0 -> 1\n", "cards: no copies changed\n"},
      {"card 210: copies 0 -> 1\n", ""}};
  // The late tutorial against a server that refuses the first report of the tutorial's end: saved on the second.
  FaultRow step99 = WithSteps(Fault("step99-fails", false, {"tutorial-late"}), "tutorial-late-step99-fails");
  step99.refusesTutorialStepOnce = 99;
  step99.summaryInstead = {{"tutorial steps (3): 89 200 10000, 89 200 10000, 99 200 10000\n",
                            "tutorial steps (4): 89 200 10000, 89 200 10000, 99 200 -1, 99 200 10000\n"}};
  // The damage is made at the source: a file damaged on disk would be found at the next start's bind and fetched
  // again. One byte of its script flipped before the lists were made, so its file downloads and binds whole, and
  // only its open check (the content CRC of the undamaged bundle) fails: the skill falls back, with its one load
  // error. The battle plays on the data folder of the first start, whose download brought the bundles.
  FaultRow skillDamaged = Numbered(Fault("skill-bundle-damaged", false, {"returning", "directions"}));
  skillDamaged.directionExpect = "3,0,1";
  skillDamaged.damagedAtSource = "b/direction_skill_41.ab";
  skillDamaged.laterOnDataOf = "returning";
  // The rank battle's start answered "penalty_locked": the menus, the lock dialog and Home, no battle connection.
  FaultRow rankLocked =
      OnBattle(Fault("rank-locked", true, {"whole-battle"}), 60, true, "", "whole-battle-rank-locked");
  rankLocked.penaltyLocked = true;
  rankLocked.noSessionBecause = "battle/rank_match answered penalty_locked";
  return {
      maintenance,
      masterHash,
      Refusing(Short(Fault("sdk-refused", true)), {"login", "", 403, "the channel account is not accepted", false}),
      nilConst,
      // Every "player/login" answer is cut in half: the client's dialog of a server error, then the title.
      Refusing(Short(Fault("login-unreadable", true)), {"player/login", "", 0, "", true}),
      // A read-only data folder needs a first run to fill it.
      readOnly,
      Harming(Numbered(Fault("kill-store", false, {"returning", "killed", "again", "killed", "again"})),
              Harm::KillStore),
      Harming(Numbered(Fault("kill-download", false, {"returning", "again"})), Harm::KillDownload),
      ngWord,
      // The story's start is refused: the run must end on the error dialog, within its budget.
      Refusing(Fault("story-start", true, {"story"}), {"story/start", "-1", 0, "", false}),
      scriptError,
      // The social road against a server that refuses every gift receipt.
      Refusing(Fault("gift-receive", true, {"social"}), {"gift/receive", "-1", 0, "", false}),
      // The close in the own turn comes after the mulligan (the road's slowest part on a busy machine) and ends the
      // run itself.
      endpoint,
      OnBattle(Fault("battle-disconnect", true, {"battle"}), 120, true, "battle/battle-disconnect.json"),
      mute,
      outOfTerm,
      // The occupied drop has its own steps: the minion dropped on the opponent's avatar.
      OnBattle(Fault("drop-occupied", true, {"battle"}), 120, true, "", "battle-drop-occupied"),
      OnBattle(Fault("card-choice-null-cost", false, {"battle"}), 120, false, "battle/card-choice-null-cost.json"),
      step99,
      OnDirections(Fault("direction-script-error", false, {"directions"}), "2,0,1"),
      // The client shows a stalled direction's results without it after 3 s.
      OnDirections(Fault("direction-stall", false, {"directions"}), "2,1,0", 3),
      skillDamaged,
      rankLocked,
      // The data folder on a small disk: a first start with space, a start on the disk made full, a start once
      // the space is freed again.
      Harming(Numbered(Fault("full-disk", false, {"returning", "again", "again"})), Harm::FullDisk),
      // One stored bundle damaged on disk between two starts.
      Harming(Numbered(Fault("damaged-bundle", false, {"returning", "again"})), Harm::DamagedBundle),
  };
}

template <class Row>
const Row* Find(const std::vector<Row>& rows, const std::string& name) {
  auto it = std::find_if(rows.begin(), rows.end(), [&](const Row& row) { return row.name == name; });
  return it == rows.end() ? nullptr : &*it;
}

}  // namespace

std::vector<std::string> SummaryShows(const RunRow& run, const FaultRow* fault) {
  std::vector<std::string> lines;
  for (const std::string& line : run.summaryShows) {
    std::string instead = line;
    if (fault)
      for (const auto& [from, to] : fault->summaryInstead)
        if (from == line) instead = to;
    if (!instead.empty()) lines.push_back(std::move(instead));
  }
  if (fault) lines.insert(lines.end(), fault->summaryShows.begin(), fault->summaryShows.end());
  return lines;
}

double RunBudget::Of(double budget, bool budgetGiven) const {
  switch (kind) {
    case Kind::AtLeast: return std::max(budget, seconds);
    case Kind::UnlessGiven: return budgetGiven ? budget : seconds;
    case Kind::AsGiven: break;
  }
  return budget;
}

const std::vector<RunRow>& Runs() {
  static const std::vector<RunRow> runs = MakeRuns();
  return runs;
}

const RunRow* RunOf(const std::string& name) { return Find(Runs(), name); }

const std::vector<std::string>& DefaultRuns() {
  static const std::vector<std::string> runs = {"returning",    "new",     "deck-road",          "social",
                                                "story",        "battle",  "battle-spell-relic", "pack-draw",
                                                "whole-battle", "tutorial"};
  return runs;
}

const std::vector<FaultRow>& Faults() {
  static const std::vector<FaultRow> faults = MakeFaults();
  return faults;
}

const FaultRow* FaultOf(const std::string& name) { return Find(Faults(), name); }

double BaseBudget(const FaultRow* fault, double budget) {
  if (!fault) return budget;
  switch (fault->base) {
    case FaultRow::Base::Short: return std::min(budget, kShortFaultBudget);
    case FaultRow::Base::Seconds: return fault->seconds;
    case FaultRow::Base::Given: break;
  }
  return budget;
}

double RunBudgetOf(const RunRow& run, const FaultRow* fault, double base, bool budgetGiven) {
  return fault && fault->ownBudget ? base : run.budget.Of(base, budgetGiven);
}

std::string StepScriptOf(const RunRow& run, const FaultRow* fault) {
  if (!run.script.empty()) return run.script;
  if (fault && !fault->script.empty()) return fault->script;
  return run.name;
}

BattleScript BattleScriptOf(const RunRow& run, const FaultRow* fault) {
  if (run.battle.empty()) return {};
  return {run.battle, fault && !fault->overlay.empty() ? fault->overlay : run.overlay};
}

std::string StartName(const std::string& run, size_t index, const FaultRow* fault) {
  if (!fault || (fault->firstKeepsName && index == 0)) return run;
  if (fault->numbered) return "fault-" + fault->name + "-" + std::to_string(index + 1) + "-" + run;
  return "fault-" + fault->name;
}

}  // namespace launcher
