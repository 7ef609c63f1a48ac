/*
 * Drives the menu for making a new deck, and the deck copy confirmation, inside a simulated world
 * of decks. MenuRun opens the menu, waits until it takes input and keeps the answer it closes
 * with; the menu tests then press a choice on the view and check where it leads. A choice closes
 * the menu with an EditDeck answer, opens another screen on top, asks for a sequence change or is
 * refused with a toast. After a refusal or a closed sub screen the tests wait for the select state
 * again before the next press.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/deck/decks/DeckListWorld.h"

namespace {

using namespace Vantor::DeckListTests;
using Vantor::DeckCreateNewlView;
using Vantor::DeckCreateNewPresenter;
using Vantor::UIType;
using Mode = Vantor::ConstDefines::DeckEditMode;

// One opened menu and its outcome. The close listener captures this, so a MenuRun has to stay
// where it was built and must not be copied or moved.
struct MenuRun {
  explicit MenuRun(DecksWorld& world) : w(world) {
    menu = dynamic_cast<DeckCreateNewPresenter*>(w.controller->Create(UIType::Deck_CreateNew, false));
    // Added before Setup, so that no close can go by unheard.
    menu->onClose().AddListener([this](const Vantor::UIAnswerPtr& a) {
      closed = true;
      answer = a;
    });
    menu->Setup();
    EXPECT_TRUE(UntilSelect());
  }
  // Runs up to 300 frames until the menu takes a choice: its state is Select, no other presenter
  // lies in front and no sub state is running. The reference is tested first because the menu may
  // already be gone, which counts as not ready.
  bool UntilSelect() {
    return w.host.RunUntil(
        [&] {
          Vantor::SubState* s = menu ? menu->selectState() : nullptr;
          return menu && s && s->IsState(static_cast<int>(DeckCreateNewPresenter::State::Select)) &&
                 !menu->HasFrontUIPresenter() && menu->uiState() == Vantor::UIPresenterState::SELECT &&
                 !static_cast<bool>(menu->uiSubState());
        },
        300);
  }
  // Null when the menu does not close within 120 frames or closes with another kind of answer. The
  // result belongs to `answer`, so it is valid only as long as this MenuRun.
  Vantor::UIAnswer::EditDeck* Answered() {
    w.host.RunUntil([&] { return closed; }, 120);
    return dynamic_cast<Vantor::UIAnswer::EditDeck*>(answer.get());
  }

  DecksWorld& w;
  Vantor::NodeRef<DeckCreateNewPresenter> menu;
  bool closed = false;
  Vantor::UIAnswerPtr answer;
};

// Both choices must fill the first gap in the numbering: with "New deck", "New deck(1)" and "New
// deck(3)" taken, the free name is "New deck(2)", not "New deck(4)".
TEST(DeckMenu, AnEmptyOrAutomaticDeckIsAnsweredUnderAFreeDefaultName) {
  struct Row {
    void (DeckCreateNewlView::*press)();
    Mode mode;
  };
  for (const Row& row : {Row{&DeckCreateNewlView::OnPressDeckCreateNew_Normal, Mode::CREATE},
                         Row{&DeckCreateNewlView::OnPressDeckCreateNew_Auto, Mode::AUTO_CREATE}}) {
    SCOPED_TRACE(static_cast<int>(row.mode));
    DecksWorld w;
    DecksWorld::SetDecks({{1, "New deck", 1}, {2, "New deck(1)", 2}, {3, "New deck(3)", 3}});
    MenuRun run(w);
    (run.menu->view()->*row.press)();
    auto* edit = run.Answered();
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->editMode, row.mode);
    EXPECT_EQ(edit->viewModel->deckName, "New deck(2)");
    EXPECT_EQ(edit->viewModel->cardNum, 0);
  }
}

TEST(DeckMenu, UnderADeckRecipeLimitTheSharedDeckAndCodeChoicesToastAndTheMenuStays) {
  DecksWorld w;
  DecksWorld::LimitRecipes();
  MenuRun run(w);
  run.menu->view()->OnPressDeckCreateNew_Recipe();
  EXPECT_TRUE(w.UntilToast("recipe decks closed|back soon"));
  // Being selectable again shows that the refusal did not end the menu, and makes it ready for the
  // next press.
  ASSERT_TRUE(run.UntilSelect());
  run.menu->view()->OnPressDeckUseCode();
  EXPECT_TRUE(w.UntilToast("codes closed|back soon"));
  ASSERT_TRUE(run.UntilSelect());
  EXPECT_FALSE(w.Requested());
  EXPECT_FALSE(run.closed);
  // The refused press must be used up, or it would still be pending when the menu next reads its
  // flags.
  EXPECT_FALSE(run.menu->flag.HasFlag(DeckCreateNewPresenter::Flag::OnPressUseCode));
  // Copying is not under the limit, so the same menu still opens the deck list.
  run.menu->view()->OnPressDeckCopy();
  EXPECT_TRUE(w.UntilFront(UIType::Deck_List));
}

TEST(DeckMenu, TheSharedDeckChoiceChangesToTheSharedDeckBrowserWithoutAnAnswer) {
  DecksWorld w;
  MenuRun run(w);
  run.menu->view()->OnPressDeckCreateNew_Recipe();
  ASSERT_TRUE(w.host.RunUntil([&] { return w.Requested().has_value(); }, 30));
  EXPECT_EQ(w.Requested()->nextSequenceType, Vantor::SequenceType::DeckRecipe);
  EXPECT_EQ(w.Requested()->screenEffectType,
            w.manager->GetSequenceChangeScreenEffectType(Vantor::SequenceType::DeckRecipe));
  // The menu's own state ends although it never closes: it is left through the sequence change
  // alone.
  EXPECT_TRUE(run.menu->selectState()->IsTerm());
  EXPECT_FALSE(run.closed);
}

// The copy list answers as the deck detail's copy would: the source deck under its unique name.
std::shared_ptr<Vantor::UIAnswer::EditDeck> MenuCopyOf(Vantor::DeckListPresenter& list, int64_t id) {
  // The model is copied, so a rename of the answer's deck leaves the list's own model untouched.
  // No name is set here, so the number the test expects has to come from the code under test.
  auto copy = std::make_shared<Vantor::UIAnswer::EditDeck>();
  copy->editMode = Mode::COPY_TO_CREATE;
  for (const auto& model : list.deckDetailViewModels)
    if (model->deckId == id) copy->viewModel = std::make_shared<Vantor::DeckDetailViewModel>(*model);
  return copy;
}

// "Aggro" alone gives "Aggro(1)"; with "Aggro(1)" also taken the copy becomes "Aggro(2)". Each row
// first closes the copy list without a choice, then opens it again and copies deck 1.
TEST(DeckMenu, ACopyOfADeckTakesTheLowestFreeNumberAndAClosedCopyListReturnsToTheMenu) {
  struct Row {
    std::vector<DeckRow> decks;
    const char* name;
  };
  const Row rows[] = {{{{1, "Aggro", 1}}, "Aggro(1)"}, {{{1, "Aggro", 1}, {2, "Aggro(1)", 2}}, "Aggro(2)"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    DecksWorld w;
    DecksWorld::SetDecks(row.decks);
    MenuRun run(w);
    run.menu->view()->OnPressDeckCopy();
    auto* list = w.UntilFront<Vantor::DeckListPresenter>(UIType::Deck_List);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->place, ListPlace::DECK_COPY);
    EXPECT_FALSE(list->bannedCardIds);
    EXPECT_EQ(w.TileNames(*list).size(), row.decks.size()) << "no new-deck tile";
    list->view()->OnPressClose();
    ASSERT_TRUE(run.UntilSelect());
    EXPECT_FALSE(run.closed);

    run.menu->view()->OnPressDeckCopy();
    // The second press opens a new list, so the pointer is fetched again instead of reusing the
    // closed one.
    list = w.UntilFront<Vantor::DeckListPresenter>(UIType::Deck_List);
    ASSERT_TRUE(list);
    DecksWorld::Tiles(*list)[0]->view()->OnPressItem();
    ASSERT_TRUE(w.UntilFront(UIType::Deck_Detail));
    w.Answer(UIType::Deck_Detail, MenuCopyOf(*list, 1));
    auto* edit = run.Answered();
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->editMode, Mode::COPY_TO_CREATE);
    EXPECT_EQ(edit->viewModel->deckName, row.name);
    // A copy keeps the cards of its source, unlike a new deck, which starts at 0.
    EXPECT_EQ(edit->viewModel->cardNum, Vantor::CardListTests::kDeckMax);
  }
}

TEST(DeckMenu, ADeckCodeAnswerStartsARecipeDeckAndAnyOtherReturnsToTheMenu) {
  DecksWorld w;
  MenuRun run(w);
  run.menu->view()->OnPressDeckUseCode();
  // A null answer stands for leaving the code screen without a deck; the menu must go on and
  // accept the same choice again.
  w.Answer(UIType::Deck_Code, nullptr);
  ASSERT_TRUE(run.UntilSelect());
  EXPECT_FALSE(run.closed);
  run.menu->view()->OnPressDeckUseCode();
  auto code = std::make_shared<Vantor::UIAnswer::DeckCode>();
  code->viewModel = std::make_shared<Vantor::DeckDetailViewModel>();
  code->viewModel->deckName = "Shared";
  w.Answer(UIType::Deck_Code, code);
  auto* edit = run.Answered();
  ASSERT_TRUE(edit);
  EXPECT_EQ(edit->editMode, Mode::RECIPE_CREATE);
  // Compares the pointers: the model from the code screen is handed on itself, not as a copy.
  EXPECT_EQ(edit->viewModel, code->viewModel);
}

// Decide only raises onPressDecide and leaves closing to whoever listens; cancel is what closes
// the dialog.
TEST(DeckCopyConfirm, DrawsTheDeckAndItsTextsAndOnlyTheCancelButtonCloses) {
  DecksWorld w;
  w.texts->texts.insert({{"Deck_Copy", "Copy"}, {"Deck_CopyConfirm", "Copy it?"}, {"Deck_CopyToDeckEdit", "Edit"}});
  auto* confirm = dynamic_cast<Vantor::DeckCopyPresenter*>(w.controller->Create(UIType::Deck_Copy, false));
  ASSERT_TRUE(confirm);
  auto model = std::make_shared<Vantor::DeckItemViewModel>();
  model->deck = std::make_shared<PlayerData::TDeck>();
  model->deck->id = 4;
  model->deck->name = "Control";
  int decided = 0;
  bool closed = false;
  confirm->onPressDecide().AddListener([&] { ++decided; });
  confirm->onClose().AddListener([&](const Vantor::UIAnswerPtr&) { closed = true; });
  confirm->Setup(model);
  ASSERT_TRUE(w.UntilSelect(*confirm, 300));
  Vantor::CommonScreenModalViewItem& modal = *confirm->view()->m_commonScreenModalViewItem;
  EXPECT_EQ(modal.m_titleText->text(), "Copy");
  EXPECT_EQ(modal.m_mainText->text(), "Control");
  EXPECT_EQ(modal.m_subText->text(), "Copy it?");
  EXPECT_EQ(confirm->view()->m_DeckItemView->m_DeckName->text(), "Control");
  confirm->view()->OnPressDecide();
  // Some frames have to pass before the check below, since a close started by the press might only
  // show later.
  w.host.Frames(3);
  EXPECT_EQ(decided, 1);
  EXPECT_FALSE(closed);
  confirm->view()->OnPressCancel();
  EXPECT_TRUE(w.host.RunUntil([&] { return closed; }, 120));
}

}  // namespace
