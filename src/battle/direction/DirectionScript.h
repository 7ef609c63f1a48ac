#pragma once
// The Lua state of one direction run: the enumerations, vectors, records and proxies a direction script
// may touch, and the run's DirectionPlayer as the global "player".

#include <memory>
#include <string_view>

#include "platform/services/lua/LuaState.h"

namespace Vantor {

class DirectionPlayer;

class DirectionScript {
 public:
  static std::unique_ptr<DirectionScript> Create(DirectionPlayer& player, plat::lua::Limits limits = {});

  // Runs a script text; a failure is logged with its chunk name and traceback.
  plat::lua::CallResult Run(std::string_view text, std::string_view chunkName);
  plat::lua::State& state() { return m_State; }

 private:
  DirectionScript(DirectionPlayer& player, plat::lua::Limits limits) : m_State(limits), m_Player(player) {}

  plat::lua::State m_State;
  DirectionPlayer& m_Player;
};

}  // namespace Vantor
