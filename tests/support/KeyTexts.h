#pragma once
// Localisation stand-ins for tests: a table of texts, and a VM and Core whose localisation answers every
// key with the key itself (for tests that check which text key a record or an enumeration asks for).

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
