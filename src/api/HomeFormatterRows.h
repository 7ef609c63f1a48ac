#pragma once

#include <vector>

#include "net/msgpack/GeneratedResolver.h"

namespace Vantor::ConnectionDatas {

// The registry rows of the home screen's replies (badge batch, login bonus, information read, beginner
// missions, one-time shop news, room invitations) and of the gift, mission and friend replies.
std::vector<FormatterRow> HomeFormatterRows();

}  // namespace Vantor::ConnectionDatas
