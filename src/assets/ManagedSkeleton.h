#pragma once
// A handle that feeds loaded skeleton data to a skeletal-animation UI graphic.

#include <string>

#include "assets/ManagedResource.h"
#include "platform/engine/core/Ref.h"
#include "platform/kits/skel/SkeletonAnimation.h"

namespace Vantor {

class ManagedSkeleton : public ManagedResource {
 public:
  ManagedSkeleton() = default;
  ManagedSkeleton(const ManagedSkeleton& other) : ManagedResource(other), m_SkeletonAnimation(other.m_SkeletonAnimation) {}

  void LoadAsync(IManagedResourceUser& user, const std::string& path, Callback onLoad);

  kit::skel::SkeletonGraphic* skeletonAnimation() const { return m_SkeletonAnimation.get(); }
  void SetSkeletonAnimation(kit::skel::SkeletonGraphic* graphic) { m_SkeletonAnimation = graphic; }

  eng::Ref<kit::skel::SkeletonGraphic> m_SkeletonAnimation;

 protected:
  // Replaces the graphic's skeleton data and state.
  void OnLoad(Resource& resource) override;
};

}  // namespace Vantor
