#include "assets/ManagedAtlasSprite.h"

#include <cctype>

#include "core/korvet/Debug.h"
#include "platform/engine/assets/AssetTypes.h"
#include "platform/engine/assets/Resources.h"

namespace Vantor {

namespace {
std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}
}  // namespace

void ManagedAtlasSprite::LoadAsync(IManagedResourceUser& user, const std::string& atlasPath,
                                   const std::string& spriteName, bool defaultImage) {
  if (request_ && key_ == atlasPath) {
    spriteName_ = spriteName;
    if (loaded_ || atlas_) ShowNamed();
    return;
  }
  Begin(user, atlasPath, defaultImage, eng::Resources::LoadAsync<eng::SpriteAtlas>(atlasPath));
  spriteName_ = spriteName;
}

void ManagedAtlasSprite::Release() {
  ManagedSpriteBase::Release();
  atlas_.reset();
  spriteName_.clear();
}

void ManagedAtlasSprite::OnLoaded(eng::ResourceRequest& request) {
  atlas_ = request.Get<eng::SpriteAtlas>();
  if (!atlas_) {
    Debug::LogWarning("[ManagedAtlasSprite] no atlas at " + key_);
    return;
  }
  ShowNamed();
}

void ManagedAtlasSprite::ShowNamed() {
  const std::string wanted = Lower(spriteName_);
  for (const auto& sprite : atlas_->sprites()) {
    if (sprite && Lower(sprite->name()) == wanted) {
      Show(sprite.get());
      return;
    }
  }
  loaded_ = true;
  Debug::LogWarning("[ManagedAtlasSprite] no sprite " + spriteName_ + " in " + key_);
}

}  // namespace Vantor
