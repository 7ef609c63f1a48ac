#pragma once
// The practice opponent select (UIType Practice_Select): pick an opponent that is open to play, then decide,
// which opens the detail screen with the deck (read again from the player data) and the opponent. The
// selection lasts while the screen lives, so it survives a trip to the detail screen.

#include <cstdint>
#include <memory>

#include "core/korvet/nsFlag.h"
#include "data/player/TDeck.h"
#include "features/story/single/PracticeOpponent.h"
#include "features/story/single/PracticeSelectView.h"
#include "ui/presenter/ScreenAnswer.h"
#include "ui/presenter/UIPresenter.h"

namespace Vantor::UI {

class PracticeSelectPresenter : public UIPresenter<PracticeSelectView> {
 public:
  static constexpr const char* kViewAsset = "UISingle_PracticeEnemySelect_FullScreen";
  static constexpr const char* kLockedTitle = "βテスト中は選択できません";
  static constexpr const char* kLockedText = "正式サービスまでしばらくお待ち下さい";
  enum class Flag : int32_t { OnPressDecide = 0 };
  enum class State : int32_t { WaitSelect = 0, Detail = 1 };

  using UIPresenter::UIPresenter;

  void Setup(std::shared_ptr<PlayerData::TDeck> useDeck);
  void OnLoaded(PracticeSelectView& view) override;
  void OnUpdateSelect(SubState& state) override;

  // The view's presses.
  void OnSelectOpponent(std::shared_ptr<UIEvent::PracticeOpponent> opponent);
  void OnDecideOpponent(const std::shared_ptr<UIEvent::PracticeOpponent>& opponent);

  const std::shared_ptr<UIEvent::PracticeOpponent>& selectOpponent() const { return m_SelectOpponent; }

  Korvet::nsFlag<Flag> flags;
  std::shared_ptr<PlayerData::TDeck> useDeck;

 private:
  void OpenDetail(SubState& state);
  void Toast(const std::string& title, const std::string& text);

  std::shared_ptr<UIEvent::PracticeOpponent> m_SelectOpponent;
  ScreenAnswer m_Detail;
};

}  // namespace Vantor::UI
