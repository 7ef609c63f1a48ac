#include "core/app/RemoteConfigDataAsset.h"

#include "platform/engine/assets/Resources.h"

namespace Vantor {

std::shared_ptr<eng::Settings<RemoteConfigDataAsset>> RemoteConfigDataAsset::Load() {
  return eng::Resources::Load<eng::Settings<RemoteConfigDataAsset>>(resourcePath);
}

}  // namespace Vantor
