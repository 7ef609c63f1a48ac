/*
 * Makes rows for decks, one-time offers and the player's purchases and puts them into effect on
 * top of the pack world's data. The helpers return single rows with usable defaults, tests gather
 * them in the vectors of DeckBuildWorld, and ApplyAll places them in the master and player sets. A
 * row added later has no effect until ApplyAll runs again, so rows come first and screens after.
 * Screens are then made by Make or through the factory, and the waiting helpers run frames until
 * they have loaded or are idle.
 */
#pragma once
// Pre-built decks and one-time offers around the pack world's clock, with the player's bought decks and
// opened offers, over the pack world (shop screens and stand-in templates registered).

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/korvet/TimeData.h"
#include "features/shop/PackWorld.h"
#include "features/shop/deckbuild/ShopDeckBuildStore.h"
#include "features/shop/onetime/ShopOneTimeStore.h"
#include "ui/toast/ToastPresenter.h"

namespace deckbuild_test {

using pack_test::kCrystal;
using pack_test::kNow;
// The DeckBuildWorld constructor adds the item row for this id, so messages can name the ticket.
constexpr int32_t kStarterTicket = 5001;

// Open at kNow by default, with 100 seconds to each side; a test that needs another window changes
// the returned row before ApplyAll.
inline std::shared_ptr<MasterData::MDeckBuildExpansion> Expansion(int32_t id, int32_t sort = 0) {
  auto row = std::make_shared<MasterData::MDeckBuildExpansion>();
  row->id = id;
  row->sort = sort;
  row->description = "expansion" + std::to_string(id);
  row->start_at = kNow - 100;
  row->end_at = kNow + 100;
  return row;
}

// Texts are derived from the id, so a check shows which deck it met: deck 10 has the name deck10
// and the deck_id D10.
inline std::shared_ptr<MasterData::MDeckBuild> Deck(int32_t id, int32_t expansion, int32_t sort = 0) {
  auto row = std::make_shared<MasterData::MDeckBuild>();
  row->id = id;
  row->expansion_id = expansion;
  row->sort = sort;
  row->deck_id = "D" + std::to_string(id);
  row->name = "deck" + std::to_string(id);
  row->description = "about" + std::to_string(id);
  row->org1 = 1;
  row->asset_path = "box" + std::to_string(id);
  return row;
}

// One way to pay for a deck, where id is the payment option's own id. DeckPrice(100, 10, kCrystal,
// 40) offers deck 10 for 40 crystals, and a deck may have several such rows.
inline std::shared_ptr<MasterData::MDeckBuildConsumption> DeckPrice(int32_t id, int32_t deck, int32_t item, int32_t num) {
  auto row = std::make_shared<MasterData::MDeckBuildConsumption>();
  row->id = id;
  row->deck_build_id = deck;
  row->consumption_id = item;
  row->consumption_num = num;
  return row;
}

inline std::shared_ptr<MasterData::MDeckBuildReward> DeckContent(int32_t deck, Vantor::RewardType type, int32_t id,
                                                                 int32_t num) {
  // Gives each row its own id. The counter runs on for the whole process, so the ids a test gets
  // depend on what ran before and shouldn't be checked.
  static int32_t next = 0;
  auto row = std::make_shared<MasterData::MDeckBuildReward>();
  row->id = ++next;
  row->deck_build_id = deck;
  row->reward_type = static_cast<int32_t>(type);
  // What this id refers to depends on the type: a card's id for CARD, a sleeve's for SLEEVE.
  row->reward_id = id;
  row->reward_num = num;
  return row;
}

// A card of a kind (1 minion, 2 spell, 3 relic) and a rarity.
inline std::shared_ptr<MasterData::MCard> KindCard(int32_t id, int32_t kind, Vantor::RareType rare) {
  auto card = pack_test::PackCard(id, rare);
  card->card_type = kind;
  return card;
}

// Carries neither cost nor contents. Those come from the OfferPrice and OfferContent rows that
// name this id as their offer.
inline std::shared_ptr<MasterData::MOneTimeShop> Offer(int32_t id, int32_t validTime, int32_t sort = 0) {
  auto row = std::make_shared<MasterData::MOneTimeShop>();
  row->id = id;
  row->name = "offer" + std::to_string(id);
  row->description = "contents" + std::to_string(id);
  row->valid_time = validTime;
  row->sort = sort;
  row->asset_path = "banner" + std::to_string(id);
  return row;
}

inline std::shared_ptr<MasterData::MOneTimeConsumption> OfferPrice(int32_t id, int32_t offer, int32_t item, int32_t num) {
  auto row = std::make_shared<MasterData::MOneTimeConsumption>();
  row->id = id;
  row->m_one_time_shop_id = offer;
  row->consumption_id = item;
  row->consumption_num = num;
  return row;
}

inline std::shared_ptr<MasterData::MOneTimeReward> OfferContent(int32_t offer, Vantor::RewardType type, int32_t id,
                                                                int32_t num) {
  // A counter apart from the one in DeckContent; the two kinds of row go into different lists, so
  // equal ids don't meet.
  static int32_t next = 0;
  auto row = std::make_shared<MasterData::MOneTimeReward>();
  row->id = ++next;
  row->m_one_time_shop_id = offer;
  row->reward_type = static_cast<int32_t>(type);
  row->reward_id = id;
  row->reward_num = num;
  return row;
}

// The offer's id doubles as the row's own id, so one world should hold a single opened row for
// each offer. The start is an absolute time, such as kNow - 10.
inline std::shared_ptr<PlayerData::TOneTimeShop> Opened(int32_t offer, int64_t start, bool purchased = false) {
  return std::make_shared<PlayerData::TOneTimeShop>(
      PlayerData::TOneTimeShop{.id = offer, .m_one_time_shop_id = offer, .start_at_unix = start, .purchased = purchased});
}

// The live screen of the type made through the factory, once its view has loaded (none before `w.RunUntil`
// gives up).
template <class P, class W>
P* LoadedScreen(W& w, Vantor::UIType type) {
  P* screen = nullptr;
  // The screen is looked up again at each check, as it may be made some frames later and its view
  // later still.
  w.RunUntil([&] {
    screen = w.ui->template Last<P>(type);
    return screen && screen->view();
  });
  // The wait's result isn't used; testing the view again turns a wait that ran out into null.
  return screen && screen->view() ? screen : nullptr;
}

// The row lists start empty, and the constructor adds only the ticket item and the texts. A test
// fills the lists, calls ApplyAll and then makes its screens.
struct DeckBuildWorld : pack_test::PackWorld {
  DeckBuildWorld() {
    auto ticket = std::make_shared<MasterData::MItem>();
    ticket->id = kStarterTicket;
    ticket->name = "スターター";
    items.push_back(ticket);
    // Replaces the whole table, so a text that a screen needs is listed here or inserted
    // afterwards. The short formats make results easy to tell apart: 60 in the after-amount gives
    // 後60, while the amount before starts with 前.
    texts->texts = {{"DeckBuildShop_PartsDetailDeckId", "ID:{0}"},
                    {"DeckBuildShop_EncloseListTitle", "{0}枚"},
                    {"DeckBuildShop_PartsEncloseRareCardNum", "×{0}"},
                    {"DeckBuildShop_BuyCostNotEnoughTitle", "足りない"},
                    {"DeckBuildShop_BuyCostNotEnoughDescription", "{0}が足りません"},
                    {"DeckBuildShop_BuyConfirmDeckBuildBuyTitle", "{0}を購入"},
                    {"DeckBuildShop_BuyConfirmPaymentAmount", "{0}消費"},
                    {"DeckBuildShop_BuyConfirmPreAmount", "前{0}"},
                    {"DeckBuildShop_BuyConfirmAfterAmount", "後{0}"},
                    {"Common_Copyed", "コピーしました"},
                    {"OneTimeShop_TimeLimitDay", "{0}日{1}時間{2}分"},
                    {"OneTimeShop_TimeLimitHour", "{0}時間{1}分"},
                    {"OneTimeShop_TimeLimitMinute", "{0}分"},
                    {"OneTimeShop_TimeLimitSecond", "{0}秒"},
                    {"OneTimeShop_PaymentAmount", "{0}個"},
                    {"OneTimeShop_RewardAmount", "×{0}"},
                    {"OneTimeShop_BuyCostNotEnoughTitle", "購入できません"},
                    {"OneTimeShop_EndOfSale", "販売終了"},
                    {"OneTimeShop_BuyCostNotEnoughDescription", "{0}が足りない"},
                    {"OneTimeShop_BuyConfirmAfterAmount", "後{0}"},
                    {"CardShop_BuyCostNotEnoughTitle", "足りません"},
                    {"CardShop_BuyCostNotEnoughDescription", "{0}不足"},
                    {"Common_HasItemNum", "{0}所持数"},
                    {"OneTimeShop_InformationItemAmount", "{0}個"}};
  }

