#pragma once
// The first-purchase offer: two campaign tabs, the rewards each gives and whether they have been received,
// and the way into the crystal store. The campaigns are master records; the player's progress comes from
// "player/first_purchase" each time the screen (re)loads.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "api/ReplyState.h"
#include "api/purchase/FirstPurchaseGet.h"
#include "cards/CardDetailViewModel.h"
#include "core/korvet/nsFlag.h"
#include "data/master/PurchaseRecords.h"
#include "features/shop/CrystalShopState.h"
#include "data/connection/FetchDataState.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/view/ViewBase.h"
#include "ui/widgets/CommonButtonViewItem.h"
#include "ui/widgets/CommonRewardViewItem.h"
#include "ui/widgets/CommonRewardViewItemModel.h"

namespace Vantor {

enum class FirstPurchaseType : int32_t { FIRST = 0, SECOND = 1 };

class FirstPurchaseRewardData {
 public:
  // A common reward of the kind, id and number, with the home card place and display type 9.
  static FirstPurchaseRewardData Build(int32_t rewardType, int32_t rewardId, int32_t rewardNum);
  std::string GetItemName() const;

  std::shared_ptr<CommonRewardViewItemModel> reward;
};

class FirstPurchaseModel {
 public:
  explicit FirstPurchaseModel(std::shared_ptr<FirstPurchaseGet::FirstPurchaseData> data);

  // The campaign's master record, looked up on first use (a missing one is logged once).
  std::shared_ptr<MasterData::MFirstPurchase> master() const;
  std::string name() const;
  bool received() const { return firstPurchaseData && firstPurchaseData->received; }
  bool IsDailyRemain() const;

  // Appends one reward per array element of `json`; the first element that is not a reward ends the
  // parsing with an error line, keeping those before it. False after such an error.
  static bool ParseRewards(const std::string& json, std::vector<FirstPurchaseRewardData>& out);

  std::shared_ptr<FirstPurchaseGet::FirstPurchaseData> firstPurchaseData;
  std::vector<FirstPurchaseRewardData> firstRewardDatas;
  std::vector<FirstPurchaseRewardData> remainRewardDatas;

 private:
  mutable std::shared_ptr<MasterData::MFirstPurchase> m_Master;
  mutable bool m_Looked = false;
};

struct FirstPurchaseViewModel {
  std::vector<std::shared_ptr<FirstPurchaseModel>> firstPurchaseModels;
  FirstPurchaseType firstPurchaseType = FirstPurchaseType::FIRST;
  // The open tab, never beyond the entries present (FIRST without any).
  int32_t Tab() const;
};

// "player/first_purchase"; `data->first_purchase` always present.
class FetchFirstPurchaseData : public ReplyState<FirstPurchaseGet, ReplyPart::ResultOrEmpty> {
 public:
  explicit FetchFirstPurchaseData(IBehaviour* parent);

 protected:
  void OnReply(ResponseStatus status) override;
};

class FirstPurchaseToggleViewItem : public eng::ComponentT<FirstPurchaseToggleViewItem, eng::Behaviour> {
 public:
  // Without raising the toggle's event.
  void Set(bool on);

  eng::Ref<eng::ui::Toggle> m_Toggle;
  eng::Ref<eng::ui::Text> m_Label;
  eng::Ref<eng::ui::Image> m_Graphic;
  eng::Ref<eng::ui::Image> m_Shadow;
};

class FirstPurchaseViewRewardItem : public eng::ComponentT<FirstPurchaseViewRewardItem, eng::Behaviour> {
 public:
  eng::Ref<CommonRewardViewItem> m_Reward;
  eng::Ref<eng::ui::Text> m_Name;
  eng::ui::Event<CardDetailViewModel&> m_OnPressCard;
};

class FirstPurchaseView : public eng::ComponentT<FirstPurchaseView, ViewBase> {
 public:
  void Setup(IBehaviour* parent, const FirstPurchaseViewModel& model);

  void OnPressFirstTab(bool on) {
    if (on) m_OnChangeTab.Invoke(FirstPurchaseType::FIRST);
  }
  void OnPressSecondTab(bool on) {
    if (on) m_OnChangeTab.Invoke(FirstPurchaseType::SECOND);
  }
  void OnPressGoPurchase() { m_OnPressGoPurchase.Invoke(); }
  void OnPressCancel() { m_OnPressCancel.Invoke(); }

  std::vector<eng::Ref<eng::ui::Image>> m_Bgs;
  eng::Ref<eng::ui::Text> m_RewardDesc1;
  eng::Ref<eng::ui::Text> m_RewardDesc2;
  eng::Ref<eng::Transform> m_RewardAnchor1;
  eng::Ref<eng::Transform> m_RewardAnchor2;
  eng::Ref<eng::ui::Image> m_Plus;
  eng::Ref<FirstPurchaseViewRewardItem> m_RewardItem;
  eng::Ref<CommonButtonViewItem> m_GoPurchase;
  eng::Ref<FirstPurchaseToggleViewItem> m_FirstToggle;
  eng::Ref<FirstPurchaseToggleViewItem> m_SecondToggle;

  eng::ui::Event<FirstPurchaseType> m_OnChangeTab;
  eng::ui::Event<CardDetailViewModel&> m_OnPressCard;
  eng::ui::Event<> m_OnPressGoPurchase;
  eng::ui::Event<> m_OnPressCancel;

 private:
  void FillRow(IBehaviour* parent, const eng::Ref<eng::Transform>& anchor, const std::vector<FirstPurchaseRewardData>& rewards,
               bool got);
};

class FirstPurchasePresenter : public UIPresenter<FirstPurchaseView> {
 public:
  enum class State : int32_t { FetchData = 0, Main = 1, CardDetail = 2, CrystalShop = 3 };
  enum class Flag : int32_t { OnPressTab = 0, OnSelectCard = 1, OnPressGoToPurchase = 2 };
  static constexpr const char* kViewAsset = "UIFirstPurchase_FullScreen";

  using UIPresenter::UIPresenter;

  virtual void Setup();
  void OnLoaded(FirstPurchaseView& view) override;
  void OnUpdateSelect(SubState& state) override;

  Korvet::nsFlag<Flag> m_Flags;
  FirstPurchaseViewModel firstPurchaseViewModel;
  std::shared_ptr<CardDetailViewModel> cardDetailViewModel;
  NodeRef<FetchFirstPurchaseData> fetchFirstPurchaseData;

 private:
  void GoTo(SubState& s, State next) { s.SetState(static_cast<int>(next), true); }
  NodeRef<CrystalShopState> m_CrystalShop;
  bool m_CrystalShopEnded = false;
};

}  // namespace Vantor
