#pragma once
// Placed in a screen's layout: while enabled, a second tap on the footer's current tab raises this
// component's m_OnPressCancel (which the screen binds to its cancel action) instead of a sequence change.

#include "core/tree/IBehaviour.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Component.h"
#include "ui/events/UIEvent.h"

namespace Vantor {

class FooterPresenter;

class FooterCancelObserver : public eng::ComponentT<FooterCancelObserver, eng::Behaviour> {
 public:
  // The footer of Core's VM, looked up again while it is missing.
  FooterPresenter* footerPresenter();

  UIEvent::OnPressCancel m_OnPressCancel;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnDestroyed() override;

 private:
  void Unregister();

  NodeRef<FooterPresenter> m_FooterPresenter;
};

}  // namespace Vantor
