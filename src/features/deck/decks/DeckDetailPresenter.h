#pragma once
// The deck detail half-modal (Deck_Detail): one of the player's decks in full, flicked through the decks of the
// list it was opened from. From it the player chooses the deck (checked by the deck rules first), edits or copies
// it, renames it, changes its skin or sleeve in their pickers, deletes it or opens its card list. It answers
// SelectDeck or EditDeck with the shown model, or nothing when closed or when the deck was deleted.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "assets/ManagedPrefab.h"
#include "cards/DeckDetailWidgets.h"
#include "core/app/ConstDefines.h"
#include "core/korvet/MaskFlag.h"
#include "core/korvet/nsInputFieldView.h"
#include "features/deck/model/DeckDetailViewModel.h"
#include "data/connection/ConnectionStateBase.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Fresh.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/Text.h"
#include "ui/animation/UIFlickModalAnimation.h"
#include "ui/events/UIEvent.h"
#include "ui/presenter/ScreenAnswer.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/view/AnimatorView.h"
#include "ui/widgets/CommonButtonViewItem.h"

namespace eng {
class PrefabRegistry;
}
namespace kit::gesture {
class Gesture;
struct GestureEventArgs;
}  // namespace kit::gesture

namespace Vantor {

class DeckDetailView : public eng::ComponentT<DeckDetailView, AnimatorView> {
 public:
  using Place = ConstDefines::DeckDetailPlace;
  enum class DeckDetaiMenuEvent : int32_t {
    ChangeSkin = 0,
    ChangeSleeve = 1,
    RecieveDeckId = 2,
    ChangeDeckName = 3,
    Edit = 4,
    Delete = 5,
    Confirm = 6,
  };

  DeckDetailView() = default;
  DeckDetailView(const DeckDetailView& other);

  void Setup(Place place, const DeckDetailViewModel& model);
  void SetupArrow(bool isFirst, bool isLast);

  void OnPressDecide() { m_OnPressDecide.Invoke(); }
  void OnPressClose() { m_OnPressClose.Invoke(); }
  void OnPressDeckChangeSkin() { m_OnPressDeckDetailMenu.Invoke(DeckDetaiMenuEvent::ChangeSkin); }
  void OnPressDeckChangeSleeve() { m_OnPressDeckDetailMenu.Invoke(DeckDetaiMenuEvent::ChangeSleeve); }
  void OnPressRecieveDeckId() { m_OnPressDeckDetailMenu.Invoke(DeckDetaiMenuEvent::RecieveDeckId); }
  void OnPressChangeDeckName() { m_OnPressDeckDetailMenu.Invoke(DeckDetaiMenuEvent::ChangeDeckName); }
  void OnPressDeckEdit() { m_OnPressDeckDetailMenu.Invoke(DeckDetaiMenuEvent::Edit); }
  void OnPressDeckDelete() { m_OnPressDeckDetailMenu.Invoke(DeckDetaiMenuEvent::Delete); }
  void OnPressDeckConfirm() { m_OnPressDeckDetailMenu.Invoke(DeckDetaiMenuEvent::Confirm); }
  // The left arrow shows the previous deck, the right one the next.
  void OnPressPrev() { m_OnFlick.Invoke(UIEvent::FlickDirection::Right); }
  void OnPressNext() { m_OnFlick.Invoke(UIEvent::FlickDirection::Left); }
  // Swipes only go where an arrow is shown.
  void OnFlickLeft();
  void OnFlickRight();
  void OnFlickGesture(kit::gesture::Gesture& gesture, const kit::gesture::GestureEventArgs& args);

  eng::Ref<Korvet::nsInputFieldView> m_DeckNameInputFieldView;
  eng::Ref<CommonButtonViewItem> m_deckChangeDeckNameButton;
  eng::Ref<CommonButtonViewItem> m_deckIdRecieveButton;
  eng::Ref<eng::Transform> m_CoverAnchor;
  eng::Ref<eng::Transform> m_AvatarAnchor;
  eng::Ref<DeckDetailOrgViewItem> m_OrgViewItem;
  eng::Ref<eng::ui::Text> m_CardNum;
  eng::Ref<eng::ui::Text> m_CardNumMax;
  eng::Ref<eng::ui::Text> m_MinionNum;
  eng::Ref<eng::ui::Text> m_SpellNum;
  eng::Ref<eng::ui::Text> m_RericNum;
  eng::Ref<DeckDetailCostGaugeCollection> m_CostGraf;
  std::vector<eng::Ref<eng::Transform>> m_CardSupplyAnchors;
  eng::Ref<DeckDetailExpansionCollection> m_UseExpansionImages;
  eng::Ref<CommonButtonViewItem> m_deckChangeSkinButton;
  eng::Ref<CommonButtonViewItem> m_deckChangeSleeveButton;
  eng::Ref<CommonButtonViewItem> m_deckEditButton;
  eng::Ref<CommonButtonViewItem> m_deckCopyToEditButton;
  eng::Ref<CommonButtonViewItem> m_deckDeleteButton;
  eng::Ref<CommonButtonViewItem> m_deckConfirmButton;
  eng::Ref<CommonButtonViewItem> m_deckCloseButton;
  eng::Ref<CommonButtonViewItem> m_BattleButton;
  eng::Ref<CommonButtonViewItem> m_deckShareButton;
  eng::Ref<eng::SceneObject> m_ArrowLeft;
  eng::Ref<eng::SceneObject> m_ArrowRight;
  eng::Ref<UIFlickModalAnimation> m_FlickModalAnimation;
  // The whole half-modal, faded while a picker is over it.
  eng::Ref<eng::ui::CanvasGroup> m_ModalCanvasGroup;