  // The pack world's rows and these take effect.
  void ApplyAll() {
    // Has to run first, because the set copied on the next line is the one in master.
    Apply();
    // Works on a copy, so the pack world's lists are kept and only the deck and offer lists are
    // replaced.
    auto set = std::make_shared<MasterData::MasterDataSet>(*master);
    set->m_deck_build_expansion_list = expansions;
    set->m_deck_build_list = decks;
    set->m_deck_build_consumption_list = deckPrices;
    set->m_deck_build_reward_list = deckContents;
    set->m_one_time_shop_list = offers;
    set->m_one_time_consumption_list = offerPrices;
    set->m_one_time_reward_list = offerContents;
    // Runs once all the lists are assigned and before the set is handed on, so readers get a
    // finished set.
    set->Setup();
    // Tests look decks up through master, so it has to point to the same set as the manager.
    master = set;
    Vantor::MasterDataManager::SetMasterDataSet(set);
    auto player = Vantor::PlayerDataManager::PlayerDataSet();
    std::vector<std::shared_ptr<PlayerData::TDeckBuild>> bought;
    // Each bought id becomes a row that uses the deck's id for both of its ids; boughtDecks = {10}
    // marks deck 10 as purchased.
    for (int32_t id : boughtDecks) {
      auto row = std::make_shared<PlayerData::TDeckBuild>();
      row->id = id;
      row->m_deck_build_id = id;
      bought.push_back(row);
    }
    // The player set is changed in place, unlike the master set, and an empty list here clears
    // earlier purchases.
    player->t_deck_build_list = bought;
    player->t_one_time_shop_list = opened;
    player->Setup();
    Vantor::PlayerDataManager::SetPlayerDataSet(player);
  }

