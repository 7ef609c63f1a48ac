#pragma once
// The base of every view: the presenter steps its Open, Close, Hide and Show routines, which run the
// window animations on the view's own object.

#include <string>
#include <vector>

#include "assets/PlayBasicSEType.h"
#include "core/tree/UIBaseBehaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Task.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/rx/Disposable.h"
#include "ui/animation/AnimationBase.h"
#include "ui/view/UIAttr.h"

namespace Vantor {

class SoundManager;

class ViewBase : public eng::ComponentT<ViewBase, UIBaseBehaviour> {
 public:
  struct AnimationFunc {
    std::vector<eng::Ref<AnimationBase>> anims;
    void Clear() { anims.clear(); }
  };

  ViewBase() = default;
  ViewBase(const ViewBase& other);

  const std::vector<eng::Ref<UIAttr>>& attrs() const { return m_Attrs; }
  eng::ui::CanvasGroup* BaseCanvasGroup();
  AnimationFunc& PrefabAnimation() { return *animationFunc; }

  // Takes the animations of the view's own object, in component order, resets them and follows their
  // animating flags.
  virtual void Initialize();
  virtual eng::Task Open();
  // Ends at once when the view's object is inactive (its animations would never be stepped).
  virtual eng::Task Close();
  virtual eng::Task Hide();
  virtual eng::Task Show();
  virtual bool IsOpened() { return isOpened; }

  void EnableButton();
  void DisableButton();
  // Whether the view's controls receive touches (true without a canvas group: nothing blocks them).
  bool IsEnableButton();
  void OnAnimation(bool animating, rx::Disposable* disposable);

  void PlayBasicSE(PlayBasicSEType type);
  void PlaySE(const std::string& cue);
  void PlayBattleSE(const std::string& cue);
  void PlaySpecialSE(const std::string& cue);
  void PlayStorySE(const std::string& cue);

  void OnBehaviourDestroy() override;

  std::vector<eng::Ref<UIAttr>> m_Attrs;

 protected:
  bool isOpened = false;

 private:
  enum class Phase { In, Hide, Show };
  static eng::Task RunPhase(eng::Ref<ViewBase> self, Phase phase);
  static eng::Task RunClose(eng::Ref<ViewBase> self);
  SoundManager* Sound();

  eng::Transient<eng::Ref<eng::ui::CanvasGroup>> baseCanvasGroup;
  eng::Transient<AnimationFunc> animationFunc;
  eng::Transient<rx::CompositeDisposable> animationSubscriptions;
};

}  // namespace Vantor
