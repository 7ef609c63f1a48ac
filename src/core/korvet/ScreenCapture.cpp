#include "core/korvet/ScreenCapture.h"

#include <utility>
#include <vector>

#include "platform/engine/core/Screen.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"
#include "platform/engine/render/RenderTexture.h"

namespace Korvet {

ScreenCapture& ScreenCapture::Create(eng::Transform* _parent) {
  return eng::CreateObject("ScreenCapture", _parent).AddComponent<ScreenCapture>();
}

void ScreenCapture::Run(OnComplete _onComplete, float _quality) {
  StartCoroutine(Capture(std::move(_onComplete), _quality));
}

eng::Task ScreenCapture::Capture(OnComplete onComplete, float quality) {
  co_await eng::EndOfFrame{};
  const int width = static_cast<int>(static_cast<float>(eng::Screen::width()) * quality);
  const int height = static_cast<int>(static_cast<float>(eng::Screen::height()) * quality);
  auto texture = eng::Texture2D::Create(width, height);
  eng::RenderTexture* previous = eng::RenderTexture::active();
  eng::RenderTexture::SetActive(nullptr);
  eng::render::ReadPixels(*texture, eng::Rect(0, 0, static_cast<float>(width), static_cast<float>(height)), 0, 0);
  eng::RenderTexture::SetActive(previous);
  // 24-bit colour: the picture is opaque.
  std::vector<eng::Color32> pixels = texture->pixels();
  for (auto& p : pixels) p.a = 255;
  texture->SetPixels(std::move(pixels));
  eng::render::Apply(*texture);
  if (onComplete) onComplete(texture);
}

}  // namespace Korvet
