/*
 * Builds a side menu view by hand with just a few of its parts, fills it twice through `Setup` and
 * presses one button. The view's other parts are left unset, so the test also covers `Setup`
 * passing over them.
 */
#include <gtest/gtest.h>

#include "features/home/support/SideMenuPresenter.h"
#include "platform/engine/core/World.h"
#include "platform/testing/Host.h"

namespace side_menu_test {

using Vantor::SideMenuView;

TEST(SideMenuView, FillsWhatIsPresentWithTheBadgesAndARankBarThatNeverDividesByZero) {
  eng::testing::Host host;
  eng::SceneObject& root = eng::CreateObject("SideMenu");
  auto& view = root.AddComponent<SideMenuView>();
  // The text belongs to a new child of `root`; the view just gets a pointer to it.
  auto text = [&](const char* name) {
    return &eng::CreateObject(name, &root.transform()).AddComponent<eng::ui::Text>();
  };
  view.m_UserName = text("UserName");
  view.m_GiftText = text("GiftText");
  view.m_RankSlider = &eng::CreateObject("Rank", &root.transform()).AddComponent<eng::ui::Slider>();
  eng::SceneObject& badge = eng::CreateObject("GiftBadge", &root.transform());
  view.m_GiftBadge = &badge.AddComponent<Vantor::CommonBadgeIcon>();
  view.m_GiftBadge->Text = text("BadgeText");
  eng::SceneObject& copy = eng::CreateObject("CopyButton", &root.transform());
  view.m_CopyButton = &copy.AddComponent<Vantor::SideMenuButtonViewItem>();
  view.m_CopyButton->m_Label = text("CopyLabel");

  Vantor::SideMenuViewModel model;
  model.userName = "Player";
  model.giftBadge = {"Gifts", 2};
  model.copyTitle = "Copy";
  model.rankPoint = 30;
  model.rankMaxPoint = 120;
  view.Setup(model);
  EXPECT_EQ(view.m_UserName->text(), "Player");
  EXPECT_EQ(view.m_GiftText->text(), "Gifts");
  EXPECT_EQ(view.m_CopyButton->m_Label->text(), "Copy");
  // 30 of 120 points fill a quarter of the bar.
  EXPECT_FLOAT_EQ(view.m_RankSlider->value(), 0.25f);
  EXPECT_TRUE(badge.activeSelf());

  // The same view is filled again: a count of 0 has to hide the badge shown before, and a maximum
  // of 0 has to give an empty bar, as 30 / 0 has no usable result.
  model.giftBadge.count = 0;
  model.rankMaxPoint = 0;
  view.Setup(model);
  EXPECT_FLOAT_EQ(view.m_RankSlider->value(), 0.0f);
  EXPECT_FALSE(badge.activeSelf());

  // Starts at -1 so that a listener which never runs can't look like a pressed button.
  int pressed = -1;
  view.m_OnPressSideMenu.AddListener([&](SideMenuView::Type type) { pressed = static_cast<int>(type); });
  view.OnPressVersionUpdate();
  EXPECT_EQ(pressed, static_cast<int>(SideMenuView::Type::VersionUpdate));
}

}  // namespace side_menu_test
