#pragma once
// What the in-battle card detail shows: one card or unit per model with where its face stands, and for a
// unit on the field the lines of the effects acting on it. Built only through the Build operations.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/tree/IBehaviour.h"
#include "data/master/ICard.h"

namespace Vantor {

class BattleCardData;
class FieldPermanent;
class IFieldObject;
struct FieldObject;

enum class BattleCardDetailType : int32_t { Used = 0, FieldYour = 1, FieldEnemy = 2 };

// One effect line: the name of the skill that gives it and its generated text.
struct BattleCardBuffData {
  std::string title;
  std::string text;
};

class BattleCardDetailModel {
 public:
  static std::shared_ptr<BattleCardDetailModel> Build(BattleCardDetailType type, int32_t uid,
                                                      std::shared_ptr<const ICard> card);
  // A hand card: a copy of it as it stands now.
  static std::shared_ptr<BattleCardDetailModel> Build(BattleCardDetailType type, int32_t uid, const BattleCardData& card);
  // A unit or relic on the field: its record's card uid, its card as it stands now, and its effect lines.
  static std::shared_ptr<BattleCardDetailModel> Build(BattleCardDetailType type, const IFieldObject& permanent);
  // The effect lines of a unit record's affected skills (none shown for skills that get a skill box).
  static std::vector<BattleCardBuffData> BuildBuffData(const FieldObject& record);

  // The face's card id; 0 without a card.
  int32_t CardId() const { return mcard ? mcard->GetId() : 0; }

  BattleCardDetailType type = BattleCardDetailType::Used;
  int32_t uid = 0;
  std::shared_ptr<const ICard> mcard;
  // Only for a unit on the field.
  std::optional<std::vector<BattleCardBuffData>> buffData;
  // The unit the model was built from, while it lives, and its record at that moment.
  NodeRef<FieldPermanent> fieldPermanent;
  std::shared_ptr<const FieldObject> fieldObject;
};

class BattleCardDetailViewModel {
 public:
  static std::shared_ptr<BattleCardDetailViewModel> Build(std::shared_ptr<BattleCardDetailModel> model,
                                                          bool isBackgroundActive);
  static std::shared_ptr<BattleCardDetailViewModel> Build(std::shared_ptr<BattleCardDetailModel> model1,
                                                          std::shared_ptr<BattleCardDetailModel> model2,
                                                          bool isBackgroundActive);
  // The card shown first, or none.
  const BattleCardDetailModel* First() const { return models.empty() ? nullptr : models.front().get(); }

  std::vector<std::shared_ptr<BattleCardDetailModel>> models;
  bool IsBackgroundActive = false;
};

}  // namespace Vantor
