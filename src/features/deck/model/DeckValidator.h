#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/korvet/ValidationResult.h"
#include "data/master/ICard.h"

namespace Vantor {

class DeckDetailViewModel;

// The base of the deck rules: the validator hands it the deck's cards, one entry per copy.
class DeckValidationRule : public Korvet::IValidationRule {
 public:
  std::vector<std::shared_ptr<const ICard>> cards;
};

// Checks a deck with its rules in the order added; the first rule that fails is the result.
class DeckValidator : public Korvet::IValidator {
 public:
  explicit DeckValidator(std::vector<std::shared_ptr<const ICard>> cards) : cards(std::move(cards)) {}

  // The rule must be a DeckValidationRule (std::invalid_argument otherwise); it gets the validator's cards.
  DeckValidator& AddRule(std::shared_ptr<Korvet::IValidationRule> rule) override;
  Korvet::ValidationResult Validate() override;

  // The master cards of the model's rows, one per copy, without the faction surcharge; rows of cards the
  // master data lacks are left out.
  static std::vector<std::shared_ptr<const ICard>> CardsOf(const DeckDetailViewModel& model);
  // The check a deck gets before a battle: its size, copies per card, then the model's banned cards (read
  // when that rule runs).
  static std::shared_ptr<DeckValidator> ForBattle(std::shared_ptr<const DeckDetailViewModel> model);

  std::vector<std::shared_ptr<const ICard>> cards;
  std::vector<std::shared_ptr<DeckValidationRule>> rules;
};

// Exactly `max` cards.
class MaxCardNum : public DeckValidationRule {
 public:
  explicit MaxCardNum(int32_t max) : max(max) {}
  // Built anew at each read.
  Korvet::ValidationError error() const override;
  bool Validate() override { return static_cast<int64_t>(cards.size()) == max; }
  int32_t max = 0;
};

// No basic card (all its variants together) more than `max` times.
class SameCardNum : public DeckValidationRule {
 public:
  explicit SameCardNum(int32_t max);
  Korvet::ValidationError error() const override { return error_; }
  bool Validate() override;
  int32_t max = 0;

 private:
  Korvet::ValidationError error_;
};

// No card whose exact id is banned. The list comes from `bannedIds`, asked at most once, the first time the
// rule runs; none or an empty list bans nothing.
class BannedCard : public DeckValidationRule {
 public:
  using Ids = std::optional<std::vector<int32_t>>;
  explicit BannedCard(std::function<Ids()> bannedIds);
  Korvet::ValidationError error() const override { return error_; }
  bool Validate() override;

 private:
  std::function<Ids()> source_;
  std::optional<Ids> ids_;
  Korvet::ValidationError error_;
};

}  // namespace Vantor
