/*
 * Turns a deck into one card pointer per copy and runs an ordered list of rules over it. CardsOf
 * expands the rows, AddRule gives each rule its own copy of the list, and Validate stops at the
 * first failure and returns that rule's error. ForBattle puts these steps together, so its caller
 * has only Validate left to call.
 */
#include "features/deck/model/DeckValidator.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>

#include "assets/T.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "data/master/ServerConst.h"
#include "features/deck/model/DeckDetailViewModel.h"

namespace Vantor {

DeckValidator& DeckValidator::AddRule(std::shared_ptr<Korvet::IValidationRule> rule) {
  // A null rule fails this cast too and throws like a rule of a foreign type.
  auto deckRule = std::dynamic_pointer_cast<DeckValidationRule>(rule);
  if (!deckRule) throw std::invalid_argument("DeckValidator takes deck rules only");
  // The list is copied here, so a later change to the validator's cards does not reach rules
  // already added.
  deckRule->cards = cards;
  rules.push_back(std::move(deckRule));
  return *this;
}

Korvet::ValidationResult DeckValidator::Validate() {
  for (const auto& rule : rules) {
    if (!rule->Validate()) return {false, rule->error()};
  }
  // Also the result when no rule was added.
  return {true, std::nullopt};
}

std::vector<std::shared_ptr<const ICard>> DeckValidator::CardsOf(const DeckDetailViewModel& model) {
  std::vector<std::shared_ptr<const ICard>> out;
  const auto master = MasterDataManager::MasterDataSet();
  // Without master data the deck counts as empty, which MaxCardNum then fails for any max above 0.
  if (!master) return out;
  for (const auto& row : model.deckCards) {
    if (!row || row->num <= 0) continue;
    auto card = master->GetCard(row->m_card_id);
    if (!card) continue;  // the model has said so once
    // A row with num 3 adds the same pointer three times, so rules can count entries instead of
    // reading rows.
    for (int32_t i = 0; i < row->num; ++i) out.push_back(card);
  }
  return out;
}

std::shared_ptr<DeckValidator> DeckValidator::ForBattle(std::shared_ptr<const DeckDetailViewModel> model) {
  auto validator = std::make_shared<DeckValidator>(model ? CardsOf(*model) : std::vector<std::shared_ptr<const ICard>>{});
  // The order decides which message the player gets: a deck of the wrong size that also holds a
  // banned card reports the size. The lambda shares ownership of the model, so it can still be
  // read when the rule runs.
  validator->AddRule(std::make_shared<MaxCardNum>(ServerConst::MAX_DECK_CARD()))
      .AddRule(std::make_shared<SameCardNum>(ServerConst::MAX_SAME_CARD()))
      .AddRule(std::make_shared<BannedCard>([model]() -> BannedCard::Ids {
        return model ? model->bannedCardIds : std::nullopt;
      }));
  return validator;
}

Korvet::ValidationError MaxCardNum::error() const {
  return {UI::T::_("Common_Error"), UI::T::_("DeckSelect_BattleCardNum_Error", {std::to_string(max)}), 0};
}

SameCardNum::SameCardNum(int32_t max)
    : max(max), error_{UI::T::_("Common_Error"), UI::T::_("DeckSelect_Detail_LimitOverSameCard_Error"), 0} {}

bool SameCardNum::Validate() {
  std::map<int32_t, int32_t> copies;
  for (const auto& card : cards) {
    // A new id starts at 0 in the map, so with max 3 the fourth copy makes the count 4 and fails.
    if (card && ++copies[card->GetBasicCardId()] > max) return false;
  }
  return true;
}

BannedCard::BannedCard(std::function<Ids()> bannedIds)
    : source_(std::move(bannedIds)),
      error_{UI::T::_("WeekEndChallenge_HasBannedCardToastTitle"), UI::T::_("WeekEndChallenge_HasBannedCardToastMessage"),
             0} {}

bool BannedCard::Validate() {
  // The outer optional records that the source was asked, the inner one whether it gave a list. An
  // answer without a list is stored too and is not asked for again.
  if (!ids_) ids_ = source_ ? source_() : Ids{};
  const Ids& ids = *ids_;
  if (!ids || ids->empty()) return true;
  for (const auto& card : cards) {
    // Compares the exact id, unlike SameCardNum, so a ban on one variant leaves the others of its
    // basic card allowed.
    if (card && std::find(ids->begin(), ids->end(), card->GetId()) != ids->end()) return false;
  }
  return true;
}

}  // namespace Vantor
