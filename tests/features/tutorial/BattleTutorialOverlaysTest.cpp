/*
 * Drives the battle tutorial's overlay screens and its guiding hand on a simulated host, checking
 * what their views show and when they close. Apart from the asset name check, the tests start from
 * an OverlayWorld, which registers the screens with the factory and supplies the cache and the
 * managers that the code under test reaches through the shared vm. The screen tests then create a
 * presenter by UI type, pass it a command through Setup and wait until it takes selections before
 * they read the view or press buttons. Closing also takes further frames, so it is awaited through
 * a node reference.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/korvet/CacheManager.h"
#include "battle/tutorial/TutorialBattleCache.h"
#include "sequence/SequenceBaseWorld.h"
#include "features/home/menu/MenuCache.h"
#include "features/tutorial/BattleCommandViewManager.h"
#include "features/tutorial/BattleTutorialOverlays.h"
#include "features/tutorial/TutorialManager.h"
#include "platform/engine/ui/Graphic.h"
#include "ui/dialog/DialogWorld.h"

namespace overlays_test {

using namespace Vantor;

struct OverlayWorld : dialog_test::DialogWorld {
  OverlayWorld() {
    tw::settings().autoPlay = true;
    vm->cache = std::make_shared<CacheManager>();
    tutorial = MakeNode<TutorialManager>(*vm, &vm->transform());
    vm->tutorialManager = tutorial;
    // The probe is both the vm's sequence manager and this world's `manager`, so a sequence change
    // reserved by a screen can be read back from it.
    vm->sequence = manager = MakeNode<seqbase_test::ProbeManager>(*vm, &vm->transform());
    RegisterBattleTutorialScreens();
    texts->texts["Tutorial_Next"] = "Next";
    texts->texts["Tutorial_GetRewards"] = "Rewards";
  }
  ~OverlayWorld() {
    // The registrations sit in the factory and not in this world, so they are taken back type by
    // type. A screen type registered above but absent from this list would stay registered after
    // the world is gone.
    for (UIType t : {UIType::Battle_TutorialDescription, UIType::Battle_TutorialExplanation,
                     UIType::Battle_TutorialMessage, UIType::Battle_TutorialManual, UIType::Battle_TutorialManualMini,
                     UIType::Battle_TutorialCharacterSpeak, UIType::Menu_Guide_TutorialBattle})
      UIPresenterFactory::Unregister(t);
  }
  template <class P>
  P* Make(UIType type) {
    // The cast gives null when the factory made another presenter class for the type, so the
    // result has to be checked before use.
    return dynamic_cast<P*>(controller->Create(type));
  }
  // The description panel of battle 2, open and taking presses.
  BattleTutorialDescriptionPresenter* Description(int32_t progress, const std::string& pages, bool item = false) {
    auto* panel = Make<BattleTutorialDescriptionPresenter>(UIType::Battle_TutorialDescription);
    if (!panel) return nullptr;
    panel->Setup(nullptr, TutorialBattleDescriptionCommand(DescriptionType::End, "Battle 2", progress, "Title", pages,
                                                           item, ""));
    NodeRef<IBehaviour> held(panel);
    // Progress 1 closes the panel during Setup, so a wait for it to take presses could not
    // succeed; that panel is handed back as it is. For other values, null means the panel did not
    // become ready.
    if (progress != 1 && !UntilSelect(*panel)) return nullptr;
    return panel;
  }
  NodeRef<TutorialManager> tutorial;
  NodeRef<seqbase_test::ProbeManager> manager;
};

// A missing entry reads as hidden: a null object and an inactive one both give false.
std::vector<bool> Shown(const std::vector<eng::Ref<eng::SceneObject>>& objects) {
  std::vector<bool> out;
  for (const auto& o : objects) out.push_back(o && o->activeSelf());
  return out;
}

// Text pages are used up before the contents move. The string splits at its two hashes, so the
// first two presses replace the text while the first content stays alone. The third press finds no
// page left and turns on the second content beside the first.
TEST(BattleTutorialOverlaysTest, TwoHashesGiveThreePagesBeforeTheContentsAdvance) {
  OverlayWorld w;
  BattleTutorialDescriptionPresenter* panel = w.Description(2, "one#two#three");
  ASSERT_NE(panel, nullptr);
  BattleTutorialDescriptionView& view = *panel->view();
  EXPECT_EQ(view.m_ContentsDescription->text(), "one");
  EXPECT_EQ(view.m_NextBtnText->text(), "Next");
  view.OnPressDecide();
  EXPECT_EQ(view.m_ContentsDescription->text(), "two");
  view.OnPressDecide();
  EXPECT_EQ(view.m_ContentsDescription->text(), "three");
  EXPECT_EQ(Shown(view.m_Contents), (std::vector<bool>{true, false, false}));
  view.OnPressDecide();
  EXPECT_EQ(Shown(view.m_Contents), (std::vector<bool>{true, true, false})) << "the pages are used up";
  EXPECT_FALSE(panel->IsClosing());
}

// With a single text page, the first press already moves the contents. The shown sets run {first},
// {first, second}, {second, third}: bringing in the third hides the first and leaves the second in
// place. The third press has nothing further to show and closes the panel.
TEST(BattleTutorialOverlaysTest, ThreeContentsCloseOnThePressAfterTheThirdWithTheSecondStillShown) {
  OverlayWorld w;
  BattleTutorialDescriptionPresenter* panel = w.Description(2, "only", true);
  ASSERT_NE(panel, nullptr);
  NodeRef<IBehaviour> held(panel);
  BattleTutorialDescriptionView& view = *panel->view();
  // The item flag passed as true selects the reward caption; the test above leaves it false and
  // gets the plain one.
  EXPECT_EQ(view.m_NextBtnText->text(), "Rewards");
  view.OnPressDecide();
  view.OnPressDecide();
  EXPECT_EQ(Shown(view.m_Contents), (std::vector<bool>{false, true, true}));
  EXPECT_FALSE(panel->IsClosing());
  view.OnPressDecide();
  // The reference empties when the node is destroyed, so this waits for the closing to finish, not
  // just to begin.
  EXPECT_TRUE(w.host.RunUntil([&] { return !held; }, 120)) << "closed and gone";
}

TEST(BattleTutorialOverlaysTest, ProgressMarksLightUpToTheProgressAndProgressOneIsNeverShown) {
  struct Case {
    int32_t progress;
    size_t images;
    std::vector<bool> lit;
  };
  // The mark at index i is lit when i is below the progress. Progress 2 with four images lights
  // indexes 0 and 1; progress 4 with three images lights the three there are and stops at the end
  // of the list.
  const Case cases[] = {{3, 2, {true, true}}, {2, 4, {true, true, false, false}}, {4, 3, {true, true, true}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.progress);
    OverlayWorld w;
    BattleTutorialDescriptionPresenter* panel = w.Description(c.progress, "x");
    ASSERT_NE(panel, nullptr);
    BattleTutorialDescriptionView& view = *panel->view();
    view.m_ProgressImages.resize(c.images);
    // Opening has already set the marks for the view's own number of images. Running the view's
    // Setup again with the same command works them out anew for the resized list.
    view.Setup(*panel->command);
    std::vector<bool> lit;
    for (const auto& image : view.m_ProgressImages) lit.push_back(image->sceneObject().activeSelf());
    EXPECT_EQ(lit, c.lit);
  }
  OverlayWorld w;
  BattleTutorialDescriptionPresenter* first = w.Description(1, "x");
  ASSERT_NE(first, nullptr);
  NodeRef<IBehaviour> held(first);
  // The panel is killed by the time Setup returns, yet its node can still be read here; it goes
  // away with the next frame.
  EXPECT_TRUE(first->IsKilled()) << "closed at once";
  w.host.Frame();
  EXPECT_FALSE(held);
}

// The number is appended for End and Opening but dropped for Start. A value that matches no type,
// 9 here, falls back to opening asset 1 even though 2 was passed.
TEST(BattleTutorialOverlaysTest, TheViewAssetFollowsTheDescriptionType) {
  EXPECT_EQ(BattleTutorialDescriptionPresenter::PrefabName(DescriptionType::End, 3), "uitutorial_battledescriptionend3");
  EXPECT_EQ(BattleTutorialDescriptionPresenter::PrefabName(DescriptionType::Start, 3), "uitutorial_battledescriptionstart");
  EXPECT_EQ(BattleTutorialDescriptionPresenter::PrefabName(DescriptionType::Opening, 2),
            "uitutorial_battledescriptionopening2");
  EXPECT_EQ(BattleTutorialDescriptionPresenter::PrefabName(static_cast<DescriptionType>(9), 2),
            "uitutorial_battledescriptionopening1");
}

TEST(BattleTutorialOverlaysTest, TileBitsShowTheirMasksFromTheHighestBitAndNoMaskHidesTheFocus) {
  struct Case {
    TutorialMask mask;
    int32_t tiles;
    std::vector<bool> tileShown;
    bool focus, player, mana;
  };
  // Index 0 of the tile masks stands for bit 8 and index 3 for bit 1. Tiles 5 is 4 + 1, so indexes
  // 1 and 3 show; tiles 8 shows index 0 alone.
  const Case cases[] = {
      {TutorialMask::Tile, 5, {false, true, false, true}, true, false, false},
      {TutorialMask::Tile, 8, {true, false, false, false}, true, false, false},
      {TutorialMask::Mana, 0, {false, false, false, false}, true, false, true},
      {TutorialMask::PlayerAvatar, 0, {false, false, false, false}, true, true, false},
  };
  for (const Case& c : cases) {
    // Both inputs are packed into one number for the failure trace: Tile has the value 4, so tiles
    // 5 reads as 405.
    SCOPED_TRACE(static_cast<int>(c.mask) * 100 + c.tiles);
    OverlayWorld w;
    auto* panel = w.Make<BattleTutorialExplanationPresenter>(UIType::Battle_TutorialExplanation);
    ASSERT_NE(panel, nullptr);
    panel->Setup(nullptr, TutorialBattleExplanationCommand(ExplanationType::Sub, "Look", 10, 20, c.mask, c.tiles, ""));
    ASSERT_TRUE(w.UntilSelect(*panel));
    BattleTutorialExplanationView& view = *panel->view();
    std::vector<bool> tiles;
    for (const auto& t : view.m_TileMask) tiles.push_back(t->sceneObject().activeSelf());
    EXPECT_EQ(tiles, c.tileShown);
    EXPECT_EQ(view.m_Focus->activeSelf(), c.focus);
    EXPECT_EQ(view.m_PlayerMask->sceneObject().activeSelf(), c.player);
    EXPECT_EQ(view.m_ManaMask->sceneObject().activeSelf(), c.mana);
    EXPECT_EQ(view.m_Anchor->localPosition(), (eng::Vector3{10, 20, 0}));
    EXPECT_EQ(view.m_Description->text(), "Look");
  }
  OverlayWorld w;
  auto* panel = w.Make<BattleTutorialExplanationPresenter>(UIType::Battle_TutorialExplanation);
  // The four tile bits are set, yet the focus stays off, because the kind of mask decides and not
  // the bits.
  panel->Setup(nullptr, TutorialBattleExplanationCommand(ExplanationType::Main, "", 0, 0, TutorialMask::None, 15, ""));
  ASSERT_TRUE(w.UntilSelect(*panel));
  EXPECT_FALSE(panel->view()->m_Focus->activeSelf());
}

TEST(BattleTutorialOverlaysTest, ManualsBringUpTheirPageAndCloseOnTheirButton) {
  OverlayWorld w;
  auto* manual = w.Make<BattleTutorialManualPresenter>(UIType::Battle_TutorialManual);
  auto* mini = w.Make<BattleTutorialManualMiniPresenter>(UIType::Battle_TutorialManualMini);
  ASSERT_NE(manual, nullptr);
  ASSERT_NE(mini, nullptr);
  manual->Setup(nullptr, TutorialBattleManualCommand(3));
  mini->Setup(nullptr, TutorialBattleManualMiniCommand(1));
  ASSERT_TRUE(w.UntilSelect(*manual));
  ASSERT_TRUE(w.UntilSelect(*mini));
  // The page number picks an animator flag by name. Page 3 sets item3 and leaves item1 off, so it
  // is a single flag and not a run up to the number.
  EXPECT_TRUE(manual->view()->m_ManualAnimator->GetBool("item3"));
  EXPECT_FALSE(manual->view()->m_ManualAnimator->GetBool("item1"));
  EXPECT_TRUE(mini->view()->m_ManualAnimator->GetBool("item1"));
  NodeRef<IBehaviour> held(manual);
  manual->view()->OnPressDecide();
  EXPECT_TRUE(w.host.RunUntil([&] { return !held; }, 120));
}

TEST(BattleTutorialOverlaysTest, TheHandLoopsAMoveEveryTwoSecondsAndTapsWithItsTrigger) {
  OverlayWorld w;
  BattleCommandViewManager views(w.vm, &w.vm->transform());
  views.AddUIPosition(NavigationTargetUIId::TurnEndButton, {0, 0, 0});
  views.AddUIPosition(NavigationTargetUIId::SpecialButton, {400, 0, 0});
  views.handPrefab().LoadAsync(views, PathUtility::GetLocalUIPrefabTutorialPath(BattleTutorialNavigationView::kViewAsset),
                               nullptr);
  // The hand loads asynchronously and entity() is dereferenced next, so the wait has to come
  // first.
  ASSERT_TRUE(w.host.RunUntil([&] { return views.handPrefab().IsLoadingDone(); }, 10));
  BattleTutorialNavigationView& hand = *views.handPrefab().entity();
  const auto ui = [](NavigationTargetUIId id) { return NavigationTarget::Build(NavigationTargetType::UI, static_cast<int32_t>(id), 0, 0); };
  hand.Setup(&views, std::make_shared<TutorialBattleNavigationCommand>(
                         NavigationType::Move,
                         std::make_shared<NavigationMove>(ui(NavigationTargetUIId::TurnEndButton),
                                                          ui(NavigationTargetUIId::CounterButton)),
                         1, ""));
  EXPECT_FALSE(hand.sceneObject().activeSelf()) << "set up means stopped";
  // The positions are passed in directly, so x runs from 0 to 400 whatever targets the command
  // above names.
  hand.PlayMove({0, 0, 0}, {400, 0, 0});
  EXPECT_TRUE(hand.sceneObject().activeSelf());
  EXPECT_TRUE(hand.m_Animator->GetBool("Move")) << "the trigger is pending";
  const auto x = [&] { return hand.transform().localPosition().x; };
  // Time runs on across the calls to `until`, so `end` is measured from the start of the move and
  // is not a duration. The small margin keeps rounding in the summed 0.05 steps from adding an
  // extra frame.
  double t = 0;
  auto until = [&](double end) {
    for (; t < end - 1e-6; t += 0.05) w.host.Frame(0.05);
  };
  // The samples bracket each restart: x is above 300 at 1.9 s and below 100 at 2.1 s, then the
  // same at 3.9 s and 4.1 s, which shows that the move repeats.
  for (int loop = 0; loop < 2; ++loop) {
    until(2.0 * loop + 1.9);
    EXPECT_GT(x(), 300) << "near the end before " << 2.0 * (loop + 1) << " s";
    until(2.0 * loop + 2.1);
    EXPECT_LT(x(), 100) << "back at the start after " << 2.0 * (loop + 1) << " s";
  }
  hand.Stop();
  EXPECT_FALSE(hand.sceneObject().activeSelf());
  // Hiding the hand is not enough: a sequence left active could still overwrite the position that
  // PlayTap sets next.
  EXPECT_FALSE(hand.moveSequence().IsActive());

  hand.PlayTap({5, 6, 0});
  EXPECT_EQ(hand.transform().localPosition(), (eng::Vector3{5, 6, 0}));
  EXPECT_TRUE(hand.m_Animator->GetBool("Tap"));
  // It stands over the spot it points at: a touch there must reach what lies below.
  for (eng::ui::Graphic* graphic : hand.sceneObject().GetComponentsInChildren<eng::ui::Graphic>())
    EXPECT_FALSE(graphic->raycastTarget) << graphic->sceneObject().name();
}

TEST(GuideTutorialBattleTest, RaisesItsEventOnceOpenAndABattleButtonStoresTheReplayCaches) {
  OverlayWorld w;
  auto* guide = w.Make<GuideTutorialBattlePresenter>(UIType::Menu_Guide_TutorialBattle);
  ASSERT_NE(guide, nullptr);
  int raised = 0;
  guide->onGuideTutorialBattle().AddListener([&] { ++raised; });
  guide->Setup();
  ASSERT_TRUE(w.UntilSelect(*guide));
  // An event raised on each open frame would push the count past 1 during these extra frames.
  w.host.Frames(5);
  EXPECT_EQ(raised, 1);
  // The press leaves its results in shared state: a battle cache with the index and guide flag, a
  // menu cache marked for the guide, and a reserved change of sequence that is not forced.
  guide->view()->OnPressTutorialBattle(3);
  EXPECT_TRUE(w.tutorial->IsRunning());
  const auto battle = w.vm->cache->Get<TutorialBattleCache>(CacheKey::TutorialBattle);
  ASSERT_TRUE(battle);
  EXPECT_EQ(battle->battleIndex, 3);
  EXPECT_TRUE(battle->isGuide);
  EXPECT_TRUE(MenuCache::IsGuideTutorialBattle(w.vm->cache.get()));
  const auto& change = w.manager->reserveChangeSequence();
  ASSERT_TRUE(change);
  EXPECT_EQ(change->nextSequenceType, SequenceType::TutorialBattle);
  EXPECT_FALSE(change->force);
}

}  // namespace overlays_test
