/*
 * Reads the optional call of a battle message and prints the whole record as JSON.
 */
#include "battle/flow/BattleMessageData.h"

#include <string>

#include "core/korvet/Debug.h"
#include "core/korvet/JsonMapper.h"

namespace Vantor {

Vantor::SvCallID BattleMessageData::SvCallID() const {
    return SvCall ? static_cast<Vantor::SvCallID>(SvCall->CallID) : Vantor::SvCallID::Unknown;
}

bool BattleMessageData::IsSvCallID(Vantor::SvCallID id) const {
    // A message without a call matches no id, not even Unknown, which SvCallID() returns for it.
    return SvCall && SvCall->CallID == static_cast<int32_t>(id);
}

void BattleMessageData::Log() const {
    Debug::Log(std::string("  == BattleResultMessage Log ==\n  ") + Korvet::JsonMapper::ToJson(*this));
}

}  // namespace Vantor
