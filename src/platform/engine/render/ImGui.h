#pragma once
// The immediate-mode GUI: components call these from OnGui; each pass records its widgets with their
// rectangles, the renderer draws the record and the host (or the window's mouse) clicks a button, which
// then returns true in the next pass. Coordinates are GUI pixels: origin at the top left of the screen, y
// down, through `matrix` (identity at the start of every pass).
// Layout: outside an area widgets stack from the top left at their natural size; an area is a vertical group
// of a fixed rectangle; in a vertical group widgets take the group's width, in a horizontal one their own.

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/core/Math.h"

namespace eng {
class Engine;
}

namespace eng::imgui {

enum class WidgetKind { Area, Group, Label, Button, ScrollView };

struct Widget {
  WidgetKind kind = WidgetKind::Label;
  std::string text;   // label and button text; the style name of a group
  Rect rect;          // GUI pixels after the matrix (x, y = top left)
  Rect clip;          // the visible part of the enclosing areas and scroll views
  bool clicked = false;
};

void BeginArea(Rect rect);
void EndArea();
// A non-empty style ("box") draws a frame around the group and pads its content.
void BeginVertical(std::string_view style = {});
void EndVertical();
void BeginHorizontal(std::string_view style = {});
void EndHorizontal();
void Label(std::string_view text);
// True in the pass that follows a click on it.
bool Button(std::string_view text);
// A viewport filling the rest of the enclosing area (200 px without one); content moves by -scrollPosition.
Vector2 BeginScrollView(Vector2 scrollPosition);
void EndScrollView();
Matrix4x4 matrix();
void SetMatrix(const Matrix4x4& m);

// Per engine (Engine::Service<GuiState>()): the record of the last pass and the pending clicks.
class GuiState {
 public:
  GuiState() = default;
  GuiState(const GuiState&) = delete;
  GuiState& operator=(const GuiState&) = delete;

  // Runs OnGui on every component between BeginPass and EndPass.
  void RunPass(Engine& engine);
  void BeginPass(Vector2 screenSize);
  void EndPass();
  bool inPass() const { return inPass_; }

  // Widgets of the last finished pass, in call order.
  const std::vector<Widget>& widgets() const { return last_; }
  const Widget* FindButton(std::string_view label) const;
  // The next pass's first button with this label returns true.
  void Click(std::string_view label);
  // The button of the last pass under a GUI point is clicked in the next pass; false when none is there.
  bool ClickAt(Vector2 guiPoint);

  // Used by the widget functions.
  struct Group {
    bool horizontal = false;
    float x = 0, y = 0;           // top left of the content
    float width = -1;             // available width; -1 = natural widths
    float cursorX = 0, cursorY = 0;
    float extentW = 0, extentH = 0;
    float padding = 0;
    int widget = -1;              // the group's own widget, -1 when it has none
    bool fixed = false;           // areas and scroll views keep their size
    float fixedW = 0, fixedH = 0;
    float bottom = 1e30f;         // lower edge of the enclosing area (scroll views fill to it)
    Rect clip;
    enum class Kind { Root, Area, Group, Scroll } kind = Kind::Group;
    Vector2 scroll;
  };
  Rect Place(float naturalW, float h);
  int Record(WidgetKind kind, std::string text, Rect guiRect);
  void Push(Group g) { stack_.push_back(g); }
  Group PopGroup();
  Group& top() { return stack_.back(); }
  bool ConsumeClick(const std::string& label);
  Rect ToScreen(Rect guiRect) const;

  Matrix4x4 matrix = Matrix4x4::identity;
  std::vector<Widget> current;

 private:
  bool inPass_ = false;
  bool warned_ = false;
  std::vector<Group> stack_;
  std::vector<Widget> last_;
  std::vector<std::string> pendingLabels_;
  std::vector<std::pair<std::string, int>> pendingAt_;  // label and its occurrence in the pass
  std::vector<std::pair<std::string, int>> seen_;       // occurrences of button labels in this pass
};

// Layout sizes (GUI pixels).
inline constexpr float kFontSize = 14;
inline constexpr float kLabelHeight = 20;
inline constexpr float kButtonHeight = 24;
inline constexpr float kSpacing = 4;
inline constexpr float kPadding = 6;

}  // namespace eng::imgui
