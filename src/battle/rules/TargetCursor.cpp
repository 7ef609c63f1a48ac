/*
 * Turns per-frame requests into icons and animator booleans, and a press into a target
 * notification. UpdateView only sets bits on the view; OnLatePass applies and clears them, so a
 * unit that stops calling UpdateView loses its marks at the next late pass. Setup has to come
 * first, because view() stays null until its asynchronous load has finished.
 */
#include "battle/rules/TargetCursor.h"

#include "assets/PathUtility.h"
#include "assets/SoundManager.h"
#include "battle/rules/BattleEventSubscription.h"
#include "battle/rules/IFieldObject.h"
#include "battle/rules/ISkillInvoker.h"
#include "core/app/Core.h"
#include "core/app/VM.h"
#include "core/korvet/ext/nsSceneObjectExtensions.h"

namespace Vantor {

namespace {

void ShowIcon(const eng::Ref<eng::SceneObject>& icon, bool on) {
  Korvet::nsSceneObjectExtensions::SetActiveChanged(icon.get(), on);
}

eng::Transform* CursorParent(eng::Transform* given, const IFieldObject* unit) {
  // Any unit other than a player replaces the given parent; without a unit the given one stays.
  if (unit && unit->GetFieldType() != FieldType::Player) return unit->GetCanvas();
  return given;
}

}  // namespace

void TargetCursorView::ResetStatusIcon() {
  ShowIcon(m_DeathBrow, false);
  ShowIcon(m_FriendlyFire, false);
}

void TargetCursorView::OnLatePass() {
  ShowIcon(m_DeathBrow, Flags.HasFlag(Flag::DeathBrow));
  ShowIcon(m_FriendlyFire, Flags.HasFlag(Flag::FriendlyFire));
  if (eng::anim::Animator* animator = m_Animator.get()) {
    animator->SetBool("TargetEnable", Flags.HasFlag(Flag::Enable));
    animator->SetBool("TargetDisable", Flags.HasFlag(Flag::Disable));
    animator->SetBool("PreTarget", Flags.HasFlag(Flag::Pre));
  }
  Flags.ResetFlag();
}

TargetCursor::TargetCursor(IBehaviour* parent, eng::Transform* transform, IFieldObject* unit)
    : NUIBehaviour(parent, CursorParent(transform, unit)), fieldObject(unit) {}

void TargetCursor::Setup(BattleEventSubscription& subscription) {
  if (!m_View) m_View = std::make_unique<ManagedPrefab<TargetCursorView>>(this, false, nullptr);
  // Both callbacks look the cursor up again when they run, so one arriving after it has gone does
  // nothing. The hub is a bare pointer without such a check.
  NodeRef<TargetCursor> self(this);
  BattleEventSubscription* hub = &subscription;
  m_View->LoadAsync(*this, PathUtility::GetFieldPermanentUtility("targetcursor"), [self, hub] {
    TargetCursor* me = self.get();
    TargetCursorView* view = me ? me->view() : nullptr;
    if (!view) return;
    view->m_OnPressTargetCursor.AddListener([self, hub] {
      TargetCursor* cursor = self.get();
      if (!cursor) return;
      // Only the sound depends on the core; the hub is told either way.
      if (Core::IsEnable())
        if (SoundManager* sound = Core::vm() ? Core::vm()->soundManager.get() : nullptr) sound->PlaySe("Tap");
      hub->NotifySkillTarget(cursor->fieldObject);
    });
  });
}

void TargetCursor::UpdateView(const TargetSelectInfo& info, const ISkillInvoker* invoker, bool isDisplayCursor) {
  TargetCursorView* cursorView = view();
  if (!cursorView) return;
  const SkillEffectType effect = info.skillEffectType;
  if (effect == SkillEffectType::Destroy) cursorView->SetStatusIcon(TargetCursorView::StatusIcon::DeathBrow);
  // Sides are compared with each other, so an opponent's skill on an opponent's unit also counts
  // as friendly fire. Destroy on the own side raises both icons.
  if ((effect == SkillEffectType::Destroy || effect == SkillEffectType::Damage) && invoker && fieldObject &&
      invoker->IsOpponent() == fieldObject->IsOpponent())
    cursorView->SetStatusIcon(TargetCursorView::StatusIcon::FriendlyFire);
  if (isDisplayCursor) {
    cursorView->SetEnable(true);
  } else {
    cursorView->SetPreTarget();
  }
}

}  // namespace Vantor
