#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "platform/engine/render/ImGui.h"

namespace rendertest {
namespace {

// An assertion-window-like screen: an area with a boxed vertical group, a label, two buttons side by side
// and a scroll view with the details.
class Panel : public ComponentT<Panel, Behaviour> {
 public:
  int copies = 0, closes = 0;
  float scale = 1;
  bool leaveOpen = false;

 protected:
  void OnGui() override {
    if (scale != 1) imgui::SetMatrix(Matrix4x4::Scale(Vector3(scale, scale, 1)));
    imgui::BeginArea(Rect(10, 20, 200, 150));
    imgui::BeginVertical("box");
    imgui::Label("Assertion");
    imgui::BeginHorizontal();
    if (imgui::Button("Copy")) ++copies;
    if (imgui::Button("Close")) ++closes;
    imgui::EndHorizontal();
    imgui::BeginScrollView(Vector2(0, 0));
    imgui::Label("line 1\nline 2");
    imgui::EndScrollView();
    if (leaveOpen) return;
    imgui::EndVertical();
    imgui::EndArea();
  }
};

const imgui::Widget* Find(const std::vector<imgui::Widget>& ws, imgui::WidgetKind kind, const std::string& text = {}) {
  for (auto& w : ws)
    if (w.kind == kind && (text.empty() || w.text == text)) return &w;
  return nullptr;
}

TEST(ImGui, PassRecordsWidgetsWithTheirRectangles) {
  Host host(Small(300, 300));
  auto& rs = render::Install(host.engine());
  CreateObject("Panel").AddComponent<Panel>();
  host.Frame();
  const auto& ws = rs.gui().widgets();
  ASSERT_EQ(ws.size(), 7u);  // area, box, label, two buttons, scroll view, its label
  const imgui::Widget* label = Find(ws, imgui::WidgetKind::Label, "Assertion");
  const imgui::Widget* copy = Find(ws, imgui::WidgetKind::Button, "Copy");
  const imgui::Widget* close = Find(ws, imgui::WidgetKind::Button, "Close");
  const imgui::Widget* box = Find(ws, imgui::WidgetKind::Group, "box");
  ASSERT_TRUE(label && copy && close && box);
  // The box pads its content by 6; the label takes the group's width.
  EXPECT_EQ(label->rect, Rect(16, 26, 188, 20));
  // Buttons side by side at their own widths (text by the test font: 7 px a character, plus padding).
  EXPECT_EQ(copy->rect, Rect(16, 50, 4 * 7 + 12, 24));
  EXPECT_EQ(close->rect, Rect(16 + 40 + 4, 50, 5 * 7 + 12, 24));
  // The scroll view fills the rest of the area; the box wraps everything.
  const imgui::Widget* scroll = Find(ws, imgui::WidgetKind::ScrollView);
  EXPECT_EQ(scroll->rect, Rect(16, 78, 188, 170 - 78));
  EXPECT_EQ(box->rect, Rect(10, 20, 200, 6 + 20 + 4 + 24 + 4 + 92 + 6));
  EXPECT_EQ(ws.back().rect.height, 40);  // two lines
  EXPECT_EQ(ws.back().clip, scroll->rect);
}

TEST(ImGui, HostClicksAButtonByItsLabelOnce) {
  Host host(Small(300, 300));
  auto& panel = CreateObject("Panel").AddComponent<Panel>();
  EXPECT_TRUE(host.ClickGuiButton("Close"));
  EXPECT_EQ(panel.closes, 1);
  EXPECT_EQ(panel.copies, 0);
  host.Frames(3);
  EXPECT_EQ(panel.closes, 1);
  EXPECT_FALSE(host.ClickGuiButton("Missing"));
  // A click at a point of the last pass reaches the button there.
  auto& gui = render::Install(host.engine()).gui();
  ASSERT_TRUE(gui.ClickAt(Vector2(20, 60)));
  host.Frame();
  EXPECT_EQ(panel.copies, 1);
  EXPECT_FALSE(gui.ClickAt(Vector2(290, 290)));
}

TEST(ImGui, MatrixScalesTheRecordAndResetsEachPass) {
  Host host(Small(600, 600));
  auto& rs = render::Install(host.engine());
  auto& panel = CreateObject("Panel").AddComponent<Panel>();
  panel.scale = 2;
  host.Frame();
  EXPECT_EQ(Find(rs.gui().widgets(), imgui::WidgetKind::Button, "Copy")->rect, Rect(32, 100, 80, 48));
  panel.scale = 1;
  host.Frame();
  EXPECT_EQ(Find(rs.gui().widgets(), imgui::WidgetKind::Button, "Copy")->rect, Rect(16, 50, 40, 24));
  // Clicks use the scaled rectangles.
  panel.scale = 2;
  host.Frame();
  ASSERT_TRUE(rs.gui().ClickAt(Vector2(100, 110)));
  host.Frame();
  EXPECT_EQ(panel.copies, 1);
}

TEST(ImGui, UnclosedGroupsWarnAndTheNextPassStartsClean) {
  Host host(Small(300, 300));
  auto& rs = render::Install(host.engine());
  auto& panel = CreateObject("Panel").AddComponent<Panel>();
  panel.leaveOpen = true;
  host.Frame();
  EXPECT_EQ(host.log().Count("unclosed", LogType::Warning), 1u);
  panel.leaveOpen = false;
  host.Frame();
  EXPECT_EQ(host.log().Count("unclosed", LogType::Warning), 1u);
  EXPECT_EQ(rs.gui().widgets().size(), 7u);
}

TEST(ImGui, RendererDrawsTheWidgetsOverTheWorld) {
  Host host(Small(300, 300));
  MakeClearCamera(Color::black);
  auto& rs = render::Install(host.engine());
  CreateObject("Panel").AddComponent<Panel>();
  host.Frame();
  const Framebuffer& fb = rs.RenderScreen();
  // GUI y is from the top: the Copy button's frame at GUI (16, 50) is framebuffer row 300 - 51.
  EXPECT_NE(fb.At(16, 300 - 51), kBlack);
  EXPECT_NE(fb.At(30, 300 - 70), kBlack);  // its fill
  EXPECT_EQ(fb.At(250, 250), kBlack);      // outside the area
}

}  // namespace
}  // namespace rendertest
