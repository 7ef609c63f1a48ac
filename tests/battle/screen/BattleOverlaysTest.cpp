/*
 * Plays the short-lived battle overlays on a simulated battle screen and checks what they show,
 * when they leave and what they report. A test usually builds its own world, creates an overlay
 * through the world's controller, calls Setup and steps the host until a view exists or the
 * overlay is leaving, since the view may not be there right after Setup. The references turn empty
 * when an overlay is destroyed, which is how closing by itself is detected. Prefabs an overlay
 * loads by name have to be registered before its Setup.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/PathUtility.h"
#include "battle/flow/Player.h"
#include "platform/engine/assets/Prefab.h"
#include "battle/screen/BattleOverlayPresenters.h"
#include "battle/screen/BattleReversionPresenter.h"
#include "battle/screen/BattleVsPresenter.h"
#include "core/korvet/Debug.h"
#include "features/tutorial/BattleTutorialOverlays.h"
#include "features/tutorial/TutorialBattleCommand.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/RectTransform.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Text.h"
#include "support/BattleScreenWorld.h"
#include "ui/RichText.h"

namespace battleoverlay_test {
namespace {

using namespace Vantor;
using Vantor::Testing::BattleScreenWorld;

// Creates the overlay but leaves Setup to the caller. If the controller returns nothing or another
// type, the cast gives null and the reference is empty, which the callers' assertions catch.
template <class T>
NodeRef<T> Make(BattleScreenWorld& w, UIType type) {
  return NodeRef<T>(dynamic_cast<T*>(w.controller->Create(type)));
}

TEST(BattleOverlaysTest, TheResultCutInIsPickedByPuzzleAndOutcome) {
  struct Case {
    bool win, puzzle;
    const char* asset;
  };
  const Case cases[] = {{true, false, "BattleCutInResultWin"},
                        {false, false, "BattleCutInResultLose"},
                        {true, true, "BattleCutInResultSuccess"},
                        {false, true, "BattleCutInResultMiss"}};
  // The puzzle flag selects the pair of assets and the outcome the one within it; a lost puzzle,
  // for example, gives Miss and not Lose.
  for (const Case& c : cases) EXPECT_STREQ(BattleWinLosePresenter::AssetName(c.win, c.puzzle), c.asset);

  BattleScreenWorld w;
  NodeRef<BattleWinLosePresenter> result = Make<BattleWinLosePresenter>(w, UIType::Battle_WinLose);
  ASSERT_TRUE(result);
  int ended = 0;
  // Outcome first, then puzzle, the same order as in AssetName: false and true is a missed puzzle.
  result->Setup(false, true, [&] { ++ended; });
  ASSERT_TRUE(w.host.RunUntil([&] { return result->view() != nullptr; }, 30));
  // Searching backwards from position 0 can match only at the start, so this is a prefix test that
  // tolerates a suffix on the instance's name.
  EXPECT_EQ(result->view()->sceneObject().name().rfind("BattleCutInResultMiss", 0), 0u);
  // Checked while the view is still up, so an action run too early, on opening, would be caught.
  EXPECT_EQ(ended, 0);
  ASSERT_TRUE(w.host.RunUntil([&] { return !result; }, 120)) << "closes by itself";
  EXPECT_EQ(ended, 1) << "the action runs at the end of the close animation";
}

TEST(BattleOverlaysTest, TheTurnBannerShowsTheTurnAndClosesInTheSidesVariant) {
  for (bool opponent : {false, true}) {
    SCOPED_TRACE(opponent);
    BattleScreenWorld w;
    NodeRef<BattleTurnChangePresenter> banner = Make<BattleTurnChangePresenter>(w, UIType::Battle_TurnChange);
    ASSERT_TRUE(banner);
    banner->Setup(opponent, 12);
    ASSERT_TRUE(w.host.RunUntil([&] { return banner->uiState() == UIPresenterState::LEAVE; }, 30))
        << "closes as soon as it is in";
    BattleTurnChangeView* view = banner->view();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->m_TurnText->text(), "12");
    EXPECT_EQ(view->closeAnimeType(), opponent ? 1 : 0);
    // The number has to reach the animator as well; kept in the view alone it would not choose the
    // closing animation.
    EXPECT_EQ(view->animator()->GetInteger("Type"), opponent ? 1 : 0);
    ASSERT_TRUE(w.host.RunUntil([&] { return !banner; }, 120));
  }
}

TEST(BattleOverlaysTest, TheDeckOutAndTheSpecialCutInCompleteWhenTheyAreGone) {
  BattleScreenWorld w;
  NodeRef<BattleDeckOutPresenter> deckOut = Make<BattleDeckOutPresenter>(w, UIType::Battle_DeckOut);
  ASSERT_TRUE(deckOut);
  deckOut->Setup(true);
  // Completion is asked through the interface, the way a caller knowing only the action would do
  // it. The pointer is plain, so it is used only while the overlay surely lives.
  IDirectionAction* action = deckOut.get();
  EXPECT_FALSE(action->IsCompleted());
  ASSERT_TRUE(w.host.RunUntil([&] { return deckOut->uiState() == UIPresenterState::LEAVE; }, 30));
  EXPECT_EQ(deckOut->view()->closeAnimeType(), 1);
  // Either end counts. The empty reference is tested first, because asking a destroyed overlay
  // whether it is completed would follow a null pointer.
  ASSERT_TRUE(w.host.RunUntil([&] { return !deckOut || deckOut->IsCompleted(); }, 120));

  // The layout is registered under the very name given to Setup below, and before it, so the
  // cut-in finds its prefab.
  RegisterBattleUltimateLayout(eng::Engine::Current().Service<eng::PrefabRegistry>(), "sp_0001");
  NodeRef<BattleUltimatePresenter> special = Make<BattleUltimatePresenter>(w, UIType::Battle_Special);
  ASSERT_TRUE(special);
  special->Setup("sp_0001");
  EXPECT_FALSE(special->IsCompleted());
  ASSERT_TRUE(w.host.RunUntil([&] { return !special || special->IsCompleted(); }, 120));
}

TEST(BattleOverlaysTest, ASpecialCutInNameThatLeavesItsFolderIsRefused) {
  for (const char* name : {"../secret", "/abs", "a b", ""}) {
    SCOPED_TRACE(name);
    BattleScreenWorld w;
    NodeRef<BattleUltimatePresenter> special = Make<BattleUltimatePresenter>(w, UIType::Battle_Special);
    ASSERT_TRUE(special);
    special->Setup(name);
    // No frame is run in between: a refused name has to count as completed at once, or a sequence
    // waiting for this action would never go on.
    EXPECT_TRUE(special->IsCompleted());
    EXPECT_EQ(special->view(), nullptr);
  }
}

// A standing character for the avatar asset the world's sides use.
void RegisterStand(int32_t assetId) {
  auto& registry = eng::Engine::Current().Service<eng::PrefabRegistry>();
  const std::string path = PathUtility::GetCharaStandPrefabPath(assetId);
  // The registry may already hold this path, so the prefab is added only when it is not there. Its
  // root name is what the versus test looks for.
  if (!registry.Contains(path)) registry.Add(path, [](eng::PrefabBuilder& b) { b.Root("Stand"); });
}

TEST(BattleOverlaysTest, TheVersusCutInReportsOnceAndThenCloses) {
  BattleScreenWorld w;
  RegisterStand(3);
  NodeRef<BattleVsPresenter> vs = Make<BattleVsPresenter>(w, UIType::Battle_VS);
  ASSERT_TRUE(vs);
  int completed = 0;
  bool aliveAtCompletion = false;
  // The callback captures the reference itself and reads it at the moment of the report, which
  // shows whether the overlay still existed then.
  vs->Setup(w.data.playerBattleData, w.data.opponentBattleData, false, [&] {
    ++completed;
    aliveAtCompletion = static_cast<bool>(vs);
  });
  ASSERT_TRUE(w.host.RunUntil([&] { return vs->view() != nullptr; }, 30));
  BattleVsView* view = vs->view();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->yourStandAnchor->sceneObject().name(), "CharacterAnchorPlayer");
  // Looks through the direct children only, by name prefix, so a numbered or suffixed instance of
  // the stand is found too.
  auto standIn = [](eng::Transform& anchor) {
    for (int i = 0; i < anchor.childCount(); ++i)
      if (anchor.GetChild(i).sceneObject().name().rfind("Stand", 0) == 0) return true;
    return false;
  };
  // The stands may arrive later than the view, so they get a wait of their own.
  ASSERT_TRUE(w.host.RunUntil([&] { return standIn(*view->yourStandAnchor) && standIn(*view->opponentStandAnchor); }, 30));
  ASSERT_TRUE(w.host.RunUntil([&] { return completed > 0; }, 900));
  EXPECT_TRUE(aliveAtCompletion) << "before it is destroyed";
  // A few more frames leave room for a second report, which would raise the count to 2, and for
  // the destruction that follows the first.
  w.host.Frames(3);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(vs);
}

TEST(BattleOverlaysTest, ANameWithATagShowsAsWrittenOnTheVersusPlate) {
  // A zero-width space is put after the opening bracket so it no longer begins a tag. The literal
  // is split because b is also a hex digit and would otherwise be read as part of the last escape.
  EXPECT_EQ(UI::EscapeRichText("a<b>c"), "a<\xE2\x80\x8B" "b>c");
  EXPECT_EQ(UI::EscapeRichText("plain"), "plain");
  BattleScreenWorld w;
  RegisterStand(3);
  Player room = w.data.opponentBattleData.roomPlayer();
  room.Name = "<color=red>X</color>";
  // The player read above is a copy, so the changed name has to be written back, and before Setup
  // reads the data.
  w.data.opponentBattleData.UpdateRoomPlayer(room);
  NodeRef<BattleVsPresenter> vs = Make<BattleVsPresenter>(w, UIType::Battle_VS);
  vs->Setup(w.data.playerBattleData, w.data.opponentBattleData, true, nullptr);
  ASSERT_TRUE(w.host.RunUntil([&] { return vs->view() != nullptr; }, 30));
  bool found = false;
  // The text is searched for in the whole view, inactive objects included, so the test does not
  // depend on which field carries the name. The raw, unescaped name would not match.
  for (eng::ui::Text* text : vs->view()->sceneObject().GetComponentsInChildren<eng::ui::Text>(true))
    if (text->text() == UI::EscapeRichText("<color=red>X</color>")) found = true;
  EXPECT_TRUE(found);
}

TEST(BattleOverlaysTest, TheNoticesShowTheirTexts) {
  BattleScreenWorld w;
  NodeRef<BattleWaitOpponentPresenter> waiting = Make<BattleWaitOpponentPresenter>(w, UIType::Battle_WaitOpponent);
  NodeRef<BattleReversionPresenter> reconnecting = Make<BattleReversionPresenter>(w, UIType::Battle_Reversion);
  waiting->Setup("Waiting");
  reconnecting->Setup("Reconnecting");
  // Both are waited for together, which also shows that the two notices can be open at the same
  // time.
  ASSERT_TRUE(w.host.RunUntil([&] { return waiting->view() && reconnecting->view(); }, 30));
  EXPECT_EQ(waiting->view()->m_DisplayText->text(), "Waiting");
  EXPECT_EQ(reconnecting->view()->m_Text->text(), "Reconnecting");
  w.host.Frames(10);
  EXPECT_TRUE(waiting && reconnecting) << "they stay until their opener closes them";
}

TEST(BattleOverlaysTest, TheTutorialReactionStandsWhereToldAndSpeaksUnlessBlank) {
  for (const char* voice : {"vo_good", "", "  "}) {
    SCOPED_TRACE(voice);
    BattleScreenWorld w;
    NodeRef<BattleTutorialReactionPresenter> reaction =
        Make<BattleTutorialReactionPresenter>(w, UIType::Battle_TutorialReaction);
    ASSERT_TRUE(reaction);
    reaction->Setup(&w.navigation, TutorialBattleReactionCommand(voice), {30, 40, 0});
    ASSERT_TRUE(reaction->command);
    // The command keeps the voice as written, blanks included; whether it is spoken is decided
    // later.
    EXPECT_EQ(reaction->command->voice, voice);
    ASSERT_TRUE(w.host.RunUntil([&] { return reaction->uiState() == UIPresenterState::LEAVE; }, 30));
    eng::RectTransform* rect = reaction->view()->sceneObject().rectTransform();
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->anchoredPosition().x, 30);
    EXPECT_EQ(rect->anchoredPosition().y, 40);
    // The whole list is compared, so a voice played twice fails as well. The conversion to a
    // string matters: comparing the plain pointers would compare addresses and not the text.
    EXPECT_EQ(w.navigation.voices, std::string(voice) == "vo_good" ? std::vector<std::string>{"vo_good"}
                                                                     : std::vector<std::string>{});
    ASSERT_TRUE(w.host.RunUntil([&] { return !reaction; }, 120));
  }
}

TEST(BattleOverlaysTest, TheLoadingLabelShowsTheStep) {
  BattleScreenWorld w;
  eng::SceneObject& label = eng::CreateObject("Progress");
  auto& progress = label.AddComponent<BattleSetupProgress>();
  progress.SetProgress(7);  // no text: nothing to write
  // Until here the component has no text to write to, and the first call had to get by without
  // one.
  progress.progress = &label.AddComponent<eng::ui::Text>();
  progress.SetProgress(7);
  EXPECT_EQ(progress.progress->text(), "Loading...7");
}

}  // namespace
}  // namespace battleoverlay_test
