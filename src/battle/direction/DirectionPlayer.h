#pragma once
// The direction script's whole view of the battle command being played (the script's global "player"):
// the run's data and proxies, a few math and random helpers, and the Do… calls that queue direction
// records on the interpreter with its current delay.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assets/sound/DuckingBehaviour.h"
#include "battle/direction/DirectionCommands.h"
#include "battle/direction/DirectionPlayerData.h"
#include "battle/direction/FieldObjectProxy.h"
#include "battle/rules/SkillEffectCommands.h"
#include "core/tree/IBehaviour.h"
#include "platform/engine/core/Math.h"
#include "platform/services/lua/Lua.h"

namespace Vantor {

class BattleTile;
class Interpreter;

class DirectionPlayer : public plat::lua::ScriptObject {
 public:
  using Proxies = std::vector<FieldObjectProxy*>;

  DirectionPlayer(Interpreter* interpreter, DirectionPlayerData* data);
  ~DirectionPlayer();
  DirectionPlayer(const DirectionPlayer&) = delete;
  DirectionPlayer& operator=(const DirectionPlayer&) = delete;

  // A list of the data as the scripts see it: plain proxies.
  template <class P>
  static Proxies Raw(const DirectionPlayerData::List<P>& list) {
    Proxies out;
    out.reserve(list.size());
    for (const auto& p : list) out.push_back(p.get());
    return out;
  }

  // Script support and math.
  void Source(const std::string& path);
  void Console(const std::string& text);
  eng::Vector3 GetVector3(float x, float y, float z) const { return {x, y, z}; }
  float Sin(float deg) const;
  float Cos(float deg) const;
  float Atan2(float y, float x) const;
  // From min inclusive to max exclusive; min when max is not above it.
  int32_t Random(int32_t min, int32_t max) const;
  eng::Vector3 GetRandomPos() const { return GetRandomPos(1.0f); }
  eng::Vector3 GetRandomPos(float length) const;
  // Midway between the avatars; zero without both.
  eng::Vector3 GetFieldCenter() const;
  bool Equals(FieldObjectProxy* a, FieldObjectProxy* b) const;
  bool IsSameTile(FieldObjectProxy* a, FieldObjectProxy* b) const;

  // Timing and sound.
  void DelayBegin(float delay);
  void DelayEnd();
  void DuckingBegin(float level, float duration);
  void DuckingEnd();

  // Queries over the data.
  FieldObjectProxy* GetPlayer() const;
  FieldObjectProxy* GetOpponent() const;
  Proxies GetFieldPermanents(bool isOpponent);
  Proxies GetFieldMinions(bool isOpponent);
  bool HasInvoker() const;
  FieldObjectProxy* GetInvoker() const;
  bool HasSpecialTargetAvatar() const;
  bool IsSpecialTargetOpponent() const;
  FieldObjectProxy* GetSpell() const;
  FieldObjectProxy* GetSummon() const;
  Proxies GetAttacks() const;
  Proxies GetAttackedMinions() const;
  Proxies GetPairs() const;
  std::vector<eng::Vector3> GetTargetPositions() const;
  FieldObjectProxy* GetPlayerAttackObject() const;
  FieldObjectProxy* GetAttackedPlayer() const;
  Proxies GetDamages() const;
  Proxies GetHeals() const;
  Proxies GetEffects(int32_t type) const;
  std::vector<FieldMoveProxy*> GetMoveSkillTargets(int32_t type);
  std::vector<std::shared_ptr<TransposeSkillCommand>> GetTransposeCommands() const;
  FieldMoveProxy* GetMove() const;
  std::vector<FieldMoveProxy*> GetMoves() const;
  FieldObjectProxy* GetWinner() const;
  FieldObjectProxy* GetLoser() const;
  Proxies GetWinnerPermanents() const;
  Proxies GetLoserPermanents() const;
  // A proxy over what stands on the tile; without target when nothing does or there is no such tile.
  FieldObjectProxy* GetTile(int32_t x, int32_t y);
  // Zero when there is no such tile.
  eng::Vector3 GetTilePosition(int32_t x, int32_t y) const;
  bool HasOtherEffects(int32_t type) const;
  Proxies GetOtherEffects(int32_t type) const;
  std::vector<int32_t> GetEffectTypes() const;
  bool IsLethal() const;

