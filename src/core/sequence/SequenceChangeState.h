#pragma once

#include <vector>

#include "core/tree/NUIBehaviour.h"

namespace Vantor {


// The advisory list of nodes that ask not to be navigated away from. The manager does not consult it;
// the footer does.
class SequenceChangeState {
 public:
  // Lists the node unless it is listed.
  void SetDisable(NUIBehaviour& node);
  // Unlists the node if listed (also when a node is destroyed).
  void SetEnable(NUIBehaviour& node);
  // True when no listed node is alive.
  bool CanChangeSequence() const;
  int count() const { return static_cast<int>(m_BehaviourList.size()); }

 private:
  std::vector<NodeRef<NUIBehaviour>> m_BehaviourList;
};

}  // namespace Vantor
