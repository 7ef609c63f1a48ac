#pragma once
// Crafting the cards a shared deck needs and the player lacks, in one call: the card list the shared deck
// screens show (cells that mark key cards or grey the missing copies), the offer that lists the missing cards
// with their price in dust, and the connection state that asks through the offer and sends "deck/generate_shared".

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cards/CardDetailViewModel.h"
#include "core/korvet/MaskFlag.h"
#include "data/player/TDeckCard.h"
#include "features/deck/card/CardCellTurn.h"
#include "data/connection/ConnectionStateBase.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/Text.h"
#include "ui/events/UIEvent.h"
#include "ui/presenter/ScreenAnswer.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/view/ViewBase.h"
#include "ui/widgets/ScrollViewBase.h"

namespace eng {
class PrefabRegistry;
class PrefabNode;
}  // namespace eng

namespace Vantor {

class ICard;

enum class DeckRecipeCardFilterType : int32_t { DeckCheck = 0, NotEnoughCard = 1 };

// One cell of a shared deck's card list. The screens keep the cells and change them in place (key card marks,
// the filter), then redraw the pooled items.
struct DeckRecipeCardListScrollViewItemData {
  std::shared_ptr<const ICard> card;
  int32_t num = 0;
  bool isSelect = false;
  int32_t notEnoughNum = 0;
  DeckRecipeCardFilterType filterType = DeckRecipeCardFilterType::DeckCheck;

  bool isDispNotEnough() const { return notEnoughNum >= 1 && filterType == DeckRecipeCardFilterType::NotEnoughCard; }
};
using DeckRecipeCardCell = std::shared_ptr<DeckRecipeCardListScrollViewItemData>;

class DeckRecipeCardListScrollViewItem
    : public eng::ComponentT<DeckRecipeCardListScrollViewItem, CardFaceCell<DeckRecipeCardCell>> {
 public:
  static constexpr const char* kNormalTrigger = "Normal";
  static constexpr const char* kSelectTrigger = "Select";

  DeckRecipeCardListScrollViewItem() = default;
  DeckRecipeCardListScrollViewItem(const DeckRecipeCardListScrollViewItem& other)
      : ComponentT(other), m_Animator(other.m_Animator), m_NotEnoughArea(other.m_NotEnoughArea),
        m_NotEnoughText(other.m_NotEnoughText) {}

  // A new card turns in; the same card bound again only changes its grey state.
  void OnSetup(const DeckRecipeCardCell& data) override;
  // The card id the cell shows, 0 for none.
  int32_t shownCardId() const { return shownCardId_; }

  eng::Ref<eng::anim::Animator> m_Animator;
  eng::Ref<eng::SceneObject> m_NotEnoughArea;
  eng::Ref<eng::ui::Text> m_NotEnoughText;

 private:
  int32_t shownCardId_ = 0;
};

class DeckRecipeCardListScrollView
    : public eng::ComponentT<DeckRecipeCardListScrollView,
                             ScrollViewBase<DeckRecipeCardListScrollViewItem, DeckRecipeCardCell>> {
 public:
  // A press on a cell with a card: its detail model (Type_03, greyed when the missing copies show).
  UIEvent::OnPressCard onPressCard;

 protected:
  void OnPressUIItem(ScrollItemBase<DeckRecipeCardCell>* item) override;
};

class DeckRecipeCardGenerateViewModel {
 public:
  using Rows = std::vector<std::shared_ptr<PlayerData::TDeckCard>>;
  // Rows whose card the master data lacks are left out.
  static std::shared_ptr<DeckRecipeCardGenerateViewModel> Build(const Rows& cards);
  bool IsEnableGenerateCards() const { return afterAmount >= 0 && notGenerateCards.empty(); }

  std::vector<DeckRecipeCardCell> cards;
  std::vector<std::shared_ptr<const ICard>> notGenerateCards;
  int64_t generateCost = 0;
  int64_t preAmount = 0;
  int64_t afterAmount = 0;
};

class DeckRecipeCardGenerateView : public eng::ComponentT<DeckRecipeCardGenerateView, ViewBase> {
 public:
  DeckRecipeCardGenerateView() = default;
  DeckRecipeCardGenerateView(const DeckRecipeCardGenerateView& other)
      : ComponentT(other), m_CardListScrollView(other.m_CardListScrollView), m_GenerateCost(other.m_GenerateCost),
        m_PreAmount(other.m_PreAmount), m_AfterAmount(other.m_AfterAmount), m_GenerateButton(other.m_GenerateButton) {}

