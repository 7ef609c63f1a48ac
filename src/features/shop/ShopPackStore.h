#pragma once
// The pack store: a carousel of the packs on sale, the centred pack's contents panel, its buy buttons,
// legend counter, purchase limit, end-of-sale timer and roulette ticket, and the gacha shortcut setting,
// saved when the store closes. A buy press goes through the purchase check and the count dialog to the
// draw.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "data/player/PlayerLocalDataManager.h"
#include "features/sdk/ISDKHandler.h"
#include "features/shop/CrystalShopState.h"
#include "features/shop/GachaBuyButtonList.h"
#include "features/shop/LimitTimer.h"
#include "features/shop/PackPurchaseCheck.h"
#include "features/shop/ShopPackSelectScroll.h"
#include "features/shop/ShopPackStoreRouletteItem.h"
#include "features/shop/ShopPackStoreViewModel.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/Text.h"
#include "ui/events/UIEvent.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/screens/UIController.h"
#include "ui/view/AnimatorView.h"
#include "ui/widgets/CommonToggleViewItem.h"
#include "ui/widgets/ScrollViewNoItem.h"

namespace Vantor {

class ShopPackStoreView : public eng::ComponentT<ShopPackStoreView, AnimatorView> {
 public:
  static constexpr int64_t kTimerHiddenFrom = 2678400;  // 31 days: farther ends show no timer

  // The carousel's cells join `parent`; a selection above 0 is jumped to silently.
  void Setup(IBehaviour* parent, std::shared_ptr<ShopPackStoreViewModel> model, int32_t selection);
  // The panel of the pack with that id; none (also -1) hides the legend counter and drops the buttons.
  void SetupExpansion(int32_t expansionId);
  void SelectNextExpansion(bool next);

  void OnSelectExpansion(int32_t id) { onPressExpansionIcon.Invoke(id); }
  void OnActiveExpansion(int32_t id) { onActiveExpansionIcon.Invoke(id); }
  void OnPrevExpansion() { onPagerActionExpansion.Invoke(UIEvent::PageAction::Prev); }
  void OnNextExpansion() { onPagerActionExpansion.Invoke(UIEvent::PageAction::Next); }
  void OnPressBuyPack(int32_t id) { onPressPurchase.Invoke(id); }
  void OnValueChangedShortcut(bool on) { onChangedGachaShortcut.Invoke(UIEvent::ConfigToggleType::GachaShortcut, on); }
  void OnPressHelpLegendCounter() { onPressLegendCount.Invoke(); }
  void OnPressClose() { onPressClose.Invoke(); }
  void OnPressSubTutorial() { onPressSubTutorial.Invoke(); }
  void OnPressRouletteDetail() { onPressRouletteDetail.Invoke(); }

  GachaBuyButtonList& buyButtonList() { return *m_BuyButtonList; }

  std::shared_ptr<ShopPackStoreViewModel> model;
  eng::Ref<eng::SceneObject> m_LegendCounter;
  eng::Ref<eng::ui::Text> m_LegendCounterTitle;
  eng::Ref<eng::ui::Text> m_LegendCounterText;
  eng::Ref<eng::ui::Text> m_LimitText;
  eng::Ref<ShopPackSelectScrollView> m_ScrollView;
  eng::Ref<eng::Transform> m_ExpansionAnchor;
  eng::Ref<eng::Transform> m_BuyButtonAnchor;
  eng::Ref<CommonToggleViewItem> m_ShortcutToggle;
  eng::Ref<ScrollViewNoItem> m_NoItem;
  eng::Ref<ShopPackStoreRouletteItem> m_RouletteItem;
  eng::Ref<LimitTimer> m_LimitTimer;

  eng::ui::Event<int32_t> onPressExpansionIcon;
  eng::ui::Event<int32_t> onActiveExpansionIcon;
  eng::ui::Event<UIEvent::PageAction> onPagerActionExpansion;
  eng::ui::Event<int32_t> onPressPurchase;
  eng::ui::Event<UIEvent::ConfigToggleType, bool> onChangedGachaShortcut;
  eng::ui::Event<> onPressLegendCount, onPressClose, onPressSubTutorial, onPressRouletteDetail;

 private:
  IBehaviour* m_Parent = nullptr;
  eng::Transient<GachaBuyButtonList> m_BuyButtonList;
};

class ShopPackStorePresenter : public UIPresenter<ShopPackStoreView> {
 public:
  static constexpr const char* kViewAsset = "UIShop_PackStore";
  enum class ShopFlag : uint32_t { OnPressPurchase = 0, OnPressLegendCount = 1, OnPressSubTutorial = 2,
                                   OnPressRouletteDetail = 3 };
  static constexpr int32_t kShopPackHelp = 8;  // SubTutorialType ShopPack

  using UIPresenter::UIPresenter;

  virtual void Setup(std::shared_ptr<PlayerLocalDataManager> localDataManager);
  void OnLoaded(ShopPackStoreView& view) override;
  void OnUpdateSelect(SubState& state) override;
  void OnClose() override;

  // Another pack reached the carousel's centre.
  void ExpansionChange(int32_t id);

  void AddFlag(ShopFlag f) { m_Flag |= 1u << static_cast<uint32_t>(f); }
  bool HasFlag(ShopFlag f) const { return (m_Flag & (1u << static_cast<uint32_t>(f))) != 0; }
  void DelFlag(ShopFlag f) { m_Flag &= ~(1u << static_cast<uint32_t>(f)); }
  bool OneTimeFlag(ShopFlag f) {
    const bool had = HasFlag(f);
    DelFlag(f);
    return had;
  }

  uint32_t m_Flag = 0;
  int32_t selectExpansionId = -1;
  int32_t selectPaymentId = 0;
  UIPresenterRef expansionPresenter;
  std::shared_ptr<PlayerLocalDataManager> localDataManager;
  std::shared_ptr<PlayerLocalData::Config> config;
  std::unique_ptr<PlayerLocalData::Config::Notify> notify;
  std::shared_ptr<ShopPackStoreViewModel> viewModel;
  // The count dialog while it is open.
  UIPresenterRef confirmPresenter;

 protected:
  // The analytics event of the hand-off.
  virtual void SendEvent(DataEventType type, const std::vector<SDKEventValue>& values);

 private:
  const ExpansionPack* SelectedPack() const;
  void CreateExpansionPanel();
  void OnChangedGachaShortcut(UIEvent::ConfigToggleType type, bool on);
  void HandOff(const UIAnswer::BuyPack& answer);
  void UpdateHelp(SubState& state);
  void UpdateIdle(SubState& state);
  void UpdatePurchase(SubState& state);
  // The check of the pressed option and what it leads to.
  void StartPurchaseCheck(SubState& state);
  void UpdateCrystalLack(SubState& state);
  // Opens `type` on entry and goes to idle on its answer.
  void UpdateOpenThenIdle(SubState& state, UIType type);
  IUIPresenter* OpenAndNoteClose(UIType type);

  CloseWatch m_Child;
  std::shared_ptr<bool> m_NoticeGone;
  CrystalLackStep m_CrystalLack;
};

}  // namespace Vantor
