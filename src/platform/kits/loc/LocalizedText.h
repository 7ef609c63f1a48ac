#pragma once
// A text component's localised source: the phrase name selects the text shown on the UI text of the same
// object, in the package's current language, redrawn on every language change.

#include <string>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Component.h"

namespace kit::loc {

class LocalizedText : public eng::ComponentT<LocalizedText, eng::Behaviour> {
 public:
  LocalizedText() = default;
  LocalizedText(const LocalizedText& other) : ComponentT(other), phraseName_(other.phraseName_) {}
  ~LocalizedText() override;

  const std::string& phraseName() const { return phraseName_; }
  // Shows the phrase at once; a phrase without text leaves the text as it was.
  void SetPhraseName(std::string name);
  void Refresh();

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void StopListening();
  std::string phraseName_;
  int listener_ = 0;
};

}  // namespace kit::loc
