/*
 * Runs the delete of decks from the deck list against a world whose server side holds its own
 * player, once with the question declined and once with it confirmed. DeleteWorld gives the local
 * player data the same four decks as the server's player. Each test opens the list and hands it to
 * the helper, which starts the state, answers the dialog and waits for the end. The test then
 * compares the requests sent, the decks left and the tiles drawn.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "features/deck/CollectionPeerWorld.h"
#include "features/deck/decks/DeckConnectionStates.h"
#include "features/deck/decks/DeckListWorld.h"
#include "ui/dialog/SystemDialogPresenter.h"

namespace {

using namespace Vantor::DeckListTests;
using Vantor::DeckDeleteState;

// The server's player: four complete decks, ids 1 to 4, as the local player data holds them.
nlohmann::json DeleteServerPlayer() {
  nlohmann::json set = nlohmann::json::object();
  set["t_card_list"] = nlohmann::json::array({{{"i", kCard}, {"n", 30}}});
  set["t_deck_list"] = nlohmann::json::array();
  set["t_deck_card_list"] = nlohmann::json::array();
  for (int id = 1; id <= 4; ++id) {
    set["t_deck_list"].push_back({{"i", id}, {"n", "Deck" + std::to_string(id)}, {"d", ""}, {"s", id}, {"o", 1},
                                  {"o2", 0}, {"o3", 0}, {"a", 0}, {"l", 0}});
    set["t_deck_card_list"].push_back({{"i", id}, {"t", id}, {"m", kCard}, {"n", Vantor::CardListTests::kDeckMax}});
  }
  return set;
}

struct DeleteWorld : Vantor::PeerTests::CollectionPeerWorld<DecksWorld> {
  DeleteWorld() : CollectionPeerWorld(DeleteServerPlayer(), nlohmann::json::array({{{"i", kCard}, {"o", 1}}}), nlohmann::json::object()) {
    texts->texts.insert({{"DeckSelect_Delete_Confirm", "Delete them?"}, {"Common_Complete", "done"}});
    DecksWorld::SetDecks(Decks(4));
    DecksWorld::UseConstants(*http);
  }
  // Starts the call under the list and answers its question.
  Vantor::NodeRef<DeckDeleteState> Delete(Vantor::DeckListPresenter& list, std::vector<int64_t> ids, bool yes) {
    auto call = Vantor::MakeNode<DeckDeleteState>(list, std::move(ids));
    auto* dialog = UntilFront<Vantor::SystemDialogPresenter>(Vantor::UIType::SystemDialog);
    EXPECT_TRUE(dialog);
    // The failed expectation is already recorded; returning here keeps the lines below from
    // reading a null dialog.
    if (!dialog) return call;
    // Kept as "title|message" before the press, since the answer ends the dialog.
    question = dialog->model->titleLabel + "|" + dialog->model->messageLabel;
    if (yes)
      dialog->view()->OnPressSelect01();
    else
      dialog->view()->OnPressCancel();
    // A reference that has become null also ends the wait, so the tests assert on the returned
    // call before they read it.
    EXPECT_TRUE(Run([&] { return !call || call->IsSucceed() || call->IsFailed() || call->IsCanceled(); }));
    return call;
  }
  std::string question;
};

TEST(DeckDelete, DecliningTheQuestionSendsNothingAndEndsCanceled) {
  DeleteWorld w;
  Vantor::DeckListPresenter& list = w.OpenList(ListPlace::DECK_EDIT);
  auto call = w.Delete(list, {2}, false);
  ASSERT_TRUE(call);
  EXPECT_EQ(w.question, "Delete|Delete them?");
  EXPECT_TRUE(call->IsCanceled());
  EXPECT_EQ(w.Calls("deck/delete"), 0);
  // Four untouched decks plus the "+" tile.
  EXPECT_EQ(w.TileNames(list).size(), 5u);
}

TEST(DeckDelete, MarkedDecksGoInOneRequestInTheirOrderAndLeaveTheListThroughTheUpdate) {
  DeleteWorld w;
  Vantor::DeckListPresenter& list = w.OpenList(ListPlace::DECK_EDIT);
  // Neither ascending nor descending, so a request sorted by id or by place would fail the
  // comparison below.
  auto call = w.Delete(list, {4, 1, 3}, true);
  ASSERT_TRUE(call);
  EXPECT_TRUE(call->IsSucceed());
  EXPECT_TRUE(call->result);
  const auto params = Vantor::PeerTests::CallParams(w.api, "deck/delete");
  ASSERT_EQ(params.size(), 1u);
  EXPECT_EQ(params[0]["deck_ids"], nlohmann::ordered_json::array({4, 1, 3}));
  ASSERT_EQ(w.world.Decks().size(), 1u);
  EXPECT_EQ(w.toasts, std::vector<std::string>{"done"});
  // Nothing here sets the local decks again: the drop from four to one comes from the call itself.
  EXPECT_EQ(Vantor::PlayerDataManager::GetPlayerDataSet()->GetDeckList().size(), 1u);
  EXPECT_EQ(w.TileNames(list), (std::vector<std::string>{"Deck2", "+"}));
}

}  // namespace
