// The card id form of the card prefab path reads the card's image id from the master data, so it is defined
// with the card records.

#include "assets/PathUtility.h"
#include "core/korvet/Format.h"
#include "data/master/MCard.h"
#include "data/master/MasterDataSet.h"

namespace Vantor {

using Korvet::Format;

std::string PathUtility::GetUIPrefabCardPath(int32_t cardId, ConstDefines::CardDisplayType) {
  const MasterData::MasterDataSet* master = masterDataSource ? masterDataSource() : nullptr;
  if (!master) return {};
  std::shared_ptr<MasterData::MCard> card = master->GetCard(cardId);
  if (!card) return {};
  return Format("character/card/prefab/{0}/char_card_{1}", definition, card->image_id);
}

}  // namespace Vantor
