/*
 * Takes a birth year and month, works out an age and sends the date for verification. The view's
 * change handlers parse the fields and refresh the age; the presenter's OnPressDecide raises a
 * flag only for a valid date or the no-limit toggle, and shows a toast otherwise. OnUpdateSelect
 * consumes that flag in Wait, runs the request in Auth, and closes the screen with an answer on
 * success or with none on failure. A separate call fetches the shop status and logs its arrival.
 */
#include "features/shop/crystal/AgeVerification.h"

#include <charconv>
#include <chrono>
#include <exception>

#include "api/shop/ShopVerifyAge.h"
#include "assets/PathUtility.h"
#include "assets/T.h"
#include "core/korvet/Debug.h"
#include "core/korvet/TimeData.h"
#include "data/player/PlayerDataSet.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/WeakListener.h"
#include "ui/presenter/WeakClose.h"
#include "ui/presenter/UIAnswer.h"
#include "ui/substates/UISubState.h"
#include "ui/toast/ToastData.h"

namespace Vantor {

FetchAgeVerificationData::FetchAgeVerificationData(IBehaviour* parent, bool _purchaseLimit, int32_t _birthYear,
                                                   int32_t _birthMonth)
    : CallState(parent, {"Download_AgeVerificationFailed"}),
      purchaseLimit(_purchaseLimit),
      birthYear(_birthYear),
      birthMonth(_birthMonth) {}

void FetchAgeVerificationData::ModifyParameter(ConnectionBase& record) {
  auto request = std::make_shared<ShopVerifyAge::RequestData>();
  request->purchase_limit = purchaseLimit;
  request->birth_year = birthYear;
  request->birth_month = birthMonth;
  record.Request = request;
  // The base call comes last, so it gets the record with its request already filled in.
  FetchDataState::ModifyParameter(record);
}

FetchShopStatusData::FetchShopStatusData(IBehaviour* parent)
    : ReplyState(parent, "shop/status", {"Download_GetShopStatusFailed"}) {}

void FetchShopStatusData::OnReply(ResponseStatus) {
  if (data) Debug::Log("ショップの状態を取得");
}

// The whole text must be one number that fits int32_t: "12" gives 12, while "", "12a", " 12" and
// "99999999999" give -1. A minus sign is read, so "-5" gives -5, which IsInvalidBirthday rejects
// as well.
int32_t AgeVerificationView::ParseNumber(const std::string& text) {
  int32_t value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end) return -1;
  return value;
}

void AgeVerificationView::OnValueChangedYear(std::string text) {
  m_Year = ParseNumber(text);
  RefreshAgeText();
}

void AgeVerificationView::OnValueChangedMonth(std::string text) {
  m_Month = ParseNumber(text);
  RefreshAgeText();
}

void AgeVerificationView::OnValueChangedLimitToggle(bool on) {
  m_IsNoLimit = on;
  if (UIGrayScaleCanvasGroup* grey = m_UnderAgeGrayScale.get()) grey->SetEnable(on);
  for (const auto& field : {m_YearInputField, m_MonthInputField})
    if (eng::ui::InputField* f = field.get()) f->SetInteractable(!on);
}

// With a device year of 2024 the years 1891 to 2019 pass, as 2024 - 5 = 2019. Fields never typed
// in hold -1 and fail.
bool AgeVerificationView::IsInvalidBirthday() const {
  const auto local = eng::Engine::HasCurrent() ? eng::Engine::Current().clock().LocalNow() : std::chrono::system_clock::now();
  const std::chrono::year_month_day today{std::chrono::floor<std::chrono::days>(local)};
  const int32_t deviceYear = static_cast<int32_t>(today.year());
  return m_Year < 1 || m_Month < 1 || m_Month > 12 || m_Year < yearUnderLimit || m_Year > deviceYear - yearOverLimitIntervel;
}

void AgeVerificationView::RefreshAgeText() {
  if (IsInvalidBirthday()) {
    if (eng::ui::Text* t = m_AgeText.get()) t->SetText("");
    return;
  }
  const TimeData now = TimeData::CreateTimeDataFromNow();
  m_Age = now.Year - m_Year;
  // The day of birth is not asked for, so the whole birth month counts as before the birthday: for
  // a birth in June 2000, June 2020 gives 20 - 1 = 19 and July 2020 gives 20.
  if (m_Month >= now.Month) --m_Age;
  if (eng::ui::Text* t = m_AgeText.get()) t->SetText(UI::T::_("AgeVerification_AgeText", {m_Age}));
}

void AgeVerificationPresenter::Setup() {
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  Open(false);
}

void AgeVerificationPresenter::OnLoaded(AgeVerificationView& v) {
  // Called by hand because the layout sets the toggle off without notifying; this brings
  // m_IsNoLimit, the grey look and the input fields into line with it.
  v.OnValueChangedLimitToggle(false);
  v.RefreshAgeText();
  NodeRef<AgeVerificationPresenter> self(this);
  v.m_OnPressDecide.AddListener(eng::WeakListener(self, &AgeVerificationPresenter::OnPressDecide));
  v.m_OnPressClose.AddListener(WeakClose(self));
}

void AgeVerificationPresenter::OnPressDecide() {
  AgeVerificationView* v = view();
  if (!v) return;
  if (v->m_IsNoLimit || !v->IsInvalidBirthday()) {
    m_Flag.AddFlag(Flag::OnPressDecide);
    return;
  }
  try {
    StartSubState(ToastData::Build(ToastType::CommonImpossible, UI::T::_("AgeVerification_Title"),
                                   UI::T::_("AgeVerification_InvalidBirthday"))
                      ->SubState(*this));
  } catch (const std::exception& e) {
    Debug::LogException(e);
  }
}

void AgeVerificationPresenter::OnUpdateSelect(SubState& s) {
  switch (static_cast<State>(s.GetState())) {
    case State::Wait:
      if (m_Flag.OneTimeFlag(Flag::OnPressDecide)) s.SetState(static_cast<int>(State::Auth), true);
      break;
    case State::Auth: {
      AgeVerificationView* v = view();
      if (s.IsOnEnter() && v) {
        // An age of 19 sets the limit and 20 does not; with the no-limit toggle on, the age is
        // ignored.
        const bool limit = !v->m_IsNoLimit && v->m_Age < kAdultAge;
        connectionState = MakeNode<FetchAgeVerificationData>(*this, limit, v->m_Year, v->m_Month);
      }
      FetchAgeVerificationData* call = connectionState.get();
      if (!call) break;
      if (call->IsSucceed()) {
        // The finished call is dropped before Close, so a further update finds none and does not
        // close again.
        call->Kill();
        connectionState.Reset();
        auto answer = std::make_shared<UIAnswer::SystemDialog>();
        answer->answerType = UIAnswer::SystemDialog::AnswerType::Select01;
        Close(answer, false);
      } else if (call->IsFailed()) {
        call->Kill();
        connectionState.Reset();
        Close(nullptr, false);
      }
      break;
    }
  }
}

}  // namespace Vantor
