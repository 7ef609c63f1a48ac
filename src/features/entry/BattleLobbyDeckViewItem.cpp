/*
 * Fills the deck summary widget from a DeckDetailViewModel. Setup attaches the item, keeps the
 * model and writes the texts, the faction, cost curve and expansion parts, skipping references
 * that are not set. It then runs SetupAvatar and SetupCardBack, which look the deck's ids up in
 * the master data and load the prefabs found through the Avatar() and Sleeve() holders.
 */
#include "features/entry/BattleLobbyDeckViewItem.h"

#include <utility>
#include <vector>

#include "assets/PathUtility.h"
#include "assets/T.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "data/master/ServerConst.h"
#include "features/deck/model/DeckDetailViewModel.h"

namespace Vantor {

namespace {

void ShowDeckAnchor(const eng::Ref<eng::Transform>& anchor, bool on) {
  if (anchor) anchor->sceneObject().SetActive(on);
}

}  // namespace

ManagedPrefab<eng::SceneObject>& BattleLobbyDeckViewItem::Avatar() {
  // The anchor is read only when the holder is made, so m_AvatarAnchor has to be set before the
  // first call.
  if (!*m_Avatar) m_Avatar = std::make_unique<ManagedPrefab<eng::SceneObject>>(this, false, m_AvatarAnchor.get());
  return **m_Avatar;
}

ManagedPrefab<eng::SceneObject>& BattleLobbyDeckViewItem::Sleeve() {
  if (!*m_Sleeve) m_Sleeve = std::make_unique<ManagedPrefab<eng::SceneObject>>(this, false, m_CardbackAnchor.get());
  return **m_Sleeve;
}

void BattleLobbyDeckViewItem::Setup(IBehaviour* parent, std::shared_ptr<DeckDetailViewModel> _model) {
  Attach(parent);
  model = std::move(_model);
  // A null model is still stored and the item still attached, but the texts and images keep what
  // they last showed. SetupAvatar and SetupCardBack read `model` unchecked and rely on this
  // return.
  if (!model) return;
  const DeckDetailViewModel& m = *model;
  if (m_DeckName) m_DeckName->SetText(m.deckName);
  if (m_OrgViewItem) m_OrgViewItem->Setup(this, m.deckOrg);
  if (m_CardNum) m_CardNum->SetText(UI::T::_("DeckGraph_CardGraph_Total_DeckNumber", {m.cardNum}));
  if (m_CardNumMax) m_CardNumMax->SetText(UI::T::_("DeckGraph_CardGraph_Total_DeckLimit", {ServerConst::MAX_DECK_CARD()}));
  if (m_MinionNum) m_MinionNum->SetText(UI::T::_("DeckGraph_CardGraph_Type_Number_Minion", {m.minionNum}));
  if (m_SpellNum) m_SpellNum->SetText(UI::T::_("DeckGraph_CardGraph_Type_Number_Spell", {m.spellNum}));
  if (m_RelicNum) m_RelicNum->SetText(UI::T::_("DeckGraph_CardGraph_Type_Number_Relic", {m.relicNum}));
  if (m_CostGraf) m_CostGraf->Setup(m.costGraf);
  if (m_UseExpansionImages) {
    std::vector<int32_t> expansions;
    // Only the ids are passed on: 10 copies from expansion 3 and 2 from expansion 5 give just 3
    // and 5.
    for (const auto& [id, copies] : m.useExpansions) expansions.push_back(id);
    m_UseExpansionImages->Setup(this, expansions);
  }
  SetupAvatar();
  SetupCardBack();
}

void BattleLobbyDeckViewItem::SetupAvatar() {
  if (!m_AvatarAnchor) return;
  const PlayerData::TDeck* deck = model->deck.get();
  // 0 means no avatar to show: no deck, avatar_id 0, no master data and an unknown id all end
  // here. The anchor is then hidden, which also hides an avatar loaded under it by an earlier
  // Setup.
  int32_t assetId = 0;
  if (deck && deck->avatar_id != 0) {
    const auto master = MasterDataManager::MasterDataSet();
    // An avatar the master data lacks counts as none.
    const auto avatar = master ? master->GetAvatar(deck->avatar_id) : nullptr;
    assetId = avatar ? avatar->asset_id : 0;
  }
  ShowDeckAnchor(m_AvatarAnchor, assetId != 0);
  if (assetId != 0) Avatar().LoadAsync(*this, PathUtility::GetCharaStandPrefabPath(assetId), nullptr);
}

void BattleLobbyDeckViewItem::SetupCardBack() {
  const PlayerData::TDeck* deck = model->deck.get();
  if (!deck || !m_CardbackAnchor) return;
  const auto master = MasterDataManager::MasterDataSet();
  auto sleeve = master ? master->GetSleeve(deck->sleeve_id) : nullptr;
  // A sleeve the master data lacks shows as the first one.
  if (!sleeve && master) sleeve = master->GetSleeve(1);
  ShowDeckAnchor(m_CardbackAnchor, sleeve != nullptr);
  if (sleeve) Sleeve().LoadAsync(*this, PathUtility::GetUIPrefabSleevePath(sleeve->asset_id), nullptr);
}

}  // namespace Vantor
