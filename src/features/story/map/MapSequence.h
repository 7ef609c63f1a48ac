#pragma once
// What the main story and the event map sequences share: the map asset held in cache mode, the map model,
// the map controller made once the asset is in, both bars hidden at once, and the area select screen of
// one world.

#include <cstdint>
#include <memory>
#include <string>

#include "assets/ManagedPrefab.h"
#include "sequence/SequenceBase.h"
#include "features/story/map/MapController.h"
#include "features/story/map/MapViewModel.h"
#include "features/story/map/WorldSelectPresenter.h"

namespace Vantor {

class MapSequence : public SequenceBase {
 public:
  enum class State : int32_t { Load = 0, WorldSelect = 1, AreaSelect = 2 };

  // Hides the footer and the header at once.
  MapSequence(IBehaviour* parent, eng::Transform* transform);

  // Ready again once the map asset has loaded.
  void OnCreate() override;
  // The handle of the map asset: loaded and held, never instantiated.
  ManagedPrefab<>& mapPrefabCache();

  std::shared_ptr<UI::MapViewModel> mapViewModel;
  NodeRef<Story::MapController> mapController;
  NodeRef<UI::WorldSelectPresenter> worldSelectPresenter;
  UIPresenterRef areaSelectPresenter;
  int32_t selectWorldId = 0;
  // What the area select screen is set up with: the world shown and the player's progress in it.
  std::shared_ptr<UI::WorldViewModel> areaSelectWorld;
  UI::StoryProgressModel areaSelectProgress;

  // To the Single sequence with its configured screen effect, not forced; the machine ends.
  void ToSingle(SubState& state);
  // The sequence's own sub-state, for the screens' close callbacks.
  SubState& sequenceState() { return state().GetChild(); }

 protected:
  // Starts loading the map asset at `path` with this sequence as its user.
  void LoadMap(const std::string& path);
  // Once the asset is in: Ready, and the controller made (once) with the model. False while it loads.
  bool UpdateLoad();
  // The world `selectWorldId` of the model with its BGM (trimmed) and its area select screen; calls
  // `onClose` when that screen closes. False (with a warning) when the model lacks the world.
  bool OpenAreaSelect(const std::function<UI::StoryProgressModel(const UI::WorldViewModel&)>& progress,
                      std::function<void(MapSequence&)> onClose);
  void PlayBgm(const std::string& name);

 private:
  std::unique_ptr<ManagedPrefab<>> m_MapPrefabCache;
};

}  // namespace Vantor
