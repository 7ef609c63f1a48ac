#pragma once
// Whether a label can be read by eye, judged from the scene graph: its whole text laid out inside its rect
// (nothing cut by wrapping or truncation), its colour standing out from the ground it is drawn on, and the
// screen rectangles of neighbouring parts.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "platform/engine/core/Math.h"
#include "platform/engine/core/RectTransform.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Text.h"

namespace legibility {

inline float Channel(float c) { return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }

inline float Luminance(eng::Color c) {
  return 0.2126f * Channel(c.r) + 0.7152f * Channel(c.g) + 0.0722f * Channel(c.b);
}

// 1 (the same) to 21 (black on white); 4.5 is the usual floor for body text.
inline float ContrastRatio(eng::Color a, eng::Color b) {
  const float la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// `top` with its opacity laid over the opaque `under`.
inline eng::Color Over(eng::Color top, eng::Color under) {
  const float a = top.a;
  return eng::Color(top.r * a + under.r * (1 - a), top.g * a + under.g * (1 - a), top.b * a + under.b * (1 - a), 1);
}

// What keeps `text` from being read whole on `ground`; a translucent ground is judged over white and over
// black, whatever lies under it. Empty when nothing does.
inline std::string Problems(const eng::ui::Text& text, eng::Color ground, float minContrast = 4.5f) {
  const std::string name = text.sceneObject().name();
  if (!text.sceneObject().activeInHierarchy()) return name + ": hidden";
  if (text.text().empty()) return name + ": no text";
  if (text.fontSize() < 14) return name + ": font size " + std::to_string(text.fontSize());
  const eng::ui::TextLayout layout = text.Layout();
  int shown = 0, drawable = 0;
  for (const eng::ui::TextCharacterInfo& c : layout.info.characters) {
    if (c.isTag || c.character == U' ' || c.character == U'\n' || c.character == U'\r') continue;
    ++drawable;
    if (c.visible) ++shown;
  }
  if (shown < drawable)
    return name + ": " + std::to_string(shown) + " of " + std::to_string(drawable) + " characters drawn of \"" +
           text.text() + "\"";
  for (eng::Color under : {eng::Color(1, 1, 1, 1), eng::Color(0, 0, 0, 1)}) {
    const eng::Color back = Over(ground, under);
    const float ratio = ContrastRatio(Over(text.color(), back), back);
    if (ratio < minContrast) {
      char line[64];
      std::snprintf(line, sizeof line, ": contrast %.2f on its ground", ratio);
      return name + line;
    }
    if (ground.a >= 1) break;
  }
  return {};
}

// The rect on the screen (world space), from its corners.
inline eng::Rect WorldRect(const eng::RectTransform& rect) {
  const auto corners = rect.GetWorldCorners();
  return eng::Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
}

inline bool Inside(const eng::Rect& inner, const eng::Rect& outer, float slack = 0.5f) {
  return inner.xMin() >= outer.xMin() - slack && inner.xMax() <= outer.xMax() + slack &&
         inner.yMin() >= outer.yMin() - slack && inner.yMax() <= outer.yMax() + slack;
}

inline bool Overlap(const eng::Rect& a, const eng::Rect& b, float slack = 0.5f) {
  return a.xMin() < b.xMax() - slack && b.xMin() < a.xMax() - slack && a.yMin() < b.yMax() - slack &&
         b.yMin() < a.yMax() - slack;
}

}  // namespace legibility
