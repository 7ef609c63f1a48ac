#pragma once
// The scene components of the story map asset: the map root with its camera and whole-map camera target,
// one world view per world, area views inside, and the stage pins with their animation; the map camera's
// sort axis, the labels' camera, and two authoring records.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/korvet/BaseBehaviour.h"
#include "features/story/map/MapAssetData.h"
#include "features/story/scene/StorySceneObjects.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/anim/Renderer.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Camera.h"
#include "platform/engine/ui/Text.h"

namespace Vantor::Story {

class WorldView : public eng::ComponentT<WorldView, eng::Behaviour> {
 public:
  const WorldData& data() const { return m_Data; }
  WorldData m_Data;
};

class AreaView : public eng::ComponentT<AreaView, eng::Behaviour> {
 public:
  const AreaData& data() const { return m_Data; }
  AreaData m_Data;
};

// The animator of one pin: appear with a delay clock in "Delay", disappear, focus in and out.
class PinAnimation : public eng::ComponentT<PinAnimation, eng::Behaviour> {
 public:
  static inline const std::string delay = "Delay";
  static inline const std::string appear = "Appear";
  static inline const std::string disapear = "Disappear";
  static inline const std::string focusIn = "FocusIn";
  static inline const std::string focusOut = "FocusOut";
  static const int32_t delayTrigger;
  static const int32_t appearTrigger;
  static const int32_t disappearTrigger;
  static const int32_t focusInTrigger;
  static const int32_t focusOutTrigger;

  PinAnimation();
  PinAnimation(const PinAnimation& other);

  eng::anim::Animator* animator();
  float delayTime() const { return m_DelayTime; }
  void SetDelayTime(float value) { m_DelayTime = value; }

  void Appear();
  void Disappear();
  void FocusIn();
  void FocusOut();
  // Called from the pin's animation.
  void OnWait();

  float m_DelayTime = 0.0f;
  float time = 0.0f;
  bool action = false;

 protected:
  void OnEnabled() override;
  void OnFrameUpdate() override;

 private:
  void SetDelay();
  eng::Ref<eng::anim::Animator> m_Animator;
};

class PinView : public eng::ComponentT<PinView, eng::Behaviour> {
 public:
  const std::vector<StageData>& stages() const { return m_Stages; }
  CameraTarget* cameraTarget() const { return m_CameraTarget.get(); }
  void SetCameraTarget(CameraTarget* value) { m_CameraTarget = value; }
  eng::ui::Text* stageName() const { return m_StageName.get(); }
  bool autoCameraLayout() const { return m_AutoCameraLayout; }
  PinAnimation* pinAnimation();
  bool HasStage(int32_t stageIndex) const;

  std::vector<StageData> m_Stages;
  eng::Ref<CameraTarget> m_CameraTarget;
  eng::Ref<eng::ui::Text> m_StageName;
  bool m_AutoCameraLayout = false;

 private:
  eng::Ref<PinAnimation> m_PinAnimation;
};

class MapView : public eng::ComponentT<MapView, eng::Behaviour> {
 public:
  eng::Camera* camera() const { return m_Camera.get(); }
  CameraTarget* cameraTarget() const { return m_CameraTarget.get(); }

  // The camera on the whole-map target: its x and y, and its size.
  void Init();
  // The active pins of the first active area view `areaIndex` in the first active world view `worldId`, in
  // hierarchy order; none when either is missing.
  std::vector<PinView*> FindPinViews(int32_t worldId, int32_t areaIndex) const;

  eng::Ref<eng::Camera> m_Camera;
  eng::Ref<CameraTarget> m_CameraTarget;
};

// Sorts the map camera's see-through drawables along a custom axis.
class MapCamera : public eng::ComponentT<MapCamera, eng::Behaviour> {
 public:
  // The stand-in camera draws without a transparency sort; the axis handed to it is kept here.
  void Apply();
  const std::optional<eng::Vector3>& appliedAxis() const { return *m_AppliedAxis; }

  eng::Ref<eng::Camera> target;
  eng::Vector3 m_CustomAxis{0.0f, 1.0f, 0.0f};

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  eng::Transient<std::optional<eng::Vector3>> m_AppliedAxis;
};

// Gives the canvas on its object the enclosing map's camera, so map labels render through it.
class AttachMapViewCamera : public eng::ComponentT<AttachMapViewCamera, eng::Behaviour> {
 protected:
  void OnWake() override;
};

// Authoring data of the map's grid.
class MapLayout : public eng::ComponentT<MapLayout, eng::Behaviour> {
 public:
  int32_t xMax = 0;
  int32_t yMax = 0;
  float width = 0.0f;
  float height = 0.0f;
};

// Authoring data of one map picture.
class MapSprite : public eng::ComponentT<MapSprite, Korvet::BaseBehaviour> {
 public:
  eng::anim::SpriteRenderer* spriteRenderer() const { return m_SpriteRenderer.get(); }
  eng::Ref<eng::anim::SpriteRenderer> m_SpriteRenderer;
};

}  // namespace Vantor::Story
