/*
 * Produces the picture in one uninterrupted run: the camera prefab is instantiated, the
 * illustration is hung below it, the camera renders into an off-screen target, and the pixels are
 * read back into the texture given to the callback. The temporary scene objects are destroyed
 * afterwards, and the only wait comes after that. Failures destroy what was instantiated before
 * they report.
 */
#include "core/korvet/CaptureBu.h"

#include <string>
#include <utility>

#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"
#include "platform/engine/assets/Instantiate.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"
#include "platform/engine/render/RenderTexture.h"
#include "platform/engine/ui/Camera.h"

namespace Korvet {

CaptureBu& CaptureBu::Create() { return eng::CreateObject("CaptureBU").AddComponent<CaptureBu>(); }

void CaptureBu::Run(OnComplete _onComplete, int32_t _characterId) {
  StartCoroutine(Capture(std::move(_onComplete), _characterId));
}

// Static, with parameters by value: the coroutine frame owns the callback and does not use the
// component. The fail lambda may therefore hold onComplete by reference.
eng::Task CaptureBu::Capture(OnComplete onComplete, int32_t characterId) {
  auto fail = [&onComplete](const std::string& line) {
    Debug::LogError(line);
    if (onComplete) onComplete(nullptr);
  };

  auto cameraPrefab = eng::Resources::Load<eng::Prefab>("Camera/CaptureBUCamera");
  if (!cameraPrefab) {
    fail("[CaptureBu::Run] The resource was not found: Camera/CaptureBUCamera");
    co_return;
  }
  eng::SceneObject& instance = eng::Instantiate(*cameraPrefab);
  instance.SetName(Format("CaptureBUCamera_{0:00000}", characterId));
  // The callback near the end may itself destroy the instance; this reference then tests false and
  // the second Destroy is skipped.
  eng::Ref<eng::SceneObject> instanceRef(&instance);

  const std::string illustPath = Format("UI/Prefabs/CharaIllust/{0}", characterId);
  auto illustPrefab = eng::Resources::Load<eng::Prefab>(illustPath);
  if (!illustPrefab) {
    eng::Destroy(instance);
    fail("[CaptureBu::Run] The resource was not found: " + illustPath);
    co_return;
  }
  // The first child serves as the parent when the prefab has one, otherwise the root does.
  eng::Transform& holder = instance.transform().childCount() > 0 ? instance.transform().GetChild(0) : instance.transform();
  eng::SceneObject& illust = eng::Instantiate(*illustPrefab, &holder);
  illust.transform().SetLocalPosition(eng::Vector3(0, -512, 0));

  auto* camera = instance.GetComponentInChildren<eng::Camera>(true);
  if (!camera) {
    eng::Destroy(instance);
    fail("[CaptureBu::Run] The capture camera has no camera component.");
    co_return;
  }
  auto texture = eng::Texture2D::Create(kWidth, kHeight);
  auto target = eng::RenderTexture::Create(kWidth, kHeight, 24);
  // Remembered so that the camera gets its own target back after the render and does not keep
  // pointing at the capture's.
  eng::Ref<eng::Texture2D> ownTarget = camera->targetTexture;
  camera->targetTexture = eng::Ref<eng::Texture2D>(target.get());
  eng::render::Render(*camera);
  camera->targetTexture = ownTarget;

  eng::RenderTexture* previous = eng::RenderTexture::active();
  // ReadPixels reads from the active target, so the switch has to come after the render and before
  // the read.
  eng::RenderTexture::SetActive(target.get());
  eng::render::ReadPixels(*texture, eng::Rect(0, 0, kWidth, kHeight), 0, 0);
  eng::render::Apply(*texture);
  // Screen reads after this one must not see the capture's target.
  eng::RenderTexture::SetActive(previous);

  if (onComplete) onComplete(texture);
  if (instanceRef) eng::Destroy(*instanceRef);
  co_await eng::NextFrame{};
}

}  // namespace Korvet
