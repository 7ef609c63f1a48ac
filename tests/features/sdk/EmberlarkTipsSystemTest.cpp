#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/sdk/EmberlarkTipsSystem.h"
#include "platform/engine/core/World.h"
#include "platform/testing/Host.h"

namespace tips_test {
namespace {

using Vantor::EmberlarkTipsSystem;

// A box with its texts and button, wired before its first frame.
struct TipsWorld {
  TipsWorld() {
    EmberlarkTipsSystem::isShown = false;
    tips = Make("Tips");
    host.Frame();
  }
  ~TipsWorld() {
    EmberlarkTipsSystem::onClose.RemoveAllListeners();
    EmberlarkTipsSystem::isShown = false;
  }
  EmberlarkTipsSystem* Make(const std::string& name) {
    auto& root = eng::CreateObject(name);
    auto& box = eng::CreateObject("Box");
    box.transform().SetParent(&root.transform());
    auto& content = eng::CreateObject("Content").AddComponent<eng::ui::Text>();
    content.transform().SetParent(&box.transform());
    auto& label = eng::CreateObject("Label").AddComponent<eng::ui::Text>();
    label.transform().SetParent(&box.transform());
    auto& button = eng::CreateObject("Confirm").AddComponent<eng::ui::Button>();
    button.transform().SetParent(&box.transform());
    auto& t = root.AddComponent<EmberlarkTipsSystem>();
    t.tipsUI = &box;
    t.content = &content;
    t.buttonText = &label;
    t.btn_confirm = &button;
    return &t;
  }
  eng::testing::Host host;
  EmberlarkTipsSystem* tips = nullptr;
};

TEST(EmberlarkTipsSystem, OneTipAtATimeAndCloseDropsItsListeners) {
  TipsWorld w;
  EmberlarkTipsSystem& tips = *w.tips;
  EXPECT_FALSE(tips.tipsUI->activeSelf()) << "hidden once started";
  std::vector<std::string> closed;
  tips.Show([&] { closed.push_back("first"); }, "本日はここまで", "OK");
  EXPECT_TRUE(EmberlarkTipsSystem::isShown);
  EXPECT_TRUE(tips.tipsUI->activeSelf());
  EXPECT_EQ(tips.content->text(), "本日はここまで");
  EXPECT_EQ(tips.buttonText->text(), "OK");
  // Dropped with its close action while the first is up.
  tips.Show([&] { closed.push_back("second"); }, "other", "other");
  EXPECT_EQ(tips.content->text(), "本日はここまで");

  tips.btn_confirm->onClick.Invoke();
  EXPECT_FALSE(EmberlarkTipsSystem::isShown);
  EXPECT_FALSE(tips.tipsUI->activeSelf());
  EXPECT_EQ(closed, std::vector<std::string>{"first"});
  // Empty texts keep the earlier ones; the old close action is gone.
  tips.Show("", "");
  EXPECT_EQ(tips.content->text(), "本日はここまで");
  EXPECT_EQ(tips.buttonText->text(), "OK");
  tips.Close();
  EXPECT_EQ(closed, std::vector<std::string>{"first"});
}

TEST(EmberlarkTipsSystem, TheFirstInstanceWins) {
  TipsWorld w;
  EmberlarkTipsSystem* second = w.Make("Tips2");
  eng::Ref<eng::SceneObject> secondRoot = &second->sceneObject();
  w.host.Frame();
  EXPECT_FALSE(secondRoot) << "a later box destroys its own object";
  EXPECT_EQ(EmberlarkTipsSystem::Instance(), w.tips);
}

}  // namespace
}  // namespace tips_test
