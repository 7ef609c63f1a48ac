#pragma once
// The story map behind the world and area select screens: loads the map asset, follows the map commands
// of the area select through the event hub, and moves the camera, the pins, the enemy model beside the
// focused pin and the blur over the map. Commands only set flags; the per-frame states act on them.

#include <cstdint>
#include <memory>
#include <vector>

#include "assets/ManagedPrefab.h"
#include "core/korvet/MaskFlag.h"
#include "core/tree/NUIBehaviour.h"
#include "features/story/MapControllData.h"
#include "features/story/map/MapView.h"
#include "features/story/map/MapViewModel.h"
#include "platform/tween/Tween.h"

namespace Vantor {
class MapImageEffectGaussianController;
}

namespace Vantor::Story {

class MapController : public NUIBehaviour {
 public:
  enum class State : int32_t { Load = 0, WorldView = 1, PinView = 2, ChangePin = 3, StageDetail = 4 };
  enum class Flag : uint32_t {
    None = 0,
    OnFocusOut = 1,
    OnFocusIn = 2,
    OnChangeArea = 4,
    OnChangeStage = 8,
    OnStageDetail = 16,
  };
  using MapControllerFlag = Korvet::MaskFlag<Flag>;

  static constexpr float kPauseSeconds = 0.15f;
  static constexpr float kWorldViewSeconds = 0.8f;
  static constexpr float kPinViewSeconds = 0.5f;
  static constexpr float kDetailSeconds = 0.15f;
  static constexpr float kDetailDeviation = 7.0f;
  static constexpr float kEnemyScale = 0.8f;
  static constexpr float kEnemyScaleSeconds = 0.4f;
  static constexpr const char* kEnemyAnimation = "01-idling";

  // Subscribes to the map commands under "MapState" for the node's life.
  MapController(IBehaviour* parent, eng::Transform* transform);

  void Setup(std::shared_ptr<UI::MapViewModel> model) { mapViewModel = std::move(model); }
  void OnChangeMapState(const MapControllData& data);
  void OnUpdateState() override;
  // Each replaces the running one: a 0.15 s pause, then the move over `duration`.
  void DoCameraSequence(eng::Camera* camera, CameraTarget* target, float duration);
  void DoGaussSequence(MapImageEffectGaussianController* controller, float deviation, float duration);
  void OnKill() override;

  MapView* mapView() const { return m_MapView ? m_MapView->entity() : nullptr; }
  // The enemy model beside the focused pin, while one is shown.
  eng::SceneObject* enemyModel() const { return m_Skel ? m_Skel->entity() : nullptr; }
  const std::vector<eng::Ref<PinView>>& focusPins() const { return m_FocusPins; }
  PinView* focusPin() const { return m_FocusPin.get(); }
  MapControllerFlag& flag() { return m_Flag; }

  std::shared_ptr<UI::MapViewModel> mapViewModel;
  MapControllData mapControllData;
  tw::Sequence cameraSequence;
  tw::Sequence gaussSequence;
  tw::Tween tweener;

 private:
  MapImageEffectGaussianController* gaussController() const;
  void EnterWorldView();
  void EnterPinView();
  void HidePins();
  void ShowEnemy(const std::shared_ptr<UI::StageViewModel>& stage);
  void PlaceEnemy();
  void KillTweener();

  std::unique_ptr<ManagedPrefab<MapView>> m_MapView;
  std::unique_ptr<ManagedPrefab<>> m_Skel;
  std::vector<eng::Ref<PinView>> m_FocusPins;
  eng::Ref<PinView> m_FocusPin;
  MapControllerFlag m_Flag;
};

}  // namespace Vantor::Story
