/*
 * Divides one screen into a view model, a view and a presenter. The view turns button presses and
 * toggle changes into events and holds the widgets; the presenter declares what those presses lead
 * to, as a mask of flags and a set of states with update methods. The view model ties one deck
 * record to a filter type, the card cells and the cards that are lacking, and is what the view's
 * Setup takes. A change of filter travels from a toggle through the view's event as a filter type,
 * and the view takes it back through ChangeFilter.
 */
#pragma once
// The full-screen view of one shared deck (Deck_RecipeDetail): its cell, its card list with the copies the player
// lacks, the price of crafting them and its code; making an own deck from it (crafting first when the player
// wants), withdrawing it when it is the player's own, the author's other shared decks, like, favourite, copying
// the code, and the card detail of any card.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "cards/CardDetailViewModel.h"
#include "core/korvet/MaskFlag.h"
#include "data/player/TDeckCard.h"
#include "features/deck/recipe/DeckRecipeCardGenerate.h"
#include "features/deck/recipe/DeckRecipeConnectionStates.h"
#include "features/deck/recipe/DeckRecipeContentViewItem.h"
#include "features/deck/recipe/DeckRecipeContentViewItemModel.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Fresh.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/Text.h"
#include "ui/presenter/ScreenAnswer.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/view/ViewBase.h"
#include "ui/widgets/CommonToggleViewItem.h"

namespace eng {
// A forward declaration is enough, since the registry appears here only as a reference parameter.
class PrefabRegistry;
}

namespace Vantor {

struct DeckRecipeDetailViewModel {
  static std::shared_ptr<DeckRecipeDetailViewModel> Build(DeckRecipeModelPtr contentModel,
                                                          DeckRecipeCardFilterType filterType);
  // Σ buy point × missing copies over `notEnoughCards`; rows whose card the master data lacks cost nothing.
  int64_t GenerateCost() const;

  DeckRecipeModelPtr contentModel;
  std::vector<DeckRecipeCardCell> cards;
  DeckRecipeCardFilterType filterType = DeckRecipeCardFilterType::DeckCheck;
  // The rows GenerateCost adds up. Two missing copies at 100 points and one at 30 make 2 × 100 + 1
  // × 30 = 230.
  std::vector<std::shared_ptr<PlayerData::TDeckCard>> notEnoughCards;
};

class DeckRecipeDetailView : public eng::ComponentT<DeckRecipeDetailView, ViewBase> {
 public:
  // Declaring the copy constructor below suppresses the implicit default constructor, so it has to
  // be requested explicitly.
  DeckRecipeDetailView() = default;
  DeckRecipeDetailView(const DeckRecipeDetailView& other);

  void Setup(const DeckRecipeDetailViewModel& model);
  void ChangeFilter(DeckRecipeCardFilterType filterType);
  void SetLike(const DeckRecipeContentViewItemModel& record);
  void SetFavorite(const DeckRecipeContentViewItemModel& record, bool anim);

  // The press handlers pass no data along, so a listener must know by itself which deck is meant.
  void OnPressDeckCreate() { m_OnPressDeckCreate.Invoke(); }
  void OnPressDeckDelete() { m_OnPressDeckDelete.Invoke(); }
  void OnPressCopyDeckId() { m_OnPressCopyDeckId.Invoke(); }
  void OnPressSearchUser() { m_OnPressSearchUser.Invoke(); }
  void OnPressClose() { m_OnPressClose.Invoke(); }
  // A toggle reports both its switching on and its switching off. Passing on just the "on" half
  // means that going from DeckCheck to NotEnoughCard raises one event, with NotEnoughCard, instead
  // of two.
  void OnValueChangeDeckCheck(bool on) {
    if (on) m_OnChangeFilter.Invoke(DeckRecipeCardFilterType::DeckCheck);
  }
  void OnValueChangeNotEnoughCard(bool on) {
    if (on) m_OnChangeFilter.Invoke(DeckRecipeCardFilterType::NotEnoughCard);
  }

  eng::Ref<DeckRecipeContentViewItem> m_Item;
  eng::Ref<DeckRecipeCardListScrollView> m_CardListScrollView;
  eng::Ref<eng::ui::Text> m_DeckId;
  eng::Ref<eng::SceneObject> m_DeleteObject;
  eng::Ref<eng::SceneObject> m_CreateObject;
  eng::Ref<eng::SceneObject> m_SearchObject;
  eng::Ref<eng::ui::Text> m_DeckRecipeNum;
  std::vector<eng::Ref<CommonToggleViewItem>> m_FilterToggles;
  eng::Ref<eng::ui::Text> m_GenerateCardsCost;
  eng::Ref<eng::SceneObject> m_NotEnoughCardArea;

