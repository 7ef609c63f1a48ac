#pragma once
// The stage select screen of a battle stage (UIType Stage_Select): shows the stage and the story deck, lists
// its banned cards, lets the player choose the story deck and look at it, and starts the stage once stamina,
// deck size and bans allow it.

#include <cstdint>
#include <memory>

#include "core/korvet/MaskFlag.h"
#include "features/story/map/MapViewModel.h"
#include "features/story/map/StageSelectView.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/toast/ToastType.h"

namespace Vantor::UI {

class StageSelectPresenter : public UIPresenter<StageSelectView> {
 public:
  static constexpr const char* kViewAsset = "UIStoryDetail";

  enum class State : int32_t { WaitSelect = 0, CheckBannedCards = 1, EditDeck = 2, CheckDeck = 3, Battle = 4 };
  enum class Flag : uint32_t {
    None = 0,
    OnPressBannedCardList = 1,
    OnPressEditDeck = 2,
    OnPressCheckDeck = 4,
    OnPressBattle = 8
  };
  using StageSelectPresenterFlag = Korvet::MaskFlag<Flag>;

  using UIPresenter::UIPresenter;

  void Setup(std::shared_ptr<AreaViewModel> area, std::shared_ptr<StageViewModel> stage);
  void OnLoaded(StageSelectView& view) override;
  void OnUpdateSelect(SubState& state) override;

  // The story deck: the stored one, or else the first complete deck, which is then stored (0 without one).
  static std::shared_ptr<DeckDetailViewModel> Create();

  // The presses of the view.
  void OnPressBannedCards();
  void OnPressDeckCheck();
  void OnPressDecide();

  std::shared_ptr<AreaViewModel> selectArea;
  std::shared_ptr<StageViewModel> selectStage;
  StageSelectPresenterFlag flag;
  // The story deck when the deck list opened, and whether it changed or went while the list was open.
  int64_t editDeckId = 0;
  bool deckChanged = false;

 private:
  void Toast(ToastType type, const char* title, const std::string& text);
  void BackToWaitSelect();
  void OpenBannedCards();
  void OpenDeckList();
  void OpenDeckContents();
  void StartBattle(SubState& state);
  void RefreshDeck();
};

}  // namespace Vantor::UI
