#pragma once
// Two small pop-ups of the menus: the asset re-download (Menu_AssetReacquisition) shows the size of the
// downloadable data and, when confirmed, leaves the mark the title acts on; the gift code pop-up
// (MenuGiftPackage) redeems typed codes with "gift/code", one toast per answer, and stays open for more.

#include <cstdint>
#include <memory>
#include <string>

#include "core/korvet/nsFlag.h"
#include "core/korvet/nsInputFieldView.h"
#include "core/tree/IBehaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/Text.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/screens/UIController.h"
#include "ui/view/AnimatorView.h"

namespace WWWKit {
class HKWWW;
}

namespace Vantor {

class FetchTitleAssetSizeData;

// The re-download mark, kept under CacheKey::AssetReacquisition until the title removes it; only its
// presence counts.
struct AssetReacquisitionCache {};

class MenuAssetReacquisitionView : public eng::ComponentT<MenuAssetReacquisitionView, AnimatorView> {
 public:
  // The size in megabytes.
  void Setup(float assetSize);
  void OnPressDecide() { m_OnPressDecide.Invoke(); }
  void OnPressClose() { m_OnPressClose.Invoke(); }

  eng::Ref<eng::ui::Text> m_AssetSize;
  eng::ui::Event<> m_OnPressDecide;
  eng::ui::Event<> m_OnPressClose;
};

class MenuAssetReacquisitionPresenter : public UIPresenter<MenuAssetReacquisitionView> {
 public:
  enum class Flag : int32_t { OnPressDecide = 0 };
  enum class State : int32_t { Fetch = 0, Wait = 1 };
  static constexpr const char* kViewAsset = "UIMenu_AssetReacquisition";

  using UIPresenter::UIPresenter;

  void Setup();
  void OnLoaded(MenuAssetReacquisitionView& view) override;
  void OnUpdateSelect(SubState& state) override;

  Korvet::nsFlag<Flag> m_Flag;
  NodeRef<FetchTitleAssetSizeData> fetchTitleAssetSizeData;
};

class MenuGiftPackageView : public eng::ComponentT<MenuGiftPackageView, AnimatorView> {
 public:
  void Setup();
  void OnPressDecide();
  void OnPressCancel() { m_OnPressCancel.Invoke(); }

  eng::Ref<Korvet::nsInputFieldView> m_inputFieldView;
  // The typed code; never logged.
  eng::ui::Event<std::string> m_OnPressDecide;
  eng::ui::Event<> m_OnPressCancel;
};

class MenuGiftPackagePresenter : public UIPresenter<MenuGiftPackageView> {
 public:
  enum class Flag : int32_t { OnPressRequestCode = 0 };
  enum class State : int32_t { Main = 0, RequestCode = 1 };
  static constexpr const char* kViewAsset = "UIMenu_Gift_Package_ScreenModal";

  using UIPresenter::UIPresenter;

  void Setup();
  void OnLoaded(MenuGiftPackageView& view) override;
  void OnUpdateSelect(SubState& state) override;
  void OnKill() override;

  std::string inputCode;
  Korvet::nsFlag<Flag> m_Flags;

 private:
  void OnPressDecide(const std::string& code);
  void OnCodeAnswered(WWWKit::HKWWW& reply);
  UIPresenterRef loading_;
};

}  // namespace Vantor
