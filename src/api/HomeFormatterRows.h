#pragma once

#include <vector>

#include "net/msgpack/GeneratedResolver.h"

namespace Vantor::ConnectionDatas {

// The registry rows of the home screen's replies: badge batch, login bonus, information read, beginner
// missions, one-time shop news and room invitations.
std::vector<FormatterRow> HomeFormatterRows();

}  // namespace Vantor::ConnectionDatas
