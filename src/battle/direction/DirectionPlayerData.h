#pragma once
// What one battle command gives its direction: the invoker, attacks, damages, heals, summons, moves and
// skill effects, each as a proxy, and both avatars. The script plays the proxies it likes; whatever it
// leaves unplayed, CollectTrash plays when the script has ended.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/direction/FieldObjectProxy.h"
#include "battle/rules/IFieldObject.h"
#include "platform/engine/core/Math.h"
#include "platform/services/lua/Lua.h"

namespace Vantor {

class DirectionPlayerData : public plat::lua::ScriptObject {
 public:
  template <class P>
  using List = std::vector<std::unique_ptr<P>>;
  // Keys (skill types) in the order they were added.
  using SkillEffects = std::vector<std::pair<int32_t, List<FieldSkillEffectProxy>>>;

  int32_t skillId = 0;
  std::string skillName;
  int32_t cardId = 0;
  eng::Vector3 fieldCenter{0, 0, 0};
  std::unique_ptr<FieldObjectProxy> playerAvatar;
  std::unique_ptr<FieldObjectProxy> opponentAvatar;
  std::unique_ptr<FieldObjectProxy> specialTargetAvatar;
  std::unique_ptr<FieldObjectProxy> invoker;
  std::unique_ptr<FieldObjectProxy> spell;
  List<FieldAttackProxy> attacks;
  List<FieldObjectProxy> attackedMinions;
  std::unique_ptr<FieldPlayerAttackProxy> playerAttack;
  std::unique_ptr<FieldObjectProxy> attackedPlayer;
  List<FieldDamageProxy> damages;
  List<FieldHealProxy> heals;
  List<FieldSummonProxy> summons;
  List<FieldSkillEffectProxy> destroys;
  List<FieldMoveProxy> moves;
  SkillEffects skillEffects;
  List<FieldOtherEffectProxy> otherCommands;
  List<FieldObjectProxy> pairs;
  std::vector<eng::Vector3> targetPositions;
  std::unique_ptr<FieldSummonProxy> summon;
  std::unique_ptr<FieldObjectProxy> winner;
  std::unique_ptr<FieldObjectProxy> loser;
  List<FieldObjectProxy> winnerPermanents;
  List<FieldObjectProxy> loserPermanents;

  // The objects the run shows in focus, each once.
  std::vector<IFieldObject*> GetTargets();
  bool HasTrash() const;
  void CollectTrash();

  // The list under a skill type, made empty at the end when new.
  List<FieldSkillEffectProxy>& SkillEffectList(int32_t key);
};

}  // namespace Vantor
