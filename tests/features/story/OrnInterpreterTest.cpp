/*
 * Plays small Lua scenes through the story interpreter on a headless host and checks which actions
 * they record, in which frame each starts and what it does to the story screens. A test registers
 * script text in an OrnWorld and makes an interpreter, whose setup runs the whole script and fills
 * `actions` up to the WaitRun state. Run then starts the actions in order; a start function may
 * queue a step in `players` and may hold the scene until that queue is empty. The start table is
 * static and shared by the interpreters, so the world swaps in its own rows and puts the old ones
 * back on destruction. Helpers further down build scene templates, script lines and simulated taps
 * for the tests that look at characters, effects and tweens.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/korvet/CoroutineObject.h"
#include "battle/rules/StoryBgImageEffect.h"
#include "data/player/PlayerDataManager.h"
#include "assets/ResourceManager.h"
#include "features/story/orn/OrnInterpreter.h"
#include "features/story/scene/IStoryPresenter.h"
#include "features/story/scene/StoryPresenter.h"
#include "features/story/scene/StorySceneLayouts.h"
#include "features/story/scene/StorySceneObjects.h"
#include "features/story/scene/StoryViewItems.h"
#include "platform/engine/core/RectTransform.h"
#include "features/story/scene/StoryScreens.h"
#include "features/story/scene/StoryView.h"
#include "platform/engine/assets/AssetTypes.h"
#include "platform/testing/LogCapture.h"
#include "ui/dialog/DialogWorld.h"
#include "ui/dialog/SystemDialogPresenter.h"
#include "ui/presenter/UIAnswer.h"

namespace orn_test {
namespace {

using Vantor::NodeRef;
using Vantor::Orn::OrnAction;
using Vantor::Orn::OrnActionType;
using Vantor::Orn::OrnInterpreter;
namespace Orn = Vantor::Orn;
using State = OrnInterpreter::State;

// Handed to the DialogWorld constructor. The single row has one select and one cancel sprite, in
// line with the two answers the skip test gives, Select01 and Cancel.
inline const char* kRows = R"({"settings": [
  {"systemDialogTypeStr": "YesNoNegative", "systemDialogType": 4, "selectSprite": "yes", "cancelSprite": "no"}
]})";

// Records the skip report instead of sending it.
class TestInterpreter : public OrnInterpreter {
 public:
  using OrnInterpreter::OrnInterpreter;
  void ReportSkip(int64_t step) override { reportedSteps.push_back(step); }
  // A list rather than a flag, so that a step reported twice would show up in the comparison.
  std::vector<int64_t> reportedSteps;
};

// A presentation step the test finishes by hand; counts its disposals.
struct FakeStep : Vantor::Story::IOrnPlayer {
  // The counter is shared with the world because the interpreter owns the step and may destroy it
  // before the test reads the count.
  explicit FakeStep(std::shared_ptr<int> disposals) : disposals(std::move(disposals)) {}
  bool IsDone() override { return *done; }
  // Counts instead of setting a flag: a step disposed twice would push the total above the number
  // of steps.
  void Dispose() override { ++*disposals; }
  // Shared so that OrnWorld::steps can still finish the step after its unique_ptr has moved into
  // the interpreter.
  std::shared_ptr<bool> done = std::make_shared<bool>(false);
  std::shared_ptr<int> disposals;
};

// The story screens over a headless screen controller, scripts served as text assets of the built-in
// resources, and a start table of fake steps: PlaySE starts a step and goes on, Wait holds.
struct OrnWorld : dialog_test::DialogWorld {
  // The base world comes up first, then the screens, layouts and player data; the start table is
  // swapped last, once the old rows have been copied.
  OrnWorld() : DialogWorld(kRows) {
    ::CoroutineObject::Create();
    texts->currentLanguage = Korvet::nsLanguageType::JAPANESE;
    texts->texts["Story_SkipConfirmTitle"] = "スキップ";
    Vantor::RegisterStoryScreens();
    Vantor::RegisterStorySceneLayouts(eng::Engine::Current().Service<eng::PrefabRegistry>());
    Vantor::PlayerDataManager::Create();
    auto set = std::make_shared<PlayerData::PlayerDataSet>();
    set->t_tutorial = std::make_shared<PlayerData::TTutorial>();
    // The skip test expects this number back from ReportSkip, so changing it here means changing
    // the expected {3} there.
    set->t_tutorial->step = 3;
    Vantor::PlayerDataManager::SetPlayerDataSet(set);
    // Rows must be copied before they are replaced. A kind without a row gives null and is not
    // saved, and the destructor then leaves it without one.
    for (OrnActionType type : kFaked)
      if (const OrnInterpreter::ActionStart* row = OrnInterpreter::GetActionStart(static_cast<int32_t>(type)))
        saved.emplace_back(type, *row);
    // Keeps the step's `done` pointer before handing the step over, since `step` is empty after
    // the move. There is no Hold here, so the next action may start in the following frame while
    // this step still runs.
    OrnInterpreter::SetActionStart(OrnActionType::SoundPlaySE, [this](OrnInterpreter& i, OrnAction&) {
      starts.push_back(frame);
      auto step = std::make_unique<FakeStep>(disposals);
      steps.push_back(step->done);
      i.AddPlayer(std::move(step));
    });
    // Queues no step of its own: it only notes its start and holds, so what it waits for is
    // whatever was queued before it.
    OrnInterpreter::SetActionStart(OrnActionType::SystemWait, [this](OrnInterpreter& i, OrnAction&) {
      starts.push_back(frame);
      i.Hold();
    });
  }
  ~OrnWorld() {
    // The faked rows capture this world, so they are cleared before it goes. Clearing comes before
    // restoring because `saved` covers just the kinds that had a row; the other order would wipe
    // the restored rows.
    for (OrnActionType type : kFaked) OrnInterpreter::SetActionStart(type, nullptr);
    for (auto& [type, row] : saved) OrnInterpreter::SetActionStart(type, row);
    Vantor::PlayerDataManager::SetPlayerDataSet(nullptr);
  }

  // Has to be called before Make, which starts loading at once. The name is the part after the
  // script folder, the same one that Make and player:Source take.
  void Script(const std::string& name, const std::string& text) {
    host.AddTestAsset("story/script/" + name, std::make_shared<eng::TextAsset>(name, text));
  }
  NodeRef<TestInterpreter> Make(const std::string& name, bool storyMode = true) {
    auto made = Vantor::MakeNode<TestInterpreter>(*vm, &vm->transform(), storyMode);
    // Set before Setup because setup already runs the script. The limit ends the endless loop of
    // the error cases after 200,000 instructions instead of hanging the test.
    made->scriptLimits.instructions = 200'000;
    made->Setup(name);
    return made;
  }
  // The counter goes up before the frame runs, so a start function records the number of the frame
  // it runs in. Time passed through host.Seconds or host.Frame directly does not raise it, so
  // recorded frame numbers can be compared only across calls of this method.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      ++frame;
      host.Frame();
    }
  }
  // Looks at the state before each frame, so it runs no frame when the state is already reached.
  // It sees states only between frames: one that is entered and left within a single frame is
  // missed.
  bool Until(const NodeRef<TestInterpreter>& p, State s, int maxFrames = 120) {
    for (int i = 0; i < maxFrames; ++i) {
      if (p && p->state().IsState(static_cast<int>(s))) return true;
      Frames(1);
    }
    // One last look after the final frame. A reference whose node is gone gives false instead of
    // being followed.
    return p && p->state().IsState(static_cast<int>(s));
  }
  // The numeric kinds in recorded order, so one comparison checks both the number of actions and
  // their sequence.
  std::vector<int> Kinds(const OrnInterpreter& p) const {
    std::vector<int> out;
    for (const auto& a : p.actions) out.push_back(a->action());
    return out;
  }
  // Actions of other kinds are left out; a sound action without a name appears as "?" so that it
  // still takes up its place.
  std::vector<std::string> SeNames(const OrnInterpreter& p) const {
    std::vector<std::string> out;
    for (const auto& a : p.actions)
      if (auto* se = dynamic_cast<Orn::SoundPlaySE*>(a.get())) out.push_back(se->name.value_or("?"));
    return out;
  }

  // Each kind whose row a test replaces has to be listed here, or the replacement would stay in
  // the table for later tests. Narration is listed for the auto test; the constructor itself
  // leaves its row alone.
  static constexpr OrnActionType kFaked[] = {OrnActionType::SoundPlaySE, OrnActionType::SystemWait,
                                             OrnActionType::Narration};
  std::vector<std::pair<OrnActionType, OrnInterpreter::ActionStart>> saved;
  int frame = 0;
  // One entry for each faked start, PlaySE and Wait alike, holding its frame number.
  std::vector<int> starts;
  // One entry for each PlaySE only, so its indices drift from those of `starts` after a Wait. For
  // a, b, c, Wait, d the sound d is starts[4] but steps[3].
  std::vector<std::shared_ptr<bool>> steps;
  // Shared by all steps of this world and still readable after the interpreter and its steps are
  // gone.
  std::shared_ptr<int> disposals = std::make_shared<int>(0);
};

// Global functions that scripts have to define before they use effect or character names. The
// error cases show that a scene without EffectNameToId fails when it calls player:Effect.
const char* kLookups = R"(
function EffectNameToId(name) return "7" end
function CharacterNameToAssetName(name) return "hero" end
)";

// Each script method is called once with telling arguments, and the records are read at WaitRun,
// when the script has run to its end but no action has started.
TEST(OrnScript, EveryPlayerMethodAddsItsRecord) {
  OrnWorld w;
  w.Script("all", std::string(kLookups) + R"(
player:Console("hello from the scene")
return function()
  player:BackGroundColorFade("bg1", 0.1, 0.2, 0.3, 0.4, 1.5)
  player:BackGroundFadeIn("bg2", 2)
  player:BackGroundFadeOut("bg3", 3)
  player:BackGroundPlayTimeline("bg4")
  player:CameraShake(CameraShakeType.L, 0.5)
  player:Move("Mio", "ミオ", EnterExitType.Exit, CharaDir.Right, CharaPosition.Top, CharaFaceType.Negative,
              TalkBubbleType.Narration, "fx", CharaColor.Gray, true, 0.25)
  player:Serif("Mio", "ミオ", true, CharaAnimation.Damage, CharaFaceType.Positive, CharaDir.Left, CharaColor.Black,
               TalkBubbleType.None, "none", "v01", "こんにちは")
  player:Effect("boom")
  player:Narration("昔々", true)
  player:ScreenFilter(ScreenFilterType.Sepia, 1)
  player:ScreenColorFade(ScreenFilter.Character, 1, 0.5, 0.25, 0.75, 2)
  player:ScreenFadeIn(ScreenFilter.BackGround, 1)
  player:ScreenFadeOut(ScreenFilter.Screen, 1)
  player:ScreenTransitionIn(ScreenTransitionType.HardRight)
  player:ScreenTransitionOut(ScreenTransitionType.Bottom)
  player:CrossFadeBGM("bgm2", 4)
  player:PlayBGM("bgm1", 0)
  player:PlaySE("se1")
  player:PlayBattleSE("bse")
  player:PlayStorySE("sse")
  player:PlayVoice("sheet", "cue")
  player:StopBGM(1)
  player:Talk("-", TalkBubbleType.Shout, "", "v02", "…")
  player:Wait()
  player:WaitTime(0.5)
  player:Title("帝国", Emblem.Viduva, "第一章", "始まり", "北")
end
)");
  eng::testing::LogCapture log;
  auto p = w.Make("all");
  ASSERT_TRUE(w.Until(p, State::WaitRun));
  EXPECT_TRUE(log.Contains("hello from the scene"));
  // One number for each of the 26 calls inside the returned function. Several methods share a
  // kind: the three background fades are all 5, the three screen fades 3 and both transitions 4,
  // so the checks below tell them apart by their fields.
  const std::vector<int> kinds = {5, 5, 5, 7, 8, 10, 9, 11, 1, 2, 3, 3, 3, 4, 4, 18, 17, 20, 22, 23, 21, 19, 14, 12, 13, 0};
  ASSERT_EQ(w.Kinds(*p), kinds) << "Console adds nothing";
  EXPECT_TRUE(log.Contains("Add:BackGroundColorFade"));

  // The ASSERT on the kinds stops the test first if the list is shorter or ordered differently,
  // which keeps these fixed indices in range.
  auto at = [&](size_t i) { return p->actions[i].get(); };
  auto* fade = dynamic_cast<Orn::BackGroundColorFade*>(at(0));
  EXPECT_EQ(fade->bgAssetName, "bg1");
  EXPECT_FLOAT_EQ(fade->toColor.b, 0.3f);
  EXPECT_FLOAT_EQ(fade->toColor.a, 0.4f);
  EXPECT_FLOAT_EQ(fade->duration, 1.5f);
  auto* in = dynamic_cast<Orn::BackGroundColorFade*>(at(1));
  auto* out = dynamic_cast<Orn::BackGroundColorFade*>(at(2));
  // A background fades through its own opacity, so fading in ends at opaque white and fading out
  // at the same white with alpha 0.
  EXPECT_EQ(in->toColor, (eng::Color{1, 1, 1, 1}));
  EXPECT_EQ(out->toColor, (eng::Color{1, 1, 1, 0}));
  EXPECT_EQ(dynamic_cast<Orn::CameraShake*>(at(4))->shake, Orn::CameraShakeType::L);
  auto* move = dynamic_cast<Orn::CharacterMove*>(at(5));
  EXPECT_EQ(move->name, "Mio");
  EXPECT_EQ(move->tag, "ミオ");
  EXPECT_EQ(move->enter, Orn::EnterExitType::Exit);
  EXPECT_EQ(move->dir, Orn::CharaDir::Right);
  EXPECT_EQ(move->position, Orn::CharaPosition::Top);
  EXPECT_EQ(move->face, Orn::CharaFaceType::Negative);
  EXPECT_EQ(move->bubble, Orn::TalkBubbleType::Narration);
  EXPECT_EQ(move->effect, "fx");
  EXPECT_EQ(move->color, Orn::CharaColor::Gray);
  EXPECT_TRUE(move->fade);
  EXPECT_FLOAT_EQ(move->duration, 0.25f);
  auto* serif = dynamic_cast<Orn::CharacterSerif*>(at(6));
  EXPECT_TRUE(serif->wink);
  EXPECT_EQ(serif->animation, Orn::CharaAnimation::Damage);
  EXPECT_EQ(serif->face, Orn::CharaFaceType::Positive);
  EXPECT_EQ(serif->dir, Orn::CharaDir::Left);
  EXPECT_EQ(serif->color, Orn::CharaColor::Black);
  EXPECT_EQ(serif->bubble, Orn::TalkBubbleType::None);
  EXPECT_EQ(serif->voice, "v01");
  EXPECT_EQ(serif->serif, "こんにちは");
  EXPECT_EQ(dynamic_cast<Orn::EffectAttack*>(at(7))->effect, "boom");
  auto* narration = dynamic_cast<Orn::Narration*>(at(8));
  EXPECT_EQ(narration->text, "昔々");
  EXPECT_TRUE(narration->enableShortcut);
  EXPECT_EQ(dynamic_cast<Orn::ScreenChangeFilter*>(at(9))->filterType, Orn::ScreenFilterType::Sepia);
  auto* screenFade = dynamic_cast<Orn::ScreenColorFade*>(at(10));
  EXPECT_EQ(screenFade->target, Orn::ScreenFilter::Character);
  // The script passes target, r, g, b, a and then the duration, so 1, 0.5, 0.25, 0.75 is the
  // colour and the final 2 is the time.
  EXPECT_EQ(screenFade->toColor, (eng::Color{1, 0.5f, 0.25f, 0.75f}));
  // The reverse of the background fades: here a black filter lies over the picture, so fading in
  // ends with the filter transparent and fading out with it opaque.
  EXPECT_EQ(dynamic_cast<Orn::ScreenColorFade*>(at(11))->toColor, (eng::Color{0, 0, 0, 0}));
  EXPECT_EQ(dynamic_cast<Orn::ScreenColorFade*>(at(11))->target, Orn::ScreenFilter::BackGround);
  EXPECT_EQ(dynamic_cast<Orn::ScreenColorFade*>(at(12))->toColor, (eng::Color{0, 0, 0, 1}));
  auto* transitionIn = dynamic_cast<Orn::ScreenTransition*>(at(13));
  auto* transitionOut = dynamic_cast<Orn::ScreenTransition*>(at(14));
  EXPECT_EQ(transitionIn->type, Orn::ScreenTransitionType::HardRight);
  EXPECT_FALSE(transitionIn->isOut);
  EXPECT_TRUE(transitionOut->isOut);
  EXPECT_EQ(dynamic_cast<Orn::SoundCrossFadeBGM*>(at(15))->toBgm, "bgm2");
  EXPECT_EQ(dynamic_cast<Orn::SoundPlayBGM*>(at(16))->name, "bgm1");
  auto* voice = dynamic_cast<Orn::SoundPlayVoice*>(at(20));
  EXPECT_EQ(voice->name, "sheet");
  EXPECT_EQ(voice->voice, "cue");
  EXPECT_FLOAT_EQ(dynamic_cast<Orn::SoundStopBGM*>(at(21))->duration, 1.0f);
  auto* talk = dynamic_cast<Orn::SystemTalkWindow*>(at(22));
  EXPECT_EQ(talk->tag, "-");
  EXPECT_EQ(talk->bubble, Orn::TalkBubbleType::Shout);
  EXPECT_FLOAT_EQ(dynamic_cast<Orn::SystemWaitTime*>(at(24))->duration, 0.5f);
  auto* title = dynamic_cast<Orn::Title*>(at(25));
  EXPECT_EQ(title->emblem, Orn::Emblem::Viduva);
  EXPECT_EQ(title->region, "北");
}

// Source only queues a script; the queue runs at the yield. A is recorded first, then inc1 records
// B and queues inc3 behind inc2, so C comes before D. Then the scene resumes and joins the globals
// the includes have set, "E" and "!", into the last name.
TEST(OrnScript, IncludesRunInQueueOrderBeforeTheSceneResumes) {
  OrnWorld w;
  w.Script("main", std::string(kLookups) + R"(
return function()
  player:PlaySE("A")
  player:Source("inc1")
  player:Source("inc2")
  coroutine.yield("break")
  player:PlaySE(FromInc1 .. FromInc3)
end
)");
  w.Script("inc1", R"(player:PlaySE("B") player:Source("inc3") FromInc1 = "E")");
  w.Script("inc2", R"(player:PlaySE("C"))");
  w.Script("inc3", R"(player:PlaySE("D") FromInc3 = "!")");
  eng::testing::LogCapture log;
  // With delayed loads the scene has to stay suspended until the includes have arrived, and their
  // order has to come from the queue.
  w.host.DelayLoads(2);
  auto p = w.Make("main");
  ASSERT_TRUE(w.Until(p, State::WaitRun));
  EXPECT_EQ(w.SeNames(*p), (std::vector<std::string>{"A", "B", "C", "D", "E!"}));
  EXPECT_TRUE(log.Contains("Include inc1"));
  EXPECT_TRUE(log.Contains("Include inc3"));
}

// Yielding "break" gives the frame back even when no include is waiting, while another value is
// resumed within the same frame. The test steps frame by frame to the first frame with a record
// and counts the records there: 1 for "break", 2 for "x".
TEST(OrnScript, ABreakWithNothingPendingResumesNextFrameOtherYieldsAtOnce) {
  for (const char* yielded : {"break", "x"}) {
    SCOPED_TRACE(yielded);
    OrnWorld w;
    w.Script("y", std::string(R"(return function()
  player:PlaySE("1")
  coroutine.yield(")") + yielded + R"(")
  player:PlaySE("2")
end)");
    auto p = w.Make("y");
    int seenOne = -1;
    for (int i = 0; i < 30 && seenOne < 0; ++i) {
      w.Frames(1);
      if (!p->actions.empty()) seenOne = w.frame;
    }
    ASSERT_GE(seenOne, 0);
    if (std::string(yielded) == "break") {
      EXPECT_EQ(p->actions.size(), 1u) << "held until the next frame";
      // Only the "break" case needs this extra frame for its second record; the other has to have
      // both already.
      w.Frames(1);
    }
    EXPECT_EQ(p->actions.size(), 2u);
  }
}

// IsSetupDone stays true as long as nobody calls Run. After Run, a single frame has to take a
// scene without actions all the way to Complete.
TEST(OrnInterpreterRun, AnEmptySceneCompletesInTheFrameRunIsTaken) {
  OrnWorld w;
  w.Script("empty", "return function() end");
  auto p = w.Make("empty");
  ASSERT_TRUE(w.Until(p, State::WaitRun));
  ASSERT_TRUE(p->IsSetupDone());
  ASSERT_TRUE(p->storyPresenter) << "the story screen is open";
  // Idle frames, to show that the interpreter does not leave WaitRun by itself.
  w.Frames(3);
  EXPECT_TRUE(p->IsSetupDone()) << "it waits for its caller";
  p->Run();
  w.Frames(1);
  EXPECT_TRUE(p->IsComplete());
}

// Starts go one to a frame: a, b, c and then the Wait in frames n to n+3. The Wait then keeps d
// back until a, b and c have all finished.
TEST(OrnInterpreterRun, RunBeforeSetUpPassesWaitRunAndStepsStartOneAFrame) {
  OrnWorld w;
  w.Script("steps", R"(return function()
  player:PlaySE("a") player:PlaySE("b") player:PlaySE("c") player:Wait() player:PlaySE("d")
end)");
  auto p = w.Make("steps");
  p->Run();
  bool sawSetupDone = false;
  for (int i = 0; i < 60 && w.starts.empty(); ++i) {
    w.Frames(1);
    // Sampled after each frame, leaving out the one in which the first action starts. With Run
    // already requested, WaitRun may be crossed inside a frame but must not be visible after one.
    sawSetupDone = sawSetupDone || (w.starts.empty() && p->IsSetupDone());
  }
  EXPECT_FALSE(sawSetupDone) << "WaitRun is passed without stopping";
  w.Frames(5);
  ASSERT_EQ(w.starts.size(), 4u);
  EXPECT_EQ(w.starts[1], w.starts[0] + 1);
  EXPECT_EQ(w.starts[2], w.starts[0] + 2);
  EXPECT_EQ(w.starts[3], w.starts[0] + 3) << "the hold starts in the next frame";
  *w.steps[2] = true;
  *w.steps[0] = true;
  // The first and third steps are finished, the second is not. The queue is cleared from its head,
  // so only the first is disposed; the third waits behind the second although it is done.
  w.Frames(3);
  EXPECT_EQ(w.starts.size(), 4u) << "the hold waits for every queued step, not only the newest";
  EXPECT_EQ(*w.disposals, 1) << "only the finished head is disposed";
  *w.steps[1] = true;
  w.Frames(1);
  ASSERT_EQ(w.starts.size(), 5u) << "the next action starts in the frame the queue drains";
  // Finishing the second step frees the third as well: both are disposed in this one frame, which
  // makes 3, and the same frame starts d as the fifth entry in `starts`.
  EXPECT_EQ(*w.disposals, 3);
  *w.steps[3] = true;
  ASSERT_TRUE(w.Until(p, State::Complete, 5));
  // All four steps were disposed when their turn came, so killing the interpreter afterwards must
  // leave the count at 4.
  p->Kill();
  w.Frames(2);
  EXPECT_EQ(*w.disposals, 4) << "each step disposed once";
}

TEST(OrnInterpreterRun, DestroyDisposesTheStepsStillQueued) {
  OrnWorld w;
  w.Script("q", R"(return function() player:PlaySE("a") player:PlaySE("b") end)");
  auto p = w.Make("q");
  p->Run();
  // In WaitComplete every action has started but steps are still running, so both sounds are in
  // the queue when the interpreter is killed.
  ASSERT_TRUE(w.Until(p, State::WaitComplete));
  EXPECT_EQ(*w.disposals, 0);
  p->Kill();
  w.Frames(2);
  // The reference turns false once the node is destroyed; the counter belongs to the world and can
  // still be read.
  EXPECT_FALSE(p);
  EXPECT_EQ(*w.disposals, 2);
}

// A child screen that counts the taps it gets.
class FakeScreen : public Vantor::NUIBehaviour, public Vantor::IStoryPresenter {
 public:
  using NUIBehaviour::NUIBehaviour;
  // A tap is counted and does nothing else, so the screen stays open and its step stays at the
  // head until the test kills it.
  void OnTapNext() override { ++taps; }
  bool IsCompleted() override { return complete; }
  int taps = 0;
  // Set by the test to choose when the head counts as complete, which auto mode needs before it
  // advances.
  bool complete = false;
};

// Auto advances a complete head once more than 5 s have passed since Run or the last advance; taps do not
// restart the wait, an incomplete head is never advanced.
TEST(OrnInterpreterRun, AutoAdvancesACompleteHeadOnItsOwnClock) {
  OrnWorld w;
  NodeRef<FakeScreen> screen;
  // Replaces the start of Narration with one that opens the counting screen and holds. The world's
  // destructor puts the old row back, as the kind is listed in kFaked.
  OrnInterpreter::SetActionStart(OrnActionType::Narration, [&](OrnInterpreter& i, OrnAction&) {
    screen = Vantor::MakeNode<FakeScreen>(i, i.refTransform());
    i.AddPlayer(std::make_unique<Vantor::Story::UIPlayer>(screen.get(), screen.get()));
    i.Hold();
  });
  w.Script("auto", R"(return function() player:Narration("…", false) end)");
  auto p = w.Make("auto");
  ASSERT_TRUE(w.Until(p, State::WaitRun));
  // Requested before Run; the flag is checked only after the first Run frame, which is when the
  // request is taken up.
  p->ChangeAuto();
  p->Run();
  w.Frames(1);
  ASSERT_TRUE(screen);
  EXPECT_TRUE(p->flag.HasFlag(OrnInterpreter::Flag::Auto)) << "taken in the first Run frame";
  // Longer than the 5 s wait, so the only thing that keeps auto from tapping here is the
  // incomplete head. Once the head completes, the elapsed time already suffices and the next frame
  // taps.
  w.host.Seconds(6);
  EXPECT_EQ(screen->taps, 0) << "the head is not complete";
  screen->complete = true;
  w.Frames(1);
  EXPECT_EQ(screen->taps, 1) << "complete and past 5 s: at once";
  w.host.Seconds(3);
  p->Next();
  EXPECT_EQ(screen->taps, 2);
  // Since the last automatic tap 3 + 2.2 = 5.2 s have passed, which is over 5 s. Had the manual
  // tap in between restarted the wait, it would stand at only 2.2 s and no third tap would come.
  w.host.Seconds(2.2);
  EXPECT_EQ(screen->taps, 3) << "the tap did not restart the wait";
  p->ChangeAuto();
  w.host.Seconds(6);
  EXPECT_EQ(screen->taps, 3) << "auto off";
  // Closing the screen finishes the step at the head, which releases the hold and lets the scene
  // complete.
  screen->Kill();
  EXPECT_TRUE(w.Until(p, State::Complete, 5));
}

struct SkipCase {
  const char* name;
  Vantor::UIAnswer::SystemDialog::AnswerType answer;
  // Whether this answer takes the scene to Complete; the test also uses it to choose the checks
  // that follow.
  bool completes;
};

// Skip opens a confirmation dialog and the scene waits for it under the WaitUI flag. Yes completes
// the scene and reports the tutorial step once; no clears the flag, reports nothing and leaves the
// scene at the hold where it was.
TEST(OrnInterpreterRun, SkipAsksFirstYesCompletesAndReportsTheStep) {
  using A = Vantor::UIAnswer::SystemDialog::AnswerType;
  for (const SkipCase& c : {SkipCase{"yes", A::Select01, true}, SkipCase{"no", A::Cancel, false}}) {
    SCOPED_TRACE(c.name);
    OrnWorld w;
    w.Script("skip", R"(return function() player:PlaySE("a") player:Wait() player:PlaySE("b") end)");
    auto p = w.Make("skip");
    p->Run();
    ASSERT_TRUE(w.Until(p, State::Run));
    // Enough frames for the sound and the Wait to start, so the question is asked in the middle of
    // a hold.
    w.Frames(3);
    p->ChangeAuto();
    w.Frames(1);
    p->Skip();
    EXPECT_FALSE(p->flag.HasFlag(OrnInterpreter::Flag::Auto)) << "a skip turns auto off";
    w.Frames(1);
    ASSERT_TRUE(p->flag.HasFlag(OrnInterpreter::Flag::WaitUI));
    // Pressed while the dialog is already open: the request flag must stay clear, or a second
    // question could follow the first.
    p->Skip();
    EXPECT_FALSE(p->flag.HasFlag(OrnInterpreter::Flag::OnPressSkip)) << "a second skip is ignored";
    auto* dialog = dynamic_cast<Vantor::SystemDialogPresenter*>(w.controller->GetFront());
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(w.UntilSelect(*dialog));
    auto answer = std::make_shared<Vantor::UIAnswer::SystemDialog>();
    answer->answerType = c.answer;
    dialog->Close(answer, false);
    // Gives the dialog time to close and the interpreter time to act on its answer before the
    // outcome is checked.
    w.Frames(40);
    EXPECT_EQ(p->IsComplete(), c.completes);
    if (c.completes) {
      EXPECT_EQ(p->reportedSteps, (std::vector<int64_t>{3}));
    } else {
      EXPECT_TRUE(p->reportedSteps.empty());
      EXPECT_FALSE(p->flag.HasFlag(OrnInterpreter::Flag::WaitUI));
      EXPECT_FALSE(p->flag.HasFlag(OrnInterpreter::Flag::Auto));
      *w.steps[0] = true;
      w.Frames(2);
      // The sound and the Wait account for two starts. Finishing the sound's step empties the
      // queue, and b becomes the third.
      EXPECT_EQ(w.starts.size(), 3u) << "the scene goes on from its hold";
    }
  }
}

struct ErrorCase {
  const char* name;
  std::string main;
  // Text that the one logged line has to contain, not the whole line.
  const char* expected;
};

TEST(OrnInterpreterErrors, AFailingScriptIsLoggedAndItsCallerStillReachesComplete) {
  // The scripts record a sound before they go wrong, so an empty action list shows that what was
  // recorded before the error is dropped too. The syntax error is the exception, since that script
  // never gets to run.
  const ErrorCase cases[] = {
      {"syntax error", "return function( player:PlaySE('a') end", "main:1:"},
      {"run-time error", "return function() player:PlaySE('a') local t = nil; t.x = 1 end", "attempt to index"},
      {"a number returned", "player:PlaySE('a') return 42", "returned no function"},
      {"no EffectNameToId",
       "return function() player:PlaySE('a') player:Effect('boom') end", "EffectNameToId is not defined"},
      {"os.execute", "return function() player:PlaySE('a') os.execute('rm -rf /') end", "os"},
      {"an endless loop", "return function() player:PlaySE('a') while true do end end", "instruction limit"},
      {"an endless yield", "return function() player:PlaySE('a') while true do coroutine.yield('x') end end",
       "yields without end"},
      {"a bad argument", "return function() player:PlaySE('a') player:WaitTime() end", "main"},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.name);
    OrnWorld w;
    w.Script("main", c.main);
    eng::testing::LogCapture log;
    auto p = w.Make("main");
    // Run is requested up front, as a caller would do it; a failed script must still lead to
    // Complete, or whoever waits for the scene would wait for ever.
    p->Run();
    ASSERT_TRUE(w.Until(p, State::Complete));
    EXPECT_TRUE(p->actions.empty()) << "the scene plays empty";
    EXPECT_TRUE(w.starts.empty());
    int lines = 0;
    for (const auto& line : log.lines()) {
      // Counts only the interpreter's own lines about this scene; other log output may come and go
      // without changing the count of 1.
      if (line.message.find("OrnInterpreter main: ") == std::string::npos) continue;
      ++lines;
      EXPECT_NE(line.message.find(c.expected), std::string::npos) << line.message;
      EXPECT_EQ(line.message.find('\n'), std::string::npos) << "one line";
    }
    EXPECT_EQ(lines, 1);
    // A script error has to be reported as an ordinary log line and must not surface as an engine
    // exception.
    for (const auto& line : log.lines()) EXPECT_NE(line.type, eng::LogType::Exception) << line.message;
  }
}

// Covers three places where a name turns into a path: an include, an effect id returned by the
// script's lookup and a voice sheet. Each refusal is logged and the script carries on, so both
// sounds are still recorded. The "break" finds nothing pending and simply resumes a frame later.
TEST(OrnInterpreterErrors, RefusedNamesAreLoggedAndNotLoaded) {
  OrnWorld w;
  w.Script("main", R"(
function EffectNameToId(name) return "../up" end
function CharacterNameToAssetName(name) return "hero" end
return function()
  player:PlaySE("a")
  player:Source("../x")
  coroutine.yield("break")
  player:Effect("boom")
  player:PlayVoice("a/b", "cue")
  player:PlaySE("b")
end)");
  eng::testing::LogCapture log;
  auto p = w.Make("main");
  p->Run();
  ASSERT_TRUE(w.Until(p, State::WaitComplete));
  EXPECT_EQ(w.SeNames(*p), (std::vector<std::string>{"a", "b"})) << "the scene itself plays";
  EXPECT_TRUE(log.Contains("the script name is refused"));
  EXPECT_TRUE(log.Contains("\"../up\" for \"boom\" is refused"));
  EXPECT_TRUE(log.Contains("the voice sheet \"a/b\" is refused"));
  EXPECT_FALSE(log.Contains("Include ../x"));

  // A refused scene name: nothing runs, the caller still gets to the end.
  auto q = w.Make("../main");
  q->Run();
  EXPECT_TRUE(w.Until(q, State::Complete));
}

// The scene is kept at its Wait so that objects can be requested by hand while it runs. `objects`
// holds at most one character here, and an effect, being another kind, sits beside it.
TEST(OrnInterpreterObjects, OneObjectOfAKindNamesAndBlanksTheTag) {
  OrnWorld w;
  w.Script("o", std::string(kLookups) + "return function() player:Wait() end");
  // Not in story mode, which is why GetBackGround below returns null.
  auto p = w.Make("o", false);
  p->Run();
  ASSERT_TRUE(w.Until(p, State::Run));
  w.Frames(30);
  Vantor::Character* first = p->GetCharacter("Mio");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(p->GetCharacter("Mio"), first) << "the same name reuses it";
  // Tracks the node itself, so it can be asked whether the character is gone; the plain pointer
  // must not be followed after the kill.
  NodeRef<Vantor::Character> old(first);
  Vantor::Character* second = p->GetCharacter("Kai");
  ASSERT_NE(second, nullptr);
  // The replaced character is looked at a little later, so that the kill has had time to take
  // effect.
  w.Frames(2);
  EXPECT_FALSE(old) << "another name kills the first";
  EXPECT_EQ(p->objects.size(), 1u);
  EXPECT_EQ(p->GetBackGround("sky"), nullptr) << "no story background outside story mode";
  ASSERT_NE(p->GetEffect("7"), nullptr);
  EXPECT_EQ(p->objects.size(), 2u);

  Vantor::StoryView* view = p->storyView();
  ASSERT_NE(view, nullptr);
  auto* talk = view->storyTalkViewItem();
  ASSERT_NE(talk, nullptr);
  ASSERT_NE(talk->m_CharacterNameCanvasGroup.get(), nullptr);
  // The name plate disappears for a missing, empty or blank tag and for a lone dash. "-x" keeps it
  // visible, so the dash has to be the whole tag and not just its start.
  for (const auto& [tag, alpha] : std::vector<std::pair<std::optional<std::string>, float>>{
           {"ミオ", 1.0f}, {"-", 0.0f}, {" \t", 0.0f}, {"", 0.0f}, {std::nullopt, 0.0f}, {"-x", 1.0f}}) {
    p->SetNameTag(tag);
    EXPECT_FLOAT_EQ(talk->m_CharacterNameCanvasGroup->alpha, alpha) << tag.value_or("(none)");
  }
  // The blur behind the text belongs to the bubble type: on for Narration, off again for Think.
  p->SetTalkBlur(Orn::TalkBubbleType::Narration);
  EXPECT_TRUE(talk->m_TalkBlurImage->enabled());
  p->SetTalkBlur(Orn::TalkBubbleType::Think);
  EXPECT_FALSE(talk->m_TalkBlurImage->enabled());
}

bool Requested(const OrnWorld& w, const std::string& call) {
  // Calls are recorded as text with their arguments joined by colons, so the match has to be
  // exact, including how a duration is written.
  const auto& r = w.sound->requests;
  return std::find(r.begin(), r.end(), call) != r.end();
}

TEST(OrnActions, SoundActionsCallTheSoundManagerAtOnceWithoutHolding) {
  OrnWorld w;
  w.Script("sound", R"(return function()
  player:PlayBGM("bgm1", 1.5)
  player:CrossFadeBGM("bgm2", 2)
  player:PlayBattleSE("atk")
  player:PlayStorySE("door")
  player:PlayVoice("v01", "cue3")
  player:StopBGM(1)
end)");
  auto p = w.Make("sound");
  p->Run();
  ASSERT_TRUE(w.Until(p, State::Run));
  // Six actions starting one to a frame fit into these 5 frames and the 3 allowed below. A sound
  // action that held the scene would run over that limit.
  w.Frames(5);
  EXPECT_TRUE(w.Until(p, State::Complete, 3)) << "no step queued, nothing held";
  // The test's sound manager has no voice player, so the voice call leaves no request.
  for (const char* call : {"PlayBgm:bgm1:False:1.5", "CrossFadeBGM:bgm2", "PlaySe:BATTLE:atk", "PlaySe:STORY:door",
                           "FadeOutBgm:1"})
    EXPECT_TRUE(Requested(w, call)) << call << " in " << ::testing::PrintToString(w.sound->requests);
}

// A timed wait adds a tween and holds for the whole queue, so it ends with the slower of the two:
// here the sound before it, which is still unfinished after the 2 s.
TEST(OrnActions, ATimedWaitHoldsForItsDurationOrForEarlierSteps) {
  OrnWorld w;
  w.Script("wait", R"(return function() player:PlaySE("long") player:WaitTime(2) player:PlaySE("after") end)");
  auto p = w.Make("wait");
  p->Run();
  ASSERT_TRUE(w.Until(p, State::Run));
  w.Frames(2);
  // Only "long" is counted: WaitTime keeps its real start function and does not write to `starts`.
  ASSERT_EQ(w.starts.size(), 1u);
  w.host.Seconds(2.2);
  // The wait tweens this member over its duration, so a value near 2 shows that its own time is
  // nearly or fully used up and the earlier step alone still holds the scene.
  EXPECT_GT(p->dummy, 1.9f) << "the wait's tween runs";
  EXPECT_EQ(w.starts.size(), 1u) << "an earlier step still runs";
  *w.steps[0] = true;
  w.Frames(2);
  EXPECT_EQ(w.starts.size(), 2u);
}

TEST(OrnActions, KindsNoScriptMakesAreLoggedAndSkipped) {
  OrnWorld w;
  w.Script("none", "return function() end");
  auto p = w.Make("none");
  ASSERT_TRUE(w.Until(p, State::WaitRun));
  // Put in by hand between setup and Run, because no script method creates these kinds.
  p->actions.push_back(std::make_shared<Orn::SystemJump>());
  p->actions.push_back(std::make_shared<Orn::BackGroundCrossFade>());
  p->actions.push_back(std::make_shared<Orn::SystemLabel>());
  struct Odd : OrnAction {
    // A kind with no row in the start table; its number has to appear in the log line checked
    // below.
    Odd() : OrnAction(static_cast<OrnActionType>(42)) {}
  };
  p->actions.push_back(std::make_shared<Odd>());
  eng::testing::LogCapture log;
  p->Run();
  // Four actions within 10 frames: a kind that cannot be played must neither hold the scene nor
  // leave a step behind.
  EXPECT_TRUE(w.Until(p, State::Complete, 10));
  EXPECT_TRUE(log.Contains("Jumpは未実装"));
  EXPECT_TRUE(log.Contains("カラーフェードは未実装"));
  EXPECT_TRUE(log.Contains("Labelは未実装"));
  EXPECT_TRUE(log.Contains("no action of kind 42"));
}

// Without story mode there is no story background to act on. Each of the four actions logs a
// warning that starts with the scene's name and is then passed over, so the scene still completes.
TEST(OrnActions, BackgroundActionsOutsideStoryModeWarnAndQueueNothing) {
  OrnWorld w;
  w.Script("bg", R"(return function()
  player:BackGroundFadeIn("forest", 1)
  player:BackGroundPlayTimeline("sky")
  player:ScreenFilter(ScreenFilterType.Gray, 1)
  player:CameraShake(CameraShakeType.M, 1)
end)");
  eng::testing::LogCapture log;
  auto p = w.Make("bg", false);
  p->Run();
  EXPECT_TRUE(w.Until(p, State::Complete, 60));
  EXPECT_TRUE(log.Contains("bg: a background fade needs the story background", eng::LogType::Warning));
  EXPECT_TRUE(log.Contains("bg: a background timeline needs the story background", eng::LogType::Warning));
  EXPECT_TRUE(log.Contains("bg: a filter change needs the story background", eng::LogType::Warning));
  EXPECT_TRUE(log.Contains("bg: a camera shake needs the story background", eng::LogType::Warning));
}

TEST(OrnActions, ATitleOpensItsChildScreenLogsItAndHoldsUntilTheScreenIsGone) {
  OrnWorld w;
  w.Script("title", R"(return function() player:Title("帝国", Emblem.None, "第一章", "始まり", "北") player:PlaySE("a") end)");
  auto p = w.Make("title");
  p->Run();
  ASSERT_TRUE(w.Until(p, State::Run));
  w.Frames(3);
  ASSERT_EQ(p->storyLogs.size(), 1u);
  ASSERT_EQ(p->players.size(), 1u);
  // The title's step wraps a child screen and counts as unfinished while that screen is open,
  // which keeps the sound after it from starting.
  auto* title = dynamic_cast<Vantor::Story::UIPlayer*>(p->players.front().get());
  ASSERT_NE(title, nullptr);
  EXPECT_FALSE(title->IsDone()) << "its screen is open";
  EXPECT_TRUE(w.starts.empty()) << "held";
  title->Dispose();  // closes its screen
  // Time for the screen to go away, the queue to empty and the held sound to start.
  w.Frames(4);
  EXPECT_EQ(w.starts.size(), 1u);
}

// Serif queues the text step and holds, so the exit that follows cannot start before the line has
// been read. The exit names the same character, reuses its object and fades out the name plate.
TEST(OrnActions, ALineLogsShowsItsNameAndHoldsTillReadThenAnExitHidesTheNamePlate) {
  OrnWorld w;
  w.Script("line", std::string(kLookups) + R"(return function()
  player:Serif("Mio", "ミオ", false, CharaAnimation.None, CharaFaceType.None, CharaDir.Left, CharaColor.Default,
               TalkBubbleType.Default, "none", "", "こんにちは")
  player:Move("Mio", "ミオ", EnterExitType.Exit, CharaDir.Left, CharaPosition.Center, CharaFaceType.None,
              TalkBubbleType.Default, "", CharaColor.Default, false, 0)
  player:PlaySE("after")
end)");
  auto p = w.Make("line");
  p->Run();
  ASSERT_TRUE(w.Until(p, State::Run));
  w.Frames(2);
  ASSERT_EQ(p->storyLogs.size(), 1u);
  ASSERT_EQ(p->objects.size(), 1u);
  ASSERT_FALSE(p->players.empty());
  EXPECT_NE(dynamic_cast<Vantor::Story::TextPlayer*>(p->players.front().get()), nullptr);
  auto* talk = p->storyView()->storyTalkViewItem();
  EXPECT_FLOAT_EQ(talk->m_CharacterNameCanvasGroup->alpha, 1.0f);
  // Read the line: the first tap shows it whole, the second lets it go.
  for (int i = 0; i < 40 && w.starts.empty(); ++i) {
    // Tapping goes on until the sound after the exit has started. The 40 rounds only bound the
    // loop; the number of starts is checked at the end.
    p->Next();
    w.Frames(3);
  }
  // Leaves the exit's tweens time to finish, so that the name plate's final alpha is compared and
  // not a value on the way.
  w.host.Seconds(1);
  EXPECT_EQ(p->objects.size(), 1u) << "the exit moves the same character";
  EXPECT_FLOAT_EQ(talk->m_CharacterNameCanvasGroup->alpha, 0.0f) << "the exit's name plate faded out";
  EXPECT_EQ(w.starts.size(), 1u);
}


// The character "hero" and the effects "7" (looping) and "8" as their templates, shared through the VM's
// resource manager as in the game (the scene objects find their preloaded templates at once); the scene's
// lookups answer "8" for "none" and "7" for every other effect name.
void SceneTemplates(OrnWorld& w) {
  // Has to be in place before the interpreter is made, so the tests call this helper ahead of
  // Make.
  w.vm->resources = Vantor::MakeNode<Vantor::ResourceManager>(*w.vm, &w.vm->transform());
  auto& registry = eng::Engine::Current().Service<eng::PrefabRegistry>();
  // Builds a template with a registered builder and serves it under `path`. The template takes the
  // last part of the path as its name, so ".../talkeffect7" becomes "talkeffect7".
  auto add = [&](const std::string& path, std::string_view builder, const nlohmann::json& params) {
    std::string error;
    auto made = registry.Build(builder, params, path.substr(path.rfind('/') + 1), &error);
    // A failed ASSERT leaves only this lambda, so the other templates are still added and the test
    // goes on with the failure recorded.
    ASSERT_NE(made, nullptr) << error;
    w.host.AddTestAsset(path, made);
  };
  // The path endings match what the scene's lookups return: "hero" for every character and "7" or
  // "8" for effects. A changed lookup result needs a template of the same name here.
  add("character/stand/storyprefab/storystandhero", Vantor::kStoryCharacterBuilder, nlohmann::json::object());
  add("story/talkeffect/prefabs/talkeffect7", Vantor::kStoryTalkEffectBuilder, {{"loop", true}});
  add("story/talkeffect/prefabs/talkeffect8", Vantor::kStoryTalkEffectBuilder, nlohmann::json::object());
}

const char* kSceneLookups = R"(
function EffectNameToId(name) if name == "none" then return "8" end return "7" end
function CharacterNameToAssetName(name) return "hero" end
)";

// A line of Mio with `effect` and `color`.
std::string Line(const std::string& effect, const char* color = "Default") {
  // Ends with a line break so that calls can be joined into a script body with + as they are. An
  // empty `effect` gives a line without one.
  return std::string("player:Serif(\"Mio\", \"ミオ\", false, CharaAnimation.None, CharaFaceType.None, CharaDir.Left, CharaColor.") +
         color + ", TalkBubbleType.Default, \"" + effect + "\", \"\", \"やあ\")\n";
}

bool HasObject(const OrnInterpreter& p, const std::string& key) {
  // An entry whose object has already been destroyed counts as absent, even while its name is
  // still in the list.
  for (const auto& [name, object] : p.objects)
    if (name == key && object) return true;
  return false;
}

// The scene of `body` with the lookups and templates above, run until its first line has started.
NodeRef<TestInterpreter> RunScene(OrnWorld& w, const std::string& name, const std::string& body) {
  SceneTemplates(w);
  w.Script(name, std::string(kSceneLookups) + "return function()\n" + body + "end");
  auto p = w.Make(name);
  p->Run();
  // EXPECT instead of ASSERT, since a function that returns a value cannot use the fatal form. The
  // caller gets the interpreter back even when the state was not reached.
  EXPECT_TRUE(w.Until(p, State::Run));
  w.Frames(3);
  return p;
}

// Taps (the fake sound steps finished) until `starts` sound actions have started, or the limit.
void ReadThrough(OrnWorld& w, OrnInterpreter& p, size_t starts) {
  // `starts` is the total since the scene began, not a number to add. The steps are finished anew
  // in each round because sounds started in the meantime have put new ones into the queue.
  for (int i = 0; i < 40 && w.starts.size() < starts; ++i) {
    for (auto& done : w.steps) *done = true;
    p.Next();
    w.Frames(3);
  }
}

// "spark" maps to the looping effect 7, which stays on the character after its line. In a line,
// "none" stops that effect and is never looked up, so no 8 appears; as an attack's name it goes
// through the lookup and does create 8.
TEST(OrnActions, ALinesEffectStaysOnItsCharacterWhenItLoopsAndNoneStopsItUnlikeAnAttacksNone) {
  OrnWorld w;
  auto p = RunScene(w, "fx", Line("spark") + "player:PlaySE(\"a\")\n" + Line("none") + "player:PlaySE(\"b\")\n" +
                                 "player:Effect(\"\") player:PlaySE(\"c\") player:Effect(\"none\") player:PlaySE(\"d\")\n");
  Vantor::Character* mio = p->GetCharacter("Mio");
  ASSERT_NE(mio, nullptr);
  Vantor::Effect* spark = mio->effect();
  ASSERT_NE(spark, nullptr) << "a looping effect is attached to the character";
  ASSERT_NE(spark->talkEffectPrefab().instance(), nullptr);
  EXPECT_TRUE(spark->talkEffectPrefab().instance()->activeSelf());
  EXPECT_TRUE(HasObject(*p, "7"));

  // Sound a starts once the first line is read; the next line, with "none", follows in the frames
  // after it.
  ReadThrough(w, *p, 1);
  w.Frames(2);
  EXPECT_FALSE(spark->talkEffectPrefab().instance()->activeSelf()) << "\"none\" in a line stops the character's effect";
  EXPECT_FALSE(HasObject(*p, "8")) << "and is not looked up";

  ReadThrough(w, *p, 2);
  // The last sounds were started after the taps ended and nobody finishes their steps, so the
  // scene rests in WaitComplete and does not reach Complete.
  ASSERT_TRUE(w.Until(p, State::WaitComplete, 20));
  EXPECT_EQ(w.starts.size(), 4u) << "the attacks do not hold";
  EXPECT_TRUE(HasObject(*p, "8")) << "an attack's \"none\" is a name like any other";
}

// Follows one character through three steps: a line tints it gray, the talk window makes it
// transparent, and its next line gives it back the default colour without creating a new object.
TEST(OrnActions, ATalkWindowHidesTheFirstCharacterAndItsNextLineShowsItAgain) {
  OrnWorld w;
  auto p = RunScene(w, "talk",
                    Line("", "Gray") + "player:PlaySE(\"a\")\nplayer:Talk(\"-\", TalkBubbleType.Default, \"\", \"\", \"……\")\n" +
                        "player:PlaySE(\"b\")\n" + Line("") + "player:PlaySE(\"c\")\n");
  Vantor::Character* mio = p->GetCharacter("Mio");
  ASSERT_NE(mio, nullptr);
  ASSERT_NE(mio->image(), nullptr);
  EXPECT_EQ(mio->image()->color(), Vantor::Character::GetColor(Orn::CharaColor::Gray));
  ReadThrough(w, *p, 1);
  w.Frames(2);
  EXPECT_EQ(mio->image()->color(), (eng::Color{1, 1, 1, 0})) << "the talk window hides the speaker";
  // Both the line and the talk window write to the story log.
  EXPECT_EQ(p->storyLogs.size(), 2u);
  ReadThrough(w, *p, 2);
  w.Frames(2);
  EXPECT_EQ(p->GetCharacter("Mio"), mio) << "the same name keeps its character";
  EXPECT_EQ(mio->image()->color(), Vantor::Character::GetColor(Orn::CharaColor::Default));
}

// A fade queues a step without holding, so the line starts one frame later. The line's hold covers
// the whole queue, so even when it is read at once the sound after it waits for the 2 s fade.
TEST(OrnActions, ALineAfterAFadeStartsNextFrameAndItsHoldWaitsForTheFade) {
  OrnWorld w;
  SceneTemplates(w);
  w.Script("fade", std::string(kSceneLookups) + "return function()\nplayer:ScreenFadeOut(ScreenFilter.Screen, 2)\n" +
                       Line("") + "player:PlaySE(\"after\")\nend");
  auto p = w.Make("fade");
  p->Run();
  ASSERT_TRUE(w.Until(p, State::Run));
  // Both frames may already have passed by the time Until returns, so the current frame is the
  // starting value and the loop fills in what is still -1.
  int fadeFrame = p->players.empty() ? -1 : w.frame;
  int lineFrame = p->storyLogs.empty() ? -1 : w.frame;
  for (int i = 0; i < 10 && lineFrame < 0; ++i) {
    w.Frames(1);
    if (fadeFrame < 0 && !p->players.empty()) fadeFrame = w.frame;
    if (!p->storyLogs.empty()) lineFrame = w.frame;
  }
  ASSERT_GE(fadeFrame, 0);
  EXPECT_EQ(lineFrame, fadeFrame + 1) << "the fade does not hold";
  // Read the line at once: the hold still waits for the fade.
  for (int i = 0; i < 6; ++i) {
    p->Next();
    w.Frames(2);
  }
  EXPECT_TRUE(w.starts.empty()) << "the fade still runs";
  // Longer than the 2 s fade, after which the queue is empty and the held sound starts.
  w.host.Seconds(2.2);
  EXPECT_EQ(w.starts.size(), 1u);
  Vantor::StoryView* view = p->storyView();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->screenFilter()->color(), (eng::Color{0, 0, 0, 1}));
}

struct FadeCase {
  const char* name;
  const char* target;
  bool storyMode;
  // A function and not a pointer, because the views exist only once the interpreter has opened its
  // screens.
  std::function<eng::ui::Image*(OrnInterpreter&)> image;
};

// The background target depends on the mode: in story mode the filter of the background view is
// tinted, otherwise the one in the story view. The other two targets are filters of the story
// view.
TEST(OrnActions, AColourFadeTintsTheFilterOfItsTarget) {
  const FadeCase cases[] = {
      {"character", "Character", true, [](OrnInterpreter& p) { return p.storyView()->characterFilter(); }},
      {"background in story mode", "BackGround", true,
       [](OrnInterpreter& p) { return p.storyBgView()->m_BgFilter.get(); }},
      {"background in battle mode", "BackGround", false, [](OrnInterpreter& p) { return p.storyView()->bgFilter(); }},
      {"screen", "Screen", true, [](OrnInterpreter& p) { return p.storyView()->screenFilter(); }},
  };
  for (const FadeCase& c : cases) {
    SCOPED_TRACE(c.name);
    OrnWorld w;
    w.Script("tint", std::string("return function() player:ScreenColorFade(ScreenFilter.") + c.target +
                         ", 0.25, 0.5, 0.75, 1, 1) end");
    auto p = w.Make("tint", c.storyMode);
    p->Run();
    ASSERT_TRUE(w.Until(p, State::Run));
    w.Frames(2);
    // The fade takes 1 s, so the exact target colour can be compared here without a tolerance.
    w.host.Seconds(1.2);
    eng::ui::Image* image = c.image(*p);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->color(), (eng::Color{0.25f, 0.5f, 0.75f, 1}));
    EXPECT_TRUE(w.Until(p, State::Complete, 5));
  }
}

// A Move of Mio with no character motion of its own (duration 0), entering or leaving.
std::string MoveOf(const char* enter) {
  // The duration 0 leaves the character without motion, so that the plate's own timeline is the
  // only thing to measure.
  return std::string("player:Move(\"Mio\", \"ミオ\", EnterExitType.") + enter +
         ", CharaDir.Left, CharaPosition.Center, CharaFaceType.None, TalkBubbleType.Default, \"\", CharaColor.Default, "
         "false, 0)\n";
}

struct PlateSample {
  double at;  // seconds after the move started
  float bubble, line, name;
};

// The name plate's sequence: entering, the bubble group fades in over 0.3 s at once and the line's x scale
// and the name follow from 0.2 s; leaving, line and name go at once and the bubble from 0.2 s. The tweens
// ease out (quadratic: three quarters of the way at half time); the name tag itself shows the name first.
TEST(OrnActions, AMoveRunsItsNamePlateOnTheTimeline) {
  struct PlateCase {
    const char* enter;
    // Alpha and x scale given to the plate before the move: 0 for entering and 1 for leaving, so
    // that each tween has its full way to go.
    float from;
    std::vector<PlateSample> samples;
  };
  // At 0.15 s the first tween is halfway and eased to 0.75; at 0.35 s the one that began at 0.2 s
  // is equally far. Leaving mirrors this, with 1 - 0.75 = 0.25. The name column is 1 throughout
  // for entering because setting the tag shows the name at once.
  const PlateCase cases[] = {
      {"Enter", 0, {{0.15, 0.75f, 0, 1}, {0.35, 1, 0.75f, 1}, {0.6, 1, 1, 1}}},
      {"Exit", 1, {{0.15, 1, 0.25f, 0.25f}, {0.35, 0.25f, 0, 0}, {0.6, 0, 0, 0}}},
  };
  for (const PlateCase& c : cases) {
    SCOPED_TRACE(c.enter);
    OrnWorld w;
    SceneTemplates(w);
    w.Script("move", std::string(kSceneLookups) + "return function()\n" + MoveOf(c.enter) + "end");
    auto p = w.Make("move");
    ASSERT_TRUE(w.Until(p, State::WaitRun));
    auto* talk = p->storyView()->storyTalkViewItem();
    // Set while the scene stands in WaitRun, when no move is running yet that could change these
    // values again.
    talk->m_TalkBubbleCanvasGroup->alpha = c.from;
    talk->m_CharacterNameCanvasGroup->alpha = c.from;
    talk->m_Line->SetLocalScale({c.from, 1, 1});
    p->Run();
    // Very short frames, so the move starts with almost none of its timeline used and the sample
    // times below can be counted from zero.
    for (int i = 0; i < 10 && p->players.empty(); ++i) w.host.Frame(0.0001);
    ASSERT_FALSE(p->players.empty()) << "the move has started";
    double now = 0;
    for (const PlateSample& at : c.samples) {
      // One long frame to each sample, of 0.15, 0.2 and 0.25 s in turn, since `at` counts from the
      // start of the move and not from the sample before.
      w.host.Frame(at.at - now);
      now = at.at;
      EXPECT_NEAR(talk->m_TalkBubbleCanvasGroup->alpha, at.bubble, 0.05) << at.at << " s";
      EXPECT_NEAR(talk->m_Line->localScale().x, at.line, 0.05) << at.at << " s";
      EXPECT_NEAR(talk->m_CharacterNameCanvasGroup->alpha, at.name, 0.05) << at.at << " s";
    }
    EXPECT_TRUE(w.Until(p, State::Complete, 5));
  }
}

// The filter change tweens grey scale and sepia together; the camera shake moves the background layer
// within its strength and puts it back.
TEST(OrnActions, FilterAndShakeTweenTheStoryBackground) {
  struct FilterCase {
    const char* filter;
    float gray, sepia;
  };
  for (const FilterCase& c : {FilterCase{"Gray", 1, 0}, FilterCase{"Sepia", 0, 1}, FilterCase{"Default", 0, 0}}) {
    SCOPED_TRACE(c.filter);
    OrnWorld w;
    // The first change takes 0 s and puts the picture at full sepia, so each case tweens from the
    // same state: gray 0 and sepia 1.
    w.Script("filter", std::string("return function() player:ScreenFilter(ScreenFilterType.Sepia, 0) "
                                   "player:ScreenFilter(ScreenFilterType.") + c.filter + ", 1) end");
    auto p = w.Make("filter");
    p->Run();
    ASSERT_TRUE(w.Until(p, State::Run));
    w.Frames(2);
    auto* effect = p->storyBgView()->m_Camera->GetComponent<Vantor::StoryBgImageEffectController>();
    ASSERT_NE(effect, nullptr);
    w.host.Seconds(0.5);
    // Quadratic easing out gives 1 - (1 - t)², which is 0.75 at half time and about 0.77 slightly
    // later, at t = 0.52.
    constexpr float kEased = 0.77f;  // eased out, at half time and two frames
    EXPECT_NEAR(effect->grayScale(), c.gray * kEased, 0.05) << "halfway";
    // Sepia starts at 1, so the eased part is taken off the way to its target: for Gray and
    // Default 1 - 0.77 = 0.23, while for Sepia it stays at 1.
    EXPECT_NEAR(effect->sepia(), 1 + (c.sepia - 1) * kEased, 0.05) << "halfway from sepia";
    // Together with the first half second this passes the 1 s of the tween, so the final values
    // can be compared exactly.
    w.host.Seconds(0.6);
    EXPECT_FLOAT_EQ(effect->grayScale(), c.gray);
    EXPECT_FLOAT_EQ(effect->sepia(), c.sepia);
  }

  struct ShakeCase {
    const char* shake;
    float strength;
  };
  for (const ShakeCase& c : {ShakeCase{"S", 50}, ShakeCase{"M", 100}, ShakeCase{"L", 200}}) {
    SCOPED_TRACE(c.shake);
    OrnWorld w;
    w.Script("shake", std::string("return function() player:CameraShake(CameraShakeType.") + c.shake + ", 1) end");
    auto p = w.Make("shake");
    p->Run();
    ASSERT_TRUE(w.Until(p, State::Run));
    auto* layer = dynamic_cast<eng::RectTransform*>(p->storyBgView()->m_BgLayer.get());
    ASSERT_NE(layer, nullptr);
    // Taken before the shake is watched; both the distance and the return to place are measured
    // from here.
    const eng::Vector2 start = layer->anchoredPosition();
    float widest = 0;
    for (int i = 0; i < 70; ++i) {
      w.Frames(1);
      const eng::Vector2 at = layer->anchoredPosition();
      // The largest offset on either axis, not the length of the movement. For S, with strength
      // 50, it must stay within 50.01 and also exceed 12.5, which rules out a shake that hardly
      // moves.
      widest = std::max({widest, std::abs(at.x - start.x), std::abs(at.y - start.y)});
    }
    EXPECT_LE(widest, c.strength + 0.01f);
    EXPECT_GT(widest, c.strength / 4) << "it shook with about its strength";
    EXPECT_NEAR(layer->anchoredPosition().x, start.x, 0.01f) << "back in place";
    EXPECT_NEAR(layer->anchoredPosition().y, start.y, 0.01f);
  }
}

}  // namespace
}  // namespace orn_test
