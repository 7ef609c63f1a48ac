/*
 * Turns a battle record into display data, lays out the widget and fills it. Build picks one
 * player's side and works out result, counts and date; Setup copies that model into the parts that
 * exist. BuildReplayPlayerItem creates those parts and stores references to them in the item,
 * leaving out the buttons a screen does not want. Setup has to run after the layout, since it is
 * what writes the values and the copy and watch labels.
 */
#include "features/entry/ReplayPlayerViewItem.h"

#include <string>
#include <utility>
#include <vector>

#include "assets/T.h"
#include "cards/DeckDetailWidgets.h"
#include "core/korvet/TimeData.h"
#include "features/deck/detail/CardDetailLayoutParts.h"
#include "features/deck/recipe/DeckRecipeContentViewItem.h"
#include "platform/engine/ui/Controls.h"
#include "platform/kits/loc/LocalizedText.h"
#include "ui/layouts/ItemLayouts.h"

namespace Vantor {

ReplayPlayerViewItemModel ReplayPlayerViewItemModel::Build(const ReplayBattleData& record, bool _self, bool _favorite,
                                                           bool _disableReplay, bool _reverse) {
  ReplayPlayerViewItemModel m;
  // A record may lack this side. Then name, deck, costs and counts keep their defaults, while
  // result, id, turn and date are still filled from the record.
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
    // The type counts are optional on their own; without them the three numbers stay 0 even though
    // the player is known.
    if (side->m_CardTypeNum) {
      m.minionNum = side->m_CardTypeNum->minionNum();
      m.spellNum = side->m_CardTypeNum->spellNum();
      m.relicNum = side->m_CardTypeNum->relicNum();
    }
  }
  // Works as an exclusive or: a won record gives true unreversed and false reversed, a lost one
  // gives false and then true. The result text below depends on it, so it is set first.
  m.isWin = record.m_Win != _reverse;
  m.result = UI::T::_(m.isWin ? "Common_Win2" : "Common_Lose2");
  m.battleId = record.m_Id;
  m.turn = record.m_Turn;
  // The short form has no year; BuildForDetail replaces it with the full one.
  m.date = TimeData::CreateTimeData(record.m_Date).ToDateTimeStrigMMDD_hhmm();
  m.favorite = _favorite;
  m.disableReplay = _disableReplay;
  return m;
}

// Builds on the list version so that both show the same data, then overwrites the date. Passing
// false for _disableReplay keeps a watch button visible if the layout has one.
ReplayPlayerViewItemModel ReplayPlayerViewItemModel::BuildForDetail(const ReplayBattleData& record, bool _favorite) {
  ReplayPlayerViewItemModel m = Build(record, false, _favorite, false, false);
  m.date = TimeData::CreateTimeData(record.m_Date).ToDatetimeString();
  return m;
}

namespace {

// Lets Setup write to a text the layout may not have; an empty reference is skipped.
void ReplaySetText(const eng::Ref<eng::ui::Text>& text, const std::string& value) {
  if (eng::ui::Text* t = text.get()) t->SetText(value);
}

}  // namespace

