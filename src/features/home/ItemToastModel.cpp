/*
 * Fills the toast's model with an item and two translated lines; both builders share the main line
 * and differ in the second.
 */
#include "features/home/ItemToastModel.h"

#include <utility>

#include "assets/T.h"

namespace Vantor {

namespace {

std::shared_ptr<ItemToastModel> ItemToastOf(std::shared_ptr<MasterData::MItem> item, int32_t num) {
  auto model = std::make_shared<ItemToastModel>();
  // A null or nameless item gives an empty name, and the model is still made.
  const std::string name = item && item->name ? *item->name : std::string();
  model->mainText = UI::T::_("Common_ItemToast_MainText", {name, num});
  // Moved last, since the name above is read through this pointer.
  model->item = std::move(item);
  return model;
}

}  // namespace

std::shared_ptr<ItemToastModel> ItemToastModel::BuildForSupplyGacha(std::shared_ptr<MasterData::MItem> item,
                                                                    int32_t num) {
  auto model = ItemToastOf(std::move(item), num);
  // Read through the model because `item` has been moved from by now.
  const std::string name = model->item && model->item->name ? *model->item->name : std::string();
  model->subText = UI::T::_("Common_ItemToast_SupplyText", {name});
  return model;
}

std::shared_ptr<ItemToastModel> ItemToastModel::BuildForGachaBonus(std::shared_ptr<MasterData::MItem> item,
                                                                   int32_t num) {
  auto model = ItemToastOf(std::move(item), num);
  model->subText = UI::T::_("Common_ItemToast_SubText");
  return model;
}

}  // namespace Vantor
