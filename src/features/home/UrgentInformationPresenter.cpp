/*
 * Two home pop-ups that lead the player elsewhere. The urgent information's view listener only
 * records a press as a flag, and OnUpdateSelect acts on it later, either jumping to a named
 * sequence or opening the detail web page. The home-to-sequence pop-up has no such states: its
 * decide button asks for the change directly. Listeners hold a NodeRef, so a late press on a dead
 * presenter is ignored.
 */
#include "features/home/UrgentInformationPresenter.h"

#include <utility>

#include "assets/PathUtility.h"
#include "core/app/VM.h"
#include "core/korvet/CacheManager.h"
#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"
#include "sequence/SequenceManager.h"
#include "data/player/PlayerPrefsController.h"
#include "features/home/EnumName.h"
#include "features/home/HomeBanner.h"
#include "features/home/SequenceJump.h"
#include "features/sdk/web/WebViewPresenter.h"
#include "features/sdk/web/WebViewUtility.h"
#include "features/story/map/WorldCache.h"
#include "ui/screens/CreateScreen.h"
#include "ui/presenter/WeakClose.h"

namespace Vantor {

void UrgentInformationPresenter::Setup(std::shared_ptr<ConnectionDatas::LoginBonus::UrgentInformation> _data) {
  data = std::move(_data);
  const std::optional<std::string> path = data ? data->path : std::nullopt;
  // Missing data counts as a missing path, with id 0 for the report. On false there is no view to
  // show, so Open is skipped.
  if (!LoadNamedViewOrClose(*this, path, path.value_or(""), "urgent information", data ? data->id : 0)) return;
  Open(false);
}

void UrgentInformationPresenter::OnLoaded(UrgentInformationView& view) {
  view.Setup();
  NodeRef<UrgentInformationPresenter> self(this);
  view.onPressUrgentInformationViewEvent.AddListener(
      [self](UrgentInformationView::UrgentInformationViewEvent event, std::string sequence) {
        UrgentInformationPresenter* presenter = self.get();
        if (!presenter) return;
        if (event == UrgentInformationView::UrgentInformationViewEvent::Sequence) {
          Debug::Log("シーケンス変更");
          // The name is stored before the flag is raised, because OnUpdateSelect reads param as
          // soon as it sees the flag.
          presenter->param = std::move(sequence);
          presenter->urgentInformationFlag.AddFlag(UrgentInformationFlag::OnPressSequence);
        } else if (event == UrgentInformationView::UrgentInformationViewEvent::Detail) {
          Debug::Log("詳細");
          presenter->urgentInformationFlag.AddFlag(UrgentInformationFlag::OnPressDetail);
        }
      });
  view.onPressClose.AddListener(WeakClose(self));
}

void UrgentInformationPresenter::OnUpdateSelect(SubState& state) {
  switch (static_cast<State>(state.GetState())) {
    case State::WaitSelect: {
      // Detail is tested first, so it wins when both presses are waiting.
      if (urgentInformationFlag.OneTimeFlag(UrgentInformationFlag::OnPressDetail)) {
        state.SetState(static_cast<int>(State::Detail), true);
        break;
      }
      if (!urgentInformationFlag.OneTimeFlag(UrgentInformationFlag::OnPressSequence)) break;
      const auto type = ParseEnumName<SequenceType>(param);
      if (!type) {
        // A name that matches no SequenceType is logged and the state stays WaitSelect, so the
        // player can still press detail or close.
        Debug::LogError(Korvet::Format("シーケンス文字列が異なります:{0}", param));
        break;
      }
      // The six main sequences are entered without a screen effect.
      SequenceJump::Jump(vm(), *type, false);
      break;
    }
    case State::Detail: {
      // Without this check every update spent in Detail would create another web view.
      if (!state.IsOnEnter()) break;
      IUIPresenter* screen = CreateScreen(vm(), UIType::WebView);
      if (!screen) {
        Close(nullptr, false);
        break;
      }
      NodeRef<UrgentInformationPresenter> self(this);
      // Detail has no way back to WaitSelect, so closing the web page closes this screen too.
      screen->onClose().AddListener(WeakClose(self));
      if (auto* web = dynamic_cast<WebViewPresenter*>(screen))
        web->Setup(WebViewUtility::GetInformationDetailURL(data ? data->id : 0),
                   WebViewUtility::GetUIPath(WebViewUIType::Information));
      break;
    }
  }
}

void HomeToSequencePresenter::Setup(SequenceType _sequenceType) {
  sequenceType = _sequenceType;
  VM* owner = vm();
  // The world to open is cached before the change can be requested; other targets leave the cache
  // alone.
  if (sequenceType == SequenceType::World && owner && owner->cache) {
    auto world = std::make_shared<WorldCache>();
    world->worldId = 1;
    owner->cache->Set(CacheKey::World, world);
  }
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  // Saved while setting up, so it counts as shown even if the button is never pressed.
  PlayerPrefsController::SaveFirstHomeToSequence(1);
  Open(false);
}

void HomeToSequencePresenter::OnLoaded(HomeToSequenceView& view) {
  view.Setup();
  NodeRef<HomeToSequencePresenter> self(this);
  view.onPressDecide.AddListener([self] {
    HomeToSequencePresenter* presenter = self.get();
    if (!presenter) return;
    Debug::Log(Korvet::Format("{0}に遷移します", Korvet::EnumMemberName(presenter->sequenceType)));
    VM* owner = presenter->vm();
    if (!owner || !owner->sequence) return;
    // Uses the configured effect for every target, unlike SequenceJump, which gives None for Home,
    // Deck and the other footer sequences.
    owner->sequence->ChangeSequence(presenter->sequenceType,
                                    owner->sequence->GetSequenceChangeScreenEffectType(presenter->sequenceType), false);
  });
}

}  // namespace Vantor
