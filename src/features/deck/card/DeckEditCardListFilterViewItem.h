#pragma once
// The bar above a card list (the deck editor's and the owned-card browser's): owned or all cards, printed or
// faction costs, the search text with its reset, the card filter button and the mark that a filter is
// active. It only raises events; its holder's presenter acts on them.

#include <cstdint>
#include <string>

#include "core/korvet/nsInputFieldView.h"
#include "core/tree/UIBaseBehaviour.h"
#include "features/deck/card/DeckCardFilterViewModel.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Event.h"
#include "ui/widgets/CommonButtonViewItem.h"
#include "ui/widgets/CommonToggleViewItem.h"

namespace eng {
class PrefabNode;
}

namespace Vantor {

class DeckEditCardListFilterViewItem : public eng::ComponentT<DeckEditCardListFilterViewItem, UIBaseBehaviour> {
 public:
  enum class DeckEditCardListMenuEvent : int32_t {
    HasCardDisplayFilter = 0,
    AllCardDisplayFilter = 1,
    OrgCostDisplayFilter = 2,
    OriginalCostDisplayFilter = 3,
    FilterMenu = 4,
    ResetSarch = 5,
  };

  // The toggles keep their own state; `mainFilterType` is not read.
  void Setup(MainFilterType mainFilterType, bool isRefreshInputFieldView, bool isFilterEanble);
  bool IsDispHaveCard() const;

  // Bound to both the owned-cards and the all-cards toggle: only a toggle turning on counts.
  void OnPressHasCardDisplayFilter(bool isOn);
  void OnPressManaCostDisplayFilter(bool isOn);
  void OnPressFilterMenu() { onPressDeckEditCardListMenu.Invoke(DeckEditCardListMenuEvent::FilterMenu); }
  // Empties the field (which reports the empty text), then raises ResetSarch.
  void OnPressResetSarch();

  eng::Ref<eng::ui::Toggle> m_haveCardToggle;
  eng::Ref<eng::ui::Toggle> m_allCardToggle;
  eng::Ref<CommonToggleViewItem> m_manaCostToggle;
  eng::Ref<Korvet::nsInputFieldView> m_sarchCardInputFieldView;
  eng::Ref<CommonButtonViewItem> m_ResetButton;
  eng::Ref<eng::SceneObject> m_FilterEnableObject;

  eng::ui::Event<DeckEditCardListMenuEvent> onPressDeckEditCardListMenu;
  eng::ui::Event<std::string> onPressSarchCard;
};

namespace layouts {
// The bar on `root`: the two display toggles in a group (owned on), the cost toggle, the search field, its
// reset button, the filter button and the active mark.
DeckEditCardListFilterViewItem& DeckEditCardListFilterBar(eng::PrefabNode root);
}  // namespace layouts

}  // namespace Vantor
