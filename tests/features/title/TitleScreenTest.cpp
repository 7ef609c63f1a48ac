/*
 * Exercises the title screen on its own, from the choice of layout through its animations and
 * buttons to the screens it opens, and ends with the startup notice. Open returns a presenter
 * whose view may still be loading, RunToLoaded waits for the view, and OpenToSelect goes on until
 * presses are taken. Presses and animation requests are kept as state flags until the select state
 * machine or the loaded view uses them, so many checks depend on how many frames have run.
 * Animator layers, select states and tap counts are the main evidence.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "assets/LocalizeManager.h"
#include "assets/PathUtility.h"
#include "features/sdk/web/WebViewPresenter.h"
#include "features/title/StartupPresenter.h"
#include "features/title/TitleInfoScreens.h"
#include "features/title/TitleScreenWorld.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Controls.h"
#include "platform/kits/loc/LocalizedText.h"
#include "platform/kits/loc/Package.h"
#include "platform/testing/FakePage.h"
#include "support/KeyTexts.h"
#include "ui/screens/PendingPresenter.h"

namespace title_screen_test {
namespace {

using Flag = TitlePresenter::StateTriggerFlag;
using Layer = TitleView::AnimLayer;

// The log line expected when a requested server layout is refused or missing; the asset test
// counts it, so the text must match the screen's own.
constexpr const char* kMissingLine = "指定したタイトルが見つからないのでデフォルトを表示します";

std::string LocalPath(const std::string& name) { return Vantor::PathUtility::GetLocalUIPrefabPath(name); }

TEST(TitleScreenAsset, TheViewFollowsTheServerTitleAndRefusesAnythingButAPlainAssetName) {
  TitleScreenWorld w;
  TitleScreenWorld::AddLayout("UITitle_Event");
  // Each unsafe name is registered exactly as written, so only the name check can keep it from loading.
  const std::vector<std::string> unsafe = {"../Prefab/UITitle_Event", "/abs/UITitle_Event", "sub\\UITitle_Event",
                                           "http://host/UITitle_Event", std::string("UITitle_Event\0x", 15),
                                           "sub//UITitle_Event", "./UITitle_Event"};
  // The name with a NUL inside is built with an explicit length of 15: thirteen characters, the
  // NUL and the x. Without the length the string would end at the NUL and become the valid
  // UITitle_Event.
  for (const std::string& name : unsafe) TitleScreenWorld::AddLayout(name);

  // Here dataKept tells whether the presenter still holds the server's record, normal is what
  // IsNormal returns, and logged is whether the missing-title line was written.
  struct Case {
    std::string label;
    std::optional<Result> data;
    std::string view;
    bool dataKept;
    bool normal;
    bool logged;
  };
  // A path that is refused or not found drops the record, so the title counts as normal and a line
  // is logged. An empty or null path keeps the record and falls back to UITitle silently, and the
  // title is then not normal. Type 1 ignores its path altogether.
  std::vector<Case> cases = {
      {"no data", std::nullopt, "UITitle", false, true, false},
      {"standard title ignores its path", Title(1, "UITitle_Event"), "UITitle", true, true, false},
      {"server layout", Title(2, "UITitle_Event"), "UITitle_Event", true, false, false},
      {"a plain name in a sub folder that is missing", Title(2, "event/UITitle_X"), "UITitle", false, true,
       true},
      {"missing server layout", Title(2, "UITitle_Missing"), "UITitle", false, true, true},
      {"server title without a path", Title(2, ""), "UITitle", true, false, false},
      {"server title with a null path", Title(2), "UITitle", true, false, false},
      {"unknown title type", Title(3, "UITitle_Event"), "UITitle", true, false, false},
  };
  // The unsafe names behave like a missing layout: default view, record dropped, one log line.
  for (const std::string& name : unsafe) cases.push_back({"unsafe " + name, Title(2, name), "UITitle", false, true, true});

  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // The cases share one world and so one log, which is emptied to make each count stand for a
    // single case.
    w.host.log().Clear();
    TitlePresenter& p = w.Open(c.data);
    EXPECT_EQ(p.viewPath(), LocalPath(c.view));
    EXPECT_EQ(p.data.has_value(), c.dataKept);
    EXPECT_EQ(p.IsNormal(), c.normal);
    EXPECT_EQ(w.host.log().Count(kMissingLine), c.logged ? 1u : 0u);
    // The old title is closed and given two frames to go before the next case opens another.
    p.Close(true);
    w.host.Frames(2);
  }
}

TEST(TitleScreenAsset, AServerLayoutIsLoadedAndShown) {
  TitleScreenWorld w;
  TitleScreenWorld::AddLayout("UITitle_Event");
  TitlePresenter& p = w.Open(Title(2, "UITitle_Event"));
  ASSERT_TRUE(w.RunToLoaded(p));
  // An rfind from position 0 is a prefix test: the name must begin with ServerTitle, whatever
  // follows.
  EXPECT_EQ(p.view()->sceneObject().name().rfind("ServerTitle", 0), 0u);
  // A layout without the opening transition starts the game at the first tap.
  ASSERT_TRUE(w.UntilSelect(p));
  int taps = 0;
  p.onTapScreen().AddListener([&] { ++taps; });
  p.view()->OnPressScreen();
  w.host.Frames(2);
  EXPECT_EQ(taps, 1);
}

// A line is hidden through the parent of its text, which takes any decoration beside the text with
// it. An id of -3 is stored but shown as nothing, since ids below 1 do not count.
TEST(TitleScreenViewModel, EachLineShowsOnlyWithAValue) {
  struct Case {
    const char* label;
    std::string assetVersion;
    int64_t displayId;
    std::string assetText;
    std::string userText;
  };
  const Case cases[] = {
      {"nothing stored", "", 0, "", ""},
      {"both stored", "1.0.5", 123456789, "Asset 1.0.5", "ID:123456789"},
      {"display id below 1", "7", -3, "Asset 7", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    TitleScreenWorld w;
    // Saving is skipped for the blank case, so the screen meets prefs without a value and not a
    // stored empty one.
    if (!c.assetVersion.empty()) Vantor::PlayerPrefsController::SaveAssetBundleVersion(c.assetVersion);
    if (c.displayId != 0) Vantor::PlayerPrefsController::SavePlayerDisplayId(c.displayId);
    TitlePresenter& p = w.Open();
    ASSERT_TRUE(w.RunToLoaded(p));
    TitleView& view = *p.view();
    EXPECT_EQ(view.m_AppVersionText->text(), "Ver.2.4.1");
    // The app version has no stored value to depend on, so its line is shown in all three cases.
    EXPECT_TRUE(view.m_AppVersionText->transform().parent()->sceneObject().activeSelf());
    EXPECT_EQ(view.m_AssetVersionText->text(), c.assetText);
    EXPECT_EQ(view.m_AssetVersionText->transform().parent()->sceneObject().activeSelf(), !c.assetText.empty());
    EXPECT_EQ(view.m_UserIdText->text(), c.userText);
    EXPECT_EQ(view.m_UserIdText->transform().parent()->sceneObject().activeSelf(), !c.userText.empty());
  }
}

TEST(TitleScreenAnimIds, TheServerListWinsUnlessAPieceIsNoNumber) {
  struct Case {
    const char* label;
    std::optional<std::string> defaults;  // the settings asset's list; none: no asset
    std::optional<std::string> animIds;
    // Empty when the presenter should end up with no list at all, which differs from a list
    // without entries.
    std::optional<std::vector<int32_t>> ids;  // sorted
  };
  // One bad piece discards the whole server list: 4,,5 gives 1, 2, 3 and not 4, 5. The number
  // 99999999999 does not fit in 32 bits and is treated the same way. Spaces around a number are
  // accepted, and so are negative ids: " 5, 4 ,-2" gives -2, 4, 5 once sorted.
  const Case cases[] = {
      {"no server ids: the settings list", "[1, 2, 3]", std::nullopt, std::vector<int32_t>{1, 2, 3}},
      {"a piece that is no number", "[1, 2, 3]", "1,x", std::vector<int32_t>{1, 2, 3}},
      {"an empty string", "[1, 2, 3]", "", std::vector<int32_t>{1, 2, 3}},
      {"an empty piece", "[1, 2, 3]", "4,,5", std::vector<int32_t>{1, 2, 3}},
      {"out of range", "[1, 2, 3]", "99999999999", std::vector<int32_t>{1, 2, 3}},
      {"one server id", "[1, 2, 3]", "7", std::vector<int32_t>{7}},
      {"server ids with spaces", "[1, 2, 3]", " 5, 4 ,-2", std::vector<int32_t>{-2, 4, 5}},
      {"nothing anywhere", std::nullopt, std::nullopt, std::nullopt},
      {"bad server ids and no settings", std::nullopt, "a", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // The settings list goes in through the world's constructor, before the title opens.
    TitleScreenWorld w(c.defaults);
    TitlePresenter& p = w.Open(Title(1, std::nullopt, c.animIds));
    ASSERT_TRUE(w.RunToLoaded(p));
    ASSERT_EQ(p.animIdList.has_value(), c.ids.has_value());
    eng::anim::Animator& animator = TitleScreenWorld::AnimatorOf(p);
    // Without ids the base layer stays in Idle. The continue matters, because the checks below
    // dereference the list.
    if (!c.ids) {
      EXPECT_TRUE(p.view()->animIdList.empty());
      EXPECT_TRUE(TitleScreenWorld::LayerIn(p, Layer::Base, "Idle"));
      continue;
    }
    // The presenter shuffles its ids, so the contents are compared in sorted order, while the view
    // must hold the very same order as the presenter.
    EXPECT_EQ(Sorted(*p.animIdList), *c.ids);
    EXPECT_EQ(p.view()->animIdList, *p.animIdList);
    EXPECT_EQ(animator.GetInteger(TitleView::countryIdKey), p.animIdList->front());
    // A single id has nothing to change to, so its clip is set to loop; with two or more the end
    // of a clip moves on.
    EXPECT_EQ(animator.GetBool(TitleView::countryLoopKey), c.ids->size() == 1);
    EXPECT_TRUE(TitleScreenWorld::LayerIn(p, Layer::Base, "Country"));
  }
}

TEST(TitleScreenAnimIds, TheListIsShuffled) {
  TitleScreenWorld w("[1, 2, 3, 4, 5, 6, 7, 8]");
  bool reordered = false;
  // A fair shuffle of eight ids can come out sorted by chance, about once in 40320 times. The
  // screen is therefore opened up to eight times, and the loop stops at the first order that
  // differs.
  for (int i = 0; i < 8 && !reordered; ++i) {
    TitlePresenter& p = w.Open();
    ASSERT_TRUE(w.RunToLoaded(p));
    ASSERT_TRUE(p.animIdList);
    EXPECT_EQ(Sorted(*p.animIdList), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8}));
    reordered = *p.animIdList != Sorted(*p.animIdList);
    p.Close(true);
    w.host.Frames(2);
  }
  EXPECT_TRUE(reordered);
}

TEST(TitleScreenCountry, EachEndMovesOnAndWrapsOnlyWithTwoOrMoreIds) {
  TitleScreenWorld w;
  TitlePresenter& p = w.Open(Title(1, std::nullopt, "10,20"));
  ASSERT_TRUE(w.RunToLoaded(p));
  TitleView& view = *p.view();
  eng::anim::Animator& animator = TitleScreenWorld::AnimatorOf(p);
  // The order is read from the view because the shuffle may have put 20 before 10.
  const int32_t first = view.animIdList[0], second = view.animIdList[1];
  EXPECT_EQ(animator.GetInteger(TitleView::countryIdKey), first);
  view.OnChangeCountry();
  EXPECT_EQ(animator.GetInteger(TitleView::countryIdKey), second);
  EXPECT_FALSE(animator.GetBool(TitleView::countryLoopKey));
  view.OnChangeCountry();
  // With two ids the index goes from 0 to 1 and back to 0, so the second end of a clip wraps
  // round.
  EXPECT_EQ(view.animIndex, 0);
  EXPECT_EQ(animator.GetInteger(TitleView::countryIdKey), first);

  // The title animation's own end calls it: after one clip the other id plays.
  w.host.Seconds(6.5);
  EXPECT_EQ(animator.GetInteger(TitleView::countryIdKey), second);
}

TEST(TitleScreenCountry, OneIdLoopsAndNeverChanges) {
  TitleScreenWorld w;
  TitlePresenter& p = w.Open(Title(1, std::nullopt, "9"));
  ASSERT_TRUE(w.RunToLoaded(p));
  TitleView& view = *p.view();
  eng::anim::Animator& animator = TitleScreenWorld::AnimatorOf(p);
  EXPECT_TRUE(animator.GetBool(TitleView::countryLoopKey));
  view.OnChangeCountry();
  // Twice the 6.5 seconds after which the two-id test sees a change, so a clip end that moved on
  // would be noticed.
  w.host.Seconds(13);
  EXPECT_EQ(view.animIndex, 0);
  EXPECT_EQ(animator.GetInteger(TitleView::countryIdKey), 9);
  EXPECT_TRUE(animator.GetBool(TitleView::countryLoopKey));
  EXPECT_TRUE(TitleScreenWorld::LayerIn(p, Layer::Base, "Country"));
}

TEST(TitleScreenButtons, TheLayoutWiresEachButtonToItsPress) {
  TitleScreenWorld w;
  TitlePresenter& p = w.Open();
  ASSERT_TRUE(w.RunToLoaded(p));
  eng::Transform& root = p.view()->transform();
  const std::pair<const char*, Flag> buttons[] = {
      {"ScreenButton", Flag::OnPressScreen},
      {"SupportButton", Flag::OnPressSupport},
      {"Age12Button", Flag::OnPressAge12},
      {"ResetAuthDataButton", Flag::OnPressResetAuthData},
  };
  for (const auto& [name, flag] : buttons) {
    SCOPED_TRACE(name);
    eng::Transform* node = root.Find(name);
    ASSERT_NE(node, nullptr);
    // The flags are cleared first, so the comparison below can demand exactly one flag and also
    // catches a button wired to a second press.
    p.ResetStateFlag();
    // The click goes through the button's own event and not through the view's method, because the
    // wiring in the layout is what is tested. The flag is read before another frame can use it up.
    node->sceneObject().GetComponent<eng::ui::Button>()->onClick.Invoke();
    EXPECT_EQ(p.stateFlag(), static_cast<uint32_t>(flag));
  }
}

// The title's captions were fixed English words in the layout: each is a phrase of the language package, shown
// in its words (the demo's English run), the layout's words where the package has none.
TEST(TitleScreenCaptions, EachCaptionIsAPhraseOfThePackage) {
  const std::pair<const char*, const char*> captions[] = {
      {"TapToStart/Text", "Title_TapToStart"},       {"Loading/Text", "Title_NowLoading"},
      {"SupportButton", "Title_SupportButton"},      {"Age12Button", "Title_Age12Button"},
      {"ResetAuthDataButton", "Title_LogoutButton"},
  };
  const std::map<std::string, std::string> demo = Vantor::testkit::DemoEnglishTexts();
  TitleScreenWorld w;
  kit::loc::Package& phrases = kit::loc::Package::Current();
  // The logout phrase is left out of the package on purpose, so that this caption shows the
  // layout's own word, Logout. Keys are turned into strings so that their text is compared and not
  // their addresses.
  for (const auto& [path, key] : captions)
    if (key != std::string("Title_LogoutButton")) phrases.SetText("English", key, "words of " + std::string(key));
  // The language is chosen before the title opens, so the captions find it when they are first
  // shown.
  phrases.SetCurrentLanguage("English");
  TitlePresenter& p = w.Open();
  ASSERT_TRUE(w.RunToLoaded(p));
  for (const auto& [path, key] : captions) {
    SCOPED_TRACE(path);
    eng::Transform* node = p.view()->transform().Find(path);
    ASSERT_NE(node, nullptr);
    auto* text = node->sceneObject().GetComponentInChildren<eng::ui::Text>(true);
    ASSERT_NE(text, nullptr);
    auto* phrase = text->sceneObject().GetComponent<kit::loc::LocalizedText>();
    ASSERT_NE(phrase, nullptr);
    EXPECT_EQ(phrase->phraseName(), key);
    // The demo texts must hold the key for all five captions, including the logout one that was
    // left out of the package here.
    EXPECT_TRUE(demo.count(key)) << "the demo's package has no " << key;
    if (key == std::string("Title_LogoutButton"))
      EXPECT_EQ(text->text(), "Logout");
    else
      EXPECT_EQ(text->text(), "words of " + std::string(key));
  }
}

TEST(TitleScreenTap, ATapInTheOpeningOnlySkipsItTheNextStartsTheGame) {
  TitleScreenWorld w;
  TitlePresenter& p = w.OpenToSelect();
  int taps = 0;
  p.onTapScreen().AddListener([&] { ++taps; });
  // The opening must still be running, or the first tap would start the game and not skip
  // anything.
  ASSERT_TRUE(p.view()->IsTransitionAnim());

  // One frame for Wait, one for Start to skip, one for Wait's entry.
  p.view()->OnPressScreen();
  w.host.Frames(3);
  EXPECT_EQ(taps, 0);
  EXPECT_EQ(TitleScreenWorld::Select(p), static_cast<int>(State::Wait));
  EXPECT_TRUE(TitleScreenWorld::LayerIn(p, Layer::Transition, TitleView::kTransitionIdle));
  EXPECT_FALSE(p.view()->IsTransitionAnim());

  p.view()->OnPressScreen();
  w.host.Frames(2);
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(TitleScreenWorld::Select(p), static_cast<int>(State::WaitStart));

  // While the game starts, taps are not acted upon; Reset returns to waiting for one.
  p.view()->OnPressScreen();
  w.host.Frames(2);
  EXPECT_EQ(taps, 1);
  p.Reset();
  w.host.Frames(2);
  EXPECT_EQ(TitleScreenWorld::Select(p), static_cast<int>(State::Wait));
  p.view()->OnPressScreen();
  w.host.Frames(2);
  // Two in all: the tap that started the game and the one after Reset. The tap made in between, in
  // WaitStart, added nothing.
  EXPECT_EQ(taps, 2);
}

TEST(TitleScreenTap, TheOpeningEndsByItselfAndThenTheFirstTapStarts) {
  TitleScreenWorld w;
  TitlePresenter& p = w.OpenToSelect();
  int taps = 0;
  p.onTapScreen().AddListener([&] { ++taps; });
  // Two seconds without input are enough for the opening to finish, so the next tap is not spent
  // on skipping it.
  w.host.Seconds(2);
  EXPECT_FALSE(p.view()->IsTransitionAnim());
  p.view()->OnPressScreen();
  w.host.Frames(2);
  EXPECT_EQ(taps, 1);
}

TEST(TitleScreenSelect, TheSupportMenuWinsAFrameAndHoldsTheTitleUntilItCloses) {
  TitleScreenWorld w;
  TitlePresenter& p = w.OpenToSelect();
  // The opening is skipped first; otherwise a tap would merely end it, and a count of 0 would say
  // nothing about the support menu.
  p.view()->SkipTransitionAnim();
  w.host.Frames(2);
  int taps = 0;
  p.onTapScreen().AddListener([&] { ++taps; });

  // Both presses fall into one frame, and support must win although a tap alone would start the
  // game.
  p.view()->OnPressSupport();
  p.view()->OnPressScreen();
  w.host.Frames(2);
  EXPECT_EQ(TitleScreenWorld::Select(p), static_cast<int>(State::Support));
  ASSERT_EQ(w.Screens(UIType::CustomerSupport).size(), 1u);
  EXPECT_TRUE(p.supportPresenter);

  // This press is made while the menu is open and must neither act now nor be remembered for
  // later.
  p.view()->OnPressScreen();
  w.host.Frames(3);
  EXPECT_EQ(taps, 0);
  EXPECT_EQ(TitleScreenWorld::Select(p), static_cast<int>(State::Support));

  auto* support = dynamic_cast<Vantor::CustomerSupportPresenter*>(w.Screens(UIType::CustomerSupport).front());
  ASSERT_NE(support, nullptr);
  ASSERT_TRUE(w.UntilSelect(*support));
  support->view()->OnPressCancel();
  // The title returns to Wait once the menu has closed, which may take several frames.
  ASSERT_TRUE(w.host.RunUntil([&] { return TitleScreenWorld::Select(p) == static_cast<int>(State::Wait); }, 60));
  EXPECT_FALSE(p.supportPresenter);
  // The presses made while the menu was open are dropped.
  w.host.Frames(2);
  EXPECT_EQ(taps, 0);
  p.view()->OnPressScreen();
  w.host.Frames(2);
  EXPECT_EQ(taps, 1);
}

// Each case opens a child screen, closes it with a null answer and expects the title back in Wait,
// so the return does not depend on what the child answers.
TEST(TitleScreenSelect, EachOtherButtonOpensItsScreenAndComesBack) {
  struct Case {
    const char* label;
    void (TitleView::*press)();
    State state;
    UIType screen;
  };
  const Case cases[] = {
      {"support", &TitleView::OnPressSupport, State::Support, UIType::CustomerSupport},
      {"age notice", &TitleView::OnPressAge12, State::ShowAge12, UIType::WebView},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    TitleScreenWorld w;
    TitlePresenter& p = w.OpenToSelect();
    (p.view()->*c.press)();
    w.host.Frames(2);
    EXPECT_EQ(TitleScreenWorld::Select(p), static_cast<int>(c.state));
    // Stops the test when no screen opened, since front on an empty list is undefined.
    ASSERT_EQ(w.Screens(c.screen).size(), 1u);
    auto* screen = dynamic_cast<Vantor::UIPresenterBase*>(w.Screens(c.screen).front());
    screen->Close(nullptr, false);
    EXPECT_TRUE(w.host.RunUntil([&] { return TitleScreenWorld::Select(p) == static_cast<int>(State::Wait); }, 60));
  }
}

TEST(TitleScreenSelect, TheAgeNoticeIsTheAgePageInItsOwnFrame) {
  TitleScreenWorld w;
  w.host.pages();
  TitlePresenter& p = w.OpenToSelect();
  p.view()->OnPressAge12();
  w.host.Frames(2);
  ASSERT_EQ(w.Screens(UIType::WebView).size(), 1u);
  auto* web = dynamic_cast<Vantor::WebViewPresenter*>(w.Screens(UIType::WebView).front());
  ASSERT_NE(web, nullptr);
  EXPECT_EQ(web->url(), "http://127.0.0.1:8080/support/age12?1");
  EXPECT_EQ(web->uiPath(), "UIWebView_Age12");
}

// The factory no longer knows the support screen, so nothing opens that could later close. The
// title must drop back to Wait by itself, or it would hold its presses for a menu that does not
// exist.
TEST(TitleScreenSelect, AScreenThatCannotBeBuiltLeavesTheTitleWaiting) {
  TitleScreenWorld w;
  Vantor::UIPresenterFactory::Unregister(UIType::CustomerSupport);
  TitlePresenter& p = w.OpenToSelect();
  p.view()->OnPressSupport();
  w.host.Frames(2);
  EXPECT_EQ(TitleScreenWorld::Select(p), static_cast<int>(State::Wait));
  EXPECT_FALSE(p.supportPresenter);
}

// Requests made before the view has loaded are kept and played once it is there. Of an open and a
// close for the same layer, the later request wins, whichever way round they come.
TEST(TitleScreenAnimations, WhatIsAskedBeforeTheLoadPlaysRightAfterIt) {
  using Ask = void (TitlePresenter::*)();
  struct Case {
    const char* label;
    std::vector<Ask> asks;
    const char* loading;
    const char* tap;
    // A tap close means that the game is starting, so the title goes to WaitStart and ignores
    // taps. A following tap open takes this back and gives Wait.
    State select;
  };
  const Case cases[] = {
      {"nothing asked", {}, "LoadingHidden", "TapIdle", State::Wait},
      {"download open", {&TitlePresenter::StartDownloadOpenAnim}, "LoadingOpen", "TapIdle", State::Wait},
      {"download open then close",
       {&TitlePresenter::StartDownloadOpenAnim, &TitlePresenter::StartDownloadCloseAnim},
       "LoadingClose",
       "TapIdle",
       State::Wait},
      {"download close then open",
       {&TitlePresenter::StartDownloadCloseAnim, &TitlePresenter::StartDownloadOpenAnim},
       "LoadingOpen",
       "TapIdle",
       State::Wait},
      {"tap close: the game is already starting", {&TitlePresenter::StartTapCloseAnim}, "LoadingHidden", "TapClose",
       State::WaitStart},
      {"tap close then open",
       {&TitlePresenter::StartTapCloseAnim, &TitlePresenter::StartTapOpenAnim},
       "LoadingHidden",
       "TapOpen",
       State::Wait},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    TitleScreenWorld w;
    // Open and not OpenToSelect, since the requests must arrive while the view is still missing.
    TitlePresenter& p = w.Open();
    for (Ask ask : c.asks) (p.*ask)();
    ASSERT_TRUE(w.RunToLoaded(p));
    EXPECT_TRUE(TitleScreenWorld::LayerIn(p, Layer::Loading, c.loading));
    EXPECT_TRUE(TitleScreenWorld::LayerIn(p, Layer::Tap, c.tap));
    ASSERT_TRUE(w.UntilSelect(p));
    // The state machine gets three frames, so that it can move on from Wait when the kept request
    // calls for it.
    w.host.Frames(3);
    EXPECT_EQ(TitleScreenWorld::Select(p), static_cast<int>(c.select));
  }
}

TEST(TitleScreenAnimations, AfterTheLoadEachAskPlaysAtOnce) {
  TitleScreenWorld w;
  TitlePresenter& p = w.OpenToSelect();
  // The steps run on one title in this order, so each starts from the animation the previous one
  // left behind.
  const std::pair<void (TitlePresenter::*)(), std::pair<Layer, const char*>> steps[] = {
      {&TitlePresenter::StartDownloadOpenAnim, {Layer::Loading, "LoadingOpen"}},
      {&TitlePresenter::StartDownloadCloseAnim, {Layer::Loading, "LoadingClose"}},
      {&TitlePresenter::StartTapCloseAnim, {Layer::Tap, "TapClose"}},
      {&TitlePresenter::StartTapOpenAnim, {Layer::Tap, "TapOpen"}},
  };
  for (const auto& [ask, expected] : steps) {
    SCOPED_TRACE(expected.second);
    (p.*ask)();
    // A single frame is enough, because a loaded view gets the request directly.
    w.host.Frame();
    EXPECT_TRUE(TitleScreenWorld::LayerIn(p, expected.first, expected.second));
  }
}

// Two conditions must both hold for the loading display to open: the notice says Begin, and the
// title is a normal one. A server layout that is missing falls back to the default title and
// therefore counts as normal.
TEST(TitleScreenDownloadNotice, AStartedDownloadOpensTheLoadingOnANormalTitleOnly) {
  using Info = Vantor::SubscriptionManager::NotifyAssetsDownloadInfo;
  struct Case {
    const char* label;
    std::optional<Result> data;
    Info::State state;
    bool opens;
  };
  const Case cases[] = {
      {"default title, started", std::nullopt, Info::State::Begin, true},
      {"standard server title, started", Title(1), Info::State::Begin, true},
      {"default title, a chunk done", std::nullopt, Info::State::CompleteChunk, false},
      {"default title, ended", std::nullopt, Info::State::End, false},
      {"server layout, started", Title(2, "UITitle_Event"), Info::State::Begin, false},
      {"missing server layout behaves as normal", Title(2, "UITitle_Gone"), Info::State::Begin, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    TitleScreenWorld w;
    TitleScreenWorld::AddLayout("UITitle_Event");
    // Raised before the view has loaded, the ask is kept as a flag.
    TitlePresenter& p = w.Open(c.data);
    w.vm->subscription->NotifyAssetsDownload(Info{c.state, 0});
    // No frame has run since the notice, so the flag is still waiting and can be read.
    EXPECT_EQ(p.HasStateFlag(Flag::OnDownloadOpen), c.opens);
  }
}

TEST(TitleScreenDownloadNotice, OnALoadedTitleTheLoadingOpensAtOnce) {
  using Info = Vantor::SubscriptionManager::NotifyAssetsDownloadInfo;
  TitleScreenWorld w;
  TitlePresenter& p = w.OpenToSelect();
  // Shows that the display was hidden before, so LoadingOpen below comes from the notice.
  EXPECT_TRUE(TitleScreenWorld::LayerIn(p, Layer::Loading, "LoadingHidden"));
  w.vm->subscription->NotifyAssetsDownload(Info{Info::State::Begin, 0});
  w.host.Frame();
  EXPECT_TRUE(TitleScreenWorld::LayerIn(p, Layer::Loading, "LoadingOpen"));
}

TEST(TitleScreenDownloadNotice, TheSubscriptionEndsWithTheScreen) {
  using Info = Vantor::SubscriptionManager::NotifyAssetsDownloadInfo;
  TitleScreenWorld w;
  TitlePresenter& p = w.OpenToSelect();
  p.Close(true);
  w.host.Frames(3);
  // The notice is raised after the screen has gone. A subscription left behind would call into the
  // closed presenter.
  w.vm->subscription->NotifyAssetsDownload(Info{Info::State::Begin, 0});
  w.host.Frame();
  EXPECT_TRUE(w.Screens(UIType::Title).empty());
}

TEST(TitleScreenStartup, TheNoticeClosesItselfAfterTwoSecondsWithReadingAidsOnlyInJapanese) {
  for (auto language : {Korvet::nsLanguageType::JAPANESE, Korvet::nsLanguageType::ENGLISH}) {
    SCOPED_TRACE(static_cast<int>(language));
    TitleScreenWorld w;
    w.texts->currentLanguage = language;
    auto* p = dynamic_cast<Vantor::StartupPresenter*>(w.controller->Create(UIType::StartUp));
    ASSERT_NE(p, nullptr);
    p->Setup();
    ASSERT_TRUE(w.UntilSelect(*p));
    // There must be exactly one reading aid in the layout, as the next line looks at the first.
    ASSERT_EQ(p->view()->m_RubyObjects.size(), 1u);
    EXPECT_EQ(p->view()->m_RubyObjects[0]->activeSelf(), language == Korvet::nsLanguageType::JAPANESE);
    // The notice closes without a press and may be destroyed, so it is followed through a NodeRef.
    Vantor::NodeRef<Vantor::StartupPresenter> ref(p);
    // At 1.5 seconds the notice must still be open, which rules out one that closes too early; the
    // wait after it covers the rest of the two seconds.
    w.host.Seconds(1.5);
    EXPECT_TRUE(ref && !ref->IsClosing());
    EXPECT_TRUE(w.host.RunUntil([&] { return !ref || ref->IsClosing(); }, 60));
  }
}

}  // namespace
}  // namespace title_screen_test
