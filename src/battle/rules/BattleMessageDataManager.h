#pragma once
// The registry of the versioned battle records: a class name resolves to the record class of the highest
// protocol version not above the server's battle version, or to the Default class. Refilled once per
// battle by the battle message manager; main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "battle/rules/BattleJson.h"

namespace Vantor {

// The base of every versioned record.
class IMessageData {
 public:
  virtual ~IMessageData() = default;
};

class BattleMessageDataManager {
 public:
  // Builds one record from its JSON object; a read failure is a BattleReadError.
  using Factory = std::function<std::shared_ptr<IMessageData>(const BattleJsonValue&)>;

  // One record class as the registry finds it: its namespace, its class name and how to build it.
  struct MessageDataClass {
    std::string_view nameSpace;
    std::string_view className;
    Factory factory;
  };

  static constexpr std::string_view verDefaultName = "Vantor.Command.Default";
  static constexpr std::string_view verName = "Vantor.Command.Ver";

  // Fills the registry for the battle version of the server constants.
  static void Setup();
  // Fills it from the given classes for the given version.
  static void Setup(int32_t version, std::span<const MessageDataClass> classes);

  // A new record of the class registered under typeName, or null when the name is not registered.
  static std::shared_ptr<IMessageData> CreateInterfaceInstance(std::string_view typeName, const BattleJsonValue& json);

  static const std::map<std::string, Factory, std::less<>>& typeDic();
  // The class names already taken from a versioned namespace.
  static const std::set<std::string, std::less<>>& foundTypes();
  // The version the registry was last filled for.
  static int32_t battleVersion();

  // Every versioned record class of the client.
  static std::span<const MessageDataClass> Classes();
};

}  // namespace Vantor
