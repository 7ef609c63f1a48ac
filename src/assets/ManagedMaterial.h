#pragma once
// A handle that puts a loaded material on a UI image; without an image it only holds the material.

#include <memory>
#include <string>

#include "assets/ManagedImage.h"

namespace eng {
class Material;
}

namespace Vantor {

class ManagedMaterial : public ManagedImageBase {
 public:
  ManagedMaterial() = default;
  ManagedMaterial(const ManagedMaterial&) = default;

  // `defaultMaterial` false hides the image until the material arrives.
  void LoadAsync(IManagedResourceUser& user, const std::string& path, bool defaultMaterial);
  // Clears the image's material.
  void Release() override;
  std::shared_ptr<eng::Material> material() const;

 protected:
  void OnLoad(Resource& resource) override { OnReload(resource); }
  void OnReload(Resource& resource) override;
};

struct ManagedMaterialExtension {
  // The handle and its image exist.
  static bool IsEnable(const ManagedMaterial* handle) { return handle && handle->m_Image; }
};

}  // namespace Vantor
