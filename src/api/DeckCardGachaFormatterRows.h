#pragma once
// The registry rows of the deck, card and gacha replies. The drawn card and its pack arrays are
// registered with the tutorial records, which read them too.

#include <vector>

#include "api/card/CardBreakup.h"
#include "api/card/CardCreate.h"
#include "api/deck/DeckAdd.h"
#include "api/deck/DeckDelete.h"
#include "api/deck/DeckEdit.h"
#include "api/deck/DeckRecommend.h"
#include "api/deck/DeckSetAvatar.h"
#include "api/deck/DeckSetSleeve.h"
#include "api/deck/DeckSort.h"
#include "api/gacha/GachaProduct.h"
#include "api/gacha/GachaRouletteSpin.h"
#include "api/gacha/GachaSpin.h"
#include "data/player/PlayerDataSet.h"
#include "net/msgpack/GeneratedResolver.h"

namespace Vantor::ConnectionDatas {

template <class... Records>
inline void AddStoreReplies(std::vector<FormatterRow>& rows) {
  ((rows.push_back(MessagePack::RecordRow<typename Records::ResponseData>()),
    rows.push_back(MessagePack::RecordRow<typename Records::Result>())),
   ...);
}

inline std::vector<FormatterRow> DeckCardGachaFormatterRows() {
  std::vector<FormatterRow> rows;
  AddStoreReplies<DeckAdd, DeckEdit, DeckDelete, DeckSort, DeckRecommend, DeckSetAvatar, DeckSetSleeve>(rows);
  AddStoreReplies<CardCreate, CardBreakup>(rows);
  AddStoreReplies<GachaSpin, GachaProduct, GachaRouletteSpin>(rows);
  return rows;
}

}  // namespace Vantor::ConnectionDatas
