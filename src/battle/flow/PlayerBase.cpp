/*
 * Serialises the record through JsonMapper and writes header and JSON as one log message.
 */
#include "battle/flow/PlayerBase.h"

#include <string>

#include "core/korvet/Debug.h"
#include "core/korvet/JsonMapper.h"

namespace Vantor {

void PlayerBase::Log() const {
    Debug::Log(std::string("  == PlayerData Log ==\n  ") + Korvet::JsonMapper::ToJson(*this));
}

}  // namespace Vantor
