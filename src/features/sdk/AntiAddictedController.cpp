/*
 * Tallies play time on the device, checks a real-name form and looks up whether today is a
 * holiday. Focus changes drive the tally: gaining focus notes the time, losing it adds the elapsed
 * seconds to the stored totals. The form runs from ClickQD_btn through Verification to SaveInfo,
 * which stores the birth date that PlayerAge later reads. The holiday lookup is a coroutine whose
 * result is kept for one local date, and IsHoliday starts a new one when that date no longer fits.
 */
#include "features/sdk/AntiAddictedController.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <utility>

#include "core/app/ConstDefines.h"
#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"
#include "core/korvet/UnixTime.h"
#include "core/korvet/Utf8.h"
#include "platform/engine/core/Time.h"
#include "platform/services/prefs/KeyValueStore.h"
#include "platform/services/prefs/ProtectedStore.h"
#include "platform/services/web/WebRequest.h"

namespace Dunrow::AntiAddicted {

namespace {

using Vantor::IdentityCard;

constexpr int kHolidayTimeoutSeconds = 30;

plat::prefs::Store& Plain() { return plat::prefs::KeyValueStore::Default(); }
plat::prefs::Store& Protected() { return plat::prefs::ProtectedStore::Default(); }

// Fields are padded with zeros, so 5 March 2024 gives 2024-03-05 with dashes, the form stored for
// the daily tally, and 20240305 without, the form sent in the lookup.
std::string DateText(const IdentityCard::Date& d, bool dashes) {
  return Korvet::Format(dashes ? "{0:D4}-{1:D2}-{2:D2}" : "{0:D4}{1:D2}{2:D2}", static_cast<int64_t>(d.year),
                        static_cast<int64_t>(d.month), static_cast<int64_t>(d.day));
}

// A byte that starts no valid sequence, or a NUL, makes the body no text.
bool IsUtf8Text(std::string_view body) {
  for (std::size_t i = 0; i < body.size();) {
    const std::size_t length = Korvet::Utf8SequenceLength(body, i);
    // ASCII bytes lie below 0x80, so a length of 1 is accepted only for them; a longer sequence is
    // stepped over as a whole.
    if (body[i] == '\0' || (length == 1 && static_cast<unsigned char>(body[i]) >= 0x80)) return false;
    i += length;
  }
  return true;
}

}  // namespace

// A failed lookup has to stay distinct from a working day, because RequestHoliday records the day
// as checked only when there is an answer.
std::optional<bool> ReadHolidayReply(bool delivered, int64_t responseCode, std::string_view body) {
  if (!delivered || responseCode < 200 || responseCode > 299) return std::nullopt;
  if (body.empty() || !IsUtf8Text(body)) return std::nullopt;
  // The quotes are part of the search: a body holding "0" gives false, while one holding "2" or
  // "10" gives true.
  return body.find("\"0\"") == std::string_view::npos;
}

void AntiAddictedController::Awake() {
  Korvet::SingletonComponent<AntiAddictedController>::Awake();
  sceneObject().world().DontDestroyOnLoad(sceneObject());
}

// The start time is taken here as well, so play is counted even if no focus event comes before the
// first pause.
void AntiAddictedController::OnStart() {
  _onlineCheckInterval = 0.0f;
  _startGameTime = Korvet::UnixTime::Now();
  StartHolidayLookup();
}

void AntiAddictedController::OnFrameUpdate() {
  _onlineCheckInterval += eng::Time::unscaledDeltaTime();
  if (_onlineCheckInterval >= ONlINECHECKINTERVAL) _onlineCheckInterval = 0.0f;
}

void AntiAddictedController::OnAppPause(bool paused) { OnFocusChanged(!paused); }
void AntiAddictedController::OnAppFocus(bool focus) { OnFocusChanged(focus); }

void AntiAddictedController::OnFocusChanged(bool focus) {
  Debug::Log(std::string("------------------OnApplicationPause focus = ") + (focus ? "True" : "False"));
  const int64_t now = Korvet::UnixTime::Now();
  if (focus) {
    _startGameTime = now;
    return;
  }
  // A pause and a loss of focus can both report the same departure. The first one clears
  // _startGameTime at the end, so the second stops here and the seconds are not added twice.
  if (!_startGameTime) return;
  // A clock set back counts nothing; a total too large for the store stays at its largest value.
  const int64_t seconds = std::max<int64_t>(0, now - *_startGameTime);
  const int32_t total = Plain().GetInt(PLAYER_ONLINE_DURATION, 0);
  Debug::Log(Korvet::Format("onlineSeconds = {0}", seconds));
  Debug::Log(Korvet::Format("PLAYER_ONLINE_DURATION = {0}", static_cast<int64_t>(total)));
  constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
  // The sum is made in 64 bits and capped before the cast, so it cannot wrap: 100 stored and 40
  // new seconds give 140, and a sum past the limit is stored as 2147483647. A negative stored
  // total counts as 0.
  Plain().SetInt(PLAYER_ONLINE_DURATION, static_cast<int32_t>(std::min(kMax, std::max<int64_t>(0, total) + seconds)));
  const std::string today = DateText(IdentityCard::LocalDate(now), true);
  int64_t todayTotal = seconds;
  // With 600 seconds stored for today, 300 more make 900; under any other stored date the count
  // starts again at 300 and the date is replaced. The default date makes a first run take that
  // second path.
  if (Plain().GetString(PLAYER_LAST_ONLINE_DATE, "1970-01-01") == today) {
    todayTotal += std::max<int32_t>(0, Plain().GetInt(PLAYER_TODAY_ONLINE_DURATION, 0));
  } else {
    Plain().SetString(PLAYER_LAST_ONLINE_DATE, today);
  }
  Plain().SetInt(PLAYER_TODAY_ONLINE_DURATION, static_cast<int32_t>(std::min(kMax, todayTotal)));
  Plain().Save();
  _startGameTime.reset();
}

std::string AntiAddictedController::PlayerIDCard() const { return Protected().GetString(PLAYER_IDCARD); }
std::string AntiAddictedController::PlayerName() const { return Protected().GetString(PLAYER_NAME); }

// The stored birth date is read once and the outcome kept, even when it does not parse, until
// SaveInfo clears _birthRead. The age itself is worked out on each call, so a birthday counts
// without a restart.
int32_t AntiAddictedController::PlayerAge() {
  if (!_birthRead) {
    _birthRead = true;
    _birthTime = IdentityCard::ParseBirth(Plain().GetString(PLAYER_BIRTH));
  }
  if (!_birthTime) return -1;
  return IdentityCard::AgeOn(*_birthTime, IdentityCard::LocalDate(Korvet::UnixTime::Now()));
}

// Answers at once and never waits: it gives false until a lookup for the current local date has
// succeeded, and UnderageDurationMax then uses the workday allowance of 5400. The running flag
// keeps repeated calls from starting lookups side by side.
bool AntiAddictedController::IsHoliday() {
  const IdentityCard::Date today = IdentityCard::LocalDate(Korvet::UnixTime::Now());
  if (!_lastCheckHolidayTime) {
    if (!_isHolidayChecking) StartHolidayLookup();
    return false;
  }
  if (!(*_lastCheckHolidayTime == today)) {
    if (!_isHolidayChecking) StartHolidayLookup();
    return false;
  }
  return _isHoliday;
}

void AntiAddictedController::StartHolidayLookup() {
  // The task's first step runs at once: the lookup is marked running and the old answer dropped.
  StartCoroutine(RequestHoliday());
}

eng::Task AntiAddictedController::RequestHoliday() {
  eng::Ref<AntiAddictedController> self(this);
  _isHolidayChecking = true;
  _isHoliday = false;
  // The date is fixed before the wait, so a reply that arrives after midnight is still filed under
  // the day that was asked about, and IsHoliday then asks again for the new day.
  const IdentityCard::Date day = IdentityCard::LocalDate(Korvet::UnixTime::Now());
  const std::string& base = Vantor::ConstDefines::HolidayUrl();
  if (base.empty()) {
    // The flag has to be cleared on this exit too, or IsHoliday would take the lookup as still
    // running and not start another.
    _isHolidayChecking = false;
    Debug::LogWarning("PreventAddictedController.RequestHoliday error = no holiday service");
    co_return;
  }
  auto request = plat::web::WebRequest::Get(base + "api/holiday.php?d=" + DateText(day, false));
  request->timeout = kHolidayTimeoutSeconds;
  co_await request->SendWebRequest();
  // The component may be destroyed during the wait, so from here on its members are reached only
  // through the checked reference and not through this.
  AntiAddictedController* controller = self.get();
  if (!controller) co_return;
  controller->_isHolidayChecking = false;
  const std::string body = request->downloadHandler().text();
  const std::optional<bool> holiday =
      ReadHolidayReply(request->result() == plat::web::WebResult::Success, request->responseCode(), body);
  // A failure leaves _lastCheckHolidayTime as it was; while that is not today's date, the next
  // IsHoliday call tries again.
  if (!holiday) {
    Debug::LogWarning(Korvet::Format("PreventAddictedController.RequestHoliday error = {0} {1}",
                                     request->responseCode(), request->error()));
    co_return;
  }
  controller->_lastCheckHolidayTime = day;
  Debug::Log(Korvet::Format("PreventAddictedController.RequestHoliday reply ({0} bytes): {1}",
                            static_cast<int64_t>(body.size()), body.substr(0, 200)));
  // _isHoliday was set to false when the lookup began, so only a holiday needs to be written.
  if (*holiday) controller->_isHoliday = true;
}

void AntiAddictedController::OpenLoginUI(std::function<void()>) {
  if (eng::SceneObject* form = AntiUI.get()) form->SetActive(false);
}

void AntiAddictedController::OpenVerificationUI(std::function<void()>) {
  if (eng::SceneObject* form = AntiUI.get()) form->SetActive(true);
}

// With either field empty nothing is checked and the tip stays as it is. The callback holds its
// own copies of both inputs and a reference it tests before use, so it does not depend on this
// call still being active.
void AntiAddictedController::ClickQD_btn() {
  const std::string name = nameInput ? nameInput->text() : std::string();
  const std::string IDCard = IDCardInput ? IDCardInput->text() : std::string();
  Debug::Log("--");
  if (name.empty() || IDCard.empty()) return;
  eng::Ref<AntiAddictedController> self(this);
  Verification(IDCard, name, [self, IDCard, name](bool verdict) {
    AntiAddictedController* controller = self.get();
    if (!controller) return;
    Debug::Log(std::string("---------------verification result = ") + (verdict ? "True" : "False"));
    if (verdict) {
      controller->SaveInfo(IDCard, name);
      if (eng::SceneObject* form = controller->AntiUI.get()) form->SetActive(false);
    } else if (eng::ui::Text* tip = controller->tipTxt.get()) {
      tip->SetText(kVerifyFailedText);
    }
  });
}

// The length in bytes picks the check: 15 and 18 have one each, and any other length fails. The
// name is looked at only when the number has passed. The callback runs before this method returns.
void AntiAddictedController::Verification(const std::string& IDCard, const std::string& name,
                                          std::function<void(bool)> callback) {
  bool verdict = false;
  if (IDCard.size() == 15)
    verdict = CheckIDCard15(IDCard);
  else if (IDCard.size() == 18)
    verdict = CheckIDCard18(IDCard);
  verdict = verdict && checkString(name);
  CallCallback(callback, verdict);
}

// Number and name go to the protected store, while only the birth date derived from the number
// goes to the plain one. Clearing _birthRead makes the next PlayerAge call read the new date
// instead of the kept one.
void AntiAddictedController::SaveInfo(const std::string& IDCard, const std::string& name) {
  Protected().SetString(PLAYER_IDCARD, IDCard);
  Protected().SetString(PLAYER_NAME, name);
  Protected().Save();
  Plain().SetString(PLAYER_BIRTH, IdentityCard::StoredBirth(IDCard));
  Plain().Save();
  _birthRead = false;
}

}  // namespace Dunrow::AntiAddicted
