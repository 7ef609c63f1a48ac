#include "assets/ManagedImage.h"

#include <utility>

#include "core/korvet/Debug.h"
#include "core/tree/IManagedResourceUser.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Assets.h"

namespace Vantor {

ManagedSpriteBase::~ManagedSpriteBase() = default;

void ManagedSpriteBase::Begin(IManagedResourceUser& user, const std::string& key, bool defaultImage,
                              std::shared_ptr<eng::ResourceRequest> request) {
  Release();
  key_ = key;
  user_ = &user;
  user.Add(*this);
  if (!defaultImage && m_Image) m_Image->SetSprite(static_cast<eng::Sprite*>(nullptr));
  request_ = std::move(request);
  std::weak_ptr<const void> life = lifetime();
  const eng::ResourceRequest* mine = request_.get();
  request_->OnCompleted([this, life, mine](eng::AsyncOperation&) {
    // A handle released (or gone) meanwhile drops the late arrival.
    if (life.expired() || request_.get() != mine) return;
    OnLoaded(*request_);
  });
}

void ManagedSpriteBase::Show(eng::Sprite* sprite) {
  loaded_ = true;
  if (m_Image) m_Image->SetSprite(sprite);
}

void ManagedSpriteBase::Release() {
  if (user_) {
    IManagedResourceUser* user = std::exchange(user_, nullptr);
    user->Remove(*this);
  }
  request_.reset();
  loaded_ = false;
  key_.clear();
}

void ManagedImage::LoadAsync(IManagedResourceUser& user, const std::string& path, bool defaultImage) {
  if (request_ && key_ == path) return;
  Begin(user, path, defaultImage, eng::Resources::LoadAsync<eng::Sprite>(path));
}

void ManagedImage::Release() {
  ManagedSpriteBase::Release();
  sprite_.reset();
}

void ManagedImage::OnLoaded(eng::ResourceRequest& request) {
  sprite_ = request.Get<eng::Sprite>();
  if (!sprite_) {
    Debug::LogWarning("[ManagedImage] no sprite at " + key_);
    return;
  }
  Show(sprite_.get());
}

}  // namespace Vantor
