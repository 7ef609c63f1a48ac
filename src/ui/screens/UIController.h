#pragma once

#include <memory>
#include <vector>

#include "core/screen/IUIPresenter.h"
#include "core/screen/UIPresenterRef.h"
#include "core/sequence/SequenceType.h"
#include "core/tree/IBehaviour.h"
#include "core/tree/UIRootBehaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "ui/common/CommonStatusBarPresenter.h"

namespace eng {
class Transform;
}

namespace Vantor {

class VM;

// How a created screen effect is set up: the fader takes its opening and closing times, a transition
// takes nothing. The effect presenters implement it.
class IScreenEffect {
 public:
  virtual void Setup(float openDuration, float closeDuration) {}
  virtual void Setup() {}

 protected:
  ~IScreenEffect() = default;
};

class FooterPresenter;
class HeaderItemPresenter;
class HeaderPresenter;
class UIContext;
class UISettingDataAsset;
struct SystemDialogSettingDataAsset;
struct ToastSettingDataAsset;

// The screen controller: creates, stacks and closes the screens (root of "System/SingleDisplay").
class UIController : public eng::ComponentT<UIController, UIRootBehaviour> {
 public:
  // The screen types whose views go to the system layer.
  static const std::vector<UIType>& useSystemTransforms();

  // Binds the controller to the VM, once: both links, the canvas camera, the context, the status bar and
  // the word filter.
  virtual void Init(VM& vm);
  void Initialize(eng::Transform* parent) {}

  // Builds, stacks and returns the screen of `type`. A type without a presenter class throws
  // std::invalid_argument before anything is created, stacked or hooked.
  virtual IUIPresenter* Create(UIType type, bool ignoreCloseAll = false);
  // Builds the presenter of `type` under any node, its view going under `transform`; not stacked.
  IUIPresenter* CreateChild(IBehaviour& parent, UIType type, eng::Transform* transform);
  // The same under a presenter; a null `transform` means the UI layer.
  IUIPresenter* CreateChild(IUIPresenter& parent, UIType type, eng::Transform* transform = nullptr);

  // Takes the presenter and everything above it off the stack; quiet for one not stacked.
  // The node-resource Remove stays reachable beside the screen one.
  using UIRootBehaviour::Remove;
  virtual void Remove(IUIPresenter& presenter);
  // Closes every stacked screen that may be closed and returns those it closed; none for an empty stack.
  virtual std::vector<UIPresenterRef> CloseAll();
  bool IsClosedAll();
  IUIPresenter* GetFront() const;
  // The stacked screen directly in front of `self` (or of its nearest stacked presenter ancestor).
  IUIPresenter* GetFrontUIPresenter(IUIPresenter& self) const;
  // Replaces the current screen effect; nothing for a type without an effect.
  virtual UIPresenterRef CreateScreenEffect(ScreenEffectType type);

  // The global bars, built under the controller on the UI layer and returned typed (null when the factory
  // gave another class); not stacked and not stored (the caller stores them).
  template <class T = HeaderPresenter>
  T* CreateHeader() {
    return dynamic_cast<T*>(CreateInternal(*this, UIType::Header, uiTransform()));
  }
  template <class T = FooterPresenter>
  T* CreateFooter() {
    return dynamic_cast<T*>(CreateInternal(*this, UIType::Footer, uiTransform()));
  }
  template <class T = HeaderItemPresenter>
  T* CreateHeaderItem() {
    return dynamic_cast<T*>(CreateInternal(*this, UIType::HeaderItem, uiTransform()));
  }
  template <class T = HeaderPresenter>
  T* GetHeader() const {
    return dynamic_cast<T*>(m_Header.get());
  }
  void SetHeader(IUIPresenter* value) { m_Header = value; }
  template <class T = FooterPresenter>
  T* GetFooter() const {
    return dynamic_cast<T*>(m_Footer.get());
  }
  void SetFooter(IUIPresenter* value) { m_Footer = value; }
  template <class T = HeaderItemPresenter>
  T* GetHeaderItem() const {
    return dynamic_cast<T*>(m_HeaderItem.get());
  }
  void SetHeaderItem(IUIPresenter* value) { m_HeaderItem = value; }

  eng::Transform* uiTransform() const { return m_UITransform.get(); }
  eng::Transform* screenEffectTransform() const { return m_ScreenEffectTransform.get(); }
  eng::Transform* systemTransform() const { return m_SystemTransform.get(); }
  CommonStatusBarView* statusBarView() const { return m_StatusBarView.get(); }
  CommonStatusBarPresenter* statusBar() const;
  const std::shared_ptr<UIContext>& uiContext() const { return m_UIContext; }
  // The stack, bottom first; entries whose node is gone read absent.
  const std::vector<UIPresenterRef>& presenters() const { return m_Presenters; }
  IUIPresenter* screenEffect() const { return m_ScreenEffect.get(); }
  void SetScreenEffect(IUIPresenter* value) { m_ScreenEffect = value; }
  // The screen settings, loaded and set up on first use.
  UISettingDataAsset& data();
  // Replaces the settings (already set up); null loads them again on next use.
  void SetData(std::shared_ptr<UISettingDataAsset> value) { m_Data = std::move(value); }
  // The dialog and toast settings, each loaded and set up on first use.
  SystemDialogSettingDataAsset& systemDialogSettings();
  ToastSettingDataAsset& toastSettings();

  // The layers and the status bar view; set in the layout.
  eng::Ref<eng::Transform> m_UITransform;
  eng::Ref<eng::Transform> m_ScreenEffectTransform;
  eng::Ref<eng::Transform> m_SystemTransform;
  eng::Ref<CommonStatusBarView> m_StatusBarView;

 protected:
  // Created while a VM exists: binds itself to it.
  void OnWake() override;
  void OnBehaviourDestroy() override;

 private:
  IUIPresenter* CreateInternal(IBehaviour& parent, UIType type, eng::Transform* transform);

  std::shared_ptr<UIContext> m_UIContext;
  NodeRef<IBehaviour> m_StatusBar;
  UIPresenterRef m_Header;
  UIPresenterRef m_Footer;
  UIPresenterRef m_HeaderItem;
  std::vector<UIPresenterRef> m_Presenters;
  UIPresenterRef m_ScreenEffect;
  std::shared_ptr<UISettingDataAsset> m_Data;
  std::shared_ptr<ToastSettingDataAsset> m_ToastSettings;
  std::shared_ptr<SystemDialogSettingDataAsset> m_SystemDialogSettings;
  bool m_Initialized = false;
};

}  // namespace Vantor
