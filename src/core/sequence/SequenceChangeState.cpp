#include "core/sequence/SequenceChangeState.h"

#include <algorithm>

namespace Vantor {

void SequenceChangeState::SetDisable(NUIBehaviour& node) {
  NodeRef<NUIBehaviour> ref(node);
  if (std::find(m_BehaviourList.begin(), m_BehaviourList.end(), ref) == m_BehaviourList.end())
    m_BehaviourList.push_back(std::move(ref));
}

void SequenceChangeState::SetEnable(NUIBehaviour& node) {
  NodeRef<NUIBehaviour> ref(node);
  // Entries whose node is gone go too: a handle that reads absent can never be matched again.
  std::erase_if(m_BehaviourList, [&](const NodeRef<NUIBehaviour>& entry) { return entry == ref || !entry; });
}

bool SequenceChangeState::CanChangeSequence() const {
  return std::none_of(m_BehaviourList.begin(), m_BehaviourList.end(), [](const NodeRef<NUIBehaviour>& entry) {
    const NUIBehaviour* node = entry.get();
    return node && !node->IsKilled();
  });
}

}  // namespace Vantor
