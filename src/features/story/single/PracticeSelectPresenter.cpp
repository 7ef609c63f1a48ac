/*
 * Lets the player pick a practice opponent, then opens the detail screen and waits for its answer.
 * OnSelectOpponent stores a pick only if its record is available and sets the view up again with
 * it. Decide works on that stored pick and raises a flag, which OnUpdateSelect turns into the
 * Detail state. OpenDetail goes back to WaitSelect once the answer is in, so another opponent can
 * be chosen.
 */
#include "features/story/single/PracticeSelectPresenter.h"

#include <utility>

#include "assets/PathUtility.h"
#include "assets/T.h"
#include "core/app/VM.h"
#include "core/korvet/Debug.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "features/story/single/PracticeDetailPresenter.h"
#include "ui/screens/CreateScreen.h"
#include "ui/substates/UISubState.h"
#include "ui/toast/ToastData.h"
#include "ui/presenter/WeakClose.h"
#include "platform/engine/core/WeakListener.h"

namespace Vantor::UI {

void PracticeSelectPresenter::Setup(std::shared_ptr<PlayerData::TDeck> deck) {
  useDeck = std::move(deck);
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  Open(false);
}

void PracticeSelectPresenter::OnLoaded(PracticeSelectView& view) {
  view.Setup(m_SelectOpponent);
  NodeRef<PracticeSelectPresenter> self(this);
  // The reference is resolved at each press, and a press does nothing once it yields null.
  view.m_OnPressSelectOpponent.AddListener([self](std::shared_ptr<UIEvent::PracticeOpponent> opponent) {
    if (PracticeSelectPresenter* p = self.get()) p->OnSelectOpponent(std::move(opponent));
  });
  view.m_OnPressDecideOpponent.AddListener(eng::WeakForward(self, &PracticeSelectPresenter::OnDecideOpponent));
  view.m_OnPressClose.AddListener(WeakClose(self));
}

void PracticeSelectPresenter::Toast(const std::string& title, const std::string& text) {
  StartSubState(ToastData::Build(ToastType::CommonImpossible, title, text)->SubState(*this));
}

void PracticeSelectPresenter::OnSelectOpponent(std::shared_ptr<UIEvent::PracticeOpponent> opponent) {
  // No opponent and no record both end as a null practice, which is treated like a locked one: a
  // toast appears and the earlier pick stays.
  const auto practice = opponent ? UIEvent::FindPractice(opponent->org(), opponent->difficulty()) : nullptr;
  if (!UIEvent::IsPracticeAvailable(practice.get())) {
    Toast(kLockedTitle, kLockedText);
    return;
  }
  m_SelectOpponent = std::move(opponent);
  if (PracticeSelectView* v = view()) v->Setup(m_SelectOpponent);
}

void PracticeSelectPresenter::OnDecideOpponent(const std::shared_ptr<UIEvent::PracticeOpponent>& opponent) {
  if (!m_SelectOpponent) {
    Toast(T::_("Practice_Opponent"), T::_("Practice_SelectOpponent"));
    return;
  }
  Debug::Log(Korvet::Format("{0}との対戦を開始します", m_SelectOpponent->ToString()));
  flags.AddFlag(Flag::OnPressDecide);
}

void PracticeSelectPresenter::OnUpdateSelect(SubState& state) {
  if (state.IsTerm()) return;
  switch (static_cast<State>(state.GetState())) {
    case State::WaitSelect:
      if (flags.OneTimeFlag(Flag::OnPressDecide)) state.SetState(static_cast<int>(State::Detail), true);
      break;
    case State::Detail: OpenDetail(state); break;
  }
}

void PracticeSelectPresenter::OpenDetail(SubState& state) {
  if (state.IsOnEnter()) {
    IUIPresenter* screen = CreateScreen(vm(), UIType::Practice_Detail);
    // Awaited before detail->Setup, because Setup closes the screen at once when the deck is null.
    m_Detail.Await(screen);
    // The deck as the player data holds it now; none when it has gone.
    std::shared_ptr<PlayerData::TDeck> found;
    const auto player = PlayerDataManager::GetPlayerDataSet();
    if (player && useDeck)
      for (const auto& deck : player->GetDeckList())
        if (deck && deck->id == useDeck->id) found = deck;
    // Replaced even by null, so a deck that has gone is not searched for again on a later visit.
    // The detail screen then closes itself and Take leads back to WaitSelect.
    useDeck = found;
    if (auto* detail = dynamic_cast<PracticeDetailPresenter*>(screen)) detail->Setup(useDeck, m_SelectOpponent);
  }
  if (m_Detail.Take()) state.SetState(static_cast<int>(State::WaitSelect), true);
}

}  // namespace Vantor::UI
