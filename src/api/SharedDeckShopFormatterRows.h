/*
 * Builds one flat list of formatter rows for a group of related calls. Each group goes through
 * AddStoreReplies for the calls and AddStoreEntries for the records nested in their results, and
 * the exceptions are pushed by hand. A nested record added to one of these results needs its place
 * in the matching list here.
 */
#pragma once
// The registry rows of the shared deck, one-time offer, pass, shop and purchase replies, with their nested
// records and the arrays of them.

#include <memory>
#include <vector>

#include "api/DeckCardGachaFormatterRows.h"
#include "api/deck/DeckCancelFavorite.h"
#include "api/deck/DeckCancelLike.h"
#include "api/deck/DeckCopyShared.h"
#include "api/deck/DeckFavorite.h"
#include "api/deck/DeckGenerateShared.h"
#include "api/deck/DeckLike.h"
#include "api/deck/DeckMySharedList.h"
#include "api/deck/DeckShare.h"
#include "api/deck/DeckSharedGetByCode.h"
#include "api/deck/DeckSharedList.h"
#include "api/deck/DeckUnshare.h"
#include "api/purchase/FirstPurchaseGet.h"
#include "api/purchase/PurchaseCheck.h"
#include "api/purchase/PurchaseGenerateOrder.h"
#include "api/purchase/PurchaseOrder.h"
#include "api/shop/OneTimeShopNew.h"
#include "api/shop/OneTimeShopPurchase.h"
#include "api/shop/PassportPurchase.h"
#include "api/shop/ShopCrystalList.h"
#include "api/shop/ShopDeckBuildPurchase.h"
#include "api/shop/ShopStatus.h"
#include "api/shop/ShopSupplyPurchase.h"
#include "api/shop/ShopSupplySpin.h"
#include "api/shop/ShopVerifyAge.h"
#include "net/msgpack/GeneratedResolver.h"

namespace Vantor::ConnectionDatas {

// A nested record and the array of it.
template <class... Entries>
inline void AddStoreEntries(std::vector<FormatterRow>& rows) {
  ((rows.push_back(MessagePack::RecordRow<Entries>()),
    rows.push_back(MessagePack::ArrayRow<std::shared_ptr<Entries>>())),
   ...);
}

// Returns a fresh vector on every call, and the caller owns it.
inline std::vector<FormatterRow> SharedDeckShopFormatterRows() {
  using namespace MessagePack;
  std::vector<FormatterRow> rows;
  AddStoreReplies<DeckShare, DeckGenerateShared, DeckCopyShared, DeckLike, DeckCancelLike, DeckFavorite,
                  DeckCancelFavorite, DeckSharedList, DeckMySharedList, DeckSharedGetByCode>(rows);
  // Its result is the bare diff, registered with the record bases.
  rows.push_back(RecordRow<DeckUnshare::ResponseData>());
  // With the line above, this call gets two rows, response and request, and none for its result,
  // which would repeat one registered elsewhere.
  rows.push_back(RecordRow<DeckUnshare::RequestData>());
  // Adds four rows: for each type its record row, then the row for an array of shared pointers to
  // it. Both types have the same short name, so the qualification is what tells them apart.
  AddStoreEntries<DeckSharedList::SharedDeckData, DeckMySharedList::SharedDeckData>(rows);

  AddStoreReplies<OneTimeShopNew, OneTimeShopPurchase, PassportPurchase>(rows);
  AddStoreReplies<ShopStatus, ShopVerifyAge, ShopCrystalList, ShopSupplyPurchase, ShopSupplySpin,
                  ShopDeckBuildPurchase>(rows);
  // A row for the call record itself, separate from the rows for its reply.
  rows.push_back(RecordRow<ShopStatus>());
  AddStoreEntries<ShopCrystalList::ProductData, ShopSupplySpin::RewardItem>(rows);

  AddStoreReplies<PurchaseGenerateOrder, PurchaseCheck, PurchaseOrder, FirstPurchaseGet>(rows);
  // Takes the entry rows to ten: four for decks, four for the shop and two here.
  AddStoreEntries<FirstPurchaseGet::FirstPurchaseData>(rows);
  return rows;
}

}  // namespace Vantor::ConnectionDatas
