/*
 * Opens the recipe filter, crafting offer, copy confirmation, detail and share screens in a
 * simulated UI world and checks their texts, models, answers and follow-up screens. A test builds
 * its own RecipeScreensWorld, puts prices, owned cards and decks in place where it needs them, and
 * only then opens the screen, since the figures it checks are there as soon as the screen is in
 * front. OpenScreen does the creating, setting up and waiting; after that, tests press through the
 * view or raise a list's event. Effects that take time are awaited with a bounded RunUntil or
 * UntilFront, so a missing one fails the test instead of hanging it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/deck/detail/CardDetailPresenter.h"
#include "features/deck/editor/DeckEditPresenter.h"
#include "features/deck/recipe/DeckRecipeCardGenerate.h"
#include "features/deck/recipe/DeckRecipeConfirms.h"
#include "features/deck/recipe/DeckRecipeDetailPresenter.h"
#include "features/deck/recipe/DeckRecipeFilterPresenter.h"
#include "features/deck/recipe/DeckRecipeSearchData.h"
#include "features/deck/recipe/DeckRecipeSharePresenter.h"
#include "features/deck/recipe/RecipeScreensWorld.h"
#include "platform/kits/loc/LocalizedText.h"
#include "platform/testing/FakeDevice.h"
#include "ui/dialog/SystemDialogPresenter.h"
#include "ui/widgets/TextColor.h"

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Controls.h"

namespace {

using namespace Vantor::RecipeTests;
using Vantor::CardDetailPresenter;
using Vantor::DeckRecipeCardFilterType;
using Vantor::DeckRecipeCardGeneratePresenter;
using Vantor::DeckRecipeCardListScrollViewItem;
using Vantor::DeckRecipeCopyConfirmPresenter;
using Vantor::DeckRecipeDetailPresenter;
using Vantor::DeckRecipeSharePresenter;
using Vantor::NodeRef;
using Vantor::SequenceType;
using Vantor::TextColor;
using Vantor::UIAnswer;
using Vantor::UIAnswerPtr;
using Vantor::UIType;

// The screen of `type` made, set up by `setup` and interactive.
template <class P, class Setup>
P* OpenScreen(RecipeScreensWorld& w, UIType type, Setup setup) {
  // The factory is asked by UIType and returns a general presenter, so the cast also checks that
  // the type is registered with the presenter class the test expects.
  auto* made = dynamic_cast<P*>(w.controller->Create(type, false));
  EXPECT_TRUE(made);
  // An ASSERT cannot be used in a function that returns a value, so the failure is recorded by
  // EXPECT and the null pointer lets the caller's own ASSERT stop the test.
  if (!made) return nullptr;
  // Setup has to run before the wait: the presenter gets its data here, and the wait below is what
  // lets it come to the front.
  setup(*made);
  return w.UntilFront<P>(type);
}

// Finds the cell now showing a card. Inactive cells are skipped, because they may still carry the
// id of a card they showed before. The pointer is borrowed from the list; null means that no
// active cell shows the card.
DeckRecipeCardListScrollViewItem* CellOf(const Vantor::DeckRecipeCardListScrollView& list, int32_t cardId) {
  for (const auto& item : list.items())
    if (item && item->sceneObject().activeSelf() && item->shownCardId() == cardId) return item.get();
  return nullptr;
}

// ---- the recipe filter --------------------------------------------------------------------------------------

// The toggle whose caption shows the phrase `phrase`, below `root`.
eng::ui::Toggle* ToggleCaptioned(const eng::SceneObject& root, const std::string& phrase) {
  // Depth-first search in child order, so the first matching caption wins.
  for (const auto& child : root.children()) {
    // The caption must sit directly below its toggle, since only the immediate parent is asked for
    // one. A matching text without such a parent does not end the search; it goes on into that
    // text's own children.
    if (auto* text = child->GetComponent<kit::loc::LocalizedText>(); text && text->phraseName() == phrase)
      if (const eng::SceneObject* owner = child->parentObject())
        if (auto* toggle = owner->GetComponent<eng::ui::Toggle>()) return toggle;
    if (eng::ui::Toggle* found = ToggleCaptioned(*child, phrase)) return found;
  }
  return nullptr;
}

// Each toggle stands for the value its caption names: ticked and decided, that value is in its group's list.
TEST(DeckRecipeFilter, EachCaptionedToggleFiltersByTheValueItNames) {
  using Vantor::DeckRecipeFilterViewModel;
  // One row per toggle: the caption to look for, the model list it should feed and the single
  // value expected there.
  struct Case {
    const char* phrase;
    // A pointer to member lets the same loop body check whichever list the row names.
    std::vector<int32_t> DeckRecipeFilterViewModel::*list;
    int32_t value;
  };
  const Case cases[] = {
      {"Influence_ZuzAda", &DeckRecipeFilterViewModel::influenceFilterList, 1},
      {"Influence_Neutral", &DeckRecipeFilterViewModel::influenceFilterList, 9},
      {"DeckArchType_Control", &DeckRecipeFilterViewModel::archTypeFilterList, 3},
      {"DeckRecipe_Builder_Friend", &DeckRecipeFilterViewModel::deckBuilderFilterList, 2},
  };
  for (const Case& c : cases) {
    // A new world for each row keeps a toggle ticked for one caption out of the next row's lists.
    RecipeScreensWorld w;
    auto* filter = OpenScreen<Vantor::DeckRecipeFilterPresenter>(w, UIType::Deck_RecipeFilter, [](auto& p) {
      p.Setup(Vantor::DeckRecipeSearchData::Build(Vantor::DeckSortType::NEWEST));
    });
    ASSERT_TRUE(filter && filter->view());
    eng::ui::Toggle* toggle = ToggleCaptioned(filter->view()->sceneObject(), c.phrase);
    ASSERT_TRUE(toggle) << c.phrase;
    toggle->SetIsOn(true);
    ASSERT_TRUE(filter->model);
    // The model is held by its own handle before deciding, so the check below does not have to go
    // through a filter that is closing.
    const auto model = filter->model;
    filter->view()->OnPressDecide();
    // The whole list is compared, so a value added twice or a neighbouring toggle ticked along
    // with it fails too.
    EXPECT_EQ((*model).*c.list, std::vector<int32_t>{c.value}) << c.phrase;
  }
}

// ---- the crafting offer -------------------------------------------------------------------------------------

TEST(DeckRecipeCardGenerate, TheOfferPricesTheMissingCopiesAndCraftsOnlyWhatTheDustPays) {
  // The dust the player holds, and the remaining amount, its colour and the button state that
  // should follow from it.
  struct Case {
    int32_t dust;
    const char* after;
    TextColor::Type color;
    bool craft;
  };
  // The cost is 200 in both rows: two drakes at 50 make 100 and the wall adds the other 100. With
  // 180 dust the rest is 180 - 200 = -20 and crafting is blocked; with exactly 200 the rest is 0,
  // which still allows it but has a colour of its own.
  for (const Case& c : {Case{180, "-20", TextColor::Type::Warning, false}, Case{200, "0", TextColor::Type::Attention, true}}) {
    SCOPED_TRACE(c.dust);
    RecipeScreensWorld w;
    RecipeScreensWorld::Price(kDrake, 50);
    // Nothing is owned, so every copy in the rows counts as missing.
    RecipeScreensWorld::OwnOnly({}, c.dust);
    auto* offer = OpenScreen<DeckRecipeCardGeneratePresenter>(w, UIType::Deck_RecipeCardGenerate, [](auto& p) {
      p.Setup(Rows({{kDrake, 2}, {kWall, 1}}));
    });
    ASSERT_TRUE(offer);
    auto& view = *offer->view();
    EXPECT_EQ(offer->model->generateCost, 200);
    EXPECT_EQ(view.m_GenerateCost->text(), "200");
    EXPECT_EQ(view.m_PreAmount->text(), std::to_string(c.dust));
    EXPECT_EQ(view.m_AfterAmount->text(), c.after);
    EXPECT_EQ(view.m_AfterAmount->color(), TextColor::Get(c.color));
    EXPECT_EQ(view.m_GenerateButton->interactable(), c.craft);
    // This has to stop the test on a wrong size, because the next check indexes the list.
    ASSERT_EQ(offer->model->cards.size(), 2u);
    // No cell is marked or greyed in the offer.
    EXPECT_FALSE(offer->model->cards[0]->isDispNotEnough());
  }
}

// Covers the cut in the warning: fourteen names are two more than the dialog lists, so U13 and U14
// must be replaced by the dots.
TEST(DeckRecipeCardGenerate, FourteenUncraftableCardsAreNamedTwelveThenDotsAndBlockCrafting) {
  RecipeScreensWorld w;
  RecipeScreensWorld::ChangeMaster([](MasterData::MasterDataSet& set) {
    for (int32_t i = 1; i <= 14; ++i) {
      auto card = Vantor::CardListTests::ListCard(300 + i, "U" + std::to_string(i), 1, 1, 1, 1, 1, 50);
      // This flag is what makes the cards uncraftable; the rest of the card data is ordinary.
      card.is_buy = false;
      set.m_card_list->push_back(std::make_shared<MasterData::MCard>(card));
    }
  });
  // Dust is plentiful, so that the blocked button below comes from the cards and not from the
  // price.
  RecipeScreensWorld::OwnOnly({}, 100000);
  CardCounts rows;
  for (int32_t i = 1; i <= 14; ++i) rows.push_back({300 + i, 1});
  // OpenScreen is not used here because it waits for the offer to be in front, while the warning
  // dialog opens over it.
  auto* made = dynamic_cast<DeckRecipeCardGeneratePresenter*>(w.controller->Create(UIType::Deck_RecipeCardGenerate, false));
  ASSERT_TRUE(made);
  made->Setup(Rows(rows));
  auto* dialog = w.UntilFront<Vantor::SystemDialogPresenter>(UIType::SystemDialog);
  ASSERT_TRUE(dialog);
  std::string names;
  // Each name ends with a line break, so the dots stand on a line of their own after U12.
  for (int i = 1; i <= 12; ++i) names += "U" + std::to_string(i) + "\n";
  EXPECT_EQ(dialog->model->titleLabel, "Uncraftable");
  EXPECT_EQ(dialog->model->messageLabel, "cannot craft:\n" + names + "...");
  EXPECT_FALSE(made->view()->m_GenerateButton->interactable());
  dialog->Close(nullptr, false);
  // The reference turns false if the presenter goes away, so the wait below can test it before
  // touching the presenter.
  NodeRef<DeckRecipeCardGeneratePresenter> offer(made);
  // Closing the warning must bring the offer back to its waiting state rather than close it along
  // with the dialog.
  ASSERT_TRUE(w.host.RunUntil(
      [&] { return offer && offer->selectState()->IsState(static_cast<int>(DeckRecipeCardGeneratePresenter::State::Wait)); },
      120));
}

// Binds one cell three times: first by the list, then with changed data for the same card, then
// with another card. Only a change of card may start the turn.
TEST(DeckRecipeCardGenerate, ACellBoundAgainToItsCardOnlyChangesGreyAndAnotherCardTurnsIn) {
  RecipeScreensWorld w;
  RecipeScreensWorld::OwnOnly({}, 1000);
  auto* offer = OpenScreen<DeckRecipeCardGeneratePresenter>(w, UIType::Deck_RecipeCardGenerate,
                                                            [](auto& p) { p.Setup(Rows({{kDrake, 2}, {kWall, 1}})); });
  ASSERT_TRUE(offer);
  auto& list = *offer->view()->m_CardListScrollView;
  DeckRecipeCardListScrollViewItem* cell = CellOf(list, kDrake);
  ASSERT_TRUE(cell);
  // The turn of the first binding must be over, or the checks below could not tell it from one
  // started by binding again.
  ASSERT_TRUE(w.host.RunUntil([&] { return cell->cardView() && !cell->turn().IsTurning(); }, 120));
  // Kept to compare addresses later: the same pointer means that the face was not built again.
  Vantor::CardView* face = cell->cardView();
  EXPECT_FALSE(Shown(cell->m_NotEnoughArea.get()));

  // A copy is changed instead of the cell's own data, so the cell still holds the old state when
  // it is bound to the new one.
  auto grey = std::make_shared<Vantor::DeckRecipeCardListScrollViewItemData>(*cell->data());
  grey->notEnoughNum = 1;
  grey->filterType = DeckRecipeCardFilterType::NotEnoughCard;
  grey->isSelect = true;
  cell->Setup(offer, grey);
  EXPECT_TRUE(cell->m_Animator->GetBool("Select"));
  EXPECT_FALSE(cell->m_Animator->GetBool("Normal"));
  // Several frames are run because a turn could also begin a little after Setup instead of within
  // it.
  for (int i = 0; i < 5; ++i) {
    w.host.Frame();
    EXPECT_FALSE(cell->turn().IsTurning());
  }
  EXPECT_EQ(cell->cardView(), face);
  EXPECT_LT(cell->transform().localEulerAngles().y, 1.0f);
  EXPECT_TRUE(Shown(cell->m_NotEnoughArea.get()));
  // The label is the missing number with a minus sign, so notEnoughNum 1 reads -1.
  EXPECT_EQ(cell->m_NotEnoughText->text(), "-1");

  // Copied from the grey data, so apart from the card only the selection differs.
  auto other = std::make_shared<Vantor::DeckRecipeCardListScrollViewItemData>(*grey);
  other->card = Vantor::CardListTests::MasterCard(kImp);
  other->isSelect = false;
  cell->Setup(offer, other);
  EXPECT_TRUE(cell->m_Animator->GetBool("Normal"));
  EXPECT_FALSE(cell->m_Animator->GetBool("Select"));
  // A new card starts with the cell turned away at about 180 degrees, and this is checked before
  // any frame runs that could move it.
  EXPECT_NEAR(cell->transform().localEulerAngles().y, 180.0f, 1.0f);
  // The turn itself starts in a later frame, hence the wait.
  EXPECT_TRUE(w.host.RunUntil([&] { return cell->turn().IsTurning(); }, 60));
  EXPECT_EQ(cell->shownCardId(), kImp);
}

// ---- copy confirmation ----------------------------------------------------------------------------------------

TEST(DeckRecipeCopyConfirm, AFullDeckListOffersOnlyTheListAndOneDeckLessOffersDecide) {
  // Tests both sides of the limit: kMaxDeck decks count as full, one fewer leaves room for the
  // copy.
  for (int decks : {Vantor::DeckListTests::kMaxDeck, Vantor::DeckListTests::kMaxDeck - 1}) {
    SCOPED_TRACE(decks);
    RecipeScreensWorld w;
    RecipeScreensWorld::SetPlayer(true, 0, 5, Vantor::DeckListTests::Decks(decks));
    auto* copy = OpenScreen<DeckRecipeCopyConfirmPresenter>(w, UIType::Deck_RecipeCopyConfirm,
                                                            [](auto& p) { p.Setup(Model({.id = 501, .name = "Burn"})); });
    ASSERT_TRUE(copy);
    auto& view = *copy->view();
    // The alert and the deck list area follow this value, and the decide area is its opposite, so
    // the two ways on are never offered together.
    const bool full = decks >= Vantor::DeckListTests::kMaxDeck;
    EXPECT_EQ(view.m_DeckNum->text(), std::to_string(decks));
    EXPECT_EQ(view.m_DeckMax->text(), std::to_string(Vantor::DeckListTests::kMaxDeck));
    EXPECT_EQ(Shown(view.m_AlertArea.get()), full);
    EXPECT_EQ(Shown(view.m_DeckListArea.get()), full);
    EXPECT_EQ(Shown(view.m_DecideArea.get()), !full);
    EXPECT_EQ(view.m_ContentItem->m_DeckName->text(), "Burn");
    if (full) {
      view.OnPressDeckList();
      ASSERT_TRUE(w.Requested());
      EXPECT_EQ(w.Requested()->nextSequenceType, SequenceType::DeckEdit);
      // Going to the deck list is a request for the next sequence; the popup does not close itself
      // for it.
      EXPECT_FALSE(copy->IsClosing());
    }
  }
}

// ---- detail -----------------------------------------------------------------------------------------------------

// A recipe of the drake x 3 and the wall x 2 with the drake as its key card.
SharedRow DetailRow(int64_t owner = kOther) {
  // Five copies of two cards. The owner defaults to another player, so a test about the viewer's
  // own recipe has to pass kMe.
  return {.id = 501, .owner = owner, .name = "Burn", .cards = {{kDrake, 3}, {kWall, 2}}, .keyCards = {kDrake},
          .code = "BURN1"};
}

// The model is shared with the caller, and the lambda may capture it by reference because
// OpenScreen runs it before returning.
DeckRecipeDetailPresenter* OpenDetail(RecipeScreensWorld& w, Vantor::DeckRecipeModelPtr model) {
  return OpenScreen<DeckRecipeDetailPresenter>(w, UIType::Deck_RecipeDetail, [&](auto& p) { p.Setup(model); });
}

TEST(DeckRecipeDetail, AnOwnRecipeOffersWithdrawAndTheCodeWhileMakeSearchLikeAndFavouriteStayOut) {
  RecipeScreensWorld w;
  auto model = Model(DetailRow(kMe));
  // Set by hand in addition to the owner id, so that both agree on whose recipe it is.
  model->isMine = true;
  auto* detail = OpenDetail(w, model);
  ASSERT_TRUE(detail);
  auto& view = *detail->view();
  EXPECT_TRUE(Shown(view.m_DeleteObject.get()));
  EXPECT_FALSE(Shown(view.m_CreateObject.get()));
  EXPECT_FALSE(Shown(view.m_SearchObject.get()));
  EXPECT_EQ(view.m_DeckId->text(), "BURN1");
  EXPECT_EQ(view.m_DeckRecipeNum->text(), "4 recipes");
  auto& like = *view.m_Item->m_LikeItem;
  // Neither button may react, whichever of the two is displayed.
  EXPECT_TRUE(Inert(like.m_OnButton.get()) && Inert(like.m_OffButton.get()));

  view.OnPressCopyDeckId();
  EXPECT_EQ(w.host.device().clipboard, "BURN1");
  EXPECT_TRUE(w.UntilToast("|copied"));
  // No bit of the flag may be left set once the copy has been reported.
  EXPECT_EQ(detail->flag.flag, 0u);
}

// Runs the two ways out of the same screen. Both close it, and only the answer tells the caller
// whether to search for the author's decks.
TEST(DeckRecipeDetail, TheAuthorSearchClosesForTheAuthorsDecksAndCloseGivesTheDefaultAnswer) {
  for (bool search : {true, false}) {
    SCOPED_TRACE(search);
    RecipeScreensWorld w;
    auto* detail = OpenDetail(w, Model(DetailRow()));
    ASSERT_TRUE(detail);
    UIAnswerPtr answer;
    // Kept apart from the answer, so that the wait depends on the close itself and not on what was
    // answered.
    bool closed = false;
    detail->onClose().AddListener([&](const UIAnswerPtr& a) {
      closed = true;
      answer = a;
    });
    EXPECT_TRUE(Shown(detail->view()->m_SearchObject.get()));
    EXPECT_FALSE(Shown(detail->view()->m_DeleteObject.get()));
    if (search)
      detail->view()->OnPressSearchUser();
    else
      detail->view()->OnPressClose();
    ASSERT_TRUE(w.host.RunUntil([&] { return closed; }, 60));
    // The cast gives null for an answer of another kind, so it can be made for both ways out and
    // is only asserted for the search.
    auto update = std::dynamic_pointer_cast<UIAnswer::DeckRecipeDetail>(answer);
    if (search) {
      ASSERT_TRUE(update);
      EXPECT_TRUE(update->isUpdate);
      EXPECT_EQ(update->searchUserId, kOther);
    } else {
      // Compared by identity: a plain close hands out the shared default answer, not a new object.
      EXPECT_EQ(answer, UIAnswer::closeOneSelf);
    }
  }
}

TEST(DeckRecipeDetail, TheFilterMarksTheMissingCopiesAndTheCardDetailPagesThroughTheListOrTheKeyCards) {
  RecipeScreensWorld w;
  RecipeScreensWorld::Price(kWall, 70);
  // All three drakes are owned and no wall, so only the two walls are missing, at 70 each: 2 x 70
  // = 140.
  RecipeScreensWorld::OwnOnly({{kDrake, 3}}, 0);
  auto* detail = OpenDetail(w, Model(DetailRow()));
  ASSERT_TRUE(detail);
  auto& view = *detail->view();
  EXPECT_EQ(view.m_GenerateCardsCost->text(), "140");
  EXPECT_FALSE(Shown(view.m_NotEnoughCardArea.get()));
  EXPECT_TRUE(view.m_FilterToggles[0]->Toggle()->isOn());
  // The same cell is checked before and after each filter change, which shows that the filter
  // marks cells in place.
  auto* wall = CellOf(*view.m_CardListScrollView, kWall);
  ASSERT_TRUE(wall);
  EXPECT_FALSE(Shown(wall->m_NotEnoughArea.get()));

  view.OnValueChangeNotEnoughCard(true);
  EXPECT_TRUE(Shown(view.m_NotEnoughCardArea.get()));
  // The two filter toggles exclude each other: index 0 is the plain deck check, index 1 the
  // missing cards.
  EXPECT_TRUE(view.m_FilterToggles[1]->Toggle()->isOn());
  EXPECT_FALSE(view.m_FilterToggles[0]->Toggle()->isOn());
  EXPECT_TRUE(Shown(wall->m_NotEnoughArea.get()));
  EXPECT_EQ(wall->m_NotEnoughText->text(), "-2");
  EXPECT_FALSE(Shown(CellOf(*view.m_CardListScrollView, kDrake)->m_NotEnoughArea.get()));
  // The filter shown already changes nothing.
  view.OnValueChangeNotEnoughCard(true);
  EXPECT_EQ(detail->model->filterType, DeckRecipeCardFilterType::NotEnoughCard);

  // From the list: every card with the list's count, the missing ones grey.
  view.m_CardListScrollView->onPressCard.Invoke(*std::make_unique<Vantor::CardDetailViewModel>(
      Vantor::CardDetailViewModel::Build(wall->data()->card, 2, Vantor::ConstDefines::CardDisplayType::Type_03, true)));
  // One entry per different card, not per copy: the recipe's five cards make two pages.
  ASSERT_EQ(detail->cards.size(), 2u);
  EXPECT_EQ(detail->cards[0].cardId, kDrake);
  EXPECT_EQ(detail->cards[0].num, 3);
  EXPECT_FALSE(detail->cards[0].isGrayScale);
  EXPECT_TRUE(detail->cards[1].isGrayScale);
  auto* card = w.UntilFront<CardDetailPresenter>(UIType::Card_Detail);
  ASSERT_TRUE(card);
  EXPECT_EQ(card->place, Vantor::ConstDefines::CardDetailPlace::DECK_RECIPE);
  card->Close(nullptr, false);
  // The detail must be in front and back in state 0 before the next press, otherwise that press
  // would meet a screen still busy with the card detail.
  NodeRef<DeckRecipeDetailPresenter> held(detail);
  ASSERT_TRUE(w.host.RunUntil(
      [&] { return held && !held->HasFrontUIPresenter() && held->selectState()->IsState(0); }, 200));

  // From a key card: the key cards, one copy each, none grey.
  auto pressed = Vantor::CardDetailViewModel::Build(kDrake, Vantor::ConstDefines::CardDisplayType::Type_09, false);
  view.m_Item->OnPressCard(pressed);
  // The drake is the only key card, so the list of two from the earlier press must have been
  // replaced, and its count is 1 although the recipe holds three.
  ASSERT_EQ(detail->cards.size(), 1u);
  EXPECT_EQ(detail->cards[0].num, 1);
  EXPECT_EQ(detail->cards[0].cardDisplayType, Vantor::ConstDefines::CardDisplayType::Type_09);

  // Going back to the plain check hides both the price area and the mark on the cell.
  view.OnValueChangeDeckCheck(true);
  EXPECT_FALSE(Shown(view.m_NotEnoughCardArea.get()));
  EXPECT_FALSE(Shown(wall->m_NotEnoughArea.get()));
}

// Follows a copy from the detail through the confirmation into the editor and back. With nothing
// missing, no crafting offer comes between them.
TEST(DeckRecipeDetail, AFullyOwnedRecipeOpensTheEditorAtOnceAndLeavingItUnsavedRebuildsWithTheFilterKept) {
  RecipeScreensWorld w;
  // A deck called Burn exists already, so the copy has to take another name: Burn(1).
  RecipeScreensWorld::SetPlayer(true, 0, 5, {{.id = 1, .name = "Burn"}});
  RecipeScreensWorld::OwnOnly({{kDrake, 3}, {kWall, 2}}, 0);
  auto* detail = OpenDetail(w, Model(DetailRow()));
  ASSERT_TRUE(detail);
  detail->view()->OnValueChangeNotEnoughCard(true);
  detail->view()->OnPressDeckCreate();
  // The confirmation is answered directly with its first choice; the lambda is called on the spot
  // to build that answer.
  w.Answer(UIType::Deck_RecipeCopyConfirm, [] {
    auto a = std::make_shared<UIAnswer::SystemDialog>();
    a->answerType = UIAnswer::SystemDialog::AnswerType::Select01;
    return a;
  }());
  auto* editor = w.UntilFront<Vantor::DeckEditPresenter>(UIType::Deck_Edit);
  ASSERT_TRUE(editor);
  EXPECT_EQ(editor->mode, Vantor::ConstDefines::DeckEditMode::RECIPE_CREATE);
  EXPECT_EQ(editor->selectDeckDetailViewModel->deckName, "Burn(1)");
  // Counted in copies: three drakes and two walls.
  EXPECT_EQ(editor->selectDeckDetailViewModel->cardNum, 5);

  // Copies lost meanwhile: the missing list and the price are built again, the filter stays.
  RecipeScreensWorld::OwnOnly({{kDrake, 1}}, 0);
  // The holdings changed while the editor was open, so the new figures can only come from the
  // rebuild on return.
  editor->Close(nullptr, false);
  NodeRef<DeckRecipeDetailPresenter> held(detail);
  ASSERT_TRUE(w.host.RunUntil(
      [&] { return held && !held->HasFrontUIPresenter() && held->selectState()->IsState(0); }, 300));
  EXPECT_EQ(detail->model->filterType, DeckRecipeCardFilterType::NotEnoughCard);
  // Two different cards are missing: 3 - 1 = 2 drakes and both walls. Those four copies cost 400,
  // at 100 each.
  EXPECT_EQ(detail->model->notEnoughCards.size(), 2u);
  EXPECT_EQ(detail->view()->m_GenerateCardsCost->text(), "400");
  EXPECT_TRUE(detail->view()->m_FilterToggles[1]->Toggle()->isOn());
  EXPECT_FALSE(detail->IsClosing());
}

// ---- share ------------------------------------------------------------------------------------------------------

DeckRecipeSharePresenter* OpenShare(RecipeScreensWorld& w) {
  // The player needs a deck with id 1, so SetPlayer must have run before this.
  auto deck = Vantor::PlayerDataManager::GetPlayerDataSet()->GetDeck(1);
  return OpenScreen<DeckRecipeSharePresenter>(w, UIType::Deck_RecipeShare, [&](auto& p) { p.Setup(deck); });
}

// Raises the list's own press event instead of clicking a cell, so it works whether or not the
// card's cell is on screen. Pressing a marked card again removes its mark.
void PressKeyCard(DeckRecipeSharePresenter& share, int32_t cardId) {
  auto card = Vantor::CardDetailViewModel::Build(Vantor::CardListTests::MasterCard(cardId), 1,
                                                 Vantor::ConstDefines::CardDisplayType::Type_03, false);
  share.view()->m_CardListScrollView->onPressCard.Invoke(card);
}

TEST(DeckRecipeShare, KeyCardsAreMarkedUpToThreeAFourthIgnoredAndAMarkedOneUnmarked) {
  RecipeScreensWorld w;
  RecipeScreensWorld::SetPlayer(true, 0, 5,
                                {{.id = 1, .name = "Mine", .cards = {{kDrake, 1}, {kWall, 1}, {kGiant, 1}, {kImp, 1}}}});
  auto* share = OpenShare(w);
  ASSERT_TRUE(share);
  // A reference, so each check below sees the list as the latest press left it.
  auto& keys = share->model->contentModel->keyCardIdList;
  for (int32_t id : {kDrake, kWall, kGiant, kImp}) PressKeyCard(*share, id);
  // The marks keep the order of the presses, and the imp, pressed fourth, changes neither the list
  // nor its own selection.
  EXPECT_EQ(keys, (std::vector<int32_t>{kDrake, kWall, kGiant}));
  EXPECT_EQ(share->view()->m_KeyCardNum->text(), "3");
  EXPECT_TRUE(share->model->cards[0]->isSelect);
  EXPECT_FALSE(share->model->cards[3]->isSelect);
  EXPECT_TRUE(CellOf(*share->view()->m_CardListScrollView, kDrake)->m_Animator->GetBool("Select"));
  PressKeyCard(*share, kWall);
  // Removing the middle mark closes the gap, which makes room for the imp at the end of the list.
  EXPECT_EQ(keys, (std::vector<int32_t>{kDrake, kGiant}));
  EXPECT_FALSE(share->model->cards[1]->isSelect);
  PressKeyCard(*share, kImp);
  EXPECT_EQ(keys, (std::vector<int32_t>{kDrake, kGiant, kImp}));
  // The preview follows the list: the imp is third there and so appears in the third slot.
  EXPECT_EQ(share->view()->m_Item->m_KeyCards[2]->card()->GetId(), kImp);
}

TEST(DeckRecipeShare, DecideAsksForKeyCardsBeforeTheNameAndSendsTheFirstStoredVariant) {
  RecipeScreensWorld w;
  // The premium drake is stored before the plain one: the list shows one drake of 3.
  RecipeScreensWorld::SetPlayer(true, 0, 5,
                                {{.id = 1, .name = "", .cards = {{kDrakeSp, 1}, {kDrake, 2}, {kWall, 1}, {kGiant, 1}}}});
  auto* share = OpenShare(w);
  ASSERT_TRUE(share);
  // Four stored rows become three entries, because both drake variants are merged into one with 1
  // + 2 = 3 copies.
  ASSERT_EQ(share->model->cards.size(), 3u);
  EXPECT_EQ(share->model->cards[0]->num, 3);

  // Neither key cards nor a name are given yet, so this press shows which of the two is asked for
  // first.
  share->view()->OnPressDecide();
  EXPECT_TRUE(w.UntilToast("Share|three key cards"));
  for (int32_t id : {kDrake, kWall, kGiant}) PressKeyCard(*share, id);
  // A toast offered while another runs is dropped: the first one goes first.
  NodeRef<Vantor::ToastPresenter> first(w.Front<Vantor::ToastPresenter>());
  // Waits until the toast is gone, and the few frames after it give the screen time to settle
  // before the next press.
  ASSERT_TRUE(w.host.RunUntil([&] { return !first; }, 600));
  for (int i = 0; i < 3; ++i) w.host.Frame();
  share->view()->OnPressDecide();
  EXPECT_TRUE(w.UntilToast("Share|a name"));
  EXPECT_EQ(share->flag.flag, 0u);
  // The press named the plain drake, but the id sent is that of the premium one, which stands
  // first in the deck. The wall and the giant have one variant each and are sent as pressed.
  EXPECT_EQ(share->KeyCardIdsToSend(), (std::vector<int32_t>{kDrakeSp, kWall, kGiant}));
}

}  // namespace
