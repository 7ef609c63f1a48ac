/*
 * Keeps a unit's buffs in a list together with two count maps, so that questions by type need no
 * walk over the list. Removals by type or effect type and ClearBuff end in RemoveBuff(uid), which
 * keeps list and counts in step. The update alternates between Play, which sets what is visible,
 * and Next, which picks the following buff. Sync sets the owners back to their first buff, so that
 * they change together.
 */
#include "battle/rules/FieldBuffOwner.h"

#include <algorithm>

#include "battle/rules/IFieldObject.h"
#include "core/app/Core.h"
#include "core/app/GlobalTimer.h"
#include "core/app/VM.h"
#include "core/korvet/Debug.h"

namespace Vantor {

namespace {

// Holds plain pointers without owning them, so an owner must be taken off before it dies. The
// static is built at the first call.
std::vector<IFieldBuffOwner*>& OwnerList() {
  static std::vector<IFieldBuffOwner*> list;
  return list;
}

// Types left out of the rotation: the update shows the two attack marks at all times and hides
// DamageCancel at all times.
bool TakesTurns(FieldBuffType type) {
  return type != FieldBuffType::Attackable && type != FieldBuffType::DamageCancel &&
         type != FieldBuffType::MinionAttackable;
}

// Without a VM or timer there is no tick, and the shown buff changes only once it is no longer
// held.
bool TickFires() {
  VM* vm = Core::IsEnable() ? Core::vm() : nullptr;
  GlobalTimer* timer = vm ? vm->globalTimer.get() : nullptr;
  return timer && timer->IsOn(GlobalTimer::TimerType::Tick_1_5);
}

}  // namespace

FieldBuffOwner::FieldBuffOwner(IBehaviour* parent, IFieldObject* unit)
    : FieldBuffOwner(parent, parent ? parent->refTransform() : nullptr, unit) {}

FieldBuffOwner::FieldBuffOwner(IBehaviour* parent, eng::Transform* transform, IFieldObject* unit)
    : NUIBehaviour(parent, transform), attachObject(unit) {
  FieldBuffOwnerUtility::Regist(this);
}

// Covers an owner destroyed without OnKill; after OnKill this finds nothing to take off.
FieldBuffOwner::~FieldBuffOwner() { FieldBuffOwnerUtility::UnRegist(this); }

// The counts go with the list, else HasBuff by type would still answer yes for a killed owner.
void FieldBuffOwner::OnKill() {
  buffList.clear();
  effectDict.clear();
  effectTypeDict.clear();
  FieldBuffOwnerUtility::UnRegist(this);
}

std::vector<int32_t>& FieldBuffOwner::Scratch() {
  static std::vector<int32_t> scratch;
  return scratch;
}

FieldBuffBase* FieldBuffOwner::Find(int32_t uid) const {
  for (const auto& [id, buff] : buffList)
    if (id == uid) return buff.get();
  return nullptr;
}

// Goes by the entry alone: one with an empty reference still occupies its uid, though Find gives
// null for it.
bool FieldBuffOwner::HasBuff(int32_t uid) const {
  for (const auto& entry : buffList)
    if (entry.first == uid) return true;
  return false;
}

// The count must be tested too, since an entry stays in the map at 0 after the last removal.
bool FieldBuffOwner::HasBuff(FieldBuffType type) const {
  auto it = effectDict.find(type);
  return it != effectDict.end() && it->second > 0;
}

bool FieldBuffOwner::HasBuff(FieldBuffEffectType effectType) const {
  auto it = effectTypeDict.find(effectType);
  return it != effectTypeDict.end() && it->second > 0;
}

// An effect type listed twice in one buff counts twice: adding gives 2, removing takes both back.
// Counts stop at 0.
void FieldBuffOwner::Count(const FieldBuffData& data, int32_t delta) {
  auto bump = [delta](int32_t& count) { count = std::max(0, count + delta); };
  bump(effectDict[data.type]);
  if (data.effects)
    for (const FieldBuffEffectData& e : *data.effects) bump(effectTypeDict[e.type]);
}

// The checks come before the node is made, so a refused buff changes neither list nor counts. A
// singleton is refused by type, any other buff only when its uid is already held.
void FieldBuffOwner::AddBuff(int32_t uid, const std::optional<FieldBuffData>& data, eng::Camera* camera) {
  const std::string unitName = FieldObjectLogName(attachObject);
  if (!data) {
    Debug::LogErrorFormat("AddBuff:[uid={0}]→{1}: no buff data", uid, unitName);
    return;
  }
  Debug::NsLogFormat("AddBuff:[{0}]→{1}", data->type, unitName);
  if (data->isSingleton && HasBuff(data->type)) return;
  if (HasBuff(uid)) return;
  const std::optional<FieldBuffSimple::Asset> asset = FieldBuffSimple::AssetOf(data->type);
  if (!asset) {
    Debug::LogErrorFormat("AddBuff:[{0}]→{1}: no effect asset for the type", data->type, unitName);
    return;
  }
  NodeRef<FieldBuffSimple> buff = MakeNode<FieldBuffSimple>(*this, refTransform());
  buff->prefabPath = std::string(asset->name);
  if (asset->atCenter) buff->flags.AddFlag(FieldBuffBase::Flag::CollisionCenter);
  buff->Setup(attachObject, uid, *data, camera);
  buffList.emplace_back(uid, NodeRef<FieldBuffBase>(buff.get()));
  // The newest buff takes the display at once. If its type takes no turns, Next will not find it
  // among the candidates and starts from the first one.
  currentDispBuffUid = uid;
  Count(*data, +1);
}

// Detaches and counts down before the erase, because the erase drops the reference to the buff.
// The shown uid is left as it is; the next Play update notices that it is gone and goes to Next.
void FieldBuffOwner::RemoveBuff(int32_t uid) {
  auto it = std::find_if(buffList.begin(), buffList.end(), [uid](const auto& e) { return e.first == uid; });
  if (it == buffList.end()) return;
  FieldBuffBase* buff = it->second.get();
  if (buff) {
    buff->Detach();
    Debug::NsLogFormat("RemoveBuff:[{0}]→{1}", buff->data.type, FieldObjectLogName(attachObject));
    Count(buff->data, -1);
  }
  buffList.erase(it);
}

// Collects the uids first, since RemoveBuff(uid) erases from buffList and would break a loop over
// it. The scratch list must be empty on entry, so it is cleared at the end.
void FieldBuffOwner::RemoveBuff(FieldBuffType type) {
  if (!HasBuff(type)) return;
  std::vector<int32_t>& uids = Scratch();
  for (const auto& [id, buff] : buffList)
    if (buff && buff->data.type == type) uids.push_back(id);
  for (int32_t id : uids) RemoveBuff(id);
  uids.clear();
}

// Removes the whole buff, including its effects of other types.
void FieldBuffOwner::RemoveBuff(FieldBuffEffectType effectType) {
  if (!HasBuff(effectType)) return;
  std::vector<int32_t>& uids = Scratch();
  for (const auto& [id, buff] : buffList)
    if (buff && buff->data.HasType(effectType)) uids.push_back(id);
  for (int32_t id : uids) RemoveBuff(id);
  uids.clear();
}

// Walks a copy of the uids, as each removal changes buffList.
void FieldBuffOwner::ClearBuff() {
  for (int32_t id : GetBuffIds()) RemoveBuff(id);
}

std::vector<int32_t> FieldBuffOwner::GetBuffIds() const {
  std::vector<int32_t> ids;
  ids.reserve(buffList.size());
  for (const auto& entry : buffList) ids.push_back(entry.first);
  return ids;
}

// Buffs added as Hide (1003), CountDown1 (100), Taunt (1001) come out as CountDown1, Taunt, Hide.
std::vector<FieldBuffBase*> FieldBuffOwner::Candidates() const {
  std::vector<FieldBuffBase*> out;
  for (const auto& entry : buffList)
    if (FieldBuffBase* buff = entry.second.get(); buff && TakesTurns(buff->data.type)) out.push_back(buff);
  std::stable_sort(out.begin(), out.end(),
                   [](const FieldBuffBase* a, const FieldBuffBase* b) { return a->data.type < b->data.type; });
  return out;
}

void FieldBuffOwner::OnUpdateState() {
  if (IsKilled()) return;
  // The state machine stands still in a hidden frame; the next Play update sets the visibility
  // anew.
  if (flags.OneTimeFlag(Flag::Hide)) {
    for (const auto& entry : buffList)
      if (FieldBuffBase* buff = entry.second.get()) buff->Hide(true);
    return;
  }
  switch (static_cast<State>(state().GetState())) {
    case State::Play: {
      if (buffList.empty()) break;
      for (const auto& [id, buff] : buffList) {
        if (!buff) continue;
        const FieldBuffType type = buff->data.type;
        bool hidden = id != currentDispBuffUid && type != FieldBuffType::MinionAttackable &&
                      type != FieldBuffType::Attackable;
        // Hidden even when it is the current buff.
        if (type == FieldBuffType::DamageCancel) hidden = true;
        buff->Hide(hidden);
      }
      // Play hides and shows before this test, so a new choice becomes visible two updates later:
      // one for Next, one for Play.
      if (!HasBuff(currentDispBuffUid) || TickFires()) state().SetState(static_cast<int>(State::Next));
      break;
    }
    case State::Next: {
      const std::vector<FieldBuffBase*> candidates = Candidates();
      if (!candidates.empty()) {
        auto shown = std::find_if(candidates.begin(), candidates.end(),
                                  [this](const FieldBuffBase* b) { return b->uid == currentDispBuffUid; });
        // With candidates 5, 8, 9 a current 5 gives 8, and 9 wraps round to 5. A uid that is not
        // among them gives 5.
        if (shown == candidates.end()) {
          currentDispBuffUid = candidates.front()->uid;
        } else {
          ++shown;
          currentDispBuffUid = (shown == candidates.end() ? candidates.front() : *shown)->uid;
        }
      }
      state().SetState(static_cast<int>(State::Play));
      break;
    }
  }
}

// Stops the effect of each held buff, also of those that take no turns. An owner without
// candidates is left untouched.
void FieldBuffOwner::Sync() {
  if (buffList.empty()) return;
  const std::vector<FieldBuffBase*> candidates = Candidates();
  if (candidates.empty()) return;
  currentDispBuffUid = candidates.front()->uid;
  for (const auto& entry : buffList)
    if (FieldBuffBase* buff = entry.second.get()) buff->StopEffect();
}

std::string FieldBuffOwner::ToBuffLog() const {
  std::string out;
  for (const auto& [id, buff] : buffList)
    out += Korvet::Format("[S:{0}T:{1}],", id, buff ? buff->data.type : FieldBuffType::Unknown);
  return out;
}

// Null and an owner already listed are ignored.
void FieldBuffOwnerUtility::Regist(IFieldBuffOwner* owner) {
  auto& list = OwnerList();
  if (owner && std::find(list.begin(), list.end(), owner) == list.end()) list.push_back(owner);
}

void FieldBuffOwnerUtility::UnRegist(IFieldBuffOwner* owner) {
  auto& list = OwnerList();
  list.erase(std::remove(list.begin(), list.end(), owner), list.end());
}

void FieldBuffOwnerUtility::SyncAll() {
  // A copy: a sync never registers, but keep the walk safe against it.
  const std::vector<IFieldBuffOwner*> list = OwnerList();
  for (IFieldBuffOwner* owner : list) owner->Sync();
}

// The live list itself, not a copy: creating or destroying owners while walking it invalidates the
// walk.
const std::vector<IFieldBuffOwner*>& FieldBuffOwnerUtility::owners() { return OwnerList(); }

}  // namespace Vantor
