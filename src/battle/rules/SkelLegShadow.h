#pragma once
// The flat shadow under a unit's skeleton, placed every frame after animation from chosen leg bones: it
// stretches with the stride and shrinks as the body rises above the height it had at the first placement.

#include <optional>
#include <string>
#include <vector>

#include "core/korvet/BaseBehaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/kits/skel/AnimationState.h"
#include "platform/kits/skel/SkeletonAnimation.h"

namespace Vantor {

// What both unit shadows share.
namespace SkelShadowPlacement {
// The size factor against the reference height, which the first usable height becomes; none when either
// height is zero or not finite (that frame places nothing).
std::optional<float> SizeFactor(float& defaultHeight, float current, float minFactor, float maxFactor);
// The shadow at `position` with the local scale `scale` × `factor`, unless a value is not finite.
void Place(eng::Transform& shadow, eng::Vector3 position, eng::Vector3 scale, float factor);
}  // namespace SkelShadowPlacement

class SkelLegShadow : public eng::ComponentT<SkelLegShadow, Korvet::BaseBehaviour> {
 public:
  struct TargetBone {
    std::string m_BoneName;
    // Looked up by name in the renderer's skeleton.
    eng::Transient<kit::skel::Bone*> m_Bone;
  };

  float m_ShadowWidth = 0.5f;
  eng::Ref<kit::skel::SkeletonAnimation> m_SkeletonRenderer;
  std::vector<TargetBone> m_Targets;
  bool m_Valid = false;
  eng::Ref<eng::Transform> skeletonTransform;
  float defaultHeight = 0;

  float shadowWidth() const { return m_ShadowWidth; }
  kit::skel::SkeletonAnimation* skeletonRenderer() const { return m_SkeletonRenderer.get(); }
  std::vector<TargetBone>& targets() { return m_Targets; }
  bool valid() const { return m_Valid; }

  // The set-up: validity, the renderer's transform and the bones; when a bone is missing, the bone "core"
  // alone.
  void Init();

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnLatePass() override;

 private:
  void Subscribe();
  void Unsubscribe();

  // The rebuild notice we listen to, and the skeleton the bones were looked up in.
  eng::Transient<eng::Ref<kit::skel::SkeletonAnimation>> subscribed_;
  eng::Transient<int> rebuildToken_;
  eng::Transient<kit::skel::Skeleton*> skeleton_;
};

}  // namespace Vantor
