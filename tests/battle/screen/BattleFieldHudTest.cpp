/*
 * Checks two parts of the battle HUD: the field area with its anchors, and the help page's round
 * trip from a tutorial press back to the waiting state. Both tests open the HUD through one
 * fixture, then run the host until a condition holds, since views and presenters may turn up some
 * frames later.
 */
#include <gtest/gtest.h>

#include <set>

#include "battle/screen/BattleFieldView.h"
#include "battle/screen/BattleUIPresenter.h"
#include "battle/screen/hud/BattleFieldPresenter.h"
#include "battle/screen/hud/BattleHelpPresenter.h"
#include "support/BattleScreenWorld.h"
#include "ui/substates/UISubState.h"

namespace {

using namespace Vantor;
using FieldHudState = BattleUIPresenter::State;

struct FieldHudWorld : Testing::BattleScreenWorld {
  // EXPECT instead of ASSERT: a fatal assertion returns early, which GoogleTest does not support
  // in a constructor.
  FieldHudWorld() { EXPECT_NE(OpenHud(), nullptr); }
  int32_t HudSelectState() { return hud().state().GetChild().GetState(); }
};

TEST(BattleFieldHudTest, TheFieldHudOffersItsAreaAndAnchors) {
  FieldHudWorld w;
  NodeRef<BattleFieldPresenter> field = w.hud().fieldPresenter;
  ASSERT_TRUE(field);
  ASSERT_TRUE(w.host.RunUntil([&field] { return field && field->view(); }, 30));
  BattleFieldView& view = *field->view();
  EXPECT_EQ(field->GetArea(), &view.transform());
  EXPECT_EQ(field->GetHitRangeAnchor(), view.hitRangeAnchor());
  EXPECT_EQ(field->GetSkillRangeAnchor(), view.skillRangeAnchor());
  EXPECT_EQ(field->GetObjectAnchor(), view.objectAnchor());
  // The set folds equal pointers, so two anchors sharing one transform would leave four entries. A
  // null still counts as an entry, hence the separate check for it.
  std::set<eng::Transform*> anchors{view.fieldPlayerAnchor(), view.fieldOpponentAnchor(), view.hitRangeAnchor(),
                                    view.skillRangeAnchor(), view.objectAnchor()};
  EXPECT_EQ(anchors.size(), 5u) << "five distinct anchors";
  EXPECT_EQ(anchors.count(nullptr), 0u);
  for (eng::Transform* anchor : anchors) EXPECT_EQ(anchor->parent(), &view.transform());
}

TEST(BattleFieldHudTest, TheHelpPageClosesOnItsCloseButtonAndTheHudWaitsAgain) {
  FieldHudWorld w;
  w.hud().view()->OnPressTutorial();
  ASSERT_TRUE(w.host.RunUntil([&w] { return static_cast<bool>(w.hud().helpPresenter); }, 30));
  EXPECT_EQ(w.HudSelectState(), static_cast<int32_t>(FieldHudState::Tutorial));
  // Held apart from the HUD's own reference, which is empty after the close, so the page itself
  // can still be asked.
  NodeRef<BattleHelpPresenter> help = w.hud().helpPresenter;
  ASSERT_TRUE(help);
  ASSERT_TRUE(w.UntilOpen(help));
  ASSERT_NE(help->view(), nullptr);
  EXPECT_EQ(help->viewTransform(), w.hud().uiFrontAnchor);
  help->view()->OnPressClose();
  ASSERT_TRUE(w.host.RunUntil([&w] { return w.HudSelectState() == static_cast<int32_t>(FieldHudState::Wait); }, 60));
  EXPECT_FALSE(w.hud().helpPresenter) << "forgotten on its close answer";
  EXPECT_TRUE(!help || !help->IsOpened());
}

}  // namespace
