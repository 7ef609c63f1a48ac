/*
 * Opens the window that offers a counter to an opponent's card and checks its countdown, its row
 * of candidates, the card detail beside it and the message it sends. Offer writes the request as a
 * JSON command, CounterWorld puts three candidates on the field and opens the window, and the
 * tests then press through the view and read the window's state or the queued message. Choosing a
 * candidate changes the row, the selected skill and the detail together, so the tests look at them
 * side by side. Scrolling and closing take time, which is why host frames or seconds are run
 * before the checks. The last test measures the layout of the window and the detail on one canvas.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/flow/BattleRequests.h"
#include "battle/screen/DialogChecks.h"
#include "battle/screen/SkillWorld.h"
#include "battle/screen/dialogs/BattleDialogParts.h"
#include "battle/screen/dialogs/BattleSelectCounterPresenter.h"

namespace counter_test {
namespace {

using namespace Vantor;
using Tests::SkillWorld;
using Ints = BattleIntArray;

// Stops counted, in place of the countdown's playback.
class CountingPlayBack : public SoundPlayBack {
 public:
  // Built on the invalid playback id, so no real sound stands behind it and Stop does nothing but
  // count.
  CountingPlayBack() : SoundPlayBack(plat::audio::kInvalidPlaybackId) {}
  void Stop() override { ++stops; }
  int stops = 0;
};

// An offer provoked by the opponent's Golem (uid 90) with the field candidates given and hand candidate 77,
// which is not in the hand.
std::shared_ptr<ISelectTarget> Offer(const std::vector<int32_t>& fieldUids, int64_t limit = 5) {
  std::string field;
  // The skill id follows from the uid: 11 % 3 = 2 gives kBolt + 2, 12 gives kBolt and 13 gives
  // kBolt + 1. Neighbouring candidates thus have different skills, and the id sent shows which one
  // was chosen. A comma goes before every entry but the first, and an empty list gives an empty
  // array.
  for (int32_t uid : fieldUids)
    field += (field.empty() ? "" : ",") + std::string(R"({"u":)") + std::to_string(uid) + R"(,"s":)" +
             std::to_string(Tests::kBolt + (uid % 3)) + "}";
  // The time limit travels beside the JSON, as the only value in the list of numbers.
  return SkillWorld::Command(R"({"s":6,"e":false,"x":0,"y":0,"tc":60,"c":60,"u":90,"sk":0,"f":[)" + field +
                                 R"(],"h":[{"u":77,"s":302}]})",
                             std::vector<int64_t>{limit});
}

struct CounterWorld : SkillWorld {
  // Uids 11, 12 and 13 exist in this world. A test names another uid, such as 98 or 99, when it
  // wants a candidate that the window has to leave out.
  CounterWorld() {
    for (int32_t i = 0; i < 3; ++i) Skilled(11 + i, 2 * i, 4, false);
  }
  NodeRef<BattleSelectCounterPresenter> Open(const std::vector<int32_t>& fieldUids, int64_t limit = 5) {
    // Kept in the world as well as returned, since Row works on the stored window.
    window = OpenChoice<BattleSelectCounterPresenter>(Offer(fieldUids, limit));
    return window;
  }
  BattleSelectCounterScrollView& Row() { return *window->view()->scrollView(); }
  // Null while no detail is shown, so callers check it before they read the models.
  const BattleCardDetailViewModel* Detail() {
    BattleCardDetailPresenter* d = hud().cardDetailPresenter.get();
    return d ? d->viewModel().get() : nullptr;
  }
  // The check does not stop the test, as ASSERT cannot be used in a function that returns a value.
  // With nothing sent an empty request is returned, so that the body of a message that does not
  // exist is not read.
  SkillTargetRequest Sent() {
    EXPECT_EQ(SentIds(), std::vector<MessageHandlerID>{MessageHandlerID::Counter});
    return SentIds().empty() ? SkillTargetRequest{} : SentBody<SkillTargetRequest>(0);
  }
  NodeRef<BattleSelectCounterPresenter> window;
};

TEST(BattleSelectCounterTest, TheGaugeIsEmptyOneSecondBeforeTheLimitAndStaysSo) {
  struct Case {
    int64_t limit;
    double at;
    float gauge;
  };
  // The gauge runs over the limit less one second: with 5 it is 1 - 2 / 4 = 0.5 after two seconds
  // and 0 after four. Limits 1 and 0 leave no time to run over, and the gauge must then be empty
  // rather than the result of a division by zero.
  for (const Case& c : std::vector<Case>{{5, 0, 1}, {5, 2, 0.5f}, {5, 4, 0}, {5, 6, 0}, {1, 0.5, 0}, {0, 0.5, 0}}) {
    SCOPED_TRACE(testing::Message() << "limit " << c.limit << " at " << c.at);
    CounterWorld w;
    auto window = w.Open({11}, c.limit);
    ASSERT_TRUE(window);
    w.host.Seconds(c.at);
    // Time moves on in whole frames, so the value is compared with a small tolerance.
    EXPECT_NEAR(window->view()->limitGuageImage()->fillAmount(), c.gauge, 0.02f);
    // At 6 seconds with a limit of 5 the timer must have stopped at the limit.
    EXPECT_LE(window->timer, static_cast<float>(std::max<int64_t>(c.limit, 0)));
    EXPECT_TRUE(w.SentIds().empty()) << "the window never answers by itself";
  }
}

TEST(BattleSelectCounterTest, TheOpenWindowShowsTheProvokerTheManaAndTheCandidates) {
  CounterWorld w;
  // Set before the window opens, so that the maximum shown comes from the player's model.
  w.hud().playerPresenter->playerModel->SetMaxMana(7);
  auto window = w.Open({11, 12, 99});
  ASSERT_TRUE(window);
  BattleSelectCounterView* view = window->view();
  EXPECT_EQ(view->manaNum()->text(), "5");
  EXPECT_EQ(view->manaMax()->text(), "7");
  ASSERT_EQ(window->model.counterCards.size(), 2u) << "uid 99 on the field and 77 in the hand are not there";
  // Uid 11 has the skill kBolt + 2 and uid 12 has kBolt. Their costs 1 and 2 are those of the
  // counter skills, not of the cards that carry them.
  EXPECT_EQ(window->model.counterCards[0]->cost, 1) << "the counter skill's cost (Rally)";
  EXPECT_EQ(window->model.counterCards[1]->cost, 2) << "Bolt";
  // The first candidate is already selected on opening, although the detail does not show it yet.
  EXPECT_EQ(window->selectedSkill->u, 11);
  EXPECT_EQ(w.navigation.uiPositions.count(NavigationTargetUIId::CounterButton), 1u);
  EXPECT_NE(std::find(w.sound->requests.begin(), w.sound->requests.end(), "PlaySe:BATTLE:countdown"), w.sound->requests.end());

  // The first centring is silent: the detail shows the provoker alone, with its background.
  const BattleCardDetailViewModel* detail = w.Detail();
  ASSERT_NE(detail, nullptr);
  ASSERT_EQ(detail->models.size(), 1u);
  EXPECT_EQ(detail->models[0]->type, BattleCardDetailType::FieldEnemy);
  EXPECT_EQ(detail->models[0]->uid, 90);
  EXPECT_EQ(detail->models[0]->CardId(), 60);
  EXPECT_TRUE(detail->IsBackgroundActive);
  ASSERT_FALSE(w.Row().cells().empty());
  EXPECT_EQ(w.Row().context().SelectedIndex(), 0);
}

TEST(BattleSelectCounterTest, CentringTheThirdCandidateThenCounteringSendsIt) {
  CounterWorld w;
  auto window = w.Open({11, 12, 13});
  ASSERT_TRUE(window);
  // The index counts from 0, so 2 is the third candidate, uid 13. The 0.3 seconds let the row
  // finish scrolling before the selection is read.
  w.Row().UpdateSelection(2);
  w.host.Seconds(0.3);
  EXPECT_EQ(window->selectedSkill->u, 13);
  const BattleCardDetailViewModel* detail = w.Detail();
  ASSERT_NE(detail, nullptr);
  // The detail now holds the chosen candidate first and the provoker second, and the background
  // that went with the provoker alone is off.
  ASSERT_EQ(detail->models.size(), 2u);
  EXPECT_EQ(detail->models[0]->type, BattleCardDetailType::FieldYour);
  EXPECT_EQ(detail->models[0]->uid, 13);
  EXPECT_EQ(detail->models[1]->type, BattleCardDetailType::FieldEnemy);
  EXPECT_FALSE(detail->IsBackgroundActive);
  // The candidates' faces are the row's cells: the window keeps no picked-card objects of its own.
  EXPECT_TRUE(window->cardList.empty());
  EXPECT_TRUE(window->view()->GetComponentsInChildren<BattleSelectCard>(true).empty());
  EXPECT_FALSE(window->view()->GetComponentsInChildren<BattleSelectCounterScrollItem>(true).empty());
  window->view()->OnPressDecide();
  w.host.Frame();
  const SkillTargetRequest body = w.Sent();
  EXPECT_EQ(body.Uids, Ints(std::vector<int32_t>{13}));
  // Uid 13 was offered with 13 % 3 = 1, so its skill is kBolt + 1.
  EXPECT_EQ(body.SkillId, Tests::kBolt + 1);
  EXPECT_FALSE(body.Cancel);
  EXPECT_EQ(w.navigation.asked.back(), NavigationTarget::Build(NavigationTargetType::UI, 4, 0, 0));
}

TEST(BattleSelectCounterTest, AnUntouchedRowCountersWithTheFirstAndAPressedCandidateIsChosen) {
  {
    CounterWorld w;
    // The offer lists 12 before 11, so an untouched row must answer with 12: the order of the
    // offer decides, not the uid.
    auto window = w.Open({12, 11});
    ASSERT_TRUE(window);
    window->view()->OnPressDecide();
    w.host.Frame();
    EXPECT_EQ(w.Sent().Uids, Ints(std::vector<int32_t>{12}));
  }
  {
    CounterWorld w;
    auto window = w.Open({11, 12});
    ASSERT_TRUE(window);
    // Index 5 lies outside the two candidates and must change nothing. Index 0 is selected
    // already, so pressing it does not set the flag either.
    window->view()->OnSelectItem(5);
    window->view()->OnSelectItem(0);
    EXPECT_FALSE(window->flag.HasFlag(BattleSelectCounterPresenter::Flag::OnPressItem)) << "already chosen";
    // The first press on a different candidate sets the flag, moves the selection and brings that
    // card into the detail.
    window->view()->OnSelectItem(1);
    EXPECT_TRUE(window->flag.HasFlag(BattleSelectCounterPresenter::Flag::OnPressItem));
    EXPECT_EQ(window->selectedSkill->u, 12);
    ASSERT_EQ(w.Detail()->models.size(), 2u);
    window->view()->OnPressDecide();
    w.host.Frame();
    EXPECT_EQ(w.Sent().Uids, Ints(std::vector<int32_t>{12}));
  }
}

TEST(BattleSelectCounterTest, ThePagerWrapsAndOneCandidateHidesIt) {
  CounterWorld w;
  auto window = w.Open({11, 12, 13});
  ASSERT_TRUE(window);
  eng::SceneObject* prev = w.Row().prevButtonArea();
  eng::SceneObject* next = w.Row().nextButtonArea();
  EXPECT_FALSE(prev->activeSelf());
  EXPECT_TRUE(next->activeSelf());
  // The handler is called although the area of its button is hidden at the first candidate: it
  // steps from 0 round to 2.
  window->view()->OnPrevItem();
  w.host.Seconds(0.3);
  EXPECT_EQ(w.Row().context().SelectedIndex(), 2) << "the first's previous is the last";
  EXPECT_EQ(window->selectedSkill->u, 13);
  // At the last candidate the next area is the hidden one, yet the step from there still wraps to
  // 0.
  EXPECT_FALSE(next->activeSelf());
  window->view()->OnNextItem();
  w.host.Seconds(0.3);
  EXPECT_EQ(w.Row().context().SelectedIndex(), 0) << "the last's next is the first";

}

TEST(BattleSelectCounterTest, OneCandidateHidesThePager) {
  CounterWorld w;
  ASSERT_TRUE(w.Open({11}));
  EXPECT_FALSE(w.Row().prevButtonArea()->activeSelf());
  EXPECT_FALSE(w.Row().nextButtonArea()->activeSelf());
}

TEST(BattleSelectCounterTest, DeclineRefusalAndAnOfferWithoutCandidates) {
  {
    SCOPED_TRACE("a refused press");
    CounterWorld w;
    auto window = w.Open({11});
    ASSERT_TRUE(window);
    // The tutorial refuses both buttons. Each refusal logs the target that was asked for, 4 for
    // the counter and -2 for the cancel, and the window stays open for another try.
    w.navigation.allow = false;
    window->view()->OnPressDecide();
    window->view()->OnPressCancel();
    w.host.Frames(2);
    EXPECT_TRUE(w.host.log().Contains("ナビゲーションの対象が違います UI=4"));
    EXPECT_TRUE(w.host.log().Contains("ナビゲーションの対象が違います UI=-2"));
    EXPECT_TRUE(w.SentIds().empty());
    EXPECT_EQ(window->uiState(), UIPresenterState::SELECT);
  }
  {
    SCOPED_TRACE("nothing to counter with");
    CounterWorld w;
    // Neither uid is on the field, so the row is empty and no skill is selected. Decide then sends
    // nothing, and declining is the only answer left.
    auto window = w.Open({98, 99});
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->selectedSkill);
    EXPECT_FALSE(w.Row().prevButtonArea()->activeSelf());
    EXPECT_FALSE(w.Row().nextButtonArea()->activeSelf());
    window->view()->OnPressDecide();
    w.host.Frames(2);
    EXPECT_TRUE(w.SentIds().empty());
    window->view()->OnPressCancel();
    w.host.Frame();
    const SkillTargetRequest body = w.Sent();
    // Declining uses the same message as countering: Cancel is set, there is no list of uids and
    // the skill id is 0.
    EXPECT_TRUE(body.Cancel);
    EXPECT_EQ(body.Uids, std::nullopt);
    EXPECT_EQ(body.SkillId, 0);
  }
}

TEST(BattleSelectCounterTest, ClosingOrKillingStopsTheCountdownAndTheTurnEndSendsNothing) {
  for (bool turnEnd : {false, true}) {
    SCOPED_TRACE(turnEnd ? "the turn ends" : "declined");
    CounterWorld w;
    auto window = w.Open({11});
    ASSERT_TRUE(window);
    // The test shares the playback with the window, so the count can still be read after the
    // window is gone.
    auto playback = std::make_shared<CountingPlayBack>();
    // Swapped in after opening, in place of the countdown sound that the window started itself.
    window->se = playback;
    if (turnEnd)
      w.hub.Notify(BattleEventType::OnEndPhase);
    else
      window->view()->OnPressCancel();
    w.host.Frame();
    // Declining sends its one answer, while the end of the turn closes the window without any.
    EXPECT_EQ(w.SentIds().size(), turnEnd ? 0u : 1u);
    w.host.Frames(2);
    // Exactly one: the later steps of closing must not stop the sound a second time.
    EXPECT_EQ(playback->stops, 1);
    // The window may be gone by now; while it still exists it must have let go of the sound.
    if (window) EXPECT_EQ(window->se, nullptr);
    EXPECT_EQ(w.hud().cardDetailPresenter.get(), nullptr);
    w.host.Seconds(0.5);
    EXPECT_FALSE(window);
  }
}

}  // namespace
}  // namespace counter_test

namespace counter_test {

namespace dialog_checks = Vantor::Tests::dialog_checks;
namespace dialog_parts = Vantor::dialog_parts;

// The counter window tells what it asks and what each button does, and it shares the screen with the card
// detail that shows both cards: nothing of either leaves the portrait canvas, and the faces and the skill
// boxes of the detail leave the row of candidates and the buttons free.
TEST(BattleSelectCounterTest, TheWindowAndTheDetailOfBothCardsReadInsideTheCanvas) {
  CounterWorld w;
  // The phrases have to be there before the window opens, since its captions are checked against
  // them below.
  dialog_checks::UsePhrases({{"Battle_SelectCounterTitle", "Counter? Choose the card to answer with"},
                             {"Common_Cancel", "Cancel"},
                             {"Common_SkillType_Counter", "Counter"},
                             {"Battle_PagerPrev", "<"},
                             {"Battle_PagerNext", ">"},
                             {"Battle_CardDetailOrigin", "Printed values"}});
  auto window = w.Open({11, 12});
  ASSERT_TRUE(window);
  // Choosing the second candidate brings both cards into the detail, which is the fullest state of
  // the screen. The half second lets the row come to rest before anything is measured.
  window->view()->OnSelectItem(1);
  w.host.Seconds(0.5);
  const BattleCardDetailViewModel* detail = w.Detail();
  ASSERT_NE(detail, nullptr);
  ASSERT_EQ(detail->models.size(), 2u);

  const eng::SceneObject& root = window->view()->sceneObject();
  const eng::Rect canvas = dialog_checks::RectOf(root);
  ASSERT_FLOAT_EQ(canvas.width, 720);
  // Compared with an empty list instead of asking whether it is empty, so that a failure prints
  // the captions concerned.
  EXPECT_EQ(dialog_checks::UnresolvedCaptions(root), std::vector<std::string>{});
  // A missing path is recorded as a failure and the root is returned in its place, so the checks
  // that follow still have an object to work on.
  const auto part = [&](const char* path) -> const eng::SceneObject& {
    const eng::Transform* found = root.transform().Find(path);
    EXPECT_NE(found, nullptr) << path;
    return found ? found->sceneObject() : root;
  };
  const auto* title = part("Header/Title").GetComponent<eng::ui::Text>();
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->text(), "Counter? Choose the card to answer with");
  EXPECT_EQ(legibility::Problems(*title, dialog_parts::kPanel), "");
  // The time left is a bar that shortens along a dark track of its own size (it drew as a white box).
  const eng::ui::Image* gauge = window->view()->limitGuageImage();
  ASSERT_NE(gauge, nullptr);
  EXPECT_EQ(gauge->fillMethod(), eng::ui::Image::FillMethod::Horizontal);
  const eng::Rect bar = dialog_checks::RectOf(gauge->sceneObject());
  const eng::Rect track = dialog_checks::RectOf(part("Header/LimitGuageBack"));
  EXPECT_EQ(std::make_pair(track.x, track.width), std::make_pair(bar.x, bar.width));
  EXPECT_NE(gauge->color(), eng::Color::white);
  const std::pair<const char*, const char*> buttons[] = {{"CancelButton", "Cancel"}, {"CounterButton", "Counter"}};
  // The areas the detail must leave free: the row here and both buttons from the loop below. The
  // header joins only after the skill boxes are checked, so the boxes are not compared with it,
  // while the faces are.
  std::vector<eng::Rect> taken{dialog_checks::RectOf(part("CounterScrollView"))};
  for (const auto& [name, caption] : buttons) {
    EXPECT_EQ(dialog_checks::ButtonProblems(*part(name).GetComponent<CommonButtonViewItem>(), caption), "");
    taken.push_back(dialog_checks::RectOf(part(name)));
  }
  for (const char* name : {"Header", "CounterScrollView", "CancelButton", "CounterButton", "PrevArea", "NextArea"})
    EXPECT_TRUE(legibility::Inside(dialog_checks::RectOf(part(name)), canvas)) << name;

  BattleCardDetailView& shown = *w.hud().cardDetailPresenter->view();
  EXPECT_EQ(dialog_checks::OutsideCanvas(shown.sceneObject(), canvas), std::vector<std::string>{});
  std::vector<eng::Rect> faces;
  for (eng::Transform* anchor : {shown.yourAnchor(), shown.opponentAnchor()}) {
    ASSERT_EQ(anchor->childCount(), 1) << anchor->sceneObject().name();
    faces.push_back(dialog_checks::RectOf(anchor->GetChild(0).sceneObject()));
  }
  EXPECT_FALSE(legibility::Overlap(faces[0], faces[1]));
  std::vector<const eng::SceneObject*> boxes;
  for (int i = 0; i < shown.skillAnchor()->childCount(); ++i) boxes.push_back(&shown.skillAnchor()->GetChild(i).sceneObject());
  // Without this an empty detail would pass, since the loops over the boxes would check nothing.
  EXPECT_FALSE(boxes.empty());
  for (const eng::SceneObject* box : boxes) {
    for (const eng::Rect& face : faces) EXPECT_FALSE(legibility::Overlap(dialog_checks::RectOf(*box), face));
    for (const eng::Rect& free : taken) EXPECT_FALSE(legibility::Overlap(dialog_checks::RectOf(*box), free));
    for (const auto* text : box->GetComponentsInChildren<eng::ui::Text>())
      if (!text->text().empty()) EXPECT_EQ(legibility::Problems(*text, dialog_parts::kPanel), "");
  }
  taken.push_back(dialog_checks::RectOf(part("Header")));
  for (const eng::Rect& face : faces)
    for (const eng::Rect& free : taken) EXPECT_FALSE(legibility::Overlap(face, free));
  const eng::Transform* toggle = shown.transform().Find("OriginToggle");
  ASSERT_NE(toggle, nullptr);
  // The lists are merged so that one loop compares the toggle with both faces, the row, the
  // buttons and the header.
  faces.insert(faces.end(), taken.begin(), taken.end());
  for (const eng::Rect& other : faces) EXPECT_FALSE(legibility::Overlap(dialog_checks::RectOf(toggle->sceneObject()), other));
}

}  // namespace counter_test
