/*
 * Drives two pop-ups, one that confirms a fresh download of the assets and one that redeems gift
 * codes. Both turn the decide press into a flag which OnUpdateSelect takes up in its waiting
 * state. The first fetches the download size, then on confirmation stores a mark in the cache and
 * closes with Select01, which the contact menu reacts to. The second sends the typed code, covers
 * the wait with a loading screen, and returns to its main state when a successful reply arrives.
 */
#include "features/home/support/MenuSupportPopups.h"

#include <algorithm>
#include <cctype>

#include "api/GiftCode.h"
#include "assets/PathUtility.h"
#include "assets/T.h"
#include "core/app/VM.h"
#include "core/korvet/CacheManager.h"
#include "core/korvet/ext/nsUtility.h"
#include "net/ReadReply.h"
#include "features/home/support/MenuContactPresenter.h"
#include "features/title/TitleFetchStates.h"
#include "net/HttpManager.h"
#include "ui/loading/SimpleNowloadingPresenter.h"
#include "ui/substates/UISubState.h"
#include "ui/toast/ToastData.h"
#include "platform/engine/core/WeakListener.h"

namespace Vantor {

// ---- asset re-download

void MenuAssetReacquisitionView::Setup(float assetSize) {
  if (m_AssetSize) m_AssetSize->SetText(UI::T::_("CustomerSupport_ReacquisitionSize", {static_cast<double>(assetSize)}));
}

void MenuAssetReacquisitionPresenter::Setup() {
  LoadViewAsync(PathUtility::GetLocalUIPrefabPath(kViewAsset));
  Open(false);
}

void MenuAssetReacquisitionPresenter::OnLoaded(MenuAssetReacquisitionView& v) {
  // Shows a size of 0 at first; a failed fetch does not replace it.
  v.Setup(0);
  NodeRef<MenuAssetReacquisitionPresenter> self(this);
  v.m_OnPressDecide.AddListener(eng::WeakRelay(self, &MenuAssetReacquisitionPresenter::m_Flag, Flag::OnPressDecide));
  v.m_OnPressClose.AddListener([self] {
    if (MenuAssetReacquisitionPresenter* p = self.get(); p && !p->IsClosing())
      p->Close(SupportDialogAnswer(UIAnswer::SystemDialog::AnswerType::Cancel), false);
  });
}

// The decide flag is tested only in Wait, so a press made while the size is being fetched is held
// back and takes effect once the fetch has ended, even if it failed.
void MenuAssetReacquisitionPresenter::OnUpdateSelect(SubState& state) {
  switch (static_cast<State>(state.GetState())) {
    case State::Fetch: {
      if (state.IsOnEnter()) fetchTitleAssetSizeData = MakeNode<FetchTitleAssetSizeData>(*this, true);
      FetchTitleAssetSizeData* fetch = fetchTitleAssetSizeData.get();
      if (fetch && !fetch->IsSucceed() && !fetch->IsFailed()) return;
      if (fetch && fetch->IsSucceed()) {
        // A successful fetch without data counts as 0 bytes. The byte count is turned into
        // megabytes here, because the view expects that unit.
        const int64_t bytes = fetch->data() ? fetch->data()->size : 0;
        if (MenuAssetReacquisitionView* v = view()) v->Setup(static_cast<float>(Korvet::nsUtility::ByteToMB(bytes)));
      }
      if (fetch) fetch->Kill();
      fetchTitleAssetSizeData.Reset();
      state.SetState(static_cast<int>(State::Wait), true);
      return;
    }
    case State::Wait:
      if (!m_Flag.OneTimeFlag(Flag::OnPressDecide)) return;
      // The mark has to be stored before Close: the accepted answer makes the menu close or change
      // to the title, and the title looks for the mark.
      if (VM* owner = vm(); owner && owner->cache)
        owner->cache->Set(CacheKey::AssetReacquisition, std::make_shared<AssetReacquisitionCache>());
      if (!IsClosing()) Close(SupportDialogAnswer(UIAnswer::SystemDialog::AnswerType::Select01), false);
      // Ends the select state, so a further press cannot store the mark or close again.
      state.Term();
      return;
  }
}

// ---- gift code

void MenuGiftPackageView::Setup() {
  if (Korvet::nsInputFieldView* field = m_inputFieldView.get()) {
    field->Clear();
    field->Setup(UI::T::_("Gift_Package_Main"), 0, eng::ui::InputField::ContentType::Standard);
  }
}

// Reads the field at the moment of the press, not at the end of editing. Without a field the code
// is an empty string, which the presenter refuses as blank.
void MenuGiftPackageView::OnPressDecide() {
  Korvet::nsInputFieldView* field = m_inputFieldView.get();
  m_OnPressDecide.Invoke(field ? field->GetInputFieldText() : std::string());
}

void MenuGiftPackagePresenter::Setup() {
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  Open(false);
}

void MenuGiftPackagePresenter::OnLoaded(MenuGiftPackageView& v) {
  v.Setup();
  NodeRef<MenuGiftPackagePresenter> self(this);
  v.m_OnPressDecide.AddListener(eng::WeakForward(self, &MenuGiftPackagePresenter::OnPressDecide));
  v.m_OnPressCancel.AddListener([self] {
    if (MenuGiftPackagePresenter* p = self.get(); p && !p->IsClosing()) p->Close(nullptr, false);
  });
}

void MenuGiftPackagePresenter::OnPressDecide(const std::string& code) {
  inputCode = code;
  // True for an empty string as well, since all_of holds on an empty range. So "" and "  " are
  // refused, while " A1 " passes and is kept with its spaces. The lambda takes unsigned char
  // because std::isspace is undefined for negative values, which bytes of non-ASCII text can be
  // where char is signed.
  const bool blank = std::all_of(inputCode.begin(), inputCode.end(),
                                 [](unsigned char c) { return std::isspace(c) != 0; });
  if (blank) {
    StartSubState(ToastData::Build(ToastType::CommonImpossible, "", UI::T::_("Gift_Package_Main"))->SubState(*this));
    return;
  }
  m_Flags.AddFlag(Flag::OnPressRequestCode);
}

void MenuGiftPackagePresenter::OnUpdateSelect(SubState& state) {
  switch (static_cast<State>(state.GetState())) {
    case State::Main:
      if (m_Flags.OneTimeFlag(Flag::OnPressRequestCode)) state.SetState(static_cast<int>(State::RequestCode), true);
      return;
    case State::RequestCode: {
      // Sends one request per entry into this state; later updates do nothing until OnCodeAnswered
      // sets Main again.
      if (!state.IsOnEnter()) return;
      VM* owner = vm();
      HttpManager* http = owner ? owner->httpManager.get() : nullptr;
      // Tested before the loading screen opens, so this way back to Main leaves nothing to close.
      if (!http) {
        state.SetState(static_cast<int>(State::Main));
        return;
      }
      loading_ = OpenSimpleNowloading(owner, "MenuGiftPackagePresenter");
      auto record = std::make_shared<GiftCode>();
      record->Request = std::make_shared<GiftCode::RequestData>(inputCode);
      // The reply can arrive after the pop-up has gone, so the callback goes through a NodeRef and
      // also skips a presenter that is already killed.
      NodeRef<MenuGiftPackagePresenter> self(this);
      // Other statuses are left to the sequence's default handling.
      record->SetCallbackResult(ResponseStatus::SUCCESS, [self](WWWKit::HKWWW& reply, ResponseStatus) {
        if (MenuGiftPackagePresenter* p = self.get(); p && !p->IsKilled()) p->OnCodeAnswered(reply);
      });
      http->WWW(std::move(record));
      return;
    }
  }
}

// Handles a reply whose transport status was SUCCESS; whether the code was accepted is in the
// result's error_code. An unreadable reply or one without a result counts as 0.
void MenuGiftPackagePresenter::OnCodeAnswered(WWWKit::HKWWW& reply) {
  auto response = ReadReply<GiftCode::ResponseData>(reply, "gift/code");
  const int32_t code = response && response->result ? response->result->error_code : 0;
  const char* key = nullptr;
  switch (static_cast<ConnectionDatas::GiftCodeResult>(code)) {
    case ConnectionDatas::GiftCodeResult::Redeemed: key = "Common_GiftPacketSuccess"; break;
    case ConnectionDatas::GiftCodeResult::Invalid: key = "Common_GiftPacketInvalid"; break;
    case ConnectionDatas::GiftCodeResult::AlreadyUsed: key = "Common_GiftPacketUsed"; break;
  }
  // A code that matches none of the cases leaves `key` null and shows no toast, but the pop-up
  // still returns to Main and the loading screen still closes.
  if (key) StartSubState(ToastData::Build(ToastType::CommonSuccess, "", UI::T::_(key))->SubState(*this));
  if (SubState* select = selectState()) select->SetState(static_cast<int>(State::Main));
  CloseSimpleNowloading(loading_);
}

// Closes the loading screen when the pop-up is killed before its answer arrives; the callback then
// skips the killed presenter, so OnCodeAnswered would not do it.
void MenuGiftPackagePresenter::OnKill() {
  CloseSimpleNowloading(loading_);
  UIPresenter::OnKill();
}

}  // namespace Vantor
