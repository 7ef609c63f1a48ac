/*
 * Runs the versus cut-in by handing the view's timeline player to the base animation's queue, and
 * reports the end from that player's stopped event. The event is subscribed in OnEnabled and
 * dropped in OnDisabled, so a stop reaches onComplete only while the component is enabled.
 * SetupPlayAnimation stores the callback before it queues the player.
 */
#include "battle/direction/cutin/BattleCutInVSAnimation.h"

#include "battle/direction/cutin/BattleCutInVSDetail.h"
#include "core/korvet/Debug.h"
#include "platform/engine/core/Transform.h"

namespace Vantor {

// The listened player and its token stay out of the copy: the registered lambda captures the
// source's `this`, and a copy holding the token could remove the source's listener.
BattleCutInVSAnimation::BattleCutInVSAnimation(const BattleCutInVSAnimation& other)
    : ComponentT(other),
      playableDirector(other.playableDirector),
      onComplete(other.onComplete),
      playerCharacter(other.playerCharacter),
      enemyCharacter(other.enemyCharacter),
      characterPostionVecter3(other.characterPostionVecter3),
      isAttackFirst(other.isAttackFirst),
      playerDetail(other.playerDetail),
      enemyDetail(other.enemyDetail),
      playerFirstImg(other.playerFirstImg),
      playerSecondImg(other.playerSecondImg),
      enemyFirstImg(other.enemyFirstImg),
      enemySecondImg(other.enemySecondImg),
      characterMoveNum(other.characterMoveNum),
      detailMoveNum(other.detailMoveNum) {}

void BattleCutInVSAnimation::Initialize() {
  for (eng::SceneObject* character : {playerCharacter.get(), enemyCharacter.get()}) {
    if (!character) continue;
    if (eng::Transform* property = character->transform().Find("LocalProperty"))
      property->SetLocalPosition(characterPostionVecter3);
  }
}

void BattleCutInVSAnimation::SetDetail(IBehaviour* parent, const Player& roomPlayer, const Player& roomOpponent) {
  if (BattleCutInVSDetail* detail = playerDetail.get()) detail->Setup(parent, roomPlayer);
  if (BattleCutInVSDetail* detail = enemyDetail.get()) detail->Setup(parent, roomOpponent);
}

// The two sides always show opposite markers: true shows the player's first and the enemy's
// second, false the reverse.
void BattleCutInVSAnimation::SetAttackFirst(bool _isAttackFirst) {
  isAttackFirst = _isAttackFirst;
  if (playerFirstImg) playerFirstImg->SetActive(isAttackFirst);
  if (enemySecondImg) enemySecondImg->SetActive(isAttackFirst);
  if (playerSecondImg) playerSecondImg->SetActive(!isAttackFirst);
  if (enemyFirstImg) enemyFirstImg->SetActive(!isAttackFirst);
}

void BattleCutInVSAnimation::SetupPlayAnimation(Callback _onComplete) {
  // Applies the stored flag again, so the markers match it even if it was set directly on the
  // field.
  SetAttackFirst(isAttackFirst);
  onComplete = std::move(_onComplete);
  Enqueue(playableDirector.get(), WaitMode::WAIT);
  Debug::Log("BattleCutInVSAnimation SetupPlayAnimation");
}

void BattleCutInVSAnimation::OnEnabled() {
  AnimationBase::OnEnabled();
  StopListening();
  if (eng::anim::TimelinePlayer* director = playableDirector.get()) {
    m_Listened = director;
    m_StopToken = director->stopped.AddListener([this](eng::anim::TimelinePlayer& p) { OnDirectorStopped(p); });
  }
}

void BattleCutInVSAnimation::OnDisabled() {
  StopListening();
  AnimationBase::OnDisabled();
}

void BattleCutInVSAnimation::StopListening() {
  // Uses the remembered player, since playableDirector may have been reassigned since the
  // subscription.
  if (eng::anim::TimelinePlayer* director = m_Listened.get()) director->stopped.RemoveListener(m_StopToken);
  m_Listened = nullptr;
  m_StopToken = 0;
}

void BattleCutInVSAnimation::OnDirectorStopped(eng::anim::TimelinePlayer&) {
  if (onComplete) onComplete();
}

}  // namespace Vantor
