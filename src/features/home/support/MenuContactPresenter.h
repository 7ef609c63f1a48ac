#pragma once
// The contact menu (Menu_Contact) with its opinion form (Menu_Opinion) and the form's confirmation
// (Menu_OpinionConfirm). The menu shows the installed and the newest app version and opens the help pages,
// the asset re-download, the opinion form and the external inquiry form; all three screens are shipped with
// the application, so they work at the title before any download.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "api/TitleInquire.h"
#include "core/korvet/nsFlag.h"
#include "core/korvet/nsInputFieldView.h"
#include "core/tree/IBehaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/Text.h"
#include "ui/presenter/UIAnswer.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/view/AnimatorView.h"

namespace Vantor {

class FetchTitleInquireData;
class OpinionSendState;

// The five values the inquiry form and the opinion carry: the stored display id (0 when none), the app
// version, the platform's name, the device model and the operating system.
struct InquiryValues {
  int64_t display_id = 0;
  std::string app_version;
  std::string os;
  std::string os_name;
  std::string os_version;

  static InquiryValues OfDevice();
};

struct MenuContactViewModel {
  std::string useVersion;
  std::string newestVersion;
};

class MenuContactView : public eng::ComponentT<MenuContactView, AnimatorView> {
 public:
  enum class ViewEvent : int32_t { FAQ = 0, Help = 1, Troubles = 2, Reacquisition = 3, Opinion = 4, Caution = 5, Inquiry = 6 };

  void Setup(const MenuContactViewModel& model);

  void OnPressFAQ() { m_OnPressViewEvent.Invoke(ViewEvent::FAQ); }
  void OnPressHelp() { m_OnPressViewEvent.Invoke(ViewEvent::Help); }
  void OnPressTroubles() { m_OnPressViewEvent.Invoke(ViewEvent::Troubles); }
  void OnPressReacquisition() { m_OnPressViewEvent.Invoke(ViewEvent::Reacquisition); }
  void OnPressOpinion() { m_OnPressViewEvent.Invoke(ViewEvent::Opinion); }
  void OnPressCaution() { m_OnPressViewEvent.Invoke(ViewEvent::Caution); }
  void OnPressInquiry() { m_OnPressViewEvent.Invoke(ViewEvent::Inquiry); }
  void OnPressClose() { m_OnPressClose.Invoke(); }

  eng::Ref<eng::ui::Text> m_UseVersion;
  eng::Ref<eng::ui::Text> m_NewestVersion;
  eng::ui::Event<ViewEvent> m_OnPressViewEvent;
  eng::ui::Event<> m_OnPressClose;
};

class MenuContactPresenter : public UIPresenter<MenuContactView> {
 public:
  enum class Flag : int32_t {
    OnPressFAQ = 0,
    OnPressHelp = 1,
    OnPressTroubles = 2,
    OnPressReacquisition = 3,
    OnPressOpinion = 4,
    OnPressCaution = 5,
    OnPressInquiry = 6,
  };
  enum class State : int32_t {
    Fetch = 0,
    Wait = 1,
    FAQ = 2,
    Help = 3,
    Troubles = 4,
    Reacquisition = 5,
    Opinion = 6,
    Caution = 7,
    Inquiry = 8,
  };
  static constexpr const char* kViewAsset = "UIMenu_CustomSupport_PopUp";
  // The opinion limit when the inquiry settings could not be fetched.
  static constexpr int32_t kDefaultWordLimit = 400;

  using UIPresenter::UIPresenter;

  void Setup();
  void OnLoaded(MenuContactView& view) override;
  void OnUpdateSelect(SubState& state) override;

  Korvet::nsFlag<Flag> m_Flag;
  NodeRef<FetchTitleInquireData> fetchTitleInquireData;
  std::shared_ptr<TitleInquire::Result> titleInquireData;
  MenuContactViewModel model;

 private:
  void UpdateFetch(SubState& state);
  void EnterEntry(SubState& state, State entry);
  // Opens `type` over the menu; its close hands the answer to OnEntryClosed. Null (back in Wait) when
  // the screen cannot be made.
  IUIPresenter* OpenOver(SubState& state, UIType type);
  void OnEntryClosed(State entry, const UIAnswerPtr& answer);
};

class MenuOpinionView : public eng::ComponentT<MenuOpinionView, AnimatorView> {
 public:
  void Setup(int32_t limitCount);
  void OnValueChangedSendText(std::string text);
  void OnEndEditSendText(std::string text) { sendText = std::move(text); }
  void OnPressDecide() { m_OnPressDecide.Invoke(sendText); }
  void OnPressClose() { m_OnPressClose.Invoke(); }

  eng::Ref<Korvet::nsInputFieldView> m_InputFieldView;
  eng::Ref<eng::ui::Text> m_InputCount;
  eng::Ref<eng::ui::Text> m_InputMax;
  // The text at the last end of editing; never logged.
  std::string sendText;
  eng::ui::Event<std::string> m_OnPressDecide;
  eng::ui::Event<> m_OnPressClose;
};

class MenuOpinionPresenter : public UIPresenter<MenuOpinionView> {
 public:
  enum class Flag : int32_t { OnPressDecide = 0 };
  enum class State : int32_t { Wait = 0, Send = 1 };
  static constexpr const char* kViewAsset = "UIMenu_Opinion_PopUp";

  using UIPresenter::UIPresenter;

  void Setup(int32_t wordLimit);
  void OnLoaded(MenuOpinionView& view) override;
  void OnUpdateSelect(SubState& state) override;

  Korvet::nsFlag<Flag> m_Flag;
  NodeRef<OpinionSendState> connectionState;
  std::string sendText;
  int32_t wordLimit = 0;

 private:
  void OnPressDecide(const std::string& text);
};

class MenuOpinionConfirmView : public eng::ComponentT<MenuOpinionConfirmView, AnimatorView> {
 public:
  void Setup() {}
  void OnPressDecide() { m_OnPressDecide.Invoke(); }
  void OnPressClose() { m_OnPressClose.Invoke(); }

  eng::ui::Event<> m_OnPressDecide;
  eng::ui::Event<> m_OnPressClose;
};

class MenuOpinionConfirmPresenter : public UIPresenter<MenuOpinionConfirmView> {
 public:
  static constexpr const char* kViewAsset = "UIMenu_OpinionConfirm_ScreenModal";

  using UIPresenter::UIPresenter;

  void Setup();
  void OnLoaded(MenuOpinionConfirmView& view) override;
};

// A UIAnswer::SystemDialog of `type`, the answer the support screens close with.
UIAnswerPtr SupportDialogAnswer(UIAnswer::SystemDialog::AnswerType type);

// Opens `url` in the system browser when it is http or https; anything else is logged by its length
// only (it may carry the player's ids) and nothing opens.
bool OpenSupportLink(const std::string& url, const char* who);

}  // namespace Vantor
