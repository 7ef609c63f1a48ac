#pragma once
// The battle id search dialog (ReplaySearchById) and the dialog that shows the replay found
// (ReplaySearchResult). The first closes with a ReplaySearchAnswer, the second with a ReplayConfirmAnswer;
// cancel closes either without one.

#include <cstdint>
#include <string>

#include "core/korvet/nsFlag.h"
#include "features/entry/ReplayConnectionStates.h"
#include "features/entry/ReplayPresenter.h"
#include "platform/engine/ui/Controls.h"
#include "ui/view/ViewBase.h"

namespace eng {
class PrefabRegistry;
}

namespace Vantor {

class ReplayIdSearchView : public eng::ComponentT<ReplayIdSearchView, ViewBase> {
 public:
  static constexpr const char* kViewAsset = "UIReplay_IdSearch_ScreenModal";
  void Setup();
  void OnEndEditUserId(std::string text) { inputId = std::move(text); }
  void OnPressDecide() { m_OnPressSearchUserById.Invoke(inputId); }
  void OnPressCancel() { m_OnPressCancel.Invoke(); }

  eng::Ref<eng::ui::Text> m_Title;
  eng::Ref<eng::ui::InputField> m_InputFieldUserId;
  eng::Ref<eng::ui::Text> m_InputPlaceHolder;
  eng::Ref<CommonButtonViewItem> m_DecideIdButton;
  eng::Ref<CommonButtonViewItem> m_CancelButton;
  std::string inputId;
  eng::ui::Event<std::string> m_OnPressSearchUserById;
  eng::ui::Event<> m_OnPressCancel;
};

class ReplayIdSearchPresenter : public UIPresenter<ReplayIdSearchView> {
 public:
  enum class Flag : int32_t { OnPressSearchUserById = 0 };
  using UIPresenter::UIPresenter;

  void Setup();
  void OnLoaded(ReplayIdSearchView& view) override;
  void OnUpdateSelect(SubState& state) override;
  // Anything but a 64-bit integer is refused with a toast and never reaches the server.
  void OnDecide(const std::string& text);

  Korvet::nsFlag<Flag> flag;
  int64_t searchId = 0;
  NodeRef<FetchBattleRecordById> fetchState;
};

class ReplayConfirmView : public eng::ComponentT<ReplayConfirmView, ViewBase> {
 public:
  static constexpr const char* kViewAsset = "UIReplay_Confirm_ScreenModal";
  void Setup(const ReplayBattleData& data);
  void OnPressCancel() { m_OnPressCancel.Invoke(); }

  eng::Ref<eng::ui::Text> m_Title;
  eng::Ref<ReplayOtherScrollViewItem> m_ScrollViewItem;
  ReplayBattleDataEvent m_OnPressReplay;
  eng::ui::Event<> m_OnPressCancel;

 private:
  eng::Transient<bool> bound_;
};

class ReplayConfirmPresenter : public UIPresenter<ReplayConfirmView> {
 public:
  using UIPresenter::UIPresenter;
  void Setup(const ReplayBattleData& _data);
  void OnLoaded(ReplayConfirmView& view) override;

  ReplayBattleData data;
};

// The browser's screens and templates: Replay, ReplayDetail, ReplaySearchById, ReplaySearchResult.
void RegisterReplayScreens();
namespace layouts {
void RegisterReplayLayouts(eng::PrefabRegistry& registry);
}  // namespace layouts

}  // namespace Vantor
