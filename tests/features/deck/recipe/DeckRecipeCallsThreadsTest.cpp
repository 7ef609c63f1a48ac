/*
 * Presses buttons on the recipe detail, sharing and deck code screens while a peer server answers
 * their calls, then checks the requests, toasts and closing answers. CallsWorld gives server and
 * client the same player, and Open creates a screen and records its close in closed and answered.
 * A test presses a button, then fetches the next screen with Screen or answers it with
 * AnswerFront. Waiting or Run lets the flow settle before results are read or the next press is
 * made.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "features/deck/CollectionPeerWorld.h"
#include "features/deck/decks/DeckCodePresenter.h"
#include "features/deck/detail/CardDetailPresenter.h"
#include "features/deck/editor/DeckEditPresenter.h"
#include "features/deck/recipe/DeckRecipeCardGenerate.h"
#include "features/deck/recipe/DeckRecipeConfirms.h"
#include "features/deck/recipe/DeckRecipeDetailPresenter.h"
#include "features/deck/recipe/DeckRecipeSharePresenter.h"
#include "features/deck/recipe/RecipeScreensWorld.h"
#include "ui/dialog/SystemDialogPresenter.h"

namespace {

using namespace Vantor::RecipeTests;
using Vantor::DeckCodePresenter;
using Vantor::DeckRecipeCardGeneratePresenter;
using Vantor::DeckRecipeDetailPresenter;
using Vantor::DeckRecipeSharePresenter;
using Vantor::NodeRef;
using Vantor::UIAnswer;
using Vantor::UIAnswerPtr;
using Vantor::UIType;
using json = nlohmann::ordered_json;
using DialogAnswer = UIAnswer::SystemDialog::AnswerType;

// The last field names the basic card: four cards point at themselves and kDrakeSp at kDrake, so
// its copies can stand in for Drakes.
nlohmann::json CallsServerCards() {
  nlohmann::json cards = nlohmann::json::array();
  for (int32_t id : {kDrake, kWall, kGiant, kImp}) cards.push_back({{"i", id}, {"b", 100}, {"ib", true}, {"ba", id}});
  cards.push_back({{"i", kDrakeSp}, {"b", 100}, {"ib", true}, {"ba", kDrake}});
  return cards;
}

// The player kMe with `cards` and `dust` on both sides, his deck 1 of `deck` and one shared deck of five.
nlohmann::json CallsPlayer(const CardCounts& cards, int32_t dust, const CardCounts& deck) {
  nlohmann::json owned = nlohmann::json::array();
  for (const auto& [id, n] : cards) owned.push_back({{"i", id}, {"n", n}});
  // Each row carries t = 1, the id of the single deck in t_deck_list, which ties it to that deck.
  nlohmann::json rows = nlohmann::json::array();
  int64_t row = 1;
  for (const auto& [id, n] : deck) rows.push_back({{"i", row++}, {"t", 1}, {"m", id}, {"n", n}});
  return {{"t_player", {{"id", kMe}, {"name", "Me"}}},
          {"t_player_status", {{"shared_deck_num", 1}, {"shared_deck_max", 5}}},
          {"t_card_list", owned},
          {"t_item_list", nlohmann::json::array({{{"m", 3001}, {"n", dust}}})},
          {"t_deck_list", nlohmann::json::array({{{"i", 1}, {"n", "Mine"}, {"o", 1}}})},
          {"t_deck_card_list", rows}};
}

// The base constructor gives the server its player and cards, then the body sets up the client to
// match. The SetPlayer values repeat those in CallsPlayer (deck 1 named Mine, 1 shared of 5), so
// change both together.
struct CallsWorld : Vantor::PeerTests::CollectionPeerWorld<RecipeScreensWorld> {
  CallsWorld(const CardCounts& cards, int32_t dust, const CardCounts& deck = {{kDrake, 1}})
      : CollectionPeerWorld(CallsPlayer(cards, dust, deck), CallsServerCards(), nlohmann::json::object()) {
    DecksWorld::UseConstants(*http);
    RecipeWorld::SetPlayer(true, 1, 5, {{.id = 1, .name = "Mine", .cards = deck}});
    RecipeScreensWorld::OwnOnly(cards, dust);
  }

  // Hooks the close before setup runs, so a close during setup is recorded too. A wrong type fails
  // the test and gives null, so callers assert on the result. The listener holds `this`, so the
  // world has to outlive the screen.
  template <class P, class Setup>
  P* Open(UIType type, Setup setup) {
    auto* made = dynamic_cast<P*>(controller->Create(type, false));
    EXPECT_TRUE(made);
    if (!made) return nullptr;
    made->onClose().AddListener([this](const UIAnswerPtr& answer) {
      closed = true;
      answered = answer;
    });
    setup(*made);
    return Screen<P>(type);
  }
  // The presenter back in state 0 with nothing above it.
  bool Waiting(Vantor::UIPresenterBase* screen) {
    // The reference is tested first on each poll, so a screen that has gone makes the condition
    // false before its members are read. A toast in front also holds back the result.
    NodeRef<Vantor::UIPresenterBase> held(screen);
    return Run([&] {
      return held && !held->HasFrontUIPresenter() && held->selectState() && held->selectState()->IsState(0) &&
             (!dynamic_cast<Vantor::ToastPresenter*>(controller->GetFront()));
    });
  }
  // ASSERT_TRUE in this void helper leaves only the helper while the test goes on, so tests check
  // the next screen or state themselves.
  void AnswerFront(UIType type, DialogAnswer answer) {
    auto* screen = Screen<Vantor::UIPresenterBase>(type);
    ASSERT_TRUE(screen) << static_cast<int>(type);
    auto dialog = std::make_shared<UIAnswer::SystemDialog>();
    dialog->answerType = answer;
    screen->Close(dialog, false);
  }
  // ordered_json compares fields in the order they were added, so expectations on these values fix
  // a request's field order as well as its contents.
  std::vector<json> Params(const std::string& method) { return Vantor::PeerTests::CallParams(api, method); }

  // A close may come with a null answer, so this flag, not answered, tells whether the screen
  // closed. It is not reset, so use one world per opened screen.
  bool closed = false;
  UIAnswerPtr answered;
};

// ---- the detail ------------------------------------------------------------------------------------------------

SharedRow CallsRecipe(int64_t owner = kOther) {
  // Five cards, three Drakes and two Walls; the cost and count checks rest on these numbers.
  return {.id = 501, .owner = owner, .name = "Burn", .cards = {{kDrake, 3}, {kWall, 2}}, .keyCards = {kDrake},
          .code = "BURN1"};
}

DeckRecipeDetailPresenter* OpenCallsDetail(CallsWorld& w, Vantor::DeckRecipeModelPtr model) {
  return w.Open<DeckRecipeDetailPresenter>(UIType::Deck_RecipeDetail, [&](auto& p) { p.Setup(model); });
}

// Tries the three ways out of the offer on one detail screen. With one Drake owned, two Drakes and
// two Walls are lacking, four copies for 400 dust. Closing returns to the detail, going on opens
// the editor with the one owned card, and crafting opens it with five and leaves 1000 - 400 = 600
// dust.
TEST(DeckRecipeDetailCalls, TheOfferClosedWaitsGoingOnBuildsFromOwnedCardsAndCraftingSendsTheCodeOnly) {
  CallsWorld w({{kDrake, 1}}, 1000);
  w.world.SharedDecks().Add(WireEntry(CallsRecipe()));
  auto* detail = OpenCallsDetail(w, Model(CallsRecipe()));
  ASSERT_TRUE(detail);
  // The detail must be waiting before each use. The offer is fetched anew because the earlier one
  // has closed.
  const auto createThroughConfirm = [&] {
    detail->view()->OnPressDeckCreate();
    w.AnswerFront(UIType::Deck_RecipeCopyConfirm, DialogAnswer::Select01);
    return w.Screen<DeckRecipeCardGeneratePresenter>(UIType::Deck_RecipeCardGenerate);
  };

  auto* offer = createThroughConfirm();
  ASSERT_TRUE(offer);
  EXPECT_EQ(offer->model->generateCost, 400);
  offer->view()->OnPressClose();
  ASSERT_TRUE(w.Waiting(detail));
  EXPECT_FALSE(detail->deckGenerateSharedState);

  offer = createThroughConfirm();
  ASSERT_TRUE(offer);
  offer->view()->OnPressNotGenerate();
  auto* editor = w.Screen<Vantor::DeckEditPresenter>(UIType::Deck_Edit);
  ASSERT_TRUE(editor);
  EXPECT_EQ(editor->selectDeckDetailViewModel->cardNum, 1);
  editor->Close(nullptr, false);
  ASSERT_TRUE(w.Waiting(detail));
  // Neither closing the offer nor going on without crafting may reach the server.
  EXPECT_EQ(w.Calls("deck/generate_shared"), 0);

  offer = createThroughConfirm();
  ASSERT_TRUE(offer);
  offer->view()->OnPressGenerate();
  editor = w.Screen<Vantor::DeckEditPresenter>(UIType::Deck_Edit);
  ASSERT_TRUE(editor);
  // Comparing the whole list shows that one call was made in the whole test and that it carries
  // nothing but the code.
  EXPECT_EQ(w.Params("deck/generate_shared"), (std::vector<json>{json{{"deck_code", "BURN1"}}}));
  EXPECT_EQ(w.toasts, (std::vector<std::string>{"crafted"}));
  EXPECT_EQ(editor->selectDeckDetailViewModel->cardNum, 5);
  EXPECT_EQ(w.world.Dust(), 600);
}

TEST(DeckRecipeDetailCalls, AFailedCraftClosesTheDetailWithTheDefaultAnswer) {
  // The server keeps these 10 dust when the client's figure is raised, so the offer can be
  // accepted and the craft still refused.
  CallsWorld w({}, 10);
  w.world.SharedDecks().Add(WireEntry(CallsRecipe()));
  // The client believes the dust suffices; the server does not.
  RecipeScreensWorld::OwnOnly({}, 5000);
  auto* detail = OpenCallsDetail(w, Model(CallsRecipe()));
  ASSERT_TRUE(detail);
  detail->view()->OnPressDeckCreate();
  w.AnswerFront(UIType::Deck_RecipeCopyConfirm, DialogAnswer::Select01);
  auto* offer = w.Screen<DeckRecipeCardGeneratePresenter>(UIType::Deck_RecipeCardGenerate);
  ASSERT_TRUE(offer);
  offer->view()->OnPressGenerate();
  ASSERT_TRUE(w.Run([&] { return w.closed; }));
  EXPECT_EQ(w.answered, UIAnswer::closeOneSelf);
  EXPECT_EQ(w.toasts, (std::vector<std::string>{"craft failed"}));
}

TEST(DeckRecipeDetailCalls, ALikeAndACardPressInOneFrameAreServedInTurn) {
  CallsWorld w({}, 0);
  w.world.SharedDecks().Add(WireEntry(CallsRecipe()));
  auto model = Model(CallsRecipe());
  auto* detail = OpenCallsDetail(w, model);
  ASSERT_TRUE(detail);
  auto& view = *detail->view();
  // Nothing runs between this press and the card press, so both are pending at the screen's next
  // update. The like must be sent and the card detail must still open.
  view.m_Item->m_LikeItem->m_OffButton->onClick.Invoke();
  auto card = Vantor::CardDetailViewModel::Build(kWall, Vantor::ConstDefines::CardDisplayType::Type_03, false);
  view.m_OnPressCard.Invoke(card);
  auto* shown = w.Screen<Vantor::CardDetailPresenter>(UIType::Card_Detail);
  ASSERT_TRUE(shown);
  EXPECT_EQ(w.Calls("deck/like"), 1);
  EXPECT_TRUE(model->isLiked);
  // The recipe is set up without likes, so one press brings the model and the label to 1.
  EXPECT_EQ(model->likeNum, 1);
  EXPECT_EQ(view.m_Item->m_LikeItem->m_LikeNums[0]->text(), "1");
}

TEST(DeckRecipeDetailCalls, ACancelledWithdrawSendsNothingAndADecidedOneClosesForAnUpdate) {
  CallsWorld w({}, 0);
  w.world.SharedDecks().Add(WireEntry(CallsRecipe(kMe)));
  auto model = Model(CallsRecipe(kMe));
  model->isMine = true;
  auto* detail = OpenCallsDetail(w, model);
  ASSERT_TRUE(detail);
  detail->view()->OnPressDeckDelete();
  w.AnswerFront(UIType::Deck_RecipeDeleteConfirm, DialogAnswer::Cancel);
  ASSERT_TRUE(w.Waiting(detail));
  EXPECT_EQ(w.Calls("deck/unshare"), 0);
  EXPECT_FALSE(w.closed);

  detail->view()->OnPressDeckDelete();
  w.AnswerFront(UIType::Deck_RecipeDeleteConfirm, DialogAnswer::Select01);
  ASSERT_TRUE(w.Run([&] { return w.closed; }));
  // The cast separates this answer from a plain close: it must be a detail answer with isUpdate
  // set and no player to search for.
  auto update = std::dynamic_pointer_cast<UIAnswer::DeckRecipeDetail>(w.answered);
  ASSERT_TRUE(update);
  EXPECT_TRUE(update->isUpdate);
  EXPECT_EQ(update->searchUserId, 0);
  EXPECT_EQ(w.Params("deck/unshare"), (std::vector<json>{json{{"shared_deck_id", 501}}}));
  EXPECT_EQ(w.toasts, (std::vector<std::string>{"withdrawn"}));
  EXPECT_TRUE(w.world.SharedDecks().Entry(501).is_null());
}

// ---- sharing ---------------------------------------------------------------------------------------------------

TEST(DeckRecipeShareCalls, BothReplyFlagsShowTheBannedWordAndAShareAnswersSelect01) {
  // One copy each of three cards serves as collection, deck and earlier shared recipe. The first
  // attempt is therefore a duplicate with a banned name, and the banned word is what gets
  // reported.
  const CardCounts deck = {{kDrake, 1}, {kWall, 1}, {kGiant, 1}};
  CallsWorld w(deck, 0, deck);
  // The same cards shared already by the player.
  w.world.SharedDecks().Add(WireEntry({.id = 700, .owner = kMe, .name = "Old", .cards = deck}));
  auto shareDeck = Vantor::PlayerDataManager::GetPlayerDataSet()->GetDeck(1);
  auto* share = w.Open<DeckRecipeSharePresenter>(UIType::Deck_RecipeShare, [&](auto& p) { p.Setup(shareDeck); });
  ASSERT_TRUE(share);
  // The order of these presses is the order of key_card_ids in the request.
  for (int32_t id : {kDrake, kWall, kGiant}) {
    auto card = Vantor::CardDetailViewModel::Build(Vantor::CardListTests::MasterCard(id), 1,
                                                   Vantor::ConstDefines::CardDisplayType::Type_03, false);
    share->view()->m_CardListScrollView->onPressCard.Invoke(card);
  }
  share->view()->OnChangedArcTypeCombo(true);
  const auto decide = [&](const std::string& name) {
    share->view()->m_DeckNameInput->SetInputFieldText(name);
    share->view()->OnPressDecide();
    w.AnswerFront(UIType::Deck_RecipeShareConfirm, DialogAnswer::Select01);
  };
  decide("my ngword deck");
  ASSERT_TRUE(w.Waiting(share));
  EXPECT_EQ(w.toasts, (std::vector<std::string>{"banned word"}));
  EXPECT_FALSE(w.closed);
  // The refused attempt keeps the chosen key cards, so the second one needs just a new name once
  // the duplicate is gone.
  EXPECT_EQ(share->model->contentModel->keyCardIdList.size(), 3u);

  ASSERT_TRUE(w.world.SharedDecks().Remove(700, kMe));
  decide("Fine");
  ASSERT_TRUE(w.Run([&] { return w.closed; }));
  auto shared = std::dynamic_pointer_cast<UIAnswer::SystemDialog>(w.answered);
  ASSERT_TRUE(shared);
  EXPECT_EQ(shared->answerType, DialogAnswer::Select01);
  // The last call is taken because the refused attempt was sent too.
  EXPECT_EQ(w.Params("deck/share").back(),
            (json{{"deck_id", 1}, {"arch_type", 2}, {"key_card_ids", {kDrake, kWall, kGiant}}, {"deck_name", "Fine"}}));
  EXPECT_EQ(w.toasts.back(), "shared");
}

// ---- deck codes --------------------------------------------------------------------------------------------------

TEST(DeckCodeCalls, AnUntouchedFieldSendsAnEmptyCodeAndDecideAfterAFailureSendsTheTextAgain) {
  CallsWorld w({}, 0);
  auto* code = w.Open<DeckCodePresenter>(UIType::Deck_Code, [](auto& p) { p.Setup(); });
  ASSERT_TRUE(code);
  // Expects a refusal: the dialog must appear, and after it is dismissed the code screen must wait
  // again, ready for the next press.
  const auto decideAndDismiss = [&] {
    code->view()->OnPressDecide();
    auto* dialog = w.Screen<Vantor::SystemDialogPresenter>(UIType::SystemDialog);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->model->messageLabel, "no such code");
    dialog->Close(nullptr, false);
    ASSERT_TRUE(w.Waiting(code));
  };
  decideAndDismiss();
  code->view()->OnEndEditDeckCode("NOPE");
  decideAndDismiss();
  // No edit comes before this press, so a second NOPE in the calls shows that the field keeps its
  // text after a failure.
  decideAndDismiss();
  EXPECT_EQ(w.Params("deck/get_by_code"),
            (std::vector<json>{json{{"deck_code", ""}}, json{{"deck_code", "NOPE"}}, json{{"deck_code", "NOPE"}}}));
  EXPECT_FALSE(w.closed);
}

TEST(DeckCodeCalls, AFullyOwnedDeckAnswersAtOnceWithThePremiumCopiesWhenTheToggleIsOn) {
  // Both cases build three Drakes from two plain and two special copies. The preferred version is
  // used up first and the other supplies the third: 2 special + 1 plain with the toggle on, 2
  // plain + 1 special with it off.
  struct Case {
    bool premium;
    CardCounts drakes;  // {card, copies} of the new deck's drake rows
  };
  for (const Case& c : {Case{true, {{kDrakeSp, 2}, {kDrake, 1}}}, Case{false, {{kDrake, 2}, {kDrakeSp, 1}}}}) {
    SCOPED_TRACE(c.premium);
    // A new world for each case, since closed and the recorded calls would otherwise carry over.
    CallsWorld w({{kDrake, 2}, {kDrakeSp, 2}, {kWall, 2}}, 0);
    w.world.SharedDecks().Add(WireEntry({.id = 800, .name = "Mine", .cards = {{kDrake, 3}, {kWall, 1}}, .code = "M8"}));
    auto* code = w.Open<DeckCodePresenter>(UIType::Deck_Code, [](auto& p) { p.Setup(); });
    ASSERT_TRUE(code);
    code->view()->OnEndEditDeckCode("M8");
    code->view()->OnChangedTogglePrioritizePremiumCard(c.premium);
    code->view()->OnPressDecide();
    ASSERT_TRUE(w.Run([&] { return w.closed; }));
    auto answer = std::dynamic_pointer_cast<UIAnswer::DeckCode>(w.answered);
    ASSERT_TRUE(answer && answer->viewModel);
    EXPECT_EQ(w.Calls("deck/generate_shared"), 0);
    // The player already has a deck called Mine, so the new one gets a number.
    EXPECT_EQ(answer->viewModel->deckName, "Mine(1)");
    CardCounts drakes;
    // Walls are the same in both cases and are left out. Row order is compared too, so the
    // preferred version must come first.
    for (const auto& row : answer->viewModel->deckCards)
      if (row->m_card_id != kWall) drakes.push_back({row->m_card_id, row->num});
    EXPECT_EQ(drakes, c.drakes);
  }
}

TEST(DeckCodeCalls, DecliningTheOfferWaitsForAnotherCodeAndGoingOnAnswersTheOwnedPart) {
  // One Drake of three is owned, so the deck is two copies short and the offer opens instead of an
  // immediate answer.
  CallsWorld w({{kDrake, 1}}, 0);
  w.world.SharedDecks().Add(WireEntry({.id = 800, .name = "Code", .cards = {{kDrake, 3}}, .code = "M8"}));
  auto* code = w.Open<DeckCodePresenter>(UIType::Deck_Code, [](auto& p) { p.Setup(); });
  ASSERT_TRUE(code);
  code->view()->OnEndEditDeckCode("M8");
  code->view()->OnPressDecide();
  auto* offer = w.Screen<DeckRecipeCardGeneratePresenter>(UIType::Deck_RecipeCardGenerate);
  ASSERT_TRUE(offer);
  offer->view()->OnPressClose();
  ASSERT_TRUE(w.Waiting(code));
  EXPECT_FALSE(w.closed);
  code->view()->OnPressDecide();
  offer = w.Screen<DeckRecipeCardGeneratePresenter>(UIType::Deck_RecipeCardGenerate);
  ASSERT_TRUE(offer);
  offer->view()->OnPressNotGenerate();
  ASSERT_TRUE(w.Run([&] { return w.closed; }));
  auto answer = std::dynamic_pointer_cast<UIAnswer::DeckCode>(w.answered);
  ASSERT_TRUE(answer && answer->viewModel);
  // The owned Drake alone goes into the answer; the two lacking copies are left out without a
  // craft call.
  EXPECT_EQ(answer->viewModel->cardNum, 1);
  EXPECT_EQ(w.Calls("deck/generate_shared"), 0);
}

}  // namespace