  // Direction records.
  void DoCutIn(const std::string& path) { DoCutIn(path, false, true); }
  void DoCutIn(const std::string& path, bool isSpell) { DoCutIn(path, isSpell, true); }
  void DoCutIn(const std::string& path, bool isSpell, bool isDisableTurnEndButton);
  void DoSpecial(const std::string& name);
  void DoDeckOut(int32_t playerId, bool isOpponent);
  void DoAmbientLight(float rate) { DoAmbientLight(rate, 0); }
  void DoAmbientLight(float rate, int32_t targetType);
  void DoLight(float rate);
  void DoGrayScale(float rate);
  void DoShake(float duration, float strength, int32_t vibrato) { DoShake(duration, strength, vibrato, true); }
  void DoShake(float duration, float strength, int32_t vibrato, bool fade);
  void PlaySE(const std::string& name);
  void DoEffect(const std::string& path, eng::Vector3 position) { DoEffect(path, position, 1.0f); }
  void DoEffect(const std::string& path, eng::Vector3 position, float dir);
  // With an angle: dir stays 0.
  void DoGroundEffect(const std::string& path, float rad, eng::Vector3 position);
  void DoShotEffect(const std::string& path, eng::Vector3 from, eng::Vector3 to, float waitTime, float flyTime,
                    float jumpPower);
  void DoStraightShot(const std::string& path, eng::Vector3 from, eng::Vector3 to, float waitTime, float flyTime);
  void DoEffectToUICenter(const std::string& path) { DoEffectToUICenter(path, eng::Vector3{0, 0, 0}); }
  void DoEffectToUICenter(const std::string& path, eng::Vector3 offset);
  void DoEffectToHand(const std::string& path, bool isOpponent);
  // Only the own side has a turn-end button: nothing for the opponent.
  void DoEffectToTurnEnd(const std::string& path, bool isOpponent);
  void DoEffectToMana(const std::string& path, bool isOpponent);
  void DoEffectToCemetery(const std::string& path, bool isOpponent);
  void DoMoveEffect(const std::string& path, eng::Vector3 position, eng::Vector3 targetPosition, float duration);
  void DoMoveEffect(const std::string& path, eng::Vector3 position, eng::Vector3 targetPosition, float duration,
                    float rad);

  // Bulk plays and focus.
  void DoDamageAll();
  void DoHealAll();
  void DoSkillEffectAll();
  void DoOtherCommandAll();
  void DoManaCommandAll();
  void DoDrawCommandAll();
  void DoDestroyCommandAll();
  void AddInterpreterTarget(FieldObjectProxy* proxy);

  // The run's data, none once it is gone (set by the constructor).
  DirectionPlayerData* Data() const;

  Interpreter* interpreter = nullptr;
  NodeRef<DuckingBehaviour> duking;
  DirectionPlayerData* data = nullptr;
  // The chunk now running: refusals name it.
  std::string chunkName;

 private:
  // A name that goes into an asset path; anything else is logged and refused.
  bool IsAssetName(std::string_view name, const char* method) const;
  template <class R, class F>
  void Queue(F fill, bool withDelay = true);
  void QueueUIEffect(const std::string& path, DirectionCommand::CreateUIEffect::To to, bool isOpponent,
                     eng::Vector3 offset);
  void QueueMoveEffect(const std::string& path, eng::Vector3 position, eng::Vector3 targetPosition, float duration,
                       std::optional<float> rad);
  FieldObjectProxy* Keep(std::unique_ptr<FieldObjectProxy> proxy);
  BattleTile* TileAt(int32_t x, int32_t y) const;
  void PlayOthers(bool (*pick)(SkillType));

  std::weak_ptr<const void> m_DataLife;
  // Proxies made by queries: they live as long as the run.
  std::vector<std::unique_ptr<FieldObjectProxy>> m_Queried;
};

}  // namespace Vantor
