/*
 * Runs the deck top menu and the deck edit sequence from their start to the sequence change they
 * ask for. A helper makes the sequence node and hands it to the manager, and the first screen then
 * opens by itself. The tests press buttons or close screens with an answer, and read the outcome
 * from w.Requested(), which is empty until a change is asked for. One test instead goes from the
 * list to the editor and on to a new list, with no such request.
 */
#include <gtest/gtest.h>

#include <memory>

#include "features/deck/DeckEditSequence.h"
#include "features/deck/DeckSequence.h"
#include "features/deck/decks/DeckListWorld.h"
#include "features/deck/editor/DeckEditPresenter.h"

namespace {

using namespace Vantor::DeckListTests;
using Vantor::DeckPresenter;
using Vantor::DeckView;
using Vantor::SequenceType;
using Vantor::UIType;

// The deck top menu as its sequence opens it.
DeckPresenter* TopOpenMenu(DecksWorld& w) {
  // The node is made directly, so its type has to be set by hand before the manager gets it. The
  // result is null if the menu does not come to the front.
  auto seq = Vantor::MakeNode<Vantor::DeckSequence>(*w.manager, w.manager->refTransform());
  seq->sequenceType = SequenceType::Deck;
  w.manager->SetCurrentSequence(seq);
  return w.UntilFront<DeckPresenter>(UIType::Deck);
}

// A fresh world for each button, because a request stays recorded once made and would hide the
// next one.
TEST(DeckTop, TheSequenceOpensTheMenuOnceAndEachButtonChangesToItsSequence) {
  struct Row {
    void (DeckView::*press)();
    SequenceType target;
  };
  const Row rows[] = {{&DeckView::OnPressDeckRecipe, SequenceType::DeckRecipe},
                      {&DeckView::OnPressDeckEdit, SequenceType::DeckEdit},
                      {&DeckView::OnPressCardList, SequenceType::CardList}};
  for (const Row& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.target));
    DecksWorld w;
    DeckPresenter* menu = TopOpenMenu(w);
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->view()->m_TitleText->text(), "Decks");
    // Without a limit the notice on the shared deck button stays hidden; the limit test below
    // expects it shown.
    EXPECT_FALSE(ShownIn(menu->view()->m_deckRecipeButton->Text()));
    (menu->view()->*row.press)();
    ASSERT_TRUE(w.host.RunUntil([&] { return w.Requested().has_value(); }, 10));
    EXPECT_EQ(w.Requested()->nextSequenceType, row.target);
    EXPECT_EQ(w.Requested()->screenEffectType, w.manager->GetSequenceChangeScreenEffectType(row.target));
    EXPECT_FALSE(w.Requested()->force);
    w.host.Frames(3);
    // Asking for the change does not close the menu: frames later it is still the same presenter
    // in front.
    EXPECT_EQ(w.controller->GetFront(), menu);
  }
}

TEST(DeckTop, UnderADeckRecipeLimitTheSharedDeckButtonIsGreyAndRefusesWhileTheOthersStillWork) {
  DecksWorld w;
  DecksWorld::LimitRecipes();
  DeckPresenter* menu = TopOpenMenu(w);
  ASSERT_TRUE(menu);
  Vantor::CommonActionLimitViewItem& recipe = *menu->view()->m_deckRecipeButton;
  // A rate of 1 is expected on the limited button and 0 on the one that still works.
  EXPECT_EQ(recipe.GrayScaleGroup()->m_Rate, 1.0f);
  EXPECT_TRUE(ShownIn(recipe.Text()));
  EXPECT_EQ(recipe.Text()->text(), "paused");
  EXPECT_EQ(menu->view()->m_deckEditButton->GrayScaleGroup()->m_Rate, 0.0f);

  menu->view()->OnPressDeckRecipe();
  ASSERT_TRUE(w.UntilToast("recipes closed|back soon"));
  // Leaves room for a late request, so that its absence after the toast means something.
  w.host.Frames(5);
  EXPECT_FALSE(w.Requested());
  // The refused press has been used up; left set, it would be mixed with the next choice.
  EXPECT_FALSE(menu->flag.HasFlag(DeckPresenter::Flag::OnPressChangeScene));

  // Goes straight to the presenter's handler with the event instead of through a view button. The
  // menu must still answer after the refusal.
  menu->OnPressDeckMenu(DeckView::DeckMenuEvent::CardList);
  ASSERT_TRUE(w.host.RunUntil([&] { return w.Requested().has_value(); }, 300));
  EXPECT_EQ(w.Requested()->nextSequenceType, SequenceType::CardList);
}

