/*
 * Keeps the stack of screens, bottom first and front last, and beside it a single screen effect.
 * Create builds a presenter, quiets the screens it covers and hooks its onKill, which leads to
 * Remove, where the screens underneath are woken again. Children share the same construction but
 * are listed per controller instead of stacked. Init has to run first for presenters to receive a
 * context. A closing screen is noted through NoteScreenClosing before its close listeners run, so
 * that Remove can spare the screens they open.
 */
#include "ui/screens/UIController.h"
#include "ui/screens/ChildPresenters.h"
#include "ui/screens/ClosingScreens.h"

#include <map>
#include <utility>
#include <vector>

#include <algorithm>
#include <stdexcept>

#include "core/app/Core.h"
#include "core/app/VM.h"
#include "core/korvet/Debug.h"
#include "core/tree/UIRootFixedBehaviour.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"
#include "platform/engine/ui/Canvas.h"
#include "ui/common/CommonStatusBarPresenter.h"
#include "ui/effects/Fader.h"
#include "ui/effects/TransitionEffect.h"
#include "ui/presenter/UIContext.h"
#include "ui/screens/UICamera.h"
#include "ui/screens/UIHost.h"
#include "ui/screens/UIPresenterFactory.h"
#include "ui/screens/UISettingDataAsset.h"

