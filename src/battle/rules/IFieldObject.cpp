/*
 * Supplies the card faction lookup and the log name that field units share.
 */
#include "battle/rules/IFieldObject.h"

#include "data/master/MCard.h"

namespace Vantor {

int32_t IFieldObject::GetCardOrg() const {
  const std::shared_ptr<MasterData::MCard> card = GetCard();
  return card ? card->org : 0;
}

std::string FieldObjectLogName(const IFieldObject* unit) {
  if (!unit) return {};
  const char* side = unit->IsOpponent() ? "Opponent" : "Player";
  // Avatars return here, before any card is read, and are told apart by player id; a card without
  // a name logs as UnknownCard.
  if (unit->GetFieldType() == FieldType::Player) return Korvet::Format("{0}[id={1}]", side, unit->GetPlayerID());
  const std::shared_ptr<MasterData::MCard> card = unit->GetCard();
  const std::string name = card && card->name ? *card->name : std::string("UnknownCard");
  return Korvet::Format("{0}'s {1}[x={2},y={3}]", side, name, unit->GetTileX(), unit->GetTileY());
}

}  // namespace Vantor
