#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/korvet/Format.h"
#include "core/korvet/nsLanguageType.h"
#include "core/tree/NUIBehaviour.h"
#include "platform/engine/core/Task.h"

namespace Vantor {

// The texts of the interface in the current language.
class LocalizeManager : public NUIBehaviour {
 public:
  LocalizeManager(IBehaviour* parent, eng::Transform* transform);

  // Loads the text tables, reporting 0 to 1 through `progress`; ends when the texts are usable. The
  // built-in table becomes usable as a resource load of the engine would (the store's load delay, at
  // least one frame).
  virtual eng::Task Initialize(std::function<void(float)> progress);
  bool initialized() const { return initialized_; }

  // The key's text, or none when the key has none.
  virtual std::optional<std::string> GetText(const std::string& key) const;
  // The key's text used as a composite format over `args`.
  std::optional<std::string> GetText(const std::string& key, const std::vector<Korvet::FormatArg>& args) const;

  Korvet::nsLanguageType currentLanguage = Korvet::nsLanguageType::JAPANESE;

 private:
  // Holds only a handle, so a manager destroyed while loading is not touched.
  static eng::Task Load(NodeRef<LocalizeManager> self, std::function<void(float)> progress);

  bool initialized_ = false;
};

}  // namespace Vantor
