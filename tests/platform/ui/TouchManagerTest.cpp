#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/input/Input.h"
#include "platform/engine/ui/gesture/TouchManager.h"
#include "platform/testing/Host.h"

namespace {

using kit::gesture::PointerEventArgs;
using kit::gesture::TouchManager;

TEST(TouchManager, PointersPressedOncePerFrameWithThePointersThatWentDown) {
  eng::testing::Host host;
  std::vector<std::vector<int>> notices;
  int sender = 0;
  TouchManager& manager = TouchManager::Instance();
  int token = manager.pointersPressed.AddListener([&](TouchManager& from, const PointerEventArgs& args) {
    if (&from == &manager) ++sender;
    std::vector<int> ids;
    for (const eng::Touch& t : args.pointers) ids.push_back(t.fingerId);
    notices.push_back(ids);
  });

  // Two fingers in one frame: one notice, in the order they went down.
  eng::Input::Inject({eng::InputEvent::Type::PointerDown, 4, {10, 10}});
  eng::Input::Inject({eng::InputEvent::Type::PointerDown, 2, {20, 20}});
  host.Frame();
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0], (std::vector<int>{4, 2}));
  EXPECT_EQ(sender, 1);

  // Moves, holds and releases are no presses.
  host.PointerMove({15, 15}, 4);
  host.Frame();
  host.PointerUp({15, 15}, 4);
  host.PointerUp({20, 20}, 2);
  EXPECT_EQ(notices.size(), 1u);

  host.PointerDown({30, 30}, 7);
  ASSERT_EQ(notices.size(), 2u);
  EXPECT_EQ(notices[1], (std::vector<int>{7}));
  // The pointer position read in the notice is the new press.
  EXPECT_FLOAT_EQ(eng::Input::mousePosition().x, 30.0f);

  manager.pointersPressed.RemoveListener(token);
  host.PointerUp({30, 30}, 7);
  host.PointerDown({40, 40}, 7);
  EXPECT_EQ(notices.size(), 2u);
}

}  // namespace
