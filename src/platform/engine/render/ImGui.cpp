/*
 * Lays out and records immediate-mode widgets as they are called. A widget function looks up the
 * current engine's state, takes a rectangle at the cursor of the innermost open group and appends
 * a widget to the record being built. Opening a group, area or scroll view pushes a layout frame,
 * and closing it pops that frame. When a pass ends, its record becomes the finished one, in which
 * a clicked point is matched to a button; the next pass uses up such clicks as its buttons are
 * called.
 */
#include "platform/engine/render/ImGui.h"

#include <algorithm>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/ui/FontMetrics.h"
#include "platform/engine/ui/TextLayout.h"

namespace eng::imgui {

namespace {

// Null outside a pass, when the group stack is empty and top() would have no element to return, so
// the widget functions test this first.
GuiState* Active() {
  if (!Engine::HasCurrent()) return nullptr;
  auto* s = Engine::Current().FindService<GuiState>();
  return s && s->inPass() ? s : nullptr;
}

// Widths by the test font, so the record never depends on the fonts installed.
void Measure(std::string_view text, float& width, int& lines) {
  const FontMetrics& m = DefaultFontMetrics();
  width = 0;
  lines = 1;
  float line = 0;
  for (char32_t c : ui::DecodeUtf8(text)) {
    if (c == U'\n') {
      ++lines;
      line = 0;
      continue;
    }
    line += m.Advance(c, kFontSize);
    width = std::max(width, line);
  }
}

// Rectangles that don't meet give an empty one, not a negative size: x ranges 0 to 10 and 20 to 30
// become 20 to 20.
Rect Intersect(Rect a, Rect b) {
  float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
  float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  return Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

void BeginGroup(bool horizontal, std::string_view style) {
  GuiState* s = Active();
  if (!s) return;
  GuiState::Group& parent = s->top();
  GuiState::Group g;
  g.horizontal = horizontal;
  g.padding = style.empty() ? 0 : kPadding;
  g.x = parent.cursorX + g.padding;
  g.y = parent.cursorY + g.padding;
  g.cursorX = g.x;
  g.cursorY = g.y;
  // Only a vertical parent with a known width passes it on: 100 wide with a padding of 6 leaves 88
  // for the content, and EndGroup adds the 12 back. Otherwise -1 asks for natural widths.
  g.width = (!parent.horizontal && parent.width >= 0) ? std::max(0.0f, parent.width - 2 * g.padding) : -1;
  g.bottom = parent.bottom;
  g.clip = parent.clip;
  // The frame is recorded before its content, with no size yet; EndGroup fills in the rectangle
  // through this index.
  if (!style.empty()) g.widget = s->Record(WidgetKind::Group, std::string(style), Rect(parent.cursorX, parent.cursorY, 0, 0));
  // Pushing can move the stack's storage, so `parent` must not be used after this.
  s->Push(g);
}

void EndGroup(bool horizontal) {
  GuiState* s = Active();
  if (!s) return;
  if (s->top().kind != GuiState::Group::Kind::Group || s->top().horizontal != horizontal) return;  // unbalanced: ignored
  GuiState::Group g = s->PopGroup();
  float w = (g.width >= 0 ? g.width : g.extentW) + 2 * g.padding;
  float h = g.extentH + 2 * g.padding;
  Rect placed = s->Place(w, h);
  if (g.widget >= 0) s->current[static_cast<size_t>(g.widget)].rect = s->ToScreen(placed);
}

}  // namespace

void GuiState::RunPass(Engine& engine) {
  BeginPass(Vector2(static_cast<float>(engine.screen().width), static_cast<float>(engine.screen().height)));
  engine.RunGuiPass();
  EndPass();
}

void GuiState::BeginPass(Vector2 screen) {
  current.clear();
  matrix = Matrix4x4::identity;
  seen_.clear();
  stack_.clear();
  Group root;
  root.kind = Group::Kind::Root;
  root.clip = Rect(0, 0, screen.x, screen.y);
  root.bottom = screen.y;
  stack_.push_back(root);
  inPass_ = true;
  warned_ = false;
}

void GuiState::EndPass() {
  if (stack_.size() > 1 && !warned_) {
    warned_ = true;
    Log::Write(LogType::Warning, "GUI pass ended with unclosed groups");
  }
  stack_.clear();
  last_ = std::move(current);
  current.clear();
  // A click that no button took in this pass is dropped, so it can't fire in a later one.
  pendingLabels_.clear();
  pendingAt_.clear();
  inPass_ = false;
}

GuiState::Group GuiState::PopGroup() {
  Group g = stack_.back();
  stack_.pop_back();
  return g;
}

Rect GuiState::ToScreen(Rect r) const {
  // Min and max put the two corners back in order when the matrix mirrors an axis.
  Vector3 a = matrix.MultiplyPoint3x4(Vector3(r.x, r.y, 0));
  Vector3 b = matrix.MultiplyPoint3x4(Vector3(r.x + r.width, r.y + r.height, 0));
  return Rect::MinMaxRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

Rect GuiState::Place(float naturalW, float h) {
  Group& g = stack_.back();
  Rect r;
  if (g.horizontal) {
    r = Rect(g.cursorX, g.cursorY, naturalW, h);
    g.cursorX += naturalW + kSpacing;
    // The spacing after the last widget is not counted: from x 10, widths 50 and 30 move the
    // cursor to 64 and 98, and the extent is 98 - 4 - 10 = 84.
    g.extentW = std::max(g.extentW, g.cursorX - kSpacing - g.x);
    g.extentH = std::max(g.extentH, h);
  } else {
    float w = g.width >= 0 ? g.width : naturalW;
    r = Rect(g.cursorX, g.cursorY, w, h);
    g.cursorY += h + kSpacing;
    g.extentH = std::max(g.extentH, g.cursorY - kSpacing - g.y);
    g.extentW = std::max(g.extentW, w);
  }
  return r;
}

int GuiState::Record(WidgetKind kind, std::string text, Rect guiRect) {
  Widget w;
  w.kind = kind;
  w.text = std::move(text);
  w.rect = ToScreen(guiRect);
  w.clip = stack_.back().clip;
  current.push_back(std::move(w));
  // An index, not a pointer, because later records can move the vector's storage.
  return static_cast<int>(current.size()) - 1;
}

// Must run once for each button call, clicked or not, to keep the numbering in step with ClickAt.
// A point on the second "OK" button queues ("OK", 1): the first call has occurrence 0 and sets the
// count to 1, the second reads that 1 and matches.
bool GuiState::ConsumeClick(const std::string& label) {
  int occurrence = 0;
  auto seen = std::find_if(seen_.begin(), seen_.end(), [&](auto& p) { return p.first == label; });
  if (seen == seen_.end()) {
    seen_.emplace_back(label, 1);
  } else {
    occurrence = seen->second++;
  }
  if (auto it = std::find(pendingLabels_.begin(), pendingLabels_.end(), label); it != pendingLabels_.end()) {
    pendingLabels_.erase(it);
    return true;
  }
  auto at = std::find(pendingAt_.begin(), pendingAt_.end(), std::make_pair(label, occurrence));
  if (at != pendingAt_.end()) {
    pendingAt_.erase(at);
    return true;
  }
  return false;
}

const Widget* GuiState::FindButton(std::string_view label) const {
  for (const Widget& w : last_)
    if (w.kind == WidgetKind::Button && w.text == label) return &w;
  return nullptr;
}

void GuiState::Click(std::string_view label) { pendingLabels_.emplace_back(label); }

bool GuiState::ClickAt(Vector2 p) {
  for (size_t i = last_.size(); i-- > 0;) {
    const Widget& w = last_[i];
    if (w.kind != WidgetKind::Button) continue;
    auto inside = [&](Rect r) { return p.x >= r.xMin() && p.x < r.xMax() && p.y >= r.yMin() && p.y < r.yMax(); };
    // A button scrolled out of its viewport keeps its rectangle, so the clip must hold the point
    // too.
    if (!inside(w.rect) || !inside(w.clip)) continue;
    int occurrence = 0;
    for (size_t j = 0; j < i; ++j)
      if (last_[j].kind == WidgetKind::Button && last_[j].text == w.text) ++occurrence;
    pendingAt_.emplace_back(w.text, occurrence);
    return true;
  }
  return false;
}

void BeginArea(Rect rect) {
  GuiState* s = Active();
  if (!s) return;
  s->Record(WidgetKind::Area, {}, rect);
  GuiState::Group g;
  g.kind = GuiState::Group::Kind::Area;
  g.x = g.cursorX = rect.x;
  g.y = g.cursorY = rect.y;
  g.width = rect.width;
  g.fixed = true;
  g.fixedW = rect.width;
  g.fixedH = rect.height;
  g.bottom = rect.y + rect.height;
  g.clip = Intersect(s->top().clip, s->ToScreen(rect));
  s->Push(g);
}

void EndArea() {
  GuiState* s = Active();
  if (!s || s->top().kind != GuiState::Group::Kind::Area) return;
  // The parent's cursor stays where it was: an area is placed by its own rectangle and takes no
  // space in the enclosing group.
  s->PopGroup();
}

void BeginVertical(std::string_view style) { BeginGroup(false, style); }
void EndVertical() { EndGroup(false); }
void BeginHorizontal(std::string_view style) { BeginGroup(true, style); }
void EndHorizontal() { EndGroup(true); }

void Label(std::string_view text) {
  GuiState* s = Active();
  if (!s) return;
  float w;
  int lines;
  Measure(text, w, lines);
  s->Record(WidgetKind::Label, std::string(text), s->Place(w, kLabelHeight * static_cast<float>(lines)));
}

bool Button(std::string_view text) {
  GuiState* s = Active();
  if (!s) return false;
  float w;
  int lines;
  Measure(text, w, lines);
  int i = s->Record(WidgetKind::Button, std::string(text), s->Place(w + 2 * kPadding, kButtonHeight));
  bool clicked = s->ConsumeClick(std::string(text));
  s->current[static_cast<size_t>(i)].clicked = clicked;
  return clicked;
}

Vector2 BeginScrollView(Vector2 scroll) {
  scroll.x = std::max(0.0f, scroll.x);
  scroll.y = std::max(0.0f, scroll.y);
  GuiState* s = Active();
  if (!s) return scroll;
  GuiState::Group& parent = s->top();
  float w = parent.width >= 0 && !parent.horizontal ? parent.width : 200.0f;
  // With the lower edge at 300 and the cursor at 120 the view is 180 high; at 290 it still gets a
  // button's height, 24. Inside another scroll view `bottom` keeps its huge default, so the height
  // is 200.
  float h = parent.bottom < 1e29f ? std::max(kButtonHeight, parent.bottom - parent.cursorY) : 200.0f;
  Rect viewport(parent.cursorX, parent.cursorY, w, h);
  s->Record(WidgetKind::ScrollView, {}, viewport);
  GuiState::Group g;
  g.kind = GuiState::Group::Kind::Scroll;
  g.x = g.cursorX = viewport.x - scroll.x;
  g.y = g.cursorY = viewport.y - scroll.y;
  g.width = w;
  g.fixed = true;
  g.fixedW = w;
  g.fixedH = h;
  g.clip = Intersect(parent.clip, s->ToScreen(viewport));
  g.scroll = scroll;
  s->Push(g);
  return scroll;
}

void EndScrollView() {
  GuiState* s = Active();
  if (!s || s->top().kind != GuiState::Group::Kind::Scroll) return;
  GuiState::Group g = s->PopGroup();
  // The viewport's size is what the parent gives up, however long the content was.
  s->Place(g.fixedW, g.fixedH);
}

Matrix4x4 matrix() {
  if (!Engine::HasCurrent()) return Matrix4x4::identity;
  auto* s = Engine::Current().FindService<GuiState>();
  return s ? s->matrix : Matrix4x4::identity;
}

void SetMatrix(const Matrix4x4& m) {
  if (!Engine::HasCurrent()) return;
  // Holds for widgets recorded from here on; a matrix set between passes is lost, as BeginPass
  // resets it.
  Engine::Current().Service<GuiState>().matrix = m;
}

}  // namespace eng::imgui
