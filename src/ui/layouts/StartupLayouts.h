#pragma once
// The start-up templates (background display, tap effect, the clear, system and background cameras)
// and the start scene with its entry and start background canvas.

#include <string_view>

#include "platform/engine/assets/Prefab.h"

namespace eng {
class Scene;
class SceneManager;
}  // namespace eng

namespace Vantor::layouts {

inline constexpr std::string_view kStartSceneName = "Main";
inline constexpr int kStartSceneIndex = 0;

void RegisterStartupLayouts(eng::PrefabRegistry& registry);
// The builder a bundle's template names for any object that is only a picture (an icon, a panel): it shows
// the template's "art" over its parent's rect.
inline constexpr std::string_view kArtTemplate = "Common/Prefab/Art";
// An empty object under each background path: no background art ships with the client, and a sequence
// change must find the background it names rather than fail to load it. Also the art template.
void RegisterBackgroundLayouts(eng::PrefabRegistry& registry);
// Fills the start scene: "Main" with its entry and the start background canvas.
void BuildStartScene(eng::Scene& scene);
// The start scene, so that loading it again builds it again.
void RegisterStartScene(eng::SceneManager& scenes);

}  // namespace Vantor::layouts
