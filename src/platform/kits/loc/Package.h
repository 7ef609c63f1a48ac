#pragma once
// Localisation package: phrases per language, each a text or an asset object (a sprite, an audio clip...),
// and the current language by name. Look-ups answer from the current language only; a phrase that the
// current language does not hold reads as none. One package per engine (Package::Current()); main thread only.

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/core/Object.h"

namespace kit::loc {

struct Phrase {
  std::optional<std::string> text;
  std::shared_ptr<eng::Object> object;
};

class Package {
 public:
  Package() = default;
  Package(const Package&) = delete;
  Package& operator=(const Package&) = delete;

  // The current engine's package (made on first use).
  static Package& Current();

  const std::string& currentLanguage() const { return currentLanguage_; }
  // Also when the name does not change: listeners redraw after a language's sources were read again.
  void SetCurrentLanguage(std::string languageName);

  // A later phrase of the same name replaces the earlier one.
  void Set(const std::string& language, std::string name, Phrase phrase);
  void SetText(const std::string& language, std::string name, std::string text);
  void SetObject(const std::string& language, std::string name, std::shared_ptr<eng::Object> object);

  // In the current language; null when it holds no phrase of that name.
  const Phrase* Find(std::string_view name) const { return Find(currentLanguage_, name); }
  const Phrase* Find(std::string_view language, std::string_view name) const;
  // None when the phrase is missing or holds no text.
  std::optional<std::string> GetText(std::string_view name) const;
  // Null when the phrase is missing or holds no object.
  std::shared_ptr<eng::Object> GetObject(std::string_view name) const;
  // Null also when the phrase's object is of another type.
  template <class T>
  std::shared_ptr<T> GetObject(std::string_view name) const {
    return std::dynamic_pointer_cast<T>(GetObject(name));
  }

  std::size_t PhraseCount(std::string_view language) const;
  std::vector<std::string> languages() const;

  // Called with the language name after each SetCurrentLanguage. Returns an id for the removal.
  int AddLanguageListener(std::function<void(const std::string&)> listener);
  void RemoveLanguageListener(int id);

 private:
  std::string currentLanguage_;
  std::map<std::string, std::map<std::string, Phrase, std::less<>>, std::less<>> phrases_;
  std::vector<std::pair<int, std::function<void(const std::string&)>>> listeners_;
  int nextListener_ = 1;
};

}  // namespace kit::loc
