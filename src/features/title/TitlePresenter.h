#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "api/TitleScreen.h"
#include "features/title/TitleScreens.h"
#include "features/title/TitleView.h"
#include "features/title/TitleViewModel.h"
#include "platform/engine/ui/Event.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/screens/UIController.h"

namespace Vantor {

// The title screen (UIType::Title): waits for the tap, offers the support menu, the age notice and the
// reset of the stored account, and plays the download and tap animations the title sequence asks for.
class TitlePresenter : public UIPresenter<TitleView> {
 public:
  enum class StateTriggerFlag : uint32_t {
    None = 0,
    OnPressSupport = 1,
    OnPressScreen = 2,
    OnDownloadOpen = 4,
    OnDownloadClose = 8,
    OnTapOpen = 16,
    OnTapClose = 32,
    OnReset = 64,
    OnPressAge12 = 128,
    OnPressResetAuthData = 256,
  };
  enum class State : int32_t { Wait = 0, Support = 1, Start = 2, WaitStart = 3, ShowAge12 = 4, ResetAuthData = 5 };

  // The default view asset (a local UI asset).
  static constexpr const char* kDefaultTitleAsset = "UITitle";
  static constexpr const char* kSettingsPath = "Settings/DefaultTitleScreenSettings";

  using UIPresenter::UIPresenter;
  ~TitlePresenter() override;

  // Keeps the data (absent: the default look), picks the view asset, follows the asset-download notices,
  // loads the view and opens the screen.
  void Setup(std::optional<ConnectionDatas::TitleScreen::Result> data);

  // Raised when a tap starts the game, and when the stored account was dropped.
  eng::ui::Event<>& onTapScreen() { return m_OnTapScreen; }
  eng::ui::Event<>& onLogOut() { return m_OnLogOut; }

  // Played at once once the view is loaded; asked earlier, they are played right after the load.
  void StartDownloadOpenAnim();
  void StartDownloadCloseAnim();
  void StartTapOpenAnim();
  void StartTapCloseAnim();
  // Once the view is loaded: the presenter goes back from WaitStart to Wait.
  void Reset();
  // No data, or a title of type 1.
  bool IsNormal() const;

  void AddStateFlag(StateTriggerFlag f) { m_StateFlag |= Bits(f); }
  void DelStateFlag(StateTriggerFlag f) { m_StateFlag &= ~Bits(f); }
  bool HasStateFlag(StateTriggerFlag f) const { return (m_StateFlag & Bits(f)) != 0; }
  bool OneTimeStateFlag(StateTriggerFlag f) {
    bool had = HasStateFlag(f);
    DelStateFlag(f);
    return had;
  }
  void ResetStateFlag() { m_StateFlag = 0; }
  uint32_t stateFlag() const { return m_StateFlag; }

  // The select state, or -1 before the screen runs.
  int32_t selectStateValue() const;
  // The asset path Setup chose.
  const std::string& viewPath() const { return m_ViewPath; }
  // Built from the stored versions, the player's display id and the animation ids.
  TitleViewModel CreateViewModel() const;

  std::optional<ConnectionDatas::TitleScreen::Result> data;
  std::optional<std::vector<int32_t>> animIdList;
  UIPresenterRef supportPresenter;

  void OnLoaded(TitleView& view) override;
  void OnUpdateSelect(SubState& state) override;

 private:
  static constexpr uint32_t Bits(StateTriggerFlag f) { return static_cast<uint32_t>(f); }
  // True (and sets `flag`) while the view is not loaded yet.
  bool Defer(StateTriggerFlag flag);
  void PlayTrigger(int32_t key);
  // Stacks a screen and notes its close; absent (with an error line) when the type cannot be built.
  UIPresenterRef OpenChild(UIType type);
  // Raises onLogOut once per reset and moves on to WaitStart.
  void RaiseLogOut();

  uint32_t m_StateFlag = 0;
  eng::ui::Event<> m_OnTapScreen;
  eng::ui::Event<> m_OnLogOut;
  std::string m_ViewPath;
  UIPresenterRef m_Age12Presenter;
  bool m_ChildClosed = false;
  bool m_LogOutRaised = false;
};

}  // namespace Vantor
