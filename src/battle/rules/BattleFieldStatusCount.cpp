/*
 * Picks one of four looks from the current, maximum and default numbers and writes the current one
 * into that look's text. m_DispType remembers the look last set, so a redraw in the same look
 * skips hiding the texts. OnWake brings the texts and m_DispType into agreement, which that
 * shortcut relies on.
 */
#include "battle/rules/BattleFieldStatusCount.h"

#include <string>

#include "core/korvet/ext/nsSceneObjectExtensions.h"
#include "platform/engine/core/SceneObject.h"

namespace Vantor {

namespace {

void ShowStatusText(eng::ui::Text* text, bool shown) {
  Korvet::nsSceneObjectExtensions::SetActiveChanged(text ? &text->sceneObject() : nullptr, shown);
}

}  // namespace

// Damage is tested first and wins over a raised value: current 4, max 5, default 3 gives Damage,
// while 5, 5, 3 gives Buff and 2, 2, 3 gives Debuff.
BattleFieldStatusCount::Type BattleFieldStatusCount::LookOf(int32_t current, int32_t max, int32_t defaultValue) {
  if (current < max) return Type::Damage;
  if (current > defaultValue) return Type::Buff;
  if (current < defaultValue) return Type::Debuff;
  return Type::Default;
}

eng::ui::Text* BattleFieldStatusCount::GetText(Type type) const {
  switch (type) {
    case Type::Default: return m_Default.get();
    case Type::Damage: return m_Damage.get();
    case Type::Buff: return m_Buff.get();
    case Type::Debuff: return m_Debuff.get();
  }
  return nullptr;
}

void BattleFieldStatusCount::HideAll() {
  for (Type type : {Type::Default, Type::Damage, Type::Buff, Type::Debuff}) ShowStatusText(GetText(type), false);
}

void BattleFieldStatusCount::OnWake() {
  HideAll();
  ShowStatusText(m_Default.get(), true);
  m_DispType = Type::Default;
}

void BattleFieldStatusCount::Setup(int32_t current, int32_t max, int32_t defaultValue) {
  const Type look = LookOf(current, max, defaultValue);
  if (look != m_DispType) HideAll();
  m_DispType = look;
  if (eng::ui::Text* text = GetText(look)) {
    ShowStatusText(text, true);
    text->SetText(std::to_string(current));
  }
}

}  // namespace Vantor
