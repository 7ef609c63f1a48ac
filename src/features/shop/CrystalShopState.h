#pragma once
// Runs the crystal shop for whoever opened it: once running it opens the crystal shop screen
// (Shop_CrystalStore) and raises m_OnEnd when that screen closes or is killed. The creator kills the node.

#include "core/tree/NUIBehaviour.h"
#include "platform/engine/ui/Event.h"

namespace Vantor {

class CrystalShopState : public NUIBehaviour {
 public:
  enum class State : int32_t { Open = 0, Wait = 1, End = 2 };

  CrystalShopState(IBehaviour* parent, eng::Transform* transform) : NUIBehaviour(parent, transform) {}

  void OnUpdateState() override;

  // Raised once.
  eng::ui::Event<> m_OnEnd;

 private:
  void End();

  NodeRef<IBehaviour> m_Screen;
  bool m_Ended = false;
};

}  // namespace Vantor
