#pragma once
// The crystal store for whoever opened it: it opens the crystal store screen (Shop_CrystalStore) and raises
// m_OnEnd when that screen closes or is destroyed (with its sequence too). The creator kills the node.

#include "core/tree/NUIBehaviour.h"
#include "platform/engine/ui/Event.h"

namespace Vantor {

class CrystalShopState : public NUIBehaviour {
 public:
  // The age verification step passes on at once.
  enum class State : int32_t { AgeVerification = 0, CrystalShop = 1, End = 2 };

  CrystalShopState(IBehaviour* parent, eng::Transform* transform) : NUIBehaviour(parent, transform) {}

  void OnUpdateState() override;
  bool IsEnd() { return state().IsState(static_cast<int>(State::End)); }

  // Raised once.
  eng::ui::Event<> m_OnEnd;
  eng::ui::Event<>& onEnd() { return m_OnEnd; }

 private:
  void End();

  NodeRef<IBehaviour> m_Screen;
  bool m_Ended = false;
};

}  // namespace Vantor
