/*
 * Holds one phrase table per language and tells listeners when the current language is set. Every
 * write ends in Set, which makes a language's table on first use, so languages can be filled
 * before they become current. Text and object look-ups both go through Find and read their half of
 * the phrase.
 */
#include "platform/kits/loc/Package.h"

#include "platform/engine/core/Engine.h"

namespace kit::loc {

Package& Package::Current() { return eng::Engine::Current().Service<Package>(); }

void Package::SetCurrentLanguage(std::string languageName) {
  // Stored before the calls below, so a listener that looks up phrases already reads the new
  // language.
  currentLanguage_ = std::move(languageName);
  // A copy: a listener may add or remove listeners.
  auto listeners = listeners_;
  for (auto& [id, fn] : listeners)
    if (fn) fn(currentLanguage_);
}

void Package::Set(const std::string& language, std::string name, Phrase phrase) {
  auto& table = phrases_[language];
  table.insert_or_assign(std::move(name), std::move(phrase));
}

void Package::SetText(const std::string& language, std::string name, std::string text) {
  Set(language, std::move(name), Phrase{std::move(text), nullptr});
}

void Package::SetObject(const std::string& language, std::string name, std::shared_ptr<eng::Object> object) {
  Set(language, std::move(name), Phrase{std::nullopt, std::move(object)});
}

// The pointer aims into the map: adding other names leaves it valid, while a Set of the same name
// overwrites the phrase behind it.
const Phrase* Package::Find(std::string_view language, std::string_view name) const {
  auto lang = phrases_.find(language);
  if (lang == phrases_.end()) return nullptr;
  auto it = lang->second.find(name);
  return it == lang->second.end() ? nullptr : &it->second;
}

std::optional<std::string> Package::GetText(std::string_view name) const {
  const Phrase* p = Find(name);
  if (!p) return std::nullopt;
  return p->text;
}

std::shared_ptr<eng::Object> Package::GetObject(std::string_view name) const {
  const Phrase* p = Find(name);
  return p ? p->object : nullptr;
}

std::size_t Package::PhraseCount(std::string_view language) const {
  auto lang = phrases_.find(language);
  return lang == phrases_.end() ? 0 : lang->second.size();
}

std::vector<std::string> Package::languages() const {
  std::vector<std::string> out;
  for (const auto& [name, table] : phrases_) out.push_back(name);
  return out;
}

int Package::AddLanguageListener(std::function<void(const std::string&)> listener) {
  // Ids count up from 1, which leaves 0 free for a holder to mean "no listener".
  int id = nextListener_++;
  listeners_.emplace_back(id, std::move(listener));
  return id;
}

void Package::RemoveLanguageListener(int id) {
  std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

}  // namespace kit::loc
