/*
 * Loads an atlas with its sub-assets, indexes the sprites by lower-cased name and puts the chosen
 * one on the image. Both load calls first store the name through Prepare, then hand over to
 * ManagedResource. OnLoad fills the cache and ends in OnReload, which does the showing.
 */
#include "assets/ManagedAtlasSprite.h"

#include "platform/engine/assets/AssetTypes.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/ui/Assets.h"

namespace Vantor {

// Must run before the load starts, because OnReload picks the sprite by m_SpriteName. With
// `defaultImage` true the image is left as it is in the meantime.
void ManagedAtlasSprite::Prepare(const std::string& spriteName, bool defaultImage) {
  if (!defaultImage) Show(false);
  m_SpriteName = spriteName;
}

void ManagedAtlasSprite::LoadAsync(IManagedResourceUser& user, const std::string& atlasPath,
                                   const std::string& spriteName, bool defaultImage) {
  Prepare(spriteName, defaultImage);
  ManagedResource::LoadAsync(user, atlasPath, AssetType::Of<eng::Object>(), {}, AssetLoadType::WithSubAssets);
}

void ManagedAtlasSprite::Load(IManagedResourceUser& user, const std::string& atlasPath, const std::string& spriteName,
                              bool defaultImage) {
  Prepare(spriteName, defaultImage);
  ManagedResource::Load(user, atlasPath, AssetType::Of<eng::Object>(), AssetLoadType::WithSubAssets);
}

// The cache holds shared pointers to the sprites, so it is emptied before the resource is let go.
void ManagedAtlasSprite::Release() {
  m_Cache.clear();
  ManagedResource::Release();
}

const std::string& ManagedAtlasSprite::atlasPath() const {
  static const std::string none;
  return resource() ? resource()->name() : none;
}

void ManagedAtlasSprite::OnLoad(Resource& resource) {
  m_Cache.clear();
  // A bundle read gives the sprites themselves; a built-in atlas comes as one object that lists them.
  for (const auto& object : resource.GetPlainAssets()) {
    if (auto sprite = std::dynamic_pointer_cast<eng::Sprite>(object)) {
      // Names that differ only in case share a key, so of "Icon" and "icon" the later one stays.
      m_Cache[eng::ToLowerAscii(sprite->name())] = sprite;
    } else if (auto atlas = std::dynamic_pointer_cast<eng::SpriteAtlas>(object)) {
      for (const auto& s : atlas->sprites())
        if (s) m_Cache[eng::ToLowerAscii(s->name())] = s;
    }
  }
  if (m_Cache.empty() && resource.flag.HasFlag(Resource::Flag::Local)) {
    // A built-in atlas the store has not cached lists no sub-assets; the atlas object lists its sprites.
    if (auto atlas = eng::Resources::Load<eng::SpriteAtlas>(resource.name()))
      for (const auto& s : atlas->sprites())
        if (s) m_Cache[eng::ToLowerAscii(s->name())] = s;
  }
  OnReload(resource);
}

// Without an image or a name nothing changes, so an image hidden by Prepare stays hidden. A name
// the atlas lacks disables the image rather than leaving an earlier sprite visible.
void ManagedAtlasSprite::OnReload(Resource&) {
  eng::ui::Image* image = m_Image.get();
  if (!image || m_SpriteName.empty()) return;
  auto it = m_Cache.find(eng::ToLowerAscii(m_SpriteName));
  if (it == m_Cache.end()) {
    image->SetEnabled(false);
    return;
  }
  image->SetSprite(it->second);
  image->SetEnabled(true);
}

}  // namespace Vantor
