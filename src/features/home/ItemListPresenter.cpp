/*
 * Shows the items that the master show list names and the player owns, and turns a press on a row
 * into a screen change. Once the view has loaded, it pairs master items with the player's rows and
 * hands the pairs to the scroll list as cells. A press travels back up from row to list to view to
 * presenter, one event per layer. The presenter stores the item's id in the cache and then jumps.
 */
#include "features/home/ItemListPresenter.h"

#include <utility>
#include <vector>

#include "assets/PathUtility.h"
#include "assets/T.h"
#include "core/app/VM.h"
#include "core/korvet/CacheManager.h"
#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "features/home/EnumName.h"
#include "features/home/SequenceJump.h"
#include "ui/presenter/WeakClose.h"
#include "platform/engine/core/WeakListener.h"

namespace Vantor {

std::string ItemListScrollCellData::GetSequenceNameText() const {
  return mItem && mItem->button_text ? *mItem->button_text : std::string();
}

// ---- row

void ItemListScrollViewItem::OnSetup(const ItemListScrollCellData& data) {
  const MasterData::MItem* item = data.mItem.get();
  const std::string name = item && item->name ? *item->name : std::string();
  // A missing master item gives an empty name and a missing player row counts as 0, so the text is
  // still set.
  const int32_t num = data.tItem ? data.tItem->num : 0;
  if (m_ItemName) m_ItemName->SetText(UI::T::_("Common_ItemNameNum", {name, num}));
  if (m_ChangeSequence) m_ChangeSequence->SetText(data.GetSequenceNameText());
  if (m_RewardItem && item)
    m_RewardItem->Setup(this, CommonRewardViewItemModel::Build(static_cast<int>(RewardType::ITEM), item->id, 0, "",
                                                               ConstDefines::CardDisplayType::Type_05,
                                                               ConstDefines::CardDetailPlace::HOME));
}

void ItemListScrollViewItem::OnPressSequence() {
  // The item is read from the row's data at the time of the press; a row without a master item
  // stays silent.
  if (const auto& item = data().mItem) m_OnPressSequence.Invoke(*item);
}

// ---- list

void ItemListScrollView::OnCreateUIItem(ItemListScrollViewItem* item) {
  eng::Ref<ItemListScrollView> self(this);
  // Joined where the row is created, not in OnSetup, which would add a further listener on each
  // run.
  item->m_OnPressSequence.AddListener(eng::WeakRelay(self, &ItemListScrollView::m_OnPressSequence));
}

// ---- view

void ItemListView::Setup() {
  ItemListScrollView* list = m_ScrollView.get();
  if (!list) return;
  const auto master = MasterDataManager::MasterDataSet();
  const auto showList = master ? master->GetItemShowList() : MasterData::MasterRows<MasterData::MItem>();
  // Set before either exit below, because the list can end up empty even when the show list is
  // not.
  list->SetupNoItem(UI::T::_("Common_ItemNotHave"));
  if (showList.empty()) {
    list->Reset(true, "");
    return;
  }
  const auto player = PlayerDataManager::PlayerDataSet();
  std::vector<ItemListScrollCellData> cells;
  for (const auto& item : showList) {
    if (!item) continue;
    auto owned = player ? player->GetItem(item->id) : nullptr;
    // Items the player has no row for, or holds 0 of, are left out. Without player data that is
    // all of them, and an empty cell vector still goes to the list's Setup.
    if (!owned || owned->num == 0) continue;
    cells.push_back({item, std::move(owned)});
  }
  list->Setup(this, cells);
}

// ---- presenter

void ItemListPresenter::Setup() {
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  Open(false);
}

void ItemListPresenter::OnLoaded(ItemListView& view) {
  view.Setup();
  NodeRef<ItemListPresenter> self(this);
  view.m_OnPressSequence.AddListener(eng::WeakForward(self, &ItemListPresenter::OnPressSequence));
  view.m_OnPressClose.AddListener(WeakClose(self));
}

void ItemListPresenter::OnPressSequence(const MasterData::MItem& item) {
  const auto type = ParseEnumName<SequenceType>(item.redirect);
  // A redirect that names no sequence ends here, before the cache is touched, so the id of the
  // last valid press stays in place.
  if (!type) {
    Debug::LogError(Korvet::Format("シーケンス文字列が異なります:{0}", item.redirect.value_or("")));
    return;
  }
  VM* owner = vm();
  if (owner && owner->cache) {
    auto cache = owner->cache->Get<ItemListCache>(CacheKey::ItemList);
    // The first press makes the entry; later ones overwrite the id in that same shared object.
    if (!cache) {
      cache = std::make_shared<ItemListCache>();
      owner->cache->Set(CacheKey::ItemList, cache);
    }
    cache->itemId = item.id;
  }
  // Comes after the cache is written, so the next screen can already read the id. The jump also
  // runs when there is no cache.
  SequenceJump::JumpOrFirstStory(owner, *type);
}

}  // namespace Vantor
