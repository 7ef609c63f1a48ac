#pragma once
// One player's collection as the game server keeps and judges it: the player data set in the player records' wire keys
// (as tests/data/fixtures/player_data_set.json), the master cards in the master records' wire keys ("i" id, "b" buy
// point, "se" sell point, "ib" buyable, "is" sellable, "sig" signed kind, "u" unlock card) and the server constants
// ("max_card_possessed"). Dust is the item 3001.
//
// "card/create" {"id"} adds a copy and takes the buy point; "card/break_up" {"id"} takes a copy and adds the sell point
// (the dust capped at 999,999,999; "sell_point" in the result). Each answers the changed rows as "updated" ("deleted"
// nil, "updated_missions" empty). The world refuses with status -1 what the client only checks: a card it does not
// know, one not buyable or at the copy limit, too little dust, an unowned unlock card (a premium variant of which a
// copy is owned excepted); breaking up a card not owned or not sellable. A refusal changes nothing. Later methods of
// the collection join here.
//
// "gacha/spin" {"id", "num", "m_gacha_consumption_id"} pays by the master payment options it is given (the
// "m_gacha_consumption_list" rows: "i" id, "m" gacha, "ci" item, "cn" count per purchase, "fp" fixed pack, "fs" packs
// of a fixed purchase): `num` packs are num purchases, or num / "fs" of a fixed pack. It answers the draw named
// `spinDraw` of the spin fixture with the rows it changed as "updated": the spent item, one copy more per drawn card
// ("is_new" when the player had none before the draw) and the bonus item. Refused with -1: an option that is unknown
// or of another gacha, a count below 1 or not a whole number of purchases, too little of the item, or a draw the
// fixture lacks.
// A draw marked "out_of_term" (the sale is over) is answered as it stands with no rows changed: nothing paid,
// no card given.
//
// The decks (the master cards' "o" faction and "ba" basic card; "max_deck_card" 40 and "max_same_card" 3 unless the
// constants say otherwise): "deck/add" {"card_ids", "nums", "name", "description", "sort", "org1", "org2", "org3"}
// stores a deck under the next free id with that sort and one row per card, answering "created_deck_id" and the new
// rows as "updated"; "deck/edit" {"deck_id", ...the same} replaces the deck's rows (the old ones in "deleted", the
// new ones and the deck row in "updated"). A name holding a word of the NG list answers "has_ngword" true and stores
// nothing. Refused with -1: a deck id that is not one of the player's decks, card and count lists that are not
// of one length, a card it does not know, a count below 1, more copies of a card than the player owns.
// "deck/recommend" {"card_ids", "nums", "org1", "org2", "org3"} answers the deck completed up to "max_deck_card"
// from the player's further copies of cards of its factions and NEUTRAL (9), in master order, at most
// "max_same_card" per basic card; it changes nothing. "deck/copy_shared" {"shared_deck_id"} counts the copies of
// a shared deck and answers "copy_num". "deck/delete" {"deck_ids"} removes the decks and their card rows,
// answering both in "deleted"; an id that is not one of the player's decks, or a list that is empty or not of
// integers, is refused with -1 and nothing is deleted.
// "deck/set_sleeve" {"deck_id", "sleeve_id"} and "deck/set_avatar" {"deck_id", "avatar_id"} set the deck's "l" or
// "a" to a sleeve of "t_sleeve_list" ("s") or a skin of "t_avatar_list" ("a") the player owns, answering the deck
// row as "updated"; "deck/sort" {"deck_ids"} numbers the decks' "s" from 1 in the given order, answering every
// deck row. Refused with -1: a deck that is not the player's, a sleeve or skin not owned, a sort list that does not
// name every deck of the player exactly once.
//
// The shared decks, their likes and favourites: SharedDeckWorld, for the player of "t_player"."id".
// "deck/generate_shared" {"deck_code"} crafts every copy the player lacks of the shared deck's rows (owned copies
// of every variant of a row's basic card count) at the rows' buy points, answering the card and dust rows as
// "updated"; all or none: an unknown code, an uncraftable missing card or too little dust is refused with -1.
// "deck/share" {"deck_id", "arch_type", "key_card_ids", "deck_name"} shares one of the player's decks under a new
// code ("CODE{id}") and raises "t_player_status"."shared_deck_num", answering "already_exists" and "has_ngword"
// (either true stores nothing) with the status row as "updated"; a deck the player already shares with the same
// cards "already_exists". Refused with -1: a deck that is not the player's, a share at "shared_deck_max".
// "deck/unshare" {"shared_deck_id"} withdraws one of the player's shared decks and lowers the count; another
// player's or an unknown one is refused with -1.
//
// The shop's roulette spins, passport purchases and supply purchases and spins are answered by `shop`
// (ShopWorld.h).
//
// "player/tutorial" {"step"} (a report without a name) keeps the step in the player's "t_tutorial" row ("s"; "t"
// the player's id when the row is new) and answers the row as "updated"; every reported step is kept in order. A
// step named in `failTutorialSteps` is answered with that status instead and changes nothing. A report with a
// name is left to the peer. The pack step (89) also draws: the packs and the three sleeve ids of the draw named
// `tutorialDraw` of the "player/tutorial" fixture, each card one copy more ("is_new" as for a spin). A later pack
// step is a redraw: the copies the draw before gave (`tutorialDrawn`) are taken back first, and the draw is
// `tutorialRedraw` when one is named. The end step (99) makes the player record ("t_player") of a player without
// one: id `playerId` (else the tutorial row's "t"), the tutorial row's name and creation time, answered with it.
//
// "sub_tutorial/read" {"m_sub_tutorial_id"} adds the page to "t_sub_tutorial_list" ("m"; "i" the next row id)
// unless it is there already, and answers its row as "updated".

