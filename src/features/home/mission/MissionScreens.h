#pragma once
// The missions screen's and the mission dialogs' factory rows and templates.

#include "platform/engine/assets/Prefab.h"

namespace Vantor {

class MissionScrollViewItemDispData;

// Home_Mission (9), Mission_ReceiveAllConfirm (139), Mission_ReceiveAllCompletion (140) and
// Mission_ChangeConfirm (141).
void RegisterMissionScreens();
// "UIMission_FullScreen", "UIMission_ChangeConfirm_ScreenModal", "UIMission_BundleConfirm_ScreenModal" and
// "UIMission_AllCompletion_FullScreen" under the UI asset path, each unless already registered.
void RegisterMissionLayouts(eng::PrefabRegistry& registry);
// A row presentation on `node` with every part and its four buttons.
MissionScrollViewItemDispData& BuildMissionRowPresentation(eng::PrefabNode node);

}  // namespace Vantor