  void Setup(IBehaviour* parent, const DeckRecipeCardGenerateViewModel& model);
  void OnPressGenerate() { onPressGenerate.Invoke(); }
  void OnPressNotGenerate() { onPressNotGenerate.Invoke(); }
  void OnPressClose() { onPressClose.Invoke(); }

  eng::Ref<DeckRecipeCardListScrollView> m_CardListScrollView;
  eng::Ref<eng::ui::Text> m_GenerateCost;
  eng::Ref<eng::ui::Text> m_PreAmount;
  eng::Ref<eng::ui::Text> m_AfterAmount;
  eng::Ref<eng::ui::Button> m_GenerateButton;
  eng::ui::Event<> onPressGenerate;
  eng::ui::Event<> onPressNotGenerate;
  eng::ui::Event<> onPressClose;
  UIEvent::OnPressCard onPressCard;

 private:
  eng::Transient<bool> listening_;
};

class DeckRecipeCardGeneratePresenter : public UIPresenter<DeckRecipeCardGenerateView> {
 public:
  static constexpr const char* kViewAsset = "UIDeck_RecipeCardGenerate_FullScreen";
  static constexpr size_t kNamedCardMax = 12;
  enum class Flag : uint32_t { None = 0, OnPressCard = 1 };
  enum class State : int32_t { Warning = 0, Wait = 1, CardDetail = 2 };

  using UIPresenter::UIPresenter;

  void Setup(DeckRecipeCardGenerateViewModel::Rows deckCards);
  void OnLoaded(DeckRecipeCardGenerateView& view) override;
  void OnUpdateSelect(SubState& state) override;

  // The warning's text argument: the names, one per line, at most kNamedCardMax, then "...".
  static std::string NotGenerateNames(const std::vector<std::shared_ptr<const ICard>>& cards);

  DeckRecipeCardGenerateViewModel::Rows deckCards;
  std::shared_ptr<DeckRecipeCardGenerateViewModel> model;
  std::optional<CardDetailViewModel> selectCard;
  Korvet::MaskFlag<Flag> flag;

 private:
  void Answer(int32_t answerType);
  ScreenAnswer m_Child;
};

// Asks through the offer, then crafts every missing copy. Canceled with `notGenerate` true when the player
// goes on without crafting, false when the offer was closed.
class DeckGenerateSharedState : public ConnectionStateBase {
 public:
  DeckGenerateSharedState(IBehaviour* parent, std::string deck_code, DeckRecipeCardGenerateViewModel::Rows missing_cards);
  void ModifyParameter(ConnectionBase& record) override;
  ConfirmResult ConfirmAction(SubState& child) override;
  bool CompleteAction(SubState& child) override;
  bool ErrorAction(SubState& child, ResponseStatus status) override;

  std::string deck_code;
  DeckRecipeCardGenerateViewModel::Rows missing_cards;
  bool notGenerate = false;

 private:
  ScreenAnswer m_Offer;
};

// What an opener of the crafting offer does once its call has ended: build the deck (crafted, or going on
// without crafting), wait for the player again (the offer closed), or close its own screen (the call failed).
enum class GenerateSharedOutcome { Running, Build, Wait, Close };
// The outcome of `state`, which is killed and cleared once it has ended; a state gone counts as Wait.
GenerateSharedOutcome TakeGenerateSharedOutcome(NodeRef<DeckGenerateSharedState>& state);

// Opens the card detail at DECK_RECIPE over `opener` (whose select state returns to `back`) on `selected` shown as
// its entry among `models` (the first of the same card), or alone when the list lacks it.
void OpenRecipeCardDetail(UIPresenterBase& opener, int back, const CardDetailViewModel& selected,
                          const std::vector<CardDetailViewModel>& models);

namespace layouts {
// A pooled grid of shared deck card cells on `node` (sleeve and card anchors, select animator, not-enough area).
DeckRecipeCardListScrollView& BuildDeckRecipeCardList(eng::PrefabNode node);
}  // namespace layouts

// "UIDeck_RecipeCardGenerate_FullScreen" under the UI view path.
void RegisterDeckRecipeCardGenerateLayout(eng::PrefabRegistry& registry);

}  // namespace Vantor
