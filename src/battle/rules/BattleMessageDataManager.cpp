#include "battle/rules/BattleMessageDataManager.h"

#include <utility>

namespace Vantor {

namespace {

struct Registry {
    std::map<int32_t, BattleMessageDataManager::Factory> factories;
    int32_t version = 1;
    int32_t serverVersion = 1;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

void BattleMessageDataManager::Setup() {
    Registry& r = TheRegistry();
    r.factories.clear();
    r.version = r.serverVersion;
}

void BattleMessageDataManager::Register(int32_t kind, Factory factory) { TheRegistry().factories[kind] = std::move(factory); }

BattleMessageDataManager::Factory BattleMessageDataManager::Find(int32_t kind) {
    const Registry& r = TheRegistry();
    auto it = r.factories.find(kind);
    return it == r.factories.end() ? Factory{} : it->second;
}

int32_t BattleMessageDataManager::battleVersion() { return TheRegistry().version; }

size_t BattleMessageDataManager::count() { return TheRegistry().factories.size(); }

void BattleMessageDataManager::SetBattleVersion(int32_t version) { TheRegistry().serverVersion = version; }

}  // namespace Vantor
