#pragma once
// The unit registry of one battle: the avatars by player id, the permanents on the board by unit uid and
// the mortuary of units removed from the game, in insertion order. It creates, places, moves and hands
// over units, and makes the field effects a battle command's direction asks for.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/direction/effects/FieldEffectPlayer.h"
#include "battle/rules/ActionCommand.h"
#include "battle/rules/ActorVoiceSpecialPattern.h"
#include "battle/rules/FieldPermanent.h"
#include "battle/rules/FieldShotPlayer.h"
#include "core/tree/NUIBehaviour.h"

namespace Vantor {

namespace BattleScene {
class Field;
}
class BattleTile;
class FieldAvatar;

// A map that answers in insertion order.
template <class V>
class InsertionMap {
 public:
  V* Find(int32_t key) const {
    for (const auto& [k, v] : entries_)
      if (k == key) return v.get();
    return nullptr;
  }
  bool Contains(int32_t key) const { return Find(key) != nullptr; }
  void Add(int32_t key, V* value) { entries_.emplace_back(key, NodeRef<V>(value)); }
  // Only the entry of `value`: another object under the same key stays.
  void Remove(int32_t key, const V* value) {
    std::erase_if(entries_, [&](const auto& entry) { return entry.first == key && entry.second.get() == value; });
  }
  std::vector<V*> Values() const {
    std::vector<V*> out;
    for (const auto& entry : entries_)
      if (V* v = entry.second.get()) out.push_back(v);
    return out;
  }
  size_t size() const { return entries_.size(); }

 private:
  std::vector<std::pair<int32_t, NodeRef<V>>> entries_;
};

class FieldObjectManager : public NUIBehaviour {
 public:
  static constexpr float kRadToDeg = 57.29578f;

  FieldObjectManager(IBehaviour* parent, eng::Transform* transform);

  void Setup(BattleScene::Field* field, std::shared_ptr<const ActorVoiceSpecialPatternList> voicePatternList);

  IFieldObject* FindFieldObject(TargetType type, int32_t uid) const;
  std::vector<IFieldObject*> FindFieldObjects(int32_t playerId) const;
  IFieldObject* FindFieldObjectInMortuary(int32_t uid) const;
  // None, with an error line, when that side has no avatar.
  IFieldObject* GetAvatar(bool isOpponent) const;
  FieldAvatar* CreateAvatar(int32_t playerId);
  FieldPermanent* Create(const FieldPermanentCreateRequest& request);
  ActorVoiceType GetUniqueVoice(const FieldPermanentCreateRequest& request) const;
  // Every check that can fail runs first: a failure logs and leaves the registry and the tile as they were.
  bool Attach(FieldPermanent& unit, SummonFrom from);
  void Detach(FieldPermanent& unit);
  // Without a destination tile the unit stays where it is.
  void MovePermanent(int32_t uid, int32_t x, int32_t y, MoveType moveType);
  void ChangeControllObject(int32_t uid, int32_t previousId, int32_t newId);
  FieldEffectPlayer* CreateEffect(const std::string& path, eng::Vector3 position, float dirX,
                                  std::optional<float> rad = std::nullopt);
  FieldShotPlayer* CreateShotEffect(const std::string& path, eng::Vector3 from, eng::Vector3 to, float waitTime,
                                    float flyTime, float jumpPower);
  FieldShotPlayer* CreateStraightShotEffect(const std::string& path, eng::Vector3 from, eng::Vector3 to,
                                            float waitTime, float flyTime);
  FieldMoveEffectPlayer* CreateMoveEffect(const std::string& path, eng::Vector3 from, eng::Vector3 to,
                                          float duration, std::optional<float> rad = std::nullopt);
  bool IsReadyAll() const;
  // Where a removed unit puts itself; a uid already there stays as it was.
  void AddMortuary(FieldPermanent& unit);
  // Kills every unit of the mortuary and empties it (at a turn's end).
  void KillMortuary();

  BattleScene::Field* field() const;
  const InsertionMap<FieldPermanent>& permanents() const { return m_Permanents; }
  const InsertionMap<FieldAvatar>& avatars() const { return m_Avatars; }
  const InsertionMap<FieldPermanent>& mortuary() const { return m_Mortuary; }

  void OnKill() override;

 private:
  // The moving unit's destination is cleared of the unit it swaps with.
  void MakeRoomForSwap(const FieldPermanent& unit, BattleTile& tile);
  eng::Transform* CharacterLayout() const;
  static FieldShotPlayParameter ShotParam(eng::Vector3 from, eng::Vector3 to, float waitTime, float flyTime);
  FieldShotPlayer* MakeShot(const std::string& path, const FieldShotPlayParameter& param);

  NodeRef<BattleScene::Field> m_Field;
  InsertionMap<FieldAvatar> m_Avatars;
  InsertionMap<FieldPermanent> m_Permanents;
  InsertionMap<FieldPermanent> m_Mortuary;
  std::shared_ptr<const ActorVoiceSpecialPatternList> voicePatternList;
};

}  // namespace Vantor
