#include "features/entry/ReplayPlayerViewItem.h"

#include <string>

#include "core/korvet/TimeData.h"
#include "features/deck/decks/DeckDetailWidgets.h"
#include "features/deck/detail/CardDetailLayoutParts.h"
#include "features/deck/recipe/DeckRecipeContentViewItem.h"
#include "platform/engine/ui/Controls.h"
#include "ui/T.h"
#include "ui/layouts/ItemLayouts.h"

namespace Vantor {

ReplayPlayerViewItemModel ReplayPlayerViewItemModel::Build(const ReplayBattleData& record, bool _self, bool _favorite,
                                                           bool _disableReplay, bool _reverse) {
  ReplayPlayerViewItemModel m;
  const std::shared_ptr<ReplayPlayerData>& side = _self ? record.m_PlayerData : record.m_OpponentData;
  if (side) {
    m.playerViewItemModel.userName = side->m_Name.value_or("");
    m.playerViewItemModel.avatarId = side->m_IconId;
    m.playerViewItemModel.rank = side->m_RankId;
    m.playerViewItemModel.titleId = side->m_TitleId;
    m.playerViewItemModel.ratingPoint = side->m_RatingPoint;
    std::vector<Org> orgs;
    for (int32_t org : side->orgs()) orgs.push_back(static_cast<Org>(org));
    m.deckOrgData = DeckOrgData(orgs);
    m.costGaugeData = DeckDetailCostGaugeModel::Build(side->m_DeckCostData, side->m_DeckMainCostData);
    if (side->m_CardTypeNum) {
      m.minionNum = side->m_CardTypeNum->minionNum();
      m.spellNum = side->m_CardTypeNum->spellNum();
      m.relicNum = side->m_CardTypeNum->relicNum();
    }
  }
  m.isWin = record.m_Win != _reverse;
  m.result = UI::T::_(m.isWin ? "Common_Win2" : "Common_Lose2");
  m.battleId = record.m_Id;
  m.turn = record.m_Turn;
  m.date = TimeData::CreateTimeData(record.m_Date).ToDateTimeStrigMMDD_hhmm();
  m.favorite = _favorite;
  m.disableReplay = _disableReplay;
  return m;
}

ReplayPlayerViewItemModel ReplayPlayerViewItemModel::BuildForDetail(const ReplayBattleData& record, bool _favorite) {
  ReplayPlayerViewItemModel m = Build(record, false, _favorite, false, false);
  m.date = TimeData::CreateTimeData(record.m_Date).ToDatetimeString();
  return m;
}

namespace {

void ReplaySetText(const eng::Ref<eng::ui::Text>& text, const std::string& value) {
  if (eng::ui::Text* t = text.get()) t->SetText(value);
}

}  // namespace

void ReplayPlayerViewItem::Setup(IBehaviour* parent, const ReplayPlayerViewItemModel& _model) {
  Attach(parent);
  model = _model;
  if (!*bound_ && m_FavoriteButton) {
    *bound_ = true;
    eng::Ref<ReplayPlayerViewItem> self(this);
    m_FavoriteButton->onPressFavorite.AddListener([self] {
      if (self) self->onPressFavorite.Invoke();
    });
  }
  if (CommonPlayerViewItem* player = m_PlayerViewItem.get()) {
    // Another player's name is shown as typed, never as markup.
    if (player->m_UserName) player->m_UserName->SetSupportRichText(false);
    player->Setup(this, model.playerViewItemModel);
  }
  if (DeckDetailOrgViewItem* orgs = m_DeckDetailOrgViewItem.get()) orgs->Setup(this, model.deckOrgData);
  if (DeckDetailCostGaugeCollection* curve = m_CostGraf.get()) curve->Setup(model.costGaugeData);
  ReplaySetText(m_MinionNumText, std::to_string(model.minionNum));
  ReplaySetText(m_SpellNumText, std::to_string(model.spellNum));
  ReplaySetText(m_RelicNumText, std::to_string(model.relicNum));
  ReplaySetText(m_Result, model.result);
  for (const auto& shown : m_WinObjects)
    if (shown) shown->SetActive(model.isWin);
  for (const auto& shown : m_LoseObjects)
    if (shown) shown->SetActive(!model.isWin);
  ReplaySetText(m_BattleId, UI::T::_("Home_Replay_BattleID", {model.battleId}));
  ReplaySetText(m_Turn, UI::T::_("Home_Replay_Turn", {model.turn}));
  ReplaySetText(m_Date, model.date);
  if (CommonButtonViewItem* copy = m_CopyButton.get()) copy->Setup(UI::T::_("Common_Copy"));
  if (CommonButtonViewItem* watch = m_ReplayButton.get()) {
    watch->sceneObject().SetActive(!model.disableReplay);
    watch->Setup(UI::T::_("Home_Replay_Do"));
  }
  if (DeckRecipeFavoriteButtonViewItem* favorite = m_FavoriteButton.get()) favorite->Setup(model.favorite, true, false);
}

namespace layouts {

ReplayPlayerViewItem& BuildReplayPlayerItem(eng::PrefabNode node) {
  using namespace detail_layouts;
  auto& item = node.Add<ReplayPlayerViewItem>();
  eng::PrefabNode player = Area(node, "Player", eng::Anchor::TopLeft, {160, -60}, {300, 100});
  item.m_PlayerViewItem = &CreatePlayerPlate(&player.transform());
  item.m_DeckDetailOrgViewItem = &BuildOrgEmblems(Area(node, "Org", eng::Anchor::TopLeft, {420, -60}, {160, 64}));
  item.m_CostGraf = &BuildCostGauge(Area(node, "CostGraf", eng::Anchor::MiddleLeft, {200, -40}, {300, 100}));
  item.m_MinionNumText = &Label(node, "MinionNum", eng::Anchor::BottomLeft, {60, 30}, {80, 30});
  item.m_SpellNumText = &Label(node, "SpellNum", eng::Anchor::BottomLeft, {150, 30}, {80, 30});
  item.m_RelicNumText = &Label(node, "RelicNum", eng::Anchor::BottomLeft, {240, 30}, {80, 30});
  item.m_Result = &Label(node, "Result", eng::Anchor::TopRight, {-120, -30}, {160, 40});
  item.m_WinObjects.emplace_back(&Area(node, "Win", eng::Anchor::TopRight, {-120, -30}, {160, 40}).object());
  item.m_LoseObjects.emplace_back(&Area(node, "Lose", eng::Anchor::TopRight, {-120, -30}, {160, 40}).object());
  item.m_Turn = &Label(node, "Turn", eng::Anchor::TopRight, {-120, -70}, {160, 30});
  item.m_Date = &Label(node, "Date", eng::Anchor::TopRight, {-120, -100}, {240, 30});
  item.m_BattleId = &Label(node, "BattleId", eng::Anchor::BottomRight, {-300, 30}, {260, 30});
  item.m_CopyButton = &Button(node, "CopyButton", eng::Anchor::BottomRight, {-120, 30}, {100, 48}, item,
                              &ReplayPlayerViewItem::OnPressCopy);
  item.m_ReplayButton = &Button(node, "ReplayButton", eng::Anchor::MiddleRight, {-120, 0}, {160, 64}, item,
                                &ReplayPlayerViewItem::OnPressReplay);
  item.m_FavoriteButton =
      &BuildDeckRecipeFavoriteButton(Area(node, "FavoriteButton", eng::Anchor::TopRight, {-40, -40}, {60, 60}));
  return item;
}

}  // namespace layouts

}  // namespace Vantor
