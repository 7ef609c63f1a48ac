#pragma once
// The roulette screen: a tap starts the wheel, a tap after more than 2 s stops it (earlier taps are lost), the
// wheel settles on the prize the server drew and the result screen shows it; a skip jumps to the result with
// the wheel still turning. A drawn prize that is not on the wheel is not spun: the result shows the master
// prize of that id, or an error dialog closes the screen when there is none. Also the start and stop overlay
// and the result screen.

#include <cstdint>
#include <memory>
#include <string>

#include "assets/ManagedPrefab.h"
#include "core/korvet/nsFlag.h"
#include "features/shop/PackPurchaseCheck.h"
#include "features/shop/roulette/ShopRouletteObjectController.h"
#include "features/shop/roulette/ShopRouletteViewModel.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/Text.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/view/AnimatorView.h"
#include "ui/widgets/CommonButtonViewItem.h"

namespace Vantor {

class ShopRouletteOperationView : public eng::ComponentT<ShopRouletteOperationView, AnimatorView> {
 public:
  // Shows the start sign exactly for Start (0) and the stop sign exactly for Stop (1).
  void Setup(int32_t type);

  eng::Ref<eng::SceneObject> m_StartObject;
  eng::Ref<eng::SceneObject> m_StopObject;
};

// The start or stop sign: opened without its opening animation and closed at once, so its closing animation
// is what shows.
class ShopRouletteOperationPresenter : public UIPresenter<ShopRouletteOperationView> {
 public:
  static constexpr const char* kPrefabPath = "shoproulette/prefab/uishoprouletteoperation";
  enum class OperationType : int32_t { Start = 0, Stop = 1 };

  using UIPresenter::UIPresenter;

  void Setup(OperationType type);
  void OnLoaded(ShopRouletteOperationView& view) override;

  OperationType operationType = OperationType::Start;
};

class ShopRouletteView : public eng::ComponentT<ShopRouletteView, AnimatorView> {
 public:
  // Bound in the layout.
  void OnPressTap() { m_OnTap.Invoke(); }
  void OnPressSkip() { m_OnPressSkip.Invoke(); }

  eng::Ref<eng::SceneObject> m_TouchToStart;
  eng::Ref<CommonButtonViewItem> m_SkipButton;
  // Raised when the wheel starts and when the stop is pressed; the layout binds effects and sounds to them.
  eng::ui::Event<> m_OnStart, m_OnStop;
  eng::ui::Event<> m_OnTap, m_OnPressSkip;
};

class ShopRoulettePresenter : public UIPresenter<ShopRouletteView> {
 public:
  static constexpr const char* kPrefabPath = "shoproulette/prefab/uishoproulette";
  enum class Flag : int32_t { OnPressTap = 0, OnPressSkip = 1 };
  enum class State : int32_t { Init = 0, WaitTap = 1, Spin = 2, Stop = 3, WaitResult = 4, Result = 5 };
  static constexpr float kStopAfter = 2.0f;
  static constexpr float kResultAfter = 1.3f;

  using UIPresenter::UIPresenter;

  // The wheel of `groupId`'s roulette with the drawn prize `id`.
  void Setup(int32_t groupId, int32_t id);
  void OnLoaded(ShopRouletteView& view) override;
  void OnUpdateSelect(SubState& state) override;

  Korvet::nsFlag<Flag> flag;
  std::shared_ptr<ShopRouletteViewModel> model;
  // None when the drawn prize is not on the wheel.
  NodeRef<ShopRouletteObjectController> rouletteObject;
  // What the result screen shows: the drawn prize, or the master prize of the drawn id.
  std::shared_ptr<MasterData::MRouletteItem> resultItem;

 private:
  void OpenOperation(ShopRouletteOperationPresenter::OperationType type);
  void OpenResult();

  CloseWatch m_Result;
};

class ShopRouletteResultView : public eng::ComponentT<ShopRouletteResultView, AnimatorView> {
 public:
  static constexpr const char* kItemPathFormat = "shoproulette/prefab/reward/item{0:00}";

  // The prize asset of `itemId` into the anchor and the name into the text, each when the layout has it.
  void Setup(int32_t itemId, const std::string& itemName);
  void OnPressClose() { m_OnPressClose.Invoke(); }

  ManagedPrefab<>* itemPrefab() const { return m_ItemPrefab->get(); }

  eng::Ref<eng::Transform> m_ItemAnchor;
  eng::Ref<eng::ui::Text> m_ItemName;
  eng::ui::Event<> m_OnPressClose;

 private:
  eng::Transient<std::unique_ptr<ManagedPrefab<>>> m_ItemPrefab;
};

class ShopRouletteResultPresenter : public UIPresenter<ShopRouletteResultView> {
 public:
  static constexpr const char* kPrefabPath = "shoproulette/prefab/uishoprouletteresult";

  using UIPresenter::UIPresenter;

  void Setup(const std::string& name, int32_t assetId);
  void OnLoaded(ShopRouletteResultView& view) override;

  std::string name;
  int32_t assetId = 0;
};

}  // namespace Vantor
