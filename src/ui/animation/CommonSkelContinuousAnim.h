#pragma once
// Plays a list of skeleton animations one after the other on track 0, each taking over when the one before
// completes a cycle.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/kits/skel/SkeletonAnimation.h"

namespace Vantor {

class CommonSkelContinuousAnim : public eng::ComponentT<CommonSkelContinuousAnim, eng::Behaviour> {
 public:
  struct AnimData {
    std::string animName;
    bool loop = false;  // a looping entry keeps playing and never hands over
  };

  CommonSkelContinuousAnim() = default;
  CommonSkelContinuousAnim(const CommonSkelContinuousAnim& other);
  ~CommonSkelContinuousAnim() override;

  kit::skel::SkeletonGraphic* skeletonAnimation() const { return m_SkeletonAnimation.get(); }
  std::vector<AnimData>& animDataList() { return m_AnimDataList; }
  bool isAutoPlay() const { return m_IsAutoPlay; }
  bool loop() const { return m_Loop; }
  bool freezeOnStart() const { return m_FreezeOnStart; }
  bool clearTrackOnChangeAnimation() const { return m_ClearTrackOnChangeAnimation; }

  // Track 0 plays the entry at `index`.
  void StartContinuousAnim();
  void OnCompleteAnim(kit::skel::TrackEntry& entry);

  eng::Ref<kit::skel::SkeletonGraphic> m_SkeletonAnimation;
  std::vector<AnimData> m_AnimDataList;
  bool m_IsAutoPlay = false;
  bool m_Loop = false;
  bool m_FreezeOnStart = false;
  bool m_ClearTrackOnChangeAnimation = false;
  int32_t index = 0;

 protected:
  void OnStart() override;
  void OnDestroyed() override;

 private:
  bool HasList() const { return m_SkeletonAnimation && !m_AnimDataList.empty(); }
  void Unsubscribe();
  kit::skel::AnimationState* subscribedState_ = nullptr;
  eng::Ref<kit::skel::SkeletonGraphic> subscribedGraphic_;
  int token_ = 0;
};

}  // namespace Vantor
