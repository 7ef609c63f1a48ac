#pragma once
// A bare UI root, for tests whose nodes need one above them.

#include "core/tree/UIRootBehaviour.h"
#include "platform/engine/core/Component.h"

namespace test_support {

class TestRoot : public eng::ComponentT<TestRoot, Vantor::UIRootBehaviour> {};

}  // namespace test_support
