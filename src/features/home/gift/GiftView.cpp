/*
 * Fills the gift box from gift models and passes presses back up. GiftView::Setup picks the list
 * of the tab, FillGiftList wraps each gift in a cell, and the row's OnSetup writes the cell into
 * its controls. Presses go the other way, from the row's event to the list's and on to whoever
 * listens there. The controls written here are checked for null first, so a layout may leave some
 * out.
 */
#include "features/home/gift/GiftView.h"

#include <string>

#include "assets/T.h"
#include "core/korvet/TimeData.h"
#include "data/master/ServerConst.h"
#include "features/home/GiftEnums.h"

namespace Vantor {

namespace {

void SetGiftText(eng::ui::Text* text, const std::string& value) {
  if (text) text->SetText(value);
}

void ShowGiftPart(eng::SceneObject* part, bool on) {
  if (part) part->SetActive(on);
}

std::string GiftDateTime(int32_t unixSeconds) {
  return TimeData::CreateTimeData(static_cast<int64_t>(unixSeconds)).ToDatetimeString();
}

}  // namespace

// ---- row

void GiftReceiveScrollViewItem::OnSetup(const GiftReceiveScrollCellData& cell) {
  const GiftModel* model = cell.gift.get();
  const PlayerData::TGift* gift = model ? model->gift.get() : nullptr;
  // A cell without a gift leaves the row's controls as they were.
  if (!gift) return;
  const GiftRewardData* rewardData = model->rewardData.get();
  const auto reward = rewardData ? rewardData->reward : nullptr;
  SetGiftText(m_ItemName.get(), rewardData ? rewardData->GetItemName() : std::string());
  SetGiftText(m_ItemNum.get(), UI::T::_("Gift_ItemAmount", {reward ? reward->num : 0}));
  SetGiftText(m_ItemDescription.get(), model->GetItemDescription());
  const auto status = static_cast<GiftStatus>(gift->status);
  // The status decides which time is shown: the expiry while the gift waits, the last update once
  // it is received. Any other value shows the update time without a caption.
  switch (status) {
    case GiftStatus::NOT_RECEIVED:
      SetGiftText(m_ItemLimitTime.get(), UI::T::_("Gift_ReceiveLimit", {GiftDateTime(gift->expired_at_unix)}));
      break;
    case GiftStatus::RECEIVED:
      SetGiftText(m_ItemLimitTime.get(), UI::T::_("Gift_ReceivedDate", {GiftDateTime(gift->updated_at_unix)}));
      break;
    default: SetGiftText(m_ItemLimitTime.get(), GiftDateTime(gift->updated_at_unix)); break;
  }
  if (CommonButtonViewItem* button = m_ReceiveButton.get()) {
    // Tested before the status, so a result row gets its button text and can be pressed whatever
    // status its gift carries. A received gift outside the result leaves the button untouched.
    if (cell.bundle) {
      button->Setup(SequenceTypeExtension::GetNextSequenceText(rewardData ? rewardData->GetRewardSequence()
                                                                          : SequenceType::Home));
      button->SetInteractable(true);
    } else if (status == GiftStatus::NOT_RECEIVED) {
      button->Setup(UI::T::_("Gift_ReceiveButton"));
    }
  }
  if (status == GiftStatus::NOT_RECEIVED) {
    const bool over = static_cast<RewardType>(gift->gift_type) == RewardType::CARD && rewardData &&
                      rewardData->IsLimitOverWhenReceived();
    // Also called with false, so a row set up again for another gift loses an earlier alert.
    ShowGiftPart(m_AlertArea.get(), over);
    if (over) SetGiftText(m_AlertText.get(), UI::T::_("Common_CardLimitAlert"));
  }
  if (m_RewardItem) m_RewardItem->Setup(this, reward);
}

void GiftReceiveScrollViewItem::OnPressGift() {
  if (const GiftModelPtr& gift = data().gift) m_OnPressGift.Invoke(*gift);
}

void GiftReceiveScrollViewItem::OnPressCard() {
  const GiftModelPtr& gift = data().gift;
  // The conditional makes a new shared_ptr, and binding it to a const reference keeps it alive to
  // the end of the function.
  const auto& reward = gift && gift->rewardData ? gift->rewardData->reward : nullptr;
  if (!reward || reward->rewardType != RewardType::CARD) return;
  auto model = CardDetailViewModel::Build(reward->rewardId, ConstDefines::CardDisplayType::Type_03, false);
  m_OnPressCard.Invoke(model);
}

void GiftReceiveScrollView::OnCreateUIItem(GiftReceiveScrollViewItem* item) {
  // The listeners test this reference before use, so a row event that comes after the list is gone
  // does nothing.
  eng::Ref<GiftReceiveScrollView> self(this);
  item->m_OnPressGift.AddListener([self](GiftModel& gift) {
    if (self) self->m_OnPressGift.Invoke(gift);
  });
  item->m_OnPressCard.AddListener([self](CardDetailViewModel& model) {
    if (self) self->m_OnPressCard.Invoke(model);
  });
}

void FillGiftList(GiftReceiveScrollView* list, IBehaviour* parent, const std::optional<std::vector<GiftModelPtr>>& gifts,
                  bool bundle, bool noItem) {
  if (!list) return;
  // An absent list and an empty one look the same here; noItem is how the caller tells a finished
  // fetch from one still running.
  if (!gifts || gifts->empty()) {
    list->Reset(noItem, "");
    return;
  }
  std::vector<GiftReceiveScrollCellData> cells;
  for (const GiftModelPtr& gift : *gifts) cells.push_back({gift, bundle});
  list->Setup(parent, cells);
}

// ---- view

void GiftView::Setup(GiftMenuType menuType, const std::optional<std::vector<GiftModelPtr>>& giftDatas, bool noItem) {
  SetGiftText(m_ReceiveNumTitle.get(), UI::T::_("Gift_ListOverview", {ServerConst::MAX_RECEIVED_GIFT()}));
  if (m_ReceiveAllButton) m_ReceiveAllButton->Setup(UI::T::_("Gift_Bundle"));
  if (m_CloseButton) m_CloseButton->Setup(UI::T::_("Common_Close"));
  GiftReceiveScrollView* shown = nullptr;
  switch (menuType) {
    case GiftMenuType::Recieve: shown = m_ReceiveScrollView.get(); break;
    case GiftMenuType::RecieveHistory: shown = m_ReceiveHistoryScrollView.get(); break;
    // An unknown menu type has the title and captions set by now, but keeps the lists and footers
    // as they were.
    default: return;
  }
  const bool history = menuType == GiftMenuType::RecieveHistory;
  ShowGiftPart(m_FooterRecieveHistoryArea.get(), history);
  ShowGiftPart(m_FooterRecieveArea.get(), !history);
  if (m_ReceiveHistoryScrollView) m_ReceiveHistoryScrollView->sceneObject().SetActive(history);
  if (m_ReceiveScrollView) m_ReceiveScrollView->sceneObject().SetActive(!history);
  // Only the shown list is filled. The hidden one keeps its old rows until its own tab is drawn.
  FillGiftList(shown, this, giftDatas, false, noItem);
}

void GiftView::OnChangedToggleGiftBox(bool on) {
  // Changing tabs can turn one toggle off and the other on. Reacting only to "on" reports the new
  // tab once.
  if (on) m_OnChangedGiftMenuType.Invoke(GiftMenuType::Recieve);
}

void GiftView::OnChangedToggleReceiveHistory(bool on) {
  if (on) m_OnChangedGiftMenuType.Invoke(GiftMenuType::RecieveHistory);
}

}  // namespace Vantor
