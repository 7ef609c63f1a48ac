#pragma once
// The title's information screens: the maintenance notice (UIType::Maintenance), the announcement text page
// (UIType::Announcement) and the support menu of the title screen (UIType::CustomerSupport).

#include <cstdint>
#include <memory>
#include <string>

#include "api/TitleMaintenance.h"
#include "core/korvet/Format.h"
#include "core/korvet/nsFlag.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/Text.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/screens/UIController.h"
#include "ui/view/ViewBase.h"

namespace eng {
class PrefabRegistry;
}
namespace plat::web {
class WebRequest;
}

namespace Vantor {

class MaintenanceView : public eng::ComponentT<MaintenanceView, ViewBase> {
 public:
  eng::Ref<eng::ui::Text> m_NoticeText;
  eng::Ref<eng::ui::Text> m_StartText;
  eng::Ref<eng::ui::Text> m_EndText;
  eng::Ref<eng::ui::Text> m_PeriodText;
  eng::ui::Event<> m_OnPressTwitter;
  eng::ui::Event<> m_OnPressClose;
  eng::ui::Event<std::string> m_OnPressWebBrowser;

  // Each text only where the view has it.
  void Setup(const ConnectionDatas::TitleMaintenance::Result& data);
  // Bound by the layout.
  void OnPressTwitter() { m_OnPressTwitter.Invoke(); }
  void OnPressClose() { m_OnPressClose.Invoke(); }
  // A link of the notice: its placeholders filled, then the browser event.
  void OnLinkSelection(const std::string& linkID);
  // The questionnaire button of the OBT layout.
  void OnPressQuestionnaire();
};

class MaintenancePresenter : public UIPresenter<MaintenanceView> {
 public:
  enum class Flag : int32_t { OnPressBrowser = 0 };

  using UIPresenter::UIPresenter;

  // The layout of the record's window type ("UIMaintenance", "UIMaintenance_OBT"), then opens.
  void Setup(const ConnectionDatas::TitleMaintenance::Result& data);

  const ConnectionDatas::TitleMaintenance::Result& data() const { return m_Data; }
  const std::string& url() const { return m_Url; }
  const std::string& viewPath() const { return m_ViewPath; }

  void OnLoaded(MaintenanceView& view) override;
  void OnUpdateSelect(SubState& state) override;

 private:
  Korvet::nsFlag<Flag> m_Flag;
  ConnectionDatas::TitleMaintenance::Result m_Data;
  std::string m_Url;
  std::string m_ViewPath;
  bool m_CloseRequested = false;
};

class AnnouncementView : public eng::ComponentT<AnnouncementView, ViewBase> {
 public:
  eng::Ref<eng::ui::Text> m_Title;
  eng::Ref<eng::ui::Text> m_Content;
  eng::ui::Event<> m_OnPressClose;
  void OnPressClose() { m_OnPressClose.Invoke(); }
};

class AnnouncementPresenter : public UIPresenter<AnnouncementView> {
 public:
  enum class AnnouncementType : int32_t { Anti_Addiction_Title = 0, Anti_Addiction_Common = 1, Anti_Addiction_Register = 2 };
  friend KORVET_ENUM_NAMES(AnnouncementType, {AnnouncementType::Anti_Addiction_Title, "Anti_Addiction_Title"},
                           {AnnouncementType::Anti_Addiction_Common, "Anti_Addiction_Common"},
                           {AnnouncementType::Anti_Addiction_Register, "Anti_Addiction_Register"})
  static constexpr const char* kViewAsset = "UIAnnouncement";

  using UIPresenter::UIPresenter;
  ~AnnouncementPresenter() override;

  // The type's document under the announcement base (another type keeps the `url` held): fetched with one
  // GET, then the view is loaded and opened; no document, or a failed fetch, opens it with empty texts.
  void Setup(AnnouncementType type);
  // "r1.txt", "r2.txt", "r3.txt"; empty for another value.
  static std::string DocumentName(AnnouncementType type);

  std::string url;
  std::string title;
  std::string content;

  void OnLoaded(AnnouncementView& view) override;
  void OnUpdateSelect(SubState& state) override;
  void OnKill() override;

 private:
  void LoadAndOpen();
  UIPresenterRef loadingPresenter;
  std::shared_ptr<plat::web::WebRequest> m_Request;
  bool m_CloseRequested = false;
};

class CustomerSupportView : public eng::ComponentT<CustomerSupportView, ViewBase> {
 public:
  enum class Type : int32_t { CacheDelete = 0, Reacquisition = 1, AccountSwitch = 2, Contact = 3, Language = 4 };

  eng::ui::Event<Type> m_OnPressCustomerSupport;
  eng::ui::Event<> m_OnPressCancel;
  eng::ui::Event<> m_OnPressTwitter;

  // Bound by the layout.
  void OnPressCacheDelete() { m_OnPressCustomerSupport.Invoke(Type::CacheDelete); }
  void OnPressReacquisition() { m_OnPressCustomerSupport.Invoke(Type::Reacquisition); }
  void OnPressAccountSwitch() { m_OnPressCustomerSupport.Invoke(Type::AccountSwitch); }
  void OnPressContact() { m_OnPressCustomerSupport.Invoke(Type::Contact); }
  void OnPressLanguage() { m_OnPressCustomerSupport.Invoke(Type::Language); }
  void OnPressCancel() { m_OnPressCancel.Invoke(); }
  void OnPressTwitter() { m_OnPressTwitter.Invoke(); }
  // The tutorial reset of the layout does nothing here.
  void OnPressTutorialReset() {}
};

class CustomerSupportPresenter : public UIPresenter<CustomerSupportView> {
 public:
  enum class Flag : int32_t {
    OnPressReacquisition = 0, OnPressAccountSwitch = 1, OnPressContact = 2, OnPressLanguage = 3, OnPressTwitter = 4
  };
  static constexpr const char* kViewAsset = "UITitle_Support_ScreenModal";

  using UIPresenter::UIPresenter;

  void Setup();
  // Every downloaded bundle and the stored download state gone, then the toast; the menu stays.
  void DeleteCache();

  Korvet::nsFlag<Flag>& flag() { return m_Flag; }

  void OnLoaded(CustomerSupportView& view) override;
  void OnUpdateSelect(SubState& state) override;

 private:
  // Opens `type`; its close picks the next state: 0, or the menu's close for a Select01 when `closeOnSelect`.
  void OpenChild(UIType type, bool closeOnSelect);
  Korvet::nsFlag<Flag> m_Flag;
  bool m_CloseRequested = false;
};

// The factory rows of the three screens, and their layouts when an engine runs.
void RegisterTitleInfoScreens();
void RegisterTitleInfoLayouts(eng::PrefabRegistry& registry);

}  // namespace Vantor