#include <cstdint>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <map>
#include <string>
#include <vector>

#include "ApiPeer.h"
#include "SharedDeckWorld.h"
#include "ShopWorld.h"

namespace api_peer {

class CollectionWorld {
 public:
  static constexpr int64_t kDustItem = 3001;
  static constexpr int64_t kMaxDust = 999999999;
  static constexpr const char* kRefused = "-1";
  static constexpr int64_t kTutorialGachaStep = 89;
  static constexpr int64_t kTutorialEndStep = 99;
  // The display ids of the players the end step makes: the player id above this.
  static constexpr int64_t kMadeDisplayIds = 600000000;

  CollectionWorld(nlohmann::json playerDataSet, nlohmann::json masterCards, nlohmann::json serverConst,
                  nlohmann::json gachaOptions = nlohmann::json::array());

  // The answer to a method of the collection; none for any other method.
  std::optional<Resolved> Answer(const std::string& method, const std::string& params);
  // The peer's resolver answers the collection's methods from this world; it must outlive the serving.
  void Attach(ApiPeer& api);
  static bool Handles(const std::string& method);

  nlohmann::json PlayerDataSet() const;
  int64_t CardCount(int64_t cardId) const;
  int64_t Dust() const;
  int64_t ItemCount(int64_t itemId) const;

  // The decks of the player as stored: the rows of "t_deck_list" and those of "t_deck_card_list" of one deck.
  nlohmann::json Decks() const;
  nlohmann::json DeckCards(int64_t deckId) const;
  void SetNgWords(std::vector<std::string> words);
  SharedDeckWorld& SharedDecks() { return shared_; }

  // The tutorial steps reported so far, in order (refused ones included).
  std::vector<int64_t> TutorialSteps() const;
  // Step -> the status its report is answered with.
  void FailTutorialStep(int64_t step, std::string status);
  // The help pages read, in row order.
  std::vector<int64_t> ReadSubTutorials() const;

  std::string spinDraw = "default";
  std::string tutorialDraw = "pack";
  std::string tutorialRedraw;  // empty: a redraw draws `tutorialDraw` again
  // The card ids of the last tutorial draw, one entry per copy given; kept by the owner between worlds.
  nlohmann::json tutorialDrawn = nlohmann::json::array();
  int64_t playerId = 0;  // the id of the player record the end step makes; 0: the tutorial row's "t"
  // The roulette spins and passport purchases, over the same player data.
  ShopWorld shop;

 private:
  const nlohmann::json* MasterCard(int64_t cardId) const;
  // The row of `list` whose `key` is `id`, appended with `n` 0 when missing. Lock held.
  nlohmann::json& Row(const char* list, const char* key, int64_t id);
  int64_t Count(const char* list, const char* key, int64_t id) const;
  Resolved Create(int64_t cardId);
  Resolved BreakUp(int64_t cardId);
  Resolved Spin(const nlohmann::json& params);
  Resolved SaveDeck(const nlohmann::json& params, bool edit);
  Resolved Recommend(const nlohmann::json& params);
  Resolved CopyShared(const nlohmann::json& params);
  Resolved DeleteDecks(const nlohmann::json& params);
  // The player's deck named by "deck_id", none when it is not one. Lock held.
  nlohmann::json* OwnDeck(const nlohmann::json& params);
  Resolved SetDeckLook(const nlohmann::json& params, const char* param, const char* ownedList, const char* ownedKey,
                       const char* deckKey);
  Resolved SortDecks(const nlohmann::json& params);
  Resolved TutorialStep(const nlohmann::json& params);
  Resolved ReadSubTutorial(const nlohmann::json& params);
  // Takes one copy back per entry of `tutorialDrawn` and clears it; the cards whose copies changed. Lock held.
  std::vector<int64_t> TakeBackTutorialDraw();
  // One copy more of every card of the draw's "result_list", whose "is_new" it sets; the changed card rows.
  // Lock held.
  nlohmann::json GiveDrawnCards(nlohmann::json& draw);
  Resolved GenerateShared(const nlohmann::json& params);
  Resolved Share(const nlohmann::json& params);
  Resolved Unshare(const nlohmann::json& params);
  // The "t_player_status" row after adding `delta` to its shared deck count. Lock held.
  nlohmann::json& SharedCount(int64_t delta);
  int64_t Constant(const char* key, int64_t otherwise) const;
  bool HasNgWord(const std::string& name) const;

  mutable std::mutex mutex_;
  nlohmann::json set_;
  nlohmann::json cards_;
  nlohmann::json serverConst_;
  nlohmann::json gachaOptions_;
  std::vector<std::string> ngWords_ = {"ngword", "ばか"};
  std::map<int64_t, int64_t> sharedCopies_;
  std::vector<int64_t> tutorialSteps_;
  std::map<int64_t, std::string> failTutorialSteps_;
  SharedDeckWorld shared_{cards_};
};

}  // namespace api_peer
