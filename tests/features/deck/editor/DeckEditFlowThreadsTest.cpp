/*
 * Takes the deck editor through complete runs: leaving, selecting, saving and automatic filling.
 * Each test opens an editor in one mode through FlowWorld::Open, presses buttons on its views and
 * lets frames run until the wanted state is reached. Results are read from the closing answer, the
 * logged API calls, the toasts and the player data. A press is made only after the screen that
 * should take it is ready, hence the waits between steps.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "features/deck/decks/DeckContentsPresenter.h"
#include "features/deck/editor/DeckEditFlowWorld.h"
#include "features/tutorial/SubTutorialPresenter.h"

namespace {

using namespace Vantor::EditorFlowTests;
using Vantor::DeckEditPresenter;
using Vantor::DeckInfluenceSelectPresenter;
using Vantor::DeckOrgData;
using Vantor::Org;

// The three places are main, sub and sub2. Paired with Full or Short, kZRR has a third faction
// without a card in the deck.
const DeckOrgData kZ{Org::ZUZADA, Org::NONE, Org::NONE};
const DeckOrgData kZR{Org::ZUZADA, Org::REZA_ZUVAV, Org::NONE};
const DeckOrgData kZRR{Org::ZUZADA, Org::REZA_ZUVAV, Org::RAZEVUR};

// 21 ZUZADA, 18 REZA_ZUVAV and one NEUTRAL card: 40.
Rows Full() { return Join({Cards(kZuzada, 7), Cards(kRezaZuvav, 6), Cards(kNeutral, 1, 1)}); }
// 37 of the same factions.
Rows Short() { return Join({Cards(kZuzada, 7), Cards(kRezaZuvav, 5), Cards(kNeutral, 1, 1)}); }
// 42.
Rows Over() { return Join({Cards(kZuzada, 7), Cards(kRezaZuvav, 7)}); }

// Adds up the copies in a request's "nums" list, for instance [3, 3, 1] gives 7; an empty list
// gives 0.
int Sum(const nlohmann::ordered_json& nums) {
  int n = 0;
  for (const auto& v : nums) n += v.get<int>();
  return n;
}

// ---- leaving --------------------------------------------------------------------------------------------------

TEST(DeckEditFlow, ANewDeckWhoseFactionScreenIsClosedClosesWithCancelAndCallsNothing) {
  FlowWorld w;
  // Without a model a CREATE editor has no factions yet, so the faction screen is the first thing
  // to come up.
  DeckEditPresenter& editor = w.Open(Mode::CREATE, nullptr);
  auto* screen = w.UntilFront<DeckInfluenceSelectPresenter>();
  ASSERT_TRUE(screen);
  EXPECT_FALSE(editor.deckEditCardListPresenter);  // no card list before the factions
  screen->view()->OnPressClose();
  ASSERT_TRUE(w.UntilClosed());
  EXPECT_EQ(w.Closed(), Answer::Cancel);
  EXPECT_TRUE(w.DeckMethods().empty());
}

TEST(DeckEditFlow, LeavingRightAfterTheFirstChoiceClosesAtOnce) {
  FlowWorld w;
  DeckEditPresenter& editor = w.Open(Mode::CREATE, nullptr);
  ASSERT_TRUE(w.ChooseFactions({Org::ZUZADA}));
  ASSERT_TRUE(w.UntilWaiting());
  EXPECT_EQ(editor.deckOrgData(), kZ);
  ASSERT_TRUE(editor.deckEditCardListPresenter);
  // Factions are chosen but no card was added, so there is nothing to lose and the discard dialog
  // is skipped.
  editor.view()->OnPressEditDiscard();
  ASSERT_TRUE(w.UntilClosed());
  EXPECT_EQ(w.Closed(), Answer::Cancel);
  EXPECT_FALSE(w.Front<Vantor::SystemDialogPresenter>());
}

TEST(DeckEditFlow, AfterOneAddedCardTheDiscardDialogAsksAndItsSecondButtonSavesThatCard) {
  FlowWorld w;
  // Gives the dialog a known title, by which the test recognises it below.
  w.texts->texts["DeckEdit_CancelConfirmTitle"] = "Discard?";
  DeckEditPresenter& editor = w.Open(Mode::CREATE, nullptr);
  ASSERT_TRUE(w.ChooseFactions({Org::ZUZADA}));
  ASSERT_TRUE(w.UntilWaiting());
  w.DropIntoDeck(kZuzada + 2);
  // The drop is handled in later frames, so the test waits both for the count and for the return
  // to WaitSelect before it presses discard.
  ASSERT_TRUE(w.Run([&] { return editor.selectDeckDetailViewModel->cardNum == 1 && w.InState(EditState::WaitSelect); }));
  editor.view()->OnPressEditDiscard();
  // PressDialog returns title and message joined by a bar; the first eight characters are exactly
  // "Discard?".
  EXPECT_EQ(w.PressDialog(Answer::Select02).substr(0, 8), "Discard?");
  ASSERT_TRUE(w.UntilClosed());
  // Select01 here is the editor's own answer for a saved deck, not the dialog button, which was
  // Select02.
  EXPECT_EQ(w.Closed(), Answer::Select01);
  EXPECT_EQ(w.DeckMethods(), std::vector<std::string>{"deck/add"});
  const auto params = w.LastParams("deck/add");
  EXPECT_EQ(params["card_ids"], nlohmann::ordered_json::array({kZuzada + 2}));
  EXPECT_EQ(params["nums"], nlohmann::ordered_json::array({1}));
  // The peer's player starts with deck 501, so the added deck is 502, with one row for the single
  // card.
  EXPECT_EQ(w.world.DeckCards(kOwnDeck + 1).size(), 1u);
}

// ---- the select phase -------------------------------------------------------------------------------------------

TEST(DeckEditFlow, ADropAndAMenuPressInOneFrameRunOneAfterTheOtherInPriorityOrder) {
  FlowWorld w;
  DeckEditPresenter& editor = w.Open(Mode::COPY_TO_CREATE, FlowWorld::Deck(kZ, Cards(kZuzada, 2)));
  ASSERT_TRUE(w.UntilWaiting());
  // The drop goes through the card list presenter, which must have finished loading first.
  ASSERT_TRUE(w.Run([&] { return editor.deckEditCardListPresenter && !editor.deckEditCardListPresenter->IsWait(); }));
  // No frame runs between the drop and the menu press, so both are pending when the editor next
  // looks at them.
  w.DropIntoDeck(kZuzada + 5);
  editor.view()->OnPressConfirm();
  // The contents screen comes first; the card waits behind it.
  auto* contents = w.UntilFront<Vantor::DeckContentsPresenter>();
  ASSERT_TRUE(contents);
  // Still 2 x 3 = 6 copies: the dropped card has not been taken in while the contents screen is
  // open.
  EXPECT_EQ(editor.selectDeckDetailViewModel->cardNum, 6);
  contents->Close(nullptr, false);
  // Closing the contents screen lets the drop through, 6 + 1 = 7, without a second drop.
  ASSERT_TRUE(w.Run([&] { return editor.selectDeckDetailViewModel->cardNum == 7 && w.InState(EditState::WaitSelect); }));
  EXPECT_EQ(editor.selectCellData()->card->GetId(), kZuzada + 5);
}

// The editor's help page (DeckEdit): on the first visit it comes before anything else and its close reports it
// read; afterwards only the help button opens it, and its close sends nothing.
TEST(DeckEditFlow, TheHelpPageOpensUnreadFirstAndLaterFromItsButton) {
  FlowWorld w;
  auto players = Vantor::PlayerDataManager::PlayerDataSet();
  // FlowWorld marks page 6 as read. Emptying the list before Open makes this a first visit.
  players->t_sub_tutorial_list->clear();
  players->Setup();
  DeckEditPresenter& editor = w.Open(Mode::EDIT, FlowWorld::Deck(kZ, Cards(kZuzada, 2), kOwnDeck));
  auto* help = w.UntilFront<Vantor::SubTutorialPresenter>();
  ASSERT_TRUE(help);
  EXPECT_EQ(help->subTutorialType, Vantor::SubTutorialType::DeckEdit);
  // The state is asked directly, because FlowWorld::InState is false while a screen lies in front
  // of the editor.
  EXPECT_TRUE(editor.selectState()->IsState(static_cast<int>(EditState::SubTutorial)));
  help->view()->OnPressClose();
  ASSERT_TRUE(w.UntilWaiting());
  EXPECT_EQ(w.Calls("sub_tutorial/read"), 1);
  EXPECT_EQ(w.LastParams("sub_tutorial/read")["m_sub_tutorial_id"], 6);
  // Besides the one call to the server, the client's player data must now show the page as read.
  EXPECT_TRUE(Vantor::PlayerDataManager::PlayerDataSet()->IsReadSubTutorial(6));

  editor.view()->OnPressSubTutorial();
  help = w.UntilFront<Vantor::SubTutorialPresenter>();
  ASSERT_TRUE(help);
  EXPECT_EQ(help->subTutorialType, Vantor::SubTutorialType::DeckEdit);
  help->view()->OnPressClose();
  ASSERT_TRUE(w.UntilWaiting());
  // Closing must also have cleared the button's flag, which stands for a press still to be
  // handled.
  EXPECT_FALSE(editor.flag.HasFlag(DeckEditPresenter::Flag::OnPressSubTutorial));
  // A few more frames give a second report or a reopened page time to show up before their absence
  // is checked.
  w.host.Frames(5);
  EXPECT_EQ(w.Calls("sub_tutorial/read"), 1);
  EXPECT_FALSE(w.Front<Vantor::SubTutorialPresenter>());
}

TEST(DeckEditFlow, TheSameFactionsChosenAgainLeaveTheDeckButReturnToPageOne) {
  FlowWorld w;
  DeckEditPresenter& editor = w.Open(Mode::EDIT, FlowWorld::Deck(kZ, Cards(kZuzada, 2), kOwnDeck));
  ASSERT_TRUE(w.UntilWaiting());
  // There must be a second page to turn to, or the return to page one would prove nothing.
  ASSERT_GE(editor.deckEditViewModel()->pageMax, 2);
  ASSERT_TRUE(w.Run([&] { return editor.deckEditCardListPresenter && !editor.deckEditCardListPresenter->IsWait(); }));
  editor.view()->OnPressNext();
  // The page number alone is not enough; the new page must also have finished loading before its
  // presenter is noted.
  ASSERT_TRUE(w.Run([&] {
    return editor.deckEditViewModel()->currentPage == 2 && editor.deckEditCardListPresenter &&
           !editor.deckEditCardListPresenter->IsWait();
  }));
  // Noted only for comparison with the presenter found after the faction screen closes.
  const auto onPage2 = editor.deckEditCardListPresenter.get();
  editor.view()->OnPressChangeInfluence();
  auto* screen = w.UntilFront<DeckInfluenceSelectPresenter>();
  ASSERT_TRUE(screen);
  // The toggles work the other way round: off means chosen. The screen thus opens with the deck's
  // current faction already selected.
  EXPECT_FALSE(screen->view()->ToggleOf(Org::ZUZADA)->Toggle()->isOn());
  screen->view()->OnPressCreateDeck();
  ASSERT_TRUE(w.UntilWaiting());
  EXPECT_EQ(editor.deckEditViewModel()->currentPage, 1);
  ASSERT_TRUE(editor.deckEditCardListPresenter);
  // Even an unchanged choice makes the card list anew, and it starts with the first item of the
  // whole list.
  EXPECT_NE(editor.deckEditCardListPresenter.get(), onPage2);
  EXPECT_EQ(editor.deckEditCardListPresenter->model()->cardViewItemData.front(),
            editor.deckEditViewModel()->cardListItems.front());
  // 2 x 3 copies, as before the screen was opened.
  EXPECT_EQ(editor.selectDeckDetailViewModel->cardNum, 6);
}

TEST(DeckEditFlow, ADeckWithANeutralCardAlwaysGetsTheConfirmationWhichCanBeCancelled) {
  FlowWorld w;
  // 2 x 3 ZUZADA copies and one NEUTRAL card make 7.
  DeckEditPresenter& editor = w.Open(Mode::EDIT, FlowWorld::Deck(kZ, Join({Cards(kZuzada, 2), Cards(kNeutral, 1, 1)}), kOwnDeck));
  ASSERT_TRUE(w.UntilWaiting());
  editor.view()->OnPressChangeInfluence();
  auto* screen = w.UntilFront<DeckInfluenceSelectPresenter>();
  ASSERT_TRUE(screen);
  // The factions are left as they are, yet the NEUTRAL card alone is enough to bring up the
  // confirmation.
  screen->view()->OnPressCreateDeck();
  auto* confirm = w.UntilFront<Vantor::DeckChangeInfluenceComfirmPresenter>();
  ASSERT_TRUE(confirm);
  confirm->view()->OnPressCancel();
  // Cancelling returns to the same faction screen. It must be in front and back in state 0 before
  // it is pressed again.
  ASSERT_TRUE(w.Run([&] {
    return w.Front<DeckInfluenceSelectPresenter>() == screen && screen->selectState()->IsState(0);
  }));
  screen->view()->OnPressCreateDeck();
  confirm = w.UntilFront<Vantor::DeckChangeInfluenceComfirmPresenter>();
  ASSERT_TRUE(confirm);
  confirm->view()->OnPressDecide();
  ASSERT_TRUE(w.UntilWaiting());
  EXPECT_FALSE(w.Front<Vantor::DeckChangeInfluenceComfirmPresenter>());
  // The same factions: the NEUTRAL card stays.
  EXPECT_EQ(editor.selectDeckDetailViewModel->cardNum, 7);
}

TEST(DeckEditFlow, TheOrderOfChoosingGivesMainSubAndSub2) {
  FlowWorld w;
  w.Open(Mode::CREATE, nullptr);
  auto* screen = w.UntilFront<DeckInfluenceSelectPresenter>();
  ASSERT_TRUE(screen);
  auto& v = *screen->view();
  // Deciding with nothing chosen only warns.
  v.OnPressCreateDeck();
  ASSERT_TRUE(w.Run([&] { return !w.toasts.empty(); }));
  EXPECT_EQ(w.toasts.back(), "choose one");
  // The warning does not close the screen; the choosing below goes on in the same one.
  ASSERT_TRUE(w.Run([&] { return w.Front<DeckInfluenceSelectPresenter>() == screen; }));
  // Switching a toggle off chooses the faction, and the order of choosing fills main, sub and
  // sub2.
  for (Org org : {Org::REZA_ZUVAV, Org::ZUZADA, Org::RAZEVUR}) v.ToggleOf(org)->Toggle()->SetIsOn(false);
  EXPECT_EQ(screen->selectDeckOrgData, (DeckOrgData{Org::REZA_ZUVAV, Org::ZUZADA, Org::RAZEVUR}));
  // Switching the first choice back on drops it and the others move up: sub becomes main, sub2
  // becomes sub, and the last place is NONE.
  v.ToggleOf(Org::REZA_ZUVAV)->Toggle()->SetIsOn(true);
  EXPECT_EQ(screen->selectDeckOrgData, (DeckOrgData{Org::ZUZADA, Org::RAZEVUR, Org::NONE}));
  v.OnPressResetDeck();
  EXPECT_TRUE(screen->selectOrgList.empty());
  // After a reset the toggles are all on, which means that no faction is chosen.
  for (Org org : {Org::ZUZADA, Org::REZA_ZUVAV, Org::RAZEVUR}) EXPECT_TRUE(v.ToggleOf(org)->Toggle()->isOn());
  v.ToggleOf(Org::RAZEVUR)->Toggle()->SetIsOn(false);
  v.ToggleOf(Org::ZUZADA)->Toggle()->SetIsOn(false);
  v.OnPressCreateDeck();
  ASSERT_TRUE(w.UntilWaiting());
  // Two choices leave the third place NONE, and main is the one chosen first, not the one with the
  // lower number.
  EXPECT_EQ(w.editor->deckOrgData(), (DeckOrgData{Org::RAZEVUR, Org::ZUZADA, Org::NONE}));
}

TEST(DeckEditFlow, TheFactionScreensDestroyRequestLeavesANewDeckButKeepsAnAutoCreatedOneChoosing) {
  {
    // The inner block ends this world before the next one is built. Both set the static player
    // data, and the destructor clears it, so they must not overlap.
    FlowWorld w;
    w.Open(Mode::CREATE, nullptr);
    auto* screen = w.UntilFront<DeckInfluenceSelectPresenter>();
    ASSERT_TRUE(screen);
    screen->view()->OnPressDestroyEdit();
    ASSERT_TRUE(w.UntilClosed());
    EXPECT_EQ(w.Closed(), Answer::Cancel);
  }
  FlowWorld w;
  w.Open(Mode::AUTO_CREATE, nullptr);
  auto* screen = w.UntilFront<DeckInfluenceSelectPresenter>();
  ASSERT_TRUE(screen);
  screen->view()->OnPressDestroyEdit();
  // The condition cannot become true, so this only lets time pass in which the screen could have
  // closed.
  w.Run([] { return false; }, 0.3);
  ASSERT_EQ(w.Front<DeckInfluenceSelectPresenter>(), screen);
  // It still takes a decide.
  ASSERT_TRUE(w.ChooseFactions({Org::ZUZADA}));
  // AUTO_CREATE asks for a recommended deck by itself once the factions are decided.
  ASSERT_TRUE(w.Run([&] { return w.Calls("deck/recommend") == 1 && w.InState(EditState::WaitSelect); }));
  EXPECT_FALSE(w.closed);
}

// ---- saving ---------------------------------------------------------------------------------------------------

TEST(DeckEditFlow, TheSaveChecksByCountAndFactions) {
  // One save: the deck that goes in, the dialog button to press if a dialog is expected, and what
  // the request must then contain.
  struct Case {
    const char* what;
    DeckOrgData orgs;
    Rows rows;
    std::optional<Answer> press;  // none: no dialog
    std::string message;
    int org3;
    int saved;
  };
  // Full is 21 + 18 + 1 = 40 copies, Short 21 + 15 + 1 = 37 and Over 21 + 21 = 42. The expected
  // messages follow from the limit of 40: 40 - 37 = 3 short, 42 - 40 = 2 over. In the second row
  // the unused RAZEVUR is left out of the save, so org3 is 0 and not 3.
  const Case cases[] = {
      {"40, every faction used", kZR, Full(), std::nullopt, "", 0, 40},
      {"40, one faction without cards", kZRR, Full(), Answer::Select01, "unused: Razevur", 0, 40},
      {"37, saved short", kZR, Short(), Answer::Select02, "3 short", 0, 37},
      {"42, saved over", kZR, Over(), Answer::Select01, "2 over", 0, 42},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new world for each case, so that calls and decks of the case before do not count.
    FlowWorld w;
    DeckEditPresenter& editor = w.Open(Mode::COPY_TO_CREATE, FlowWorld::Deck(c.orgs, c.rows));
    ASSERT_TRUE(w.UntilWaiting());
    editor.view()->OnPressSaveDeck();
    if (c.press) {
      const std::string shown = w.PressDialog(*c.press);
      // PressDialog returns "title|message"; only the part after the bar is compared.
      EXPECT_EQ(shown.substr(shown.find('|') + 1), c.message);
    }
    ASSERT_TRUE(w.UntilClosed());
    EXPECT_EQ(w.Closed(), Answer::Select01);
    EXPECT_EQ(w.DeckMethods(), std::vector<std::string>{"deck/add"});
    const auto params = w.LastParams("deck/add");
    EXPECT_EQ(Sum(params["nums"]), c.saved);
    EXPECT_EQ(params["org1"], 1);
    EXPECT_EQ(params["org2"], 2);
    EXPECT_EQ(params["org3"], c.org3);
    // The NEUTRAL card goes with the others.
    const bool neutral = std::find(params["card_ids"].begin(), params["card_ids"].end(), kNeutral) != params["card_ids"].end();
    // Over is the only deck built without the NEUTRAL card, and 42 is the total that marks it.
    EXPECT_EQ(neutral, c.saved != 42);
  }
}

TEST(DeckEditFlow, TheShortageDialogsFirstButtonFillsThenSavesWithTheFactionsUsed) {
  FlowWorld w;
  DeckEditPresenter& editor = w.Open(Mode::COPY_TO_CREATE, FlowWorld::Deck(kZRR, Short()));
  ASSERT_TRUE(w.UntilWaiting());
  editor.view()->OnPressSaveDeck();
  // On the shortage dialog Select01 fills the deck before saving, while Select02 saves it as it
  // is.
  w.PressDialog(Answer::Select01);
  ASSERT_TRUE(w.UntilClosed());
  EXPECT_EQ(w.Closed(), Answer::Select01);
  EXPECT_EQ(w.DeckMethods(), (std::vector<std::string>{"deck/recommend", "deck/add"}));
  const auto asked = w.LastParams("deck/recommend");
  EXPECT_EQ(Sum(asked["nums"]), 37);
  // The fill request still names RAZEVUR as third faction, although the deck has no card of it.
  EXPECT_EQ(asked["org3"], 3);
  const auto saved = w.LastParams("deck/add");
  EXPECT_EQ(Sum(saved["nums"]), 40);
  // 37 + 3 = 40 copies are saved, with the unused third faction dropped and no further dialog to
  // answer.
  EXPECT_EQ(saved["org3"], 0);
  EXPECT_EQ(w.toasts, std::vector<std::string>{});  // the flow's own fill shows no toast
}

TEST(DeckEditFlow, ASavedDeckSendsItsFieldsInOrderAndReachesThePlayerDataAndTheStreams) {
  FlowWorld w;
  std::vector<size_t> deckLists;
  // Subscribed before the editor opens, so that no update of the deck list is missed.
  auto streams = w.vm->subscription->OnUpdateDecksAsObservable().Subscribe(
      [&](const Vantor::SubscriptionManager::Decks& decks) { deckLists.push_back(decks.size()); });
  DeckEditPresenter& editor = w.Open(Mode::COPY_TO_CREATE, FlowWorld::Deck(kZR, Full(), 0, 3, "Mine"));
  ASSERT_TRUE(w.UntilWaiting());
  editor.view()->OnPressSaveDeck();
  ASSERT_TRUE(w.UntilClosed());
  // The params are ordered_json, which keeps the keys in the order sent; a plain json object would
  // sort them and hide a wrong order.
  const auto params = w.LastParams("deck/add");
  std::vector<std::string> keys;
  for (const auto& [key, value] : params.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"card_ids", "nums", "name", "description", "sort", "org1", "org2", "org3"}));
  EXPECT_EQ(params["name"], "Mine");
  // FlowWorld::Deck sets no description, yet this text is what the request carries.
  EXPECT_EQ(params["description"], "説明文テスト");
  EXPECT_EQ(params["sort"], 3);
  const auto player = Vantor::PlayerDataManager::GetPlayerDataSet();
  ASSERT_TRUE(player->GetDeck(kOwnDeck + 1));
  EXPECT_EQ(player->GetDeck(kOwnDeck + 1)->name, "Mine");
  // Rows are counted here, not copies: 7 + 6 + 1 = 14 different cards.
  EXPECT_EQ(player->GetDeckCardList(kOwnDeck + 1).size(), 14u);
  ASSERT_FALSE(deckLists.empty());
  // Deck 501 and the new 502.
  EXPECT_EQ(deckLists.back(), 2u);
  // The callback writes to the local deckLists, so it is detached before the test ends.
  streams.Dispose();
}

TEST(DeckEditFlow, AnNgReplyThatStillStoredTheDeckShowsItsToastAndTheRenamedSaveEditsThatDeck) {
  FlowWorld w;
  // The server stores the deck but still reports the name.
  w.api.SetResolver([&w](const api_peer::LoggedRequest& request) -> std::optional<api_peer::Resolved> {
    // The method's arguments travel as text in the form field "params".
    std::string params;
    for (const auto& [name, value] : request.form)
      if (name == "params") params = value;
    // The peer's world answers first and so really stores the deck. Only an add without an error
    // status is then marked, which lets the later deck/edit pass.
    auto answer = w.world.Answer(request.method, params);
    if (answer && request.method == "deck/add" && !answer->status) answer->result["has_ngword"] = true;
    return answer;
  });
  DeckEditPresenter& editor = w.Open(Mode::COPY_TO_CREATE, FlowWorld::Deck(kZR, Full()));
  ASSERT_TRUE(w.UntilWaiting());
  editor.view()->OnPressSaveDeck();
  ASSERT_TRUE(w.Run([&] { return !w.toasts.empty(); }));
  EXPECT_EQ(w.toasts.back(), "NG word");
  ASSERT_TRUE(w.UntilWaiting());
  EXPECT_FALSE(w.closed);
  // The deck exists on the server by now, so the editor has switched to EDIT; adding once more
  // would make a third deck.
  EXPECT_EQ(editor.mode, Mode::EDIT);

  editor.view()->OnPressNameEdit();
  auto* dialog = w.UntilFront<Vantor::DeckSaveComfirmPresenter>();
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->GetDeckName(), "Mine");
  // An empty name is refused with a toast, and the same dialog stays open for another try.
  dialog->view()->ceckNameInputFieldView()->SetInputFieldText("");
  dialog->view()->OnPressDecide();
  // The NG toast is already in the list, so the test waits for the newest text, not for the list
  // to fill.
  ASSERT_TRUE(w.Run([&] { return w.toasts.back() == "empty name"; }));
  ASSERT_TRUE(w.Run([&] { return w.Front<Vantor::DeckSaveComfirmPresenter>() == dialog; }));
  dialog->view()->ceckNameInputFieldView()->SetInputFieldText("Better");
  dialog->view()->OnPressDecide();
  ASSERT_TRUE(w.UntilWaiting());
  // The new name is taken over locally; it reaches the server only with the save that follows.
  EXPECT_EQ(editor.deckName(), "Better");
  EXPECT_EQ(editor.view()->m_DeckName->text(), "Better");

  editor.view()->OnPressSaveDeck();
  ASSERT_TRUE(w.UntilClosed());
  EXPECT_EQ(w.Closed(), Answer::Select01);
  EXPECT_EQ(w.DeckMethods(), (std::vector<std::string>{"deck/add", "deck/edit"}));
  // The edit addresses the deck stored by the refused save, 501 + 1 = 502, and the number of decks
  // stays at two.
  EXPECT_EQ(w.LastParams("deck/edit")["deck_id"], kOwnDeck + 1);
  EXPECT_EQ(w.LastParams("deck/edit")["name"], "Better");
  EXPECT_EQ(w.world.Decks().size(), 2u);
}

TEST(DeckEditFlow, ADeckFromASharedDeckReportsTheCopyAfterItsSaveAndClosesSavedEvenWhenTheReportFails) {
  for (bool refused : {false, true}) {
    SCOPED_TRACE(refused ? "refused" : "counted");
    FlowWorld w;
    if (refused) {
      // Only deck/copy_shared gets this status; deck/add is answered normally, so just the report
      // fails.
      api_peer::Injection minusOne;
      minusOne.status = "-1";
      w.api.InjectFor("deck/copy_shared", minusOne);
    }
    // The model's id 777 is that of the shared deck. It comes back in the report as
    // shared_deck_id, while the save itself is an add.
    DeckEditPresenter& editor = w.Open(Mode::RECIPE_CREATE, FlowWorld::Deck(kZR, Full(), 777));
    ASSERT_TRUE(w.UntilWaiting());
    editor.view()->OnPressSaveDeck();
    ASSERT_TRUE(w.UntilClosed());
    EXPECT_EQ(w.Closed(), Answer::Select01);
    EXPECT_EQ(w.DeckMethods(), (std::vector<std::string>{"deck/add", "deck/copy_shared"}));
    EXPECT_EQ(w.LastParams("deck/copy_shared")["shared_deck_id"], 777);
    // The result of the report shows only in the toast. The closing answer is the same in both
    // rounds.
    EXPECT_EQ(w.toasts.back(), refused ? "not counted" : "copied");
  }
}

// ---- auto fill ------------------------------------------------------------------------------------------------

TEST(DeckEditFlow, AutoFillFromTheMenuConfirmsSendsTheDeckAndReportsIt) {
  FlowWorld w;
  DeckEditPresenter& editor =
      w.Open(Mode::COPY_TO_CREATE, FlowWorld::Deck(kZ, Join({Cards(kZuzada, 3), Cards(kZuzada + 3, 1, 1)})));
  ASSERT_TRUE(w.UntilWaiting());
  editor.view()->OnPressAutoEdit();
  auto* confirm = w.UntilFront<Vantor::DeckAutoEditComformPresenter>();
  ASSERT_TRUE(confirm);
  confirm->view()->OnPressDecide();
  ASSERT_TRUE(w.Run([&] { return !w.toasts.empty(); }));
  EXPECT_EQ(w.toasts.back(), "complete");
  ASSERT_TRUE(w.UntilWaiting());
  // The request carries the deck as it stands: four cards, 3 x 3 + 1 = 10 copies.
  const auto asked = w.LastParams("deck/recommend");
  EXPECT_EQ(asked["card_ids"], nlohmann::ordered_json::array({kZuzada, kZuzada + 1, kZuzada + 2, kZuzada + 3}));
  EXPECT_EQ(Sum(asked["nums"]), 10);
  // The deck model and the editor's view model each keep a count, and both must follow the fill.
  EXPECT_EQ(editor.selectDeckDetailViewModel->cardNum, 40);
  EXPECT_EQ(editor.deckEditViewModel()->cardNum, 40);
  // Filling does not save: no deck/add follows and the editor stays open.
  EXPECT_EQ(w.DeckMethods(), std::vector<std::string>{"deck/recommend"});
  EXPECT_FALSE(w.closed);
}

TEST(DeckEditFlow, AutoFillOfAFullDeckOnlyWarns) {
  FlowWorld w;
  DeckEditPresenter& editor = w.Open(Mode::COPY_TO_CREATE, FlowWorld::Deck(kZR, Full()));
  ASSERT_TRUE(w.UntilWaiting());
  editor.view()->OnPressAutoEdit();
  ASSERT_TRUE(w.Run([&] { return !w.toasts.empty(); }));
  // The limit of 40 is put in for {0} of the text "at most {0}".
  EXPECT_EQ(w.toasts.back(), "at most 40");
  ASSERT_TRUE(w.UntilWaiting());
  // A full deck gets neither the confirmation nor a request to the server.
  EXPECT_FALSE(w.Front<Vantor::DeckAutoEditComformPresenter>());
  EXPECT_TRUE(w.DeckMethods().empty());
}

TEST(DeckEditFlow, AnAutoCreatedDeckIsFilledFromEmptyListsAfterItsFactionsWithoutAToast) {
  FlowWorld w;
  DeckEditPresenter& editor = w.Open(Mode::AUTO_CREATE, nullptr);
  ASSERT_TRUE(w.ChooseFactions({Org::REZA_ZUVAV}));
  ASSERT_TRUE(w.Run([&] { return w.Calls("deck/recommend") == 1 && w.InState(EditState::WaitSelect); }));
  const auto asked = w.LastParams("deck/recommend");
  // Nothing was in the deck, so both lists go out empty and the faction alone, 2 for REZA_ZUVAV,
  // guides the fill.
  EXPECT_TRUE(asked["card_ids"].empty());
  EXPECT_TRUE(asked["nums"].empty());
  EXPECT_EQ(asked["org1"], 2);
  EXPECT_EQ(editor.selectDeckDetailViewModel->cardNum, 40);
  ASSERT_TRUE(editor.deckEditCardListPresenter);
  // Lets time pass so that a late toast would be caught by the check below.
  w.Run([] { return false; }, 0.5);
  EXPECT_TRUE(w.toasts.empty());
  EXPECT_FALSE(w.closed);
}

}  // namespace
