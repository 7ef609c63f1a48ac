/*
 * Runs a tile highlight through whole host frames and reads back the animator bools and the active
 * state of its two colour sets. A request made with SetAnimation or OnPointer shows in the next
 * frame and is gone in the one after, unless it is renewed or a mark set by setAnimationFlag is in
 * force. Each test builds its own TileAnimWorld, so no request carries over from one test to
 * another.
 */
#include <gtest/gtest.h>

#include <memory>

#include "battle/rules/BattleTileAnimation.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/anim/AnimatorController.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/testing/Host.h"

namespace Vantor::Tests {
namespace {

struct TileAnimWorld {
  TileAnimWorld() {
    eng::SceneObject& tile = eng::CreateObject("Tile");
    animator = &tile.AddComponent<eng::anim::Animator>();
    auto controller = std::make_shared<eng::anim::AnimatorController>();
    for (const char* name : {"OnCursor", "OnTarget", "OnSelectTarget", "OnAttackTarget"})
      controller->AddParameter(name, eng::anim::AnimatorControllerParameterType::Bool);
    animator->SetController(controller);
    anim = &tile.AddComponent<BattleTileAnimation>();
    own = &eng::CreateObject("Own", &tile.transform());
    opp = &eng::CreateObject("Opp", &tile.transform());
    anim->m_YourObjects.emplace_back(own);
    anim->m_OpponentObjects.emplace_back(opp);
  }
  bool On(const char* name) const { return animator->GetBool(name); }

  eng::testing::Host host;
  eng::anim::Animator* animator = nullptr;
  BattleTileAnimation* anim = nullptr;
  eng::SceneObject* own = nullptr;
  eng::SceneObject* opp = nullptr;
};

TEST(BattleTileAnimationTest, RequestsLastOneFrameUnlessRenewed) {
  TileAnimWorld w;
  w.anim->OnPointer();
  w.anim->SetAnimation(BattleTileAnimationType::AttackTarget, true);
  w.host.Frame();
  EXPECT_TRUE(w.On("OnCursor"));
  EXPECT_TRUE(w.On("OnAttackTarget"));
  // True as the second argument picks the opponent set, so own goes inactive and opp active; the
  // call with false further down flips both.
  EXPECT_FALSE(w.own->activeSelf());
  EXPECT_TRUE(w.opp->activeSelf());
  w.host.Frame();
  EXPECT_FALSE(w.On("OnCursor"));
  EXPECT_FALSE(w.On("OnAttackTarget"));

  w.anim->SetAnimation(BattleTileAnimationType::SelectTarget, false);
  w.host.Frame();
  EXPECT_TRUE(w.On("OnSelectTarget"));
  EXPECT_TRUE(w.own->activeSelf());
  EXPECT_FALSE(w.opp->activeSelf());
  // None drops the target requests of this frame, not the cursor.
  w.anim->SetAnimation(BattleTileAnimationType::SelectTarget, false);
  // Placed between the target request and None, so that None has a pending cursor request it could
  // wrongly clear.
  w.anim->OnPointer();
  w.anim->SetAnimation(BattleTileAnimationType::None, false);
  w.host.Frame();
  EXPECT_FALSE(w.On("OnSelectTarget"));
  EXPECT_TRUE(w.On("OnCursor"));

  w.anim->m_ForceCursor = true;
  // Two frames outlast a one-frame request, so a cursor still on after them comes from
  // m_ForceCursor.
  w.host.Frames(2);
  EXPECT_TRUE(w.On("OnCursor"));
}

TEST(BattleTileAnimationTest, PersistentMarkKeepsTheRequestPendingOneFrame) {
  TileAnimWorld w;
  w.anim->setAnimationFlag(BattleTileAnimationType::SkillTarget, true);
  w.anim->setAnimationFlag(BattleTileAnimationType::AttackTarget, false);  // ignored
  w.anim->SetAnimation(BattleTileAnimationType::SkillTarget, false);
  w.host.Frame();
  EXPECT_TRUE(w.On("OnTarget"));
  w.anim->setAnimationFlag(BattleTileAnimationType::SkillTarget, false);
  // The request left pending under the mark still shows once.
  w.host.Frame();
  EXPECT_TRUE(w.On("OnTarget"));
  w.host.Frame();
  EXPECT_FALSE(w.On("OnTarget"));
}

TEST(BattleTileAnimationTest, ColourSetsUntouchedWhenOneIsMissing) {
  TileAnimWorld w;
  w.anim->m_OpponentObjects.clear();
  // Hidden by hand because false as the second argument switches this set on when both sets are
  // filled; staying inactive shows that the call left it alone.
  w.own->SetActive(false);
  w.anim->SetAnimation(BattleTileAnimationType::SkillTarget, false);
  EXPECT_FALSE(w.own->activeSelf());
}

}  // namespace
}  // namespace Vantor::Tests
