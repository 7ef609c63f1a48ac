#pragma once
// A handle that only holds a loaded audio clip.

#include <memory>
#include <string>

#include "assets/ManagedResource.h"
#include "platform/kits/loc/AudioClip.h"

namespace Vantor {

class ManagedAudioClip : public ManagedResource {
 public:
  void LoadAsync(IManagedResourceUser& user, const std::string& path) {
    ManagedResource::LoadAsync(user, path, AssetType::Of<eng::Object>(), {}, AssetLoadType::Single);
  }
  // The loaded clip once the load has finished, else none. Clip: the clip class the caller plays.
  template <class Clip = kit::loc::AudioClip>
  std::shared_ptr<Clip> audioClip() const {
    return GetAsset<Clip>();
  }
};

}  // namespace Vantor
