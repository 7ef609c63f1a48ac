/*
 * Runs the story screens and the items inside them on their real templates, against a scripted API
 * server, a text table and a fake interpreter. Most tests create a screen through the controller,
 * hand it its data with Setup, wait until it has loaded, and then call its press or tap handlers
 * directly. The view must not be touched before loading ends. Screens close over several frames,
 * so a test holds a node reference and waits for it to turn empty. Screen registrations and HTTP
 * settings are static and are undone when the fixture is destroyed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "api/PlayerNotifyActionAuth.h"
#include "core/korvet/CoroutineObject.h"
#include "sequence/SequenceBaseWorld.h"
#include "features/story/scene/StoryLogPresenter.h"
#include "features/story/scene/StoryPresenter.h"
#include "features/story/scene/StoryRewardView.h"
#include "features/story/scene/StoryScenePlayers.h"
#include "features/story/scene/StoryScreens.h"
#include "features/story/scene/StoryTitlePresenter.h"
#include "net/HttpManager.h"
#include "net/Serializer.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/assets/Instantiate.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/assets/Resources.h"
#include "assets/PathUtility.h"
#include "platform/engine/core/Engine.h"
#include "platform/testing/FakeWebTransport.h"
#include "platform/testing/LogCapture.h"
#include "platform/engine/ui/Image.h"
#include "support/Legibility.h"
#include "support/ScriptedAuthClient.h"
#include "support/SignedInHttp.h"
#include "ui/dialog/DialogWorld.h"
#include "ui/loading/LoadingScreens.h"
#include "ui/layouts/StartupLayouts.h"

namespace {

using plat::web::FakeReply;
using plat::web::FakeRequest;
using Vantor::NodeRef;
using Vantor::UIType;
namespace Orn = Vantor::Orn;

// Counts the calls the story screen makes.
class FakeInterpreter : public Vantor::NUIBehaviour, public Vantor::IStoryInterpreter {
 public:
  FakeInterpreter(Vantor::IBehaviour* parent, eng::Transform* transform, bool prologue)
      : NUIBehaviour(parent, transform), prologue_(prologue) {}
  void Next() override { calls.push_back("Next"); }
  void Skip() override { calls.push_back("Skip"); }
  void OpenLog() override { calls.push_back("OpenLog"); }
  void ChangeAuto() override { calls.push_back("ChangeAuto"); }
  // Fixed at construction; the story screen asks this to decide whether the log and auto buttons
  // are shown.
  bool IsProglogue() override { return prologue_; }
  Vantor::IBehaviour& node() override { return *this; }
  // Kept in call order, so a test can check the sequence of the calls as well as their number.
  std::vector<std::string> calls;

 private:
  bool prologue_;
};

// The story screens over their templates, with a fake API server and a text table.
struct StoryWorld : dialog_test::DialogWorld {
  StoryWorld() {
    // Has to come before the Serialize call below, which builds the canned reply.
    Vantor::Serializer::RegistResolver();
    ::CoroutineObject::Create();
    tw::settings().autoPlay = false;
    http = Vantor::Testing::MakeSignedInHttp(*vm, auth, std::string(seqbase_test::kBase));
    vm->sequence = manager = Vantor::MakeNode<seqbase_test::ProbeManager>(*vm, &vm->transform());
    auto& registry = eng::Engine::Current().Service<eng::PrefabRegistry>();
    Vantor::layouts::RegisterLoadingLayouts(registry);
    Vantor::RegisterLoadingScreens();
    // Templates and presenters are registered before any test calls Create. The destructor takes
    // the screen types out again.
    Vantor::RegisterStoryScreens();
    texts->texts["Story_LogButton"] = "ログ";
    texts->texts["Story_SkipButton"] = "スキップ";
    texts->texts["Story_AutoButton"] = "オート";
    // The reply is serialized once and copied into the handler. Every request under the base
    // address gets this same empty response with status 0, so a report sent by a screen succeeds
    // whatever its method is.
    const std::vector<uint8_t> reply = Vantor::Serializer::Serialize(Vantor::RPCParameter::ResponseData{});
    host.web().Route("*", std::string(seqbase_test::kBase) + "*", [reply](const FakeRequest&) {
      FakeReply out = FakeReply::Text(200, std::string(reply.begin(), reply.end()));
      out.headers.Add("X-APP-STATUS", "0");
      return out;
    });
  }
  // These settings are static and would outlive the fixture, so the next test would start with
  // this one's client factory, host address and screens.
  ~StoryWorld() {
    Vantor::HttpManager::SetAuthClientFactory({});
    Vantor::HttpManager::SetHostUrl(std::nullopt);
    for (UIType t : {UIType::NowLoading_Simple, UIType::Story, UIType::Story_Title, UIType::Story_Narration,
                     UIType::Story_Log})
      Vantor::UIPresenterFactory::Unregister(t);
  }

  template <class P>
  P* Create(UIType type) {
    // Gives null when the controller made nothing or made a presenter of another type, which is
    // why tests check the result.
    return dynamic_cast<P*>(controller->Create(type));
  }
  template <class P>
  bool UntilLoaded(P* presenter) {
    // The reference turns empty if the presenter is destroyed while loading. The wait then runs
    // out and returns false, where a plain pointer would dangle.
    NodeRef<Vantor::UIPresenterBase> p(presenter);
    return host.RunUntil([p] { return p && p->IsLoadingDone(); }, 120);
  }
  // The action reports sent, as "type:extra".
  std::vector<std::string> Reports() {
    // Goes through every request the fake server has received, in order, and keeps the action
    // reports. For example, an action_type of 7 with an empty extra becomes "7:".
    std::vector<std::string> out;
    for (const FakeRequest& r : host.web().requests()) {
      std::string method, params;
      for (const auto& [name, value] : r.FormFields()) {
        if (name == "method") method = value;
        if (name == "params") params = value;
      }
      if (method != "player/notify_action") continue;
      // Parsing is told not to throw, so a malformed body is left out of the list and the test
      // fails on its comparison.
      auto json = nlohmann::json::parse(params, nullptr, false);
      // A missing field shows up as -1 or "?", which no expected list contains, so it can't pass
      // for a real value.
      if (!json.is_discarded()) out.push_back(std::to_string(json.value("action_type", -1)) + ":" + json.value("extra", std::string("?")));
    }
    return out;
  }

  // Shared with the scripted client, and initialized before the constructor body passes it to the
  // HTTP manager.
  std::shared_ptr<Vantor::Testing::ScriptedAuthClient::Shared> auth =
      std::make_shared<Vantor::Testing::ScriptedAuthClient::Shared>();
  NodeRef<Vantor::HttpManager> http;
  NodeRef<seqbase_test::ProbeManager> manager;
};

TEST(StoryScreen, ButtonsReachTheInterpreterAndThePrologueSkipIsReported) {
  // Each pass builds its own world, so requests and recorded calls start empty.
  for (bool prologue : {false, true}) {
    SCOPED_TRACE(prologue);
    StoryWorld w;
    NodeRef<FakeInterpreter> interpreter = Vantor::MakeNode<FakeInterpreter>(*w.vm, &w.vm->transform(), prologue);
    auto* story = w.Create<Vantor::StoryPresenter>(UIType::Story);
    ASSERT_NE(story, nullptr);
    // Setup comes before the wait because the view is laid out from what the interpreter answers.
    story->Setup(*interpreter);
    ASSERT_TRUE(w.UntilLoaded(story));
    Vantor::StoryView& view = *story->view();
    EXPECT_EQ(view.skipButton()->Label()->text(), "スキップ");
    EXPECT_EQ(view.logButton()->Label()->text(), "ログ");
    // In the prologue the log and auto buttons are hidden, while skip stays in both cases.
    EXPECT_EQ(view.logButton()->sceneObject().activeSelf(), !prologue);
    EXPECT_EQ(view.autoButton()->sceneObject().activeSelf(), !prologue);
    EXPECT_TRUE(view.skipButton()->sceneObject().activeSelf());

    view.OnPressNext();
    view.OnPressSkip();
    // The handlers are called directly, so log and auto reach the interpreter even in the pass
    // where their buttons are hidden.
    view.OnPressLog();
    view.OnPressAuto();
    view.OnPressSkip();
    EXPECT_EQ(interpreter->calls, (std::vector<std::string>{"Next", "Skip", "OpenLog", "ChangeAuto", "Skip"}));
    // The reports are sent without the press waiting for them, so frames must run before the
    // server has seen them. Two skips give two reports in both passes.
    w.host.Frames(5);
    EXPECT_EQ(w.Reports(), (std::vector<std::string>{"7:", "7:"}));  // every press, unawaited
    // Presses leave the screen open and ready for input; closing is not part of what a button does
    // here.
    EXPECT_EQ(story->uiState(), Vantor::UIPresenterState::SELECT);
  }
}

TEST(StoryScreen, PressesAfterTheInterpreterIsGoneAreDropped) {
  StoryWorld w;
  NodeRef<FakeInterpreter> interpreter = Vantor::MakeNode<FakeInterpreter>(*w.vm, &w.vm->transform(), false);
  auto* story = w.Create<Vantor::StoryPresenter>(UIType::Story);
  story->Setup(*interpreter);
  ASSERT_TRUE(w.UntilLoaded(story));
  interpreter->Kill();
  // The reference is empty only after the killed node has been through a frame, and the presses
  // below need it gone.
  w.host.Frame();
  ASSERT_FALSE(interpreter);
  story->view()->OnPressNext();
  story->view()->OnPressSkip();
  EXPECT_EQ(story->interpreter(), nullptr);
}

TEST(StoryTalkViewItem, BubbleSwitching) {
  StoryWorld w;
  NodeRef<FakeInterpreter> interpreter = Vantor::MakeNode<FakeInterpreter>(*w.vm, &w.vm->transform(), false);
  auto* story = w.Create<Vantor::StoryPresenter>(UIType::Story);
  story->Setup(*interpreter);
  ASSERT_TRUE(w.UntilLoaded(story));
  Vantor::StoryTalkViewItem& talk = *story->view()->storyTalkViewItem();
  // Lists the indexes of the active bubbles, so a step can tell one bubble from none and also
  // catch two shown together.
  auto shown = [&talk] {
    std::vector<int> out;
    for (size_t i = 0; i < talk.m_TalkBubbleList.size(); ++i)
      if (talk.m_TalkBubbleList[i]->sceneObject().activeSelf()) out.push_back(static_cast<int>(i));
    return out;
  };
  using B = Orn::TalkBubbleType;
  // The steps share one item and build on each other: what a step must hide depends on the type
  // set before it, so their order matters.
  struct Step {
    B type;
    std::vector<int> shown;
  };
  const Step steps[] = {
      {B::None, {}},          // the same as at construction: nothing
      {B::Think, {1}},
      {B::Think, {1}},        // the one shown: nothing
      {B::Shout, {4}},
      {static_cast<B>(9), {}},  // outside the list: the old one goes, none comes
      {B::Default, {0}},
      {B::None, {}},
  };
  for (const Step& s : steps) {
    talk.SetTalkBubble(s.type);
    EXPECT_EQ(shown(), s.shown) << static_cast<int>(s.type);
    // The type is stored even when it has no bubble, as with 9, so the next call compares against
    // 9 and not against the bubble shown last.
    EXPECT_EQ(talk.nowTalkBubbleType, s.type);
  }
  Vantor::StoryTalkViewItem empty;
  empty.SetTalkBubble(B::Loud);
  EXPECT_EQ(empty.nowTalkBubbleType, B::None);  // no list: nothing, not even the type
}

TEST(StoryTitleScreen, ClosesOnTheFirstTapOnceLoadedAndCompletesAtIdle) {
  StoryWorld w;
  auto* title = w.Create<Vantor::StoryTitlePresenter>(UIType::Story_Title);
  ASSERT_NE(title, nullptr);
  Orn::Title data;
  data.national = "Zuzada";
  data.emblem = Orn::Emblem::None;
  data.section = "1";
  data.title = "Dawn";
  data.region = "North";
  title->Setup(data);
  // An early tap is dropped and not remembered, otherwise the screen would close as soon as it had
  // loaded. The missing Close flag shows this.
  title->OnTapNext();  // not loaded yet: nothing
  w.host.Frame();
  EXPECT_FALSE(title->HasUIFlag(Vantor::UIPresenterFlag::Close));
  ASSERT_TRUE(w.UntilLoaded(title));
  Vantor::StoryTitleView& view = *title->view();
  EXPECT_EQ(view.m_NationalName->text(), "Zuzada");
  EXPECT_EQ(view.m_SectionText->text(), "1");
  EXPECT_EQ(view.m_Title->text(), "Dawn");
  EXPECT_EQ(view.m_Field->text(), "North");
  EXPECT_FALSE(view.m_EmblemLayer->sceneObject().activeSelf());  // no crest for None
  // Loading and opening are separate phases: the texts are already set while the opening animation
  // still runs, and completion waits for its end.
  EXPECT_FALSE(title->IsCompleted());  // still opening
  NodeRef<Vantor::UIPresenterBase> ref(title);
  ASSERT_TRUE(w.host.RunUntil([&] { return title->IsCompleted(); }, 120));
  EXPECT_TRUE(view.IsIdle());
  title->OnTapNext();
  // The closing takes frames too, and the reference turns empty once the presenter has been
  // destroyed.
  EXPECT_TRUE(w.host.RunUntil([&] { return !ref; }, 120));
}

TEST(StoryTitleScreen, ATapDuringTheOpeningClosesIt) {
  StoryWorld w;
  auto* title = w.Create<Vantor::StoryTitlePresenter>(UIType::Story_Title);
  Orn::Title data;
  // The other texts stay unset, as this test only needs an emblem that has a crest.
  data.emblem = Orn::Emblem::Viduva;
  title->Setup(data);
  ASSERT_TRUE(w.UntilLoaded(title));
  EXPECT_TRUE(title->view()->m_EmblemLayer->sceneObject().activeSelf());
  ASSERT_NE(title->view()->emblemPrefab(), nullptr);
  // The path comes from the emblem's value, in lower case: Viduva gives viduvaemblem.
  EXPECT_EQ(title->view()->emblemPrefab()->path(), "story/title/prefabs/viduvaemblem");
  EXPECT_FALSE(title->IsCompleted());
  NodeRef<Vantor::UIPresenterBase> ref(title);
  // Completion is not needed for closing; a loaded view is enough, so an impatient player can skip
  // the opening.
  title->OnTapNext();
  EXPECT_TRUE(w.host.RunUntil([&] { return !ref; }, 120));
}

TEST(StoryLogScreen, EntriesInOrderUnderTheContentScrolledToTheEnd) {
  StoryWorld w;
  auto* log = w.Create<Vantor::StoryLogPresenter>(UIType::Story_Log);
  ASSERT_NE(log, nullptr);
  log->Setup({{"Aria", "one"}, {"Ben", "two"}, {"Aria", "three"}});
  ASSERT_TRUE(w.UntilLoaded(log));
  // The entries are created and laid out over some frames, and the scroll position can only be
  // judged after that.
  w.host.Frames(3);
  Vantor::StoryLogView& view = *log->view();
  eng::Transform& content = *view.m_ScrollContent;
  // Exactly one child per entry, so the template itself does not lie under the content. Aria
  // speaks twice and still gets two entries, as nothing is merged by name.
  ASSERT_EQ(content.childCount(), 3);
  const char* serifs[] = {"one", "two", "three"};
  for (int i = 0; i < 3; ++i) {
    auto* item = content.GetChild(i).GetComponent<Vantor::StoryLogViewItem>();
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->sceneObject().activeSelf());
    EXPECT_EQ(item->m_Serif->text(), serifs[i]);
    // An entry off the plane of its parent would be drawn at the wrong depth on a canvas placed in
    // the world.
    EXPECT_EQ(item->sceneObject().ConvertToRectTransform().localPosition().z, 0);
  }
  EXPECT_EQ(content.GetChild(1).GetComponent<Vantor::StoryLogViewItem>()->m_Tag->text(), "Ben");
  // The template stays inactive, so each copy has to be switched on by itself, as checked in the
  // loop.
  EXPECT_FALSE(view.m_LogItemPrefab->activeSelf());
  // In a scroll rect 1 is the top and 0 the bottom, so the log opens at the newest line.
  EXPECT_NEAR(view.m_ScrollRect->verticalNormalizedPosition(), 0, 1e-4);
  NodeRef<Vantor::UIPresenterBase> ref(log);
  view.OnPressClose();
  EXPECT_TRUE(w.host.RunUntil([&] { return !ref; }, 120));
}

// The story screen with its view loaded, for the parts that live in it.
struct LoadedStory {
  // Borrows the world, which has to outlive this object. The result of the wait is stored because
  // a fatal assertion can't be used in a constructor; each test asserts on it before using the
  // view.
  explicit LoadedStory(StoryWorld& w) : world(w) {
    interpreter = Vantor::MakeNode<FakeInterpreter>(*w.vm, &w.vm->transform(), false);
    story = w.Create<Vantor::StoryPresenter>(UIType::Story);
    story->Setup(*interpreter);
    loaded = w.UntilLoaded(story);
  }
  Vantor::StoryView& view() const { return *story->view(); }
  StoryWorld& world;
  NodeRef<FakeInterpreter> interpreter;
  Vantor::StoryPresenter* story = nullptr;
  bool loaded = false;
};

// Whichever bubble a line comes in, its words are drawn whole inside the bubble and stand out from it, whatever
// the background behind the window; so does the speaker's name on its plate.
TEST(StoryTalkViewItem, EveryBubbleShowsItsLineWholeAndReadableOverAnyBackground) {
  StoryWorld w;
  LoadedStory s(w);
  ASSERT_TRUE(s.loaded);
  Vantor::StoryTalkViewItem& talk = *s.view().storyTalkViewItem();
  talk.m_SerifTextPlayer->Setup("The map points into the wood, and the wood does not want us: no one passes while "
                                "the warden stands at the old gate.",
                                true, nullptr);
  talk.m_CharacterNameTextPlayer->Setup("Warden", true, nullptr);
  // Gives the texts a frame to be laid out before their rectangles are measured.
  w.host.Frame();
  auto rectOf = [](const eng::SceneObject& o) { return legibility::WorldRect(*o.rectTransform()); };
  // Takes the colour of the first image found under the object as the ground behind the text.
  // Without an image the ground is fully transparent.
  auto groundOf = [](const eng::SceneObject& o) {
    const auto images = o.GetComponentsInChildren<eng::ui::Image>();
    return images.empty() ? eng::Color(0, 0, 0, 0) : images.front()->color();
  };
  const eng::ui::Text& serif = *talk.m_SerifTextPlayer->textComponent();
  const eng::ui::Text& name = *talk.m_CharacterNameTextPlayer->textComponent();
  using B = Orn::TalkBubbleType;
  // The text is set once and only the bubble changes, so the same words have to fit all five
  // frames.
  for (B type : {B::Default, B::Think, B::Narration, B::Loud, B::Shout}) {
    SCOPED_TRACE(static_cast<int>(type));
    talk.SetTalkBubble(type);
    // The value of the type is also the index of its bubble in the list, so the two must be kept
    // in the same order.
    const eng::SceneObject& frame = talk.m_TalkBubbleList[static_cast<size_t>(type)]->sceneObject();
    ASSERT_TRUE(frame.activeInHierarchy());
    EXPECT_EQ(legibility::Problems(serif, groundOf(frame)), "");
    EXPECT_TRUE(legibility::Inside(rectOf(serif.sceneObject()), rectOf(frame)));
  }
  EXPECT_EQ(legibility::Problems(name, groundOf(talk.m_CharacterNameCanvasGroup->sceneObject())), "");
  // Measured with the last bubble of the loop still shown; name and line must not cover each
  // other.
  EXPECT_FALSE(legibility::Overlap(rectOf(name.sceneObject()), rectOf(serif.sceneObject())));
}

TEST(StoryNarrationScreen, WithoutShortcutTapsWaitForTheTextThenOneTapCloses) {
  for (bool shortcut : {false, true}) {
    SCOPED_TRACE(shortcut);
    StoryWorld w;
    LoadedStory s(w);
    ASSERT_TRUE(s.loaded);
    Vantor::StoryNextButtonViewItem* cursor = s.view().storyNextButtonViewItem();
    // The narration is made as a child of the story screen and placed in its narration layer, so
    // it shares the story screen's next cursor and does not own one.
    auto* narration = dynamic_cast<Vantor::StoryNarrationPresenter*>(
        w.controller->CreateChild(static_cast<Vantor::IUIPresenter&>(*s.story), UIType::Story_Narration, s.view().narrationLayer()));
    ASSERT_NE(narration, nullptr);
    Orn::Narration data;
    data.text = "\xE3\x81\x82\xE3\x81\x84\xE3\x81\x86\xE3\x81\x88\xE3\x81\x8A";
    data.enableShortcut = shortcut;
    narration->OnTapNext();  // no view yet: nothing
    narration->Setup(data, cursor);
    ASSERT_TRUE(w.UntilLoaded(narration));
    Vantor::UIStoryTextPlayer& text = *narration->view()->m_StoryTextPlayer;
    // A few frames let the writing begin, so the tap falls in the middle of the five characters.
    w.host.Frames(3);
    narration->OnTapNext();
    w.host.Frames(2);
    // With the shortcut the tap raises Skip and all characters are visible at once. Without it the
    // tap changes nothing and the writing goes on at its own pace.
    EXPECT_EQ(text.flag().HasFlag(Vantor::UIStoryTextPlayer::Flag::Skip), shortcut);
    EXPECT_EQ(text.visibleCharacter() == static_cast<int>(text.characterInfos().size()), shortcut);
    // Even with every character visible the narration is not yet completed two frames later, so
    // the next tap must wait for the completion.
    EXPECT_FALSE(narration->IsCompleted());
    NodeRef<Vantor::UIPresenterBase> ref(narration);
    ASSERT_TRUE(w.host.RunUntil([&] { return narration->IsCompleted(); }, 200));
    w.host.Frame();  // the completion bounces the cursor
    EXPECT_TRUE(cursor->nextButtonCursorSequence().IsPlaying());
    // Capturing starts just before the closing tap, so the message can't come from an earlier one.
    eng::testing::LogCapture log;
    narration->OnTapNext();
    EXPECT_TRUE(log.Contains("完了"));
    EXPECT_TRUE(cursor->nextButtonSequence().IsPlaying());  // leaving
    EXPECT_FALSE(cursor->nextButtonCursorSequence().IsActive());
    ASSERT_TRUE(w.host.RunUntil([&] { return !ref; }, 120));
    // The cursor lives on in the story screen after the narration is gone, so an exit still
    // running on it would disturb the next line.
    EXPECT_FALSE(cursor->nextButtonSequence().IsActive());  // disposed with the screen
  }
}

TEST(StoryNarrationScreen, ATapWaitIsPassedOnWithNext) {
  StoryWorld w;
  LoadedStory s(w);
  ASSERT_TRUE(s.loaded);
  auto* narration = dynamic_cast<Vantor::StoryNarrationPresenter*>(
      w.controller->CreateChild(static_cast<Vantor::IUIPresenter&>(*s.story), UIType::Story_Narration, s.view().narrationLayer()));
  Orn::Narration data;
  // The mark stops the writing after A until a tap comes, and B is written only after that.
  data.text = "A\n##TAP##\nB";
  narration->Setup(data, s.view().storyNextButtonViewItem());
  ASSERT_TRUE(w.UntilLoaded(narration));
  Vantor::UIStoryTextPlayer& text = *narration->view()->m_StoryTextPlayer;
  ASSERT_TRUE(w.host.RunUntil([&] { return text.IsTapWait(); }, 200));
  eng::testing::LogCapture log;
  // The text is not complete here, so this tap must resume the writing and not close the screen.
  // The log line and the OnTap flag tell the two cases apart.
  narration->OnTapNext();
  EXPECT_TRUE(log.Contains("次へ"));
  EXPECT_TRUE(text.flag().HasFlag(Vantor::UIStoryTextPlayer::Flag::OnTap));
  ASSERT_TRUE(w.host.RunUntil([&] { return narration->IsCompleted(); }, 200));
}

// The title and narration steps set up the real screens and end only once those have closed.
TEST(StoryUIPlayer, TitleAndNarrationStepsEndWhenTheirScreensClose) {
  StoryWorld w;
  auto* title = w.Create<Vantor::StoryTitlePresenter>(UIType::Story_Title);
  ASSERT_NE(title, nullptr);
  Orn::Title chapter;
  chapter.title = "Dawn";
  chapter.emblem = Orn::Emblem::None;
  // Create hands the data to the screen itself, so the test never calls Setup. It has to happen
  // before loading ends.
  auto titleStep = Vantor::Story::UIPlayer::Create(title, chapter);
  ASSERT_TRUE(w.UntilLoaded(title));
  EXPECT_EQ(title->view()->m_Title->text(), "Dawn");
  ASSERT_TRUE(w.host.RunUntil([&] { return titleStep->IsCompleted(); }, 120));
  EXPECT_FALSE(titleStep->IsDone());  // shown, not closed
  // Next only starts the closing; the step is done once the screen's node is gone.
  titleStep->Next();
  ASSERT_TRUE(w.host.RunUntil([&] { return titleStep->IsDone(); }, 120));
  titleStep->Dispose();

  LoadedStory s(w);
  ASSERT_TRUE(s.loaded);
  Vantor::StoryNextButtonViewItem* cursor = s.view().storyNextButtonViewItem();
  // Makes a new narration on each call, as a closed one can't be opened again.
  auto open = [&] {
    return dynamic_cast<Vantor::StoryNarrationPresenter*>(w.controller->CreateChild(
        static_cast<Vantor::IUIPresenter&>(*s.story), UIType::Story_Narration, s.view().narrationLayer()));
  };
  Orn::Narration told;
  told.text = "\xE3\x81\x82\xE3\x81\x84\xE3\x81\x86";
  told.enableShortcut = true;
  auto* narration = open();
  ASSERT_NE(narration, nullptr);
  auto narrationStep = Vantor::Story::UIPlayer::Create(narration, cursor, told);
  // The step also passes the cursor on, and the narration keeps a reference to it.
  EXPECT_EQ(narration->nextButton.get(), cursor);
  ASSERT_TRUE(w.UntilLoaded(narration));
  EXPECT_FALSE(narrationStep->IsCompleted());
  ASSERT_TRUE(w.host.RunUntil([&] { return narrationStep->IsCompleted(); }, 200));
  // One more frame after completion shows that the step does not finish by itself and needs the
  // tap.
  w.host.Frame();
  EXPECT_FALSE(narrationStep->IsDone());
  narrationStep->Next();
  ASSERT_TRUE(w.host.RunUntil([&] { return narrationStep->IsDone(); }, 120));
  narrationStep->Dispose();

  // Disposing a step closes its screen at once.
  auto* again = open();
  ASSERT_NE(again, nullptr);
  NodeRef<Vantor::UIPresenterBase> ref(again);
  auto disposed = Vantor::Story::UIPlayer::Create(again, cursor, told);
  // This happens while the screen is still loading, so Dispose has to work without a view.
  disposed->Dispose();
  // The node may be destroyed already or only marked as killed; both count as closed.
  EXPECT_TRUE(!ref || ref->killed());
  EXPECT_TRUE(disposed->IsDone());
  // Runs the rest of the teardown while the disposed step still exists.
  w.host.Frames(2);
}

TEST(StoryNextButtonViewItem, TapWaitBouncesEndlesslyAndNextLeaves) {
  StoryWorld w;
  LoadedStory s(w);
  ASSERT_TRUE(s.loaded);
  Vantor::StoryNextButtonViewItem& cursor = *s.view().storyNextButtonViewItem();
  eng::RectTransform& arrow = *cursor.m_ButtonRectTransform;
  // Starts away from the origin, so that the reset done by PlayTapWait can be seen.
  arrow.SetAnchoredPosition({5, 5});
  cursor.PlayTapWait();
  EXPECT_EQ(arrow.anchoredPosition(), (eng::Vector2{0, 0}));  // reset first
  EXPECT_EQ(cursor.m_CanvasGroup->alpha, 0);
  EXPECT_FLOAT_EQ(cursor.nextButtonSequence().Duration(), 0.25f);
  float peak = 0;
  // 150 frames at 60 a second are 2.5 s and three bounces take 2.4 s, so a cursor that stopped
  // after a fixed few bounces would fail the check after the loop.
  for (int i = 0; i < 150; ++i) {  // past three bounces of 0.8 s at 60 frames
    w.host.Frame();
    peak = std::max(peak, arrow.anchoredPosition().y);
    EXPECT_GE(arrow.anchoredPosition().y, -0.01f);
    EXPECT_EQ(arrow.anchoredPosition().x, 0);
  }
  EXPECT_EQ(cursor.m_CanvasGroup->alpha, 1);
  // The peak is collected frame by frame, and a frame may miss the exact top, hence the margin of
  // 0.5 around 25.
  EXPECT_NEAR(peak, 25, 0.5);
  EXPECT_TRUE(cursor.nextButtonCursorSequence().IsPlaying());

  // Leaving ends the bounce first, as both would otherwise move the same arrow. Over 0.5 s it
  // fades out and sinks to -30, and 0.6 s is waited to be past the end.
  cursor.PlayNext(0.5f);
  EXPECT_FALSE(cursor.nextButtonCursorSequence().IsActive());
  w.host.Seconds(0.6);
  EXPECT_EQ(cursor.m_CanvasGroup->alpha, 0);
  EXPECT_FLOAT_EQ(arrow.anchoredPosition().y, -30);

  cursor.PlayTapWait();
  cursor.sceneObject().SetActive(false);  // disabling disposes
  EXPECT_FALSE(cursor.nextButtonSequence().IsActive());
  EXPECT_FALSE(cursor.nextButtonCursorSequence().IsActive());
  // Set by hand so that the 0 below can only come from enabling the object again.
  cursor.m_CanvasGroup->alpha = 1;
  cursor.sceneObject().SetActive(true);
  EXPECT_EQ(cursor.m_CanvasGroup->alpha, 0);
}

TEST(StoryTransitionViewItem, ShowsOneCoverAndFiresItsTrigger) {
  StoryWorld w;
  LoadedStory s(w);
  ASSERT_TRUE(s.loaded);
  Vantor::StoryTransitionViewItem& item = *s.view().transitionViewItem();
  EXPECT_EQ(item.animeOpenTriggerId, eng::anim::Animator::StringToHash("open"));
  EXPECT_EQ(item.animeCloseTriggerId, eng::anim::Animator::StringToHash("close"));
  // A cover counts as shown only if it is active and fully opaque, so one left active but
  // transparent is not listed.
  auto shown = [&item] {
    std::vector<int> out;
    for (size_t i = 0; i < item.m_CanvasGroupList.size(); ++i)
      if (item.m_CanvasGroupList[i]->sceneObject().activeSelf() && item.m_CanvasGroupList[i]->alpha == 1)
        out.push_back(static_cast<int>(i));
    return out;
  };
  item.Play(Orn::ScreenTransitionType::Left, true);
  EXPECT_EQ(shown(), std::vector<int>{2});
  // The second call must also hide the cover of the first: the list holds 7 alone, not 2 and 7.
  item.Play(Orn::ScreenTransitionType::HardRight, false);
  EXPECT_EQ(shown(), std::vector<int>{7});

  eng::testing::LogCapture log;
  // Index 8 has no cover. The old one is still hidden and the message gives the bare number, as
  // the value has no name.
  item.Play(static_cast<Orn::ScreenTransitionType>(8), true);
  EXPECT_TRUE(shown().empty());
  EXPECT_TRUE(log.Contains("設定されていないトランジション StoryTransitionType=8"));
  // An empty slot is reported by name and not dereferenced. The helper above would follow the null
  // pointer, so it is not called again after this.
  item.m_CanvasGroupList[1] = nullptr;
  item.Play(Orn::ScreenTransitionType::Bottom, true);
  EXPECT_TRUE(log.Contains("トランジションがnull StoryTransitionType=Bottom"));
}

TEST(StoryRewardView, ACardRewardHidesItsCountAndTheClipFadesInAtHalfASecond) {
  StoryWorld w;
  w.texts->texts["Common_ClearFee"] = "クリア報酬";
  auto prefab = eng::Resources::Load<eng::Prefab>(Vantor::PathUtility::GetUIPrefabPath("UIBattleResult_StoryReward"));
  ASSERT_TRUE(prefab);
  // Both rewards have a count of 3, so only the type can decide whether the count is shown.
  for (Vantor::RewardType type : {Vantor::RewardType::CARD, Vantor::RewardType::ITEM}) {
    eng::SceneObject& o = eng::Instantiate(*prefab, w.ui);
    auto& view = *o.GetComponent<Vantor::StoryRewardView>();
    auto model = std::make_shared<Vantor::CommonRewardViewItemModel>();
    model->rewardType = type;
    model->num = 3;
    view.Setup(model);
    EXPECT_EQ(view.m_Title->text(), "クリア報酬");
    ASSERT_TRUE(view.m_RewardItem->m_Num);
    EXPECT_EQ(view.m_RewardItem->m_Num->sceneObject().activeSelf(), type != Vantor::RewardType::CARD);
  }

  eng::SceneObject& o = eng::Instantiate(*prefab, w.ui);
  auto& clip = *o.GetComponent<Vantor::StoryRewardAnimation>();
  auto* group = clip.m_Root->GetComponent<eng::ui::CanvasGroup>();
  // An arbitrary value that is neither end of the fade, to show that Initialize sets the start
  // itself.
  group->alpha = 0.7f;
  clip.Initialize();
  EXPECT_EQ(group->alpha, 0);
  tw::Sequence sequence = tw::NewSequence();
  clip.Play(sequence);
  EXPECT_FLOAT_EQ(sequence.Duration(), 1.0f);
  // Play on the clip only adds its tweens to the sequence it is given; the caller starts it, as
  // automatic play is off in this world.
  sequence.Play();
  // Stops just short of the half second at which the fade, the effect and the sound begin.
  w.host.Seconds(0.45);
  EXPECT_EQ(group->alpha, 0);
  EXPECT_FALSE(clip.m_RewardGetEffect->isPlaying());
  // Counts the sound requests that start with PlaySe: and end with the nine characters :ItemDrop,
  // whatever stands between. The size check keeps substr from starting before the string.
  auto drops = [&w] {
    return std::count_if(w.sound->requests.begin(), w.sound->requests.end(), [](const std::string& r) {
      return r.rfind("PlaySe:", 0) == 0 && r.size() > 9 && r.substr(r.size() - 9) == ":ItemDrop";
    });
  };
  EXPECT_EQ(drops(), 0);
  // Now at 0.55 s, so the fade has begun and the sound has been asked for exactly once.
  w.host.Seconds(0.1);
  EXPECT_TRUE(clip.m_RewardGetEffect->isPlaying());
  EXPECT_EQ(drops(), 1);
  EXPECT_GT(group->alpha, 0);
  // At 1.05 s the sequence of 1.0 s is over and the group is fully visible.
  w.host.Seconds(0.5);
  EXPECT_EQ(group->alpha, 1);
}

}  // namespace

namespace story_screens_taps_test {

// The title card and the narration lie over the story screen's tap area: no part of them may catch a tap, or a
// tap on their words would never reach the interpreter and the scene would stand still.
TEST(StoryOverlayScreens, NothingOnTheTitleCardOrTheNarrationCatchesATap) {
  StoryWorld w;
  for (const char* path : {"UIStoryTitle", "UIStoryNarration"}) {
    SCOPED_TRACE(path);
    auto prefab = eng::Resources::Load<eng::Prefab>(Vantor::PathUtility::GetUIPrefabPath(path));
    ASSERT_TRUE(prefab);
    // Only the template is instantiated, with no presenter or data, so the setting is checked as
    // it is stored in the template.
    eng::SceneObject& o = eng::Instantiate(*prefab, w.ui);
    // Goes through the graphics of the whole tree, since a single one that takes taps would be
    // enough to block the area beneath it. The name in the message tells which one.
    for (const eng::ui::Graphic* graphic : o.GetComponentsInChildren<eng::ui::Graphic>())
      EXPECT_FALSE(graphic->raycastTarget) << graphic->sceneObject().name();
  }
}

}  // namespace story_screens_taps_test
