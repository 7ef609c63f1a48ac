/*
 * Maps dialog type numbers to display names, and member names to types. The two directions are not
 * inverses: GetName gives "OK" for SubmitOK, and TryParse, which knows member names only, refuses
 * "OK".
 */
#include "net/SystemDialogType.h"

namespace Vantor {

const std::map<int32_t, std::string> SystemDialogTypeExtension::dist = {
    {0, "メッセージのみ"},
    {1, "OK"},
    {2, "Close"},
    {3, "Yes No"},
    {4, "Yes(Negative) No"},
    {5, "Select1 Select2 Cancel"},
    {6, "Select1 Select2"},
    {7, "デッキ編成（戻る）"},
    {8, "デッキ編成（不足保存）"},
    {9, "デッキ編成（過剰保存）"},
    {10, "チュートリアルスキップ"},
};

std::string SystemDialogTypeExtension::GetName(SystemDialogType type) {
  auto it = dist.find(static_cast<int32_t>(type));
  if (it != dist.end()) return it->second;
  std::string_view name = Korvet::EnumMemberName(type);
  // A value outside the enum has no member name either: 42 gives "42".
  return name.empty() ? std::to_string(static_cast<int32_t>(type)) : std::string(name);
}

bool SystemDialogTypeExtension::TryParse(std::string_view name, SystemDialogType& out) {
  for (const auto& entry : NameTable(SystemDialogType{}))
    if (entry.name == name) {
      // Written only on a match; after false the caller's value is unchanged.
      out = entry.value;
      return true;
    }
  return false;
}

}  // namespace Vantor
