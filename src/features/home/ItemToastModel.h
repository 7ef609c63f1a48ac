#pragma once
// What the item toast shows: an item's picture and two lines of text.

#include <memory>
#include <string>

#include "data/master/MItem.h"

namespace Vantor {

class ItemToastModel {
 public:
  std::shared_ptr<MasterData::MItem> item;
  std::string mainText;
  std::string subText;

  // "Common_ItemToast_MainText" with the item's name and `num`; "Common_ItemToast_SupplyText" with the name.
  static std::shared_ptr<ItemToastModel> BuildForSupplyGacha(std::shared_ptr<MasterData::MItem> item, int32_t num);
  // The same main text; "Common_ItemToast_SubText".
  static std::shared_ptr<ItemToastModel> BuildForGachaBonus(std::shared_ptr<MasterData::MItem> item, int32_t num);
};

}  // namespace Vantor
