/*
 * Works out how the footer, header, header item and background should look when a screen is
 * created, loaded or closed. Creation applies the screen's settings, which updates a bar that
 * exists or may build a missing one; loading then lifts the bars in the sibling order; closing
 * applies the settings of the screen that takes over and moves the bars around its view.
 * UIPresenterBase drives the last two, and on a close it must first take the presenter off the
 * controller's stack.
 */
#include "ui/presenter/UIContext.h"

#include <memory>
#include <vector>

#include "core/app/Core.h"
#include "core/app/VM.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "platform/engine/core/Transform.h"
#include "ui/bars/FooterPresenter.h"
#include "ui/bars/HeaderItemPresenter.h"
#include "ui/bars/HeaderPresenter.h"
#include "ui/common/BackGroundController.h"
#include "ui/screens/UIController.h"
#include "ui/screens/UIPresenterFactory.h"
#include "ui/view/ViewBase.h"

namespace Vantor {

namespace {

// Apply may itself create bars through the controller, so bars are kept from triggering it when
// they are created or closed.
bool IsBar(UIType type) { return type == UIType::Header || type == UIType::Footer || type == UIType::HeaderItem; }

// Only a flag without Ignore, IgnoreAnimation, Disable and Back brings a missing bar into being (and only
// once the bar's class is registered).
template <class F>
bool MayCreate(F flag) {
  // The mask is 39: a flag of 8 gives 8 & 39 = 0 and may create, while 40 gives 32 and may not. A
  // flag of 0 may create too.
  constexpr uint32_t blocking = 1 | 2 | 4 | 32;
  return (static_cast<uint32_t>(flag) & blocking) == 0;
}

template <class F>
bool Has(F flag, F bit) {
  return HasFlag(flag, bit);
}

// The bar's view transform once its view has loaded, else null.
template <class P>
eng::Transform* BarView(P* bar) {
  if (!bar) return nullptr;
  ViewBase* view = bar->viewBase();
  return view ? &view->transform() : nullptr;
}

// Footer rule on a loaded view: Back deactivates, IgnoreSibling alone leaves it, else to the top.
template <class P, class F>
void FollowFooterRule(P* bar, F flag) {
  eng::Transform* t = BarView(bar);
  if (!t) return;
  if (Has(flag, F::IgnoreSibling) || Has(flag, F::Back)) {
    if (Has(flag, F::Back)) bar->SetActive(false);
    return;
  }
  t->SetAsLastSibling();
  bar->SetActive(true);
}

// Header rule: to the top unless IgnoreSibling or Back, which deactivate it where it is.
template <class P, class F>
void FollowHeaderRule(P* bar, F flag) {
  eng::Transform* t = BarView(bar);
  if (!t) return;
  if (!Has(flag, F::IgnoreSibling) && !Has(flag, F::Back)) {
    t->SetAsLastSibling();
    bar->SetActive(true);
  } else {
    bar->SetActive(false);
  }
}

// After a close: a Back bar lying above the screen's view goes directly below it; any other bar lying
// below it goes to the top. Positions are read afresh, since an earlier bar's move shifts them.
template <class P, class F>
void Restack(P* bar, F flag, eng::Transform& screen) {
  eng::Transform* t = BarView(bar);
  if (!t || Has(flag, F::IgnoreSibling)) return;
  const int s = screen.GetSiblingIndex();
  const int b = t->GetSiblingIndex();
  if (Has(flag, F::Back)) {
    if (s < b) {
      // With the screen at 3 and the bar at 5, the bar takes index 3 and the screen moves up to 4,
      // leaving the bar directly below.
      t->SetSiblingIndex(s);
      bar->SetActive(false);
    }
  } else if (b < s) {
    // A bar at 1 under a screen at 3 comes here; one already above the screen keeps its place and
    // its active state.
    t->SetAsLastSibling();
    bar->SetActive(true);
  }
}

}  // namespace

UIContext::UIContext(UIController& uiController) : m_UIController(&uiController) {}

void UIContext::Apply(const UISetting& setting) {
  UpdateFooter(setting.footerFlag);
  UpdateHeader(setting.headerFlag);
  UpdateHeaderItem(setting.headerItemFlag);
  UpdateBackGround(setting.backGroundFlag);
}

void UIContext::UpdateFooter(FooterFlag flag) {
  UIController* controller = uiController();
  if (!controller) return;
  if (FooterPresenter* footer = controller->GetFooter()) {
    // An existing bar is handed any flag; the creation rules below are for a missing one.
    footer->Update(flag);
    return;
  }
  if (!MayCreate(flag) || !UIPresenterFactory::Has(UIType::Footer)) return;
  FooterPresenter* footer = controller->CreateFooter();
  if (!footer) return;
  footer->Setup(flag, FooterSelectType::Home);
  controller->SetFooter(footer);
}

void UIContext::UpdateHeader(HeaderFlag flag) {
  UIController* controller = uiController();
  if (!controller) return;
  if (HeaderPresenter* header = controller->GetHeader()) {
    header->Update(flag);
    return;
  }
  if (!MayCreate(flag) || !UIPresenterFactory::Has(UIType::Header)) return;
  HeaderPresenter* header = controller->CreateHeader();
  if (!header) return;
  std::shared_ptr<PlayerData::PlayerDataSet> data = PlayerDataManager::GetPlayerDataSet();
  header->Setup(data ? data->t_player : nullptr);
  controller->SetHeader(header);
}

void UIContext::UpdateHeaderItem(HeaderFlag flag) {
  UIController* controller = uiController();
  if (!controller) return;
  if (HeaderItemPresenter* headerItem = controller->GetHeaderItem()) {
    headerItem->Update(flag);
    return;
  }
  if (!MayCreate(flag) || !UIPresenterFactory::Has(UIType::HeaderItem)) return;
  HeaderItemPresenter* headerItem = controller->CreateHeaderItem();
  if (!headerItem) return;
  std::shared_ptr<PlayerData::PlayerDataSet> data = PlayerDataManager::GetPlayerDataSet();
  // Static, so Setup receives a reference to an empty list that outlives the call when there is no
  // data set or list.
  static const std::vector<std::shared_ptr<PlayerData::TItem>> kNoItems;
  headerItem->Setup(data && data->t_item_list ? *data->t_item_list : kNoItems,
                    data ? data->t_story_status : nullptr);
  controller->SetHeaderItem(headerItem);
}

void UIContext::UpdateBackGround(BackGroundFlag flag) {
  VM* vm = Core::vm();
  BackGroundController* background = vm ? vm->backGroundController.get() : nullptr;
  if (!background || HasFlag(flag, BackGroundFlag::Ignore)) return;
  // A screen without the Blur flag turns the blur off, unless Ignore left it alone above.
  background->SetEnableBlur(HasFlag(flag, BackGroundFlag::Blur), true);
}

void UIContext::OnCreatePresenter(IUIPresenter& presenter) {
  if (IsBar(presenter.uiType())) return;
  Apply(presenter.uiSetting());
}

void UIContext::OnCreateView(IUIPresenter& /*presenter*/, ViewBase* /*view*/) {
  UIController* controller = uiController();
  if (!controller) return;
  // Each bar that may move goes to the end in turn, so the header item finishes above the header
  // and the header above the footer.
  if (FooterPresenter* footer = controller->GetFooter()) FollowFooterRule(footer, footer->footerFlag());
  if (HeaderPresenter* header = controller->GetHeader()) FollowHeaderRule(header, header->headerFlag());
  if (HeaderItemPresenter* item = controller->GetHeaderItem()) FollowHeaderRule(item, item->headerFlag());
}

void UIContext::OnClosePresenter(IUIPresenter& presenter) {
  if (IsBar(presenter.uiType())) return;
  UIController* controller = uiController();
  if (!controller) return;
  // A child screen gives way to its parent, a stacked one to the new front screen; the closing
  // presenter must already be off the stack or it could be chosen here.
  IUIPresenter* governing = presenter.GetParent();
  if (!governing) governing = controller->GetFront();
  if (!governing) return;
  // Applied before restacking, because Restack reads the bars' flags, and even when the governing
  // view has not loaded yet.
  Apply(governing->uiSetting());
  ViewBase* screenView = governing->viewBase();
  if (!screenView) return;
  eng::Transform& screen = screenView->transform();
  if (FooterPresenter* footer = controller->GetFooter()) Restack(footer, footer->footerFlag(), screen);
  if (HeaderPresenter* header = controller->GetHeader()) Restack(header, header->headerFlag(), screen);
  if (HeaderItemPresenter* item = controller->GetHeaderItem()) Restack(item, item->headerFlag(), screen);
}

}  // namespace Vantor
