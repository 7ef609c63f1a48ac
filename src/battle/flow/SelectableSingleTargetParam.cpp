/*
 * Tests an id against the two id lists of a target choice and logs the record.
 */
#include "battle/flow/SelectableSingleTargetParam.h"

#include <algorithm>
#include <string>

#include "core/korvet/Debug.h"
#include "core/korvet/JsonMapper.h"

namespace Vantor {

namespace {

// The presence test comes first, because an absent array must not be dereferenced.
bool Holds(const BattleIntArray& ids, int32_t id) {
    return ids && std::find(ids->begin(), ids->end(), id) != ids->end();
}

}  // namespace

bool SelectableSingleTargetParam::CanSelectTarget(int32_t id) const { return Holds(Uids, id) || Holds(PlayerIds, id); }

void SelectableSingleTargetParam::Log() const {
    Debug::Log(std::string("  == SelectableSingleTargetParam Log ==\n  ") + Korvet::JsonMapper::ToJson(*this));
}

}  // namespace Vantor
