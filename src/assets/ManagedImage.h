#pragma once
// Handles that put a loaded sprite or material on a UI image. Views keep them as fields with `m_Image`
// filled from their layout; without an image a handle only holds its asset.

#include <memory>
#include <string>

#include "assets/ManagedResource.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Image.h"

namespace eng {
class Sprite;
}

namespace Vantor {

// Shared by the image handles: the target image. A copy has the same target and holds nothing.
class ManagedImageBase : public ManagedResource {
 public:
  ManagedImageBase() = default;
  ManagedImageBase(const ManagedImageBase& other) : ManagedResource(other), m_Image(other.m_Image) {}

  eng::ui::Image* image() const { return m_Image.get(); }
  void SetImage(eng::ui::Image* value) { m_Image = value; }

  eng::Ref<eng::ui::Image> m_Image;

 protected:
  void Show(bool on) {
    if (eng::ui::Image* i = m_Image.get()) i->SetEnabled(on);
  }
};

class ManagedImage : public ManagedImageBase {
 public:
  // `defaultImage` false hides the image until the sprite arrives; true leaves it as it is meanwhile.
  void LoadAsync(IManagedResourceUser& user, const std::string& path, bool defaultImage);
  // Clears the image's sprite.
  void Release() override;
  std::shared_ptr<eng::Sprite> sprite() const;

 protected:
  void OnLoad(Resource& resource) override { OnReload(resource); }
  void OnReload(Resource& resource) override;

 private:
  // Set while a load of another path releases the old one: a shown sprite stays until the new one.
  bool m_KeepSprite = false;
};

struct ManagedImageExtension {
  // The handle or its image is missing.
  static bool IsNullOrEmpty(const ManagedImage* handle) { return !handle || !handle->m_Image; }
};

}  // namespace Vantor
