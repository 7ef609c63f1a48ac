/*
 * Holds MCard's text work: its summary line, the card search and the localised type name.
 */
#include "data/master/MCard.h"

#include "assets/T.h"
#include "core/korvet/Format.h"
#include "data/master/MasterText.h"

namespace MasterData {

std::string MCard::ToString() const {
  return Korvet::Format("[MCard: id={0}, name={1}, card_type={2}, cost={3}]", id, name, card_type, cost);
}

bool MCard::IsContains(std::string_view text) const {
  return TextContains(name, text) || TextContains(description, text);
}

std::string MCard::GetCardTypeName() const {
  // The cases test the raw integer and must stay in step with IsMinion, IsSpell and IsRelic in the
  // header.
  switch (card_type) {
    case 1:
      return Vantor::UI::T::_("Card_Type_Minion");
    case 2:
      return Vantor::UI::T::_("Card_Type_Spell");
    case 3:
      return Vantor::UI::T::_("Card_Type_Relic");
    default:
      return {};
  }
}

}  // namespace MasterData
