/*
 * Maps type names to factories that build message records from JSON, and picks for each name the
 * newest class the battle version allows. Setup rebuilds one registry shared by the whole process:
 * default classes go in first, then versioned ones replace them. CreateInterfaceInstance only
 * reads that registry, so Setup must run before it; until then every name gives null.
 */
#include "battle/rules/BattleMessageDataManager.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <utility>
#include <vector>

#include "battle/rules/SelectCardData.h"
#include "data/master/ServerConst.h"

namespace Vantor {

namespace {

// typeDic holds every usable name, foundTypes just those taken from a versioned namespace. The
// transparent std::less<> lets both be searched with a string_view without building a string.
struct MessageDataRegistry {
  std::map<std::string, BattleMessageDataManager::Factory, std::less<>> typeDic;
  std::set<std::string, std::less<>> foundTypes;
  int32_t version = 1;
};

MessageDataRegistry& TheMessageDataRegistry() {
  static MessageDataRegistry registry;
  return registry;
}

// The n of a namespace "Vantor.Command.Ver{n}"; none for any other namespace.
std::optional<int32_t> VersionOfNamespace(std::string_view nameSpace) {
  const std::string_view prefix = BattleMessageDataManager::verName;
  if (nameSpace.size() <= prefix.size() || nameSpace.substr(0, prefix.size()) != prefix) return std::nullopt;
  const std::string_view digits = nameSpace.substr(prefix.size());
  int32_t n = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  // The whole rest must be a number of at least 1: Ver3 gives 3, while Ver3x, Ver0 and a bare Ver
  // give none.
  if (ec != std::errc() || end != digits.data() + digits.size() || n < 1) return std::nullopt;
  return n;
}

template <class Record>
BattleMessageDataManager::Factory MessageDataFactory() {
  return [](const BattleJsonValue& json) -> std::shared_ptr<IMessageData> { return std::make_shared<Record>(json); };
}

}  // namespace

std::span<const BattleMessageDataManager::MessageDataClass> BattleMessageDataManager::Classes() {
  // The table is static because the returned span points into it.
  static const std::vector<MessageDataClass> classes = {
      {verDefaultName, "SelectCardData", MessageDataFactory<Command::Default::SelectCardData>()},
      {"Vantor.Command.Ver3", "SelectCardData", MessageDataFactory<Command::Ver3::SelectCardData>()},
  };
  return classes;
}

void BattleMessageDataManager::Setup() { Setup(ServerConst::BATTLE_VERSION(), Classes()); }

void BattleMessageDataManager::Setup(int32_t version, std::span<const MessageDataClass> classes) {
  MessageDataRegistry& r = TheMessageDataRegistry();
  r.typeDic.clear();
  r.foundTypes.clear();
  r.version = version;
  // These are the fallback for names without an allowed versioned class. If a name is listed
  // twice, the later entry wins.
  for (const MessageDataClass& c : classes)
    if (c.nameSpace == verDefaultName) r.typeDic[std::string(c.className)] = c.factory;

  // Highest version first, walking only the versions that declare classes: the version comes from the
  // server, and counting down from a huge one would hang the battle set-up.
  std::vector<std::pair<int32_t, const MessageDataClass*>> versioned;
  for (const MessageDataClass& c : classes) {
    const auto n = VersionOfNamespace(c.nameSpace);
    // Classes newer than the battle version are left out: at version 2 SelectCardData keeps its
    // default class, from version 3 on it uses the Ver3 one.
    if (n && *n <= version) versioned.emplace_back(*n, &c);
  }
  // The sort is stable, so of two entries with the same name and version the one listed first is
  // taken.
  std::stable_sort(versioned.begin(), versioned.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  for (const auto& [n, c] : versioned) {
    // The first hit for a name is its highest allowed version, so lower ones must not overwrite
    // it.
    if (r.foundTypes.contains(c->className)) continue;
    r.typeDic[std::string(c->className)] = c->factory;
    r.foundTypes.emplace(c->className);
  }
}

std::shared_ptr<IMessageData> BattleMessageDataManager::CreateInterfaceInstance(std::string_view typeName,
                                                                                const BattleJsonValue& json) {
  const MessageDataRegistry& r = TheMessageDataRegistry();
  const auto it = r.typeDic.find(typeName);
  // An unknown name gives null, but an exception from the record's constructor passes through to
  // the caller.
  if (it == r.typeDic.end() || !it->second) return nullptr;
  return it->second(json);
}

// A reference to the live map, whose contents the next Setup replaces.
const std::map<std::string, BattleMessageDataManager::Factory, std::less<>>& BattleMessageDataManager::typeDic() {
  return TheMessageDataRegistry().typeDic;
}

const std::set<std::string, std::less<>>& BattleMessageDataManager::foundTypes() {
  return TheMessageDataRegistry().foundTypes;
}

int32_t BattleMessageDataManager::battleVersion() { return TheMessageDataRegistry().version; }

}  // namespace Vantor
