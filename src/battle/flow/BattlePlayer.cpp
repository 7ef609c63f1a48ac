/*
 * Logs the header and the JSON of the whole record in one Debug::Log call.
 */
#include "battle/flow/BattlePlayer.h"

#include <string>

#include "core/korvet/Debug.h"
#include "core/korvet/JsonMapper.h"

namespace Vantor {

void BattlePlayer::Log() const {
    Debug::Log(std::string("  == BattlePlayer Log ==\n  ") + Korvet::JsonMapper::ToJson(*this));
}

}  // namespace Vantor
