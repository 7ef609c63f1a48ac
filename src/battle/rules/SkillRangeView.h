#pragma once
// Range displays carried by the battle screen's assets: a view with three anchors (absolute, relative,
// all), each with a circle and a rectangle image. Nothing is set up here; the parts are only exposed.

#include "core/tree/UIBaseBehaviour.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Image.h"

namespace Vantor {

class SkillRangeAnchorItem : public eng::ComponentT<SkillRangeAnchorItem, eng::Behaviour> {
 public:
  void Setup() {}
  eng::ui::Image* rangeCircle() const { return m_rangeCircle.get(); }
  eng::ui::Image* rangeRect() const { return m_rangeRect.get(); }

  eng::Ref<eng::ui::Image> m_rangeCircle;
  eng::Ref<eng::ui::Image> m_rangeRect;
};

class SkillRangeView : public eng::ComponentT<SkillRangeView, UIBaseBehaviour> {
 public:
  void Setup() {}
  SkillRangeAnchorItem* skillRangeAnchorAbsolute() const { return m_SkillRangeAnchorAbsolute.get(); }
  SkillRangeAnchorItem* skillRangeAnchorRelative() const { return m_SkillRangeAnchorRelative.get(); }
  SkillRangeAnchorItem* skillRangeAnchorAll() const { return m_SkillRangeAnchorAll.get(); }

  eng::Ref<SkillRangeAnchorItem> m_SkillRangeAnchorAbsolute;
  eng::Ref<SkillRangeAnchorItem> m_SkillRangeAnchorRelative;
  eng::Ref<SkillRangeAnchorItem> m_SkillRangeAnchorAll;
};

}  // namespace Vantor
