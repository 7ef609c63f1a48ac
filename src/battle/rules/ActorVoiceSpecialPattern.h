#pragma once
// The special voice patterns: a unit entering the field says a unique line when certain other units are
// there, on its own side or the other.

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "battle/rules/ActorVoiceType.h"
#include "core/korvet/Format.h"
#include "core/korvet/JsonMapper.h"

namespace MasterData {
struct MSpecialVoicePattern;
}

namespace Vantor {

class IFieldObject;

class ActorVoiceSpecialPattern {
 public:
  // Where a target unit must stand: on the speaker's side, or on the other.
  enum class ConditionType : int32_t { Friend = 1, Enemy = 2 };

  static constexpr const char* kFileName = "vsp.bytes";

  ActorVoiceSpecialPattern() = default;
  explicit ActorVoiceSpecialPattern(const MasterData::MSpecialVoicePattern& record);

  int32_t id = 0;  // the basic card id of the speaker
  ConditionType condition = ConditionType::Friend;
  std::vector<int32_t> targetIds = std::vector<int32_t>(8, 0);  // basic card ids that trigger the line
  int32_t voiceId = 0;                                            // 1-9: which unique line

  static auto JsonFields() {
    using P = ActorVoiceSpecialPattern;
    return std::tuple(Korvet::JsonField("id", &P::id), Korvet::JsonField("condition", &P::condition),
                      Korvet::JsonField("targetIds", &P::targetIds), Korvet::JsonField("voiceId", &P::voiceId));
  }
};

class ActorVoiceSpecialPatternList {
 public:
  using Cache = std::map<int32_t, std::vector<ActorVoiceSpecialPattern>>;

  ActorVoiceSpecialPatternList() = default;
  // One pattern per record, in order.
  explicit ActorVoiceSpecialPatternList(const std::vector<std::shared_ptr<MasterData::MSpecialVoicePattern>>& records);

  // The patterns of each speaker id, in list order.
  const Cache& cache() const { return m_Cache; }

  // The summon line of a new unit with that basic card id on that side, against the units on the field in
  // registry order: the first pattern, target and unit that match give Unique1..Unique9 (voice id + 14);
  // otherwise Summon.
  ActorVoiceType GetUniqueVoice(int32_t basicCardId, bool isOpponent, const std::vector<IFieldObject*>& units) const;

  // The saved form holds the list only; the cache is rebuilt after loading.
  void OnAfterDeserialize();
  static auto JsonFields() { return std::tuple(Korvet::JsonField("list", &ActorVoiceSpecialPatternList::list)); }

  std::vector<ActorVoiceSpecialPattern> list;

 private:
  void BuildCache();

  Cache m_Cache;
};

}  // namespace Vantor
