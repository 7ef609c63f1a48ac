/*
 * Runs the footer bar and decides what a tap on a tab does. Setup stores the flags and the tab and
 * starts the load; OnLoaded applies them when the view arrives, so changes made in between are
 * kept. A tap reaches OnSelectFooterMenu, which ends in a redraw of the old tab, the cancel
 * callbacks or a request to the sequence manager. The tap itself does not change m_SelectType;
 * that is done by Setup and Update. Cancel observers register when enabled and unregister when
 * disabled or destroyed.
 */
#include "ui/bars/FooterPresenter.h"

#include <algorithm>

#include "assets/PathUtility.h"
#include "core/app/Core.h"
#include "core/app/SubscriptionManager.h"
#include "core/app/VM.h"
#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"
#include "core/sequence/ISequenceManager.h"
#include "core/sequence/SequenceChangeState.h"
#include "ui/bars/FooterCancelObserver.h"
#include "ui/screens/UIController.h"
#include "ui/screens/UIHost.h"
#include "platform/engine/core/WeakListener.h"

namespace Vantor {

namespace {

// Converts by number, so both enums must keep the same value for the same tab.
UIEvent::FooterSelectType ToTab(FooterSelectType select) { return static_cast<UIEvent::FooterSelectType>(select); }

}  // namespace

FooterPresenter::FooterPresenter(IBehaviour* parent, eng::Transform* transform, UISetting setting)
    : HeaderFooterPresenter(parent, transform, std::move(setting)) {}

FooterPresenter::~FooterPresenter() = default;

std::optional<SequenceType> FooterPresenter::SequenceOf(UIEvent::FooterSelectType select) {
  switch (select) {
    case UIEvent::FooterSelectType::Home: return SequenceType::Home;
    case UIEvent::FooterSelectType::Single: return SequenceType::Single;
    case UIEvent::FooterSelectType::Multi: return SequenceType::Multi;
    case UIEvent::FooterSelectType::Deck: return SequenceType::Deck;
    case UIEvent::FooterSelectType::Shop: return SequenceType::Shop;
    case UIEvent::FooterSelectType::Other: return SequenceType::Menu;
    default: return std::nullopt;
  }
}

void FooterPresenter::Setup(FooterFlag value, FooterSelectType select) {
  // Both are stored before the load starts, because OnLoaded reads them whenever the view arrives.
  m_FooterFlag = value;
  m_SelectType = select;
  LoadViewAsync(PathUtility::GetLocalUIPrefabPath(kViewName));
  VM* vm = BarOwnerVM(*this);
  // Without a hub the bar still loads and opens, but this subscription does not exist to refresh
  // the invitation badge.
  if (SubscriptionManager* hub = vm ? vm->subscription.get() : nullptr) {
    NodeRef<FooterPresenter> self(this);
    // The payload is not read: the invitation manager is asked instead.
    Using("Invite",
          hub->OnUpdateInvitesAsObservable().Subscribe(eng::WeakListener(self, &FooterPresenter::ShowSelect)));
  }
  Open(false);
}

void FooterPresenter::Update(FooterFlag value) {
  m_FooterFlag = value;
  ApplyFlags(value);
}

void FooterPresenter::Update(FooterSelectType select) {
  m_SelectType = select;
  ShowSelect();
}

bool FooterPresenter::HasInvite() const { return UIHost().HasInvite(BarOwnerVM(*this)); }

void FooterPresenter::ShowSelect() {
  if (FooterView* footerView = view()) footerView->Setup(ToTab(m_SelectType), HasInvite());
}

void FooterPresenter::OnLoaded(FooterView& footerView) {
  footerView.Setup(ToTab(m_SelectType), HasInvite());
  NodeRef<FooterPresenter> self(this);
  footerView.m_OnSelectFooterMenu.AddListener(eng::WeakForward(self, &FooterPresenter::OnSelectFooterMenu));
  // Applies the stored flags again: a call made before the view was there stops in ApplyFlags
  // after setting the active state, so the show or hide is still due.
  Update(m_FooterFlag);
}

// Drops the entries of observers that are gone, together with their listeners. The listener must
// be removed here, because its token is lost with the entry.
void FooterPresenter::ForgetDeadObservers() {
  std::erase_if(cancelCallbackDict, [this](const CancelCallback& entry) {
    if (entry.observer) return false;
    onPressCancel.RemoveListener(entry.token);
    return true;
  });
}

// Counts without pruning, as it is const, so the result can be lower than the size of the list.
int FooterPresenter::cancelCallbackCount() const {
  return static_cast<int>(std::count_if(cancelCallbackDict.begin(), cancelCallbackDict.end(),
                                        [](const CancelCallback& entry) { return static_cast<bool>(entry.observer); }));
}

// When the observer is already listed, the new `act` is discarded and the first callback stays.
void FooterPresenter::AddCancelCallback(FooterCancelObserver& observer, std::function<void()> act) {
  ForgetDeadObservers();
  for (const CancelCallback& entry : cancelCallbackDict)
    if (entry.observer.get() == &observer) return;
  const int token = onPressCancel.AddListener(std::move(act));
  cancelCallbackDict.push_back(CancelCallback{eng::Ref<FooterCancelObserver>(&observer), token});
}

void FooterPresenter::RemoveCancelCallback(FooterCancelObserver& observer) {
  for (auto it = cancelCallbackDict.begin(); it != cancelCallbackDict.end(); ++it)
    if (it->observer.get() == &observer) {
      onPressCancel.RemoveListener(it->token);
      cancelCallbackDict.erase(it);
      // AddCancelCallback refuses duplicates, so one match is enough; the erase also invalidates
      // the iterator, so the loop must end here.
      break;
    }
  ForgetDeadObservers();
}

void FooterPresenter::OnSelectFooterMenu(UIEvent::FooterSelectType select) {
  VM* vm = BarOwnerVM(*this);
  ISequenceManager* sequence = ISequenceManager::Of(vm);
  if (sequence && !sequence->GetSequenceChangeState().CanChangeSequence()) {
    // The view's toggle has already moved with the tap, so the stored tab is drawn again. With
    // Home current and Shop tapped, Setup switches Home back on without raising an event.
    Update(m_SelectType);
    return;
  }
  Debug::Log(Korvet::Format("{0}が選択されました", static_cast<FooterSelectType>(select)));
  // Must come before the empty test below: an entry left by a dead observer would make the list
  // look occupied, and the tap would be used up with nobody to act on it.
  ForgetDeadObservers();
  if (select == ToTab(m_SelectType) && !cancelCallbackDict.empty()) {
    onPressCancel.Invoke();
    return;
  }
  // A tap on the current tab also gets here when no observer is registered, and asks for that
  // tab's sequence again.
  std::optional<SequenceType> next = SequenceOf(select);
  if (!next || !sequence) return;
  sequence->ChangeSequence(*next, ScreenEffectType::None, false);
}

// ---- FooterCancelObserver

FooterPresenter* FooterCancelObserver::footerPresenter() {
  if (!m_FooterPresenter) {
    VM* vm = Core::vm();
    UIController* controller = vm ? vm->uiController.get() : nullptr;
    if (FooterPresenter* footer = controller ? controller->GetFooter() : nullptr)
      m_FooterPresenter = NodeRef<FooterPresenter>(footer);
  }
  return m_FooterPresenter.get();
}

void FooterCancelObserver::OnEnabled() {
  FooterPresenter* footer = footerPresenter();
  // With no footer to be found, the observer stays unregistered; OnEnabled tries again the next
  // time it runs.
  if (!footer) return;
  eng::Ref<FooterCancelObserver> self(this);
  footer->AddCancelCallback(*this, eng::WeakRelay(self, &FooterCancelObserver::m_OnPressCancel));
}

void FooterCancelObserver::OnDisabled() { Unregister(); }
void FooterCancelObserver::OnDestroyed() { Unregister(); }

// Can run twice, on disable and then on destroy; the second call finds no entry for this observer.
void FooterCancelObserver::Unregister() {
  if (FooterPresenter* footer = footerPresenter()) footer->RemoveCancelCallback(*this);
}

}  // namespace Vantor
