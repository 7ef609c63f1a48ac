#pragma once
// A handle that loads every sprite of an atlas and shows the named one on a UI image. Another sprite of
// the same atlas is a lookup in its cache, not a new load.

#include <map>
#include <memory>
#include <string>

#include "assets/ManagedImage.h"

namespace eng {
class Sprite;
}

namespace Vantor {

class ManagedAtlasSprite : public ManagedImageBase {
 public:
  ManagedAtlasSprite() = default;
  ManagedAtlasSprite(const ManagedAtlasSprite& other) : ManagedImageBase(other) {}

  // `defaultImage` false hides the image until the sprite is shown. Sprite names are compared lower-cased.
  void LoadAsync(IManagedResourceUser& user, const std::string& atlasPath, const std::string& spriteName,
                 bool defaultImage);
  // The same, at once (built-in resources only).
  void Load(IManagedResourceUser& user, const std::string& atlasPath, const std::string& spriteName,
            bool defaultImage);
  // Empties the cache.
  void Release() override;

  // The held atlas path, empty when none is held.
  const std::string& atlasPath() const;
  const std::string& spriteName() const { return m_SpriteName; }
  const std::map<std::string, std::shared_ptr<eng::Sprite>>& cache() const { return m_Cache; }

 protected:
  void OnLoad(Resource& resource) override;
  void OnReload(Resource& resource) override;

 private:
  void Prepare(const std::string& spriteName, bool defaultImage);

  std::string m_SpriteName;
  std::map<std::string, std::shared_ptr<eng::Sprite>> m_Cache;
};

struct ManagedAtlasSpriteExtension {
  // The handle and its image exist.
  static bool IsEnable(const ManagedAtlasSprite* sprite) { return sprite && sprite->m_Image; }
};

}  // namespace Vantor
