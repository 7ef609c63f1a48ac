#pragma once
// Start-up registration of the support screens: the contact menu (Menu_Contact), the opinion form and its
// confirmation (Menu_Opinion, Menu_OpinionConfirm), the asset re-download (Menu_AssetReacquisition) and
// the gift code pop-up (MenuGiftPackage), with their view templates.

namespace eng {
class PrefabRegistry;
}

namespace Vantor {

class IUIPresenter;

// The factory rows; also the templates in the running engine's registry when they are not there yet.
void RegisterSupportScreens();
void RegisterSupportLayouts(eng::PrefabRegistry& registry);
// Runs the Setup of a support screen its opener has no argument for (the contact menu, the re-download).
void SetupSupportScreen(IUIPresenter& screen);

}  // namespace Vantor
