#pragma once
// What the in-battle card detail shows: one card or unit with where it stands. This form keeps the card's
// uid and master id, which is what the battle screen compares.

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/rules/BattleCardData.h"
#include "battle/rules/IFieldObject.h"

namespace Vantor {

enum class BattleCardDetailType : int32_t { Used = 0, FieldYour = 1, FieldEnemy = 2 };

class BattleCardDetailModel {
 public:
  // A unit or relic on the field.
  static std::shared_ptr<BattleCardDetailModel> Build(BattleCardDetailType type, const IFieldObject& permanent) {
    auto model = std::make_shared<BattleCardDetailModel>();
    model->type = type;
    model->uid = permanent.GetUID();
    model->cardId = permanent.GetCardID();
    return model;
  }
  // A card by its uid.
  static std::shared_ptr<BattleCardDetailModel> Build(BattleCardDetailType type, int32_t uid,
                                                      const BattleCardData& card) {
    auto model = std::make_shared<BattleCardDetailModel>();
    model->type = type;
    model->uid = uid;
    model->cardId = card.GetId();
    return model;
  }

  BattleCardDetailType type = BattleCardDetailType::Used;
  int32_t uid = 0;
  int32_t cardId = 0;
};

class BattleCardDetailViewModel {
 public:
  static std::shared_ptr<BattleCardDetailViewModel> Build(std::shared_ptr<BattleCardDetailModel> model,
                                                          bool /*isLog*/) {
    auto viewModel = std::make_shared<BattleCardDetailViewModel>();
    if (model) viewModel->models.push_back(std::move(model));
    return viewModel;
  }
  // The card shown first, or none.
  const BattleCardDetailModel* First() const { return models.empty() ? nullptr : models.front().get(); }

  std::vector<std::shared_ptr<BattleCardDetailModel>> models;
};

}  // namespace Vantor
