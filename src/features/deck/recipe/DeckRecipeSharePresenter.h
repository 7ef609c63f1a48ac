#pragma once
// Sharing one of the player's decks (Deck_RecipeShare): a name, an arch type and three key cards marked in the
// deck's list, then the confirmation and "deck/share".

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "api/deck/DeckShare.h"
#include "core/korvet/MaskFlag.h"
#include "core/korvet/nsInputFieldView.h"
#include "data/player/TDeck.h"
#include "data/player/TDeckCard.h"
#include "features/deck/recipe/DeckRecipeCardGenerate.h"
#include "features/deck/recipe/DeckRecipeContentViewItem.h"
#include "features/deck/recipe/DeckRecipeContentViewItemModel.h"
#include "data/connection/ConnectionStateBase.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/Text.h"
#include "ui/presenter/ScreenAnswer.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/view/ViewBase.h"

namespace eng {
class PrefabRegistry;
}

namespace Vantor {

struct DeckRecipeShareViewModel {
  static std::shared_ptr<DeckRecipeShareViewModel> Build(const std::shared_ptr<PlayerData::TDeck>& deck);

  DeckRecipeModelPtr contentModel;
  std::vector<std::shared_ptr<PlayerData::TDeckCard>> originalDeckCards;
  std::vector<DeckRecipeCardCell> cards;
};

class DeckRecipeShareView : public eng::ComponentT<DeckRecipeShareView, ViewBase> {
 public:
  DeckRecipeShareView() = default;
  DeckRecipeShareView(const DeckRecipeShareView& other)
      : ComponentT(other), m_Item(other.m_Item), m_CardListScrollView(other.m_CardListScrollView),
        m_DeckNameInput(other.m_DeckNameInput), m_KeyCardNum(other.m_KeyCardNum) {}

  void Setup(const DeckRecipeShareViewModel& model);
  void SetKeyCardList(const std::vector<int32_t>& keyCardIds);
  void SetArchType(ArchType archType);
  // The input's text; "" without an input.
  std::string GetDeckName() const;

  void OnPressDecide() { m_OnPressDecide.Invoke(); }
  void OnPressClose() { m_OnPressClose.Invoke(); }
  void OnPressHelpArchType() { m_OnPressHelpArchType.Invoke(); }
  void OnChangedArcTypeBeatDown(bool on) {
    if (on) m_OnChangedArchType.Invoke(ArchType::BEAT_DOWN);
  }
  void OnChangedArcTypeCombo(bool on) {
    if (on) m_OnChangedArchType.Invoke(ArchType::COMBO);
  }
  void OnChangedArcTypeControl(bool on) {
    if (on) m_OnChangedArchType.Invoke(ArchType::CONTROL);
  }
  void OnEndEditDeckName(const std::string& text);

  eng::Ref<DeckRecipeContentViewItem> m_Item;
  eng::Ref<DeckRecipeCardListScrollView> m_CardListScrollView;
  eng::Ref<Korvet::nsInputFieldView> m_DeckNameInput;
  eng::Ref<eng::ui::Text> m_KeyCardNum;
  eng::ui::Event<> m_OnPressDecide;
  eng::ui::Event<> m_OnPressClose;
  UIEvent::OnPressCard m_OnPressCard;
  eng::ui::Event<ArchType> m_OnChangedArchType;
  eng::ui::Event<> m_OnPressHelpArchType;

 private:
  eng::Transient<bool> listening_;
};

// "deck/share" after the share confirmation; a reply that the recipe is shared already or that its name holds a
// banned word ends in the failure toast (the banned word's text winning).
class DeckShareState : public ConnectionStateBase {
 public:
  DeckShareState(IBehaviour* parent, DeckRecipeModelPtr model, int64_t deck_id, int32_t arch_type,
                 std::vector<int32_t> key_card_ids, std::string deck_name);
  void ModifyParameter(ConnectionBase& record) override;
  void OnSuccess(WWWKit::HKWWW& reply, ResponseStatus status) override;
  bool HasErrorOnSuccess(WWWKit::HKWWW& reply, ResponseStatus status) override;
  ConfirmResult ConfirmAction(SubState& child) override;
  bool CompleteAction(SubState& child) override;
  bool ErrorAction(SubState& child, ResponseStatus status) override;

  DeckRecipeModelPtr model;
  int64_t deck_id = 0;
  int32_t arch_type = 0;
  std::vector<int32_t> key_card_ids;
  std::string deck_name;
  std::shared_ptr<DeckShare::Result> result;
};

class DeckRecipeSharePresenter : public UIPresenter<DeckRecipeShareView> {
 public:
  static constexpr const char* kViewAsset = "UIDeck_RecipeUserPost";
  enum class Flag : uint32_t { None = 0, OnPressDecide = 1, OnPressHelpArchType = 2 };
  enum class State : int32_t { Wait = 0, DeckShare = 1, HelpArchType = 2 };

  using UIPresenter::UIPresenter;

  void Setup(std::shared_ptr<PlayerData::TDeck> deck);
  void OnLoaded(DeckRecipeShareView& view) override;
  void OnUpdateSelect(SubState& state) override;

  // Per key card, the first stored row of the deck holding a variant of it with a copy.
  std::vector<int32_t> KeyCardIdsToSend() const;

  std::shared_ptr<PlayerData::TDeck> deck;
  std::shared_ptr<DeckRecipeShareViewModel> model;
  NodeRef<DeckShareState> connectionStateBase;
  Korvet::MaskFlag<Flag> flag;

 private:
  void OnPressCard(const CardDetailViewModel& card);
  void OnPressDecide();
  ScreenAnswer m_Child;
};

// "UIDeck_RecipeUserPost" under the UI view path.
void RegisterDeckRecipeShareLayout(eng::PrefabRegistry& registry);

}  // namespace Vantor
