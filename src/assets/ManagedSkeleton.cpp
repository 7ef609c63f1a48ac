/*
 * Requests a skeleton data asset through the ManagedResource base and, when OnLoad runs, hands it
 * to the held graphic and rebuilds that graphic.
 */
#include "assets/ManagedSkeleton.h"

#include <utility>

#include "platform/kits/skel/SkeletonAnimation.h"
#include "platform/kits/skel/SkeletonData.h"

namespace Vantor {

void ManagedSkeleton::LoadAsync(IManagedResourceUser& user, const std::string& path, Callback onLoad) {
  ManagedResource::LoadAsync<kit::skel::SkeletonData>(user, path, std::move(onLoad), AssetLoadType::Single);
}

void ManagedSkeleton::OnLoad(Resource& resource) {
  kit::skel::SkeletonGraphic* graphic = m_SkeletonAnimation.get();
  // Without a graphic the loaded data is not applied to anything.
  if (!graphic) return;
  graphic->skeletonDataAsset = resource.GetAsset<kit::skel::SkeletonData>();
  // The data must be assigned first, because the rebuild starts from it.
  graphic->Initialize(true);
}

}  // namespace Vantor
