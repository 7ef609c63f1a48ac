#pragma once
// The versus cut-in at a battle's start: its play phase runs the view's timeline and completes when the
// timeline player stops, not when any tween ends.

#include "platform/engine/anim/TimelinePlayer.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "ui/animation/AnimationBase.h"

namespace Vantor {

struct Player;
class BattleCutInVSDetail;
class IBehaviour;

class BattleCutInVSAnimation : public eng::ComponentT<BattleCutInVSAnimation, AnimationBase> {
 public:
  BattleCutInVSAnimation() = default;
  BattleCutInVSAnimation(const BattleCutInVSAnimation& other);

  // Both characters' "LocalProperty" children go to characterPostionVecter3.
  void Initialize() override;
  void Reset() override {}
  // `parent` owns the two panels from then on.
  void SetDetail(IBehaviour* parent, const Player& roomPlayer, const Player& roomOpponent);
  void SetAttackFirst(bool isAttackFirst);
  void SetupPlayAnimation(Callback onComplete) override;

  eng::Ref<eng::anim::TimelinePlayer> playableDirector;
  Callback onComplete;
  eng::Ref<eng::SceneObject> playerCharacter;
  eng::Ref<eng::SceneObject> enemyCharacter;
  eng::Vector3 characterPostionVecter3;
  bool isAttackFirst = false;
  eng::Ref<BattleCutInVSDetail> playerDetail;
  eng::Ref<BattleCutInVSDetail> enemyDetail;
  eng::Ref<eng::SceneObject> playerFirstImg;
  eng::Ref<eng::SceneObject> playerSecondImg;
  eng::Ref<eng::SceneObject> enemyFirstImg;
  eng::Ref<eng::SceneObject> enemySecondImg;
  float characterMoveNum = 200;
  float detailMoveNum = 500;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void OnDirectorStopped(eng::anim::TimelinePlayer&);
  void StopListening();

  eng::Ref<eng::anim::TimelinePlayer> m_Listened;  // not copied
  int m_StopToken = 0;
};

}  // namespace Vantor