  eng::Fresh<eng::ui::Event<>> m_OnPressDecide;
  eng::Fresh<eng::ui::Event<>> m_OnPressClose;
  eng::Fresh<UIEvent::OnFlick> m_OnFlick;
  eng::Fresh<eng::ui::Event<DeckDetaiMenuEvent>> m_OnPressDeckDetailMenu;

  ManagedPrefab<>& Cover();
  ManagedPrefab<>& Avatar();
  // The sleeve preview handles, one per anchor.
  const std::vector<std::unique_ptr<ManagedPrefab<>>>& Sleeves() const { return *m_Sleeves; }

 private:
  void SetupSleeves(int32_t sleeveId);

  eng::Transient<std::unique_ptr<ManagedPrefab<>>> m_Cover;
  eng::Transient<std::unique_ptr<ManagedPrefab<>>> m_Avatar;
  eng::Transient<std::vector<std::unique_ptr<ManagedPrefab<>>>> m_Sleeves;
};

class DeckDetailPresenter : public UIPresenter<DeckDetailView> {
 public:
  static constexpr const char* kViewAsset = "UIDeck_DeckDetail_HalfModal";
  static constexpr const char* kViewAssetOther = "UIDeck_DeckDetail_HalfModal_O";
  using Place = ConstDefines::DeckDetailPlace;
  using Model = std::shared_ptr<DeckDetailViewModel>;
  enum class Flag : uint32_t {
    None = 0,
    OnPressDeckChangeSkin = 1,
    OnPressDeckChangeSleeve = 2,
    OnPressDeckChangeName = 4,
    OnPressRecieveDeckId = 8,
    OnPressDeckEdit = 16,
    OnPressDeckDelete = 32,
    OnPressDeckConfirm = 64,
    OnNext = 128,
    OnPrev = 256,
  };
  enum class State : int32_t {
    WaitSelect = 0,
    ChangeSkin = 1,
    ChangeSleeve = 2,
    ChangeDeckName = 3,
    ChangeDeckNameConnection = 4,
    RecieveDeckId = 5,
    Edit = 6,
    Delete = 7,
    Confirm = 8,
    Next = 9,
    Prev = 10,
  };
  using DeckDetailPresenterFlag = Korvet::MaskFlag<Flag>;

  using UIPresenter::UIPresenter;

  // `models` may be empty (no flicking); the opener's banned list is read from `model`.
  void Setup(Place place, Model model, std::vector<Model> models, bool isFinal);
  void OnLoaded(DeckDetailView& view) override;
  void OnUpdateSelect(SubState& state) override;

  Place place = Place::DECK_LIST;
  Model model;
  std::vector<Model> models;
  NodeRef<ConnectionStateBase> deckConnection;
  DeckDetailPresenterFlag flag;
  float modalFadeInTime = 0.3f;
  float modalFadeOutTime = 0.3f;
  // The activity's banned cards, checked against whichever deck is shown.
  std::optional<std::vector<int32_t>> bannedCardIds;

 private:
  int32_t ShownIndex() const;
  void SetupArrow();
  void OnDeckUpdated(const std::shared_ptr<PlayerData::TDeck>& deck, const DeckDetailViewModel::Rows& cards);
  void Decide();
  void FadeModal(float alpha, float duration);
  // True when the flick has ended.
  bool UpdateFlick(SubState& flick, UIEvent::FlickDirection direction);
  void UpdateWaitSelect(SubState& state);
  void UpdatePicker(SubState& state, bool skin);
  void UpdateChangeDeckName(SubState& state);
  void UpdateChangeDeckNameConnection(SubState& state);
  void UpdateDelete(SubState& state);
  void UpdateConfirm(SubState& state);
  void ToWaitSelect(SubState& state) { state.SetState(static_cast<int>(State::WaitSelect)); }

  ScreenAnswer m_Child;
  bool m_FlickStepDone = false;
};

// Both half-modal variants, the large deck covers and the two pickers.
void RegisterDeckDetailLayouts(eng::PrefabRegistry& registry);

}  // namespace Vantor
