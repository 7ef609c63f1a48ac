#pragma once
// The new-deck menu (Deck_CreateNew): an empty deck, an automatically filled one, a deck from the shared deck
// browser, a copy of one of the player's decks, or a deck code. Except for the shared deck browser, which is a
// sequence change, it answers EditDeck with the editor's start mode and deck model. The copy confirmation
// (Deck_Copy) belongs here too; no flow opens it.

#include <cstdint>
#include <memory>

#include "core/app/ConstDefines.h"
#include "core/korvet/MaskFlag.h"
#include "features/deck/decks/DeckItemPresenter.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Event.h"
#include "ui/presenter/ScreenAnswer.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/view/AnimatorView.h"
#include "ui/widgets/CommonScreenModalViewItem.h"

namespace eng {
class PrefabRegistry;
}

namespace Vantor {

class DeckCreateNewlView : public eng::ComponentT<DeckCreateNewlView, AnimatorView> {
 public:
  enum class DeckCreateNewMenuEvent : int32_t { Create = 0, AutoCreate = 1, CreateFromRecipe = 2, Copy = 3, UseCode = 4 };

  // The buttons and texts are the template's.
  void Setup() {}
  void OnPressClose() { m_OnPressClose.Invoke(); }
  void OnPressDeckCreateNew_Normal() { m_OnPressDeckCreateNewMenu.Invoke(DeckCreateNewMenuEvent::Create); }
  void OnPressDeckCreateNew_Auto() { m_OnPressDeckCreateNewMenu.Invoke(DeckCreateNewMenuEvent::AutoCreate); }
  void OnPressDeckCreateNew_Recipe() { m_OnPressDeckCreateNewMenu.Invoke(DeckCreateNewMenuEvent::CreateFromRecipe); }
  void OnPressDeckCopy() { m_OnPressDeckCreateNewMenu.Invoke(DeckCreateNewMenuEvent::Copy); }
  void OnPressDeckUseCode() { m_OnPressDeckCreateNewMenu.Invoke(DeckCreateNewMenuEvent::UseCode); }

  eng::ui::Event<> m_OnPressClose;
  eng::ui::Event<DeckCreateNewMenuEvent> m_OnPressDeckCreateNewMenu;
};

class DeckCreateNewPresenter : public UIPresenter<DeckCreateNewlView> {
 public:
  static constexpr const char* kViewAsset = "UIDeck_DeckNew_HalfModal";
  enum class Flag : uint32_t {
    None = 0,
    OnPressCreateNew = 1,
    OnPressAutoGenerate = 2,
    OnPressFromRecipeGenerate = 4,
    OnPressCopyDeck = 8,
    OnPressUseCode = 16,
  };
  enum class State : int32_t { Select = 0, CreateNew = 1, AutoGenerate = 2, FromRecipeGenerate = 3, CopyDeck = 4, UseCode = 5, Close = 6 };
  using Mode = ConstDefines::DeckEditMode;

  using UIPresenter::UIPresenter;

  void Setup();
  void OnLoaded(DeckCreateNewlView& view) override;
  void OnUpdateSelect(SubState& state) override;

  Korvet::MaskFlag<Flag> flag;

 private:
  void OnMenu(DeckCreateNewlView::DeckCreateNewMenuEvent e);
  // Closes answering EditDeck with `mode` and `model`.
  void Answer(Mode mode, std::shared_ptr<DeckDetailViewModel> model);
  // An empty deck under a name no deck of the player has.
  void AnswerNewDeck(Mode mode);
  void UpdateCopyDeck(SubState& state);
  void UpdateUseCode(SubState& state);

  ScreenAnswer m_Child;
};

class DeckCopyView : public eng::ComponentT<DeckCopyView, AnimatorView> {
 public:
  void Setup(const DeckItemViewModelPtr& model);
  void OnPressDecide() { m_OnPressDecide.Invoke(); }
  void OnPressCancel() { m_OnPressCancel.Invoke(); }

  eng::Ref<CommonScreenModalViewItem> m_commonScreenModalViewItem;
  eng::Ref<DeckItemView> m_DeckItemView;
  eng::ui::Event<> m_OnPressDecide;
  eng::ui::Event<> m_OnPressCancel;
};

class DeckCopyPresenter : public UIPresenter<DeckCopyView> {
 public:
  static constexpr const char* kViewAsset = "UIDeck_DeckCopyConfirm_ScreenModal";
  using UIPresenter::UIPresenter;

  void Setup(DeckItemViewModelPtr model);
  void OnLoaded(DeckCopyView& view) override;

  // Raised by the decide button; the screen stays open and its opener decides what follows.
  eng::ui::Event<>& onPressDecide() { return m_OnPressDecide; }

  DeckItemViewModelPtr model;

 private:
  eng::ui::Event<> m_OnPressDecide;
};

// The menu's and the copy confirmation's templates under the full UI view path.
void RegisterDeckCreateNewLayouts(eng::PrefabRegistry& registry);

}  // namespace Vantor
