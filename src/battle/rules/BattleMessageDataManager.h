#pragma once
// The registry of battle command record factories, keyed by the command's kind, for the battle version
// of the running battle. Set up once per battle by the battle message manager.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

namespace Vantor {

class BattleMessageDataManager {
public:
    // Makes a command record from one action result; what the record is belongs to its kind.
    using Factory = std::function<std::shared_ptr<void>()>;

    // Empties the registry and binds it to the current battle version.
    static void Setup();
    static void Register(int32_t kind, Factory factory);
    // Null for a kind without a factory.
    static Factory Find(int32_t kind);
    static int32_t battleVersion();
    static size_t count();

    // The battle version from the server constants; 1 until they arrive.
    static void SetBattleVersion(int32_t version);
};

}  // namespace Vantor
