#pragma once
// One page of the deck editor's card list: up to eight cells, each a child presenter over a card cell, with
// the sleeves behind them, the page's slide animation, and the fly-out of a card that went into the deck.
// The editor makes a new page for every page change and sends the old one out.

#include <cstdint>
#include <memory>
#include <vector>

#include "assets/ManagedPrefab.h"
#include "core/korvet/MaskFlag.h"
#include "features/deck/editor/DeckEditCardView.h"
#include "features/deck/model/DeckEditCardViewItemData.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Fresh.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Event.h"
#include "ui/events/UIEvent.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/view/ViewBase.h"
#include "ui/widgets/ScrollViewNoItem.h"

namespace eng::anim {
class Animator;
}

namespace Vantor {

using DeckEditItem = std::shared_ptr<DeckEditCardViewItemData>;
using DeckEditItems = std::vector<DeckEditItem>;

// One card list cell (Deck_Edit_Card).
class DeckEditCardPresenter : public UIPresenter<DeckEditCardView> {
 public:
  static constexpr const char* kViewAsset = "UIDeck_Edit_CardListItem";

  using UIPresenter::UIPresenter;

  void Setup(UIPresenterBase* deckEditPresenter, DeckEditItem data, eng::Transform* contentsArea);
  void OnLoaded(DeckEditCardView& view) override;
  bool IsSameCard(const DeckEditCardViewItemData* other) const;
  // Keeps `data` when given; redraws the view with the held item.
  void Reload(DeckEditItem data = nullptr);
  // The view and everything the cell loads (its card face) are there.
  bool IsCellLoaded();

  const DeckEditItem& data() const { return data_; }

  UIEvent::OnPressCard onPressCard;
  UIEvent::OnPressCard onDragStart;
  UIEvent::OnPressCard onDragEnd;

 private:
  DeckEditItem data_;
  eng::Ref<eng::Transform> contentsArea_;
  NodeRef<UIPresenterBase> deckEditPresenter_;
};

struct DeckEditCardListViewModel {
  enum class InAnimationType : int32_t { LeftIn = 0, RightIn = 1 };
  InAnimationType inAnimationType = InAnimationType::RightIn;
  DeckEditItems cardViewItemData;  // the page's items, at most eight
};

// The page's animator front: "LeftIn" and "RightIn" clear the pending triggers first, "LoadComplete", "Prev"
// and "Next" do not.
class DeckEditCardListAnimation : public eng::ComponentT<DeckEditCardListAnimation, DeckEditAnimatorFront> {
 public:
  static const int32_t leftInTrigger;
  static const int32_t rightInTrigger;
  static const int32_t loadCompleteTrigger;
  static const int32_t prevTrigger;
  static const int32_t nextTrigger;

  DeckEditCardListAnimation() = default;
  DeckEditCardListAnimation(const DeckEditCardListAnimation&) = default;

  void LeftIn() { PlayTrigger(leftInTrigger, true); }
  void RightIn() { PlayTrigger(rightInTrigger, true); }
  void LoadComplete() { PlayTrigger(loadCompleteTrigger, false); }
  void Prev() { PlayTrigger(prevTrigger, false); }
  void Next() { PlayTrigger(nextTrigger, false); }
  // The current state of layer 0 is "Close".
  bool IsClosed();
  // The current state of layer 0 has played through (true without an animator).
  bool IsPlayedThrough();
};

class DeckEditCardListView : public eng::ComponentT<DeckEditCardListView, ViewBase> {
 public:
  DeckEditCardListView() = default;
  DeckEditCardListView(const DeckEditCardListView& other);

  // The sleeve behind each cell (sleeve 1 for 0) and the no-items panel of an empty page.
  void Setup(const DeckEditCardListViewModel& model);
  ManagedPrefab<>& sleevePrefab(size_t index);

  std::vector<eng::Ref<eng::Transform>> m_cardAnchors;
  std::vector<eng::Ref<eng::Transform>> m_cardSleeveAnchors;
  eng::Ref<DeckEditCardListAnimation> m_Animator;
  eng::Ref<ScrollViewNoItem> m_NoItem;

 private:
  eng::Fresh<std::vector<std::unique_ptr<ManagedPrefab<>>>> sleeves_;
};

// The page (Deck_Edit_CardList), a child of the editor at the editor view's card list anchor.
class DeckEditCardListPresenter : public UIPresenter<DeckEditCardListView> {
 public:
  static constexpr const char* kViewAsset = "deckeditcardlist";
  static constexpr int32_t displayItemMax = 8;
  enum class State : int32_t { Main = 0, SlideIn = 1, Open = 2, Prev = 3, Next = 4, ToDeck = 5 };
  enum class Flag : uint32_t { None = 0, SlideIn = 1, Open = 2, Prev = 4, Next = 8, ToDeck = 16 };
  using DeckEditCardListPresenterFlag = Korvet::MaskFlag<Flag>;
  using ItemEvent = eng::ui::Event<DeckEditItem>;

  using UIPresenter::UIPresenter;

  void Setup(UIPresenterBase* deckEditPresenter, std::shared_ptr<DeckEditCardListViewModel> model);
  void OnLoaded(DeckEditCardListView& view) override;
  void OnUpdateSelect(SubState& state) override;

  void Next() { flag.AddFlag(Flag::Next); }
  void Prev() { flag.AddFlag(Flag::Prev); }
  void ToDeck(DeckEditItem data);
  // Page requests wait while this is true: the page is loading or not in its main state.
  bool IsWait() const;
  void OnChangeCardViewAll(const DeckEditItems& items);
  void OnChangeCardViewAll(const DeckEditItem& replaceData);
  void ReplaceData(const DeckEditItem& replaceData);
  void OnChangeCardViewSelectOff();

  const std::shared_ptr<DeckEditCardListViewModel>& model() const { return model_; }
  const std::vector<NodeRef<DeckEditCardPresenter>>& cells() const { return cells_; }
  const DeckEditItem& toDeckData() const { return toDeckData_; }

  ItemEvent onPressDeckItemEvent;
  ItemEvent onDragDeckItemEvent;
  ItemEvent onDropDeckItemEvent;
  DeckEditCardListPresenterFlag flag;

 private:
  void CreateDeckEditCard(size_t index, eng::Transform* anchor);
  void ShowAnchors();
  bool CellsLoaded();
  void PlayToDeck();
  DeckEditItem ItemAt(size_t index) const;

  std::shared_ptr<DeckEditCardListViewModel> model_;
  DeckEditItem toDeckData_;
  std::vector<NodeRef<DeckEditCardPresenter>> cells_;
  NodeRef<UIPresenterBase> deckEditPresenter_;
};

}  // namespace Vantor
