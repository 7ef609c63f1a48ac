/*
 * Tests the story's area screen and its stage carousel: which area and stage open first, how
 * paging wraps, which screens a tap leads to, and what the cells show while they scroll.
 * StageWorld opens the screen on a model built from a progress value and records the commands the
 * screen sends to the map, so many tests clear that record, act and compare the whole list.
 * Scrolling, card turns and card loading take time, so the tests run the host before they look.
 * The last tests check that the demo's texts can be read and that its pictures exist.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "features/story/map/MapSettings.h"
#include "features/deck/detail/CardDetailPresenter.h"
#include "features/story/StageWorld.h"
#include "features/story/map/AreaSelectScrollView.h"
#include "support/KeyTexts.h"
#include "platform/engine/ui/Assets.h"
#include "support/Legibility.h"
#include "ui/dialog/SystemDialogPresenter.h"
#include "ui/layouts/ReadableLayouts.h"

namespace {

using namespace stage_test;
using Vantor::UI::AreaSelectPresenter;
using Vantor::UI::AreaSelectScrollCell;
using Vantor::UI::AreaSelectScrollCellData;
using Vantor::UI::AreaSelectScrollView;
using Vantor::UI::AreaSelectView;
using Vantor::UI::StoryProgressModel;
using Vantor::UIEvent::PageAction;
using AreaState = AreaSelectPresenter::State;
using Vantor::MapControllData;

// Reads the carousel's data and not its cells, so stages scrolled out of sight are included.
std::vector<int32_t> CarouselOrder(const AreaSelectView& view) {
  std::vector<int32_t> out;
  for (const AreaSelectScrollCellData& d : view.m_StageSelectScrollView->ItemsSource()) out.push_back(d.stageIndex);
  return out;
}

// Needs a screen whose view is loaded.
AreaSelectScrollView& Carousel(AreaSelectPresenter& p) { return *p.view()->m_StageSelectScrollView; }

// The shown cell of a stage.
AreaSelectScrollCell* CellOf(AreaSelectPresenter& p, int32_t stageIndex) {
  // A hidden cell can keep the index of a stage it showed before, so only visible cells count.
  // Null means the stage has no cell on show at the moment.
  for (const auto& cell : Carousel(p).cellList())
    if (cell && cell->IsVisible() && cell->index() == stageIndex) return cell.get();
  return nullptr;
}

// Area 1 of five stages, three cleared: stage 4 is centred with its reward card loaded.
AreaSelectPresenter& OpenWithCentredCard(StageWorld& w) {
  // The values are the world, the number of areas done and the number of stages done in the next
  // area. Three stages done makes stage 4 the latest one.
  const StoryProgressModel progress{1, 0, 3};
  AreaSelectPresenter& p = w.OpenAreas(MakeWorld(1, {1}, 5, progress), progress);
  // Longer than the half-second scroll, so the opening movement is over before the card is looked
  // for.
  w.host.Seconds(0.6);
  // The result of the wait is not returned; callers assert the cell and its card themselves.
  w.host.RunUntil([&] {
    AreaSelectScrollCell* cell = CellOf(p, 4);
    return cell && cell->HasCardSlot() && cell->cardSlot().entity();
  }, kStageFrames);
  return p;
}

// False as well while the screen has no state machine yet.
bool InState(AreaSelectPresenter& p, AreaState s) { return p.selectState() && p.selectState()->IsState(static_cast<int>(s)); }

// The expected map command, with its numbers in the order world, area, stage; commands are
// compared as a whole.
MapControllData Command(Event e, int32_t world, int32_t area, int32_t stage) { return {e, world, area, stage}; }

// The selection is the step after the progress: {1, 1, 4} has area 1 done and four stages of area
// 2, so area 2 and stage 5 open. With {1, 3, 0} there is no fourth area, so the screen falls back
// to the last stage of area 3. The count covers cleared battles only: with stages 1 to 3 done,
// battles 1 and 3 give 2/3, as stage 2 is no battle.
TEST(AreaSelect, OpeningSelectsTheLatestStageOfTheLatestAreaAndCountsItsClearedBattles) {
  struct Case {
    const char* name;
    StoryProgressModel progress;
    int32_t area, stage;
    const char* count;
    std::vector<int32_t> order;
  };
  // Three areas of five stages: battles are stages 1, 3 and 4.
  const Case cases[] = {
      {"nothing cleared", {1, 0, 0}, 1, 1, "0/3", {1}},
      {"three stages of the first area", {1, 0, 3}, 1, 4, "2/3", {4, 3, 2, 1}},
      {"all but the last stage of area 2", {1, 1, 4}, 2, 5, "3/3", {5, 4, 3, 2, 1}},
      {"the last area just reached", {1, 2, 0}, 3, 1, "0/3", {1}},
      {"the whole world", {1, 3, 0}, 3, 5, "3/3", {5, 4, 3, 2, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh world for each case, so that no command or open screen carries over.
    StageWorld w;
    AreaSelectPresenter& p = w.OpenAreas(MakeWorld(1, {1, 2, 3}, 5, c.progress), c.progress);
    EXPECT_EQ(p.selectAreaIndex, c.area);
    EXPECT_EQ(p.maxAreaIndex, c.area);
    EXPECT_EQ(p.selectStageIndex, c.stage);
    AreaSelectView& view = *p.view();
    EXPECT_EQ(view.m_BattleCount->text(), c.count);
    EXPECT_EQ(CarouselOrder(view), c.order) << "the opened stages, latest first";
    EXPECT_EQ(view.m_ChapterText->text(), "Area" + std::to_string(c.area));
    EXPECT_EQ(view.m_SubTitle->text(), "Sub" + std::to_string(c.area));
    EXPECT_EQ(view.m_BackButton->m_Label->text(), "Common_Back");
    EXPECT_EQ(view.m_LatestButton->m_Label->text(), "World_LatestStageButton");
    // The paging cursor needs at least two opened areas, so it stays hidden in area 1 here.
    EXPECT_EQ(view.m_SelectCursor->activeSelf(), c.area > 1);
    EXPECT_EQ(view.m_NaviCharacterViewItem->m_CharacterName->text(), "Navi" + std::to_string(c.stage));
    EXPECT_EQ(Vantor::CardListTests::ListWorld::FirstChild(view.m_NaviCharacterViewItem->m_CharacterAnchor.get()), "Stand");
    ASSERT_FALSE(w.commands.empty());
    // Only the first command is compared, because it must already name the opening selection.
    EXPECT_EQ(w.commands.front(), Command(Event::OnSelectStage, 1, c.area, c.stage));
  }
}

// Area 4 has two stages done, of which only stage 1 is a battle, so it counts 1/3. Areas 1 and 2
// lie before it and count 3/3, while their selected stage is still 2 + 1 = 3.
TEST(AreaSelect, PagingWrapsOverTheOpenedAreasAndAnEarlierAreaCountsAllItsBattles) {
  StageWorld w;
  // Area 3 has no stages, so the model leaves it out: the areas are 1, 2 and 4, area 4 in progress.
  const StoryProgressModel progress{1, 3, 2};
  AreaSelectPresenter& p = w.OpenAreas(MakeWorld(1, {1, 2, 4}, 5, progress), progress);
  ASSERT_EQ(p.selectAreaIndex, 4);
  EXPECT_EQ(p.maxAreaIndex, 4);
  AreaSelectView& view = *p.view();
  struct Step {
    PageAction action;
    int32_t area, stage;
    const char* count;
  };
  // The steps build on each other: from area 4 they lead to 2, 4, 1, 4 and stay at 4. The last one
  // shows that First does not move to the first area.
  const Step steps[] = {
      {PageAction::Prev, 2, 3, "3/3"},  // the neighbour below 4 is 2; an earlier area selects stageProgress + 1
      {PageAction::Next, 4, 3, "1/3"},
      {PageAction::Next, 1, 3, "3/3"},  // past the highest wraps to the first
      {PageAction::Prev, 4, 3, "1/3"},  // below the first wraps to the highest
      {PageAction::First, 4, 3, "1/3"},
  };
  for (const Step& s : steps) {
    // Cleared at every step, so the comparison below also proves that one page change sends
    // exactly one command.
    w.commands.clear();
    view.m_OnSelectChapter.Invoke(s.action);
    EXPECT_EQ(p.selectAreaIndex, s.area);
    EXPECT_EQ(p.selectStageIndex, s.stage);
    EXPECT_EQ(view.m_BattleCount->text(), s.count);
    EXPECT_EQ(view.m_ChapterText->text(), "Area" + std::to_string(s.area));
    EXPECT_EQ(w.commands, (std::vector<MapControllData>{Command(Event::OnSelectStage, 1, s.area, s.stage)}));
  }
  // In area 1 every stage is open, and the selection scrolls to stage 3, the third of 5 4 3 2 1.
  view.OnPressNextChapter();
  ASSERT_EQ(p.selectAreaIndex, 1);
  w.host.Seconds(0.6);
  // Positions count from 0 in the order 5 4 3 2 1, so stage 3 sits at 2.
  EXPECT_FLOAT_EQ(Carousel(p).scroller()->Position(), 2);

  // The latest button brings back the area in progress.
  w.commands.clear();
  // Pressed while area 1 is selected, so the return to area 4 is a real change.
  view.OnPressLatest();
  EXPECT_EQ(p.selectAreaIndex, 4);
  EXPECT_EQ(w.commands, (std::vector<MapControllData>{Command(Event::OnSelectStage, 1, 4, 3)}));
}

// Area 2 exists in the world but is not open yet. Wrapping over the single opened area leads back
// to area 1 in both directions, and the stage stays at 1 + 1 = 2.
TEST(AreaSelect, OneOpenedAreaHidesThePagingAndStaysPut) {
  StageWorld w;
  const StoryProgressModel progress{1, 0, 1};
  AreaSelectPresenter& p = w.OpenAreas(MakeWorld(1, {1, 2}, 3, progress), progress);
  EXPECT_FALSE(p.view()->m_SelectCursor->activeSelf());
  p.view()->OnPressPrevChapter();
  EXPECT_EQ(p.selectAreaIndex, 1);
  p.view()->OnPressNextChapter();
  EXPECT_EQ(p.selectAreaIndex, 1);
  EXPECT_EQ(p.selectStageIndex, 2);
}

// Opens world 1 at `progress` over two areas of three stages, lets the first frames of SELECT run and
// tells whether the one-time dialog came; the screen is closed again.
bool OpensWithDialog(StageWorld& w, StoryProgressModel progress, int32_t eventId = 0) {
  AreaSelectPresenter& p = w.OpenAreas(MakeWorld(1, {1, 2}, 3, progress, eventId), progress);
  // Turns empty when the screen is destroyed, which the end of this function waits for; p itself
  // must not be used after that.
  NodeRef<AreaSelectPresenter> ref(&p);
  // The dialog opens from the running state and not inside OpenAreas, so its absence means
  // something only after a few frames.
  w.host.Frames(3);
  auto* dialog = w.Front<Vantor::SystemDialogPresenter>(UIType::SystemDialog);
  const bool shown = dialog != nullptr;
  if (dialog) {
    EXPECT_EQ(dialog->model->titleLabel, "World_LastStageClearTitle");
    EXPECT_EQ(dialog->model->messageLabel, "World_LastStageClearMessage");
    EXPECT_TRUE(InState(p, AreaState::LastStageClear));
    // The screen stays in LastStageClear while the dialog is open and takes input again only after
    // it has gone.
    dialog->Close(nullptr, false);
    EXPECT_TRUE(w.UntilGone(UIType::SystemDialog));
    EXPECT_TRUE(w.host.RunUntil([&] { return InState(p, AreaState::WaitSelect); }, kStageFrames));
  }
  // Waiting for the screen to go lets a caller open the next one in the same world without finding
  // the old one in front.
  p.view()->OnPressBack();
  EXPECT_TRUE(w.host.RunUntil([&] { return !ref; }, kStageFrames));
  return shown;
}

// The memory is a comma-separated list of world ids in the player preferences. A first fully
// cleared visit adds the world and shows the dialog, a second finds it listed and stays quiet, and
// a visit with open stages takes it off so that the next clear counts again.
TEST(AreaSelect, TheClearedWorldDialogShowsOncePerClearAndEventWorldsLeaveTheMemoryAlone) {
  StageWorld w;
  using Prefs = Vantor::PlayerPrefsController;
  // World 7 is there from the start to show that adding and removing world 1 leaves other entries
  // alone.
  Prefs::SaveWorldLastStageClear("7");
  // Of two areas with three stages, cleared has both areas done, while growing has area 1 and two
  // stages of area 2.
  const StoryProgressModel cleared{1, 2, 0}, growing{1, 1, 2};
  EXPECT_TRUE(OpensWithDialog(w, cleared));
  EXPECT_EQ(Prefs::LoadWorldLastStageClaer(), "7,1");
  EXPECT_FALSE(OpensWithDialog(w, cleared)) << "once per world";
  EXPECT_EQ(Prefs::LoadWorldLastStageClaer(), "7,1");
  EXPECT_FALSE(OpensWithDialog(w, growing));
  EXPECT_EQ(Prefs::LoadWorldLastStageClaer(), "7") << "a visit not fully cleared forgets the world only";
  EXPECT_TRUE(OpensWithDialog(w, cleared)) << "cleared again";
  EXPECT_EQ(Prefs::LoadWorldLastStageClaer(), "7,1");

  // A blank entry shows two things: the event visit leaves it untouched, and the later normal
  // visit gives "1" without a leading blank or comma.
  Prefs::SaveWorldLastStageClear(" ");
  w.commands.clear();
  // The progress is the fully cleared one, so only the event id can be what holds the dialog back.
  EXPECT_FALSE(OpensWithDialog(w, cleared, 5));
  EXPECT_EQ(Prefs::LoadWorldLastStageClaer(), " ") << "an event world neither reads nor writes the list";
  // Leaving an event world must not send the map to the world select, although the helper presses
  // Back as usual.
  for (const MapControllData& c : w.commands) EXPECT_NE(c.mapEvent, Event::ReturnWorldSelect);
  EXPECT_TRUE(OpensWithDialog(w, cleared)) << "a blank list holds no world";
  EXPECT_EQ(Prefs::LoadWorldLastStageClaer(), "1");
}

// The command carries zeros for world, area and stage because nothing is selected any more. It is
// expected right after the press, before the screen has finished closing.
TEST(AreaSelect, BackClosesAndSendsTheMapToTheWorldSelect) {
  StageWorld w;
  const StoryProgressModel progress{1, 0, 1};
  AreaSelectPresenter& p = w.OpenAreas(MakeWorld(1, {1}, 3, progress), progress);
  NodeRef<AreaSelectPresenter> ref(&p);
  w.commands.clear();
  p.view()->OnPressBack();
  EXPECT_EQ(w.commands, (std::vector<MapControllData>{Command(Event::ReturnWorldSelect, 0, 0, 0)}));
  EXPECT_TRUE(w.host.RunUntil([&] { return !ref; }, kStageFrames));
}

// Both taps come before a frame runs. The stage opens first and the card tap is kept, so the card
// detail follows as soon as the stage screen is closed.
TEST(AreaSelect, AStageTapBeatsACardTapOfTheSameFrameAndTheMapFollowsBothScreens) {
  StageWorld w;
  const StoryProgressModel progress{1, 0, 3};
  AreaSelectPresenter& p = w.OpenAreas(MakeWorld(1, {1}, 5, progress), progress);
  w.commands.clear();
  auto card = Vantor::CardListTests::MasterCard(Vantor::CardListTests::kWall);
  // Stage 3 is a battle and leads to the stage select screen.
  p.view()->OnSelectStage(3);
  p.view()->OnPressCardDetail(*card);
  ASSERT_TRUE(w.UntilOpen(UIType::Stage_Select));
  // Checked while the stage screen is open, to show that the two screens do not open together.
  EXPECT_EQ(w.Front(UIType::Card_Detail), nullptr);
  auto* select = w.Front<Vantor::UI::StageSelectPresenter>(UIType::Stage_Select);
  EXPECT_EQ(select->selectStage->stageIndex, 3);
  EXPECT_EQ(select->selectArea->areaIndex, 1);
  // Opening the stage sends the detail command once; the waiting card tap sends nothing.
  EXPECT_EQ(w.commands, (std::vector<MapControllData>{Command(Event::OnSelectStageDetail, 1, 1, 3)}));

  select->view()->OnPressBack();
  ASSERT_TRUE(w.UntilOpen(UIType::Card_Detail));
  // On the way back the map returns from the stage's detail to the plain selection of the same
  // stage.
  EXPECT_EQ(w.commands.back(), Command(Event::OnSelectStage, 1, 1, 3));
  auto* detail = w.Front<Vantor::CardDetailPresenter>(UIType::Card_Detail);
  EXPECT_EQ(detail->place, Vantor::ConstDefines::CardDetailPlace::PACK_CARDS);
  EXPECT_EQ(detail->model->cardId, Vantor::CardListTests::kWall);
  EXPECT_EQ(detail->model->cardDisplayType, Vantor::ConstDefines::CardDisplayType::Type_11);
  // The detail is opened for the one tapped card, without a list of further cards.
  EXPECT_TRUE(detail->models.empty());
  detail->Close(nullptr, false);
  EXPECT_TRUE(w.host.RunUntil([&] { return InState(p, AreaState::WaitSelect); }, kStageFrames));

  // A story stage opens the scenario screen.
  p.view()->OnSelectStage(2);
  ASSERT_TRUE(w.UntilOpen(UIType::Stage_Scenario));
  EXPECT_EQ(w.Front<Vantor::UI::ScenarioSelectPresenter>(UIType::Stage_Scenario)->selectStage->stageIndex, 2);
}

// An unknown stage type must not leave the screen stuck: no screen opens, no command goes out, and
// a later tap on stage 1 works as usual.
TEST(AreaSelect, AStageOfAnotherTypeOpensNothingAndWaitsAgain) {
  StageWorld w;
  const StoryProgressModel progress{1, 0, 3};
  auto world = MakeWorld(1, {1}, 5, progress);
  // The value lies outside the types the screen handles. It is set before the screen opens, so the
  // screen sees it from the start.
  world->areaViewModels.Find(1)->stageViewModels.Find(2)->stageType = static_cast<Vantor::UI::StageType>(9);
  AreaSelectPresenter& p = w.OpenAreas(world, progress);
  w.commands.clear();
  p.view()->OnSelectStage(2);
  w.host.Frames(3);
  EXPECT_TRUE(InState(p, AreaState::WaitSelect));
  EXPECT_EQ(w.Front(UIType::Stage_Select), nullptr);
  EXPECT_EQ(w.Front(UIType::Stage_Scenario), nullptr);
  EXPECT_TRUE(w.commands.empty());
  p.view()->OnSelectStage(1);
  EXPECT_TRUE(w.UntilOpen(UIType::Stage_Select));
}

// The cells run 4 3 2 1, so stage 4 starts in the centre at position 0 and a tap on stage 3
// scrolls to position 1.
TEST(AreaStageCarousel, AnOffCentreTapScrollsForHalfASecondAndASecondTapOpensTheStage) {
  StageWorld w;
  const StoryProgressModel progress{1, 0, 3};
  AreaSelectPresenter& p = w.OpenAreas(MakeWorld(1, {1}, 5, progress), progress);
  // Lets the opening scroll end, as otherwise the checks for movement below could see that one.
  w.host.Seconds(0.6);
  AreaSelectScrollCell* third = CellOf(p, 3);
  ASSERT_NE(third, nullptr);
  EXPECT_FALSE(third->isCenter());
  ASSERT_NE(CellOf(p, 4), nullptr);
  EXPECT_TRUE(CellOf(p, 4)->isCenter());
  w.commands.clear();

  third->OnPressCell();
  EXPECT_TRUE(Carousel(p).scroller()->isScrolling());
  // After 0.3 seconds the scroll must still run, and after 0.6 it must be over, which puts the
  // half second between the two checks.
  w.host.Seconds(0.3);
  EXPECT_TRUE(Carousel(p).scroller()->isScrolling()) << "half a second";
  w.host.Seconds(0.3);
  EXPECT_FALSE(Carousel(p).scroller()->isScrolling());
  EXPECT_FLOAT_EQ(Carousel(p).scroller()->Position(), 1);
  EXPECT_TRUE(third->isCenter());
  EXPECT_EQ(p.selectStageIndex, 3);
  EXPECT_EQ(p.view()->m_NaviCharacterViewItem->m_CharacterName->text(), "Navi3");
  EXPECT_EQ(w.commands, (std::vector<MapControllData>{Command(Event::OnSelectStage, 1, 1, 3)}));
  EXPECT_EQ(w.Front(UIType::Stage_Select), nullptr) << "the first tap only scrolls";
  // The centred cell is drawn over the others.
  w.host.Frame();
  // The highest sibling index among the cells belongs to the one drawn last, in front of the rest.
  int top = -1;
  for (const auto& cell : Carousel(p).cellList()) top = std::max(top, cell->transform().GetSiblingIndex());
  EXPECT_EQ(third->transform().GetSiblingIndex(), top);

  // The cell is now in the centre, so the same press opens the stage instead of scrolling.
  third->OnPressCell();
  EXPECT_TRUE(w.UntilOpen(UIType::Stage_Select));

  // Outside the list nothing scrolls.
  w.host.Seconds(0.6);
  const float at = Carousel(p).scroller()->Position();
  // Four stages use the indices 0 to 3, so 4 is the first one past the end and -1 the first one
  // before the start.
  for (int32_t index : {-1, 4, 99}) {
    Carousel(p).UpdateSelection(index);
    EXPECT_FALSE(Carousel(p).scroller()->isScrolling()) << index;
    EXPECT_FLOAT_EQ(Carousel(p).scroller()->Position(), at);
  }
}

// The band reaches half an interval to both sides of the offset: 0.5 - 0.125 = 0.375 and 0.5 +
// 0.125 = 0.625. Both ends are exact in binary floating point, so the test can ask for them
// without a tolerance.
TEST(AreaStageCarousel, TheCentreBandIncludesBothEnds) {
  Vantor::UI::AreaSelectScrollViewContext context;
  context.interval = 0.25f;
  context.offset = 0.5f;
  const std::pair<float, bool> cases[] = {{0.375f, true}, {0.625f, true}, {0.5f, true}, {0.37f, false}, {0.63f, false}};
  for (const auto& [position, in] : cases) EXPECT_EQ(context.IsCenter(position), in) << position;
}

// A cell speaks up only when it crosses the edge of the band. Entering sends a command to the map
// and turns the card face up; leaving only tells the cell's listeners and turns the card away.
TEST(AreaStageCarousel, TheBandReportsOnlyItsEdgesAndTheCardTurnsAndFadesWithThem) {
  StageWorld w;
  AreaSelectPresenter& p = OpenWithCentredCard(w);
  AreaSelectScrollCell* cell = CellOf(p, 4);
  ASSERT_NE(cell, nullptr);
  ASSERT_TRUE(cell->cardSlot().entity());
  auto* face = cell->cardSlot().entity();
  EXPECT_EQ(face->model().size, Vantor::ConstDefines::CardDisplayType::Type_09);
  EXPECT_EQ(face->model().num, 1);
  EXPECT_TRUE(face->model().ignoreCardBack);
  // Gives the turn that began when the cell reached the centre time to end before the angle is
  // read.
  w.host.Seconds(0.3);
  EXPECT_FLOAT_EQ(cell->m_CardFade->alpha, 1);
  EXPECT_NEAR(cell->m_CardTransform->localEulerAngles().y, 0, 0.01);

  // Added after the cell was centred, so the list holds only the changes made by this test.
  std::vector<bool> changes;
  cell->m_OnValueChangedScrollItem.AddListener([&](bool on) { changes.push_back(on); });
  w.commands.clear();
  // The positions are fed in directly, without the scroller, so that exact places in the band can
  // be tried.
  for (float position : {0.55f, 0.6f, 0.45f}) cell->UpdatePosition(position);
  EXPECT_TRUE(changes.empty()) << "moving inside the band";
  EXPECT_TRUE(w.commands.empty());

  // Outside the band, so one false is reported and the card starts to fade and turn.
  cell->UpdatePosition(0.7f);
  EXPECT_EQ(changes, (std::vector<bool>{false}));
  EXPECT_TRUE(cell->cardTween().IsActive());
  EXPECT_FLOAT_EQ(cell->cardTween().Duration(), AreaSelectScrollCell::kCardSeconds);
  w.host.Seconds(0.3);
  EXPECT_FLOAT_EQ(cell->m_CardFade->alpha, 0);
  EXPECT_NEAR(cell->m_CardTransform->localEulerAngles().y, 180, 0.01) << "face down";
  EXPECT_TRUE(w.commands.empty()) << "leaving tells the map nothing";

  // Coming back reports true and selects stage 4 for the map again, once.
  cell->UpdatePosition(0.5f);
  EXPECT_EQ(changes, (std::vector<bool>{false, true}));
  EXPECT_EQ(w.commands, (std::vector<MapControllData>{Command(Event::OnSelectStage, 1, 1, 4)}));
  EXPECT_FLOAT_EQ(cell->cardTween().Duration(), AreaSelectScrollCell::kCardSeconds);
  w.host.Seconds(0.3);
  EXPECT_FLOAT_EQ(cell->m_CardFade->alpha, 1);
  EXPECT_NEAR(cell->m_CardTransform->localEulerAngles().y, 0, 0.01) << "face up again";
}

// Cells are reused while scrolling, so new content must replace everything the old stage left:
// name, index, card, marks and missions. The cell is filled by hand here, first with a story stage
// and then with a nearly empty one.
TEST(AreaStageCarousel, ACellGivenAnotherStageShowsItsOwnCardMarksAndMissions) {
  StageWorld w;
  AreaSelectPresenter& p = OpenWithCentredCard(w);
  AreaSelectScrollCell* cell = CellOf(p, 4);
  ASSERT_NE(cell, nullptr);
  ASSERT_TRUE(cell->cardSlot().entity());
  ASSERT_EQ(cell->cardSlot().card()->GetId(), Vantor::CardListTests::kDrake);

  AreaSelectScrollCellData talk;
  talk.stageIndex = 9;
  talk.stageType = Vantor::UI::StageType::Story;
  talk.stageState = StageState::Clear;
  talk.card = Vantor::CardListTests::MasterCard(Vantor::CardListTests::kWall);
  // Three missions for a cell with four mission items, so the last item has to be hidden.
  talk.missions = std::vector<Vantor::UI::StageSelectViewModel::Mission>{{1, true, "a"}, {2, false, "b"}, {3, true, "c"}};
  cell->UpdateContent(talk);
  EXPECT_EQ(cell->sceneObject().name(), "9");
  EXPECT_EQ(cell->index(), 9);
  // The new card loads over some frames. There may be no card object in between, so its presence
  // is tested before the id is read.
  ASSERT_TRUE(w.host.RunUntil(
      [&] { return cell->cardSlot().entity() && cell->cardSlot().card()->GetId() == Vantor::CardListTests::kWall; },
      kStageFrames))
      << "the old face goes for the new stage's card";
  EXPECT_TRUE(cell->m_TalkStageObejct->activeSelf());
  EXPECT_FALSE(cell->m_BattleStageObject->activeSelf());
  EXPECT_TRUE(cell->m_ClearIcon->activeSelf());
  EXPECT_FALSE(cell->m_NewIcon->activeSelf());
  EXPECT_TRUE(cell->m_MissionObject->activeSelf());
  ASSERT_EQ(cell->m_Missions.size(), 4u);
  const bool ticks[] = {true, false, true};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_TRUE(cell->m_Missions[i]->sceneObject().activeSelf()) << i;
    EXPECT_EQ(cell->m_Missions[i]->Toggle()->isOn(), ticks[i]) << i;
  }
  EXPECT_FALSE(cell->m_Missions[3]->sceneObject().activeSelf()) << "no fourth mission";

  // A tap on the card asks for its detail.
  std::vector<int32_t> asked;
  // The listener sits on the carousel and not on the cell, so the tap has to be passed up from the
  // card through the cell.
  Carousel(p).m_OnPressCardDetail.AddListener([&](MasterData::MCard& card) { asked.push_back(card.id); });
  cell->cardSlot().entity()->OnPressCard();
  EXPECT_EQ(asked, (std::vector<int32_t>{Vantor::CardListTests::kWall}));

  // No card, no missions and the default stage type, which shows the battle mark. What the talk
  // stage had switched on must go off again.
  AreaSelectScrollCellData bare;
  bare.stageIndex = 8;
  bare.stageState = StageState::New;
  cell->UpdateContent(bare);
  EXPECT_FALSE(cell->m_MissionObject->activeSelf());
  EXPECT_TRUE(cell->m_BattleStageObject->activeSelf());
  EXPECT_TRUE(cell->m_NewIcon->activeSelf());
  EXPECT_EQ(cell->cardSlot().entity(), nullptr) << "a stage without a card holds no card object";
}

// Switching the strip off and on must make the centred cell report itself again, because otherwise
// the map would not hear which stage is selected.
TEST(AreaStageCarousel, ACellWokenAgainInTheBandReportsItselfAgain) {
  StageWorld w;
  AreaSelectPresenter& p = OpenWithCentredCard(w);
  AreaSelectScrollCell* cell = CellOf(p, 4);
  ASSERT_NE(cell, nullptr);
  ASSERT_TRUE(cell->isCenter());
  w.commands.clear();
  // The whole carousel is switched, which disables and enables the cells below it.
  eng::SceneObject& strip = Carousel(p).sceneObject();
  strip.SetActive(false);
  strip.SetActive(true);
  EXPECT_TRUE(cell->isCenter());
  EXPECT_EQ(w.commands, (std::vector<MapControllData>{Command(Event::OnSelectStage, 1, 1, 4)}));

  // Scrolling on reports the stages that reach the centre, never the old one again.
  w.commands.clear();
  // Index 3 in the order 4 3 2 1 is stage 1. Stages 3 and 2 may report on the way past, so only
  // the last command is fixed.
  Carousel(p).UpdateSelection(3);
  w.host.Seconds(0.6);
  ASSERT_TRUE(w.commands.size() >= 1u);
  EXPECT_EQ(w.commands.back(), Command(Event::OnSelectStage, 1, 1, 1));
  // Stage 4 was in the centre before the scroll, so a command that names it would come from an old
  // state.
  for (const MapControllData& c : w.commands) EXPECT_NE(c.selectStageIndex, 4) << "no stale centre";
}

// The area screen in the demo's English: its lines are written, its buttons' words and the centred stage card's
// name read on their grounds, and the card's kind and state each show one word on a chip (the card was white
// under white words, its marks labelled stand-ins, the buttons blank).
TEST(AreaSelect, TheAreaAndItsStageCardReadInTheDemosEnglish) {
  StageWorld w;
  // The texts are replaced before the screen opens, because the lines are written from them on
  // opening.
  const auto english = Vantor::testkit::UseDemoEnglish(*w.texts);
  ASSERT_FALSE(english.empty());
  AreaSelectPresenter& p = OpenWithCentredCard(w);
  AreaSelectView& view = *p.view();
  EXPECT_EQ(view.m_BattleCount->text(), "Battles cleared: 2/3");
  for (const eng::ui::Text* line : {view.m_ChapterText.get(), view.m_SubTitle.get(), view.m_BattleCount.get()})
    EXPECT_GE(line->fontSize(), 20) << line->sceneObject().name();
  // Problems gives an empty string when the text can be read on the given ground; otherwise the
  // failure prints what it found.
  for (Vantor::CommonButtonViewItem* button : {view.m_BackButton.get(), view.m_LatestButton.get()})
    EXPECT_EQ(legibility::Problems(*button->m_Label, Vantor::layouts::kButtonColor), "");
  AreaSelectScrollCell* cell = CellOf(p, 4);
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(legibility::Problems(*cell->m_MainText, Vantor::layouts::kRowColor), "");
  // Collects the words of the active chips in the order of the list below, the two kinds first and
  // then the two states.
  std::vector<std::string> words;
  for (eng::SceneObject* chip : {cell->m_BattleStageObject.get(), cell->m_TalkStageObejct.get(), cell->m_NewIcon.get(),
                                 cell->m_ClearIcon.get()}) {
    ASSERT_NE(chip, nullptr);
    // Checked before the hidden chips are skipped, so it holds for the inactive ones too.
    EXPECT_EQ(chip->GetComponent<eng::ui::Image>(), nullptr) << chip->name() << " would stand in for missing art";
    if (!chip->activeInHierarchy()) continue;
    const auto* word = chip->transform().Find("Word");
    const auto* ground = chip->transform().Find("ChipGround");
    ASSERT_TRUE(word && ground) << chip->name();
    const auto& text = *word->sceneObject().GetComponent<eng::ui::Text>();
    // The word is judged against the colour of the chip's own ground and not against that of the
    // row behind it.
    EXPECT_EQ(legibility::Problems(text, ground->sceneObject().GetComponent<eng::ui::Image>()->color()), "");
    words.push_back(text.text());
  }
  // Stage 4 is a battle and not cleared yet, so exactly one kind and one state remain.
  EXPECT_EQ(words, (std::vector<std::string>{english.at("World_StageKindBattle"), english.at("World_StageNew")}));
}

// A stage card shows its area's picture (its path from the area's id) between the stage's lines and its missions,
// under the reward card; a recycled cell given an event's area (no picture of its own) hides the picture, so
// neither it nor a box naming "AreaImage" shows.
TEST(AreaStageCarousel, ACardShowsItsAreasPictureAndAnEventAreasCardShowsNone) {
  StageWorld w;
  // A small blank sprite is enough, as the test compares which sprite is shown and not what is on
  // it.
  auto picture = eng::Sprite::Create(std::make_shared<eng::Texture2D>(4, 2));
  // Added before the screen opens, so that the cell finds it when it asks for its area's picture.
  w.host.AddTestAsset(Vantor::MapSettings::GetAreaImagePath(101), picture);
  AreaSelectPresenter& p = OpenWithCentredCard(w);
  // A few more frames for the picture, as the helper waits only for the card.
  w.host.Frames(3);
  AreaSelectScrollCell* cell = CellOf(p, 4);
  ASSERT_NE(cell, nullptr);
  eng::ui::Image* art = cell->m_AreaImage.image();
  ASSERT_NE(art, nullptr);
  EXPECT_EQ(art->sprite(), picture.get());
  EXPECT_TRUE(art->isActiveAndEnabled());
  // The rectangles are compared in world space, since the picture and the lines need not share a
  // parent.
  const eng::Rect area = legibility::WorldRect(*art->sceneObject().rectTransform());
  EXPECT_TRUE(legibility::Inside(area, legibility::WorldRect(*cell->sceneObject().rectTransform())));
  for (const eng::ui::Text* line : {cell->m_MainText.get(), cell->m_SubText.get()})
    EXPECT_FALSE(legibility::Overlap(area, legibility::WorldRect(*line->sceneObject().rectTransform())))
        << line->sceneObject().name();
  // The reward card turns in front of the picture.
  EXPECT_GT(cell->m_CardTransform->GetSiblingIndex(), art->transform().GetSiblingIndex());

  // Only the stage number and the main text are set; with no area picture given, the reused cell
  // must hide the old one.
  AreaSelectScrollCellData eventStage;
  eventStage.stageIndex = 4;
  eventStage.mainText = "Festival";
  cell->UpdateContent(eventStage);
  w.host.Frames(2);
  EXPECT_FALSE(art->sceneObject().activeSelf());
}

// Every world and area of the demo's master data finds its picture in the demo's asset set through the same path
// functions the world buttons and stage cards use.
TEST(AreaStageCarousel, EveryDemoWorldAndAreaFindsItsPictureInTheDemoAssets) {
  // The path starts from this source file, three folders up from its own, so the test needs the
  // source tree at run time and not only the built program.
  const std::filesystem::path demo = std::filesystem::path(__FILE__).parent_path() / "../../../tools/demo";
  std::ifstream masterFile(demo / "master.json"), manifestFile(demo / "assets/manifest.json"),
      artFile(demo / "assets/art.json");
  ASSERT_TRUE(masterFile && manifestFile && artFile);
  // parse throws on broken JSON, which fails the test at this point.
  const nlohmann::json master = nlohmann::json::parse(masterFile);
  const nlohmann::json manifest = nlohmann::json::parse(manifestFile);
  const nlohmann::json art = nlohmann::json::parse(artFile);
  // A bundle the manifest names whose folder the art list draws a picture into.
  const auto drawn = [&](const std::string& path) {
    for (const auto& bundle : manifest.at("bundles"))
      if (bundle.at("name") == path)
        for (const auto& picture : art.at("pictures"))
          if (picture.at("folder") == bundle.at("folder") && picture.at("path") == path) return true;
    return false;
  };
  // Without these checks an empty list would let the loops below pass without testing anything.
  ASSERT_FALSE(master.at("m_world_list").empty());
  ASSERT_FALSE(master.at("m_area_list").empty());
  // EXPECT_TRUE keeps the loop going, so one run names all worlds without a picture, and the
  // second loop does the same for the areas.
  for (const auto& world : master.at("m_world_list"))
    EXPECT_TRUE(drawn(Vantor::MapSettings::GetWorldImagePath(world.at("i").get<int32_t>()))) << world.at("ne");
  for (const auto& area : master.at("m_area_list"))
    EXPECT_TRUE(drawn(Vantor::MapSettings::GetAreaImagePath(area.at("i").get<int32_t>()))) << area.at("ne");
}

}  // namespace
