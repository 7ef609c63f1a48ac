#pragma once
// Keeps the common assets resident once the asset bundles are bound: screen transitions, the story screen,
// the remote configuration, the common atlases, home sprites, skill maps, card materials, fonts and the
// help pages the player has not read. Loaded in two waves; the second starts when the first has finished.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/tree/IManagedResource.h"
#include "core/tree/NUIBehaviour.h"

namespace Vantor {

class ResourceManager;

class PersistentManager : public NUIBehaviour {
 public:
  enum class State : int32_t { Wait = 0, Loading = 1, Done = 2 };
  static inline const std::string remoteConfigPath = "data/remoteconfig";

  PersistentManager(IBehaviour* parent, eng::Transform* transform);

  // Releases everything held and loads the set again from the first wave.
  virtual void Setup();
  bool IsLoadingDone() { return state().IsState(static_cast<int>(State::Done)); }

  // Each loads only a path that lies in a bound bundle (tested lower-cased) and skips others silently.
  void LoadAsset(const std::string& path);
  void LoadAtlas(const std::string& path);
  void LoadSprite(const std::string& path);
  // Holds the template; makes no instance.
  void LoadPrefab(const std::string& path);
  void LoadMaterial(const std::string& path);

  // The handles held now.
  size_t handleCount() const { return m_Handles.size(); }

  void OnUpdateState() override;

 private:
  ResourceManager* resources() const;
  bool InBoundBundle(const std::string& path) const;
  void FirstWave();
  void SecondWave();
  template <class H>
  H& Keep(std::unique_ptr<H> handle) {
    H& h = *handle;
    m_Handles.push_back(std::move(handle));
    return h;
  }

  std::vector<std::unique_ptr<IManagedResource>> m_Handles;
};

}  // namespace Vantor
