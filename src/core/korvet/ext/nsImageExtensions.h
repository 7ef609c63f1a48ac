#pragma once
// Showing a texture in a UI image.

#include <memory>

#include "platform/engine/core/Ref.h"

namespace eng {
class Texture2D;
}
namespace eng::ui {
class Image;
}

namespace Korvet {

class nsImageExtensions {
 public:
  // A sprite over the whole texture (pivot (0, 0)) for the image; with no texture a warning and no sprite.
  // An absent image warns "[nsImageExtensions::SetTexture2D] The object was null." and changes nothing.
  // The made sprite is kept for the image until the image is given another one or is destroyed.
  static void SetTexture2D(eng::Ref<eng::ui::Image> self, std::shared_ptr<eng::Texture2D> texture);
};

}  // namespace Korvet