  eng::Fresh<eng::ui::Event<>> m_OnPressDeckCreate;
  eng::Fresh<eng::ui::Event<>> m_OnPressDeckDelete;
  eng::Fresh<eng::ui::Event<>> m_OnPressCopyDeckId;
  eng::Fresh<eng::ui::Event<>> m_OnPressSearchUser;
  eng::Fresh<eng::ui::Event<DeckRecipeCardFilterType>> m_OnChangeFilter;
  eng::Fresh<eng::ui::Event<>> m_OnPressClose;
  // The record arrives as a reference to the pointer; a listener that needs it after the call has
  // to copy the pointer, not keep the reference.
  eng::Fresh<eng::ui::Event<const DeckRecipeModelPtr&>> m_OnPressLike;
  eng::Fresh<eng::ui::Event<const DeckRecipeModelPtr&>> m_OnPressFavorite;
  // The card model is passed by non-const reference, so a listener can change the sender's object
  // and must not hold on to the reference after the call.
  eng::Fresh<eng::ui::Event<const DeckRecipeModelPtr&, CardDetailViewModel&>> m_OnPressKeyCard;
  eng::Fresh<UIEvent::OnPressCard> m_OnPressCard;

 private:
  void SetToggles(DeckRecipeCardFilterType filterType);
  // The summary's and the list's presses reach this view's events once.
  void Listen();
  eng::Transient<bool> listening_;
};

class DeckRecipeDetailPresenter : public UIPresenter<DeckRecipeDetailView> {
 public:
  static constexpr const char* kViewAsset = "UIDeck_RecipeDetail_FullScreen";
  // Each value is a bit of its own, so several presses can be pending in one mask: OnPressLike
  // with OnPressCard is 8 + 32 = 40. A new flag has to take the next free bit, 64.
  enum class Flag : uint32_t {
    None = 0,
    OnPressDeckCreate = 1,
    OnPressDeckDelete = 2,
    OnPressSearchUser = 4,
    OnPressLike = 8,
    OnPressFavorite = 16,
    OnPressCard = 32,
  };
  // Plain consecutive numbers, unlike Flag, and the two do not line up: OnPressDeckDelete is 2
  // while DeckDelete is 4. Neither may be cast to the other.
  enum class State : int32_t {
    Wait = 0,
    DeckCreateConfirm = 1,
    MissingCard = 2,
    DeckEdit = 3,
    DeckDelete = 4,
    SearchUser = 5,
    Like = 6,
    Favorite = 7,
    CardDetail = 8,
  };

  using UIPresenter::UIPresenter;

  void Setup(DeckRecipeModelPtr model);
  void OnLoaded(DeckRecipeDetailView& view) override;
  void OnUpdateSelect(SubState& state) override;

  DeckRecipeModelPtr contentModel;
  std::shared_ptr<DeckRecipeDetailViewModel> model;
  // Empty as long as no card is selected, so it must be tested before it is read.
  std::optional<CardDetailViewModel> selectCard;
  std::vector<CardDetailViewModel> cards;
  NodeRef<ConnectionStateBase> connectionStateBase;
  DeckRecipeExchange deckLikeStateBase;
  DeckRecipeExchange deckFavoriteStateBase;
  NodeRef<DeckGenerateSharedState> deckGenerateSharedState;
  Korvet::MaskFlag<Flag> flag;

 private:
  void Subscribe(DeckRecipeDetailView& view);
  void OnChangeFilter(DeckRecipeCardFilterType type);
  void OnPressCopyDeckId();
  void CloseWithUpdate(int64_t searchUserId);
  // Keeps the cast from State to the int that SubState takes in one place.
  void To(SubState& state, State next) { state.SetState(static_cast<int>(next), true); }

  void UpdateWait(SubState& state);
  void UpdateDeckCreateConfirm(SubState& state);
  void UpdateMissingCard(SubState& state);
  void UpdateDeckEdit(SubState& state);
  void UpdateDeckDelete(SubState& state);
  // Serves like and favourite alike: the caller passes the exchange to work on by reference
  // together with its kind, so the progress of one does not mix with the other's.
  void UpdateExchange(SubState& state, DeckRecipeExchange& exchange, DeckRecipeExchange::Kind kind);

  ScreenAnswer m_Child;
};

// "UIDeck_RecipeDetail_FullScreen" under the UI view path.
void RegisterDeckRecipeDetailLayout(eng::PrefabRegistry& registry);

}  // namespace Vantor