// No frame runs between the first two presses, so the menu sees them together and the later one,
// deck edit, wins.
TEST(DeckTop, OfTwoPressesInOneFrameTheLastDecidesAndPressesAfterTheChangeAreLeftUnread) {
  DecksWorld w;
  DeckPresenter* menu = TopOpenMenu(w);
  ASSERT_TRUE(menu);
  menu->view()->OnPressCardList();
  menu->view()->OnPressDeckEdit();
  ASSERT_TRUE(w.host.RunUntil([&] { return w.Requested().has_value(); }, 10));
  EXPECT_EQ(w.Requested()->nextSequenceType, SequenceType::DeckEdit);
  menu->view()->OnPressCardList();
  w.host.Frames(3);
  EXPECT_EQ(w.Requested()->nextSequenceType, SequenceType::DeckEdit);
  // The third press did set the flag, and it is still set because the menu no longer reads it. The
  // request therefore keeps its first target.
  EXPECT_TRUE(menu->flag.HasFlag(DeckPresenter::Flag::OnPressChangeScene));
}

// ---- the deck edit sequence ----------------------------------------------------------------------------------

Vantor::NodeRef<Vantor::DeckEditSequence> TopEnterDeckEdit(DecksWorld& w) {
  // Returned as a node reference, so a test can check whether the sequence is still alive later
  // on.
  auto seq = Vantor::MakeNode<Vantor::DeckEditSequence>(*w.manager, w.manager->refTransform());
  seq->sequenceType = SequenceType::DeckEdit;
  w.manager->SetCurrentSequence(seq);
  return seq;
}

TEST(DeckEditSequence, ClosingTheListLeadsToTheDeckTopWithItsEffect) {
  DecksWorld w;
  DecksWorld::SetDecks(Decks(2));
  auto seq = TopEnterDeckEdit(w);
  // This sequence runs without a header, unlike screens that keep one above their content.
  EXPECT_EQ(w.controller->GetHeader<Vantor::IUIPresenter>(), nullptr);
  auto* list = w.UntilFront<Vantor::DeckListPresenter>(UIType::Deck_List);
  ASSERT_TRUE(list);
  EXPECT_EQ(list->place, ListPlace::DECK_EDIT);
  EXPECT_EQ(list->decks.size(), 2u);
  EXPECT_FALSE(list->bannedCardIds);
  list->view()->OnPressClose();
  ASSERT_TRUE(w.host.RunUntil([&] { return w.Requested().has_value(); }, 120));
  EXPECT_EQ(w.Requested()->nextSequenceType, SequenceType::Deck);
  EXPECT_EQ(w.Requested()->screenEffectType, w.manager->GetSequenceChangeScreenEffectType(SequenceType::Deck));
  EXPECT_FALSE(w.Requested()->force);
  w.host.Frames(2);
  ASSERT_TRUE(seq);
  // The sequence node still exists after the request, but its inner state has ended, so it opens
  // nothing more.
  EXPECT_TRUE(seq->state().GetChild().IsTerm());
}

TEST(DeckEditSequence, AnEditAnswerOpensTheEditorAndAfterItAFreshListShowsTheSavedDeck) {
  DecksWorld w;
  DecksWorld::SetDecks(Decks(1));
  auto seq = TopEnterDeckEdit(w);
  auto* list = w.UntilFront<Vantor::DeckListPresenter>(UIType::Deck_List);
  ASSERT_TRUE(list);
  auto edit = std::make_shared<Vantor::UIAnswer::EditDeck>();
  edit->editMode = Vantor::ConstDefines::DeckEditMode::EDIT;
  // Builds the answer from the list's own data; the cards are looked up by deck id, here 1.
  edit->viewModel = Vantor::DeckDetailViewModel::Build(list->decks[0], list->cardDict[1]);
  // Closing the list with an edit answer is what separates this path from the test above, where a
  // plain close leads to the deck top.
  list->Close(edit, false);

  auto* editor = w.UntilFront<Vantor::DeckEditPresenter>(UIType::Deck_Edit);
  ASSERT_TRUE(editor);
  EXPECT_EQ(editor->mode, Vantor::ConstDefines::DeckEditMode::EDIT);
  EXPECT_EQ(editor->selectDeckDetailViewModel->deckId, 1);
  EXPECT_EQ(seq->deckEditMode, Vantor::ConstDefines::DeckEditMode::EDIT);
  // The editor's save reached the player data.
  auto decks = Decks(1);
  // The editor is closed without saving anything, so the saved deck is put into the player data by
  // hand first. The next list can show it only if it reads that data anew.
  decks.push_back({7, "Saved", 2});
  DecksWorld::SetDecks(decks);
  editor->Close(nullptr, false);

  auto* fresh = w.UntilFront<Vantor::DeckListPresenter>(UIType::Deck_List);
  ASSERT_TRUE(fresh);
  EXPECT_NE(fresh, list);
  // Deck 7 comes second through its sort value of 2, and the "+" tile for a new deck ends the
  // list.
  EXPECT_EQ(w.TileNames(*fresh), (std::vector<std::string>{"Deck1", "Saved", "+"}));
  EXPECT_FALSE(w.Requested());
}

}  // namespace
