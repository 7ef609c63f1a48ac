#pragma once
// The deck contents screen (Deck_Contents): a whole deck read-only, one card face per copy sorted by sort id,
// with its name, factions, counts, cost curve and expansions; a tapped card opens the card detail over all
// the copies. It answers nothing but the default close answer.

#include <cstdint>
#include <memory>
#include <vector>

#include "assets/ManagedCard.h"
#include "assets/ManagedPrefab.h"
#include "cards/CardDetailViewModel.h"
#include "cards/DeckDetailWidgets.h"
#include "core/korvet/MaskFlag.h"
#include "features/deck/card/CardCellTurn.h"
#include "features/deck/model/DeckDetailViewModel.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/Text.h"
#include "ui/events/UIEvent.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/view/AnimatorView.h"
#include "ui/widgets/ScrollItemBase.h"
#include "ui/widgets/ScrollViewBase.h"

namespace eng {
class PrefabRegistry;
}

namespace Vantor {

struct DeckContentsScrollCellData {
  std::shared_ptr<CardDetailViewModel> cardDetailViewModel;
  int32_t sleeveId = 0;  // the deck's sleeve; 0 is sleeve 1
};

class DeckContentsScrollViewItem
    : public eng::ComponentT<DeckContentsScrollViewItem, CardFaceCell<DeckContentsScrollCellData>> {
 public:
  using ScrollItemBase::Setup;
  void OnSetup(const DeckContentsScrollCellData& data) override { Setup(data); }
  void Setup(const DeckContentsScrollCellData& data);
};

class DeckContentsScrollView
    : public eng::ComponentT<DeckContentsScrollView, ScrollViewBase<DeckContentsScrollViewItem, DeckContentsScrollCellData>> {
 public:
  UIEvent::OnPressCard& onPressCard() { return m_OnPressCard; }

 protected:
  void OnPressUIItem(ScrollItemBase<DeckContentsScrollCellData>* item) override;

 private:
  UIEvent::OnPressCard m_OnPressCard;
};

class DeckContentsView : public eng::ComponentT<DeckContentsView, AnimatorView> {
 public:
  void Setup(IBehaviour* parent, std::shared_ptr<DeckDetailViewModel> model,
             const std::vector<std::shared_ptr<CardDetailViewModel>>& cards);
  // Bound to the close button.
  void OnPressClose() { m_OnPressClose.Invoke(); }

  std::shared_ptr<DeckDetailViewModel> model;
  eng::Ref<eng::ui::Text> m_deckName;
  eng::Ref<DeckDetailOrgViewItem> m_OrgViewItem;
  eng::Ref<eng::ui::Text> m_CardNum;
  eng::Ref<eng::ui::Text> m_CardNumMax;
  eng::Ref<eng::ui::Text> m_MinionNum;
  eng::Ref<eng::ui::Text> m_SpellNum;
  eng::Ref<eng::ui::Text> m_RericNum;
  eng::Ref<DeckDetailCostGaugeCollection> m_CostGraf;
  eng::Ref<DeckDetailExpansionCollection> m_UseExpansionImages;
  eng::Ref<eng::Transform> m_CardPlacementContent;
  eng::Ref<DeckContentsScrollView> m_deckSelectDetailScrollView;
  UIEvent::OnPressCard m_OnPressCard;
  eng::ui::Event<> m_OnPressClose;

 private:
  eng::Transient<bool> listening_;
};

class DeckContentsPresenter : public UIPresenter<DeckContentsView> {
 public:
  static constexpr const char* kViewAsset = "common_deckdetail_fullscreen";
  enum class Flag : uint32_t { None = 0, OnPressCardDetail = 1 };
  enum class State : int32_t { Select = 0, CardDetail = 1 };

  using UIPresenter::UIPresenter;

  void Setup(std::shared_ptr<DeckDetailViewModel> model);
  void OnLoaded(DeckContentsView& view) override;
  void OnUpdateSelect(SubState& state) override;

  // One model per copy of every row the master data holds, by ascending sort id.
  static std::vector<std::shared_ptr<CardDetailViewModel>> BuildCards(const DeckDetailViewModel& model);

  std::shared_ptr<DeckDetailViewModel> model;
  std::vector<std::shared_ptr<CardDetailViewModel>> cards;
  std::shared_ptr<CardDetailViewModel> selectCardDetailViewModel;
  Korvet::MaskFlag<Flag> flag;

 private:
  void OpenCardDetail();
};

// "common_deckdetail_fullscreen" under the UI parts path.
void RegisterDeckContentsLayout(eng::PrefabRegistry& registry);

}  // namespace Vantor
