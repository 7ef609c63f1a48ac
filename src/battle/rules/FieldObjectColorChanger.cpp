/*
 * Fades a figure's colour and its panel's alpha from their present values to those of a display
 * type. The overloads for units and avatars wrap their object in a getter and setter pair and hand
 * it to the last Build, which makes both tweens and plays them as one sequence. The changer owns
 * that sequence, so whoever calls Build must hold the returned pointer until the fade ends.
 */
#include "battle/rules/FieldObjectColorChanger.h"

#include <utility>

#include "battle/rules/BattleFieldStatus.h"
#include "battle/rules/BattleFieldStatusView.h"
#include "battle/rules/FieldAvatarColor.h"
#include "battle/rules/FieldPermanent.h"
#include "battle/rules/FieldPermanentFacade.h"

namespace Vantor {

// Half grey at full opacity: the figure darkens but does not turn transparent, while the panel
// fades through its own alpha.
const eng::Color FieldObjectColorChanger::kOutFocusColor{0.5f, 0.5f, 0.5f, 1.0f};

std::shared_ptr<FieldObjectColorChanger> FieldObjectColorChanger::Build(FieldPermanentFacade* view,
                                                                        BattleFieldStatus* status,
                                                                        DisplayType displayType, float duration) {
  eng::Ref<ActorColor> figure(view ? view->actorColor() : nullptr);
  // The reference is tested at every call because the tween runs on after Build has returned.
  // Without a figure the fade starts from white and its writes go nowhere.
  ColorTarget target{[figure] { return figure ? figure->color2 : eng::Color::white; },
                     [figure](eng::Color c) {
                       if (ActorColor* f = figure.get()) f->color2 = c;
                     }};
  BattleMinionStatusView* panel = status ? status->view() : nullptr;
  return Build(std::move(target), panel ? panel->canvasGroup() : nullptr, displayType, duration);
}

std::shared_ptr<FieldObjectColorChanger> FieldObjectColorChanger::Build(FieldAvatarColor* avatarColor,
                                                                        BattleFieldStatusView* status,
                                                                        DisplayType displayType, float duration) {
  eng::Ref<FieldAvatarColor> tint(avatarColor);
  ColorTarget target{[tint] { return tint ? tint->avatarColor() : eng::Color::white; },
                     [tint](eng::Color c) {
                       if (FieldAvatarColor* t = tint.get()) t->SetAvatarColor(c);
                     }};
  return Build(std::move(target), status ? status->canvasGroup() : nullptr, displayType, duration);
}

std::shared_ptr<FieldObjectColorChanger> FieldObjectColorChanger::Build(FieldPermanent& unit, DisplayType displayType,
                                                                        float duration) {
  return Build(unit.view(), unit.status(), displayType, duration);
}

std::shared_ptr<FieldObjectColorChanger> FieldObjectColorChanger::Build(ColorTarget target,
                                                                        eng::ui::CanvasGroup* panel,
                                                                        DisplayType displayType, float duration) {
  auto changer = std::make_shared<FieldObjectColorChanger>();
  changer->m_DisplayType = displayType;
  // Starting from the values now shown lets a fade that replaces an unfinished one go on without a
  // jump. Without a panel m_Alpha starts at 0 and is tweened only inside the changer.
  if (target.get) changer->m_Color = target.get();
  if (panel) changer->m_Alpha = panel->alpha;

  eng::Color toColor;
  float toAlpha = 1.0f;
  switch (displayType) {
    case DisplayType::Default:
    case DisplayType::Focus:
      toColor = eng::Color::white;
      break;
    case DisplayType::OutFocus:
      // From white and alpha 1, the midway values are 0.75 for each of red, green and blue and 0.7
      // for the panel.
      toColor = kOutFocusColor;
      toAlpha = kOutFocusAlpha;
      break;
    default:
      // No sequence exists here, so done() stays false unless SetDone is called.
      return changer;
  }

  // The callbacks hold the changer weakly because it owns the sequence that holds them. A strong
  // pointer would close a cycle and keep the changer from ever being destroyed.
  std::weak_ptr<FieldObjectColorChanger> weak = changer;
  eng::Ref<eng::ui::CanvasGroup> group(panel);
  auto set = std::move(target.set);
  tw::Tween colour = tw::To<eng::Color>(
      [weak] {
        auto c = weak.lock();
        return c ? c->m_Color : eng::Color::white;
      },
      [weak, set](eng::Color v) {
        auto c = weak.lock();
        // Once the changer is gone nothing more is written, and the figure keeps its last colour.
        if (!c) return;
        c->m_Color = v;
        if (set) set(v);
      },
      toColor, duration);
  tw::Tween alpha = tw::To<float>(
      [weak] {
        auto c = weak.lock();
        return c ? c->m_Alpha : 0.0f;
      },
      [weak, group](float v) {
        auto c = weak.lock();
        if (!c) return;
        c->m_Alpha = v;
        if (eng::ui::CanvasGroup* g = group.get()) g->alpha = v;
      },
      toAlpha, duration);
  changer->m_Sequence = tw::NewSequence();
  // Join starts the alpha tween alongside the colour tween just appended, so both span the same
  // duration and m_Done is set after both.
  changer->m_Sequence.Append(colour).Join(alpha).OnComplete([weak] {
    if (auto c = weak.lock()) c->m_Done = true;
  });
  changer->m_Sequence.Play();
  return changer;
}

// Also run by the destructor, so dropping the last pointer stops a running fade. The handle is
// then replaced by an empty one, which leaves nothing to kill on a second call.
void FieldObjectColorChanger::Dispose() {
  if (m_Sequence.IsActive()) m_Sequence.Kill();
  m_Sequence = tw::Sequence();
}

}  // namespace Vantor
