#pragma once
// The colour fade that puts a unit (or an avatar) into focus or out of focus while a target is chosen: the
// figure's tint to white or grey and its status panel's alpha to 1 or 0.4, together, started at once.

#include <functional>
#include <memory>

#include "battle/rules/IFieldObject.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/tween/Tween.h"

namespace Vantor {

class BattleFieldStatus;
class BattleFieldStatusView;
class FieldAvatarColor;
class FieldPermanent;
class FieldPermanentFacade;

class FieldObjectColorChanger {
 public:
  // Where the tinted colour is read and written.
  struct ColorTarget {
    std::function<eng::Color()> get;
    std::function<void(eng::Color)> set;
  };

  static constexpr float kOutFocusAlpha = 0.4f;
  static const eng::Color kOutFocusColor;

  // A unit: the figure's second colour and, when the unit has one, its status panel. Either may be absent.
  static std::shared_ptr<FieldObjectColorChanger> Build(FieldPermanentFacade* view, BattleFieldStatus* status,
                                                        DisplayType displayType, float duration);
  // An avatar: its tint and its status view's canvas group. Either may be absent.
  static std::shared_ptr<FieldObjectColorChanger> Build(FieldAvatarColor* avatarColor, BattleFieldStatusView* status,
                                                        DisplayType displayType, float duration);
  // The unit's own view and status panel.
  static std::shared_ptr<FieldObjectColorChanger> Build(FieldPermanent& unit, DisplayType displayType, float duration);
  // Any colour and panel (none: no panel is written); the avatar's form builds on it. A display type other
  // than the three gives a changer without a sequence.
  static std::shared_ptr<FieldObjectColorChanger> Build(ColorTarget target, eng::ui::CanvasGroup* panel,
                                                        DisplayType displayType, float duration);

  FieldObjectColorChanger() = default;
  FieldObjectColorChanger(const FieldObjectColorChanger&) = delete;
  FieldObjectColorChanger& operator=(const FieldObjectColorChanger&) = delete;
  ~FieldObjectColorChanger() { Dispose(); }

  // Kills the sequence and forgets it.
  void Dispose();

  tw::Sequence& sequence() { return m_Sequence; }
  void SetSequence(tw::Sequence s) { m_Sequence = std::move(s); }
  DisplayType displayType() const { return m_DisplayType; }
  void SetDisplayType(DisplayType type) { m_DisplayType = type; }
  bool done() const { return m_Done; }
  void SetDone(bool value) { m_Done = value; }
  eng::Color color() const { return m_Color; }
  void SetColor(eng::Color value) { m_Color = value; }
  float alpha() const { return m_Alpha; }

 private:
  tw::Sequence m_Sequence;
  DisplayType m_DisplayType = DisplayType::Default;
  bool m_Done = false;
  eng::Color m_Color = eng::Color::white;
  float m_Alpha = 0.0f;
};

}  // namespace Vantor
