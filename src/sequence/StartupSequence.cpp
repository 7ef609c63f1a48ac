/*
 * Steps through numbered sub-states, one piece of work in each, until the request for the next
 * sequence is made. After that it rests in the last one until the manager aborts it.
 */
#include "sequence/StartupSequence.h"

#include "core/app/VM.h"
#include "sequence/SequenceManager.h"
#include "platform/services/device/Device.h"

namespace Vantor {

StartupSequence::StartupSequence(IBehaviour* parent, eng::Transform* transform) : SequenceBase(parent, transform) {}

void StartupSequence::OnUpdateSequence(SubState& state) {
  switch (state.GetState()) {
    case 0:
      if (state.IsOnEnter()) state.SetState(1, true);
      break;
    case 1:
      if (state.IsOnEnter()) {
        plat::device::ActivityIndicator::SetStyle(plat::device::ActivityIndicatorStyle::Small);
        plat::device::ActivityIndicator::Start();
        // Staying in this sub-state puts Stop into a later update; without the break the indicator
        // would be started and stopped within the same one.
        break;
      }
      plat::device::ActivityIndicator::Stop();
      state.SetState(2, true);
      break;
    case 2:
      state.SetState(3, true);
      break;
    case 3:
      if (state.IsOnEnter()) {
        VM* owner = vm();
        // This only records the request, so the sequence keeps running afterwards.
        if (SequenceManager* manager = owner ? owner->sequence.get() : nullptr)
          manager->ChangeSequence(SequenceType::Title, ScreenEffectType::None, false);
      }
      state.SetState(4, true);
      break;
    default:
      break;  // waits to be aborted
  }
}

}  // namespace Vantor
