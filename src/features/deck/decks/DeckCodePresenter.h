#pragma once
// The deck code screen (Deck_Code): the player types a code, the deck behind it is fetched, the cards the player
// lacks may be crafted, and the new-deck menu is answered with a new deck made of the player's own cards.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "api/deck/DeckSharedGetByCode.h"
#include "core/korvet/MaskFlag.h"
#include "features/deck/recipe/DeckRecipeCardGenerate.h"
#include "features/deck/recipe/DeckRecipeConnectionStates.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Event.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/view/ViewBase.h"

namespace eng {
class PrefabRegistry;
}

namespace Vantor {

class DeckCodeView : public eng::ComponentT<DeckCodeView, ViewBase> {
 public:
  void Setup() {}
  void OnPressDecide() { m_OnPressDecide.Invoke(); }
  void OnPressCancel() { m_OnPressCancel.Invoke(); }
  void OnChangedTogglePrioritizePremiumCard(bool on) { m_OnChangedTogglePrioritizePremiumCardToggle.Invoke(on); }
  void OnEndEditDeckCode(std::string text) { m_OnEndEditDeckCode.Invoke(std::move(text)); }

  eng::ui::Event<> m_OnPressDecide;
  eng::ui::Event<> m_OnPressCancel;
  eng::ui::Event<bool> m_OnChangedTogglePrioritizePremiumCardToggle;
  eng::ui::Event<std::string> m_OnEndEditDeckCode;
};

class DeckCodePresenter : public UIPresenter<DeckCodeView> {
 public:
  static constexpr const char* kViewAsset = "UIDeck_DeckCode_ScreenModal";
  enum class Flag : uint32_t { None = 0, OnPressDecide = 1 };
  enum class State : int32_t { Wait = 0, Connection = 1, MissingCard = 2, GoDeckEdit = 3 };

  using UIPresenter::UIPresenter;

  void Setup();
  void OnLoaded(DeckCodeView& view) override;
  void OnUpdateSelect(SubState& state) override;

  // None until the field has been edited once.
  std::optional<std::string> deckCode;
  bool isPremium = false;
  NodeRef<FetchDeckSharedDataByCode> fetchDeckSharedDataByCode;
  std::shared_ptr<DeckSharedGetByCode::Result> deckSharedData;
  NodeRef<DeckGenerateSharedState> deckGenerateSharedState;
  Korvet::MaskFlag<Flag> flag;

 private:
  void To(SubState& state, State next) { state.SetState(static_cast<int>(next), true); }
  void UpdateConnection(SubState& state);
  void UpdateMissingCard(SubState& state);
  void UpdateGoDeckEdit();
};

// "UIDeck_DeckCode_ScreenModal" under the UI view path.
void RegisterDeckCodeLayout(eng::PrefabRegistry& registry);

}  // namespace Vantor
