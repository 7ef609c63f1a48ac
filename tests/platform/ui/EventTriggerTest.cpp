/*
 * Puts an event trigger on a box at the centre and checks that presses and exits reach only the
 * listeners added for that kind.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/ui/EventTrigger.h"
#include "UiFixture.h"

namespace {

using namespace uitest;

struct EventTriggerTest : ::testing::Test {
  Host host;
  SceneObject& canvas = MakeCanvas("Canvas");
  Image& box = MakeImage("Box", canvas.transform(), {360, 640}, {200, 200});
  EventTrigger& trigger = box.sceneObject().AddComponent<EventTrigger>();
  std::vector<std::string> seen;

  // Adding to the same type twice keeps both listeners, and they run in the order they were added.
  void Listen(EventTriggerType type, const std::string& label) {
    trigger.Add(type).AddListener([this, label](PointerEventData&) { seen.push_back(label); });
  }
};

TEST_F(EventTriggerTest, DownAndExitReachTheirOwnEntriesInOrder) {
  Listen(EventTriggerType::PointerDown, "down 1");
  Listen(EventTriggerType::PointerExit, "exit");
  Listen(EventTriggerType::PointerDown, "down 2");
  Listen(EventTriggerType::PointerClick, "click");  // a kind this trigger does not forward

  host.PointerMove({360, 640});
  host.Frame();
  host.PointerDown({360, 640});
  host.Frame();
  EXPECT_EQ(seen, (std::vector<std::string>{"down 1", "down 2"}));

  // The pointer leaves the box while still pressed. The move fires the exit, and the release
  // outside adds nothing more.
  host.PointerMove({700, 100});
  host.Frame();
  host.PointerUp({700, 100});
  host.Frame();
  EXPECT_EQ(seen, (std::vector<std::string>{"down 1", "down 2", "exit"}));
}

TEST_F(EventTriggerTest, ATapOutsideTheObjectFiresNothing) {
  Listen(EventTriggerType::PointerDown, "down");
  Listen(EventTriggerType::PointerExit, "exit");
  // The box lies around (360, 640), so a press at (50, 50) never enters it and there is nothing to
  // exit.
  host.Tap(Vector2(50, 50));
  host.Frames(2);
  EXPECT_TRUE(seen.empty());
}

}  // namespace