// Can be called again with another model: the values are overwritten, and the favourite listener
// is added just once.
void ReplayPlayerViewItem::Setup(IBehaviour* parent, const ReplayPlayerViewItemModel& _model) {
  Attach(parent);
  model = _model;
  // The mark is set only when there is a button to bind, so a Setup that ran before the button
  // existed does not block binding later. Without the mark, each further Setup would add a
  // listener and one press would fire several times.
  if (!*bound_ && m_FavoriteButton) {
    *bound_ = true;
    // The lambda holds a Ref and tests it before use, so it does not rely on a bare `this`
    // pointer.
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
  // Both groups are set on each call, so an item reused for a lost battle after a won one does not
  // keep its old mark.
  for (const auto& shown : m_WinObjects)
    if (shown) shown->SetActive(model.isWin);
  for (const auto& shown : m_LoseObjects)
    if (shown) shown->SetActive(!model.isWin);
  ReplaySetText(m_BattleId, UI::T::_("Home_Replay_BattleID", {model.battleId}));
  ReplaySetText(m_Turn, UI::T::_("Home_Replay_Turn", {model.turn}));
  ReplaySetText(m_Date, model.date);
  if (CommonButtonViewItem* copy = m_CopyButton.get()) copy->Setup(UI::T::_("Common_Copy"));
  if (CommonButtonViewItem* watch = m_ReplayButton.get()) {
    // A replay that may not be watched hides the whole button; it is not merely greyed out.
    watch->sceneObject().SetActive(!model.disableReplay);
    watch->Setup(UI::T::_("Home_Replay_Do"));
  }
  if (DeckRecipeFavoriteButtonViewItem* favorite = m_FavoriteButton.get()) favorite->Setup(model.favorite, true, false);
}

namespace layouts {

// Adds the component first, because the buttons below bind to its methods. A part switched off in
// `parts` leaves its reference empty, which Setup accepts. Names given to nodes here are
// identifiers; visible words come from phrase keys.
ReplayPlayerViewItem& BuildReplayPlayerItem(eng::PrefabNode node, ReplayPlayerItemParts parts) {
  using namespace detail_layouts;
  using eng::ui::TextAnchor;
  auto& item = node.Add<ReplayPlayerViewItem>();

  // The player: avatar, name, rank and rating; the rank reads as its name (no picture over the texts).
  eng::PrefabNode player = Area(node, "Player", eng::Anchor::TopLeft, {155, -50}, {290, 90});
  CommonPlayerViewItem& plate = CreatePlayerLine(&player.transform());
  item.m_PlayerViewItem = &plate;

  // The result on its own coloured mark, the turns and the date under it.
  const eng::Vector2 resultAt{-70, -30}, resultSize{120, 44};
  eng::PrefabNode win = Area(node, "Win", eng::Anchor::TopRight, resultAt, resultSize);
  win.Add<eng::ui::Image>().SetColor(eng::Color(0.15f, 0.45f, 0.2f, 1));
  item.m_WinObjects.emplace_back(&win.object());
  eng::PrefabNode lose = Area(node, "Lose", eng::Anchor::TopRight, resultAt, resultSize);
  lose.Add<eng::ui::Image>().SetColor(eng::Color(0.5f, 0.15f, 0.15f, 1));
  item.m_LoseObjects.emplace_back(&lose.object());
  item.m_Result = &ReadableText(node, "Result", eng::Anchor::TopRight, resultAt, resultSize, 26, TextAnchor::MiddleCenter);
  item.m_Turn = &ReadableText(node, "Turn", eng::Anchor::TopRight, {-70, -76}, {120, 30}, 18, TextAnchor::MiddleRight);
  item.m_Date = &ReadableText(node, "Date", eng::Anchor::TopRight, {-235, -76}, {190, 30}, 16, TextAnchor::MiddleRight);
  // The item's press event is wired to this button in Setup, not here.
  if (parts.favorite) {
    eng::PrefabNode favorite = Area(node, "FavoriteButton", eng::Anchor::TopRight, {-235, -30}, {190, 44});
    item.m_FavoriteButton = &BuildDeckRecipeFavoriteButton(favorite);
    // Each state says what a press does.
    const std::pair<const char*, const char*> states[] = {{"FavoriteOffButton", "Home_Replay_Regist_Favorite"},
                                                          {"FavoriteOnButton", "Home_Replay_Unregist_Favorite"}};
    for (const auto& [name, phrase] : states) {
      // The names must match the children that BuildDeckRecipeFavoriteButton creates. One that is
      // not found is skipped and simply gets no colour or label.
      eng::Transform* state = favorite.transform().Find(name);
      if (!state) continue;
      eng::PrefabNode stateNode(state->sceneObject());
      stateNode.Get<eng::ui::Image>().SetColor(kButtonColor);
      ReadableText(stateNode, "Label", eng::Anchor::StretchAll, {0, 0}, {-8, 0}, 18, TextAnchor::MiddleCenter, phrase);
    }
  }

  // The deck: factions, the three counts under their names, the cost curve on the right.
  item.m_DeckDetailOrgViewItem = &BuildOrgEmblems(Area(node, "Org", eng::Anchor::TopLeft, {110, -140}, {200, 64}));
  // The order matters twice: it sets the rows from top to bottom, and the indices into `numbers`
  // below rely on it.
  const std::pair<const char*, const char*> counts[] = {
      {"Minion", "Card_Type_Minion"}, {"Spell", "Card_Type_Spell"}, {"Relic", "Card_Type_Relic"}};
  std::vector<eng::ui::Text*> numbers;
  // Each row is 28 high and moves y down by 28, so the rows sit at -192, -220 and -248 without a
  // gap.
  float y = -192;
  for (const auto& [name, phrase] : counts) {
    ReadableText(node, std::string(name) + "Caption", eng::Anchor::TopLeft, {70, y}, {120, 28}, 16, TextAnchor::MiddleLeft,
               phrase);
    // Captions are fixed here by their phrase, while the numbers start without one and are written
    // by Setup.
    numbers.push_back(&ReadableText(node, std::string(name) + "Num", eng::Anchor::TopLeft, {165, y}, {60, 28}, 18,
                                  TextAnchor::MiddleRight));
    y -= 28;
  }
  // Indices follow `counts`: 0 is Minion, 1 is Spell, 2 is Relic. Reordering that array without
  // changing these lines would show counts under the wrong names.
  item.m_MinionNumText = numbers[0];
  item.m_SpellNumText = numbers[1];
  item.m_RelicNumText = numbers[2];
  item.m_CostGraf = &BuildCostGauge(Area(node, "CostGraf", eng::Anchor::TopRight, {-220, -180}, {420, 160}));

  // The id, its copy button and the watch button along the bottom.
  item.m_BattleId =
      &ReadableText(node, "BattleId", eng::Anchor::BottomLeft, {115, 38}, {210, 36}, 16, TextAnchor::MiddleLeft);
  // A press calls OnPressCopy, which just raises the item's event; copying the id is left to
  // whoever listens. The label arrives with Setup.
  item.m_CopyButton = &StyleLabelledButton(Button(node, "CopyButton", eng::Anchor::BottomRight, {-240, 38}, {120, 52},
                                                item, &ReplayPlayerViewItem::OnPressCopy));
  // Without this part nothing is created, so model.disableReplay has no effect on such a widget.
  if (parts.watch)
    item.m_ReplayButton = &StyleLabelledButton(Button(node, "ReplayButton", eng::Anchor::BottomRight, {-85, 38},
                                                    {150, 56}, item, &ReplayPlayerViewItem::OnPressReplay));
  return item;
}

}  // namespace layouts

}  // namespace Vantor
