#include "features/entry/BattleLobbyDeckViewItem.h"

#include <utility>

#include "data/master/ServerConst.h"
#include "features/deck/model/DeckDetailViewModel.h"
#include "ui/T.h"

namespace Vantor {

void BattleLobbyDeckViewItem::Setup(IBehaviour* parent, std::shared_ptr<DeckDetailViewModel> _model) {
  Attach(parent);
  model = std::move(_model);
  if (!model) return;
  const DeckDetailViewModel& m = *model;
  if (m_DeckName) m_DeckName->SetText(m.deckName);
  if (m_CardNum) m_CardNum->SetText(UI::T::_("DeckGraph_CardGraph_Total_DeckNumber", {m.cardNum}));
  if (m_CardNumMax) m_CardNumMax->SetText(UI::T::_("DeckGraph_CardGraph_Total_DeckLimit", {ServerConst::MAX_DECK_CARD()}));
  if (m_MinionNum) m_MinionNum->SetText(UI::T::_("DeckGraph_CardGraph_Type_Number_Minion", {m.minionNum}));
  if (m_SpellNum) m_SpellNum->SetText(UI::T::_("DeckGraph_CardGraph_Type_Number_Spell", {m.spellNum}));
  if (m_RelicNum) m_RelicNum->SetText(UI::T::_("DeckGraph_CardGraph_Type_Number_Relic", {m.relicNum}));
}

}  // namespace Vantor
