/*
 * Keeps an object's UI text in step with the package's current language: enabling registers a
 * listener that runs the same refresh as a new phrase name, and disabling or destruction removes
 * it.
 */
#include "platform/kits/loc/LocalizedText.h"

#include <utility>

#include "platform/engine/core/Engine.h"
#include "platform/engine/ui/Text.h"
#include "platform/kits/loc/Package.h"

namespace kit::loc {

LocalizedText::~LocalizedText() { StopListening(); }

void LocalizedText::SetPhraseName(std::string name) {
  phraseName_ = std::move(name);
  Refresh();
}

void LocalizedText::Refresh() {
  if (phraseName_.empty()) return;
  eng::ui::Text* text = GetComponent<eng::ui::Text>();
  if (!text) return;
  if (std::optional<std::string> found = Package::Current().GetText(phraseName_)) text->SetText(std::move(*found));
}

void LocalizedText::OnEnabled() {
  // Dropping a held id first keeps a repeated enable from leaving a second listener behind, whose
  // id would be lost.
  StopListening();
  listener_ = Package::Current().AddLanguageListener([this](const std::string&) { Refresh(); });
  Refresh();
}

void LocalizedText::OnDisabled() { StopListening(); }

void LocalizedText::StopListening() {
  // The engine may already be gone when the world is torn down.
  if (listener_ && eng::Engine::HasCurrent()) Package::Current().RemoveLanguageListener(listener_);
  listener_ = 0;
}

}  // namespace kit::loc
