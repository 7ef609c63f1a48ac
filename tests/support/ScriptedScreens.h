#pragma once
// A screen controller whose screens and effects follow a script over frames: an effect opens after a set
// number of its own updates, a closed screen kills itself a set number of updates after its Close.

#include <memory>
#include <utility>
#include <vector>

#include "core/screen/IUIPresenter.h"
#include "core/tree/NUIBehaviour.h"
#include "ui/screens/UIController.h"

namespace vantor_test {

class ScriptedScreen : public Vantor::NUIBehaviour, public Vantor::IUIPresenter, public Vantor::IScreenEffect {
 public:
  ScriptedScreen(Vantor::IBehaviour* parent, int openFrames, int closeFrames)
      : NUIBehaviour(parent, nullptr), openFrames_(openFrames), closeFrames_(closeFrames) {}

  // The script: one step per update of the node.
  void OnUpdateState() override {
    if (closing_) {
      if (closeLeft_-- <= 0) Kill();
    } else if (openLeft() > 0) {
      ++updates_;
    }
  }

  // IScreenEffect
  void Setup(float openDuration, float closeDuration) override {
    ++setupCalls;
    setupDurations = {openDuration, closeDuration};
  }
  void Setup() override { ++setupCalls; }

  // IUIPresenter
  Vantor::UIType uiType() const override { return type_; }
  void SetUiType(Vantor::UIType value) override { type_ = value; }
  const std::shared_ptr<Vantor::UIContext>& uiContext() const override { return context_; }
  void SetUiContext(std::shared_ptr<Vantor::UIContext> value) override { context_ = std::move(value); }
  const Vantor::UISetting& uiSetting() const override { return setting_; }
  eng::Transform* viewTransform() const override { return nullptr; }
  bool ignoreCloseAll() const override { return ignoreCloseAll_; }
  void SetIgnoreCloseAll(bool value) override { ignoreCloseAll_ = value; }
  void Open(bool) override {}
  bool IsOpened() override { return openLeft() == 0; }
  void Close(bool force) override {
    ++closeCalls;
    if (force) {
      Kill();
      return;
    }
    if (closing_) return;
    closing_ = true;
    closeLeft_ = closeFrames_;
    if (closeLeft_ <= 0) Kill();
  }
  bool IsClosing() const override { return closing_; }
  void SetActive(bool) override {}
  void SetHide(bool) override {}
  Vantor::IUIPresenter* GetParent() const override { return nullptr; }
  Vantor::OnSetupDone& onSetupDone() override { return onSetupDone_; }
  Vantor::OnClosePresenter& onClose() override { return onClose_; }
  Vantor::OnKillPresenter& onKill() override { return onKill_; }
  Vantor::IBehaviour& node() override { return *this; }
  Vantor::ViewBase* viewBase() const override { return nullptr; }

  int setupCalls = 0;
  std::pair<float, float> setupDurations{-1.0f, -1.0f};
  int closeCalls = 0;

 private:
  int openLeft() const { return openFrames_ - updates_; }

  int openFrames_;
  int closeFrames_;
  int updates_ = 0;
  bool closing_ = false;
  int closeLeft_ = 0;
  bool ignoreCloseAll_ = false;
  Vantor::UIType type_ = Vantor::UIType::NONE;
  std::shared_ptr<Vantor::UIContext> context_;
  Vantor::UISetting setting_;
  Vantor::OnSetupDone onSetupDone_;
  Vantor::OnClosePresenter onClose_;
  Vantor::OnKillPresenter onKill_;
};

class ScriptedUIController : public eng::ComponentT<ScriptedUIController, Vantor::UIController> {
 public:
  // A stacked screen that CloseAll closes.
  ScriptedScreen& AddScreen(int closeFrames) {
    Vantor::NodeRef<ScriptedScreen> screen = Vantor::MakeNode<ScriptedScreen>(*this, 0, closeFrames);
    stack.push_back(screen);
    return *screen;
  }

  std::vector<Vantor::UIPresenterRef> CloseAll() override {
    ++closeAllCalls;
    std::vector<Vantor::UIPresenterRef> closed;
    for (const auto& screen : stack)
      if (ScriptedScreen* s = screen.get(); s && !screen.killed()) {
        s->Close(false);
        closed.emplace_back(s);
      }
    stack.clear();
    return closed;
  }

  Vantor::UIPresenterRef CreateScreenEffect(Vantor::ScreenEffectType type) override {
    createdEffects.push_back(type);
    if (ScriptedScreen* old = effect.get()) old->Kill();
    effect = Vantor::MakeNode<ScriptedScreen>(*this, effectOpenFrames, effectCloseFrames);
    return Vantor::UIPresenterRef(effect.get());
  }

  int effectOpenFrames = 0;
  int effectCloseFrames = 0;
  std::vector<Vantor::NodeRef<ScriptedScreen>> stack;
  Vantor::NodeRef<ScriptedScreen> effect;
  std::vector<Vantor::ScreenEffectType> createdEffects;
  int closeAllCalls = 0;
};

}  // namespace vantor_test
