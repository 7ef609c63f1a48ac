#include "assets/LocalizeManager.h"

#include <algorithm>
#include <map>
#include <span>
#include <utility>

#include "platform/engine/assets/Resources.h"

namespace Vantor {

namespace {

// The texts shipped with the application, by language.
const std::map<std::string, std::string, std::less<>>& BuiltInTable(Korvet::nsLanguageType language) {
  static const std::map<std::string, std::string, std::less<>> japanese = {
      {"COMMON_OK", "OK"},
      {"COMMON_CANCEL", "キャンセル"},
      {"COMMON_CLOSE", "閉じる"},
  };
  static const std::map<std::string, std::string, std::less<>> english = {
      {"COMMON_OK", "OK"},
      {"COMMON_CANCEL", "Cancel"},
      {"COMMON_CLOSE", "Close"},
  };
  return language == Korvet::nsLanguageType::ENGLISH ? english : japanese;
}

}  // namespace

LocalizeManager::LocalizeManager(IBehaviour* parent, eng::Transform* transform) : NUIBehaviour(parent, transform) {}

eng::Task LocalizeManager::Initialize(std::function<void(float)> progress) {
  return Load(NodeRef<LocalizeManager>(this), std::move(progress));
}

eng::Task LocalizeManager::Load(NodeRef<LocalizeManager> self, std::function<void(float)> progress) {
  if (progress) progress(0.0f);
  const int frames = std::max(1, eng::Resources::store().loadDelay());
  for (int i = 0; i < frames; ++i) co_await eng::NextFrame{};
  LocalizeManager* manager = self.get();
  if (!manager) co_return;
  manager->initialized_ = true;
  if (progress) progress(1.0f);
}

std::optional<std::string> LocalizeManager::GetText(const std::string& key) const {
  const auto& table = BuiltInTable(currentLanguage);
  auto it = table.find(key);
  if (it == table.end()) return std::nullopt;
  return it->second;
}

std::optional<std::string> LocalizeManager::GetText(const std::string& key,
                                                    const std::vector<Korvet::FormatArg>& args) const {
  std::optional<std::string> text = GetText(key);
  if (!text) return std::nullopt;
  return Korvet::FormatArgs(*text, std::span<const Korvet::FormatArg>(args));
}

}  // namespace Vantor
