/*
 * Gives callers one store that they can address by CacheKey or by text. An enumeration key is
 * turned into its member name before the lookup, so Set with CacheKey::Gacha and Get with "Gacha"
 * meet at the same entry. A plain read leaves the entry for further readers until it is removed,
 * cleared or replaced, while a Once read takes it out, which makes it a hand-over to a single
 * receiver.
 */
#pragma once
// The cross-screen store: screens and sequences hand request records to one another under a CacheKey. The
// one instance belongs to the VM; Clear runs on an account switch.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/korvet/Cache.h"
#include "core/korvet/Format.h"

namespace Vantor {

enum class CacheKey : int32_t {
  LobbyEnter = 0,
  BattleMatch = 1,
  Gacha = 2,
  GachaResult = 3,
  LoginBonus = 4,
  Sequence = 5,
  Story = 6,
  World = 7,
  SequenceChange = 8,
  AssetReacquisition = 9,
  TutorialGachaResult = 10,
  TutorialBattle = 11,
  TutorialGacha = 12,
  Ranking = 13,
  DeckRecipe = 14,
  Menu = 15,
  NewbieMission = 16,
  HomeBanner = 17,
  Single = 18,
  ItemList = 19,
  ReplayType = 20,
  Slot = 21,
  Roulette = 22,
  RouletteResult = 23,
};

// These names become the stored text keys, so a new enumerator needs its row here as well. A value
// for which no name is found is stored under its number instead, for example "24", and a read by
// member name would miss it.
KORVET_ENUM_NAMES(CacheKey, {CacheKey::LobbyEnter, "LobbyEnter"}, {CacheKey::BattleMatch, "BattleMatch"},
                  {CacheKey::Gacha, "Gacha"}, {CacheKey::GachaResult, "GachaResult"},
                  {CacheKey::LoginBonus, "LoginBonus"}, {CacheKey::Sequence, "Sequence"}, {CacheKey::Story, "Story"},
                  {CacheKey::World, "World"}, {CacheKey::SequenceChange, "SequenceChange"},
                  {CacheKey::AssetReacquisition, "AssetReacquisition"},
                  {CacheKey::TutorialGachaResult, "TutorialGachaResult"},
                  {CacheKey::TutorialBattle, "TutorialBattle"}, {CacheKey::TutorialGacha, "TutorialGacha"},
                  {CacheKey::Ranking, "Ranking"}, {CacheKey::DeckRecipe, "DeckRecipe"}, {CacheKey::Menu, "Menu"},
                  {CacheKey::NewbieMission, "NewbieMission"}, {CacheKey::HomeBanner, "HomeBanner"},
                  {CacheKey::Single, "Single"}, {CacheKey::ItemList, "ItemList"},
                  {CacheKey::ReplayType, "ReplayType"}, {CacheKey::Slot, "Slot"}, {CacheKey::Roulette, "Roulette"},
                  {CacheKey::RouletteResult, "RouletteResult"})

// The same operations as Cache<CacheKey>, each forwarding to the one store.
class CacheManager {
 public:
  using Value = Korvet::CacheValue;

  // The store is created together with the manager, and the forwarding methods dereference it
  // without a check; only a moved-from manager has none.
  CacheManager() : m_DefaultCache(std::make_unique<Korvet::Cache<CacheKey>>()) {}

  // Constness stops at the pointer: even a const manager hands out a store that can be changed.
  Korvet::Cache<CacheKey>& cache() const { return *m_DefaultCache; }

  // The argument's own type becomes the entry's type, and reads do not convert. Passing 5 stores
  // an int that GetInt can read; passing 5u stores an unsigned value, for which GetInt throws.
  void Set(CacheKey key, Value value) { m_DefaultCache->Set(key, std::move(value)); }
  void Set(const std::string& key, Value value) { m_DefaultCache->Set(key, std::move(value)); }
  // The result shares ownership, so the object survives Remove or Clear while a caller holds it,
  // and changes made through it are visible to later readers.
  template <class T>
  std::shared_ptr<T> Get(CacheKey key) const {
    return m_DefaultCache->template Get<T>(key);
  }
  template <class T>
  std::shared_ptr<T> GetOnce(CacheKey key) {
    return m_DefaultCache->template GetOnce<T>(key);
  }
  template <class T>
  std::shared_ptr<T> Get(const std::string& key) const {
    return m_DefaultCache->template Get<T>(key);
  }
  bool ContainsKey(CacheKey key) const { return m_DefaultCache->ContainsKey(key); }
  bool ContainsKey(const std::string& key) const { return m_DefaultCache->ContainsKey(key); }
  // Unlike GetOnce, a value of the wrong type makes this throw and stay in the store, so further
  // calls throw too until the entry is removed or replaced.
  bool GetBoolOnce(CacheKey key, bool _default) { return m_DefaultCache->GetBoolOnce(key, _default); }
  bool GetBool(CacheKey key, bool _default) const { return m_DefaultCache->GetBool(key, _default); }
  bool GetBool(const std::string& key, bool _default) const { return m_DefaultCache->GetBool(key, _default); }
  int32_t GetIntOnce(CacheKey key, int32_t _default) { return m_DefaultCache->GetIntOnce(key, _default); }
  int32_t GetInt(CacheKey key, int32_t _default) const { return m_DefaultCache->GetInt(key, _default); }
  int32_t GetInt(const std::string& key, int32_t _default) const { return m_DefaultCache->GetInt(key, _default); }
  // An empty result means either a stored null or an empty _default for a missing entry;
  // ContainsKey tells the two apart.
  std::optional<std::string> GetString(CacheKey key, std::optional<std::string> _default) const {
    return m_DefaultCache->GetString(key, std::move(_default));
  }
  std::optional<std::string> GetString(const std::string& key, std::optional<std::string> _default) const {
    return m_DefaultCache->GetString(key, std::move(_default));
  }
  void Clear() { m_DefaultCache->Clear(); }
  void Remove(CacheKey key) { m_DefaultCache->Remove(key); }
  void Remove(const std::string& key) { m_DefaultCache->Remove(key); }

 private:
  std::unique_ptr<Korvet::Cache<CacheKey>> m_DefaultCache;
};

}  // namespace Vantor
