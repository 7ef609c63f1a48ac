#pragma once
// The gift box: the gifts waiting and the history under two tabs, each fetched again whenever it is
// entered. A gift is received alone or with all the shown ones; a success fetches the list again. On close it
// answers the number of gifts of the last gift list.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "cards/CardDetailViewModel.h"
#include "core/korvet/nsFlag.h"
#include "features/home/gift/GiftConnectionStates.h"
#include "features/home/gift/GiftView.h"
#include "features/home/mission/MissionDialogs.h"
#include "ui/presenter/UIPresenter.h"

namespace Vantor {

class GiftPresenter : public UIPresenter<GiftView> {
 public:
  enum class State : int32_t { Gift = 0, History = 1 };
  enum class SubStateAction : int32_t { Fetch = 0, WaitSelect = 1, WaitSubState = 2, CardDetail = 3 };
  enum class GiftSelectToggle : int32_t { OnSelectGift = 0, OnSelectHistory = 1 };
  enum class GiftFlag : int32_t { OnPressGiftReceive = 0, OnPressGiftReceiveAll = 1, OnPressGiftCard = 2 };
  static constexpr const char* kViewAsset = "UIGift_FullScreen";

  using UIPresenter::UIPresenter;

  virtual void Setup();
  void OnLoaded(GiftView& view) override;
  void OnUpdateSelect(SubState& state) override;

  void OnChangedGiftMenuType(GiftView::GiftMenuType type);
  void OnPressGiftViewEvent(GiftView::GiftViewEvent event);
  void OnPressGift(const GiftModel& gift);
  void OnPressCard(const CardDetailViewModel& model);
  // Answers UIAnswer::GiftCount with giftCount.
  void OnPressClose();

  Korvet::nsFlag<GiftSelectToggle> giftSelectToggle{GiftSelectToggle::OnSelectGift};
  Korvet::nsFlag<GiftFlag> giftFlag;
  std::optional<std::vector<GiftModelPtr>> giftDatas;
  NodeRef<GiftConnectionBase> giftConnection;
  NodeRef<FetchGiftData> fetchGiftData;
  NodeRef<FetchGiftHistoryData> fetchGiftHistoryData;
  std::shared_ptr<CardDetailViewModel> cardDetailViewModel;
  int32_t giftCount = 0;

 private:
  void UpdateTab(SubState& state, GiftView::GiftMenuType menuType);
  // Runs the tab's fetch; true once it has ended (the list taken, or the box closed on its failure).
  bool PollFetch(SubState& state, GiftView::GiftMenuType menuType);
  void Draw(GiftView::GiftMenuType menuType, bool noItem);
  CardDetailStep m_CardDetailStep;
};

}  // namespace Vantor
