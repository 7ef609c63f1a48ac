/*
 * Runs each shake as a tween that writes an offset into its own slot, and sums the offsets onto
 * the transform in the late pass. A slot lives from ShakeCamera until its tween is killed, when
 * the kill callback removes it.
 */
#include "battle/direction/effects/CameraShaker.h"

#include <algorithm>

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"

namespace Vantor {

void CameraShaker::ShakeCamera(bool isStopped, float duration, std::optional<eng::Vector3> strength, int vibrato,
                               float randomness) {
  if (m_Slots.empty()) m_previousPosition.reset();
  if (!isStopped) {
    m_previousPosition.reset();
  } else if (!m_previousPosition) {
    // Taken only when no rest position is held; during an overlapping shake the current position
    // already contains offsets.
    m_previousPosition = transform().position();
  }
  auto slot = std::make_shared<ShakeSlot>();
  slot->strength = strength.value_or(kDefaultStrength);
  m_Slots.push_back(slot);
  eng::Vector3 amplitude{};
  // Two overlapping default shakes give the second an amplitude of (0.8, 0.8, 0), while the first
  // keeps its 0.4.
  for (const auto& s : m_Slots) amplitude = amplitude + s->strength;

  // The slot owns the tween, so a strong capture here would form a cycle.
  std::weak_ptr<ShakeSlot> weak = slot;
  eng::Ref<CameraShaker> self(this);
  slot->tween = tw::Shake([] { return eng::Vector3{}; },
                          [weak](eng::Vector3 v) {
                            if (auto s = weak.lock()) s->offset = v;
                          },
                          duration, amplitude, vibrato, randomness, false, true)
                    .OnKill([self, raw = slot.get()] {
                      if (CameraShaker* me = self.get()) me->Remove(raw);
                    });
  slot->tween.Play();
}

void CameraShaker::Remove(const ShakeSlot* slot) {
  std::erase_if(m_Slots, [slot](const std::shared_ptr<ShakeSlot>& s) { return s.get() == slot; });
}

void CameraShaker::OnLatePass() {
  eng::Vector3 sum{};
  for (const auto& s : m_Slots) sum = sum + s->offset;
  if (m_previousPosition) {
    transform().SetPosition(*m_previousPosition + sum);
  } else if (!m_Slots.empty()) {
    transform().SetPosition(transform().position() + sum);
  }
}

void CameraShaker::OnDestroyed() {
  std::vector<std::shared_ptr<ShakeSlot>> running;
  // Emptied first, because Kill can call back into Remove, which would otherwise erase from the
  // vector being walked.
  running.swap(m_Slots);
  for (const auto& s : running) s->tween.Kill();
}

}  // namespace Vantor
