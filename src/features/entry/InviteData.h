#pragma once

namespace Vantor {

// One room invitation held by the invitation manager.
struct InviteData {};

}  // namespace Vantor
