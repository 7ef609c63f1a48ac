/*
 * Sets a loaded material on the target image; loading another path first runs Release, which
 * clears the old material at once.
 */
#include "assets/ManagedMaterial.h"

#include "platform/engine/ui/Assets.h"

namespace Vantor {

void ManagedMaterial::LoadAsync(IManagedResourceUser& user, const std::string& path, bool defaultMaterial) {
  // A path already loaded is not hidden, as the base load then goes straight to OnReload.
  if (!defaultMaterial && !IsLoaded(path)) Show(false);
  ManagedResource::LoadAsync<eng::Material>(user, path, {}, AssetLoadType::Single);
}

void ManagedMaterial::Release() {
  if (eng::ui::Image* i = m_Image.get()) i->material = {};
  ManagedResource::Release();
}

std::shared_ptr<eng::Material> ManagedMaterial::material() const { return GetAsset<eng::Material>(); }

void ManagedMaterial::OnReload(Resource& resource) {
  eng::ui::Image* i = m_Image.get();
  if (!i) return;
  i->material = resource.GetAsset<eng::Material>().get();
  i->SetMaterialDirty();
  i->SetEnabled(true);
}

}  // namespace Vantor
