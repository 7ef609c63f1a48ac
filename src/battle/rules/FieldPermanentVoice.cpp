/*
 * Loads a unit's voice bank, plays the arrival line once the load has settled, then keeps the node
 * alive until the unit is killed and its line has ended. OnUpdateState steps through Setup and
 * Run. The greeting and later PlayVoice calls share m_PlayVoice and playBack, so one priority rule
 * covers both.
 */
#include "battle/rules/FieldPermanentVoice.h"

#include <utility>

#include "assets/sound/SoundPlayBack.h"
#include "battle/rules/ActorVoiceExtension.h"
#include "data/master/MCard.h"

namespace Vantor {

FieldPermanentVoice::FieldPermanentVoice(IBehaviour* parent, IBehaviour* unit, std::shared_ptr<MasterData::MCard> card,
                                         SummonFrom from, ActorVoiceType voiceOnArrival)
    : NUIBehaviour(parent, nullptr),
      permanent(unit),
      target(std::move(card)),
      sumonFrom(from),
      summonVoice(voiceOnArrival) {}

bool FieldPermanentVoice::GreetsOnArrival(SummonFrom from) {
  return from == SummonFrom::Hand || from == SummonFrom::Cemetery || from == SummonFrom::Deck ||
         from == SummonFrom::Event;
}

ManagedVoice& FieldPermanentVoice::voice() {
  if (!m_Voice) m_Voice = std::make_unique<ManagedVoice>();
  return *m_Voice;
}

bool FieldPermanentVoice::IsPlaying() const { return playBack && playBack->IsPlaying(); }

bool FieldPermanentVoice::IsReady() {
  if (!target) return true;
  // Before the load is asked for there is no resource either, and the test below would take that
  // for a bank that can never load.
  if (!m_LoadStarted) return false;
  // A bank that failed has ended its load too; without a resource nothing will ever load.
  return !voice().resource() || voice().IsLoadingDone();
}

void FieldPermanentVoice::PlayVoice(ActorVoiceType type) {
  ActorVoiceExtension::PlayOver(voice(), type, m_PlayVoice, playBack);
}

void FieldPermanentVoice::OnUpdateState() {
  SubState& s = state();
  switch (static_cast<State>(s.GetState())) {
    case State::Setup:
      if (s.IsOnEnter() && target) {
        ActorVoiceExtension::LoadAsync(voice(), *this, *target, nullptr);
        m_LoadStarted = true;
      }
      if (!IsReady()) break;
      if (GreetsOnArrival(sumonFrom)) PlayVoice(summonVoice);
      s.SetState(static_cast<int>(State::Run));
      break;
    case State::Run:
      // The unit's death alone does not end the node; a line still playing holds it until a later
      // update finds it silent.
      if (permanent.killed() && !IsPlaying()) Kill();
      break;
  }
}

}  // namespace Vantor
