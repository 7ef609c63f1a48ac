/*
 * Runs sleeve, skin and order changes from the button press through the request to a simulated
 * server and back into the player data and the screen. The server's player and the client's player
 * are separate: LookWorld's constructor fills the first and SetDecks the second. Tests that expect
 * success give both the same decks, and tests that expect a refusal make the two differ in what is
 * owned or which decks exist. Each outcome is then checked on both sides, so a change shown on
 * screen but not stored would be noticed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "features/deck/CollectionPeerWorld.h"
#include "features/deck/decks/DeckDetailWorld.h"
#include "ui/dialog/SystemDialogPresenter.h"

namespace {

using namespace Vantor::DeckDetailTests;
using Vantor::DeckItemPresenter;
using Vantor::DeckListPresenter;
using Vantor::UIType;

// The server's player: the decks of `rows` and the sleeves and skins in `owned`.
nlohmann::json LookServerPlayer(const std::vector<DeckRow>& rows, std::vector<int> owned) {
  nlohmann::json set = nlohmann::json::object();
  // Matches the 30 copies of each card that SetDecks gives the client's player.
  set["t_card_list"] = nlohmann::json::array({{{"i", kCard}, {"n", 30}}, {{"i", kOtherCard}, {"n", 30}}});
  set["t_deck_list"] = nlohmann::json::array();
  set["t_deck_card_list"] = nlohmann::json::array();
  set["t_sleeve_list"] = nlohmann::json::array();
  set["t_avatar_list"] = nlohmann::json::array();
  for (const DeckRow& r : rows) {
    // The short keys are the ones the tests read back from the server's decks: "s" for the sort,
    // "l" for the sleeve and "a" for the skin.
    set["t_deck_list"].push_back({{"i", r.id}, {"n", r.name}, {"d", ""}, {"s", r.sort}, {"o", r.org1}, {"o2", 0},
                                  {"o3", 0}, {"a", r.avatar}, {"l", r.sleeve}});
    // Each deck gets a single card row, so the deck's id can serve as the row's id too. The rows
    // in r.cards are not used: the server's decks hold kDeckMax copies of kCard.
    set["t_deck_card_list"].push_back({{"i", r.id}, {"t", r.id}, {"m", kCard}, {"n", Vantor::CardListTests::kDeckMax}});
  }
  // Each owned id becomes both a sleeve and a skin. The offsets keep the row id apart from the
  // item id: id 2 gives the rows 102 and 202.
  for (int id : owned) {
    set["t_sleeve_list"].push_back({{"i", 100 + id}, {"s", id}});
    set["t_avatar_list"].push_back({{"i", 200 + id}, {"a", id}});
  }
  return set;
}

// A detail world joined to a simulated server. The constructor's arguments describe the server's
// side alone, so a test must still call SetDecks for the client.
struct LookWorld : Vantor::PeerTests::CollectionPeerWorld<DetailWorld> {
  LookWorld(const std::vector<DeckRow>& serverDecks, std::vector<int> serverOwned)
      : CollectionPeerWorld(LookServerPlayer(serverDecks, std::move(serverOwned)),
                            nlohmann::json::array({{{"i", kCard}, {"o", 1}}, {{"i", kOtherCard}, {"o", 1}}}),
                            nlohmann::json::object()) {
    // The three failure messages have distinct texts, so a test can tell from the dialog which
    // change was refused.
    texts->texts.insert({{"DeckSleeve_Change_Failed", "sleeve not changed"},
                         {"DeckSkin_Change_Failed", "skin not changed"},
                         {"DeckSelect_ChangePlacementFailed", "order not stored"}});
    Vantor::DeckListTests::DecksWorld::UseConstants(*http);
  }
  // The message of the dialog on top, closed with its button.
  std::string CloseDialog() {
    // The wait sets the pointer on each try and accepts the dialog once it takes input. If none
    // appears, the placeholder text makes the caller's comparison fail readably instead of
    // following a null pointer.
    Vantor::SystemDialogPresenter* dialog = nullptr;
    if (!Run([&] {
          dialog = Front<Vantor::SystemDialogPresenter>();
          return dialog && dialog->uiState() == Vantor::UIPresenterState::SELECT;
        }))
      return "(no dialog)";
    // The message is copied before the press, because the dialog and its model may go away once it
    // closes.
    const std::string text = dialog->model ? dialog->model->messageLabel : "";
    dialog->view()->OnPressSelect01();
    return text;
  }
};

TEST(DeckLook, AnAppliedSleeveIsStoredForTheDeckAndTheDetailShowsItFromTheReply) {
  const std::vector<DeckRow> decks = {LookDeck(1, kRedSleeve, kRedSkin), LookDeck(2, 0, 0)};
  LookWorld w(decks, {kRedSleeve, kBlueSleeve});
  DetailWorld::SetDecks(decks);
  Vantor::DeckDetailPresenter& detail = w.OpenDetail(DetailPlace::DECK_LIST, 1);
  w.View().OnPressDeckChangeSleeve();
  auto* picker = w.UntilFront<Vantor::DeckChangeSleevePresenter>(UIType::Deck_ChangeSleeve);
  ASSERT_TRUE(picker);
  // The deck wears the red sleeve, and the request checked below shows that the first cell is the
  // blue one.
  picker->view()->OnPressCell(picker->data->cells[0]);
  picker->view()->OnPressApply();
  // Both conditions are needed: the new sleeve shows that the reply reached the detail's model,
  // and the state shows that the picker is done and the detail takes input again.
  ASSERT_TRUE(w.Run([&] { return detail.model->deck->sleeve_id == kBlueSleeve && w.DetailIn(DetailState::WaitSelect); }));
  const auto params = Vantor::PeerTests::CallParams(w.api, "deck/set_sleeve");
  ASSERT_EQ(params.size(), 1u);
  EXPECT_EQ(params[0], nlohmann::ordered_json::parse(R"({"deck_id": 1, "sleeve_id": 2})"));
  // The server's deck and the client's player data are checked separately, since the detail's
  // model alone would not prove that the change was stored.
  EXPECT_EQ(w.world.Decks()[0]["l"], kBlueSleeve);
  EXPECT_EQ(Vantor::PlayerDataManager::GetPlayerDataSet()->GetDeck(1)->sleeve_id, kBlueSleeve);
  EXPECT_TRUE(w.toasts.empty());
}

// The same refusal is run for the sleeve and the skin. The dialog has to be closed first, and the
// picker then closes without a further press.
TEST(DeckLook, ARefusedChangeShowsItsDialogThenClosesThePickerAndTheDeckKeepsItsLook) {
  for (bool skin : {false, true}) {
    SCOPED_TRACE(skin);
    const std::vector<DeckRow> decks = {LookDeck(1, kRedSleeve, kRedSkin), LookDeck(2, 0, 0)};
    // The server knows only the red ones as the player's.
    LookWorld w(decks, {kRedSleeve});
    DetailWorld::SetDecks(decks);
    Vantor::DeckDetailPresenter& detail = w.OpenDetail(DetailPlace::DECK_LIST, 1);
    Vantor::UIPresenterBase* picker = nullptr;
    if (skin) {
      w.View().OnPressDeckChangeSkin();
      auto* made = w.UntilFront<Vantor::DeckChangeAvatarPresenter>(UIType::Deck_ChangeAvatar);
      ASSERT_TRUE(made);
      made->view()->OnPressCell(made->data->cells[0]);
      made->view()->OnPressApply();
      picker = made;
    } else {
      w.View().OnPressDeckChangeSleeve();
      auto* made = w.UntilFront<Vantor::DeckChangeSleevePresenter>(UIType::Deck_ChangeSleeve);
      ASSERT_TRUE(made);
      made->view()->OnPressCell(made->data->cells[0]);
      made->view()->OnPressApply();
      picker = made;
    }
    // The picker may be destroyed while the frames run, which would leave the raw pointer
    // dangling. The reference turns empty instead, and the wait below accepts either an empty
    // reference or a picker that is closing.
    Vantor::NodeRef<Vantor::UIPresenterBase> held(picker);
    EXPECT_EQ(w.CloseDialog(), skin ? "skin not changed" : "sleeve not changed");
    ASSERT_TRUE(w.Run([&] { return !held || held->IsClosing(); }));
    EXPECT_TRUE(w.Run([&] { return w.DetailIn(DetailState::WaitSelect); }));
    // Both looks are checked in both passes, so a refused skin must not disturb the sleeve, nor
    // the other way round.
    EXPECT_EQ(detail.model->deck->sleeve_id, kRedSleeve);
    EXPECT_EQ(detail.model->deck->avatar_id, kRedSkin);
    EXPECT_EQ(w.world.Decks()[0]["l"], kRedSleeve);
    EXPECT_EQ(w.world.Decks()[0]["a"], kRedSkin);
  }
}

// The ids in the list's own order, which can differ from the order of the player data after a
// drag.
std::vector<int64_t> ListIds(const DeckListPresenter& list) {
  std::vector<int64_t> ids;
  for (const auto& d : list.decks) ids.push_back(d->id);
  return ids;
}

// Reorder mode with the first deck dragged onto the third, then decided.
void DragFirstOntoThirdAndDecide(LookWorld& w, DeckListPresenter& list) {
  // A failed ASSERT_TRUE returns from this helper alone and the calling test goes on, so the
  // callers' own checks still run.
  list.view()->OnPressChangePlacement();
  ASSERT_TRUE(w.Run([&] {
    auto tiles = Vantor::DeckListTests::DecksWorld::Tiles(list);
    // In normal mode the four decks and the new-deck tile make five tiles, so a count of four
    // shows that the list has been redrawn for reordering. The third tile must also have its view,
    // because its swap area is the drop target.
    return list.model->mode == DeckListPresenter::Mode::ChangePlacement && tiles.size() == 4 && tiles[2]->view();
  }));
  auto tiles = Vantor::DeckListTests::DecksWorld::Tiles(list);
  tiles[0]->onBeginDrag.Invoke();
  // The hit stands in for the pointer being over the third tile. The first deck is moved there and
  // the ones between close up, so 1, 2, 3, 4 becomes 2, 3, 1, 4, where an exchange of the two
  // would give 3, 2, 1, 4.
  tiles[0]->onDrag.Invoke(DeckItemPresenter::Hits{eng::Ref<eng::SceneObject>(tiles[2]->view()->m_SwapArea.get())});
  // The drag ends with no hits, so the new order has to come from the step before.
  tiles[0]->onEndDrag.Invoke({});
  list.view()->OnPressDecisionPlacement();
}

TEST(DeckOrder, ADecidedOrderIsStoredAndComesBackAsTheDecksSorts) {
  const std::vector<DeckRow> decks = Decks(4);
  LookWorld w(decks, {});
  DetailWorld::SetDecks(decks);
  DeckListPresenter& list = w.OpenList(ListPlace::DECK_EDIT);
  DragFirstOntoThirdAndDecide(w, list);
  // The mode alone is not enough: the request must also have been let go before the results are
  // read.
  ASSERT_TRUE(w.Run([&] { return list.model->mode == DeckListPresenter::Mode::Normal && !list.deckConnection; }));
  const auto params = Vantor::PeerTests::CallParams(w.api, "deck/sort");
  ASSERT_EQ(params.size(), 1u);
  // The request carries the ids of the whole list in their new order, not just the deck that
  // moved.
  EXPECT_EQ(params[0]["deck_ids"], nlohmann::ordered_json::array({2, 3, 1, 4}));
  const auto player = Vantor::PlayerDataManager::GetPlayerDataSet();
  // A sort is the deck's place in the sent order counted from 1: deck 1 is third and gets 3, deck
  // 2 is first and gets 1.
  EXPECT_EQ(player->GetDeck(1)->sort, 3);
  EXPECT_EQ(player->GetDeck(2)->sort, 1);
  EXPECT_EQ(ListIds(list), (std::vector<int64_t>{2, 3, 1, 4}));
  EXPECT_EQ(w.TileNames(list), (std::vector<std::string>{"Deck2", "Deck3", "Deck1", "Deck4", "+"}));
}

TEST(DeckOrder, ARefusedOrderShowsItsDialogAndTheListReturnsToNormalKeepingTheDraggedOrder) {
  // The server holds a fifth deck the client does not know of: the order misses it and is refused.
  std::vector<DeckRow> server = Decks(5);
  LookWorld w(server, {});
  DetailWorld::SetDecks(Decks(4));
  DeckListPresenter& list = w.OpenList(ListPlace::DECK_EDIT);
  DragFirstOntoThirdAndDecide(w, list);
  EXPECT_EQ(w.CloseDialog(), "order not stored");
  ASSERT_TRUE(w.Run([&] { return list.model->mode == DeckListPresenter::Mode::Normal && !list.deckConnection; }));
  // The refusal does not undo the drag on screen, while the server's first deck still has its old
  // sort of 1, so the two sides differ at the end of this test.
  EXPECT_EQ(ListIds(list), (std::vector<int64_t>{2, 3, 1, 4}));
  EXPECT_EQ(w.TileNames(list), (std::vector<std::string>{"Deck2", "Deck3", "Deck1", "Deck4", "+"}));
  EXPECT_EQ(w.world.Decks()[0]["s"], 1);
}

}  // namespace
