#pragma once
// Handles that load a sprite (alone, or out of an atlas) and show it on a UI image; released with their user.

#include <memory>
#include <string>

#include "assets/IManagedResource.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Image.h"

namespace eng {
class ResourceRequest;
class SpriteAtlas;
}  // namespace eng

namespace Vantor {

class IManagedResourceUser;

// Shared by the sprite handles: the user registration and the single request in flight.
class ManagedSpriteBase : public IManagedResource {
 public:
  ManagedSpriteBase() = default;
  ManagedSpriteBase(const ManagedSpriteBase& other) : IManagedResource(other), m_Image(other.m_Image) {}
  ~ManagedSpriteBase() override;

  bool IsLoadingDone() override { return request_ && loaded_; }
  void Release() override;

  eng::Ref<eng::ui::Image> m_Image;

 protected:
  // `defaultImage` false clears the image until the new sprite arrives.
  void Begin(IManagedResourceUser& user, const std::string& key, bool defaultImage,
             std::shared_ptr<eng::ResourceRequest> request);
  virtual void OnLoaded(eng::ResourceRequest& request) = 0;
  void Show(eng::Sprite* sprite);

  std::string key_;
  bool loaded_ = false;
  std::shared_ptr<eng::ResourceRequest> request_;

 private:
  IManagedResourceUser* user_ = nullptr;
};

class ManagedImage : public ManagedSpriteBase {
 public:
  void LoadAsync(IManagedResourceUser& user, const std::string& path, bool defaultImage);
  void Release() override;
  const std::shared_ptr<eng::Sprite>& sprite() const { return sprite_; }

 protected:
  void OnLoaded(eng::ResourceRequest& request) override;

 private:
  std::shared_ptr<eng::Sprite> sprite_;
};

}  // namespace Vantor
