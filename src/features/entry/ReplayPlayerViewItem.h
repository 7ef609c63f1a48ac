#pragma once
// One side of a replay entry as every replay screen draws it: the player, the deck summary, the result,
// turns, date and battle id, and the copy, watch and favourite buttons.

#include <cstdint>
#include <string>
#include <vector>

#include "battle/flow/ReplayBattleData.h"
#include "cards/DeckDetailCostGaugeModel.h"
#include "data/player/DeckOrgData.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "core/tree/UIBaseBehaviour.h"
#include "ui/layouts/ReadableLayouts.h"
#include "ui/widgets/CommonButtonViewItem.h"
#include "ui/widgets/CommonPlayerViewItem.h"

namespace Vantor {

class DeckDetailCostGaugeCollection;
class DeckDetailOrgViewItem;
class DeckRecipeFavoriteButtonViewItem;

struct ReplayPlayerViewItemModel {
  CommonPlayerViewItemModel playerViewItemModel;
  DeckOrgData deckOrgData;
  DeckDetailCostGaugeModel costGaugeData;
  int32_t minionNum = 0;
  int32_t spellNum = 0;
  int32_t relicNum = 0;
  bool isWin = false;
  std::string result;
  int64_t battleId = 0;
  int32_t turn = 0;
  std::string date;
  bool favorite = false;
  bool disableReplay = false;

  // The record's own side when `_self`, else the opponent's; the result reversed when `_reverse`; date
  // "MM/DD hh:mm".
  static ReplayPlayerViewItemModel Build(const ReplayBattleData& record, bool _self, bool _favorite,
                                         bool _disableReplay, bool _reverse);
  // The opponent's side with the record's own result, date "YYYY-MM-DD hh:mm:ss".
  static ReplayPlayerViewItemModel BuildForDetail(const ReplayBattleData& record, bool _favorite);
};

class ReplayPlayerViewItem : public eng::ComponentT<ReplayPlayerViewItem, UIBaseBehaviour> {
 public:
  // Every part may be missing from a layout; what is there is filled.
  void Setup(IBehaviour* parent, const ReplayPlayerViewItemModel& _model);

  // Bound to the buttons by the layout.
  void OnPressCopy() { onPressCopy.Invoke(); }
  void OnPressReplay() { onPressReplay.Invoke(); }

  eng::Ref<CommonPlayerViewItem> m_PlayerViewItem;
  eng::Ref<DeckDetailOrgViewItem> m_DeckDetailOrgViewItem;
  eng::Ref<DeckDetailCostGaugeCollection> m_CostGraf;
  eng::Ref<eng::ui::Text> m_MinionNumText;
  eng::Ref<eng::ui::Text> m_SpellNumText;
  eng::Ref<eng::ui::Text> m_RelicNumText;
  eng::Ref<eng::ui::Text> m_Result;
  eng::Ref<eng::ui::Text> m_Turn;
  eng::Ref<eng::ui::Text> m_Date;
  eng::Ref<eng::ui::Text> m_BattleId;
  std::vector<eng::Ref<eng::SceneObject>> m_WinObjects;
  std::vector<eng::Ref<eng::SceneObject>> m_LoseObjects;
  eng::Ref<CommonButtonViewItem> m_CopyButton;
  eng::Ref<CommonButtonViewItem> m_ReplayButton;
  eng::Ref<DeckRecipeFavoriteButtonViewItem> m_FavoriteButton;
  ReplayPlayerViewItemModel model;

  eng::ui::Event<> onPressCopy;
  eng::ui::Event<> onPressReplay;
  eng::ui::Event<> onPressFavorite;

 private:
  eng::Transient<bool> bound_;
};

namespace layouts {

// Which buttons of the widget a screen has: the detail starts and marks from its own, the Other rows only watch.
struct ReplayPlayerItemParts {
  bool watch = true;
  bool favorite = true;
};

// The widget laid out for an area of about 640 x 340: the player, result and turns at the top, the deck's
// factions, counts and cost curve in the middle, id, copy and watch at the bottom.
ReplayPlayerViewItem& BuildReplayPlayerItem(eng::PrefabNode node, ReplayPlayerItemParts parts = {});
inline constexpr float kReplayPlayerItemHeight = 340;

}  // namespace layouts

}  // namespace Vantor
