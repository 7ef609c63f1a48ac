#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "core/sequence/SequenceType.h"
#include "platform/engine/core/Ref.h"
#include "ui/bars/FooterView.h"
#include "ui/bars/HeaderFooterPresenter.h"
#include "ui/events/UIEvent.h"

namespace Vantor {

class FooterCancelObserver;

// The footer bar (screen type Footer): the sequence tabs; one instance kept by the controller. A second
// tap on the current tab raises the cancel callbacks of the registered observers instead.
class FooterPresenter : public HeaderFooterPresenter<FooterView> {
 public:
  FooterPresenter(IBehaviour* parent, eng::Transform* transform, UISetting setting);
  ~FooterPresenter() override;

  static constexpr const char* kViewName = "UIFooter";

  // Stores both, starts loading "UIFooter", subscribes to the invitations under "Invite" and opens
  // without auto-run.
  void Setup(FooterFlag footerFlag, FooterSelectType selectType);
  // Stores the flags and applies them with the header's rule.
  void Update(FooterFlag footerFlag);
  // Stores the tab of the current sequence and, once the view has loaded, shows it.
  void Update(FooterSelectType selectType);

  // Registers the observer's callback once; a second registration of the same observer does nothing.
  void AddCancelCallback(FooterCancelObserver& observer, std::function<void()> act);
  // Removes the observer's callback when it is registered.
  void RemoveCancelCallback(FooterCancelObserver& observer);
  // Observers registered and still alive.
  int cancelCallbackCount() const;

  FooterFlag footerFlag() const { return m_FooterFlag; }
  FooterSelectType selectType() const { return m_SelectType; }

  // The sequence a tab leads to; none for None and any other value.
  static std::optional<SequenceType> SequenceOf(UIEvent::FooterSelectType select);

  UIEvent::OnPressCancel onPressCancel;

  void OnLoaded(FooterView& view) override;

 private:
  struct CancelCallback {
    eng::Ref<FooterCancelObserver> observer;
    int token = 0;
  };

  bool HasInvite() const;
  void ShowSelect();
  void OnSelectFooterMenu(UIEvent::FooterSelectType select);
  void ForgetDeadObservers();

  FooterFlag m_FooterFlag{};
  FooterSelectType m_SelectType = FooterSelectType::None;
  std::vector<CancelCallback> cancelCallbackDict;
};

}  // namespace Vantor
