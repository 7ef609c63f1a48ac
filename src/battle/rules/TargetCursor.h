#pragma once
// The small cursor a unit shows while a target choice is open: the unit flags it every frame
// (UpdateView), its view shows what was flagged in the late pass and forgets it, and a tap on it reports
// the unit as the chosen target on the battle event hub.

#include <cstdint>
#include <memory>

#include "assets/ManagedPrefab.h"
#include "battle/rules/TargetSelectInfo.h"
#include "core/korvet/MaskFlag.h"
#include "core/tree/NUIBehaviour.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Event.h"

namespace Vantor {

class BattleEventSubscription;
class IFieldObject;
class ISkillInvoker;

class TargetCursorView : public eng::ComponentT<TargetCursorView, eng::Behaviour> {
 public:
  // This frame's requests.
  enum class Flag : uint32_t { None = 0, Enable = 1, Disable = 2, Pre = 4, DeathBrow = 8, FriendlyFire = 16 };
  enum class StatusIcon : int32_t { DeathBrow = 0, FriendlyFire = 1 };

  void SetEnable(bool on) { Flags.AddFlag(on ? Flag::Enable : Flag::Disable); }
  void SetPreTarget() { Flags.AddFlag(Flag::Pre); }
  void SetStatusIcon(StatusIcon icon) {
    Flags.AddFlag(icon == StatusIcon::DeathBrow ? Flag::DeathBrow : Flag::FriendlyFire);
  }
  // Hides both icons at once.
  void ResetStatusIcon();
  // The view's button calls it.
  void OnPressTargetCursor() { m_OnPressTargetCursor.Invoke(); }

  eng::Ref<eng::anim::Animator> m_Animator;
  eng::Ref<eng::SceneObject> m_DeathBrow;
  eng::Ref<eng::SceneObject> m_FriendlyFire;
  eng::ui::Event<> m_OnPressTargetCursor;
  Korvet::MaskFlag<Flag> Flags;

 protected:
  // Icons follow their bits (only those whose state differs change), the animator's booleans "TargetEnable",
  // "TargetDisable" and "PreTarget" follow theirs, then every bit is cleared.
  void OnLatePass() override;
};

class TargetCursor : public NUIBehaviour {
 public:
  // An avatar's cursor goes under `transform`, a permanent's under the permanent's canvas. The unit is the
  // cursor's owner and outlives it.
  TargetCursor(IBehaviour* parent, eng::Transform* transform, IFieldObject* unit);

  // Loads the view "targetcursor"; once loaded, a press plays "Tap" and reports the unit on the hub, which
  // outlives the cursor.
  void Setup(BattleEventSubscription& subscription);
  // This frame's flags: the death mark for a Destroy rule, the friendly-fire mark for a Destroy or Damage
  // rule aimed at the invoker's own side, then enabled when the cursor is shown, else pre-target. Nothing
  // before the view has loaded.
  void UpdateView(const TargetSelectInfo& info, const ISkillInvoker* invoker, bool isDisplayCursor);

  TargetCursorView* view() const { return m_View ? m_View->entity() : nullptr; }

  IFieldObject* fieldObject = nullptr;

 private:
  std::unique_ptr<ManagedPrefab<TargetCursorView>> m_View;
};

}  // namespace Vantor
