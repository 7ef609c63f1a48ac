/*
 * Drives the deck detail screen through its view's press and flick handlers and checks what comes
 * out: the answer it closes with, the connection state it starts, or the deck, arrows and buttons
 * it shows. Each case builds a DetailWorld, sets the player's decks before opening, since the
 * detail is built from them, and opens on one deck in a given place. Presses are served over later
 * frames, so the tests run frames until a state, toast, dialog or close appears before they look
 * at the result.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/deck/decks/DeckConnectionStates.h"
#include "features/deck/decks/DeckDetailWorld.h"
#include "features/deck/editor/DeckEditModals.h"
#include "features/deck/editor/DeckSaveStates.h"
#include "features/entry/ReplayLegibility.h"
#include "ui/dialog/SystemDialogPresenter.h"

namespace {

using namespace Vantor::DeckDetailTests;
using Vantor::DeckDetailPresenter;
using Vantor::UIType;
using Flag = DeckDetailPresenter::Flag;

// Takes the cards as pairs of card and copies. They replace the ones a DeckRow has by default,
// which LookDeck leaves in place.
DeckRow SizedDeck(int64_t id, std::vector<std::pair<int32_t, int32_t>> cards) {
  DeckRow row{id, "Deck" + std::to_string(id), static_cast<int32_t>(id)};
  row.cards = std::move(cards);
  return row;
}

// With the limit of 10 the rows are 9, 10 and 11 cards. Nine is refused without turning red, ten
// is chosen, eleven is refused and red, so the colour alone doesn't tell whether a deck can be
// chosen.
TEST(DeckDetail, DecideChoosesOnlyADeckOfExactlyTheLimitAndTheCountTurnsRedOnlyAboveIt) {
  struct Row {
    int cards;
    bool chosen;
    bool red;
  };
  for (const Row& row : {Row{Vantor::CardListTests::kDeckMax - 1, false, false}, Row{Vantor::CardListTests::kDeckMax, true, false},
                         Row{Vantor::CardListTests::kDeckMax + 1, false, true}}) {
    SCOPED_TRACE(row.cards);
    DetailWorld w;
    DetailWorld::SetDecks({SizedDeck(1, {{kCard, row.cards}})});
    DeckDetailPresenter& detail = w.OpenDetail(DetailPlace::DECK_SELECT, 1);
    EXPECT_EQ(w.View().m_CardNum->text(), std::to_string(row.cards));
    EXPECT_EQ(w.View().m_CardNumMax->text(), "/10");
    const eng::Color color = w.View().m_CardNum->color();
    // Red is recognised by a green part of exactly 0, so the usual colour of the count has to have
    // some green in it.
    EXPECT_EQ(color.g == 0, row.red);
    w.View().OnPressDecide();
    if (row.chosen) {
      ASSERT_TRUE(w.host.RunUntil([&] { return w.detailClosed; }, 60));
      auto* chosen = dynamic_cast<Vantor::UIAnswer::SelectDeck*>(w.detailAnswer.get());
      ASSERT_TRUE(chosen);
      // Compares pointers: the answer hands over the very model the screen shows, not a rebuilt
      // equal one.
      EXPECT_EQ(chosen->viewModel, detail.model);
      // The screen has closed with its answer, so the refusal checks below are only for the other
      // two rows.
      continue;
    }
    EXPECT_TRUE(w.UntilToast("Error|needs 10"));
    EXPECT_FALSE(w.detailClosed);
  }
}

// Walks 1, 2, 3, 2, 1 over three decks, alternating arrows and swipes. A flick to the left goes to
// the next deck and a flick to the right to the previous one. The left arrow is missing on the
// first deck and the right one on the last.
TEST(DeckDetail, TheArrowsFollowTheShownDecksPlaceAndSwipesGoOnlyWhereAnArrowIs) {
  DetailWorld w;
  DetailWorld::SetDecks(Decks(3));
  DeckDetailPresenter& detail = w.OpenDetail(DetailPlace::DECK_LIST, 1);
  EXPECT_FALSE(w.LeftShown());
  EXPECT_TRUE(w.RightShown());

  // Towards the previous deck there is none: the swipe raises nothing.
  w.View().OnFlickRight();
  EXPECT_FALSE(detail.flag.HasFlag(Flag::OnNext));
  w.host.Frame();
  EXPECT_EQ(detail.model->deckId, 1);

  const auto flickTo = [&](auto press, int64_t id) {
    press();
    return w.host.RunUntil(
        [&] {
          // The id alone isn't enough: the deck may have changed while the screen is still busy
          // with the move, and the next press needs the screen back in WaitSelect.
          return detail.model->deckId == id &&
                 detail.selectState()->IsState(static_cast<int>(DetailState::WaitSelect)) && !detail.flag.HasFlag(Flag::OnPrev);
        },
        300);
  };
  ASSERT_TRUE(flickTo([&] { w.View().OnPressNext(); }, 2));
  EXPECT_TRUE(w.LeftShown());
  EXPECT_TRUE(w.RightShown());
  EXPECT_EQ(w.View().m_DeckNameInputFieldView->GetInputFieldText(), "Deck2");
  ASSERT_TRUE(flickTo([&] { w.View().OnFlickLeft(); }, 3));
  EXPECT_FALSE(w.RightShown());
  ASSERT_TRUE(flickTo([&] { w.View().OnPressPrev(); }, 2));
  ASSERT_TRUE(flickTo([&] { w.View().OnFlickRight(); }, 1));
  EXPECT_FALSE(w.LeftShown());
}

// The last argument opens the detail alone, with an empty list of models. There is then no
// neighbour to go to, though both arrows are shown.
TEST(DeckDetail, WithoutTheListBothArrowsShowAndAFlickKeepsTheDeck) {
  DetailWorld w;
  DetailWorld::SetDecks(Decks(3));
  DeckDetailPresenter& detail = w.OpenDetail(DetailPlace::DECK_LIST, 2, std::nullopt, true);
  EXPECT_TRUE(w.LeftShown());
  EXPECT_TRUE(w.RightShown());
  w.View().OnPressNext();
  // Ten frames give a move time to begin, so that an unchanged id means the press led nowhere.
  w.host.Frames(10);
  EXPECT_EQ(detail.model->deckId, 2);
  EXPECT_TRUE(detail.selectState()->IsState(static_cast<int>(DetailState::WaitSelect)));
}

TEST(DeckDetail, TheOpenersBannedCardsAreCheckedOnADeckReachedByAFlickAndOnARebuiltOne) {
  DetailWorld w;
  // Both decks hold exactly 10 cards, the second as 7 + 3. The count therefore can't be the reason
  // for a refusal, which leaves the three copies of kOtherCard.
  const std::vector<DeckRow> rows = {SizedDeck(1, {{kCard, 10}}), SizedDeck(2, {{kCard, 7}, {kOtherCard, 3}})};
  DetailWorld::SetDecks(rows);
  // OpenDetail puts the banned cards on the model of deck 1 only, and the models of the flick list
  // are built without them. A refusal on deck 2 shows that the detail passed them on.
  DeckDetailPresenter& detail = w.OpenDetail(DetailPlace::DECK_SELECT, 1, std::vector<int32_t>{kOtherCard});
  w.View().OnPressNext();
  ASSERT_TRUE(w.host.RunUntil([&] { return detail.model->deckId == 2; }, 300));
  ASSERT_TRUE(w.UntilDetail(DetailState::WaitSelect));
  w.View().OnPressDecide();
  EXPECT_TRUE(w.UntilToast("Banned|has banned cards"));
  EXPECT_FALSE(w.detailClosed);

  // The first toast has gone; the rebuilt deck is refused again.
  w.host.Seconds(2);
  ASSERT_EQ(w.ToastText(), "");
  // The rows are the same as before; what changes is that the player data is set up anew and its
  // subscribers are notified, which replaces the deck under the shown model.
  w.UpdateDecks(rows);
  w.View().OnPressDecide();
  EXPECT_TRUE(w.UntilToast("Banned|has banned cards"));
  EXPECT_FALSE(w.detailClosed);
}

TEST(DeckDetail, TheButtonsShownFollowThePlace) {
  struct Row {
    DetailPlace place;
    bool battle, edit, copy, share, look;
  };
  const Row rows[] = {
      {DetailPlace::DECK_LIST, false, true, false, false, true},
      {DetailPlace::DECK_SELECT, true, true, false, false, true},
      {DetailPlace::DECK_COPY, false, false, true, false, false},
      {DetailPlace::DECK_SHARE, false, true, false, true, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.place));
    DetailWorld w;
    DetailWorld::SetDecks(Decks(2));
    w.OpenDetail(row.place, 1);
    Vantor::DeckDetailView& v = w.View();
    EXPECT_EQ(ShownIn(v.m_BattleButton.get()), row.battle);
    EXPECT_EQ(ShownIn(v.m_deckEditButton.get()), row.edit);
    EXPECT_EQ(ShownIn(v.m_deckCopyToEditButton.get()), row.copy);
    EXPECT_EQ(ShownIn(v.m_deckShareButton.get()), row.share);
    // These four share one column because they come and go together: hidden when copying, shown in
    // the other three places.
    for (const auto* button : {&v.m_deckChangeSkinButton, &v.m_deckChangeSleeveButton, &v.m_deckChangeDeckNameButton,
                               &v.m_deckDeleteButton})
      EXPECT_EQ(ShownIn(button->get()), row.look);
    EXPECT_FALSE(ShownIn(v.m_deckIdRecieveButton.get()));
    EXPECT_EQ(v.m_DeckNameInputFieldView->InputField->readOnly, row.place == DetailPlace::DECK_COPY);
  }
}

// In each place the half-modal reads on the portrait screen: the deck's name written in its field, every shown
// button labelled, inside the screen and clear of the others, the dim ground under the page.
TEST(DeckDetail, EachPlacesPageReadsInsideThePortraitScreen) {
  const std::map<std::string, std::string> phrases = {
      {"DeckEdit_ButtonNameEdit", "Rename"}, {"DeckSelect_Detail_ButtonDeckId", "Deck ID"},
      {"DeckEdit_CardNum", "Cards"},         {"Card_Type_Minion", "Minion"},
      {"Card_Type_Spell", "Spell"},          {"Card_Type_Relic", "Relic"},
      {"Deck_CopyToDeckEdit", "Copy and edit"}, {"Footer_ButtonBattle", "Battle"},
      {"DeckSelect_Detail_ButtonShare", "Share"}, {"DeckEdit_PagePrev", "Prev"},
      {"DeckEdit_PageNext", "Next"}};
  for (const DetailPlace place : {DetailPlace::DECK_LIST, DetailPlace::DECK_SELECT, DetailPlace::DECK_COPY,
                                  DetailPlace::DECK_SHARE}) {
    SCOPED_TRACE(static_cast<int>(place));
    DetailWorld w;
    // Their texts go into the world before the detail opens; the phrases above are handed to the
    // screen check instead.
    for (const char* key : {"DeckSelect_Detail_ButtonChangeSkin", "DeckSelect_Detail_ButtonChangeSleeve",
                            "DeckSelect_Detail_ButtonEdit", "DeckSelect_Detail_ButtonDelete",
                            "DeckSelect_Detail_ButtonCheck"})
      w.texts->texts[key] = "Look";
    DetailWorld::SetDecks(Decks(3));
    // The middle deck of three has a neighbour on both sides, so both arrows are on the page while
    // it is checked.
    w.OpenDetail(place, 2);
    w.host.Frames(10);
    Vantor::DeckDetailView& v = w.View();
    EXPECT_EQ(v.m_DeckNameInputFieldView->InputText->text(), "Deck2");
    const eng::SceneObject& root = v.sceneObject();
    const eng::Rect canvas = replay_test::RectOf(root);
    EXPECT_NEAR(canvas.width / canvas.height, 720.0f / 1280.0f, 0.01f);
    // Each problem becomes a failure of its own, so one run reports them all for every place.
    for (const std::string& problem : replay_test::ScreenProblems(root, canvas, phrases)) ADD_FAILURE() << problem;
  }
}

// The name "Deck1" is taken by the deck being copied, so the copy is offered as "Deck1(1)";
// editing keeps the name as it is.
TEST(DeckDetail, EditAnswersCopyToCreateWithAFreeNumberedNameWhenCopyingElseEdit) {
  struct Row {
    DetailPlace place;
    Vantor::ConstDefines::DeckEditMode mode;
    const char* name;
  };
  const Row rows[] = {
      {DetailPlace::DECK_COPY, Vantor::ConstDefines::DeckEditMode::COPY_TO_CREATE, "Deck1(1)"},
      {DetailPlace::DECK_LIST, Vantor::ConstDefines::DeckEditMode::EDIT, "Deck1"},
      {DetailPlace::DECK_SELECT, Vantor::ConstDefines::DeckEditMode::EDIT, "Deck1"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    DetailWorld w;
    DetailWorld::SetDecks(Decks(2));
    w.OpenDetail(row.place, 1);
    w.View().OnPressDeckEdit();
    ASSERT_TRUE(w.host.RunUntil([&] { return w.detailClosed; }, 60));
    auto* edit = dynamic_cast<Vantor::UIAnswer::EditDeck*>(w.detailAnswer.get());
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->editMode, row.mode);
    ASSERT_TRUE(edit->viewModel);
    // A copy carries the id of its source too. The mode and the name are what set it apart from an
    // edit, so a reader of this answer must not go by the id.
    EXPECT_EQ(edit->viewModel->deckId, 1);
    EXPECT_EQ(edit->viewModel->deckName, row.name);
  }
}

TEST(DeckDetail, DeleteIsGreyedBelowTwoDecksButStillAsksAndADeclinedQuestionKeepsTheScreen) {
  for (int decks : {1, 2}) {
    SCOPED_TRACE(decks);
    DetailWorld w;
    DetailWorld::SetDecks(Decks(decks));
    DeckDetailPresenter& detail = w.OpenDetail(DetailPlace::DECK_LIST, 1);
    // One deck greys the button, two don't. Greying is only a look: the press below brings up the
    // question in both rounds.
    EXPECT_EQ(ShownIn(w.View().m_deckDeleteButton->DisableObject()), decks < 2);
    w.View().OnPressDeckDelete();
    auto* dialog = w.UntilFront<Vantor::SystemDialogPresenter>(UIType::SystemDialog);
    ASSERT_TRUE(dialog);
    // The state sits in deckConnection while its question is open, so the ids can be read before
    // anything is answered.
    auto* call = dynamic_cast<Vantor::DeckDeleteState*>(detail.deckConnection.get());
    ASSERT_TRUE(call);
    EXPECT_EQ(call->deckIds, std::vector<int64_t>{1});
    dialog->view()->OnPressCancel();
    EXPECT_TRUE(w.UntilDetail(DetailState::WaitSelect));
    // Declining must also release the finished state, not just return to WaitSelect.
    EXPECT_FALSE(detail.deckConnection);
    EXPECT_FALSE(w.detailClosed);
  }
}

TEST(DeckDetail, RenamingSendsTheDecksRowsWithTheNewNameAndADismissedDialogSendsNothing) {
  DetailWorld w;
  DetailWorld::SetDecks({SizedDeck(1, {{kCard, 6}, {kOtherCard, 4}}), SizedDeck(2, {{kCard, 10}})});
  DeckDetailPresenter& detail = w.OpenDetail(DetailPlace::DECK_LIST, 1);
  w.View().OnPressChangeDeckName();
  ASSERT_TRUE(w.UntilFront<Vantor::DeckSaveComfirmPresenter>(UIType::Deck_Save_Confirm));
  // A null answer stands for the dialog dismissed without a name.
  w.Answer(UIType::Deck_Save_Confirm, nullptr);
  EXPECT_TRUE(w.UntilDetail(DetailState::WaitSelect));
  EXPECT_FALSE(detail.deckConnection);

  w.View().OnPressChangeDeckName();
  auto named = std::make_shared<Vantor::UIAnswer::SaveDeck>();
  named->deckName = "Fresh";
  w.Answer(UIType::Deck_Save_Confirm, named);
  ASSERT_TRUE(w.host.RunUntil([&] { return detail.deckConnection.get() != nullptr; }, 60));
  auto* call = dynamic_cast<Vantor::DeckEditState*>(detail.deckConnection.get());
  ASSERT_TRUE(call);
  EXPECT_EQ(call->deckId, 1);
  EXPECT_EQ(call->deckName, "Fresh");
  EXPECT_EQ(call->cardIds, (std::vector<int32_t>{kCard, kOtherCard}));
  // Runs parallel to cardIds: 6 copies of kCard, then 4 of kOtherCard, as the deck's rows had
  // them. A rename sends the full contents, so a lost or reordered entry would change the deck
  // along with its name.
  EXPECT_EQ(call->nums, (std::vector<int32_t>{6, 4}));
  EXPECT_EQ(call->sort, 1);
  // Read as soon as the call exists, with no wait for its end: the shown model takes the new name
  // right away.
  EXPECT_EQ(detail.model->deckName, "Fresh");
}

// No frame runs between the two presses, so both are pending when the detail next looks at them.
// The picker is served first and the delete is held until it closes, rather than dropped.
TEST(DeckDetail, TwoPressesInOneFrameOpenThePickerFirstAndTheDeleteAfterItAndUpdatesReachTheDeckMeanwhile) {
  DetailWorld w;
  DetailWorld::SetDecks({LookDeck(1, kRedSleeve, kRedSkin), LookDeck(2, 0, 0)});
  DeckDetailPresenter& detail = w.OpenDetail(DetailPlace::DECK_LIST, 1);
  w.View().OnPressDeckChangeSleeve();
  w.View().OnPressDeckDelete();
  auto* picker = w.UntilFront<Vantor::DeckChangeSleevePresenter>(UIType::Deck_ChangeSleeve);
  ASSERT_TRUE(picker);
  EXPECT_FALSE(detail.deckConnection);
  // The half-modal fades out while the picker is up and has to be back once it has closed, as the
  // last line checks.
  EXPECT_TRUE(w.host.RunUntil([&] { return w.ModalAlpha() < 0.01f; }, 60));

  DeckRow renamed = LookDeck(1, kBlueSleeve, kRedSkin);
  renamed.name = "Renamed";
  w.UpdateDecks({renamed, LookDeck(2, 0, 0)});
  EXPECT_EQ(detail.model->deckName, "Renamed");
  EXPECT_EQ(detail.model->deck->sleeve_id, kBlueSleeve);
  // The update must leave the list entry and the shown model one object; otherwise flicking away
  // and back would bring up a different model of the same deck.
  EXPECT_EQ(detail.models[0], detail.model);
  EXPECT_EQ(w.View().m_DeckNameInputFieldView->GetInputFieldText(), "Renamed");

  // Closing the picker is the only thing done here, so the question that follows comes from the
  // delete pressed earlier.
  picker->view()->OnPressClose();
  ASSERT_TRUE(w.UntilFront<Vantor::SystemDialogPresenter>(UIType::SystemDialog));
  EXPECT_TRUE(dynamic_cast<Vantor::DeckDeleteState*>(detail.deckConnection.get()));
  EXPECT_TRUE(w.host.RunUntil([&] { return w.ModalAlpha() > 0.99f; }, 60));
}

TEST(DeckDetail, TheSleevePreviewsFollowTheDecksSleeveAndTheSkinItsAvatar) {
  DetailWorld w;
  DetailWorld::SetDecks({LookDeck(1, kBlueSleeve, kBlueSkin), LookDeck(2, 0, 0)});
  w.OpenDetail(DetailPlace::DECK_LIST, 1);
  Vantor::DeckDetailView& v = w.View();
  // With no anchors the loops below would pass without checking anything.
  ASSERT_FALSE(v.m_CardSupplyAnchors.empty());
  // The previews arrive over later frames, so wait until each anchor and the avatar's has a child.
  ASSERT_TRUE(w.host.RunUntil(
      [&] {
        for (const auto& anchor : v.m_CardSupplyAnchors)
          if (anchor->childCount() == 0) return false;
        return v.m_AvatarAnchor->childCount() > 0;
      },
      60));
  EXPECT_EQ(v.Sleeves().size(), v.m_CardSupplyAnchors.size());
  // kBlueSleeve is id 2 with asset 42: the path is made from the asset, and one built from the id
  // would fail here.
  for (const auto& handle : v.Sleeves()) EXPECT_EQ(handle->path(), Vantor::PathUtility::GetUIPrefabSleevePath(42));
  EXPECT_TRUE(ShownIn(v.m_AvatarAnchor.get()));

  w.View().OnPressNext();
  ASSERT_TRUE(w.UntilDetail(DetailState::WaitSelect));
  ASSERT_TRUE(w.host.RunUntil([&] { return w.detail->model->deckId == 2; }, 300));
  // Deck 2 has 0 for sleeve and avatar, meaning none set, so the anchors are hidden rather than
  // left showing the look of deck 1.
  for (const auto& anchor : v.m_CardSupplyAnchors) EXPECT_FALSE(ShownIn(anchor.get()));
  EXPECT_FALSE(ShownIn(v.m_AvatarAnchor.get()));
}

}  // namespace
