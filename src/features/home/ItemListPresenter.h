#pragma once
// The owned-items list: every item the master data marks for the list that the player holds, each with a
// button that jumps to the screen where the item is used.

#include <cstdint>
#include <memory>
#include <string>

#include "data/master/MItem.h"
#include "data/player/TItem.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Text.h"
#include "ui/events/UIEvent.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/view/ViewBase.h"
#include "ui/widgets/CommonRewardViewItem.h"
#include "ui/widgets/ScrollItemBase.h"
#include "ui/widgets/ScrollViewBase.h"

namespace Vantor {

// One row: the master item and the player's row of it.
struct ItemListScrollCellData {
  std::shared_ptr<MasterData::MItem> mItem;
  std::shared_ptr<PlayerData::TItem> tItem;

  // The jump button's text.
  std::string GetSequenceNameText() const;
  bool operator==(const ItemListScrollCellData&) const = default;
};

// The item whose jump button was pressed last (under CacheKey::ItemList); the pack store preselects by it.
struct ItemListCache {
  int32_t itemId = 0;
};

class ItemListScrollViewItem : public eng::ComponentT<ItemListScrollViewItem, ScrollItemBase<ItemListScrollCellData>> {
 public:
  // "Common_ItemNameNum" with the name and the owned count, the button's text, the item's icon.
  void OnSetup(const ItemListScrollCellData& data) override;
  // Bound to the jump button.
  void OnPressSequence();

  eng::Ref<eng::ui::Text> m_ItemName;
  eng::Ref<CommonRewardViewItem> m_RewardItem;
  eng::Ref<eng::ui::Text> m_ChangeSequence;
  UIEvent::OnPressSequence m_OnPressSequence;
};

class ItemListScrollView
    : public eng::ComponentT<ItemListScrollView, ScrollViewBase<ItemListScrollViewItem, ItemListScrollCellData>> {
 public:
  // Every row's jump, forwarded.
  UIEvent::OnPressSequence m_OnPressSequence;

 protected:
  void OnCreateUIItem(ItemListScrollViewItem* item) override;
};

class ItemListView : public eng::ComponentT<ItemListView, ViewBase> {
 public:
  // Fills the list from the master show list and the player's items.
  void Setup();
  void OnPressSequence(MasterData::MItem& item) { m_OnPressSequence.Invoke(item); }
  void OnPressClose() { m_OnPressClose.Invoke(); }

  eng::Ref<ItemListScrollView> m_ScrollView;
  UIEvent::OnPressSequence m_OnPressSequence;
  UIEvent::OnPressClose m_OnPressClose;
};

class ItemListPresenter : public UIPresenter<ItemListView> {
 public:
  static constexpr const char* kViewAsset = "UIMenu_ItemList_FullScreen";

  using UIPresenter::UIPresenter;

  virtual void Setup();
  void OnLoaded(ItemListView& view) override;
  // The jump of a row: `redirect` names the sequence; the item's id is cached for the next screen.
  void OnPressSequence(const MasterData::MItem& item);
};

}  // namespace Vantor
