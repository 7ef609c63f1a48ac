#pragma once

#include <memory>

namespace Vantor {
class IBehaviour;
namespace detail {

// Keeps a destroyed plain node until the end of the current engine frame (a walk, a hook or a callback
// of the node may still be running on it); without an engine, until the process ends.
void BuryNode(std::unique_ptr<IBehaviour> node);

}  // namespace detail
}  // namespace Vantor
