#pragma once

#include "core/sequence/SequenceType.h"
#include "ui/bars/FooterView.h"
#include "ui/bars/HeaderFooterPresenter.h"

namespace Vantor {

// The footer bar (screen type Footer): the sequence tabs; one instance kept by the controller.
class FooterPresenter : public HeaderFooterPresenter<FooterView> {
 public:
  using HeaderFooterPresenter::HeaderFooterPresenter;

  static constexpr const char* kViewName = "UIFooter";

  // Stores both, starts loading "UIFooter" and opens without auto-run.
  void Setup(FooterFlag footerFlag, FooterSelectType selectType);
  // Stores the flags and applies them with the header's rule.
  void Update(FooterFlag footerFlag);
  // Stores the tab of the current sequence.
  void Update(FooterSelectType selectType);

  FooterFlag footerFlag() const { return m_FooterFlag; }
  FooterSelectType selectType() const { return m_SelectType; }

  void OnLoaded(FooterView& view) override;

 private:
  FooterFlag m_FooterFlag{};
  FooterSelectType m_SelectType = FooterSelectType::None;
};

}  // namespace Vantor
