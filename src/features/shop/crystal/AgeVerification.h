#pragma once
// The screen on which a player states a birth year and month (or that no purchase limit applies) for
// "shop/verify_age", and the request of the remaining payment amount ("shop/status"). No flow of the shop
// opens or sends them; a caller that needs them uses them as they are.

#include <cstdint>
#include <memory>
#include <string>

#include "api/ReplyState.h"
#include "api/shop/ShopStatus.h"
#include "core/korvet/nsFlag.h"
#include "api/shop/ShopVerifyAge.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/Text.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/view/ViewBase.h"
#include "ui/widgets/UIGrayScaleCanvasGroup.h"

namespace Vantor {

class FetchAgeVerificationData : public CallState<ShopVerifyAge> {
 public:
  FetchAgeVerificationData(IBehaviour* parent, bool purchaseLimit, int32_t birthYear, int32_t birthMonth);
  void ModifyParameter(ConnectionBase& record) override;

  bool purchaseLimit = false;
  int32_t birthYear = 0;
  int32_t birthMonth = 0;
};

// "shop/status"; an unreadable reply fails.
class FetchShopStatusData : public ReplyState<ShopStatus, ReplyPart::ResultOrEmpty> {
 public:
  explicit FetchShopStatusData(IBehaviour* parent);

 protected:
  void OnReply(ResponseStatus status) override;
};

class AgeVerificationView : public eng::ComponentT<AgeVerificationView, ViewBase> {
 public:
  static constexpr int32_t yearOverLimitIntervel = 5;
  static constexpr int32_t yearUnderLimit = 1891;

  void OnValueChangedYear(std::string text);
  void OnValueChangedMonth(std::string text);
  void OnValueChangedLimitToggle(bool on);
  // The year of the device's local clock bounds the date from above.
  bool IsInvalidBirthday() const;
  // The age by the server clock; the text is empty while the date is invalid.
  void RefreshAgeText();
  // A whole number, or -1.
  static int32_t ParseNumber(const std::string& text);

  void OnPressDecide() { m_OnPressDecide.Invoke(); }
  void OnPressClose() { m_OnPressClose.Invoke(); }

  eng::Ref<eng::ui::Text> m_AgeText;
  eng::Ref<UIGrayScaleCanvasGroup> m_UnderAgeGrayScale;
  eng::Ref<eng::ui::InputField> m_YearInputField;
  eng::Ref<eng::ui::InputField> m_MonthInputField;
  eng::ui::Event<> m_OnPressDecide;
  eng::ui::Event<> m_OnPressClose;

  bool m_IsNoLimit = false;
  int32_t m_Year = -1;
  int32_t m_Month = -1;
  int32_t m_Age = 0;
};

class AgeVerificationPresenter : public UIPresenter<AgeVerificationView> {
 public:
  enum class State : int32_t { Wait = 0, Auth = 1 };
  enum class Flag : int32_t { OnPressDecide = 0 };
  static constexpr const char* kViewAsset = "UIAgeVerification_ScreenModal";
  static constexpr int32_t kAdultAge = 20;

  using UIPresenter::UIPresenter;

  virtual void Setup();
  void OnLoaded(AgeVerificationView& view) override;
  void OnUpdateSelect(SubState& state) override;
  void OnPressDecide();

  Korvet::nsFlag<Flag> m_Flag;
  NodeRef<FetchAgeVerificationData> connectionState;
};

}  // namespace Vantor
