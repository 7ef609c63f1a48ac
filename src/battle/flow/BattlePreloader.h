#pragma once
// Loads the fixed set of battle assets before a battle starts and holds them until the battle ends (or,
// with the keep setting, from battle to battle).

#include <optional>
#include <vector>

#include "assets/Preloader.h"
#include "core/tree/NUIBehaviour.h"

namespace Vantor {

class BattlePreloader : public NUIBehaviour {
 public:
  static constexpr int32_t concurrency = 16;

  explicit BattlePreloader(IBehaviour* parent) : NUIBehaviour(parent, nullptr) {}

  // Starts a preloader over the list (built on first use); with the keep setting an existing one stays.
  virtual void Load();
  virtual bool IsDone() const;
  // Kills the preloader and its loads, unless the keep setting is on.
  virtual void Clear();

  // Attack effects, target effects, battle screens, card skill parts, one effect per special of the
  // current master data, then the card action settings.
  static std::vector<PreloadData> CreatePreloadList();

  const NodeRef<Preloader>& preloader() const { return m_Preloader; }
  // Empty until the first Load.
  const std::optional<std::vector<PreloadData>>& works() const { return m_Works; }

 private:
  bool KeepsMemory() const;

  NodeRef<Preloader> m_Preloader;
  std::optional<std::vector<PreloadData>> m_Works;
};

}  // namespace Vantor
