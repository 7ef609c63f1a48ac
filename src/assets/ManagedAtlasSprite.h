#pragma once
// A handle that loads an atlas once and shows one of its sprites on a UI image.

#include <memory>
#include <string>

#include "assets/ManagedImage.h"

namespace eng {
class SpriteAtlas;
}

namespace Vantor {

class ResourceManager;

class ManagedAtlasSprite : public ManagedSpriteBase {
 public:
  // The same atlas again only changes the sprite; sprite names are compared lower-cased.
  void LoadAsync(IManagedResourceUser& user, const std::string& atlasPath, const std::string& spriteName,
                 bool defaultImage);
  void Release() override;

  const std::string& atlasPath() const { return key_; }
  const std::string& spriteName() const { return spriteName_; }
  const std::shared_ptr<eng::SpriteAtlas>& atlas() const { return atlas_; }

  ResourceManager* resourceManager = nullptr;  // set by the owner

 protected:
  void OnLoaded(eng::ResourceRequest& request) override;

 private:
  void ShowNamed();
  std::string spriteName_;
  std::shared_ptr<eng::SpriteAtlas> atlas_;
};

struct ManagedAtlasSpriteExtension {
  // The handle and its image exist.
  static bool IsEnable(const ManagedAtlasSprite* sprite) { return sprite && sprite->m_Image; }
};

}  // namespace Vantor
