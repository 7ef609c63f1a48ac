/*
 * Walks through a list of animations on track 0 by listening to the skeleton state's Complete
 * event. OnStart subscribes and may start the entry at index; each completion of a non-looping
 * entry then moves index on and sets the next animation. Unsubscribe ends this from either
 * OnDestroyed or the destructor.
 */
#include "ui/animation/CommonSkelContinuousAnim.h"

#include "core/korvet/ext/nsNumExtension.h"

namespace Vantor {

// The subscription fields are left at their defaults, so a copy never removes the original's
// listener and makes its own in OnStart.
CommonSkelContinuousAnim::CommonSkelContinuousAnim(const CommonSkelContinuousAnim& other)
    : ComponentT(other),
      m_SkeletonAnimation(other.m_SkeletonAnimation),
      m_AnimDataList(other.m_AnimDataList),
      m_IsAutoPlay(other.m_IsAutoPlay),
      m_Loop(other.m_Loop),
      m_FreezeOnStart(other.m_FreezeOnStart),
      m_ClearTrackOnChangeAnimation(other.m_ClearTrackOnChangeAnimation),
      index(other.index) {}

CommonSkelContinuousAnim::~CommonSkelContinuousAnim() { Unsubscribe(); }

void CommonSkelContinuousAnim::OnStart() {
  if (HasList()) {
    if (kit::skel::AnimationState* state = m_SkeletonAnimation->state()) {
      subscribedState_ = state;
      subscribedGraphic_ = m_SkeletonAnimation;
      // The listener captures a bare this, so it must be removed before the component dies.
      token_ = state->Complete.AddListener([this](kit::skel::TrackEntry& entry) { OnCompleteAnim(entry); });
    }
  }
  if (m_IsAutoPlay) StartContinuousAnim();
  if (m_FreezeOnStart && m_SkeletonAnimation) m_SkeletonAnimation->freeze = true;
}

void CommonSkelContinuousAnim::OnDestroyed() { Unsubscribe(); }

void CommonSkelContinuousAnim::Unsubscribe() {
  // The state lives in the graphic: only touch it while the graphic does.
  if (token_ && subscribedGraphic_ && subscribedGraphic_->state() == subscribedState_)
    subscribedState_->Complete.RemoveListener(token_);
  // Clearing the token makes a second call do nothing, as both OnDestroyed and the destructor come
  // here.
  token_ = 0;
  subscribedState_ = nullptr;
  subscribedGraphic_ = {};
}

void CommonSkelContinuousAnim::StartContinuousAnim() {
  if (!HasList()) return;
  kit::skel::AnimationState* state = m_SkeletonAnimation->state();
  if (!state || index < 0 || index >= static_cast<int32_t>(m_AnimDataList.size())) return;
  const AnimData& data = m_AnimDataList[static_cast<size_t>(index)];
  state->SetAnimation(0, data.animName, data.loop);
}

void CommonSkelContinuousAnim::OnCompleteAnim(kit::skel::TrackEntry&) {
  const int32_t count = static_cast<int32_t>(m_AnimDataList.size());
  if (!m_SkeletonAnimation || count == 0 || index < 0 || index >= count) return;
  if (m_AnimDataList[static_cast<size_t>(index)].loop) return;
  // With three entries and m_Loop off, an index of 2 ends the run here, while 0 or 1 goes on.
  if (!m_Loop && index == count - 1) return;
  index = Korvet::nsNumExtension::CalLimitLoop(index + 1, 0, count);
  kit::skel::AnimationState* state = m_SkeletonAnimation->state();
  if (!state) return;
  if (m_ClearTrackOnChangeAnimation) state->ClearTrack(0);
  const AnimData& data = m_AnimDataList[static_cast<size_t>(index)];
  state->SetAnimation(0, data.animName, data.loop);
}

}  // namespace Vantor
