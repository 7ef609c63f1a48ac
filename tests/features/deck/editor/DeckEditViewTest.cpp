#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/deck/editor/DeckEditorWorld.h"
#include "features/entry/ReplayLegibility.h"
#include "platform/engine/anim/Animator.h"
#include "platform/testing/LogCapture.h"
#include "support/Legibility.h"

namespace {

using namespace Vantor::EditorTests;
using Vantor::DeckEditCardView;
using Vantor::DeckEditView;
using Paging = DeckEditView::PagingType;

constexpr int kFrames = 300;

// Tries each known state name on layer 0 and gives back the one that matches. A null animator or
// an unlisted state gives "?", which equals no expected name, so the comparison fails readably
// instead of crashing.
std::string CurrentState(Vantor::DeckCardAnimation& front) {
  eng::anim::Animator* a = front.animator();
  for (const char* name : {"Idle", "SelectOn", "SelectOff", "In", "Out"})
    if (a && a->GetCurrentStateInfo(0).IsName(name)) return name;
  return "?";
}

// ---- the editor view ------------------------------------------------------------------------------------------------

TEST(DeckEditView, TheCountTurnsRedAboveTheDeckSize) {
  // The limit is the world's max_deck_card of 40, and it is compared with the model's cardNum, not
  // with the two items listed. 41 is over, 40 is exactly full and still white. Using the same view
  // twice also proves that the red is taken back.
  EditorWorld w;
  w.OpenEditor();
  DeckEditView& view = w.View();
  view.Setup(w.editor.get(), EditModel(2, 41), {}, true, false);
  EXPECT_EQ(view.m_CardNum->color(), eng::Color::red);
  view.Setup(w.editor.get(), EditModel(2, 40), {}, true, false);
  EXPECT_EQ(view.m_CardNum->color(), eng::Color::white);
}

// Going from three cards to two means the third cell has to be hidden again instead of keeping its
// old card.
TEST(DeckEditView, ASecondSetupReusesTheCellsAndRebindsThem) {
  EditorWorld w;
  w.OpenEditor();
  DeckEditView& view = w.View();
  view.Setup(w.editor.get(), EditModel(3, 3), {}, true, false);
  auto second = EditModel(2, 2);
  view.Setup(w.editor.get(), second, {}, false, false);
  EXPECT_EQ(view.deckCards().size(), 40u);
  EXPECT_EQ(view.m_DeckContentAnchor->childCount(), 40);
  EXPECT_EQ(view.ShownDeckCardCount(), 2);
  EXPECT_FALSE(view.deckCards()[2]->sceneObject().activeSelf());
  // One listener after two Setups means that binding again does not subscribe again. With two, a
  // single flick would ask for a page twice and a press on a cell would be reported twice.
  EXPECT_EQ(view.m_FlickGesture->flicked.listenerCount(), 1);
  DeckEditCardView& first = *view.deckCards()[0];
  EXPECT_EQ(first.onPressCard.listenerCount(), 1);
  EXPECT_EQ(first.onTransformStart.listenerCount(), 1);
  std::vector<Item> pressed;
  view.onPressDeckItemEvent.AddListener([&](Item item) { pressed.push_back(item); });
  first.OnPressCard();
  ASSERT_EQ(pressed.size(), 1u);
  EXPECT_EQ(pressed[0], second->deckListItems[0]);
}

// 45 distinct cards exceed the 40 cells, so five more must be made. The data at index 44, the last
// one, shows that the added cells are bound and not merely created.
TEST(DeckEditView, MoreDistinctCardsThanCellsGetCellsOfTheirOwn) {
  EditorWorld w;
  w.OpenEditor();
  DeckEditView& view = w.View();
  view.Setup(w.editor.get(), EditModel(45, 45), {}, true, false);
  EXPECT_EQ(view.deckCards().size(), 45u);
  EXPECT_EQ(view.ShownDeckCardCount(), 45);
  EXPECT_EQ(view.deckCards()[44]->data(), view.model()->deckListItems[44]);
}

TEST(DeckEditView, PageButtonsWrapAroundAndWriteThePageAtOnce) {
  EditorWorld w;
  w.OpenEditor();
  DeckEditView& view = w.View();
  std::vector<std::pair<int32_t, Paging>> asked;
  view.onSelectPage.AddListener([&](int32_t page, Paging type) { asked.emplace_back(page, type); });
  view.Setup(w.editor.get(), EditModel(0, 0, 3, 3), {}, true, false);
  EXPECT_TRUE(Shown(view.m_PrevObj));
  EXPECT_TRUE(Shown(view.m_NextObj));
  // Page 3 of 3 wraps forward to 1, and the text changes within the call, with no frame run in
  // between.
  view.OnPressNext();
  EXPECT_EQ(view.m_CurrentPageText->text(), "1");
  view.Setup(w.editor.get(), EditModel(0, 0, 1, 3), {}, false, false);
  view.OnPressPrev();
  EXPECT_EQ(view.m_CurrentPageText->text(), "3");
  // The target comes from the model's page, still 1, and not from the 3 now displayed: 1 + 1 gives
  // 2, whereas counting from the text would wrap to 1.
  view.OnPressNext();
  EXPECT_EQ(asked, (std::vector<std::pair<int32_t, Paging>>{{1, Paging::Next}, {3, Paging::Prev}, {2, Paging::Next}}));
  EXPECT_EQ(view.model()->currentPage, 1);  // the editor moves the page, not the view
}

// A quick leftward stroke on the page area's flick gesture.
void FlickLeft(kit::gesture::FlickGesture& flick) {
  eng::Touch t;
  // The stroke covers 200 units, from 600 to 400, in two moves 0.02 apart. Moving left asks for
  // the following page, hence Paging::Next in the test below.
  t.position = {600, 300};
  flick.PointerPressed(t, 0);
  t.position = {500, 300};
  flick.PointerMoved(t, 0.02);
  t.position = {400, 300};
  flick.PointerMoved(t, 0.04);
  flick.PointerReleased(t, false, 0.06);
}

TEST(DeckEditView, AFlickTurnsThePageOnlyWithTwoPagesOrMore) {
  EditorWorld w;
  w.OpenEditor();
  DeckEditView& view = w.View();
  std::vector<std::pair<int32_t, Paging>> asked;
  view.onSelectPage.AddListener([&](int32_t page, Paging type) { asked.emplace_back(page, type); });
  view.Setup(w.editor.get(), EditModel(0, 0, 1, 1), {}, true, false);
  EXPECT_FALSE(Shown(view.m_PrevObj));
  EXPECT_FALSE(Shown(view.m_NextObj));
  FlickLeft(*view.m_FlickGesture);
  EXPECT_TRUE(asked.empty());
  view.Setup(w.editor.get(), EditModel(0, 0, 1, 2), {}, false, false);
  // Capturing starts after the one-page stroke, so the log line found belongs to the stroke that
  // turned from page 1 to 2.
  eng::testing::LogCapture log;
  FlickLeft(*view.m_FlickGesture);
  EXPECT_EQ(asked, (std::vector<std::pair<int32_t, Paging>>{{2, Paging::Next}}));
  EXPECT_TRUE(log.Contains("フリック:"));
}

TEST(DeckEditView, JumpingToACardScrollsToItsShareOfTheShownCells) {
  EditorWorld w;
  w.OpenEditor();
  DeckEditView& view = w.View();
  auto model = EditModel(20, 20);
  view.Setup(w.editor.get(), model, {}, true, false);
  w.host.Frames(2);
  // Index 10 among 20 shown cells gives 10 / 20 = 0.5. The tolerance tells this from 10 / 19,
  // about 0.526, and from 10 / 40 = 0.25, which would count hidden cells too.
  view.JumpToDeckCardItem(*model->deckListItems[10]);
  w.host.Seconds(1.2);
  EXPECT_NEAR(view.m_DeckScrollRect->horizontalNormalizedPosition(), 0.5f, 1e-3);
  // A card no cell shows moves nothing.
  view.JumpToDeckCardItem(*EditItem(4242, EditPlace::DECK_EDIT_INDECK, 1));
  // The same wait as before gives an unwanted scroll time to show itself; reading at once could
  // miss it.
  w.host.Seconds(1.2);
  EXPECT_NEAR(view.m_DeckScrollRect->horizontalNormalizedPosition(), 0.5f, 1e-3);
}

TEST(DeckEditView, TheAreaTriggersClearThePendingOnesFirst) {
  EditorWorld w;
  w.OpenEditor();
  Vantor::DeckCardAreaAnimation& area = *w.View().m_DeckCardAreaAnimation;
  // Both triggers are set before a frame runs, so the first is still pending when the second call
  // comes. If CardAreaIn did not drop it, the animator could still take the deck trigger.
  area.DeckAreaIn();
  area.CardAreaIn();
  w.host.Frames(2);
  EXPECT_TRUE(area.animator()->GetCurrentStateInfo(0).IsName("CardArea_In"));
}

TEST(DeckEditView, TheTemplateCoversTheDeckAreaWithTheTaggedCollider) {
  EditorWorld w;
  w.OpenEditor();
  auto* area = w.View().sceneObject().transform().Find("DeckCardArea/DeckCardListArea");
  ASSERT_TRUE(area);
  EXPECT_EQ(area->sceneObject().tag, DeckEditCardView::kDeckAreaTag);
  EXPECT_EQ(eng::physics::LayerMask::LayerToName(area->sceneObject().layer), "UI");
  EXPECT_TRUE(area->sceneObject().GetComponent<eng::physics::BoxCollider>());
}

// The editor's labels and the English texts the demo gives them.
const std::map<std::string, std::string>& EditorPhrases() {
  static const std::map<std::string, std::string> phrases = {
      {"Common_Back", "Back"},       {"Common_Help", "Help"},          {"Common_Close", "Close"},
      {"Common_Reset", "Reset"},     {"Card_Type_Minion", "Minion"},   {"Card_Type_Spell", "Spell"},
      {"Card_Type_Relic", "Relic"},  {"DeckEdit_CardNum", "Cards"},    {"DeckEdit_ButtonNameEdit", "Rename"},
      {"DeckEdit_ButtonChangeInfluence", "Factions"}, {"DeckEdit_PagePrev", "Prev"}, {"DeckEdit_PageNext", "Next"},
      {"DeckEdit_Filter_HaveCard", "Owned"}, {"DeckEdit_Filter_AllCard", "All"},
      {"DeckEdit_Filter_ManaCost", "Base cost"}, {"DeckEdit_Filter_Button", "Filter"},
      {"DeckSelect_Detail_ButtonCheck", "Contents"}, {"DeckEdit_AutoEdit_Title", "Auto fill"},
  };
  return phrases;
}

// Opened over another screen, the editor reads on its own: an opaque ground over the whole canvas that takes the
// taps, every control labelled, inside the portrait canvas and clear of the others, the header rows on their
// captions' ground, and the bottom row's buttons side by side.
TEST(DeckEditView, TheEditorReadsOnItsOwnGroundInsideThePortraitScreen) {
  EditorWorld w;
  w.texts->texts["DeckEdit_ButtonSave"] = "Save";
  w.texts->texts["DeckGraph_CardGraph_Total_DeckNumber"] = "{0}";
  w.texts->texts["DeckGraph_CardGraph_Total_DeckLimit"] = "/{0}";
  for (const char* type : {"Minion", "Spell", "Relic"})
    w.texts->texts[std::string("DeckGraph_CardGraph_Type_Number_") + type] = "{0}";
  w.OpenEditor();
  DeckEditView& view = w.View();
  // Three pages keep both page buttons shown, so the label and row checks below include them.
  view.Setup(w.editor.get(), EditModel(0, 0, 1, 3), {}, true, false);
  w.host.Frames(10);
  const eng::SceneObject& root = view.sceneObject();
  const eng::Rect canvas = replay_test::RectOf(root);
  // 720 / 1280 is 0.5625. The later comparisons with the canvas say something about a portrait
  // screen only if the canvas really has that shape.
  EXPECT_NEAR(canvas.width / canvas.height, 720.0f / 1280.0f, 0.01f);

  eng::Transform* ground = root.transform().Find("Ground");
  ASSERT_TRUE(ground);
  EXPECT_EQ(&root.transform().GetChild(0), ground) << "drawn first, under the rest";
  auto* image = ground->sceneObject().GetComponent<eng::ui::Image>();
  ASSERT_TRUE(image);
  EXPECT_EQ(image->color().a, 1.0f);
  EXPECT_TRUE(image->raycastTarget);
  EXPECT_TRUE(legibility::Inside(canvas, replay_test::RectOf(ground->sceneObject())));

  // Each problem becomes a failure of its own and the loop goes on, so one run lists them all.
  for (const std::string& problem : replay_test::ScreenProblems(root, canvas, EditorPhrases())) ADD_FAILURE() << problem;

  // The bottom row: page controls, then contents, auto fill and save, left to right in one band.
  std::vector<eng::Rect> row;
  for (const char* name : {"PrevButton", "NextButton", "ConfirmButton", "AutoEditButton", "SaveButton"}) {
    eng::Transform* button = root.transform().Find(name);
    ASSERT_TRUE(button) << name;
    row.push_back(replay_test::RectOf(button->sceneObject()));
  }
  // Neighbours are compared in pairs, starting at 1 so that i - 1 exists. The names above are
  // therefore listed in the expected screen order. Edges may touch, and centres may differ by half
  // a unit.
  for (size_t i = 1; i < row.size(); ++i) {
    EXPECT_LE(row[i - 1].xMax(), row[i].xMin()) << i;
    EXPECT_NEAR(row[i - 1].center().y, row[i].center().y, 0.5f) << i;
  }
  EXPECT_EQ(view.m_StorageButton->m_Label->text(), "Save");
}

// ---- cells ------------------------------------------------------------------------------------------------------------

struct CountCase {
  const char* name;
  EditPlace place;
  // num is the copies owned, settingNum how many of those are in the deck, and sameCardNum how
  // many cards in the deck share the basic card. With 0 and 3, other printings already fill the
  // allowance.
  int32_t num, settingNum, sameCardNum;
  bool banned, notOrg;
  std::string count;  // the face's count text, list cells only
  // Expected visibility of the marks. The banned mark has no column because it must follow the
  // banned input in every row, deck cells included.
  bool add, limit, cover, faction;
};

TEST(DeckEditCardView, TheCountAreaShowsWhatMayStillBeAdded) {
  // The list count is num - settingNum, e.g. 3 - 1 = 2. The rows also fix which mark wins: banned
  // hides the add, limit and faction marks, and a full allowance of three hides the faction mark.
  // In the third row two copies are still free, yet the limit shows because sameCardNum is 3.
  const std::vector<CountCase> cases = {
      {"one of three in", EditPlace::DECK_EDIT_CARDLIST, 3, 1, 1, false, false, "2", true, false, false, false},
      {"all three in", EditPlace::DECK_EDIT_CARDLIST, 3, 3, 3, false, false, "0", false, true, true, false},
      {"none owned in, basic full", EditPlace::DECK_EDIT_CARDLIST, 2, 0, 3, false, true, "2", false, true, true, false},
      {"basic full, banned", EditPlace::DECK_EDIT_CARDLIST, 2, 0, 3, true, false, "2", false, false, false, false},
      {"banned, other faction", EditPlace::DECK_EDIT_CARDLIST, 3, 1, 1, true, true, "2", false, false, false, false},
      {"other faction", EditPlace::DECK_EDIT_CARDLIST, 3, 0, 0, false, true, "3", false, false, false, true},
      {"deck cell", EditPlace::DECK_EDIT_INDECK, 3, 3, 3, true, true, "", false, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EditorWorld w;
    w.texts->texts["Card_SetInDeckNum"] = "in {0}";
    DeckEditCardView& cell = w.ListCell();
    cell.Setup(w.owner.get(), EditItem(101, c.place, c.num, c.settingNum, c.sameCardNum, ItemState::SelectOff, c.banned, c.notOrg),
               nullptr, nullptr);
    // cardView() is null until the face has loaded some frames after Setup. The count text is read
    // through it, hence an assertion that ends the test.
    ASSERT_TRUE(w.UntilFace(cell));
    if (!c.count.empty()) {
      EXPECT_EQ(cell.cardView()->m_cardNumText->text(), c.count);
    }
    EXPECT_EQ(Shown(cell.m_AddTypeObject), c.add);
    if (c.add) {
      EXPECT_EQ(cell.m_AddTypeText->text(), "in " + std::to_string(c.sameCardNum));
    }
    EXPECT_EQ(Shown(cell.m_AddLimitTypeObject), c.limit);
    EXPECT_EQ(Shown(cell.m_CardCover), c.cover);
    // The cover dims the card (the deck road's editor showed two blank white cells where cards were all in the
    // deck), and a mark's words read on its shade over a light face.
    for (const eng::SceneObject* mark : {cell.m_CardCover.get(), cell.m_AddTypeObject.get()}) {
      // Read whether or not the mark is shown, so the limits hold in every row: alpha below 0.8
      // lets the card show through, and a colour sum below 0.5 keeps the shade dark.
      const auto* shade = mark->GetComponent<eng::ui::Image>();
      ASSERT_NE(shade, nullptr);
      EXPECT_LT(shade->color().a, 0.8f) << mark->name();
      EXPECT_LT(shade->color().r + shade->color().g + shade->color().b, 0.5f) << mark->name();
    }
    if (c.add) {
      const eng::Color shade = cell.m_AddTypeObject->GetComponent<eng::ui::Image>()->color();
      // White is the lightest face possible, so the shade over it is the brightest ground the
      // words can get. An empty string means no problem was found.
      EXPECT_EQ(legibility::Problems(*cell.m_AddTypeText, legibility::Over(shade, eng::Color(1, 1, 1, 1))), "");
    }
    EXPECT_EQ(Shown(cell.m_NotOrgObject), c.faction);
    EXPECT_EQ(Shown(cell.m_BannedTypeObject), c.banned);
    EXPECT_FALSE(Shown(cell.m_HaveObjects[0]));
  }
}

TEST(DeckEditCardView, ASelectionPlaysOnlyWhenItChangesWhileInAndOutAlwaysPlay) {
  EditorWorld w;
  DeckEditCardView& cell = w.ListCell();
  eng::SceneObject& area = eng::CreateObject("Contents", &w.holder->transform(), true);
  auto item = EditItem(101, EditPlace::DECK_EDIT_INDECK, 1, 1, 1, ItemState::SelectOn);
  cell.Setup(w.owner.get(), item, &area.transform(), nullptr);
  ASSERT_TRUE(w.UntilFace(cell));
  w.host.Frames(3);
  Vantor::DeckCardAnimation& front = *cell.m_Animator;
  EXPECT_EQ(CurrentState(front), "SelectOn");
  // Idle is forced so that a replay would be seen. The item is still SelectOn, as at Setup, so
  // Reload must leave the animator alone.
  front.animator()->Play("Idle");
  cell.Reload();
  w.host.Frames(3);
  EXPECT_EQ(CurrentState(front), "Idle");

  // CardIn is a one-time request: Reload plays it and settles the item on SelectOff, so the
  // request does not stay in the item. CardOut further down settles on SelectOn instead.
  item->state = ItemState::CardIn;
  cell.Reload(item);
  w.host.Frames(3);
  EXPECT_EQ(area.transform().childCount(), 1);  // the copy flying in
  EXPECT_EQ(item->state, ItemState::SelectOff);
  EXPECT_EQ(cell.cellState(), DeckEditCardView::State::Wait);
  w.host.Seconds(0.5);
  EXPECT_EQ(area.transform().childCount(), 0);

  item->state = ItemState::CardOut;
  cell.Reload(item);
  w.host.Frames(3);
  EXPECT_EQ(item->state, ItemState::SelectOn);
  EXPECT_EQ(CurrentState(front), "SelectOn");
}

TEST(DeckEditCardView, SelectOffLeavesAPendingSelectOnWhileTheOthersClearIt) {
  EditorWorld w;
  DeckEditCardView& cell = w.ListCell();
  Vantor::DeckCardAnimation& front = *cell.m_Animator;
  eng::anim::Animator& animator = *front.animator();
  // No frame may run between these calls, since an animator update could consume a trigger before
  // it is read. SelectOff sets its flag beside SelectOn, whereas CardOut resets both before
  // setting Out.
  front.SelectOn();
  front.SelectOff();
  EXPECT_TRUE(animator.GetBool("SelectOn"));
  EXPECT_TRUE(animator.GetBool("SelectOff"));
  front.CardOut();
  EXPECT_FALSE(animator.GetBool("SelectOn"));
  EXPECT_FALSE(animator.GetBool("SelectOff"));
  EXPECT_TRUE(animator.GetBool("Out"));
}

TEST(DeckEditView, ANewSelectionPlaysOnlyOnTheCellOfTheChosenCard) {
  EditorWorld w;
  w.OpenEditor();
  DeckEditView& view = w.View();
  auto model = EditModel(3, 3);
  model->deckListItems[0]->state = ItemState::SelectOn;
  view.Setup(w.editor.get(), model, {}, true, false);
  ASSERT_TRUE(w.host.RunUntil([&] { return view.deckCards()[2]->cardView() != nullptr; }, kFrames));
  w.host.Frames(3);
  EXPECT_EQ(CurrentState(*view.deckCards()[0]->m_Animator), "SelectOn");

  // The editor's selection: everything off, then the new item on.
  view.OnChangeCardViewSelectOff();
  w.host.Frames(3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(view.deckCards()[i]->data()->state, ItemState::SelectOff) << i;
  EXPECT_EQ(CurrentState(*view.deckCards()[0]->m_Animator), "SelectOff");
  // With all three forced to Idle, a cell that plays anything leaves that state and one left alone
  // stays in it.
  for (int i = 0; i < 3; ++i) view.deckCards()[i]->m_Animator->animator()->Play("Idle");
  // A new object for card 1001, the id EditModel gives to index 1. The cell is thus found by card
  // and not by item identity, and the pointer comparison below shows that it takes over the new
  // object.
  auto chosen = EditItem(1001, EditPlace::DECK_EDIT_INDECK, 1, 1, 1, ItemState::SelectOn);
  view.OnChangeCardViewAll(chosen);
  w.host.Frames(3);
  EXPECT_EQ(view.deckCards()[1]->data(), chosen);
  EXPECT_EQ(CurrentState(*view.deckCards()[1]->m_Animator), "SelectOn");
  EXPECT_EQ(CurrentState(*view.deckCards()[0]->m_Animator), "Idle");
  EXPECT_EQ(CurrentState(*view.deckCards()[2]->m_Animator), "Idle");
}

// ---- drag and drop ------------------------------------------------------------------------------------------------------

struct DragWorld : EditorWorld {
  // Order matters: Screen reads the camera, a null pointer until DeckAreaUnderCamera has made it.
  // The collider is 200 wide and high around the origin and so reaches 100 to each side, which
  // puts the origin inside and (300, 300) outside.
  DragWorld() {
    OpenEditor();
    DeckAreaUnderCamera();
    inside = Screen({0, 0, 0});
    outside = Screen({300, 300, 0});
  }
  // A list cell of the page and a deck cell of the view, with what they raise.
  DeckEditCardView& ListCellOfEditor() {
    DeckEditCardView& cell = ListCell();
    cell.Setup(editor.get(), EditItem(101, EditPlace::DECK_EDIT_CARDLIST, 3), nullptr, editor.get());
    cell.SetDragEvent(nullptr);
    Record(cell);
    return cell;
  }
  DeckEditCardView& DeckCellOfEditor() {
    View().Setup(editor.get(), EditModel(1, 1), {}, true, false);
    DeckEditCardView& cell = *View().deckCards()[0];
    Record(cell);
    return cell;
  }
  void Record(DeckEditCardView& cell) {
    // Both events go into one list, which keeps their order. The listeners hold this world's
    // address, so it must outlive whatever the cell still raises.
    cell.onDragStart.AddListener([this](Vantor::CardDetailViewModel& m) { trace.push_back("start " + std::to_string(m.cardId)); });
    cell.onDragEnd.AddListener([this](Vantor::CardDetailViewModel& m) { trace.push_back("end " + std::to_string(m.cardId)); });
  }
  std::vector<std::string> trace;
  eng::Vector2 inside, outside;
};

TEST(DeckEditCardDrag, AListCardDroppedOnTheDeckAreaIsReported) {
  DragWorld w;
  DeckEditCardView& cell = w.ListCellOfEditor();
  eng::testing::LogCapture log;
  // Pressed outside, moved 30 up to begin the drag, then held over the deck area without letting
  // go, so that the state in mid-drag can be examined.
  EditorWorld::Drag(cell, w.outside, w.outside + eng::Vector2{0, 30}, w.inside, false);
  ASSERT_TRUE(cell.dragObject());
  EXPECT_EQ(&cell.dragObject()->transform().parent()->sceneObject(), &w.ui->sceneObject());
  EXPECT_TRUE(cell.flag().HasFlag(DeckEditCardView::Flag::InDeckArea));
  // The editor is asked once for the whole drag, although the pointer has moved twice.
  EXPECT_EQ(w.editor->asked, (std::vector<int32_t>{101}));
  EXPECT_TRUE(std::find(w.sound->requests.begin(), w.sound->requests.end(), "PlaySe:SE:CzuzAdainGrab") !=
              w.sound->requests.end());
  eng::Touch t;
  t.position = w.inside;
  cell.GetComponent<kit::gesture::TransformGesture>()->PointerReleased(t, false, 0.1);
  EXPECT_FALSE(cell.dragObject());
  EXPECT_EQ(w.trace, (std::vector<std::string>{"start 101", "end 101"}));
  EXPECT_TRUE(log.Contains("DeckEditCardPresenter ドラッグ開始"));
  EXPECT_TRUE(log.Contains("Deck In"));
}

TEST(DeckEditCardDrag, DropsBackOnTheirOwnSideRaiseNothing) {
  {
    // onDragEnd reports a card that changed sides, not the mere end of a gesture, so the trace
    // stops at the start event. The point of release decides: this list card even begins over the
    // deck area. Each block's world is gone before the next is made, as they share the static UI
    // camera pointer.
    DragWorld w;
    DeckEditCardView& cell = w.ListCellOfEditor();
    EditorWorld::Drag(cell, w.inside, w.inside + eng::Vector2{0, 30}, w.outside);
    EXPECT_EQ(w.trace, (std::vector<std::string>{"start 101"}));
  }
  {
    DragWorld w;
    DeckEditCardView& cell = w.DeckCellOfEditor();
    EditorWorld::Drag(cell, w.inside, w.inside + eng::Vector2{0, 30}, w.inside);
    EXPECT_EQ(w.trace, (std::vector<std::string>{"start 1000"}));
  }
}

TEST(DeckEditCardDrag, ADeckCardDraggedOutStopsTheDeckScrollUntilItIsDropped) {
  DragWorld w;
  DeckEditCardView& cell = w.DeckCellOfEditor();
  eng::testing::LogCapture log;
  EditorWorld::Drag(cell, w.inside, w.inside + eng::Vector2{0, 30}, w.outside, false);
  // The deck must not scroll under a held card, and the release has to switch scrolling back on,
  // or the deck would stay stuck after a drag.
  EXPECT_FALSE(w.View().m_DeckScrollRect->canScroll);
  EXPECT_FALSE(cell.flag().HasFlag(DeckEditCardView::Flag::InDeckArea));
  // A flick the release began is cancelled with the drop.
  eng::Touch press;
  // This begins a page flick while the card is still held. If the drop did not cancel it, one
  // release could both move the card and turn the page.
  press.position = {600, 300};
  w.View().m_FlickGesture->PointerPressed(press, 0);
  eng::Touch t;
  t.position = w.outside;
  cell.GetComponent<kit::gesture::TransformGesture>()->PointerReleased(t, false, 0.1);
  EXPECT_TRUE(w.View().m_DeckScrollRect->canScroll);
  EXPECT_EQ(w.View().m_FlickGesture->state(), kit::gesture::GestureState::Cancelled);
  EXPECT_EQ(w.trace, (std::vector<std::string>{"start 1000", "end 1000"}));
  EXPECT_TRUE(log.Contains("Deck Out"));
}

TEST(DeckEditCardDrag, RefusedOrSidewaysStartsMakeNoDrag) {
  {
    DragWorld w;
    // Set before the drag, because the answer is taken when it starts: a refusal leaves neither an
    // event nor a drag object.
    w.editor->allowAdd = false;
    DeckEditCardView& cell = w.ListCellOfEditor();
    EditorWorld::Drag(cell, w.outside, w.outside + eng::Vector2{0, 30}, w.inside);
    EXPECT_TRUE(w.trace.empty());
    EXPECT_FALSE(cell.dragObject());
  }
  {
    DragWorld w;
    DeckEditCardView& cell = w.DeckCellOfEditor();
    // 30 across against 12 up is mainly sideways, which is left to the deck's scrolling. The
    // accepted starts in the other tests go straight up by 30.
    EditorWorld::Drag(cell, w.inside, w.inside + eng::Vector2{30, 12}, w.outside);
    EXPECT_TRUE(w.trace.empty());
    EXPECT_TRUE(w.View().m_DeckScrollRect->canScroll);
  }
}

}  // namespace
