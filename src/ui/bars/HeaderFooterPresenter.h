#pragma once
// The base of the three shared bars (header, header item, footer) and the show-and-hide rule they share.

#include <cstdint>

#include "core/screen/UISetting.h"
#include "ui/presenter/UIPresenter.h"

namespace Vantor {

class VM;

// The bar's own VM, else the running one.
VM* BarOwnerVM(const IBehaviour& node);

template <class T>
class HeaderFooterPresenter : public UIPresenter<T> {
 public:
  HeaderFooterPresenter(IBehaviour* parent, eng::Transform* transform, UISetting setting)
      : UIPresenter<T>(parent, transform, std::move(setting)) {}

  void UpdateCanvas() override { UIPresenter<T>::UpdateCanvas(); }

 protected:
  // Ignore: inactive. Otherwise active, and unless the view is still loading or the flags ask for no
  // animation, hidden (Disable) or shown, immediately with Immediate.
  template <class F>
  void ApplyFlags(F flags) {
    if (HasFlag(flags, F::Ignore)) {
      this->SetActive(false);
      return;
    }
    this->SetActive(true);
    T* barView = this->view();
    if (!barView || HasFlag(flags, F::IgnoreAnimation)) return;
    const bool immediate = HasFlag(flags, F::Immediate);
    if (HasFlag(flags, F::Disable))
      barView->Hide(immediate);
    else
      barView->Show(immediate);
  }
};

}  // namespace Vantor
