/*
 * Reads the two optional argument arrays of a server call with bounds checks.
 */
#include "battle/flow/SvCall.h"

namespace Vantor {

bool SvCall::ExistArgs() const { return Args && !Args->empty(); }

bool SvCall::ExistEtcArgs() const { return EtcArgs && !EtcArgs->empty(); }

std::optional<int64_t> SvCall::Arg(size_t index) const {
    // With two arguments, index 1 is read and index 2 gives nullopt.
    if (!Args || index >= Args->size()) return std::nullopt;
    return (*Args)[index];
}

std::optional<std::string> SvCall::EtcArg(size_t index) const {
    if (!EtcArgs || index >= EtcArgs->size()) return std::nullopt;
    return (*EtcArgs)[index];
}

}  // namespace Vantor
