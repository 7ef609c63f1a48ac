/*
 * Looks up the display text of a skill type by its key. A value outside the three cases logs a
 * warning and returns the enum's own text instead.
 */
#include "core/korvet/Debug.h"
#include "assets/T.h"
#include "core/app/SkillType.h"

namespace MasterData {

std::string SkillTypeExtension::GetText(SkillType type) {
  switch (type) {
    case SkillType::Active:
      return Vantor::UI::T::_("Common_SkillType_Active");
    case SkillType::Passive:
      return Vantor::UI::T::_("Common_SkillType_Passive");
    case SkillType::Counter:
      return Vantor::UI::T::_("Common_SkillType_Counter");
    default:
      break;
  }
  Debug::LogWarningFormat("スキルタイプのテキストが見つかりません {0}", type);
  return Korvet::ToText(type);
}

}  // namespace MasterData
