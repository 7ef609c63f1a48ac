#pragma once
// Localisation stand-ins for tests: a table of texts, and a VM and Core whose localisation answers every
// key with the key itself (for tests that check which text key a record or an enumeration asks for).

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "assets/LocalizeManager.h"
#include "core/app/Core.h"
#include "core/app/VM.h"
#include "core/tree/IBehaviour.h"
#include "platform/engine/core/World.h"
#include "platform/kits/loc/Package.h"
#include "platform/testing/Host.h"

namespace Vantor::testkit {

// Texts by key; a key not in the table has none.
class TextTable : public LocalizeManager {
 public:
  using LocalizeManager::LocalizeManager;
  std::optional<std::string> GetText(const std::string& key) const override {
    auto it = texts.find(key);
    if (it == texts.end()) return std::nullopt;
    return it->second;
  }
  std::map<std::string, std::string> texts;
};

class EchoTexts : public LocalizeManager {
 public:
  using LocalizeManager::LocalizeManager;
  std::optional<std::string> GetText(const std::string& key) const override { return key; }
};

// The demo's English package (tools/demo/texts), key by key as the run reads it: a screen tested with these
// shows what the English run shows, and a key the package lacks shows no text.
inline std::map<std::string, std::string> DemoEnglishTexts() {
  std::map<std::string, std::string> texts;
  std::ifstream in(std::filesystem::path(__FILE__).parent_path() / "../../tools/demo/texts/Text/English/Demo.txt");
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    const size_t tab = line.find('\t');
    if (tab == std::string::npos) continue;
    std::string text = line.substr(tab + 1);
    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) text.replace(at, 2, "\n");
    texts[line.substr(0, tab)] = std::move(text);
  }
  return texts;
}

// The demo's English package as both the game's texts (`table`) and the engine's phrases (a layout's fixed
// captions), English the current language; returns the package.
inline std::map<std::string, std::string> UseDemoEnglish(TextTable& table) {
  std::map<std::string, std::string> texts = DemoEnglishTexts();
  kit::loc::Package& phrases = kit::loc::Package::Current();
  for (const auto& [key, text] : texts) {
    table.texts[key] = text;
    phrases.SetText("English", key, text);
  }
  phrases.SetCurrentLanguage("English");
  return texts;
}

struct KeyTexts {
  eng::testing::Host host;
  explicit KeyTexts(eng::testing::HostOptions options = {}) : host(std::move(options)) {
    vm = &eng::CreateObject("VM1").AddComponent<VM>();
    vm->SetVm(vm);
    vm->localizeManager = MakeNode<EchoTexts>(*vm, &vm->transform());
    core = std::make_unique<Core>(*vm);
  }
  VM* vm = nullptr;
  std::unique_ptr<Core> core;
};

}  // namespace Vantor::testkit
