#pragma once
// The card-choice records of the selection requests (cards of hand, deck or cemetery), one class per
// protocol version; the registry picks the one of the running battle.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/rules/BattleJson.h"
#include "battle/rules/BattleMessageDataManager.h"
#include "battle/rules/ISelectTarget.h"

namespace Vantor {

enum class SelectCardFrom : int32_t { Other = 0, Hand = 1, Deck = 2, Cemetary = 3 };
KORVET_ENUM_NAMES(SelectCardFrom, {SelectCardFrom::Other, "Other"}, {SelectCardFrom::Hand, "Hand"},
                  {SelectCardFrom::Deck, "Deck"}, {SelectCardFrom::Cemetary, "Cemetary"})

class ISelectCard : public ISelectTarget {
 public:
  virtual SelectCardFrom from() const = 0;
  virtual void setFrom(SelectCardFrom value) = 0;
  // The offered cards are the opponent's.
  virtual bool isOpponent() const = 0;
  virtual void setIsOpponent(bool value) = 0;
  virtual const std::optional<std::vector<int32_t>>& cardIds() const = 0;
  virtual void setCardIds(std::optional<std::vector<int32_t>> value) = 0;
  // Parallel to cardIds when the server sends costs; -1 is a card without a cost.
  virtual const std::optional<std::vector<int32_t>>& costs() const = 0;
  virtual void setCosts(std::optional<std::vector<int32_t>> value) = 0;
  // How many cards to choose.
  virtual int32_t selectNum() const = 0;
  virtual void setSelectNum(int32_t value) = 0;
  virtual int32_t sid() const = 0;
  virtual void setSid(int32_t value) = 0;

  // The record of the running battle's version read from json; a read error when no class is registered.
  static std::shared_ptr<ISelectCard> Create(const BattleJsonValue& json);
};

// The fields both versions share.
class SelectCardDataBase : public IMessageData, public SelectTargetValues<ISelectCard> {
 public:
  SelectCardFrom from() const override { return m_From; }
  void setFrom(SelectCardFrom value) override { m_From = value; }
  bool isOpponent() const override { return m_IsOpponent; }
  void setIsOpponent(bool value) override { m_IsOpponent = value; }
  const std::optional<std::vector<int32_t>>& cardIds() const override { return m_CardIds; }
  void setCardIds(std::optional<std::vector<int32_t>> value) override { m_CardIds = std::move(value); }
  const std::optional<std::vector<int32_t>>& costs() const override { return m_Costs; }
  void setCosts(std::optional<std::vector<int32_t>> value) override { m_Costs = std::move(value); }
  int32_t selectNum() const override { return m_SelectNum; }
  void setSelectNum(int32_t value) override { m_SelectNum = value; }
  int32_t sid() const override { return m_Sid; }
  void setSid(int32_t value) override { m_Sid = value; }
  std::string ToLog() const override;

 protected:
  // Reads "f", "o", "r" and "k"; the offered cards are the version's own.
  explicit SelectCardDataBase(const BattleJsonReader& r);
  // "c": the offered card ids, null when not an array.
  static std::optional<std::vector<int32_t>> ReadCardIds(const BattleJsonReader& r);

 private:
  SelectCardFrom m_From = SelectCardFrom::Other;
  bool m_IsOpponent = false;
  std::optional<std::vector<int32_t>> m_CardIds;
  std::optional<std::vector<int32_t>> m_Costs;
  int32_t m_SelectNum = 1;
  int32_t m_Sid = 0;
};

namespace Command::Default {

// Offered cards from "c", without costs.
class SelectCardData : public SelectCardDataBase {
 public:
  explicit SelectCardData(const BattleJsonValue& json);
};

}  // namespace Command::Default

namespace Command::Ver3 {

// Offered cards with their costs from "a" when present, else as the Default record without costs.
class SelectCardData : public SelectCardDataBase {
 public:
  explicit SelectCardData(const BattleJsonValue& json);
};

}  // namespace Command::Ver3

}  // namespace Vantor
