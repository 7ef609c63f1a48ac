#pragma once
// The small dialogs around one shared deck, each showing the deck's cell: the copy confirmation (with the player's
// deck count against the limit and the way to the deck list when it is full), the withdraw confirmation and the
// share confirmation; and the withdraw call "deck/unshare", which asks through its confirmation.

#include <cstdint>
#include <memory>
#include <string>

#include "features/deck/recipe/DeckRecipeContentViewItem.h"
#include "data/connection/ConnectionStateBase.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/Text.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/view/ViewBase.h"

namespace eng {
class PrefabRegistry;
}

namespace Vantor {

struct DeckRecipeCopyConfirmViewModel {
  static DeckRecipeCopyConfirmViewModel Build(DeckRecipeModelPtr contentModel);
  DeckRecipeModelPtr contentModel;
  int32_t deckNum = 0;
  int32_t deckMax = 0;
};

class DeckRecipeCopyConfirmView : public eng::ComponentT<DeckRecipeCopyConfirmView, ViewBase> {
 public:
  DeckRecipeCopyConfirmView() = default;
  DeckRecipeCopyConfirmView(const DeckRecipeCopyConfirmView& other)
      : ComponentT(other), m_ContentItem(other.m_ContentItem), m_DeckNum(other.m_DeckNum), m_DeckMax(other.m_DeckMax),
        m_AlertArea(other.m_AlertArea), m_DecideArea(other.m_DecideArea), m_DeckListArea(other.m_DeckListArea) {}

  void Setup(IBehaviour* parent, const DeckRecipeCopyConfirmViewModel& model);
  void OnPressDecide() { m_OnPressDecide.Invoke(); }
  void OnPressDeckList() { m_OnPressDeckList.Invoke(); }
  void OnPressCancel() { m_OnPressCancel.Invoke(); }

  eng::Ref<DeckRecipeContentViewItem> m_ContentItem;
  eng::Ref<eng::ui::Text> m_DeckNum;
  eng::Ref<eng::ui::Text> m_DeckMax;
  eng::Ref<eng::SceneObject> m_AlertArea;
  eng::Ref<eng::SceneObject> m_DecideArea;
  eng::Ref<eng::SceneObject> m_DeckListArea;
  eng::ui::Event<> m_OnPressDecide;
  eng::ui::Event<> m_OnPressDeckList;
  eng::ui::Event<> m_OnPressCancel;
};

class DeckRecipeCopyConfirmPresenter : public UIPresenter<DeckRecipeCopyConfirmView> {
 public:
  static constexpr const char* kViewAsset = "UIDeck_RecipeCopy_ScreenModal";
  using UIPresenter::UIPresenter;

  void Setup(DeckRecipeModelPtr model);
  void OnLoaded(DeckRecipeCopyConfirmView& view) override;

  DeckRecipeModelPtr contentModel;
  DeckRecipeCopyConfirmViewModel model;
};

// A deck's cell with decide and cancel: the withdraw and share confirmations.
class DeckRecipeContentConfirmView : public eng::ComponentT<DeckRecipeContentConfirmView, ViewBase> {
 public:
  DeckRecipeContentConfirmView() = default;
  DeckRecipeContentConfirmView(const DeckRecipeContentConfirmView& other)
      : ComponentT(other), m_ContentItem(other.m_ContentItem) {}

  void OnPressDecide() { m_OnPressDecide.Invoke(); }
  void OnPressCancel() { m_OnPressCancel.Invoke(); }

  eng::Ref<DeckRecipeContentViewItem> m_ContentItem;
  eng::ui::Event<> m_OnPressDecide;
  eng::ui::Event<> m_OnPressCancel;
};
using DeckRecipeDeleteConfirmView = DeckRecipeContentConfirmView;
using DeckRecipeShareConfirmView = DeckRecipeContentConfirmView;

// Decide answers SystemDialog Select01, cancel Cancel.
class DeckRecipeContentConfirmPresenter : public UIPresenter<DeckRecipeContentConfirmView> {
 public:
  using UIPresenter::UIPresenter;

  void Setup(DeckRecipeModelPtr model);
  void OnLoaded(DeckRecipeContentConfirmView& view) override;
  virtual const char* ViewAsset() const = 0;

  DeckRecipeModelPtr model;
};

class DeckRecipeDeleteConfirmPresenter : public DeckRecipeContentConfirmPresenter {
 public:
  static constexpr const char* kViewAsset = "UIDeck_RecipeUserDelete_Alert";
  using DeckRecipeContentConfirmPresenter::DeckRecipeContentConfirmPresenter;
  const char* ViewAsset() const override { return kViewAsset; }
};

class DeckRecipeShareConfirmPresenter : public DeckRecipeContentConfirmPresenter {
 public:
  static constexpr const char* kViewAsset = "UIDeck_RecipeUserPostConfirm_ScreenModal";
  using DeckRecipeContentConfirmPresenter::DeckRecipeContentConfirmPresenter;
  const char* ViewAsset() const override { return kViewAsset; }
};

// "deck/unshare" after the withdraw confirmation; no status is routed to its own failure toast.
class DeckUnshareState : public ConnectionStateBase {
 public:
  DeckUnshareState(IBehaviour* parent, DeckRecipeModelPtr model, int64_t deck_id);
  void ModifyParameter(ConnectionBase& record) override;
  ConfirmResult ConfirmAction(SubState& child) override;
  bool CompleteAction(SubState& child) override;
  bool ErrorAction(SubState& child, ResponseStatus status) override;

  DeckRecipeModelPtr model;
  int64_t deck_id = 0;
};

// The three dialogs' templates.
void RegisterDeckRecipeConfirmLayouts(eng::PrefabRegistry& registry);

}  // namespace Vantor
