#pragma once
// The tween cut-in of an activated skill or a spell: a banner in the acting side's colour, the character or
// the card face, and one of ten category flourishes chosen by the skill's rendering id. 1.5 s in all.

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/engine/anim/ParticleSystem.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tween.h"
#include "ui/animation/AnimationBase.h"

namespace MasterData {
struct MCardSkill;
}

namespace Vantor {

class BattleCutInActiveAnimation : public eng::ComponentT<BattleCutInActiveAnimation, AnimationBase> {
 public:
  enum class CategoryType : int32_t {
    type101 = 101, type102 = 102, type103 = 103, type104 = 104, type105 = 105,
    type106 = 106, type107 = 107, type108 = 108, type109 = 109, type110 = 110
  };
  static constexpr float kLength = 1.5f;

  BattleCutInActiveAnimation() = default;
  BattleCutInActiveAnimation(const BattleCutInActiveAnimation& other);

  // Clears the previous one, then takes the display object and shows the skill's texts and category.
  void Setup(bool isPlayer, bool isSpell, eng::SceneObject* displayObject, const MasterData::MCardSkill& mCardSkill);
  static bool ExistAnimation(int32_t categoryType);
  // Kills the sequence without completing it and destroys the display object.
  void Clear();
  void SetupPlayAnimation(Callback onComplete) override;

  const std::optional<tw::Sequence>& sequence() const { return m_Sequence.get(); }
  eng::SceneObject* displayObject() const { return m_DisplayObject->get(); }

  bool isPlayer = false;
  bool isSpell = false;
  eng::Ref<eng::ui::CanvasGroup> canvasGroup;
  CategoryType categoryType = CategoryType::type101;
  eng::Ref<eng::ui::Text> SkillNameText;
  eng::Ref<eng::ui::Text> SkillDescription;
  eng::Ref<eng::SceneObject> cardTypeSpell;
  eng::Ref<eng::SceneObject> cardTypeSkill;
  eng::Ref<eng::ui::Image> cardBorderImage;
  std::vector<eng::Ref<eng::SceneObject>> spellTitleList;
  std::vector<eng::Ref<eng::SceneObject>> skillTitleList;
  eng::Ref<eng::SceneObject> cardSet;
  eng::Ref<eng::SceneObject> spellCardParent;
  eng::Ref<eng::SceneObject> charaSet;
  eng::Ref<eng::SceneObject> coverTop;
  eng::Ref<eng::SceneObject> coverBottom;
  eng::Ref<eng::ui::Image> bgColorTopImage;
  eng::Ref<eng::ui::Image> bgColorBottomImage;
  eng::Ref<eng::SceneObject> categorySet;
  std::vector<eng::Ref<eng::SceneObject>> categoryList;
  std::vector<eng::Ref<eng::SceneObject>> bgList;
  std::vector<eng::Ref<eng::anim::ParticleSystem>> parList;
  std::vector<eng::Ref<eng::SceneObject>> Set102_objectList;
  std::vector<eng::Ref<eng::SceneObject>> Set103_objectList;
  std::vector<eng::Ref<eng::SceneObject>> Set104_objectList;
  std::vector<eng::Ref<eng::SceneObject>> Set105_objectList;
  std::vector<eng::Ref<eng::SceneObject>> Set107_objectList;
  std::vector<eng::Ref<eng::SceneObject>> Set108_objectList;
  std::vector<eng::Ref<eng::SceneObject>> Set109_objectList;
  eng::Color playerColor{0.5f, 0.6f, 0.78f, 1};
  eng::Color enemyColor{0.82f, 0.12f, 0.12f, 1};

 protected:
  void OnDestroyed() override;

 private:
  void SetupSequence();
  void AddCategory(tw::Sequence& s, int32_t category);

  eng::Transient<std::optional<tw::Sequence>> m_Sequence;
  eng::Transient<eng::Ref<eng::SceneObject>> m_DisplayObject;
};

}  // namespace Vantor
