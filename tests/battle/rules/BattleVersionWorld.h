#pragma once
// A VM with its core and the HTTP facade, so the record registry reads the server's battle version.

#include <gtest/gtest.h>

#include <memory>

#include "battle/rules/BattleMessageDataManager.h"
#include "core/app/Core.h"
#include "core/app/VM.h"
#include "data/master/ServerConst.h"
#include "net/HttpManager.h"
#include "net/ServerConstDefine.h"
#include "platform/engine/core/World.h"
#include "platform/testing/Host.h"

namespace Vantor::Tests {

class BattleVersionWorld : public ::testing::Test {
 protected:
  BattleVersionWorld() {
    vm = &eng::CreateObject("VM1").AddComponent<VM>();
    core = std::make_unique<Core>(*vm);
    vm->httpManager = http = MakeNode<HttpManager>(*vm, &vm->transform(), Korvet::nsLanguageType::JAPANESE);
  }
  ~BattleVersionWorld() override { core.reset(); }

  // The server constants announce `version`; the registry is filled as a battle's set-up does.
  void SetupBattle(int32_t version) {
    auto record = std::make_shared<ServerConstDefine>();
    record->battle_version = version;
    http->SetServerConstDefine(record);
    BattleMessageDataManager::Setup();
  }

  eng::testing::Host host;
  VM* vm = nullptr;
  std::unique_ptr<Core> core;
  NodeRef<HttpManager> http;
};

}  // namespace Vantor::Tests
