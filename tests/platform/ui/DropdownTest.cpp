/*
 * Takes one dropdown through an empty, a filled and a cleared list while logging what its listener
 * hears.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/core/World.h"
#include "platform/engine/ui/Dropdown.h"
#include "platform/testing/Host.h"

namespace dropdown_test {

TEST(Dropdown, PicksClampIntoTheListAndNotifyOnlyOnAChange) {
  eng::testing::Host host;
  auto& dropdown = eng::CreateObject("Picker").AddComponent<eng::ui::Dropdown>();
  auto& caption = eng::CreateObject("Caption").AddComponent<eng::ui::Text>();
  dropdown.captionText = &caption;
  std::vector<int> heard;
  dropdown.onValueChanged.AddListener([&](int v) { heard.push_back(v); });

  dropdown.SetValue(3);
  EXPECT_EQ(dropdown.value(), 0) << "an empty list holds 0";
  dropdown.AddOptions({"a", "b", "c"});
  EXPECT_EQ(caption.text(), "a");
  dropdown.SetValue(2);
  dropdown.SetValue(2);
  // 9 clamps to the last index, 2, which is already selected, so nothing is heard; -4 clamps to 0
  // and is a change.
  dropdown.SetValue(9);
  dropdown.SetValue(-4);
  dropdown.SetValueWithoutNotify(1);
  EXPECT_EQ(heard, (std::vector<int>{2, 0}));
  EXPECT_EQ(dropdown.value(), 1);
  EXPECT_EQ(caption.text(), "b");
  ASSERT_EQ(dropdown.options().size(), 3u);
  EXPECT_EQ(dropdown.options()[2].text, "c");

  // Clearing takes the value from 1 to 0 and empties the caption without notifying, so the log
  // keeps its two entries.
  dropdown.ClearOptions();
  EXPECT_EQ(dropdown.value(), 0);
  EXPECT_EQ(caption.text(), "");
  EXPECT_EQ(heard.size(), 2u);
}

}  // namespace dropdown_test
