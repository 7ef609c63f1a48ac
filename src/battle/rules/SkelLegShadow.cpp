/*
 * Keeps a shadow under the leg bones of a skeleton. Init looks the bones up and runs on enabling,
 * on the renderer's rebuild notice and from OnLatePass whenever the set-up no longer holds; once
 * it holds, OnLatePass measures the bones and places the shadow. Bone pointers belong to one
 * skeleton, so skeleton_ records which one, and a mismatch forces a new Init before a pointer is
 * used. SkelShadowPlacement holds the size and placement rules.
 */
#include "battle/rules/SkelLegShadow.h"

#include <algorithm>
#include <cmath>

#include "core/korvet/Debug.h"
#include "platform/engine/core/WeakListener.h"

namespace Vantor {

namespace SkelShadowPlacement {

std::optional<float> SizeFactor(float& reference, float current, float minFactor, float maxFactor) {
  if (!std::isfinite(current) || current == 0.0f) return std::nullopt;
  if (reference == 0.0f) reference = current;
  if (!std::isfinite(reference)) return std::nullopt;
  // With a reference of 2, a height of 2.5 gives 0.8, and a height of 10 gives 0.2, raised to a
  // minFactor of 0.3.
  return std::clamp(reference / current, minFactor, maxFactor);
}

void Place(eng::Transform& shadow, eng::Vector3 position, eng::Vector3 scale, float factor) {
  const eng::Vector3 local = scale * factor;
  // Checked before either setter, so a bad value leaves the shadow wholly as it was last placed.
  for (float v : {position.x, position.y, position.z, local.x, local.y, local.z})
    if (!std::isfinite(v)) return;
  shadow.SetPosition(position);
  shadow.SetLocalScale(local);
}

}  // namespace SkelShadowPlacement

void SkelLegShadow::Init() {
  if (m_Targets.empty()) return;
  kit::skel::SkeletonAnimation* renderer = m_SkeletonRenderer.get();
  *skeleton_ = nullptr;
  if (!renderer) {
    m_Valid = false;
    return;
  }
  m_Valid = renderer->valid();
  if (!m_Valid) return;
  kit::skel::Skeleton* skeleton = renderer->skeleton();
  *skeleton_ = skeleton;
  skeletonTransform = &renderer->transform();
  bool missing = false;
  for (TargetBone& target : m_Targets) {
    if (!target.m_BoneName.empty()) *target.m_Bone = skeleton->FindBone(target.m_BoneName);
    if (!*target.m_Bone) missing = true;
  }
  if (!missing) return;
  Debug::Log("Fallback");
  // The configured targets are replaced, not kept aside, so a later Init looks up "core" and no
  // longer the earlier names.
  m_Targets.clear();
  TargetBone core;
  core.m_BoneName = "core";
  *core.m_Bone = skeleton->FindBone(core.m_BoneName);
  m_Targets.push_back(std::move(core));
}

void SkelLegShadow::OnEnabled() {
  Subscribe();
  Init();
}

void SkelLegShadow::OnDisabled() { Unsubscribe(); }

void SkelLegShadow::Subscribe() {
  // Dropping the old listener first keeps a repeated call from registering Init twice.
  Unsubscribe();
  kit::skel::SkeletonAnimation* renderer = m_SkeletonRenderer.get();
  if (!renderer) return;
  *subscribed_ = renderer;
  eng::Ref<SkelLegShadow> self(this);
  *rebuildToken_ = renderer->OnRebuild.AddListener(eng::WeakListener(self, &SkelLegShadow::Init));
}

void SkelLegShadow::Unsubscribe() {
  // Removed from the renderer that was subscribed to, as m_SkeletonRenderer may have changed
  // since.
  if (kit::skel::SkeletonAnimation* renderer = subscribed_->get()) renderer->OnRebuild.RemoveListener(*rebuildToken_);
  *subscribed_ = nullptr;
}

void SkelLegShadow::OnLatePass() {
  kit::skel::SkeletonAnimation* renderer = m_SkeletonRenderer.get();
  // A renderer set after the component came on is listened to from now on.
  if (renderer != subscribed_->get()) Subscribe();
  // A renderer gone, emptied or rebuilt unseen leaves the bones behind: set up again.
  if (m_Valid && (!renderer || !renderer->valid() || renderer->skeleton() != *skeleton_ || !skeletonTransform))
    m_Valid = false;
  // The frame that sets up places nothing; the shadow follows on a later pass.
  if (!m_Valid) {
    Init();
    return;
  }
  kit::skel::Skeleton* skeleton = renderer->skeleton();
  for (TargetBone& target : m_Targets) {
    if (*target.m_Bone || target.m_BoneName.empty()) continue;
    *target.m_Bone = skeleton->FindBone(target.m_BoneName);
    if (!*target.m_Bone) Debug::Log(Korvet::Format("Bone Not Found: {0}", target.m_BoneName));
  }
  std::vector<const kit::skel::Bone*> bones;
  for (const TargetBone& target : m_Targets)
    if (*target.m_Bone) bones.push_back(*target.m_Bone);
  if (bones.empty()) return;

  float x = 0, w = 0, h = 0;
  if (bones.size() == 1) {
    x = bones[0]->worldX;
    w = 3;
    h = bones[0]->worldY;
  } else {
    float minX = bones[0]->worldX, maxX = minX, minY = bones[0]->worldY, maxY = minY, sumX = 0;
    for (const kit::skel::Bone* bone : bones) {
      sumX += bone->worldX;
      minX = std::min(minX, bone->worldX);
      maxX = std::max(maxX, bone->worldX);
      minY = std::min(minY, bone->worldY);
      maxY = std::max(maxY, bone->worldY);
    }
    x = sumX / static_cast<float>(bones.size());
    // Bones at x 1 and 3 give a width of 4, and with a shadow width of 0.5 a size of 8; the added
    // 2 keeps the shadow from vanishing when the legs meet.
    w = (maxX - minX) + 2;
    h = (maxY - minY) * 0.5f;
  }
  // Written as a negation to refuse NaN as well as zero, by which the size below would be divided.
  if (!(m_ShadowWidth > 0)) return;
  const eng::Vector3 at = skeletonTransform->position();
  const eng::Vector3 lossy = skeletonTransform->lossyScale();
  const float s = lossy.x > 0 ? 1.0f : -1.0f;
  const float size = w / m_ShadowWidth;
  const eng::Vector3 scale(size * lossy.x, size * lossy.y * 0.9f, 1);
  const std::optional<float> factor = SkelShadowPlacement::SizeFactor(defaultHeight, h * 0.5f + at.y, 0.3f, 1.05f);
  if (!factor) return;
  SkelShadowPlacement::Place(transform(), eng::Vector3(x * s + at.x, at.y, at.z), scale, *factor);
}

}  // namespace Vantor
