#include "ui/widgets/CommonCardSizeDataAsset.h"

#include "platform/engine/assets/Resources.h"

namespace Vantor {

std::shared_ptr<eng::Settings<CommonCardSizeDataAsset>> CommonCardSizeDataAsset::Load() {
  return eng::Resources::Load<eng::Settings<CommonCardSizeDataAsset>>(resourcePath);
}

}  // namespace Vantor
