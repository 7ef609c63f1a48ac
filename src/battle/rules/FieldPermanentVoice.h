#pragma once
// A minion's voice: loads its card's voice bank, greets the arrival (except out of an ambush, the field, a
// reveal or a reconnection), plays lines by priority, and outlives its unit until the last line has ended.

#include <cstdint>
#include <memory>

#include "assets/ManagedVoice.h"
#include "battle/rules/ActionRecords.h"
#include "battle/rules/ActorVoiceType.h"
#include "core/tree/NUIBehaviour.h"

namespace MasterData {
struct MCard;
}

namespace Vantor {

class SoundPlayBack;

class FieldPermanentVoice : public NUIBehaviour {
 public:
  enum class State : int32_t { Setup = 0, Run = 1 };

  // Made under the unit registry so that it outlives `unit`, the unit's node.
  FieldPermanentVoice(IBehaviour* parent, IBehaviour* unit, std::shared_ptr<MasterData::MCard> card,
                      SummonFrom from, ActorVoiceType summonVoice);

  // The arrival greets for origins Hand, Cemetery, Deck and Event.
  static bool GreetsOnArrival(SummonFrom from);

  bool IsPlaying() const;
  // The bank has loaded or cannot load (no card, no sound, a failed bank): the unit does not wait for it
  // and goes on silent.
  bool IsReady();
  // While a line plays only a strictly higher priority goes through (and stops it).
  void PlayVoice(ActorVoiceType type);
  ManagedVoice& voice();
  ActorVoiceType playVoice() const { return m_PlayVoice; }

  void OnUpdateState() override;

 private:
  NodeRef<IBehaviour> permanent;
  std::shared_ptr<MasterData::MCard> target;
  SummonFrom sumonFrom;
  ActorVoiceType summonVoice;
  ActorVoiceType m_PlayVoice = ActorVoiceType::Summon;
  std::shared_ptr<SoundPlayBack> playBack;
  std::unique_ptr<ManagedVoice> m_Voice;
  bool m_LoadStarted = false;
};

}  // namespace Vantor
