/*
 * Tests the tutorial's card draw as a loop of two sequences. The draw sequence asks the server for
 * cards, shows the opening and puts the result in the cache; the result sequence takes it from
 * there and shows the list. Keeping the cards ends the tutorial and leads home, while a redraw
 * leaves an auto-start mark in the cache and leads back to the draw. The sequences and screens are
 * tested alone first, then a last test plays three redraws and a keep and checks the order of
 * everything sent.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "cards/CardLayouts.h"
#include "cards/CardPoolManager.h"
#include "cards/CardView.h"
#include "core/korvet/CacheManager.h"
#include "data/player/PlayerLocalDataConfig.h"
#include "data/player/PlayerLocalDataManager.h"
#include "data/player/SystemConfig.h"
#include "features/tutorial/TutorialFlowWorld.h"
#include "features/tutorial/TutorialGachaPresenter.h"
#include "features/tutorial/TutorialGachaResultSequence.h"
#include "features/tutorial/TutorialGachaSequence.h"
#include "ui/widgets/CommonCardSizeDataAsset.h"
#include "support/Legibility.h"

namespace tutorialgacha_test {

using namespace tutorialflow_test;
using Vantor::CacheKey;
using Vantor::SequenceFlag;
using Vantor::SequenceType;
using Vantor::TutorialGachaPresenter;
using Vantor::TutorialGachaResultPresenter;
using AnswerType = Vantor::UIAnswer::SystemDialog::AnswerType;
using ResultState = TutorialGachaResultPresenter::State;

// The draw and the end of the tutorial use the same method, "player/tutorial", but expect
// different reply types. This one fits the draw; the end needs the update-step reply.
Answer DrawReply(std::shared_ptr<Vantor::PlayerTutorialGacha::Result> draw) {
  Vantor::PlayerTutorialGacha::ResponseData reply;
  reply.result = std::move(draw);
  return Body(reply);
}

// Parsing runs with exceptions off: broken JSON gives a value that is no object, so the result is
// -1. A bad request then shows up as a failed comparison instead of stopping the test.
int StepOf(const Call& call) {
  const auto params = nlohmann::json::parse(call.params, nullptr, false);
  return params.is_object() && params.contains("step") ? params["step"].get<int>() : -1;
}

int ActionOf(const Call& call) {
  const auto params = nlohmann::json::parse(call.params, nullptr, false);
  return params.is_object() && params.contains("action_type") ? params["action_type"].get<int>() : -1;
}

// ---- the draw sequence

TEST(TutorialGachaSequence, DrawsAtThePackStepAndHandsTheDrawToTheList) {
  // Both kinds of draw run the same checks in a fresh world each; the cache entry set below is the
  // only difference in their set-up.
  for (bool redraw : {false, true}) {
    SCOPED_TRACE(redraw ? "a redraw" : "a first draw");
    FlowWorld w;
    w.ui->factoryTypes = {UIType::Tutorial_Gacha};
    const auto draw = Draw({{11, 21, 31}});
    w.answers["player/tutorial"] = [draw](const std::string&) { return DrawReply(draw); };
    if (redraw) {
      auto again = std::make_shared<Vantor::TutorialGachaCache>();
      again->autoStart = true;
      // The mark has to be in the cache before the sequence starts. The sequence takes it out, so
      // a later draw does not start by itself because of an old mark.
      w.vm->cache->Set(CacheKey::TutorialGacha, again);
    }
    auto seq = StartSequence<Vantor::TutorialGachaSequence>(w, SequenceType::TutorialGacha);
    // Checked before any frame has run, when the reply cannot have been shown yet. The flag must
    // be there once the opening is up.
    EXPECT_FALSE(seq->HasSequenceFlag(SequenceFlag::Ready)) << "the change waits for the draw";

    ASSERT_TRUE(w.host.RunUntil([&] { return w.ui->Last(UIType::Tutorial_Gacha) != nullptr; }, 200));
    ASSERT_EQ(w.CallsOf("player/tutorial").size(), 1u);
    EXPECT_EQ(StepOf(w.CallsOf("player/tutorial")[0]), 89);
    EXPECT_TRUE(seq->HasSequenceFlag(SequenceFlag::Ready));
    auto* opening = w.ui->Last<TutorialGachaPresenter>(UIType::Tutorial_Gacha);
    ASSERT_NE(opening, nullptr);
    ASSERT_NE(opening->tutorialResult, nullptr);
    EXPECT_EQ(opening->tutorialResult->rare_sleeve_id, 32);
    EXPECT_EQ(opening->autoStart, redraw);
    EXPECT_EQ(w.vm->cache->Get<Vantor::TutorialGachaCache>(CacheKey::TutorialGacha), nullptr) << "taken once";

    // A pointer of our own, so the comparison below does not depend on what the answer does to the
    // opening.
    const auto shown = opening->tutorialResult;
    home_test::HomeUIController::Answer(*opening);
    ASSERT_TRUE(w.Change());
    EXPECT_EQ(w.Change()->nextSequenceType, SequenceType::TutorialGachaResult);
    EXPECT_FALSE(w.Change()->force);
    auto done = w.vm->cache->Get<Vantor::TutorialGachaResultCache>(CacheKey::TutorialGachaResult);
    ASSERT_NE(done, nullptr);
    // Compares pointers: the list must get the very object the opening showed, not a second draw
    // with equal cards.
    EXPECT_EQ(done->result, shown);
    w.host.Frames(2);
    EXPECT_TRUE(seq->state().GetChild().IsTerm());
  }
}

TEST(TutorialGachaSequence, AFailedDrawShowsItsTextThenReturnsToTheTitle) {
  struct Case {
    ResponseStatus status;
    const char* text;
  };
  // The two statuses lead to two different texts, but the way out is the same for both.
  for (const Case& c : {Case{ResponseStatus::ERROR_UNHANDLE, "Download_GetGachaSpinDataFailed"},
                        Case{ResponseStatus::ERROR_TIMEOUT, "Download_GetGachaSpinDataFailedTimeout"}}) {
    SCOPED_TRACE(c.text);
    FlowWorld w;
    w.answers["player/tutorial"] = [&](const std::string&) { return Failure(c.status); };
    auto seq = StartSequence<Vantor::TutorialGachaSequence>(w, SequenceType::TutorialGacha);
    ASSERT_TRUE(w.host.RunUntil([&] { return w.Dialog() != nullptr; }, 200));
    ASSERT_NE(w.Dialog()->model, nullptr);
    EXPECT_EQ(w.Dialog()->model->messageLabel, c.text);
    // The title may only be asked for after the player has closed the dialog, otherwise the screen
    // would change under the message.
    EXPECT_FALSE(w.Change()) << "nothing before the dialog is closed";
    w.AnswerDialog(AnswerType::OK);
    ASSERT_TRUE(w.host.RunUntil([&] { return w.Change().has_value(); }, 50));
    EXPECT_EQ(w.Change()->nextSequenceType, SequenceType::Title);
    EXPECT_FALSE(w.Change()->force);
    // Ready must be set after a failure as well, although no opening was ever made.
    EXPECT_TRUE(seq->HasSequenceFlag(SequenceFlag::Ready));
    EXPECT_EQ(w.ui->Count(UIType::Tutorial_Gacha), 0);
  }
}

// ---- the opening

struct OpeningWorld : FlowWorld {
  // `local` is declared further down but has its value from its initializer before this body runs,
  // so the world gets a real manager and not null.
  OpeningWorld() { vm->playerLocalData = local; }
  TutorialGachaPresenter& Open(std::shared_ptr<Vantor::PlayerTutorialGacha::Result> draw, bool autoStart,
                               bool shortcut = true) {
    // The shortcut setting is written before Setup, so it is in place by the time the screen
    // prepares its cards.
    local->GetConfig()->systemConfig()->shortcutGacha = shortcut;
    screen = Vantor::MakeNode<TutorialGachaPresenter>(*ui, nullptr, Vantor::UISetting{});
    screen->SetUiType(UIType::Tutorial_Gacha);
    screen->Setup(std::move(draw), autoStart);
    return *screen;
  }
  // The model appears only after loading, so a non-null model is the sign to wait for. Open must
  // have been called first, since `screen` is used unchecked.
  bool Loaded() { return host.RunUntil([&] { return screen->model != nullptr; }, 200); }
  bool In(TutorialGachaPresenter::State s) {
    host.Frame();
    return screen->selectState() && screen->selectState()->IsState(static_cast<int>(s));
  }
  std::shared_ptr<Vantor::PlayerLocalDataManager> local = std::make_shared<Vantor::PlayerLocalDataManager>();
  Vantor::NodeRef<TutorialGachaPresenter> screen;
};

TEST(TutorialGachaOpening, AFirstDrawWaitsForATapWithTheCutInAndARedrawStartsWithoutIt) {
  for (bool redraw : {false, true}) {
    SCOPED_TRACE(redraw ? "redraw" : "first draw");
    OpeningWorld w;
    // No legendary card: the cut-in follows the draw's kind only.
    TutorialGachaPresenter& s = w.Open(Draw({{11, 21, 31}}), redraw);
    ASSERT_TRUE(w.Loaded());
    EXPECT_EQ(s.model->m_NaviCharacterCutInLegendary, !redraw);
    ASSERT_TRUE(w.host.RunUntil([&] { return s.selectState() != nullptr; }, 200));
    // Gives a redraw a few frames to move past its start; a first draw must still stand in WaitTap
    // after them.
    w.host.Frames(3);
    const bool waiting = s.selectState() && s.selectState()->IsState(static_cast<int>(TutorialGachaPresenter::State::WaitTap));
    EXPECT_EQ(waiting, !redraw) << "a first draw waits for the tap, a redraw has started";
  }
}

// The draw is marked as not new and runs with auto start and shortcut both on, yet no card may be
// set to turn by itself.
TEST(TutorialGachaOpening, CardsShowTheReplysSleevesAndNoneTurnsByItselfWithTheShortcutOn) {
  OpeningWorld w;
  TutorialGachaPresenter& s = w.Open(Draw({{11, 21, 31, 41}}, false), true, true);
  ASSERT_TRUE(w.Loaded());
  ASSERT_EQ(s.model->m_GachaCards.size(), 4u);
  // Asset ids, not sleeve ids. Cards 11 and 21 share the normal sleeve 31, shown as 131; rare card
  // 31 gets sleeve 32, shown as 132; legendary card 41 gets sleeve 33, shown as 133.
  const int32_t backs[] = {131, 131, 132, 133};
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(s.model->m_GachaCards[i].m_IsAuto);
    EXPECT_EQ(s.model->m_GachaCards[i].m_CardBackId, backs[i]);
  }
  // Every legend cut-in is preloaded, new or not, and the sleeves of the reply.
  EXPECT_TRUE(s.preloadResources.count(Vantor::PathUtility::GetGachaLegendCardPrefabPath(41)));
  for (int asset : {131, 132, 133}) EXPECT_TRUE(s.preloadResources.count(Vantor::PathUtility::GetUIPrefabSleevePath(asset)));
}

// ---- the list

struct ListWorld : FlowWorld {
  TutorialGachaResultPresenter& Open(std::shared_ptr<Vantor::PlayerTutorialGacha::Result> draw) {
    screen = Vantor::MakeNode<TutorialGachaResultPresenter>(*ui, nullptr, Vantor::UISetting{});
    screen->SetUiType(UIType::Tutorial_GachaResult);
    // The listener is added before Setup, so a close is noticed however early it comes.
    screen->onClose().AddListener([this](const Vantor::UIAnswerPtr& answer) {
      closed = true;
      closeAnswer = answer;
    });
    screen->Setup(std::move(draw));
    // EXPECT and not ASSERT, because this function returns a value and ASSERT needs a void one. If
    // the list never gets to WaitSelect, the test goes on after the failure.
    EXPECT_TRUE(host.RunUntil([&] { return In(ResultState::WaitSelect); }, 200));
    return *screen;
  }
  // Runs no frame and checks each pointer, since the select state does not exist from the start.
  // That makes it usable as the condition of RunUntil.
  bool In(ResultState s) const {
    return screen && screen->selectState() && screen->selectState()->IsState(static_cast<int>(s));
  }
  // Frames until the state, or the limit.
  bool Reach(ResultState s) { return host.RunUntil([&] { return In(s); }, 100); }
  // Valid only once the screen has its view, which Open waits for by running to WaitSelect.
  Vantor::TutorialGachaResultView& View() const { return *screen->view(); }

  Vantor::NodeRef<TutorialGachaResultPresenter> screen;
  bool closed = false;
  Vantor::UIAnswerPtr closeAnswer;
};

TEST(TutorialGachaList, RowsAreMergedByCardAndGroupedByRarityWithTheReplysSleeves) {
  ListWorld w;
  TutorialGachaResultPresenter& s = w.Open(Draw({{11, 41, 11, 31}, {21, 41, 11}}));
  ASSERT_NE(s.viewModel, nullptr);
  using T = Vantor::CardListScrollViewItemDataType;
  struct Row {
    T type;
    int32_t card;
    int32_t num;
    int32_t sleeve;
  };
  // Traced from the seven cards drawn: 11 comes twice in the first pack and once in the second, so
  // its row and the Common heading say 3. 41 comes once in each pack and gives 2, while 31 and 21
  // give 1 each. Groups run from legendary down to common, and a heading counts cards, not rows.
  const std::vector<Row> expected = {{T::Legend, 0, 2, 0},   {T::Card, 41, 2, 33}, {T::Rare, 0, 1, 0},
                                     {T::Card, 31, 1, 32},   {T::Uncommon, 0, 1, 0}, {T::Card, 21, 1, 31},
                                     {T::Common, 0, 3, 0},   {T::Card, 11, 3, 31}};
  ASSERT_EQ(s.viewModel->items.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    const auto& row = s.viewModel->items[i];
    EXPECT_EQ(row.type, expected[i].type);
    EXPECT_EQ(row.num, expected[i].num);
    // Headings carry no card or sleeve to compare; the zeros in their expected rows are only
    // fillers.
    if (expected[i].type != T::Card) continue;
    ASSERT_NE(row.card, nullptr);
    EXPECT_EQ(row.card->id, expected[i].card);
    EXPECT_EQ(row.sleeveId, expected[i].sleeve);
  }
  for (const char* frame : {"interface/prefab/itemsleevelegend", "interface/prefab/itemsleevecommon"})
    EXPECT_TRUE(s.preloadResources.count(frame)) << frame;
}

// Ten cards of two packs, as the tutorial draws them: every cell of the grid, headings too, lies inside the
// portrait screen apart from the others with its face inside it, under a title; the two buttons say what they do
// in the text table's words, readable on their art, below the list.
TEST(TutorialGachaList, TenCardsLieInAGridInsideTheScreenUnderATitleAboveTwoLabelledButtons) {
  ListWorld w;
  // The faces as the game makes them: the card pool over the face template, at the shipped sizes.
  w.vm->cardSizeData = Vantor::CommonCardSizeDataAsset::Load();
  ASSERT_NE(w.vm->cardSizeData, nullptr);
  eng::SceneObject& pool = eng::CreateObject("PoolCanvas", nullptr, true);
  w.vm->cardPoolManager = Vantor::MakeNode<Vantor::CardPoolManager>(*w.vm, &pool.transform());
  Vantor::RegisterCardLayouts(eng::Engine::Current().Service<eng::PrefabRegistry>());
  // The world already has 11, 21, 31, 41 and 42. These five make up ten different ids, so no two
  // cards merge into one row.
  for (int32_t id = 12; id <= 16; ++id) w.cards.push_back(pack_test::PackCard(id, Vantor::RareType::COMMON));
  w.Apply();
  w.texts->texts["GachaResult"] = "Results";
  w.texts->texts["Tutorial_Gacha_ApplyConfirmYes"] = "Keep";
  w.texts->texts["Tutorial_Gacha_RetryConfirmYes"] = "Draw again";
  w.Open(Draw({{11, 12, 13, 31, 41}, {14, 15, 16, 21, 42}}));
  w.host.Frames(40);  // the cells have turned in
  Vantor::TutorialGachaResultView& view = w.View();
  const auto rectOf = [](const eng::SceneObject& o) { return legibility::WorldRect(*o.rectTransform()); };
  const eng::Rect screen = rectOf(view.sceneObject());
  ASSERT_NEAR(screen.width, 720, 1);

  std::vector<eng::Rect> cells;
  int faces = 0;
  for (const auto& cell : view.m_CardListScrollView->items()) {
    // Cells that are missing or switched off are not on the screen, so they count neither for the
    // layout nor for the total.
    if (!cell || !cell->sceneObject().activeInHierarchy()) continue;
    SCOPED_TRACE(cells.size());
    const eng::Rect rect = rectOf(cell->sceneObject());
    EXPECT_TRUE(legibility::Inside(rect, screen));
    // Each cell is compared with the ones before it, which covers every pair once.
    for (const eng::Rect& other : cells) EXPECT_FALSE(legibility::Overlap(rect, other));
    cells.push_back(rect);
    if (cell->data().type != Vantor::CardListScrollViewItemDataType::Card) continue;
    Vantor::CardView* face = cell->cardPrefab().entity();
    ASSERT_NE(face, nullptr);
    ASSERT_TRUE(face->m_rootObject);
    ++faces;
    EXPECT_TRUE(legibility::Inside(legibility::WorldRect(*face->m_rootObject), rect));
    // The name and the cost are written on the face, in type of a readable size on the screen.
    const eng::Rect faceRect = legibility::WorldRect(*face->m_rootObject);
    for (const eng::ui::Text* text : {face->m_cardNameText.get(), face->m_manaText.get()}) {
      ASSERT_NE(text, nullptr);
      SCOPED_TRACE(text->sceneObject().name());
      EXPECT_TRUE(text->sceneObject().activeInHierarchy());
      const eng::Rect at = rectOf(text->sceneObject());
      // Only the middle of the text box has to lie on the face, so a box wider than the face still
      // passes.
      EXPECT_TRUE(faceRect.Contains(eng::Vector2(at.x + at.width / 2, at.y + at.height / 2)));
      // Turns the font size into screen units by dividing the text's world scale by that of the
      // view. A size of 20 at half the view's scale comes to 10, which just passes.
      EXPECT_GE(static_cast<float>(text->fontSize()) * text->transform().lossyScale().y /
                    view.sceneObject().transform().lossyScale().y,
                10.0f);
    }
    EXPECT_EQ(face->m_cardNameText->text(), "card" + std::to_string(cell->data().card->id));
  }
  EXPECT_EQ(faces, 10);
  // Ten cards plus the headings Legend, Rare, Uncommon and Common.
  EXPECT_EQ(cells.size(), 14u);  // with the four rarity headings

  ASSERT_NE(view.m_Title, nullptr);
  EXPECT_EQ(view.m_Title->text(), "Results");
  EXPECT_TRUE(legibility::Inside(rectOf(view.m_Title->sceneObject()), screen));
  const eng::Rect list = rectOf(view.m_CardListScrollView->sceneObject());
  EXPECT_FALSE(legibility::Overlap(rectOf(view.m_Title->sceneObject()), list));
  struct Labelled {
    Vantor::CommonButtonViewItem* button;
    const char* label;
  };
  for (const Labelled& b : {Labelled{view.m_ApplyButton.get(), "Keep"}, Labelled{view.m_RetryButton.get(), "Draw again"}}) {
    ASSERT_NE(b.button, nullptr);
    SCOPED_TRACE(b.button->sceneObject().name());
    EXPECT_EQ(b.button->Label()->text(), b.label);
    // The result is a text of what is wrong, so an empty one means the label reads well on its
    // button's colour.
    EXPECT_EQ(legibility::Problems(*b.button->Label(), b.button->ButtonImage()->color()), "");
    const eng::Rect rect = rectOf(b.button->sceneObject());
    EXPECT_TRUE(legibility::Inside(rect, screen));
    EXPECT_FALSE(legibility::Overlap(rect, list));
  }
  EXPECT_FALSE(legibility::Overlap(rectOf(view.m_ApplyButton->sceneObject()), rectOf(view.m_RetryButton->sceneObject())));
}

// Redraw is pressed first, and both presses come before a frame has run. The keep dialog must
// still open first, so the order of the presses does not decide; the redraw is held back and not
// lost.
TEST(TutorialGachaList, KeepAndRedrawInOneFrameOpenTheKeepDialogFirstAndNoSendsNothing) {
  ListWorld w;
  w.Open(Draw({{11}}));
  w.View().OnPressRetry();
  w.View().OnPressApply();
  ASSERT_TRUE(w.Reach(ResultState::ApplyConfirm));
  ASSERT_NE(w.Dialog(), nullptr);
  EXPECT_EQ(w.Dialog()->model->titleLabel, "Tutorial_Gacha_ApplyConfirmTitle");
  w.AnswerDialog(AnswerType::Cancel);
  // Back on the list, the pending redraw opens its own dialog.
  ASSERT_TRUE(w.Reach(ResultState::RetryConfirm));
  ASSERT_NE(w.Dialog(), nullptr);
  EXPECT_EQ(w.Dialog()->model->titleLabel, "Tutorial_Gacha_RetryConfirmTitle");
  w.AnswerDialog(AnswerType::Cancel);
  ASSERT_TRUE(w.Reach(ResultState::WaitSelect));
  // Spare frames, so that a late request or change would still be caught by the checks below.
  w.host.Frames(3);
  EXPECT_TRUE(w.Trace().empty());
  EXPECT_FALSE(w.Change());
  EXPECT_FALSE(w.closed);
}

TEST(TutorialGachaList, KeepingSavesTheEndThenReportsAndGoesOnWithTheTutorialOver) {
  ListWorld w;
  w.Open(Draw({{11}}));
  w.View().OnPressApply();
  ASSERT_TRUE(w.Reach(ResultState::ApplyConfirm));
  w.AnswerDialog(AnswerType::Select01);
  // The list closes only after the end has been saved, so waiting for the close also covers the
  // request.
  ASSERT_TRUE(w.host.RunUntil([&] { return w.closed; }, 200));
  EXPECT_TRUE(Vantor::Testing::IsDialogAnswer(w.closeAnswer, AnswerType::Select01));
  EXPECT_FALSE(w.tutorial->IsRunning());
  // The report may still be on its way when the list closes, so a few frames pass before the calls
  // are read.
  w.host.Frames(3);
  const auto steps = w.CallsOf("player/tutorial");
  const auto actions = w.CallsOf("player/notify_action");
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_EQ(StepOf(steps[0]), 99);
  ASSERT_EQ(actions.size(), 1u);
  EXPECT_EQ(ActionOf(actions[0]), 29);
  // rfind with position 0 can only match at the start, so this asks whether the first entry begins
  // with that method.
  EXPECT_EQ(w.Trace().front().rfind("player/tutorial", 0), 0u) << "the step goes before the report";
}

TEST(TutorialGachaList, AFailedEndReportStaysOnTheListWithTheTutorialRunning) {
  ListWorld w;
  w.answers["player/tutorial"] = [](const std::string&) { return Failure(); };
  w.Open(Draw({{11}}));
  w.View().OnPressApply();
  ASSERT_TRUE(w.Reach(ResultState::ApplyConfirm));
  w.AnswerDialog(AnswerType::Select01);
  // Waits for the text and not just for a dialog, because the confirm dialog may still be the last
  // one at this point.
  ASSERT_TRUE(w.host.RunUntil([&] { return w.Dialog() && w.Dialog()->model &&
                                           w.Dialog()->model->messageLabel == "Common_Connection_UndefinedFailed"; },
                              200));
  w.AnswerDialog(AnswerType::OK);
  ASSERT_TRUE(w.Reach(ResultState::WaitSelect));
  EXPECT_FALSE(w.closed);
  EXPECT_TRUE(w.tutorial->IsRunning());
  // The report follows only a saved end, so a failed step must not send it.
  EXPECT_TRUE(w.CallsOf("player/notify_action").empty());
  // The player can keep again.
  w.answers["player/tutorial"] = [](const std::string&) { return Body(Vantor::PlayerTutorialUpdateStep::ResponseData{}); };
  w.View().OnPressApply();
  ASSERT_TRUE(w.Reach(ResultState::ApplyConfirm));
  w.AnswerDialog(AnswerType::Select01);
  ASSERT_TRUE(w.host.RunUntil([&] { return w.closed; }, 200));
  EXPECT_FALSE(w.tutorial->IsRunning());
}

TEST(TutorialGachaList, ARedrawReportsAndRestartsTheDrawThatStartsByItself) {
  ListWorld w;
  w.Open(Draw({{11}}));
  w.View().OnPressRetry();
  ASSERT_TRUE(w.Reach(ResultState::RetryConfirm));
  w.AnswerDialog(AnswerType::Select01);
  ASSERT_TRUE(w.host.RunUntil([&] { return w.Change().has_value(); }, 50));
  EXPECT_EQ(w.Change()->nextSequenceType, SequenceType::TutorialGacha);
  EXPECT_FALSE(w.Change()->force);
  // The same mark the draw sequence takes at its start; with it the next opening runs without
  // waiting for a tap.
  auto again = w.vm->cache->Get<Vantor::TutorialGachaCache>(CacheKey::TutorialGacha);
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(again->autoStart);
  w.host.Frames(3);
  const auto actions = w.CallsOf("player/notify_action");
  ASSERT_EQ(actions.size(), 1u);
  EXPECT_EQ(ActionOf(actions[0]), 31);
  // After a redraw the screen neither closes nor returns to WaitSelect. Whoever plays the change
  // has to take the screen down, as the loop test does by hand.
  EXPECT_TRUE(w.In(ResultState::RetryConfirm)) << "the sequence change ends the screen";
  EXPECT_FALSE(w.closed);
}

TEST(TutorialGachaResultSequence, TakesTheDrawAndGoesHomeWhenTheListCloses) {
  FlowWorld w;
  w.ui->factoryTypes = {UIType::Tutorial_GachaResult};
  auto done = std::make_shared<Vantor::TutorialGachaResultCache>();
  done->result = Draw({{11}});
  w.vm->cache->Set(CacheKey::TutorialGachaResult, done);
  auto seq = StartSequence<Vantor::TutorialGachaResultSequence>(w, SequenceType::TutorialGachaResult);
  w.host.Frames(3);
  auto* list = w.ui->Last<TutorialGachaResultPresenter>(UIType::Tutorial_GachaResult);
  ASSERT_NE(list, nullptr);
  // The list shows the cached object itself, and the entry is gone afterwards, so the same draw
  // cannot be shown a second time.
  EXPECT_EQ(list->result, done->result);
  EXPECT_EQ(w.vm->cache->Get<Vantor::TutorialGachaResultCache>(CacheKey::TutorialGachaResult), nullptr);
  home_test::HomeUIController::Answer(*list);
  ASSERT_TRUE(w.Change());
  EXPECT_EQ(w.Change()->nextSequenceType, SequenceType::Home);
  EXPECT_FALSE(w.Change()->force);
}

}  // namespace tutorialgacha_test

namespace tutorialgacha_test {

// Takes the changes down without making the sequences: the test plays them one after the other.
class ChangeRecorder : public Vantor::SequenceManager {
 public:
  using SequenceManager::SequenceManager;
  // With the update empty, a reserved change is not carried out but stays in
  // reserveChangeSequence, where AskedFor reads it.
  void OnUpdateState() override {}
};

struct LoopWorld : FlowWorld {
  LoopWorld() {
    // This `manager` hides the one of the base world. StartSequence works on the type it is given,
    // so with a LoopWorld it puts sequences under the recorder, and the game code reaches the same
    // recorder through `vm->sequence`.
    vm->sequence = manager = Vantor::MakeNode<ChangeRecorder>(*vm, &vm->transform());
    ui->factoryTypes = {UIType::Tutorial_Gacha, UIType::Tutorial_GachaResult};
    answers["player/tutorial"] = [](const std::string& params) {
      // Step 89 is a draw and gets fresh cards each time; other steps get the plain update reply.
      if (nlohmann::json::parse(params)["step"] == 89) return DrawReply(Draw({{11, 31}}));
      return Body(Vantor::PlayerTutorialUpdateStep::ResponseData{});
    };
  }
  // Frames until the manager was asked for `type` (the previous ask being another type).
  bool AskedFor(SequenceType type) {
    return host.RunUntil([&] { return manager->reserveChangeSequence() &&
                                      manager->reserveChangeSequence()->nextSequenceType == type; }, 200);
  }
  template <class P>
  P* Fresh(UIType type, Vantor::IUIPresenter* previous) {
    // The old screen can still be the last one of its type, so a new one is told apart by its
    // address, and it must also have its select state. In the first round `previous` is null and
    // the first screen counts as new.
    host.RunUntil([&] {
      auto* screen = ui->Last<P>(type);
      return screen && screen != previous && screen->selectState();
    }, 300);
    auto* screen = ui->Last<P>(type);
    // If the wait ran out with only the old screen there, the caller gets null and its ASSERT
    // stops the test.
    return screen != previous ? screen : nullptr;
  }
  Vantor::NodeRef<ChangeRecorder> manager;
};

TEST(TutorialGachaFlow, RedrawsThenKeepReportEachDrawAndTheEndInOrder) {
  LoopWorld w;
  Vantor::IUIPresenter* lastOpening = nullptr;
  Vantor::IUIPresenter* lastList = nullptr;
  // Rounds 0 to 2 end in a redraw and round 3 in a keep. The auto-start mark passes from one round
  // to the next through the cache, so the test does not set it itself.
  for (int round = 0; round < 4; ++round) {
    SCOPED_TRACE(round);
    auto draw = StartSequence<Vantor::TutorialGachaSequence>(w, SequenceType::TutorialGacha);
    auto* opening = w.Fresh<TutorialGachaPresenter>(UIType::Tutorial_Gacha, lastOpening);
    ASSERT_NE(opening, nullptr);
    EXPECT_EQ(opening->autoStart, round > 0) << "only a redraw starts by itself";
    lastOpening = opening;
    home_test::HomeUIController::Answer(*opening);
    ASSERT_TRUE(w.AskedFor(SequenceType::TutorialGachaResult));
    // The recorder does not end the old sequence, so the test does it before starting the next
    // one.
    draw->Kill();

    auto results = StartSequence<Vantor::TutorialGachaResultSequence>(w, SequenceType::TutorialGachaResult);
    auto* list = w.Fresh<TutorialGachaResultPresenter>(UIType::Tutorial_GachaResult, lastList);
    ASSERT_NE(list, nullptr);
    lastList = list;
    // Fresh returns as soon as a select state exists, which can be before the list takes presses,
    // so this waits for the view and for WaitSelect.
    ASSERT_TRUE(w.host.RunUntil([&] { return list->view() && list->selectState() &&
                                             list->selectState()->IsState(static_cast<int>(ResultState::WaitSelect)); }, 300));
    const bool keep = round == 3;
    if (keep)
      list->view()->OnPressApply();
    else
      list->view()->OnPressRetry();
    ASSERT_TRUE(w.host.RunUntil([&] { return w.Dialog() != nullptr; }, 50));
    w.AnswerDialog(AnswerType::Select01);
    ASSERT_TRUE(w.AskedFor(keep ? SequenceType::Home : SequenceType::TutorialGacha));
    results->Kill();
    // After a redraw the list still stands in RetryConfirm and has to be removed by hand. After a
    // keep it has closed by itself.
    if (!keep) static_cast<Vantor::NUIBehaviour&>(list->node()).Kill();
    w.host.Frames(2);
  }
  std::vector<std::string> sent;
  for (const Call& c : w.calls) {
    if (c.method == "player/tutorial") sent.push_back("step " + std::to_string(StepOf(c)));
    if (c.method == "player/notify_action") sent.push_back("action " + std::to_string(ActionOf(c)));
  }
  // Four draws send step 89 four times, and the three redraws put action 31 between them. The keep
  // adds step 99 and then action 29, which makes nine entries.
  EXPECT_EQ(sent, (std::vector<std::string>{"step 89", "action 31", "step 89", "action 31", "step 89", "action 31",
                                            "step 89", "step 99", "action 29"}));
  EXPECT_FALSE(w.tutorial->IsRunning());
}

}  // namespace tutorialgacha_test
