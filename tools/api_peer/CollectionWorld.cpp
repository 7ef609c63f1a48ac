/*
 * Plays one player's account: requests read and change a JSON player data set, so that a card
 * made, a pack opened or a deck saved shows up in later calls. Attach routes the peer's calls to
 * Answer, which parses the params, takes the mutex and hands over to a handler per method.
 * Handlers check the request before they write to the set, then answer with the changed rows under
 * "updated" and the removed ones under "deleted". A refusal is a status without a result, while an
 * empty optional leaves the call to the peer. Shared decks and the shop are passed on to worlds of
 * their own.
 */
#include "CollectionWorld.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "WorldFields.h"

namespace api_peer {

namespace {

Resolved Refusal() { return Resolved::Status(CollectionWorld::kRefused); }

}  // namespace

// An argument of the wrong JSON type is replaced by an empty object or array. The handlers rely on
// this: they index set_ by key and loop over the card and option lists without checking the type
// again.
CollectionWorld::CollectionWorld(nlohmann::json playerDataSet, nlohmann::json masterCards, nlohmann::json serverConst,
                                 nlohmann::json gachaOptions)
    : set_(playerDataSet.is_object() ? std::move(playerDataSet) : nlohmann::json::object()),
      cards_(masterCards.is_array() ? std::move(masterCards) : nlohmann::json::array()),
      serverConst_(serverConst.is_object() ? std::move(serverConst) : nlohmann::json::object()),
      gachaOptions_(gachaOptions.is_array() ? std::move(gachaOptions) : nlohmann::json::array()) {}

// Has to stay in step with the dispatch in Answer, which ends in fallbacks: a "deck/" name listed
// here without a branch there is handled as "deck/add", and another unknown name with an integer
// id as "card/break_up".
bool CollectionWorld::Handles(const std::string& method) {
  return method == "card/create" || method == "card/break_up" || method == "gacha/spin" || method == "deck/add" ||
         method == "deck/edit" || method == "deck/recommend" || method == "deck/copy_shared" || method == "deck/delete" ||
         method == "deck/set_sleeve" || method == "deck/set_avatar" || method == "deck/sort" ||
         method == "deck/generate_shared" || method == "deck/share" || method == "deck/unshare" ||
         method == "player/tutorial" || method == "sub_tutorial/read" || SharedDeckWorld::Handles(method) || ShopWorld::Handles(method);
}

void CollectionWorld::Attach(ApiPeer& api) {
  // The resolver holds a bare `this`, so the world has to outlive the peer's use of it. The peer
  // calls it on the server thread without its own lock, which is why the world has a mutex.
  api.SetResolver([this](const LoggedRequest& request) -> std::optional<Resolved> {
    std::string params;
    // With several "params" fields the last one counts; with none the empty text fails to parse
    // and Answer refuses the call.
    for (const auto& [name, value] : request.form)
      if (name == "params") params = value;
    return Answer(request.method, params);
  });
}

std::optional<Resolved> CollectionWorld::Answer(const std::string& method, const std::string& params) {
  if (!Handles(method)) return std::nullopt;
  // Parsing does not throw here: bad text gives a discarded value, which is not an object and is
  // refused like an array or a number.
  const auto parsed = nlohmann::json::parse(params, nullptr, false);
  if (!parsed.is_object()) return Refusal();
  if (method == "player/tutorial") {
    // A params object with a "name" is the name report, even if it also has a "step". It returns
    // none on both paths so that the peer answers it, and the name is kept on the side under "n"
    // until TutorialStep makes the player.
    if (parsed.contains("name")) {
      // The name report is the fixture's to answer; the world keeps the name for the player record its end makes.
      if (parsed["name"].is_string()) {
        std::lock_guard lock(mutex_);
        nlohmann::json& row = set_["t_tutorial"];
        if (!row.is_object()) row = nlohmann::json{{"t", set_.contains("t_player") ? IntOf(set_["t_player"], "id") : 0}};
        row["n"] = parsed["name"];
      }
      return std::nullopt;
    }
    std::lock_guard lock(mutex_);
    return TutorialStep(parsed);
  }
  if (method == "sub_tutorial/read") {
    std::lock_guard lock(mutex_);
    return ReadSubTutorial(parsed);
  }
  // The caller's id is read in a scope of its own, so the mutex is released again before shared_
  // is asked. An id of 0 stands for a set that has no player yet.
  if (SharedDeckWorld::Handles(method)) {
    int64_t caller = 0;
    {
      std::lock_guard lock(mutex_);
      if (set_.contains("t_player")) caller = IntOf(set_["t_player"], "id");
    }
    return shared_.Answer(method, parsed, caller);
  }
  // Comes after the SharedDeckWorld check, so a "deck/" name claimed there does not get this far.
  // The handlers below expect the mutex to be held and do not lock it themselves; a second lock
  // from inside one would deadlock.
  if (method.rfind("deck/", 0) == 0) {
    std::lock_guard lock(mutex_);
    if (method == "deck/recommend") return Recommend(parsed);
    if (method == "deck/copy_shared") return CopyShared(parsed);
    if (method == "deck/delete") return DeleteDecks(parsed);
    // The last three arguments name the list of owned items, the id key in that list and the key
    // written on the deck row. A sleeve is looked up under "s" and stored under "l", whereas an
    // avatar uses "a" in both places.
    if (method == "deck/set_sleeve") return SetDeckLook(parsed, "sleeve_id", "t_sleeve_list", "s", "l");
    if (method == "deck/set_avatar") return SetDeckLook(parsed, "avatar_id", "t_avatar_list", "a", "a");
    if (method == "deck/sort") return SortDecks(parsed);
    if (method == "deck/generate_shared") return GenerateShared(parsed);
    if (method == "deck/share") return Share(parsed);
    if (method == "deck/unshare") return Unshare(parsed);
    return SaveDeck(parsed, method == "deck/edit");
  }
  if (ShopWorld::Handles(method)) {
    std::lock_guard lock(mutex_);
    return shop.Answer(method, parsed, set_);
  }
  // What is left is making a card, breaking one up and opening packs, which all name their target
  // by an integer "id".
  if (!parsed.contains("id") || !parsed["id"].is_number_integer()) return Refusal();
  const int64_t id = parsed["id"].get<int64_t>();
  std::lock_guard lock(mutex_);
  if (method == "gacha/spin") return Spin(parsed);
  return method == "card/create" ? Create(id) : BreakUp(id);
}

// Answers one step report with the mutex held. The step number is stored as sent, with no check
// that it follows the one before; the draw step also gives cards, and the end step makes the
// player record.
Resolved CollectionWorld::TutorialStep(const nlohmann::json& params) {
  if (!params.contains("step") || !params["step"].is_number_integer()) return Refusal();
  const int64_t step = params["step"].get<int64_t>();
  // Recorded before the failure check, so TutorialSteps also lists the steps that were answered
  // with a failure.
  tutorialSteps_.push_back(step);
  // A failing step leaves the tutorial row and the cards as they were. The entry is not erased
  // here, so a retry of the same step fails again.
  if (const auto failure = failTutorialSteps_.find(step); failure != failTutorialSteps_.end())
    return Resolved::Status(failure->second);
  nlohmann::json answer = nlohmann::json::object();
  nlohmann::json cards = nlohmann::json::array();
  if (step == kTutorialGachaStep) {
    // Entries left in tutorialDrawn mean that a draw has been given already. The second and later
    // draws then use the tutorialRedraw fixture if one is named, else the same one as the first.
    const bool redraw = !tutorialDrawn.empty();
    auto draw = ApiPeer::Fixture("player/tutorial", redraw && !tutorialRedraw.empty() ? tutorialRedraw : tutorialDraw);
    // Refused before anything is taken back, so a missing fixture leaves the player with the cards
    // of the earlier draw.
    if (!draw || !draw->is_object()) return Refusal();
    for (const char* key : {"normal_sleeve_id", "rare_sleeve_id", "legend_sleeve_id", "result_list"})
      answer[key] = draw->contains(key) ? (*draw)[key] : nlohmann::json();
    // A redraw replaces the draw before it: only the cards of the last draw are the player's.
    const std::vector<int64_t> takenBack = TakeBackTutorialDraw();
    // Has to follow the take-back, so that the counts and "is_new" ignore the replaced draw. A
    // card drawn first at 0 copies goes to 1, back to 0, and on a redraw is new again with 1 copy.
    cards = GiveDrawnCards(answer);
    // Filled with one entry per copy, repeats included, because TakeBackTutorialDraw removes one
    // copy for each entry.
    tutorialDrawn = nlohmann::json::array();
    for (const auto& pack : answer["result_list"].is_array() ? answer["result_list"] : nlohmann::json::array())
      for (const auto& card : pack.is_array() ? pack : nlohmann::json::array())
        if (card.is_object()) tutorialDrawn.push_back(IntOf(card, "product_id"));
    // A card that was taken back and not drawn again has changed too. Its lowered count is added
    // to the answer here, since GiveDrawnCards lists just the cards of the new draw.
    for (int64_t cardId : takenBack) {
      bool listed = false;
      for (const auto& row : cards) listed = listed || IntOf(row, "i") == cardId;
      if (!listed) cards.push_back(Row("t_card_list", "i", cardId));
    }
  }
  nlohmann::json& row = set_["t_tutorial"];
  if (!row.is_object()) row = nlohmann::json{{"t", set_.contains("t_player") ? IntOf(set_["t_player"], "id") : 0}};
  // `row` is a reference into set_, so this is the stored step. It stays valid when "t_player" is
  // added below, as nlohmann's default object is a std::map and inserting a key does not move the
  // others.
  row["s"] = step;
  answer["updated"] = {{"t_tutorial", row}};
  if (!cards.empty()) answer["updated"]["t_card_list"] = cards;
  // The end of the tutorial makes the player: the record under the tutorial's name, from then on out of the tutorial.
  if (step == kTutorialEndStep && (!set_.contains("t_player") || !set_["t_player"].is_object())) {
    // A configured playerId wins over the id already in the tutorial row. Both the tutorial row
    // and the new player then carry the chosen id, and later end steps skip this block because
    // "t_player" is an object by then.
    const int64_t id = playerId > 0 ? playerId : IntOf(row, "t");
    row["t"] = id;
    set_["t_player"] = {{"id", id},
                        {"display_id", kMadeDisplayIds + id},
                        {"name", row.contains("n") && row["n"].is_string() ? row["n"] : nlohmann::json("")},
                        {"rating_point", 0},
                        {"player_point", 0},
                        {"m_rank_id", 1},
                        {"m_icon_id", 11},
                        {"m_title_id", 0},
                        {"token", nullptr},
                        {"created_at_unix", IntOf(row, "c")}};
    // The answer got its copy of the row before "t" was set, so it is replaced to agree with the
    // player sent beside it.
    answer["updated"]["t_tutorial"] = row;
    answer["updated"]["t_player"] = set_["t_player"];
  }
  answer["deleted"] = nullptr;
  answer["updated_missions"] = nlohmann::json::array();
  return Resolved(std::move(answer));
}

// Marks a page as read. Reading it again adds nothing and answers the row that is already there,
// so a repeated request does no harm.
Resolved CollectionWorld::ReadSubTutorial(const nlohmann::json& params) {
  if (!params.contains("m_sub_tutorial_id") || !params["m_sub_tutorial_id"].is_number_integer()) return Refusal();
  const int64_t page = params["m_sub_tutorial_id"].get<int64_t>();
  nlohmann::json& rows = set_["t_sub_tutorial_list"];
  if (!rows.is_array()) rows = nlohmann::json::array();
  const nlohmann::json* read = nullptr;
  int64_t lastId = 0;
  for (const auto& row : rows) {
    // Row ids go one above the highest in use: rows with ids 1 and 4 give the new row 5. The
    // page's row is looked up in the same pass.
    lastId = std::max(lastId, IntOf(row, "i"));
    if (IntOf(row, "m", -1) == page) read = &row;
  }
  if (!read) {
    rows.push_back({{"i", lastId + 1}, {"m", page}});
    // The pointer is taken after push_back, which may move the rows to new storage.
    read = &rows.back();
  }
  return Resolved(nlohmann::json{{"updated", {{"t_sub_tutorial_list", nlohmann::json::array({*read})}}},
                                 {"deleted", nullptr},
                                 {"updated_missions", nlohmann::json::array()}});
}

// Gives the pages in list order: those the data set came with, then new ones as they were first
// read.
std::vector<int64_t> CollectionWorld::ReadSubTutorials() const {
  std::lock_guard lock(mutex_);
  std::vector<int64_t> pages;
  if (set_.contains("t_sub_tutorial_list") && set_["t_sub_tutorial_list"].is_array())
    for (const auto& row : set_["t_sub_tutorial_list"]) pages.push_back(IntOf(row, "m"));
  return pages;
}

std::vector<int64_t> CollectionWorld::TutorialSteps() const {
  std::lock_guard lock(mutex_);
  return tutorialSteps_;
}

// Sets the status that TutorialStep answers for this step from now on; a second call for the same
// step replaces the first status.
void CollectionWorld::FailTutorialStep(int64_t step, std::string status) {
  std::lock_guard lock(mutex_);
  failTutorialSteps_[step] = std::move(status);
}

// Returns a pointer into cards_, or null for an unknown card. A row without "i" reads as -1, so it
// does not match an ordinary id.
const nlohmann::json* CollectionWorld::MasterCard(int64_t cardId) const {
  for (const auto& card : cards_)
    if (IntOf(card, "i", -1) == cardId) return &card;
  return nullptr;
}

// Finds the row with this id or appends one with a count of 0. The reference points into the
// list's array, and a later Row call on the same list may append and move it, so do not keep it
// across such a call. Because it can add a row, handlers call it after their last refusal and use
// Count for checks.
nlohmann::json& CollectionWorld::Row(const char* list, const char* key, int64_t id) {
  nlohmann::json& rows = set_[list];
  if (!rows.is_array()) rows = nlohmann::json::array();
  for (auto& row : rows)
    if (IntOf(row, key, -1) == id) return row;
  rows.push_back({{key, id}, {"n", 0}});
  return rows.back();
}

// Reads without adding anything: a missing list and a missing row both count as 0.
int64_t CollectionWorld::Count(const char* list, const char* key, int64_t id) const {
  if (!set_.contains(list) || !set_[list].is_array()) return 0;
  for (const auto& row : set_[list])
    if (IntOf(row, key, -1) == id) return IntOf(row, "n");
  return 0;
}

// Makes one copy of a card for dust. The refusals all come before the first write, so a refused
// request changes nothing. With 1 copy owned, 1000 dust and a price of 200, the rows go to 2
// copies and 800 dust.
Resolved CollectionWorld::Create(int64_t cardId) {
  const nlohmann::json* card = MasterCard(cardId);
  if (!card) return Refusal();
  const int64_t price = IntOf(*card, "b");
  const int64_t owned = Count("t_card_list", "i", cardId);
  const int64_t dust = Count("t_item_list", "m", kDustItem);
  // The card needs both a non-zero "ib" and a positive price; the price check also keeps a cost of
  // zero or less from giving cards for free or adding dust.
  if (!IntOf(*card, "ib") || price <= 0) return Refusal();
  if (owned >= IntOf(serverConst_, "max_card_possessed")) return Refusal();
  if (dust < price) return Refusal();
  const int64_t unlock = IntOf(*card, "u");
  // A non-zero "u" names a card that must be owned first. The rule is waived for a card whose
  // "sig" is not 1 once a copy of it is owned, so its second copy can be made without the card in
  // "u", but not its first.
  const bool premiumOwned = IntOf(*card, "sig", 1) != 1 && owned > 0;
  if (unlock != 0 && !premiumOwned && Count("t_card_list", "i", unlock) < 1) return Refusal();
  nlohmann::json& cardRow = Row("t_card_list", "i", cardId);
  cardRow["n"] = owned + 1;
  nlohmann::json& dustRow = Row("t_item_list", "m", kDustItem);
  dustRow["n"] = dust - price;
  return Resolved(
      {{"updated",
        {{"t_card_list", nlohmann::json::array({cardRow})}, {"t_item_list", nlohmann::json::array({dustRow})}}},
       {"deleted", nullptr},
       {"updated_missions", nlohmann::json::array()}});
}

// The reverse of Create, with its own flag "is" and its own price "se". The last copy can go as
// well: the row then stays in the list with a count of 0 and is sent that way, which tells the
// client the new count.
Resolved CollectionWorld::BreakUp(int64_t cardId) {
  const nlohmann::json* card = MasterCard(cardId);
  if (!card) return Refusal();
  const int64_t price = IntOf(*card, "se");
  const int64_t owned = Count("t_card_list", "i", cardId);
  if (!IntOf(*card, "is") || price <= 0 || owned < 1) return Refusal();
  const int64_t dust = Count("t_item_list", "m", kDustItem);
  nlohmann::json& cardRow = Row("t_card_list", "i", cardId);
  cardRow["n"] = owned - 1;
  nlohmann::json& dustRow = Row("t_item_list", "m", kDustItem);
  // The dust held stops at kMaxDust, while "sell_point" in the answer still gives the full price.
  dustRow["n"] = std::min(dust + price, kMaxDust);
  return Resolved(
      {{"sell_point", price},
       {"updated",
        {{"t_card_list", nlohmann::json::array({cardRow})}, {"t_item_list", nlohmann::json::array({dustRow})}}},
       {"deleted", nullptr},
       {"updated_missions", nlohmann::json::array()}});
}

// Undoes the last tutorial draw copy by copy and empties tutorialDrawn. The returned ids are
// distinct, in the order first met: a card drawn twice loses two copies but is returned once.
std::vector<int64_t> CollectionWorld::TakeBackTutorialDraw() {
  std::vector<int64_t> taken;
  for (const auto& card : tutorialDrawn.is_array() ? tutorialDrawn : nlohmann::json::array()) {
    if (!card.is_number_integer()) continue;
    const int64_t cardId = card.get<int64_t>();
    const int64_t owned = Count("t_card_list", "i", cardId);
    // A copy that has been spent since the draw cannot be taken back; without this check the count
    // would fall below 0.
    if (owned <= 0) continue;
    Row("t_card_list", "i", cardId)["n"] = owned - 1;
    if (std::find(taken.begin(), taken.end(), cardId) == taken.end()) taken.push_back(cardId);
  }
  tutorialDrawn = nlohmann::json::array();
  return taken;
}

// Adds the drawn cards to the collection and writes "is_new" into the draw itself, which the
// caller sends on. Returns the changed card rows, one per distinct card.
nlohmann::json CollectionWorld::GiveDrawnCards(nlohmann::json& draw) {
  std::vector<int64_t> drawn;
  if (draw["result_list"].is_array()) {
    for (auto& pack : draw["result_list"]) {
      if (!pack.is_array()) continue;
      for (auto& card : pack) {
        if (!card.is_object()) continue;
        const int64_t cardId = IntOf(card, "product_id");
        // The count is read again for each copy. If a pack holds an unowned card twice, the first
        // copy is marked new and the second is not, and the count ends at 2.
        const int64_t owned = Count("t_card_list", "i", cardId);
        card["is_new"] = owned == 0;
        Row("t_card_list", "i", cardId)["n"] = owned + 1;
        if (std::find(drawn.begin(), drawn.end(), cardId) == drawn.end()) drawn.push_back(cardId);
      }
    }
  }
  nlohmann::json cards = nlohmann::json::array();
  // The rows are copied after the whole draw is counted, so they carry the final numbers.
  for (int64_t cardId : drawn) cards.push_back(Row("t_card_list", "i", cardId));
  return cards;
}

// Opens packs: finds the price option, checks the payment, takes the result from the fixture named
// by spinDraw, then pays and gives the cards. The mutex is held by Answer.
Resolved CollectionWorld::Spin(const nlohmann::json& params) {
  const int64_t gachaId = IntOf(params, "id");
  const int64_t packs = IntOf(params, "num");
  const int64_t optionId = IntOf(params, "m_gacha_consumption_id");
  const nlohmann::json* option = nullptr;
  // The option has to belong to the gacha asked for, so both ids are compared; an option id of
  // another gacha is refused.
  for (const auto& row : gachaOptions_)
    if (IntOf(row, "i", -1) == optionId && IntOf(row, "m", -1) == gachaId) option = &row;
  if (!option || packs < 1) return Refusal();
  // With "fp" set, "fs" is the number of packs in one purchase, and the price "cn" is charged per
  // purchase. If "fs" is 10, a request for 20 packs costs two times "cn" and one for 15 is
  // refused. The check for less than 1 also keeps the remainder from dividing by zero.
  const int64_t perPurchase = IntOf(*option, "fp") ? IntOf(*option, "fs") : 1;
  if (perPurchase < 1 || packs % perPurchase != 0) return Refusal();
  const int64_t itemId = IntOf(*option, "ci");
  int64_t price = 0;
  // Both factors come from data, so the product is checked: a wrapped price could look small or
  // negative and pass the comparison with what is held.
  if (__builtin_mul_overflow(IntOf(*option, "cn"), packs / perPurchase, &price)) return Refusal();
  const int64_t held = Count("t_item_list", "m", itemId);
  if (price < 0 || held < price) return Refusal();
  // Fixture returns a value of its own, so the edits below do not reach the stored fixture. It is
  // read before the payment, so a missing draw costs nothing.
  auto draw = ApiPeer::Fixture("gacha/spin", spinDraw);
  if (!draw || !draw->is_object()) return Refusal();
  // A sale that is over draws nothing and takes nothing, whatever rows the draw names.
  if (draw->contains("out_of_term") && (*draw)["out_of_term"] == true) {
    nlohmann::json& answer = *draw;
    answer["result_list"] = nullptr;
    answer["updated"] = nlohmann::json::object();
    answer["deleted"] = nullptr;
    answer["updated_missions"] = nlohmann::json::array();
    return Resolved(std::move(answer));
  }

  nlohmann::json& paid = Row("t_item_list", "m", itemId);
  paid["n"] = held - price;
  // Takes a copy of the paid row at once. The Row call for the bonus may append to the same list
  // and leave `paid` dangling.
  nlohmann::json items = nlohmann::json::array({paid});
  const nlohmann::json cards = GiveDrawnCards(*draw);
  const int64_t bonusId = IntOf(*draw, "bonus_item_id");
  if (bonusId >= 1) {
    nlohmann::json& bonus = Row("t_item_list", "m", bonusId);
    // Read from the row after the payment, so a bonus in the paying item builds on the reduced
    // count. The cap applies to dust alone.
    const int64_t total = IntOf(bonus, "n") + IntOf(*draw, "bonus_item_num");
    bonus["n"] = bonusId == kDustItem ? std::min(total, kMaxDust) : total;
    // If the bonus is the item that was paid with, its row replaces the first one, so the answer
    // does not list an item twice with two counts. From 500 held, a price of 100 and a bonus of 50
    // give one row with 450.
    if (bonusId == itemId)
      items[0] = bonus;
    else
      items.push_back(bonus);
  }
  nlohmann::json& answer = *draw;
  answer["updated"] = {{"t_item_list", items}};
  if (!cards.empty()) answer["updated"]["t_card_list"] = cards;
  answer["deleted"] = nullptr;
  answer["updated_missions"] = nlohmann::json::array();
  return Resolved(std::move(answer));
}

// ---- decks ----------------------------------------------------------------------------------------------------

namespace {

constexpr int64_t kNeutralOrg = 9;

// The parallel card and count lists of a deck request; none when they are not two integer arrays of one length.
std::optional<std::vector<std::pair<int64_t, int64_t>>> DeckCardsOf(const nlohmann::json& params) {
  if (!params.contains("card_ids") || !params.contains("nums")) return std::nullopt;
  const nlohmann::json& ids = params["card_ids"];
  const nlohmann::json& nums = params["nums"];
  // Entries belong together by position: ids [5, 7] with nums [3, 1] mean three of card 5 and one
  // of card 7. A card listed twice stays as two pairs here, so callers that need totals add them
  // up.
  if (!ids.is_array() || !nums.is_array() || ids.size() != nums.size()) return std::nullopt;
  std::vector<std::pair<int64_t, int64_t>> rows;
  for (size_t i = 0; i < ids.size(); ++i) {
    if (!ids[i].is_number_integer() || !nums[i].is_number_integer()) return std::nullopt;
    rows.emplace_back(ids[i].get<int64_t>(), nums[i].get<int64_t>());
  }
  return rows;
}

// One above the highest id in the rows, or 1 when there are none. Gaps are not filled: ids 1 and 4
// give 5.
int64_t NextId(const nlohmann::json& rows) {
  int64_t next = 1;
  if (rows.is_array())
    for (const auto& row : rows) next = std::max(next, IntOf(row, "i") + 1);
  return next;
}

}  // namespace

int64_t CollectionWorld::Constant(const char* key, int64_t otherwise) const { return IntOf(serverConst_, key, otherwise); }

// A plain substring search that respects case. Empty words are skipped because an empty string is
// found in every name, which would refuse them all.
bool CollectionWorld::HasNgWord(const std::string& name) const {
  return std::any_of(ngWords_.begin(), ngWords_.end(),
                     [&](const std::string& word) { return !word.empty() && name.find(word) != std::string::npos; });
}

void CollectionWorld::SetNgWords(std::vector<std::string> words) {
  std::lock_guard lock(mutex_);
  ngWords_ = std::move(words);
}

// Saves a new deck, or replaces the contents of an existing one when `edit` is set. The cards and
// the deck id are checked first, then the name, and after that the deck row and its card rows are
// written.
Resolved CollectionWorld::SaveDeck(const nlohmann::json& params, bool edit) {
  const auto cards = DeckCardsOf(params);
  if (!cards) return Refusal();
  std::map<int64_t, int64_t> copies;
  for (const auto& [cardId, num] : *cards) {
    if (!MasterCard(cardId) || num < 1) return Refusal();
    // Copies are summed per card before they are compared with the collection. Two entries of 2
    // for a card owned 3 times are refused, although each would pass alone.
    copies[cardId] += num;
  }
  for (const auto& [cardId, num] : copies)
    if (num > Count("t_card_list", "i", cardId)) return Refusal();
  nlohmann::json* deck = nullptr;
  if (edit) {
    const int64_t deckId = IntOf(params, "deck_id", -1);
    if (set_.contains("t_deck_list") && set_["t_deck_list"].is_array())
      for (auto& row : set_["t_deck_list"])
        if (IntOf(row, "i", -1) == deckId) deck = &row;
    if (!deck) return Refusal();
  }
  const std::string name = params.contains("name") && params["name"].is_string() ? params["name"].get<std::string>() : "";
  nlohmann::json answer = {{"has_ngword", false}, {"not_match_org", false}, {"deleted", nullptr},
                           {"updated_missions", nlohmann::json::array()}};
  if (!edit) answer["created_deck_id"] = 0;
  // A refused name is a successful answer with a flag, not a refusal status. Nothing is saved, and
  // for a new deck "created_deck_id" stays 0.
  if (HasNgWord(name)) {
    answer["has_ngword"] = true;
    return Resolved(std::move(answer));
  }

  nlohmann::json& decks = set_["t_deck_list"];
  if (!decks.is_array()) decks = nlohmann::json::array();
  if (!edit) {
    // "a" and "l" start at 0 and are changed by SetDeckLook. An edit does not touch them, so the
    // deck keeps its avatar and sleeve.
    decks.push_back({{"i", NextId(decks)}, {"a", 0}, {"l", 0}});
    deck = &decks.back();
  }
  const int64_t deckId = IntOf(*deck, "i");
  (*deck)["n"] = name;
  (*deck)["d"] = params.contains("description") && params["description"].is_string() ? params["description"] : "";
  (*deck)["s"] = IntOf(params, "sort");
  (*deck)["o"] = IntOf(params, "org1");
  (*deck)["o2"] = IntOf(params, "org2");
  (*deck)["o3"] = IntOf(params, "org3");

  nlohmann::json& rows = set_["t_deck_card_list"];
  if (!rows.is_array()) rows = nlohmann::json::array();
  nlohmann::json old = nlohmann::json::array();
  nlohmann::json kept = nlohmann::json::array();
  // Splits the card rows of all decks into the ones this deck had and the rest. The old rows are
  // not updated in place; they are reported as deleted and new ones take their place.
  for (auto& row : rows) (IntOf(row, "t", -1) == deckId ? old : kept).push_back(row);
  // Computed while the old rows are still in the list, so new ids differ from the deleted ones
  // named in the same answer. With rows 1 and 2 in this deck and 3 in another, the new rows start
  // at 4.
  int64_t rowId = NextId(rows);
  nlohmann::json added = nlohmann::json::array();
  for (const auto& [cardId, num] : *cards) added.push_back({{"i", rowId++}, {"t", deckId}, {"m", cardId}, {"n", num}});
  for (const auto& row : added) kept.push_back(row);
  rows = std::move(kept);

  answer["updated"] = {{"t_deck_list", nlohmann::json::array({*deck})}, {"t_deck_card_list", added}};
  if (!old.empty()) answer["deleted"] = {{"t_deck_card_list", old}};
  if (!edit) answer["created_deck_id"] = deckId;
  return Resolved(std::move(answer));
}

// Fills up the given cards to a full deck from the collection and answers the lists without saving
// anything. The given cards stay first, and the result can fall short of the maximum when too few
// owned cards fit.
Resolved CollectionWorld::Recommend(const nlohmann::json& params) {
  const auto given = DeckCardsOf(params);
  if (!given) return Refusal();
  const int64_t orgs[] = {IntOf(params, "org1"), IntOf(params, "org2"), IntOf(params, "org3")};
  const int64_t deckMax = Constant("max_deck_card", 40);
  const int64_t sameMax = Constant("max_same_card", 3);
  std::vector<std::pair<int64_t, int64_t>> deck = *given;
  int64_t total = 0;
  std::map<int64_t, int64_t> perCard, perBasic;
  // Versions of a card share a limit through "ba", the id of the basic card. A card without one,
  // or one the master list lacks, counts as its own basic card.
  auto basicOf = [&](int64_t cardId) {
    const nlohmann::json* card = MasterCard(cardId);
    const int64_t basic = card ? IntOf(*card, "ba") : 0;
    return basic ? basic : cardId;
  };
  for (const auto& [cardId, num] : deck) {
    total += num;
    perCard[cardId] += num;
    perBasic[basicOf(cardId)] += num;
  }
  // Goes through the master cards in list order and takes as many copies as allowed of each, so
  // that order decides which cards are preferred.
  for (const auto& card : cards_) {
    if (total >= deckMax) break;
    const int64_t cardId = IntOf(card, "i", -1);
    const int64_t org = IntOf(card, "o");
    // Neutral cards fit in every deck. The test for 0 is needed because an org the request sends
    // as 0 would otherwise match cards whose "o" is 0.
    const bool fits = org == kNeutralOrg || (org != 0 && std::find(std::begin(orgs), std::end(orgs), org) != std::end(orgs));
    if (!fits) continue;
    const int64_t basic = basicOf(cardId);
    // The smallest of three limits: copies still unused, room under the same-card limit, and free
    // places. With 3 owned and 1 in the deck, 2 of the basic card used out of 3, and 5 places
    // free, it takes min(2, 1, 5) = 1. The result can be negative when the given cards exceed a
    // limit, hence the skip below 1.
    const int64_t take = std::min({Count("t_card_list", "i", cardId) - perCard[cardId], sameMax - perBasic[basic],
                                   deckMax - total});
    if (take < 1) continue;
    // Copies are added to the card's existing entry where there is one, so filling up does not
    // list a card a second time.
    auto row = std::find_if(deck.begin(), deck.end(), [&](const auto& r) { return r.first == cardId; });
    if (row == deck.end())
      deck.emplace_back(cardId, take);
    else
      row->second += take;
    perCard[cardId] += take;
    perBasic[basic] += take;
    total += take;
  }
  nlohmann::json ids = nlohmann::json::array(), nums = nlohmann::json::array();
  for (const auto& [cardId, num] : deck) {
    ids.push_back(cardId);
    nums.push_back(num);
  }
  return Resolved(nlohmann::json{{"card_ids", ids}, {"nums", nums}, {"org1", orgs[0]}, {"org2", orgs[1]}, {"org3", orgs[2]}});
}

// Removes decks together with their card rows. The ids are all checked before the first removal,
// and an id sent twice is counted once.
Resolved CollectionWorld::DeleteDecks(const nlohmann::json& params) {
  if (!params.contains("deck_ids") || !params["deck_ids"].is_array() || params["deck_ids"].empty()) return Refusal();
  nlohmann::json& decks = set_["t_deck_list"];
  if (!decks.is_array()) decks = nlohmann::json::array();
  std::vector<int64_t> ids;
  for (const auto& id : params["deck_ids"]) {
    if (!id.is_number_integer()) return Refusal();
    const int64_t deckId = id.get<int64_t>();
    // Only the player's own decks: one id that is not among them refuses the whole request.
    const bool own = std::any_of(decks.begin(), decks.end(), [&](const auto& row) { return IntOf(row, "i", -1) == deckId; });
    if (!own) return Refusal();
    if (std::find(ids.begin(), ids.end(), deckId) == ids.end()) ids.push_back(deckId);
  }
  const auto listed = [&](const nlohmann::json& row, const char* key) {
    return std::find(ids.begin(), ids.end(), IntOf(row, key, -1)) != ids.end();
  };
  nlohmann::json goneDecks = nlohmann::json::array(), keptDecks = nlohmann::json::array();
  for (const auto& row : decks) (listed(row, "i") ? goneDecks : keptDecks).push_back(row);
  decks = std::move(keptDecks);
  nlohmann::json& rows = set_["t_deck_card_list"];
  if (!rows.is_array()) rows = nlohmann::json::array();
  nlohmann::json goneRows = nlohmann::json::array(), keptRows = nlohmann::json::array();
  // Card rows point to their deck through "t". Left behind, they would still be returned by
  // DeckCards for a deck that is gone.
  for (const auto& row : rows) (listed(row, "t") ? goneRows : keptRows).push_back(row);
  rows = std::move(keptRows);
  return Resolved(nlohmann::json{{"updated", nullptr},
                                 {"deleted", {{"t_deck_list", goneDecks}, {"t_deck_card_list", goneRows}}},
                                 {"updated_missions", nlohmann::json::array()}});
}

// Gives a pointer to the stored deck row, so writing through it changes the set. It holds until
// the deck list is next added to or replaced. Null covers a missing or non-integer id as well as
// an unknown deck.
nlohmann::json* CollectionWorld::OwnDeck(const nlohmann::json& params) {
  if (!params.contains("deck_id") || !params["deck_id"].is_number_integer()) return nullptr;
  const int64_t deckId = params["deck_id"].get<int64_t>();
  nlohmann::json& decks = set_["t_deck_list"];
  if (!decks.is_array()) return nullptr;
  for (auto& row : decks)
    if (IntOf(row, "i", -1) == deckId) return &row;
  return nullptr;
}

Resolved CollectionWorld::SetDeckLook(const nlohmann::json& params, const char* param, const char* ownedList,
                                      const char* ownedKey, const char* deckKey) {
  nlohmann::json* deck = OwnDeck(params);
  if (!deck || !params.contains(param) || !params[param].is_number_integer()) return Refusal();
  const int64_t id = params[param].get<int64_t>();
  const nlohmann::json& owned = set_.contains(ownedList) ? set_[ownedList] : nlohmann::json::array();
  const bool has = owned.is_array() &&
                   std::any_of(owned.begin(), owned.end(), [&](const auto& row) { return IntOf(row, ownedKey, -1) == id; });
  // The deck is changed only to something the player owns, so a lookup in the owned list comes
  // before the write.
  if (!has) return Refusal();
  (*deck)[deckKey] = id;
  return Resolved(nlohmann::json{{"updated", {{"t_deck_list", nlohmann::json::array({*deck})}}},
                                 {"deleted", nullptr},
                                 {"updated_missions", nlohmann::json::array()}});
}

Resolved CollectionWorld::SortDecks(const nlohmann::json& params) {
  if (!params.contains("deck_ids") || !params["deck_ids"].is_array()) return Refusal();
  nlohmann::json& decks = set_["t_deck_list"];
  if (!decks.is_array()) decks = nlohmann::json::array();
  const nlohmann::json& ids = params["deck_ids"];
  // Every own deck exactly once, nothing else.
  if (ids.size() != decks.size()) return Refusal();
  std::vector<int64_t> order;
  for (const auto& id : ids) {
    if (!id.is_number_integer()) return Refusal();
    const int64_t deckId = id.get<int64_t>();
    const bool own = std::any_of(decks.begin(), decks.end(), [&](const auto& row) { return IntOf(row, "i", -1) == deckId; });
    if (!own || std::find(order.begin(), order.end(), deckId) != order.end()) return Refusal();
    order.push_back(deckId);
  }
  // Writes the position, counted from 1, into "s" and leaves the rows where they are in the list.
  // The order [7, 3] gives deck 7 the value 1 and deck 3 the value 2.
  for (auto& row : decks)
    row["s"] = static_cast<int64_t>(std::find(order.begin(), order.end(), IntOf(row, "i", -1)) - order.begin()) + 1;
  return Resolved(nlohmann::json{{"updated", {{"t_deck_list", decks}}},
                                 {"deleted", nullptr},
                                 {"updated_missions", nlohmann::json::array()}});
}

Resolved CollectionWorld::CopyShared(const nlohmann::json& params) {
  if (!params.contains("shared_deck_id") || !params["shared_deck_id"].is_number_integer()) return Refusal();
  // The counter starts at 0 for an id not seen before, so the first copy answers 1. It is kept
  // here per shared deck id, apart from the entries in shared_.
  const int64_t count = ++sharedCopies_[params["shared_deck_id"].get<int64_t>()];
  return Resolved(nlohmann::json{{"copy_num", count}});
}

// Makes the cards the player lacks for a shared deck, paid in dust. The loop over the deck only
// works out what is missing and what it costs; the rows are written after the whole price is known
// to be covered, so the request succeeds or fails as one.
Resolved CollectionWorld::GenerateShared(const nlohmann::json& params) {
  const std::string code =
      params.contains("deck_code") && params["deck_code"].is_string() ? params["deck_code"].get<std::string>() : "";
  const nlohmann::json entry = shared_.EntryByCode(code);
  if (!entry.is_object() || !entry.contains("deck_cards") || !entry["deck_cards"].is_array()) return Refusal();
  const auto basicOf = [this](int64_t cardId) {
    const nlohmann::json* card = MasterCard(cardId);
    const int64_t basic = card ? IntOf(*card, "ba") : 0;
    return basic > 0 ? basic : cardId;
  };
  // Owned copies are pooled by basic card, so another version of the same card counts towards what
  // the deck needs.
  std::map<int64_t, int64_t> ownedByBasic;
  if (set_.contains("t_card_list") && set_["t_card_list"].is_array())
    for (const auto& row : set_["t_card_list"]) ownedByBasic[basicOf(IntOf(row, "i"))] += IntOf(row, "n");
  std::vector<std::pair<int64_t, int64_t>> missing;
  int64_t cost = 0;
  for (const auto& row : entry["deck_cards"]) {
    const int64_t cardId = IntOf(row, "m", -1);
    int64_t& owned = ownedByBasic[basicOf(cardId)];
    const int64_t lack = IntOf(row, "n") - owned;
    // Copies used by this row are taken out of the pool, so a later row of the same basic card
    // cannot count them again. With 3 owned and two rows of 2, the first leaves 1 and the second
    // lacks 1.
    owned = std::max<int64_t>(0, owned - IntOf(row, "n"));
    if (lack <= 0) continue;
    const nlohmann::json* card = MasterCard(cardId);
    // One missing card that cannot be made refuses the whole request, even if the dust would pay
    // for the others.
    if (!card || !IntOf(*card, "ib") || IntOf(*card, "b") <= 0) return Refusal();
    cost += IntOf(*card, "b") * lack;
    missing.emplace_back(cardId, lack);
  }
  const int64_t dust = Count("t_item_list", "m", kDustItem);
  if (cost > dust) return Refusal();
  nlohmann::json cardRows = nlohmann::json::array();
  for (const auto& [cardId, lack] : missing) {
    nlohmann::json& row = Row("t_card_list", "i", cardId);
    // Adds to the count in the row rather than to one read earlier, so a card that is missing in
    // two deck rows gets both amounts.
    row["n"] = IntOf(row, "n") + lack;
    cardRows.push_back(row);
  }
  nlohmann::json& dustRow = Row("t_item_list", "m", kDustItem);
  dustRow["n"] = dust - cost;
  return Resolved(nlohmann::json{{"updated", {{"t_card_list", cardRows}, {"t_item_list", nlohmann::json::array({dustRow})}}},
                                 {"deleted", nullptr},
                                 {"updated_missions", nlohmann::json::array()}});
}

// Moves the number of shared decks in the stored status row, not below 0, and returns the whole
// row for the answer. Share calls it with 1 and Unshare with -1, after the change in shared_ has
// been made.
nlohmann::json& CollectionWorld::SharedCount(int64_t delta) {
  nlohmann::json& status = set_["t_player_status"];
  if (!status.is_object()) status = nlohmann::json::object();
  status["shared_deck_num"] = std::max<int64_t>(0, IntOf(status, "shared_deck_num") + delta);
  return status;
}

// Publishes a copy of an own deck. A request without a valid deck or over the limit is refused by
// status; a bad name or a deck already shared is reported by flags in a normal answer.
Resolved CollectionWorld::Share(const nlohmann::json& params) {
  nlohmann::json* deck = OwnDeck(params);
  if (!deck) return Refusal();
  const nlohmann::json status = set_.contains("t_player_status") ? set_["t_player_status"] : nlohmann::json::object();
  if (IntOf(status, "shared_deck_num") >= IntOf(status, "shared_deck_max")) return Refusal();
  const std::string name =
      params.contains("deck_name") && params["deck_name"].is_string() ? params["deck_name"].get<std::string>() : "";
  const int64_t deckId = IntOf(*deck, "i");
  const int64_t caller = set_.contains("t_player") ? IntOf(set_["t_player"], "id") : 0;
  std::map<int64_t, int64_t> copies;
  nlohmann::json rows = nlohmann::json::array();
  if (set_.contains("t_deck_card_list") && set_["t_deck_card_list"].is_array())
    for (const auto& row : set_["t_deck_card_list"])
      if (IntOf(row, "t", -1) == deckId) {
        // Totals per card are what SharesCards compares for this caller, so two entries of the
        // same card count as one sum.
        copies[IntOf(row, "m", -1)] += IntOf(row, "n");
        rows.push_back(row);
      }
  const bool ng = HasNgWord(name);
  const bool exists = shared_.SharesCards(caller, copies);
  nlohmann::json answer = {{"already_exists", exists}, {"has_ngword", ng}, {"deleted", nullptr},
                           {"updated_missions", nlohmann::json::array()}};
  // Both flags are worked out before this return, so one answer can report the two problems
  // together. Nothing has been shared or counted yet.
  if (ng || exists) return Resolved(std::move(answer));
  const int64_t sharedId = shared_.NextSharedId();
  nlohmann::json sharedDeck = *deck;
  sharedDeck["i"] = sharedId;
  sharedDeck["n"] = name;
  // The rows are copies, so giving them the shared deck's id leaves the player's own deck as it
  // is. The same goes for the id and name set on `sharedDeck`.
  for (auto& row : rows) row["t"] = sharedId;
  nlohmann::json keyCards = params.contains("key_card_ids") && params["key_card_ids"].is_array() ? params["key_card_ids"]
                                                                                                  : nlohmann::json::array();
  // The code is made from the shared id, for example CODE12 for id 12. Likes and copies start at
  // 0, and "user_deck_recipe_num" is the number of shared decks including this one, as the counter
  // itself is raised afterwards.
  shared_.Add({{"t_player_id", caller},
               {"player_name", set_.contains("t_player") ? set_["t_player"].value("name", "") : ""},
               {"deck", sharedDeck},
               {"deck_cards", rows},
               {"likes", 0},
               {"copy_num", 0},
               {"arch_type", IntOf(params, "arch_type")},
               {"key_card_ids", keyCards},
               {"deck_code", "CODE" + std::to_string(sharedId)},
               {"share_unix_time", 0},
               {"user_deck_recipe_num", IntOf(status, "shared_deck_num") + 1}});
  answer["updated"] = {{"t_player_status", SharedCount(1)}};
  return Resolved(std::move(answer));
}

Resolved CollectionWorld::Unshare(const nlohmann::json& params) {
  const int64_t caller = set_.contains("t_player") ? IntOf(set_["t_player"], "id") : 0;
  // The caller's id goes along with the deck id, and the count drops only if Remove reports
  // success.
  if (!shared_.Remove(IntOf(params, "shared_deck_id", -1), caller)) return Refusal();
  return Resolved(nlohmann::json{{"updated", {{"t_player_status", SharedCount(-1)}}},
                                 {"deleted", nullptr},
                                 {"updated_missions", nlohmann::json::array()}});
}

// Like the other public readers below, this locks the mutex and returns a copy, so a test can look
// at it while the server thread goes on changing the set.
nlohmann::json CollectionWorld::Decks() const {
  std::lock_guard lock(mutex_);
  return set_.contains("t_deck_list") ? set_["t_deck_list"] : nlohmann::json::array();
}

nlohmann::json CollectionWorld::DeckCards(int64_t deckId) const {
  std::lock_guard lock(mutex_);
  nlohmann::json rows = nlohmann::json::array();
  if (set_.contains("t_deck_card_list") && set_["t_deck_card_list"].is_array())
    for (const auto& row : set_["t_deck_card_list"])
      if (IntOf(row, "t", -1) == deckId) rows.push_back(row);
  return rows;
}

int64_t CollectionWorld::ItemCount(int64_t itemId) const {
  std::lock_guard lock(mutex_);
  return Count("t_item_list", "m", itemId);
}

nlohmann::json CollectionWorld::PlayerDataSet() const {
  std::lock_guard lock(mutex_);
  return set_;
}

int64_t CollectionWorld::CardCount(int64_t cardId) const {
  std::lock_guard lock(mutex_);
  return Count("t_card_list", "i", cardId);
}

int64_t CollectionWorld::Dust() const {
  std::lock_guard lock(mutex_);
  return Count("t_item_list", "m", kDustItem);
}

}  // namespace api_peer
