#pragma once
// The crush cut-in: the opponent's smashed units and the player's evacuated units listed side by side, a
// name plate and picture per unit with a counter that steps on for each. Its play clears what it was given.

#include <optional>
#include <string>
#include <vector>

#include "core/tree/UIBaseBehaviour.h"
#include "platform/engine/anim/ParticleSystem.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tween.h"
#include "ui/animation/AnimationBase.h"

namespace Vantor {

// One listed unit: its picture (handed over by the caller) and the plate made for it.
struct BattleCutInCrushItem {
  eng::Ref<eng::SceneObject> CharaObj;
  eng::Ref<eng::SceneObject> NameObj;
  std::string Name;

  BattleCutInCrushItem() = default;
  explicit BattleCutInCrushItem(std::string name) : Name(std::move(name)) {}
  // Destroys both objects.
  void Clear();
};

class BattleCutInCrushNameSetView : public eng::ComponentT<BattleCutInCrushNameSetView, UIBaseBehaviour> {
 public:
  void Setup(const std::string& name);

  eng::Ref<eng::ui::Text> NameText;
};

class BattleCutInCrushAnimation : public eng::ComponentT<BattleCutInCrushAnimation, AnimationBase> {
 public:
  BattleCutInCrushAnimation() = default;
  BattleCutInCrushAnimation(const BattleCutInCrushAnimation& other);

  // Saves the local positions that Reset restores.
  void Initialize() override;
  void Reset() override;
  // Clears the previous lists and lays out both sides; a null list stays (emptied).
  void Setup(const std::vector<BattleCutInCrushItem>* smash, const std::vector<BattleCutInCrushItem>* evacuation);
  void ClearObject();
  void SetupPlayAnimation(Callback onComplete) override;

  // Speed factor of the i-th unit's block: later units go faster.
  static float BlockSpeed(int index, bool playerSide);
  const std::optional<tw::Sequence>& sequence() const { return m_Sequence; }

  eng::Ref<eng::SceneObject> background;
  eng::Ref<eng::SceneObject> p_playerSet, e_playerSet;
  eng::Ref<eng::SceneObject> p_bg, e_bg;
  eng::Ref<eng::SceneObject> p_stateImage, e_stateImage;
  eng::Ref<eng::SceneObject> p_stateCopy, e_stateCopy;
  eng::Ref<eng::SceneObject> p_nameAnchor, e_nameAnchor;
  eng::Ref<eng::SceneObject> p_nameSet, e_nameSet;
  eng::Ref<eng::SceneObject> p_charaAnchor, e_charaAnchor;
  eng::Ref<eng::anim::ParticleSystem> p_effect, e_effect;
  eng::Ref<eng::SceneObject> p_numAnchor, e_numAnchor;
  eng::Ref<eng::SceneObject> p_numImage, e_numImage;
  eng::Color playerColor{0.5f, 0.6f, 0.78f, 1};
  eng::Color enemyColor{1, 0.75f, 0.75f, 1};
  float moveY = 200;
  std::vector<BattleCutInCrushItem> smashList;
  std::vector<BattleCutInCrushItem> evacuationList;

 protected:
  void OnDestroyed() override;

 private:
  struct Side;
  Side PlayerSide();
  Side EnemySide();
  void LayOut(const Side& side, std::vector<BattleCutInCrushItem>& items, float w);
  float AddBlock(tw::Sequence& s, const Side& side, std::vector<BattleCutInCrushItem>& items, float start);

  // Player side then opponent side: set, plate, caption, name anchor, template, picture anchor, counter, strip.
  std::vector<std::pair<eng::Ref<eng::SceneObject>, eng::Vector3>> m_Saved;
  std::optional<tw::Sequence> m_Sequence;
};

// Fades a cover in to announce a counter.
class BattleCutinCounterAnimation : public eng::ComponentT<BattleCutinCounterAnimation, AnimationBase> {
 public:
  // The cover transparent, and the sequence that makes it opaque over 1 s.
  void Setup();
  void SetupPlayAnimation(Callback onComplete) override;
  const std::optional<tw::Sequence>& sequence() const { return m_Sequence.get(); }

  eng::Ref<eng::SceneObject> cover;
  bool isCounter = false;
  eng::Ref<eng::SceneObject> background;
  eng::Ref<eng::SceneObject> cutIn;

 protected:
  void OnDestroyed() override;

 private:
  eng::Transient<std::optional<tw::Sequence>> m_Sequence;
};

}  // namespace Vantor
