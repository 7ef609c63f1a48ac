/*
 * Builds the debug text from three separately formatted lines in green colour tags; readiness and
 * deck data are left out.
 */
#include "battle/flow/Player.h"

#include "core/korvet/Format.h"

namespace Vantor {

std::string Player::ToString() const {
    return Korvet::Format("    <color=green>{0}</color>\n", PlayerId) +
           Korvet::Format("    <color=green>{0} {1} {2} {3}</color>\n", Name, AvatarId, RankId, TitleId) +
           Korvet::Format("    <color=green>{0}</color>\n", IsHost);
}

}  // namespace Vantor
