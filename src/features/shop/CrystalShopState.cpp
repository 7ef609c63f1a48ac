/*
 * Opens the crystal store and reports its end. The first state passes on to CrystalShop, whose
 * entry creates the screen and listens for its close and kill. Those events, a failed creation and
 * a later update that finds the screen gone all lead to End(), which sets the End state and raises
 * m_OnEnd.
 */
#include "features/shop/CrystalShopState.h"

#include <exception>

#include "core/app/VM.h"
#include "core/korvet/Debug.h"
#include "features/shop/crystal/ShopCrystalStore.h"
#include "ui/screens/UIController.h"

namespace Vantor {

void CrystalShopState::OnUpdateState() {
  SubState& s = state();
  switch (static_cast<State>(s.GetState())) {
    case State::AgeVerification:
      s.SetState(static_cast<int>(State::CrystalShop), true);
      break;
    case State::CrystalShop: {
      if (!s.IsOnEnter()) {
        // A screen gone without its events still ends the shop.
        if (!m_Screen || m_Screen.killed()) End();
        break;
      }
      VM* owner = vm();
      UIController* controller = owner ? owner->uiController.get() : nullptr;
      IUIPresenter* screen = nullptr;
      try {
        if (controller) screen = controller->Create(UIType::Shop_CrystalStore);
      } catch (const std::exception& e) {
        Debug::LogException(e);
      }
      // Without a screen there is nothing to wait for: the opener must not be left waiting.
      if (!screen) {
        End();
        break;
      }
      m_Screen = NodeRef<IBehaviour>(&screen->node());
      NodeRef<CrystalShopState> self(this);
      screen->onClose().AddListener([self](const UIAnswerPtr&) {
        if (self) self->End();
      });
      screen->onKill().AddListener([self](const UIAnswerPtr&) {
        if (self) self->End();
      });
      if (auto* store = dynamic_cast<ShopCrystalStorePresenter*>(screen)) store->Setup();
      break;
    }
    case State::End:
      break;
  }
}

void CrystalShopState::End() {
  // Close and kill can both arrive for one screen, and only the first may raise the event. The
  // flag is set before Invoke, so a listener that leads back here returns at once.
  if (m_Ended) return;
  m_Ended = true;
  state().SetState(static_cast<int>(State::End));
  m_OnEnd.Invoke();
}

}  // namespace Vantor
