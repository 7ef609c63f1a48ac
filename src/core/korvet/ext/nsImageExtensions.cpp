/*
 * Shows a whole texture in a UI image through a sprite created on the spot. The sprite is then
 * stored in a list held by the current engine, keyed by image, so that it outlives the call.
 */
#include "core/korvet/ext/nsImageExtensions.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/korvet/Debug.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/ui/Assets.h"
#include "platform/engine/ui/Image.h"

namespace Korvet {

namespace {

// The image keeps only a Ref to its sprite, so the sprites made here need an owner: one per image, per engine.
struct MadeSprites {
  std::vector<std::pair<eng::Ref<eng::ui::Image>, std::shared_ptr<eng::Sprite>>> entries;

  void Keep(eng::ui::Image& image, std::shared_ptr<eng::Sprite> sprite) {
    // Erasing before adding leaves at most one entry per image. Entries whose Ref no longer
    // resolves go too, so they last until the next call.
    std::erase_if(entries, [&](const auto& e) { return !e.first || e.first.get() == &image; });
    if (sprite) entries.emplace_back(&image, std::move(sprite));
  }
};

void Keep(eng::ui::Image& image, std::shared_ptr<eng::Sprite> sprite) {
  if (eng::Engine::HasCurrent()) eng::Engine::Current().Service<MadeSprites>().Keep(image, std::move(sprite));
}

}  // namespace

void nsImageExtensions::SetTexture2D(eng::Ref<eng::ui::Image> self, std::shared_ptr<eng::Texture2D> texture) {
  if (!self) {
    Debug::LogWarning("[nsImageExtensions::SetTexture2D] The object was null.");
    return;
  }
  if (!texture) {
    Debug::LogWarning("テクスチャが割り当てられていません。spriteにnullを設定します。");
    self->SetSprite(static_cast<eng::Sprite*>(nullptr));
    Keep(*self, nullptr);
    return;
  }
  const eng::Rect rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
  auto sprite = eng::Sprite::Create(std::move(texture), rect, eng::Vector2(0, 0));
  // The image switches to the new sprite first, because Keep then releases the entry holding the
  // old one.
  self->SetSprite(sprite.get());
  Keep(*self, std::move(sprite));
}

}  // namespace Korvet
