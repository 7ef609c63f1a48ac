#pragma once
// The selection requests of the battle server, one record per select type, with the small value records
// they carry. SelectTargetUtility reads them from a server call's JSON object.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/flow/SelectSummonObj.h"
#include "battle/rules/BattleJson.h"
#include "battle/rules/ISelectTarget.h"
#include "battle/rules/SelectCardData.h"

namespace Vantor {

// A unit or hand card and the skill it would use.
struct SelectSkill {
  int32_t u = 0;
  int32_t s = 0;
};

struct SelectTile {
  int32_t x = 0;
  int32_t y = 0;
};

// The five common values; the request's own keys are read by each record.
class SelectTargetBase : public SelectTargetValues<ISelectTarget> {
 public:
  std::string ToLog() const override { return std::string(); }
};

// FieldObject: the players and units that may be chosen.
class SelectFieldTarget : public SelectTargetBase {
 public:
  explicit SelectFieldTarget(const BattleJsonValue& json);

  std::optional<SelectSkill> invokeSkill;
  std::optional<std::vector<int32_t>> playerIds;
  std::optional<std::vector<int32_t>> uids;
};

// Hand and Card: a card choice, read by the card-choice record of the battle's version; every property
// reads and writes that record.
class SelectCard : public ISelectCard {
 public:
  // A read error when the registry has no card-choice record.
  explicit SelectCard(const BattleJsonValue& json);

  SelectType selectType() const override { return instance->selectType(); }
  void setSelectType(SelectType value) override { instance->setSelectType(value); }
  bool enableCancel() const override { return instance->enableCancel(); }
  void setEnableCancel(bool value) override { instance->setEnableCancel(value); }
  int32_t x() const override { return instance->x(); }
  void setX(int32_t value) override { instance->setX(value); }
  int32_t y() const override { return instance->y(); }
  void setY(int32_t value) override { instance->setY(value); }
  int32_t triggerCardId() const override { return instance->triggerCardId(); }
  void setTriggerCardId(int32_t value) override { instance->setTriggerCardId(value); }
  SelectCardFrom from() const override { return instance->from(); }
  void setFrom(SelectCardFrom value) override { instance->setFrom(value); }
  bool isOpponent() const override { return instance->isOpponent(); }
  void setIsOpponent(bool value) override { instance->setIsOpponent(value); }
  const std::optional<std::vector<int32_t>>& cardIds() const override { return instance->cardIds(); }
  void setCardIds(std::optional<std::vector<int32_t>> value) override { instance->setCardIds(std::move(value)); }
  const std::optional<std::vector<int32_t>>& costs() const override { return instance->costs(); }
  void setCosts(std::optional<std::vector<int32_t>> value) override { instance->setCosts(std::move(value)); }
  int32_t selectNum() const override { return instance->selectNum(); }
  void setSelectNum(int32_t value) override { instance->setSelectNum(value); }
  int32_t sid() const override { return instance->sid(); }
  void setSid(int32_t value) override { instance->setSid(value); }
  std::string ToLog() const override { return instance->ToLog(); }

  // Never null.
  std::shared_ptr<ISelectCard> instance;
};

// The tiles a skill may choose and, for a summon, which units may come where.
class SelectTileTarget : public SelectTargetBase {
 public:
  std::optional<SelectSkill> invokeSkill;
  std::optional<std::vector<SelectTile>> tiles;
  std::optional<std::vector<SelectSummonObj>> summons;

 protected:
  SelectTileTarget(const BattleJsonValue& json, const char* record);
};

// Field and Summon.
class SelectField : public SelectTileTarget {
 public:
  explicit SelectField(const BattleJsonValue& json);
};

// FieldObjectAndHand: a counter offer.
class SelectCounter : public SelectTargetBase {
 public:
  // limit: args' first value, 5 seconds without args.
  SelectCounter(const BattleJsonValue& json, const BattleLongArray& args);

  int32_t cardId = 0;
  int32_t uid = 0;
  int32_t skillId = 0;
  // The units and hand cards that may counter.
  std::optional<std::vector<SelectSkill>> fieldUIds;
  std::optional<std::vector<SelectSkill>> handUIds;
  // Seconds to choose.
  int32_t limit = 5;
};

// FieldObjectWithTile: a unit, then a tile.
class SelectFieldObjectWithTile : public SelectTileTarget {
 public:
  explicit SelectFieldObjectWithTile(const BattleJsonValue& json);

  // Kept by the client between the two steps: the unit chosen first, and whether that step is done.
  int32_t uid = 0;
  bool afterSelect = false;
};

}  // namespace Vantor
