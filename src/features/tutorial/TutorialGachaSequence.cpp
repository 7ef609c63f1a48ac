/*
 * Draws the tutorial packs and shows their opening, in two states. State 0 creates the request
 * node and polls it; success stores the draw in `result` and moves to state 1, failure leaves for
 * the title. State 1 hands `result` to the opening screen and, when that closes, to the list
 * through the cache. The Ready flag is taken away at creation and given back on both ways out of
 * state 0.
 */
#include "features/tutorial/TutorialGachaSequence.h"

#include "assets/T.h"
#include "core/app/VM.h"
#include "core/korvet/CacheManager.h"
#include "net/ReadReply.h"
#include "features/tutorial/TutorialGachaPresenter.h"

namespace Vantor {

// ---- the draw request

TutorialUpdateGachaState::TutorialUpdateGachaState(IBehaviour* parent)
    : ReplyState(parent, "player/tutorial",
                 {"Download_GetGachaSpinDataFailed", "Download_GetGachaSpinDataFailedTimeout"}) {}

// The base call runs first, so the tutorial's own request body is the one that stays in the
// record.
void TutorialUpdateGachaState::ModifyParameter(ConnectionBase& record) {
  FetchDataState::ModifyParameter(record);
  record.Request = std::make_shared<PlayerTutorialGacha::RequestData>();
}


// ---- the sequence

TutorialGachaSequence::TutorialGachaSequence(IBehaviour* parent, eng::Transform* transform)
    : SequenceBase(parent, transform) {
  constexpr uint32_t hidden = static_cast<uint32_t>(HeaderFlag::Disable) | static_cast<uint32_t>(HeaderFlag::Immediate);
  UpdateFooter(static_cast<FooterFlag>(hidden));
  UpdateHeader(static_cast<HeaderFlag>(hidden));
  UpdateHeaderItem(static_cast<HeaderFlag>(hidden));
}

// Another way out of the request state would have to add Ready again too.
void TutorialGachaSequence::OnCreate() { DelSequenceFlag(SequenceFlag::Ready); }

void TutorialGachaSequence::OnUpdateSequence(SubState& state) {
  switch (state.GetState()) {
    case 0: UpdateRequest(state); break;
    case 1: UpdateOpening(state); break;
    default: break;
  }
}

void TutorialGachaSequence::UpdateRequest(SubState& state) {
  // The node is only created on entry; polling starts with the next update.
  if (state.IsOnEnter()) {
    tutorialUpdateGachaState = MakeNode<TutorialUpdateGachaState>(*this);
    return;
  }
  TutorialUpdateGachaState* request = tutorialUpdateGachaState.get();
  if (!request) return;
  if (request->IsSucceed()) {
    // The draw is taken over before the node is killed and its reference reset.
    result = request->data;
    request->Kill();
    tutorialUpdateGachaState.Reset();
    state.SetState(1, true);
  } else if (request->IsFailed()) {
    // The opening, which otherwise adds Ready, is never reached on this path.
    AddSequenceFlag(SequenceFlag::Ready);
    request->Kill();
    tutorialUpdateGachaState.Reset();
    StoreScreenStep::ChangeTo(*this, SequenceType::Title);
    state.Term();
  }
}

void TutorialGachaSequence::UpdateOpening(SubState& state) {
  // Set from the state's entry on: the change's screen effect goes as the opening comes.
  AddSequenceFlag(SequenceFlag::Ready);
  // The opening's steps run in a child state, so this sequence's own state stays at 1 meanwhile.
  SubState& screen = state.GetChild();
  m_Opening.Update(
      *this, screen, UIType::Tutorial_Gacha,
      [this](IUIPresenter& opening) {
        VM* owner = vm();
        auto cache = owner && owner->cache ? owner->cache->GetOnce<TutorialGachaCache>(CacheKey::TutorialGacha) : nullptr;
        // No cache entry counts as no auto-start, which is a first draw with the navigator's
        // cut-in.
        if (auto* typed = dynamic_cast<TutorialGachaPresenter*>(&opening)) typed->Setup(result, cache && cache->autoStart);
      },
      [](SequenceBase& sequence) {
        auto& self = static_cast<TutorialGachaSequence&>(sequence);
        if (VM* owner = self.vm(); owner && owner->cache) {
          // The list is another sequence and can't read `result` here, so the draw must be in the
          // cache before the change. Without a cache the change still happens.
          auto done = std::make_shared<TutorialGachaResultCache>();
          done->result = self.result;
          owner->cache->Set(CacheKey::TutorialGachaResult, done);
        }
        StoreScreenStep::ChangeTo(sequence, SequenceType::TutorialGachaResult);
      });
  if (screen.IsTerm()) state.Term();
}

}  // namespace Vantor