namespace Vantor {

namespace {

bool IsFullScreen(const IUIPresenter& presenter) { return HasFlag(presenter.uiSetting().uiFlag, UIFlag::FullScreen); }

}  // namespace

// Create puts these types under systemTransform() and the others under uiTransform(); CreateChild
// does not consult the list.
const std::vector<UIType>& UIController::useSystemTransforms() {
  static const std::vector<UIType> types = {UIType::SystemDialog, UIType::SubDownload};
  return types;
}

void UIController::OnWake() {
  UIRootBehaviour::OnWake();
  if (!vm() && Core::IsEnable())
    if (VM* vm = Core::vm()) Init(*vm);
}

void UIController::OnBehaviourDestroy() {
  UIRootBehaviour::OnBehaviourDestroy();
  if (VM* bound = vm()) {
    // The VM's link is cleared only while it still names this controller, so a successor bound to
    // the same VM keeps its place.
    if (bound->uiController.get() == this) bound->uiController = nullptr;
    SetVm<VM>(nullptr);
  }
}

void UIController::Init(VM& vm) {
  // A second call does nothing, so OnWake and an explicit Init may both happen in either order.
  if (m_Initialized || this->vm()) return;
  m_Initialized = true;
  SetVm(&vm);
  vm.uiController = this;

  if (auto* canvas = GetComponent<eng::ui::Canvas>()) {
    // The shared UI camera is the one start-up made with UICamera::Create.
    if (eng::SceneObject* object = eng::FindObject("UICamera"))
      if (auto* uiCamera = object->GetComponent<UICamera>()) canvas->SetWorldCamera(uiCamera->camera());
  }

  m_UIContext = std::make_shared<UIContext>(*this);
  if (UIRootFixedBehaviour* fixedRoot = vm.fixedUpdater.get())
    m_StatusBar = MakeNode<CommonStatusBarPresenter>(*fixedRoot, m_StatusBarView.get());
  UIHost().InitializeWordFilter();
}

CommonStatusBarPresenter* UIController::statusBar() const {
  return dynamic_cast<CommonStatusBarPresenter*>(m_StatusBar.get());
}

// Loads the settings on first use and keeps them. A failed load is replaced by an empty asset, so
// it is logged once and not tried again.
UISettingDataAsset& UIController::data() {
  if (!m_Data) {
    std::shared_ptr<UISettingDataAsset> loaded = UISettingDataAsset::Load();
    if (!loaded) {
      // Every screen then takes the fallback settings.
      Debug::LogError(Korvet::Format("UIController: {0} could not be read", UISettingDataAsset::resourcePath));
      loaded = std::make_shared<UISettingDataAsset>();
    }
    loaded->Setup();
    m_Data = std::move(loaded);
  }
  return *m_Data;
}

// Throws std::invalid_argument when the type has no class or its factory returns null;
// CreateScreen relies on that exception type.
IUIPresenter* UIController::CreateInternal(IBehaviour& parent, UIType type, eng::Transform* transform) {
  UISetting setting = data().GetData(type)->Resolve();
  if (!UIPresenterFactory::Has(type))
    throw std::invalid_argument("UIController: no presenter class for the screen type " + UITypeExtension::GetName(type));
  IUIPresenter* presenter = UIPresenterFactory::Construct(type, parent, transform, setting);
  if (!presenter)
    throw std::invalid_argument("UIController: the screen type " + UITypeExtension::GetName(type) + " built nothing");
  // Type and context are set before OnCreatePresenter, so the context is handed a presenter that
  // already knows both.
  presenter->SetUiType(type);
  presenter->SetUiContext(m_UIContext);
  if (m_UIContext) m_UIContext->OnCreatePresenter(*presenter);
  return presenter;
}

IUIPresenter* UIController::Create(UIType type, bool ignoreCloseAll) {
  const auto& systemTypes = useSystemTransforms();
  bool system = std::find(systemTypes.begin(), systemTypes.end(), type) != systemTypes.end();
  // Built before the stack is touched: if construction throws, the screens already open stay as
  // they were.
  IUIPresenter* presenter = CreateInternal(*this, type, system ? systemTransform() : uiTransform());

  // Entries whose node is gone left without a Remove; they take no part in the walk.
  std::erase_if(m_Presenters, [](const UIPresenterRef& entry) { return !entry; });
  if (!m_Presenters.empty()) {
    // Only the front screen needs this, as those below lost their active state when they were
    // covered.
    m_Presenters.back()->SetActive(false);
    // Hides from the front down to and including the nearest full-screen screen, which already hid
    // what lies beneath it. With A (full), B, C (full), D stacked, a full-screen E hides D and C
    // and leaves A and B alone.
    if (IsFullScreen(*presenter)) {
      for (auto it = m_Presenters.rbegin(); it != m_Presenters.rend(); ++it) {
        (*it)->SetHide(true);
        if (IsFullScreen(*it->get())) break;
      }
    }
  }
  m_Presenters.emplace_back(presenter);
  presenter->SetIgnoreCloseAll(ignoreCloseAll);
  eng::Ref<UIController> self(this);
  presenter->onKill().AddListener([self, presenter](const UIAnswerPtr&) {
    if (self) self->Remove(*presenter);
  });
  return presenter;
}

namespace {

// Per controller; a controller's entry goes once every child in it has.
std::map<const UIController*, std::vector<UIPresenterRef>>& ChildrenByController() {
  static std::map<const UIController*, std::vector<UIPresenterRef>> children;
  return children;
}

void PruneChildren(std::vector<UIPresenterRef>& children) {
  std::erase_if(children, [](const UIPresenterRef& ref) { return !ref || ref.killed(); });
}

}  // namespace

IUIPresenter* UIController::CreateChild(IBehaviour& parent, UIType type, eng::Transform* transform) {
  IUIPresenter* child = CreateInternal(parent, type, transform);
  if (child) {
    // Dead children are pruned before each addition, which keeps the list from growing with every
    // child ever made.
    std::vector<UIPresenterRef>& children = ChildrenByController()[this];
    PruneChildren(children);
    children.emplace_back(child);
  }
  return child;
}

IUIPresenter* UIController::CreateChild(IUIPresenter& parent, UIType type, eng::Transform* transform) {
  return CreateChild(parent.node(), type, transform ? transform : uiTransform());
}

std::vector<UIPresenterRef> ChildPresentersOf(const UIController& ui) {
  auto& all = ChildrenByController();
  auto it = all.find(&ui);
  if (it == all.end()) return {};
  PruneChildren(it->second);
  std::vector<UIPresenterRef> out = it->second;
  // The entry goes only after the copy is taken, since erasing it destroys the vector. Removing it
  // also keeps a stale controller address out of the map.
  if (it->second.empty()) all.erase(it);
  return out;
}

namespace {

// Compares node pointers and returns -1 when the presenter is not stacked, which callers use as
// their "not mine" test.
std::ptrdiff_t IndexOf(const std::vector<UIPresenterRef>& stack, const IUIPresenter* presenter) {
  for (std::size_t i = 0; i < stack.size(); ++i)
    if (stack[i].get() == presenter) return static_cast<std::ptrdiff_t>(i);
  return -1;
}

// Per controller, the closing screens with the stack as each began its close; an entry goes with its removal.
using ClosingStacks = std::vector<std::pair<const IUIPresenter*, std::vector<UIPresenterRef>>>;
std::map<const UIController*, ClosingStacks>& ClosingByController() {
  static std::map<const UIController*, ClosingStacks> closing;
  return closing;
}

}  // namespace

void NoteScreenClosing(UIController& controller, IUIPresenter& presenter) {
  // Children are not stacked, so nothing is noted for them.
  if (IndexOf(controller.presenters(), &presenter) < 0) return;
  ClosingStacks& stacks = ClosingByController()[&controller];
  // A screen noted again replaces its earlier entry, so at most one snapshot per screen exists.
  std::erase_if(stacks, [&](const auto& entry) { return entry.first == &presenter || !entry.first; });
  stacks.emplace_back(&presenter, controller.presenters());
}

// The entries are keyed by plain addresses, so one left behind could be mistaken for a later
// screen at the same address.
void ForgetScreenClosing(const UIController* controller, const IUIPresenter& presenter) {
  auto& all = ClosingByController();
  auto found = all.find(controller);
  if (found == all.end()) return;
  std::erase_if(found->second, [&](const auto& entry) { return entry.first == &presenter; });
  if (found->second.empty()) all.erase(found);
}

// Takes the screen and what stood above it off the stack, but spares screens opened since its
// close began. With A, B stacked when B starts to close and C opened by B's listener, the note
// holds A, B; C is missing from it, so the stack becomes A, C and C is made active.
void UIController::Remove(IUIPresenter& presenter) {
  std::vector<UIPresenterRef> before;
  bool noted = false;
  auto& all = ClosingByController();
  if (auto found = all.find(this); found != all.end()) {
    ClosingStacks& stacks = found->second;
    for (auto it = stacks.begin(); it != stacks.end(); ++it)
      if (it->first == &presenter) {
        // The note is consumed before anything is closed, because the closes below can re-enter
        // Remove and change this map.
        before = std::move(it->second);
        noted = true;
        stacks.erase(it);
        break;
      }
    if (stacks.empty()) all.erase(found);
  }
  // A screen opened by the closing one's listeners (after its close began) is not one of its own.
  auto openedSince = [&](const UIPresenterRef& entry) { return noted && IndexOf(before, entry.get()) < 0; };
  std::ptrdiff_t index = IndexOf(m_Presenters, &presenter);
  if (index < 0) return;
  // Those are held apart while the others go, so that no close below takes them along either.
  std::vector<UIPresenterRef> kept;
  if (noted) {
    for (std::size_t k = static_cast<std::size_t>(index) + 1; k < m_Presenters.size(); ++k)
      if (m_Presenters[k] && openedSince(m_Presenters[k])) kept.push_back(m_Presenters[k]);
    // The kept entries all stand above index, so taking them out leaves index valid.
    std::erase_if(m_Presenters, [&](const UIPresenterRef& entry) { return IndexOf(kept, entry.get()) >= 0; });
  }
  // Each entry above is closed once, front first; its close removes it (and anything above it) through
  // this same call, so the stack is re-read at every step. An entry that does not leave is dropped below.
  for (std::ptrdiff_t k = static_cast<std::ptrdiff_t>(m_Presenters.size()) - 1; k > index; --k) {
    // One close may take off several entries, leaving k past the end.
    if (k >= static_cast<std::ptrdiff_t>(m_Presenters.size())) continue;
    UIPresenterRef entry = m_Presenters[static_cast<std::size_t>(k)];
    if (entry) entry->Close(false);
    index = IndexOf(m_Presenters, &presenter);
    if (index < 0) {  // taken off by one of those closes
      // The nested call has already woken a screen underneath; here only the kept ones return to
      // the top.
      m_Presenters.insert(m_Presenters.end(), kept.begin(), kept.end());
      return;
    }
  }
  // Read before the erase, while the screen's settings are still needed to decide about the
  // screens below.
  bool fullScreen = IsFullScreen(presenter);
  m_Presenters.erase(m_Presenters.begin() + index, m_Presenters.end());
  m_Presenters.insert(m_Presenters.end(), kept.begin(), kept.end());
  std::erase_if(m_Presenters, [](const UIPresenterRef& entry) { return !entry; });
  if (m_Presenters.empty()) return;
  m_Presenters.back()->SetActive(true);
  // Mirrors the walk in Create: shows from the new front down to the nearest full-screen screen,
  // and what that one covers stays hidden.
  if (fullScreen) {
    for (auto it = m_Presenters.rbegin(); it != m_Presenters.rend(); ++it) {
      (*it)->SetHide(false);
      if (IsFullScreen(*it->get())) break;
    }
  }
}

std::vector<UIPresenterRef> UIController::CloseAll() {
  std::vector<UIPresenterRef> closed;
  if (m_Presenters.empty()) return closed;
  // Walks a copy, because a close can reach Remove and change m_Presenters during the loop.
  std::vector<UIPresenterRef> copy = m_Presenters;
  for (const UIPresenterRef& entry : copy) {
    if (!entry || entry.killed() || entry->ignoreCloseAll()) continue;
    entry->Close(false);
    // The result holds the screens asked to close, which may still be playing their closing
    // animation.
    closed.push_back(entry);
  }
  return closed;
}

bool UIController::IsClosedAll() {
  bool all = true;
  for (const UIPresenterRef& entry : m_Presenters) {
    // The loop does not stop at the first open screen, so each one is logged; an empty stack
    // counts as closed.
    if (entry.killed()) continue;
    Debug::Log(Korvet::Format("Not Closed UI:{0}", entry->node().name()));
    all = false;
  }
  return all;
}

IUIPresenter* UIController::GetFront() const {
  return m_Presenters.empty() ? nullptr : m_Presenters.back().get();
}

IUIPresenter* UIController::GetFrontUIPresenter(IUIPresenter& self) const {
  IUIPresenter* current = &self;
  std::ptrdiff_t index = IndexOf(m_Presenters, current);
  // A child is not in the stack itself, so the walk climbs its parents until it meets a stacked
  // screen.
  while (index < 0) {
    current = current->GetParent();
    if (!current) break;
    index = IndexOf(m_Presenters, current);
  }
  // If no ancestor is stacked, index is still -1 and above becomes 0, which yields the bottom
  // screen, or null for an empty stack.
  std::size_t above = static_cast<std::size_t>(index + 1);
  return above < m_Presenters.size() ? m_Presenters[above].get() : nullptr;
}

// At most one effect is held: the old one is killed before the type is examined, so an unknown
// type leaves none and returns an empty reference.
UIPresenterRef UIController::CreateScreenEffect(ScreenEffectType type) {
  if (IUIPresenter* old = m_ScreenEffect.get()) {
    m_ScreenEffect.Reset();
    old->node().Kill();
  }
  m_ScreenEffect.Reset();
  auto value = static_cast<int32_t>(type);
  IUIPresenter* effect = nullptr;
  if (type == ScreenEffectType::Fader) {
    effect = MakeNode<Fader>(*this, screenEffectTransform(), UISetting{}).get();
  } else if (value >= static_cast<int32_t>(ScreenEffectType::Transition) &&
             value <= static_cast<int32_t>(ScreenEffectType::TransitionTitle)) {
    effect = MakeNode<TransitionEffect>(*this, screenEffectTransform(), UISetting{},
                                        static_cast<TransitionEffectType>(value - 2))
                 .get();
  } else {
    Debug::Assert(false, "スクリーンエフェクトの追加を忘れています");
    return {};
  }
  m_ScreenEffect = effect;
  eng::Ref<UIController> self(this);
  effect->onKill().AddListener([self, effect](const UIAnswerPtr&) {
    // The comparison keeps a late kill of an older effect from clearing the one that replaced it.
    if (self && self->m_ScreenEffect.get() == effect) self->m_ScreenEffect.Reset();
  });
  return m_ScreenEffect;
}

}  // namespace Vantor