  bool RunUntil(const std::function<bool()>& done) { return host.RunUntil(done); }
  // Waits with this class's RunUntil even when called on a derived world, since *this is a
  // DeckBuildWorld here.
  template <class P>
  P* Screen(Vantor::UIType type) {
    return LoadedScreen<P>(*this, type);
  }
  template <class P>
  P& Make(Vantor::UIType type) {
    // Makes a presenter directly, without factoryTypes. The screen and its type are added as a
    // pair so that the two lists of ui stay in step.
    auto made = Vantor::MakeNode<P>(*ui, nullptr, Vantor::UISetting{});
    made->SetUiType(type);
    ui->screens.emplace_back(made.get());
    ui->types.push_back(type);
    return *made;
  }
  // True once the presenter reaches the state, false if the wait runs out. State 0, the default,
  // is the one where a screen waits for a press.
  bool IdleIn(Vantor::IUIPresenter& screen, int state = 0) {
    auto* presenter = dynamic_cast<Vantor::UIPresenterBase*>(&screen);
    return host.RunUntil([&] { return presenter->selectState() && presenter->selectState()->IsState(state); });
  }
  std::string ToastText() const {
    auto* toast = ui->Last<Vantor::ToastPresenter>(Vantor::UIType::Toast);
    // Empty when there is no toast or it has no data, so a comparison fails with a readable
    // difference instead of a crash.
    return toast && toast->data ? toast->data->subText : std::string();
  }

  // Rows for the next ApplyAll. Their order matters, as expansions and decks with equal sort
  // values are shown in row order.
  std::vector<std::shared_ptr<MasterData::MDeckBuildExpansion>> expansions;
  std::vector<std::shared_ptr<MasterData::MDeckBuild>> decks;
  std::vector<std::shared_ptr<MasterData::MDeckBuildConsumption>> deckPrices;
  std::vector<std::shared_ptr<MasterData::MDeckBuildReward>> deckContents;
  std::vector<std::shared_ptr<MasterData::MOneTimeShop>> offers;
  std::vector<std::shared_ptr<MasterData::MOneTimeConsumption>> offerPrices;
  std::vector<std::shared_ptr<MasterData::MOneTimeReward>> offerContents;
  // Plain deck ids, from which ApplyAll makes the player rows; opened, in contrast, takes finished
  // rows.
  std::vector<int32_t> boughtDecks;
  std::vector<std::shared_ptr<PlayerData::TOneTimeShop>> opened;
};

// The server clock at `t` (a plain set ignores changes of 20 s or less).
inline void SetClock(int64_t t) {
  // The reset is what lets small steps count, such as the one from kNow - 1 to kNow.
  Vantor::TimeData::ResetClock();
  Vantor::TimeData::SetTimestamp(t);
}

// A false result means that at least one object is missing or hidden, not that all of them are.
inline bool AllShown(const std::vector<eng::Ref<eng::SceneObject>>& objects) {
  for (const auto& o : objects)
    if (!o || !o->activeSelf()) return false;
  // An empty list counts as not shown, so a list that was never filled can't pass as visible.
  return !objects.empty();
}

}  // namespace deckbuild_test
