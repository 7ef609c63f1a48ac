#pragma once
// The buffs of one unit or avatar: adds and removes them by uid, type or effect type, counts what it
// holds, and shows one buff at a time, the next one at every 1.5 s tick (attack marks always show). Every
// owner is registered with FieldBuffOwnerUtility while it lives. Main thread only: the owners share one
// scratch list.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/rules/FieldBuff.h"
#include "battle/rules/IFieldBuffOwner.h"
#include "core/korvet/MaskFlag.h"
#include "core/tree/NUIBehaviour.h"

namespace Vantor {

class IFieldObject;

class FieldBuffOwner : public NUIBehaviour, public IFieldBuffOwner {
 public:
  enum class Flag : uint32_t { None = 0, Hide = 1 };
  enum class State : int32_t { Play = 0, Next = 1 };

  // Under `parent` (the unit's node, usually the unit itself) with the parent's transform; `unit` is the
  // unit the buffs sit on and must outlive the owner.
  FieldBuffOwner(IBehaviour* parent, IFieldObject* unit);
  FieldBuffOwner(IBehaviour* parent, eng::Transform* transform, IFieldObject* unit);
  ~FieldBuffOwner() override;

  std::string ToString() const override { return ToBuffLog(); }
  void OnUpdateState() override;
  void OnKill() override;

  bool HasBuff(int32_t uid) const override;
  bool HasBuff(FieldBuffType type) const override;
  bool HasBuff(FieldBuffEffectType effectType) const override;
  void AddBuff(int32_t uid, const std::optional<FieldBuffData>& data) override { AddBuff(uid, data, nullptr); }
  // With a camera the effect's billboard faces it.
  void AddBuff(int32_t uid, const std::optional<FieldBuffData>& data, eng::Camera* camera);
  void RemoveBuff(int32_t uid) override;
  void RemoveBuff(FieldBuffType type) override;
  void RemoveBuff(FieldBuffEffectType effectType) override;
  void ClearBuff() override;
  void Sync() override;
  // "[S:{0}T:{1}]," per buff (uid, type), in list order.
  std::string ToBuffLog() const override;

  std::vector<int32_t> GetBuffIds() const;
  // Hides every buff effect in the next update only; senders renew it every frame.
  void Hide() { flags.AddFlag(Flag::Hide); }

  IFieldObject* attachObject = nullptr;
  int32_t currentDispBuffUid = 0;
  // In insertion order.
  std::vector<std::pair<int32_t, NodeRef<FieldBuffBase>>> buffList;
  // Counts stay in the maps at 0 after removals.
  std::map<FieldBuffType, int32_t> effectDict;
  std::map<FieldBuffEffectType, int32_t> effectTypeDict;
  Korvet::MaskFlag<Flag> flags;

 private:
  FieldBuffBase* Find(int32_t uid) const;
  // The buffs that take turns, by type ascending (insertion order among equal types).
  std::vector<FieldBuffBase*> Candidates() const;
  void Count(const FieldBuffData& data, int32_t delta);
  static std::vector<int32_t>& Scratch();
};

// Every live buff owner, in registration order.
struct FieldBuffOwnerUtility {
  static void Regist(IFieldBuffOwner* owner);
  static void UnRegist(IFieldBuffOwner* owner);
  // Sync on every registered owner, in registration order.
  static void SyncAll();
  static const std::vector<IFieldBuffOwner*>& owners();
};

}  // namespace Vantor
