#pragma once
// The list of every card a draw gave, grouped Legend, Rare, Uncommon, Common with a count per group, the
// bonus item toast once, and a buy-again button per payment option that starts the next draw itself.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/gacha/GachaSpin.h"
#include "assets/ManagedImage.h"
#include "assets/ManagedResource.h"
#include "cards/CardDetailViewModel.h"
#include "core/app/CardEnums.h"
#include "data/master/MItem.h"
#include "features/deck/card/CardListScrollView.h"
#include "features/deck/card/CardListScrollViewItemData.h"
#include "features/shop/CrystalShopState.h"
#include "features/shop/ExpansionPack.h"
#include "features/shop/GachaBuyButtonList.h"
#include "features/shop/PackPurchaseCheck.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/Text.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/screens/UIController.h"
#include "ui/view/AnimatorView.h"
#include "ui/widgets/CommonButtonViewItem.h"

namespace Vantor {

// The master sleeve behind a drawn card of a rarity.
using SleeveOfRarity = std::function<int32_t(RareType)>;
// The list of a draw: one row per card id in the order of first appearance (each later copy adds one to its
// count; cards the master lacks are left out), grouped Legend, Rare, Uncommon, Common, each group after a
// heading row with the group's total.
std::vector<CardListScrollViewItemData> GachaResultRows(const std::vector<GachaSpin::GachaSpinResult>& drawn,
                                                        const SleeveOfRarity& sleeveOf);
// What that list shows, to preload: per rarity drawn, its sleeve and its rarity frame.
std::vector<std::string> GachaResultPreloadPaths(const std::vector<GachaSpin::GachaSpinResult>& drawn,
                                                 const SleeveOfRarity& sleeveOf);

struct GachaResultViewModel {
  int32_t expansionId = 0;
  std::vector<CardListScrollViewItemData> items;
  // The pack as it can be bought after the draw; null when it can no longer be offered.
  std::shared_ptr<ExpansionPack> expansion;
};

class GachaResultView : public eng::ComponentT<GachaResultView, AnimatorView> {
 public:
  void Setup(std::shared_ptr<GachaResultViewModel> model);
  // A card of the list was pressed.
  void OnPressCard(const CardDetailViewModel& card) { m_OnPressCard.Invoke(card); }
  void OnPressBuyPack(int32_t id) { m_OnPressPurchase.Invoke(id); }
  void OnPressClose() { m_OnPressClose.Invoke(); }

  // The rows the list shows.
  const std::vector<CardListScrollViewItemData>& rows() const { return m_Rows; }
  GachaBuyButtonList& buyButtonList() { return *m_BuyButtonList; }

  std::shared_ptr<GachaResultViewModel> model;
  eng::Ref<eng::ui::Text> m_Title;
  ManagedImage m_PackIcon;
  eng::Ref<CardListScrollView> m_CardListScrollView;
  eng::Ref<eng::Transform> m_BuyButtonAnchor;
  eng::Ref<eng::SceneObject> m_BuyButtonArea;
  eng::Ref<CommonButtonViewItem> m_CloseButton;
  eng::ui::Event<const CardDetailViewModel&> m_OnPressCard;
  eng::ui::Event<int32_t> m_OnPressPurchase;
  eng::ui::Event<> m_OnPressClose;

 private:
  std::vector<CardListScrollViewItemData> m_Rows;
  eng::Transient<GachaBuyButtonList> m_BuyButtonList;
};

class GachaResultPresenter : public UIPresenter<GachaResultView> {
 public:
  static constexpr const char* kViewAsset = "UIShop_PackAcquisitionList_FullScreen";
  enum class Flag : uint32_t { OnSelectCard = 0, OnPressPurchase = 1, DispGachaBonus = 2 };
  enum class State : int32_t { WaitSelect = 0, CardDetail = 1, ConfirmAmount = 2, NotEnoughCrystal = 3 };
  struct BonusItem {
    std::shared_ptr<MasterData::MItem> item;
    int32_t num = 0;
  };
  using UIPresenter::UIPresenter;

  virtual void Setup(int32_t expansionId, std::vector<GachaSpin::GachaSpinResult> results,
                     std::optional<BonusItem> bonusItem);
  void Preload();
  void PreloadPrefabResource(const std::string& path);
  static std::shared_ptr<GachaResultViewModel> CreateGachaResultViewModel(
      int32_t expansionId, const std::vector<GachaSpin::GachaSpinResult>& results);

  void OnLoaded(GachaResultView& view) override;
  void OnUpdateSelect(SubState& state) override;

  void AddFlag(Flag f) { flag |= 1u << static_cast<uint32_t>(f); }
  bool HasFlag(Flag f) const { return (flag & (1u << static_cast<uint32_t>(f))) != 0; }
  bool OneTimeFlag(Flag f) {
    const bool had = HasFlag(f);
    flag &= ~(1u << static_cast<uint32_t>(f));
    return had;
  }

  uint32_t flag = 0;
  int32_t selectExpansion = 0;
  int32_t selectPaymentId = 0;
  std::vector<GachaSpin::GachaSpinResult> results;
  std::shared_ptr<CardDetailViewModel> selectCard;
  std::shared_ptr<GachaResultViewModel> viewModel;
  std::optional<BonusItem> bonusItem;
  std::map<std::string, std::unique_ptr<ManagedResource>> preloadResources;
  // The count dialog while it is open.
  UIPresenterRef confirmPresenter;

 private:
  void UpdateWaitSelect(SubState& state);
  void UpdateCardDetail(SubState& state);
  void UpdateConfirmAmount(SubState& state);
  void UpdateNotEnoughCrystal(SubState& state);
  CloseWatch m_Child;
  CrystalLackStep m_CrystalLack;
};

}  // namespace Vantor
