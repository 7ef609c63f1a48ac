/*
 * Drives three parts of the deck's card list: the filter bar, the filter screen and the card
 * browser that joins them. Each part has a world built on ListWorld that opens it and records its
 * events or offers lookups into it. The screen worlds create the presenter through the controller,
 * call Setup and run frames until it waits for a selection; the tests then press by calling view
 * handlers or invoking events and step the host until the result shows. Owned cards have to be set
 * with ListWorld::Own before the browser opens, because its first list is built from them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/app/SubscriptionManager.h"
#include "features/deck/card/CardListWorld.h"
#include "features/deck/card/DeckCardFilterPresenter.h"
#include "features/deck/card/DeckCardListPresenter.h"
#include "features/deck/card/DeckEditCardListFilterViewItem.h"
#include "features/deck/detail/CardDetailPresenter.h"
#include "features/tutorial/SubTutorialPresenter.h"
#include "platform/engine/ui/Controls.h"
#include "ui/presenter/UIAnswer.h"

namespace {

using namespace Vantor::CardListTests;
using Vantor::CardFilterType;
using Vantor::CardListType;
using Vantor::DeckCardFilterPresenter;
using Vantor::DeckCardFilterView;
using Vantor::DeckCardFilterViewModel;
using Vantor::DeckCardListPresenter;
using Vantor::DeckEditCardListFilterViewItem;
using Vantor::UIType;
using Menu = DeckEditCardListFilterViewItem::DeckEditCardListMenuEvent;
using Place = Vantor::ConstDefines::CardDetailPlace;
using IdList = std::vector<int32_t>;

// The frame budget of one wait. A wait that uses it up fails its assertion, so it has to cover
// opening a screen and loading card faces.
constexpr int kBrowserFrames = 300;

// ---- filter bar -----------------------------------------------------------------------------------------------

struct BarWorld : ListWorld {
  // Both listeners capture the world and write into its trace, so the bar must not raise anything
  // after the world is gone. Menu events are written by the enum's number, for example "menu 5"
  // for the reset, and searches with their text in quotes, so that an empty search still shows as
  // "search ''".
  DeckEditCardListFilterViewItem& Bar() {
    auto& bar = Make<DeckEditCardListFilterViewItem>(
        "test/filterbar", [](eng::PrefabNode root) { Vantor::layouts::DeckEditCardListFilterBar(root); });
    bar.onPressDeckEditCardListMenu.AddListener([this](Menu e) { trace.push_back("menu " + std::to_string(static_cast<int>(e))); });
    bar.onPressSarchCard.AddListener([this](std::string text) { trace.push_back("search '" + text + "'"); });
    return bar;
  }
  // Menu and search events share one list so that their order can be compared. Tests clear it
  // between steps to see just what the next step raises.
  std::vector<std::string> trace;
};

// The order is part of the contract: when a listener hears of the reset, it has already been given
// the empty search text. With the two events swapped it would handle the reset while still holding
// "Fire".
TEST(CardListFilterBar, ClearingRaisesTheEmptyTextFirstThenTheReset) {
  BarWorld w;
  DeckEditCardListFilterViewItem& bar = w.Bar();
  bar.Setup(Vantor::MainFilterType::HasCard, true, false);
  bar.m_sarchCardInputFieldView->SetInputFieldText("Fire");
  // Drops whatever Setup or filling the field may have raised, which leaves the reset's own two
  // events to compare.
  w.trace.clear();
  bar.OnPressResetSarch();
  EXPECT_EQ(w.trace, (std::vector<std::string>{"search ''", "menu 5"}));
  EXPECT_EQ(bar.m_sarchCardInputFieldView->GetInputFieldText(), "");
}

// The two display toggles act as one choice. If the side going off raised an event too, one tap
// would ask for two changes of the list.
TEST(CardListFilterBar, OnlyADisplayToggleTurningOnRaises) {
  BarWorld w;
  DeckEditCardListFilterViewItem& bar = w.Bar();
  bar.Setup(Vantor::MainFilterType::HasCard, true, false);
  EXPECT_TRUE(bar.IsDispHaveCard());
  // Switching the shown side off raises nothing; the event comes from the side that goes on, here
  // "menu 1" for all cards.
  bar.m_haveCardToggle->SetIsOn(false);
  EXPECT_TRUE(w.trace.empty());
  bar.m_allCardToggle->SetIsOn(true);
  EXPECT_EQ(w.trace, (std::vector<std::string>{"menu 1"}));
  EXPECT_FALSE(bar.IsDispHaveCard());
  w.trace.clear();
  bar.m_haveCardToggle->SetIsOn(true);  // the group switches the other off
  EXPECT_EQ(w.trace, (std::vector<std::string>{"menu 0"}));
  w.trace.clear();
  // The mana cost toggle stands alone and follows another rule: it raises in both directions, 3
  // for on and 2 for off. The filter button then adds 4.
  bar.m_manaCostToggle->m_Toggle->SetIsOn(true);
  bar.m_manaCostToggle->m_Toggle->SetIsOn(false);
  bar.OnPressFilterMenu();
  EXPECT_EQ(w.trace, (std::vector<std::string>{"menu 3", "menu 2", "menu 4"}));
}

// Setup's second argument decides whether the search text is emptied, and the third whether the
// mark for an active filter shows. The reset button has no argument of its own: it follows the
// text, shown for "Ice" and hidden for an empty field.
TEST(CardListFilterBar, ASetupWithoutRefreshKeepsTheTextAndShowsItsReset) {
  BarWorld w;
  DeckEditCardListFilterViewItem& bar = w.Bar();
  bar.Setup(Vantor::MainFilterType::HasCard, true, false);
  EXPECT_FALSE(bar.m_ResetButton->sceneObject().activeSelf());
  EXPECT_FALSE(bar.m_FilterEnableObject->activeSelf());
  bar.m_sarchCardInputFieldView->SetInputFieldText("Ice");
  // With false as the second argument "Ice" survives the new main filter, and because the field is
  // not empty its reset button appears.
  bar.Setup(Vantor::MainFilterType::AllCard, false, true);
  EXPECT_EQ(bar.m_sarchCardInputFieldView->GetInputFieldText(), "Ice");
  EXPECT_TRUE(bar.m_ResetButton->sceneObject().activeSelf());
  EXPECT_TRUE(bar.m_FilterEnableObject->activeSelf());
  // The same main filter again, now with a refresh: the text goes, and the reset button goes with
  // it.
  bar.Setup(Vantor::MainFilterType::AllCard, true, false);
  EXPECT_EQ(bar.m_sarchCardInputFieldView->GetInputFieldText(), "");
  EXPECT_FALSE(bar.m_ResetButton->sceneObject().activeSelf());
}

// On a bar as narrow as the card list's (680 wide) and as wide as the editor's, each part lies in the bar and
// beside the others: a tap at a part's centre reaches that part, not the one drawn over it.
TEST(CardListFilterBar, ThePartsLieSideBySideWithinTheBar) {
  for (const float width : {680.0f, 1280.0f}) {
    BarWorld w;
    // Each width has a builder of its own, so each gets its own path: "test/filterbar680" and
    // "test/filterbar1280".
    const std::string path = "test/filterbar" + std::to_string(static_cast<int>(width));
    auto& bar = w.Make<DeckEditCardListFilterViewItem>(path, [width](eng::PrefabNode root) {
      eng::PrefabNode strip = root.Child("Strip");
      strip.Rect(eng::Anchor::TopLeft, {width / 2, -35}, {width, 70});
      Vantor::layouts::DeckEditCardListFilterBar(strip);
    });
    // Gives the left and right edge in world units. Corner 0 is the lower left and corner 2 the
    // upper right, so their x values are enough for parts that lie in a row.
    const auto span = [](const eng::SceneObject& o) {
      const auto corners = o.rectTransform()->GetWorldCorners();
      return std::pair<float, float>(corners[0].x, corners[2].x);
    };
    const auto [left, right] = span(bar.sceneObject());
    std::vector<std::pair<std::string, std::pair<float, float>>> parts;
    // Looks at direct children by name. A part that is renamed or nested deeper would be skipped
    // here, which the count of six below turns into a failure instead of a check that silently
    // passes.
    for (const char* name : {"HaveCardToggle", "AllCardToggle", "ManaCostToggle", "SarchCardInputField", "ResetButton",
                             "FilterButton"})
      for (const auto& child : bar.sceneObject().children())
        if (child->name() == name) parts.emplace_back(name, span(*child));
    ASSERT_EQ(parts.size(), 6u) << width;
    for (size_t i = 0; i < parts.size(); ++i) {
      EXPECT_GE(parts[i].second.first, left) << parts[i].first << " at " << width;
      EXPECT_LE(parts[i].second.second, right) << parts[i].first << " at " << width;
      // Starting at i + 1 compares each pair once, 15 pairs for six parts. One part has to end
      // before the other begins; equal edges pass, so parts may touch.
      for (size_t j = i + 1; j < parts.size(); ++j)
        EXPECT_TRUE(parts[i].second.second <= parts[j].second.first || parts[j].second.second <= parts[i].second.first)
            << parts[i].first << " and " << parts[j].first << " overlap at " << width;
    }
  }
}

// ---- filter screen --------------------------------------------------------------------------------------------

struct FilterWorld : ListWorld {
  // The listeners are added before Setup, so the trace would also hold an event raised while the
  // screen opens. The model is handed over as a shared pointer and the tests keep their own copy,
  // which lets them check later that the screen left it alone.
  DeckCardFilterPresenter& Open(std::shared_ptr<DeckCardFilterViewModel> model) {
    auto* made = dynamic_cast<DeckCardFilterPresenter*>(controller->Create(UIType::Deck_CardFilter, false));
    EXPECT_TRUE(made);
    made->onPressDeckCardFilter.AddListener([this](std::shared_ptr<DeckCardFilterViewModel> m) {
      decided = m;
      trace.push_back("decide");
    });
    made->onPressCancel.AddListener([this] { trace.push_back("cancel"); });
    made->onPressReset.AddListener([this] { trace.push_back("reset"); });
    made->Setup(std::move(model));
    EXPECT_TRUE(UntilSelect(*made, kBrowserFrames));
    screen = made;
    return *made;
  }
  // One entry per toggle in the order the view holds them, which is the order of Values for that
  // type. A missing toggle reads as off.
  static std::vector<bool> States(const DeckCardFilterView& view, CardFilterType type) {
    std::vector<bool> on;
    for (auto* t : view.Toggles(type)) on.push_back(t && t->isOn());
    return on;
  }
  // Becomes empty once the screen is destroyed; the tests wait on this to see that it has closed.
  Vantor::NodeRef<DeckCardFilterPresenter> screen;
  // Stays null until the screen raises a decision, so a null value after a cancel shows that none
  // was made.
  std::shared_ptr<DeckCardFilterViewModel> decided;
  std::vector<std::string> trace;
};

// Covers how a model's lists become toggles. A list holds the chosen values, not positions, so
// what a toggle shows depends on the value that stands at its place.
TEST(CardFilterScreen, TheTogglesShowTheModel) {
  FilterWorld w;
  auto model = std::make_shared<DeckCardFilterViewModel>();
  model->cardPackFilterList = {1};
  model->influenceFilterList = {1, 9};
  model->manaCostFilterList = {0, 1, 2, 3, 4, 5, 6, 7};
  // A category switched off here loses its whole area on the screen, while the others stay
  // visible.
  model->filterDispType[CardFilterType::Sign] = false;
  DeckCardFilterView& view = *w.Open(model).view();
  EXPECT_TRUE(view.m_filterAreas[0]->activeSelf());
  EXPECT_FALSE(view.m_filterAreas[static_cast<size_t>(CardFilterType::Sign)]->activeSelf());
  // Packs by their sort: 2, then 1.
  EXPECT_EQ(view.Values(CardFilterType::CardPack), (IdList{2, 1}));
  // The toggles stand in the order {2, 1} and the model chose pack 1, so the second one is on.
  // With one pack of two chosen, the toggle for all packs stays off.
  EXPECT_EQ(FilterWorld::States(view, CardFilterType::CardPack), (std::vector<bool>{false, true}));
  EXPECT_FALSE(view.m_AllToggles[0]->isOn());
  // Four toggles, of which the values 1 and 9 are the first and the last.
  EXPECT_EQ(FilterWorld::States(view, CardFilterType::Influence), (std::vector<bool>{true, false, false, true}));
  EXPECT_EQ(FilterWorld::States(view, CardFilterType::Reality).size(), 4u);
  // The list names all the mana values from 0 to 7, and a complete category turns its all toggle
  // on without being told to.
  EXPECT_TRUE(view.m_AllToggles[static_cast<size_t>(CardFilterType::ManaCost)]->isOn());
  // The model left isDispOriginCostToggle unset, and this toggle is hidden without it.
  EXPECT_FALSE(view.m_ManaCostOriginToggle->sceneObject().activeSelf());
}

// Deciding builds a new model from the toggles. Its checksum has to match the opener's if nothing
// was touched, even with a hidden category and the origin cost set, because the browser uses an
// equal filter as the sign that its list can stay.
TEST(CardFilterScreen, AnUnchangedDecideKeepsTheChecksumAndRaisesBeforeClosing) {
  auto model = std::make_shared<DeckCardFilterViewModel>();
  model->influenceFilterList = {2};
  model->signTypeFilterList = {1};
  model->isDispOriginCostToggle = true;
  model->isOriginCost = true;
  model->filterDispType[CardFilterType::Sign] = false;
  {
    FilterWorld w;
    DeckCardFilterPresenter& screen = w.Open(model);
    screen.view()->OnPressDecide();
    // Read straight after the press, with no frame run: the decision reaches the opener while the
    // screen is still there, and the closing follows in later frames.
    ASSERT_TRUE(w.decided);
    // A different object with equal content. Handing back the opener's own model would make a
    // later comparison of old and new meaningless.
    EXPECT_NE(w.decided, model);
    EXPECT_EQ(w.decided->CalcCRC(), model->CalcCRC());
    EXPECT_EQ(w.decided->filterDispType, model->filterDispType);
    EXPECT_TRUE(w.host.RunUntil([&] { return !w.screen; }, kBrowserFrames));
  }
  // A changed toggle changes it.
  FilterWorld w;
  DeckCardFilterPresenter& again = w.Open(model);
  // The second card type toggle stands for the value 2, so the decided list becomes {2} and the
  // checksum moves away from the unchanged one.
  again.view()->Toggles(CardFilterType::CardType)[1]->SetIsOn(true);
  again.view()->OnPressDecide();
  EXPECT_EQ(w.decided->cardTypeFilterList, IdList{2});
  EXPECT_NE(w.decided->CalcCRC(), model->CalcCRC());
}

// A reset clears the toggles on the screen but does not write to the model it was opened with.
// Cancelling afterwards therefore costs the opener nothing: the checksum taken before opening
// still holds.
TEST(CardFilterScreen, ResetThenCancelLeavesTheOpenersFilter) {
  FilterWorld w;
  auto model = std::make_shared<DeckCardFilterViewModel>();
  model->rarityFilterList = {2, 4};
  model->manaCostFilterList = {3};
  const uint32_t before = model->CalcCRC();
  DeckCardFilterPresenter& screen = w.Open(model);
  DeckCardFilterView& view = *screen.view();
  view.OnPressReset();
  EXPECT_EQ(FilterWorld::States(view, CardFilterType::Reality), (std::vector<bool>(4, false)));
  view.OnPresssCancel();
  EXPECT_EQ(w.trace, (std::vector<std::string>{"reset", "cancel"}));
  EXPECT_TRUE(w.host.RunUntil([&] { return !w.screen; }, kBrowserFrames));
  EXPECT_FALSE(w.decided);
  EXPECT_EQ(model->CalcCRC(), before);
}

// An all toggle changes three toggles at once but has to raise one event, not one for each toggle
// it moves.
TEST(CardFilterScreen, AnAllToggleSetsItsCategoryWithoutSingleEvents) {
  FilterWorld w;
  DeckCardFilterView& view = *w.Open(std::make_shared<DeckCardFilterViewModel>()).view();
  int singles = 0, alls = 0;
  view.onChangedValueToggle.AddListener([&](CardFilterType, int32_t, bool) { ++singles; });
  view.onChangedValueToggleAll.AddListener([&](CardFilterType type, bool on) {
    ++alls;
    EXPECT_EQ(type, CardFilterType::CardType);
    EXPECT_TRUE(on);
  });
  // The model is empty, so the three toggles start off and each of them really changes here; a
  // count of zero single events is thus not just the result of nothing moving.
  view.m_AllToggles[static_cast<size_t>(CardFilterType::CardType)]->SetIsOn(true);
  EXPECT_EQ(FilterWorld::States(view, CardFilterType::CardType), (std::vector<bool>(3, true)));
  EXPECT_EQ(alls, 1);
  EXPECT_EQ(singles, 0);
  // A toggle pressed by itself still raises its own event, so the silence above belongs to the all
  // toggle alone.
  view.Toggles(CardFilterType::CardPack)[0]->SetIsOn(true);
  EXPECT_EQ(singles, 1);
}

// ---- browser --------------------------------------------------------------------------------------------------

struct BrowserWorld : ListWorld {
  // Own has to be called first, since the list is built while the screen opens. The presenter is
  // kept in a NodeRef as well, so the lookups below work on the screen opened last.
  DeckCardListPresenter& Open(CardListType type) {
    auto* made = dynamic_cast<DeckCardListPresenter*>(controller->Create(UIType::Deck_CardList, false));
    EXPECT_TRUE(made);
    made->Setup(type);
    EXPECT_TRUE(UntilSelect(*made, kBrowserFrames));
    browser = made;
    host.Frames(2);
    return *made;
  }
  // Reads the data behind the scroll view and not its cells, so cards scrolled out of view are
  // included, in display order.
  IdList Listed() const {
    IdList ids;
    for (const auto& e : *browser->view()->m_CardListScrollView->dataList()) ids.push_back(e->card->GetId());
    return ids;
  }
  DeckEditCardListFilterViewItem& Bar() const { return *browser->view()->m_DeckEditCardListFilterViewItem; }
  // Searches the cells for the card they show now. Inactive cells and cells without data are
  // passed over, and a card without a cell gives null. A cell can be bound to another card later,
  // so look it up again after the list may have changed.
  Vantor::DeckCardListScrollViewItem* CellOf(int32_t id) const {
    for (const auto& item : browser->view()->m_CardListScrollView->items())
      if (item && item->sceneObject().activeSelf() && item->data() && item->data()->card->GetId() == id) return item.get();
    return nullptr;
  }
  // The state machine may not exist yet, which counts as not having reached the state.
  bool UntilState(DeckCardListPresenter::State s) {
    return host.RunUntil([&] { return browser->selectState() && browser->selectState()->IsState(static_cast<int>(s)); },
                         kBrowserFrames);
  }
  Vantor::NodeRef<DeckCardListPresenter> browser;
};

// The rate is 1 for grey and 0 for full colour. A face without an image or material gives -1,
// which matches neither, so a face that was not drawn cannot pass as coloured.
float GreyRate(const Vantor::CardView& face) {
  const eng::ui::Graphic* g = face.m_cardImage.image();
  return g && g->material ? g->material->GetFloat(std::string(Vantor::CardView::GrayscaleRateId)) : -1.0f;
}

TEST(CardBrowser, TheFirstListHoldsOwnedCardsAndAllCardsShowsTheOthersGrey) {
  BrowserWorld w;
  ListWorld::Own({{kDrake, 2}, {kWall, 1}});
  DeckCardListPresenter& browser = w.Open(CardListType::LIST);
  EXPECT_EQ(w.controller->GetFront(), &browser);  // help page read
  // Sorted by the master's sort value and not by the order they were given: the wall has 5 and the
  // drake 10.
  EXPECT_EQ(w.Listed(), (IdList{kWall, kDrake}));
  EXPECT_EQ(browser.view()->m_titleText->text(), "");  // no text for the key in the table
  w.Bar().m_allCardToggle->SetIsOn(true);
  ASSERT_TRUE(w.host.RunUntil([&] { return w.Listed().size() > 2; }, kBrowserFrames));
  // Equal sorts keep the master order: the drake, its premium, the imp.
  EXPECT_EQ(w.Listed(), (IdList{kWall, kDrake, kDrakeSp, kImp, kGiant, kKey}));
  EXPECT_EQ(browser.deckCardListViewModel->mainFilter, Vantor::MainFilterType::AllCard);
  Vantor::DeckCardListScrollViewItem* giant = w.CellOf(kGiant);
  Vantor::DeckCardListScrollViewItem* drake = w.CellOf(kDrake);
  ASSERT_TRUE(giant && drake);
  // Faces load over several frames, so both have to be there before their place, size and colour
  // are read.
  ASSERT_TRUE(w.host.RunUntil([&] { return giant->cardView() && drake->cardView(); }, kBrowserFrames));
  EXPECT_EQ(giant->cardView()->place(), Place::DECK_CARDLIST);
  EXPECT_EQ(giant->cardView()->model().size, Vantor::ConstDefines::CardDisplayType::Type_04);
  // The giant is listed but not owned and is drawn grey; the drake, owned twice, keeps its colour.
  EXPECT_EQ(GreyRate(*giant->cardView()), 1);
  EXPECT_EQ(GreyRate(*drake->cardView()), 0);
  EXPECT_EQ(giant->sleevePrefab().path(), Vantor::PathUtility::GetUIPrefabSleevePath(7));
}

// A turn has two phases: a wait of one frame after the face is drawn, then the tween. IsTurning
// covers the wait as well, while the tween is active just in the second phase. Binding the cell to
// another card has to end either phase, or the old turn would run on under the new card.
TEST(CardBrowser, ACellTurnsAFrameAfterItsFaceAndARebindCancelsTheWaitAndTheTurn) {
  BrowserWorld w;
  ListWorld::Own({{kDrake, 1}, {kWall, 1}});
  w.Open(CardListType::LIST);
  Vantor::DeckCardListScrollViewItem* cell = w.CellOf(kDrake);
  ASSERT_TRUE(cell);
  // The list is sorted, so item 0 is the wall and item 1 the drake. The cell found for the drake
  // is given the wall here and the drake again below.
  cell->Setup(w.browser->deckCardListViewModel->cardListItems[0]);  // shown again: the face is drawn anew
  ASSERT_TRUE(w.host.RunUntil([&] { return cell->turn().IsTurning(); }, kBrowserFrames));
  EXPECT_FALSE(cell->turn().tween.IsActive());  // still waiting for its frame
  // The other card is loaded already: its face is drawn at once and waits for its own frame.
  cell->Setup(w.browser->deckCardListViewModel->cardListItems[1]);
  EXPECT_FALSE(cell->turn().tween.IsActive());
  // The cell rests at 180 degrees until its turn starts, so a cancelled wait must leave it exactly
  // there.
  EXPECT_FLOAT_EQ(cell->transform().localEulerAngles().y, 180);
  EXPECT_EQ(cell->cardView()->model().card->GetId(), kDrake);
  ASSERT_TRUE(w.host.RunUntil([&] { return cell->turn().tween.IsActive(); }, kBrowserFrames));
  w.host.Frame();
  // Proof that the tween has moved the cell before it is bound again. Without it, the angle of 180
  // checked below could simply mean that the turn had never begun.
  ASSERT_GT(std::abs(cell->transform().localEulerAngles().y - 180), 1);  // half-turned
  cell->Setup(w.browser->deckCardListViewModel->cardListItems[0]);
  EXPECT_FALSE(cell->turn().tween.IsActive());
  EXPECT_FLOAT_EQ(cell->transform().localEulerAngles().y, 180);
}

// The loaded face has a button of its own over its cell: a press on it is still the cell's press and opens
// that card's detail.
TEST(CardBrowser, ATapOnACellsFaceOpensThatCardsDetail) {
  BrowserWorld w;
  // The two counts differ on purpose: the 1 found in the detail at the end can belong to the drake
  // but not to the wall, which is owned twice.
  ListWorld::Own({{kDrake, 1}, {kWall, 2}});
  w.Open(CardListType::LIST);
  Vantor::DeckCardListScrollViewItem* drake = w.CellOf(kDrake);
  ASSERT_TRUE(drake);
  ASSERT_TRUE(w.host.RunUntil([&] { return drake->cardView() && !drake->turn().IsTurning(); }, kBrowserFrames));
  // A pointer landing on the face reaches the face's own button first.
  auto* faceButton = drake->cardView()->sceneObject().GetComponent<eng::ui::Button>();
  ASSERT_TRUE(faceButton);
  faceButton->onClick.Invoke();
  ASSERT_TRUE(w.host.RunUntil([&] { return dynamic_cast<Vantor::CardDetailPresenter*>(w.controller->GetFront()); }, kBrowserFrames));
  auto* detail = dynamic_cast<Vantor::CardDetailPresenter*>(w.controller->GetFront());
  EXPECT_EQ(detail->model->cardId, kDrake);
  EXPECT_EQ(detail->model->num, 1);
}

// The browser stays open under the detail and listens to it. A craft there updates the item in
// place and redraws its cell, with no rebuild and without closing the detail.
TEST(CardBrowser, ACraftInTheOpenDetailColoursItsCardAtOnce) {
  BrowserWorld w;
  ListWorld::Own({{kDrake, 1}});
  DeckCardListPresenter& browser = w.Open(CardListType::LIST);
  std::vector<int32_t> notices;
  w.vm->subscription->OnChangeCardDetailAsObservable().Subscribe(
      [&](const Vantor::SubscriptionManager::CardDetail& m) { notices.push_back(m->cardId); });
  // Sets the request directly instead of going through the bar's toggle; the browser picks the
  // flag up in its own loop and lists all cards.
  browser.flag.AddFlag(DeckCardListPresenter::Flag::OnPressAllCardDisplayFilter);
  ASSERT_TRUE(w.host.RunUntil([&] { return w.Listed().size() > 1; }, kBrowserFrames));
  w.CellOf(kGiant)->OnPressItem();
  ASSERT_TRUE(w.host.RunUntil([&] { return dynamic_cast<Vantor::CardDetailPresenter*>(w.controller->GetFront()); }, kBrowserFrames));
  auto* detail = dynamic_cast<Vantor::CardDetailPresenter*>(w.controller->GetFront());
  EXPECT_EQ(detail->place, Place::DECK_CARDLIST);
  EXPECT_EQ(detail->model->cardId, kGiant);
  // The detail receives the whole list and not just the tapped card.
  EXPECT_EQ(detail->models.size(), w.Listed().size());
  // The owned cards change before the event is raised, so the browser finds the giant owned once
  // when it handles the craft.
  ListWorld::Own({{kDrake, 1}, {kGiant, 1}});
  detail->onGenerateCard.Invoke(kGiant, 1);
  EXPECT_EQ(notices, IdList{kGiant});
  // The order was wall, drake, premium drake, imp, giant, key, so the giant is item 4 and keeps
  // that place after the craft.
  EXPECT_EQ(browser.deckCardListViewModel->cardListItems[4]->card->GetId(), kGiant);
  EXPECT_EQ(browser.deckCardListViewModel->cardListItems[4]->num, 1);
  Vantor::DeckCardListScrollViewItem* giant = w.CellOf(kGiant);
  ASSERT_TRUE(giant);
  ASSERT_TRUE(w.host.RunUntil([&] { return giant->cardView() && giant->cardView()->model().num == 1; }, kBrowserFrames));
  EXPECT_EQ(GreyRate(*giant->cardView()), 0);
  EXPECT_EQ(w.controller->GetFront(), detail);  // still open
  // A disassembly of nothing changes nothing.
  detail->onDisassemblyCard.Invoke(kGiant, 0);
  EXPECT_EQ(notices.size(), 1u);
}

// In this mode the browser works as a picker: a card chosen in the detail travels through two
// answers. The detail closes with a CardDetail answer, and the browser takes the id from it and
// closes with a CardList answer of its own.
TEST(CardBrowser, TheSearchModeListsNormalCardsOnlyAndAnswersTheSearchedCard) {
  BrowserWorld w;
  ListWorld::Own({{kDrake, 1}, {kDrakeSp, 1}});
  DeckCardListPresenter& browser = w.Open(CardListType::SEARCH_RECIPE);
  // The premium drake is owned too but left out, and the filter loses its Sign category to match.
  EXPECT_EQ(w.Listed(), (IdList{kDrake}));
  EXPECT_FALSE(browser.deckCardFilterViewModel->IsDisp(CardFilterType::Sign));
  EXPECT_FALSE(browser.view()->m_SubTutorialObj->activeSelf());
  EXPECT_EQ(browser.cardDetailPlace, Place::DECK_RECIPE_SEARCH);
  Vantor::UIAnswerPtr answered;
  browser.onClose().AddListener([&](const Vantor::UIAnswerPtr& a) { answered = a; });
  w.CellOf(kDrake)->OnPressItem();
  ASSERT_TRUE(w.host.RunUntil([&] { return dynamic_cast<Vantor::CardDetailPresenter*>(w.controller->GetFront()); }, kBrowserFrames));
  auto* detail = dynamic_cast<Vantor::CardDetailPresenter*>(w.controller->GetFront());
  // The detail has to be waiting for a selection before it is closed with an answer.
  ASSERT_TRUE(w.UntilSelect(*detail, kBrowserFrames));
  auto search = std::make_shared<Vantor::UIAnswer::CardDetail>();
  search->searchCardId = kDrake;
  detail->Close(search, false);
  ASSERT_TRUE(w.host.RunUntil([&] { return answered != nullptr; }, kBrowserFrames));
  auto list = std::dynamic_pointer_cast<Vantor::UIAnswer::CardList>(answered);
  ASSERT_TRUE(list);
  EXPECT_EQ(list->searchCardId, kDrake);
}

// A rebuild replaces the view model, so comparing pointers shows whether one took place. Keeping
// the old pointer also keeps the old model alive, so a new one cannot turn up at the same address.
TEST(CardBrowser, TheSameSearchTextTwiceRebuildsOnce) {
  BrowserWorld w;
  ListWorld::Own({{kDrake, 1}, {kImp, 1}, {kWall, 1}});
  DeckCardListPresenter& browser = w.Open(CardListType::LIST);
  auto first = browser.deckCardListViewModel;
  w.Bar().m_sarchCardInputFieldView->SetInputFieldText("Fire");
  w.Bar().m_sarchCardInputFieldView->OnEndEdit("Fire");
  ASSERT_TRUE(w.host.RunUntil([&] { return browser.deckCardListViewModel != first; }, kBrowserFrames));
  EXPECT_EQ(w.Listed(), (IdList{kDrake, kImp}));
  auto second = browser.deckCardListViewModel;
  w.Bar().m_sarchCardInputFieldView->OnEndEdit("Fire");
  // The repeated text is dropped before it becomes a request: no flag is set, so there is nothing
  // for the next frames to act on.
  EXPECT_EQ(browser.flag.flag, 0u);
  // Gives an unwanted rebuild time to happen before the pointer is compared.
  w.host.Frames(5);
  EXPECT_EQ(browser.deckCardListViewModel, second);
  EXPECT_EQ(w.Bar().m_sarchCardInputFieldView->GetInputFieldText(), "Fire");  // kept by the rebuild
  EXPECT_TRUE(w.Bar().m_ResetButton->sceneObject().activeSelf());
  // The reset clears the text and lists everything owned again.
  w.Bar().OnPressResetSarch();
  ASSERT_TRUE(w.host.RunUntil([&] { return w.Listed().size() == 3; }, kBrowserFrames));
  EXPECT_EQ(browser.searchText, "");
}

// The browser takes over each decided filter but rebuilds just when the content differs. An
// unchanged decision thus swaps the filter model and leaves the list as it is.
TEST(CardBrowser, TheFilterScreenRebuildsOnlyOnAChangedFilter) {
  BrowserWorld w;
  ListWorld::Own({{kDrake, 1}, {kImp, 1}, {kWall, 1}});
  DeckCardListPresenter& browser = w.Open(CardListType::LIST);
  auto first = browser.deckCardListViewModel;
  auto filter = browser.deckCardFilterViewModel;
  w.Bar().OnPressFilterMenu();
  ASSERT_TRUE(w.host.RunUntil([&] { return dynamic_cast<DeckCardFilterPresenter*>(w.controller->GetFront()); }, kBrowserFrames));
  auto* menu = dynamic_cast<DeckCardFilterPresenter*>(w.controller->GetFront());
  ASSERT_TRUE(w.UntilSelect(*menu, kBrowserFrames));
  menu->view()->OnPressDecide();
  ASSERT_TRUE(w.UntilState(DeckCardListPresenter::State::WaitSelect));
  EXPECT_NE(browser.deckCardFilterViewModel, filter);  // the new model is taken
  EXPECT_EQ(browser.deckCardListViewModel, first);     // but the list stays
  w.host.Frames(30);
  w.Bar().OnPressFilterMenu();
  ASSERT_TRUE(w.host.RunUntil([&] { return dynamic_cast<DeckCardFilterPresenter*>(w.controller->GetFront()); }, kBrowserFrames));
  menu = dynamic_cast<DeckCardFilterPresenter*>(w.controller->GetFront());
  ASSERT_TRUE(w.UntilSelect(*menu, kBrowserFrames));
  // Of the three owned cards just the imp belongs to this faction, so the list shrinks to one
  // entry.
  menu->view()->Toggles(CardFilterType::Influence)[2]->SetIsOn(true);  // RAZEVUR
  menu->view()->OnPressDecide();
  ASSERT_TRUE(w.host.RunUntil([&] { return browser.deckCardListViewModel != first; }, kBrowserFrames));
  EXPECT_EQ(w.Listed(), (IdList{kImp}));
  EXPECT_TRUE(w.Bar().m_FilterEnableObject->activeSelf());
}

// Three cases: page already read and opened by the button, page unread and opened by itself, and
// the search, where even an unread page stays closed.
TEST(CardBrowser, TheHelpPageOpensWhenUnreadOrAskedAndNeverInTheSearch) {
  {
    BrowserWorld w;
    ListWorld::Own({{kDrake, 1}});
    DeckCardListPresenter& browser = w.Open(CardListType::LIST);
    EXPECT_EQ(w.controller->GetFront(), &browser);
    browser.view()->OnPressSubTutorial();
    ASSERT_TRUE(w.host.RunUntil([&] { return dynamic_cast<Vantor::SubTutorialPresenter*>(w.controller->GetFront()); }, kBrowserFrames));
    auto* help = dynamic_cast<Vantor::SubTutorialPresenter*>(w.controller->GetFront());
    EXPECT_EQ(help->subTutorialType, Vantor::SubTutorialType::CardList);
    ASSERT_TRUE(w.UntilSelect(*help, kBrowserFrames));
    help->view()->OnPressClose();
    ASSERT_TRUE(w.UntilState(DeckCardListPresenter::State::WaitSelect));
    // The request has to be gone once the browser waits again; a flag left set would count as a
    // new request.
    EXPECT_FALSE(browser.flag.HasFlag(DeckCardListPresenter::Flag::OnPressSubTutorial));
  }
  {
    BrowserWorld w;
    // The second argument marks the help page as unread; the other tests leave it out and have the
    // page read.
    ListWorld::Own({{kDrake, 1}}, false);
    w.Open(CardListType::LIST);
    EXPECT_TRUE(dynamic_cast<Vantor::SubTutorialPresenter*>(w.controller->GetFront()));
  }
  BrowserWorld w;
  ListWorld::Own({{kDrake, 1}}, false);
  DeckCardListPresenter& search = w.Open(CardListType::SEARCH_RECIPE);
  EXPECT_EQ(w.controller->GetFront(), &search);
}

}  // namespace
