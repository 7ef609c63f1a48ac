/*
 * Shows a loaded sprite on the target image, which LoadAsync may hide and OnReload enables again
 * on both first load and reload.
 */
#include "assets/ManagedImage.h"

#include "platform/engine/ui/Assets.h"

namespace Vantor {

void ManagedImage::LoadAsync(IManagedResourceUser& user, const std::string& path, bool defaultImage) {
  if (!defaultImage && !IsLoaded(path)) Show(false);
  // Set only around the base load, whose SetResource calls the virtual Release below; a plain
  // Release still clears the sprite.
  m_KeepSprite = defaultImage;
  ManagedResource::LoadAsync<eng::Sprite>(user, path, {}, AssetLoadType::Single);
  m_KeepSprite = false;
}

void ManagedImage::Release() {
  if (!m_KeepSprite)
    if (eng::ui::Image* i = m_Image.get()) i->SetSprite(static_cast<eng::Sprite*>(nullptr));
  ManagedResource::Release();
}

std::shared_ptr<eng::Sprite> ManagedImage::sprite() const { return GetAsset<eng::Sprite>(); }

void ManagedImage::OnReload(Resource& resource) {
  eng::ui::Image* i = m_Image.get();
  if (!i) return;
  i->SetEnabled(true);
  i->SetSprite(resource.GetAsset<eng::Sprite>());
}

}  // namespace Vantor
