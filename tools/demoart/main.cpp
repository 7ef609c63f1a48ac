// demoart <art list> <out folder> [--cards <master.json>] [--extend <manifest.json>]...: draws the demo's asset
// pictures in simple shapes and colours chosen to read at the size they are shown (no text: the screens write
// their own). The art list (tools/demo/assets/art.json) gives per picture its bundle folder, entry file, asset
// path, size, colour and what to draw; the list's folder is copied into <out folder> and each picture drawn to
// <out folder>/<bundle folder>/<entry file>, ready for packbundle --lists over the manifest.json that came with it.
//   {"pictures": [{"folder": "homebg_art", "file": "homebg.png", "path": "bg/textures/homebg",
//                  "size": [360, 640], "color": [40, 70, 60], "draw": "background"}]}
// "draw": panel (the default: a shaded panel in its colour, framed), background (a sky over rolling hills),
// emblem (a shield with "stars" stars), avatar (a head and shoulders on a round ground), card-back (a lattice
// round a star), jewels (one gem per colour of "colors", side by side, each as high as the picture), frames (the
// common button, panel and plain cells, white for the image's colour to tint, each as high as the picture, then
// the icons named in "icons", in their own colours: help, menu, log, avatar, close, rule, crystal_plus,
// trophy, ticket, badge, spark, turnend, special, stamp, skill_passive, skill_active), icons (those icons alone),
// goods (the icons of the goods named in "goods", a cell each as high as the picture: map, gold, dust), landscape (a
// story world's or area's picture: sky, ridges and hills in its colour, and its "scene": castle, forest or peaks).
// --cards draws, from the master data's cards, the card faces' frames (one per faction and card type: the
// faction's colour, the cost disc, and the power and toughness discs of a unit or the mark of a spell or relic)
// and one illustration per card picture id, and adds their bundles to the copied manifest.json and to a copy
// of each --extend manifest written into <out folder> under its own file name.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/render/Png.h"
#include "platform/engine/render/Raster.h"

namespace fs = std::filesystem;

namespace {

int Fail(const std::string& message) {
  std::fprintf(stderr, "demoart: %s\n", message.c_str());
  return 1;
}

using eng::Color32;

std::uint8_t Clamp8(double v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0, 255.0) + 0.5); }
Color32 Shade(Color32 c, double f) { return Color32(Clamp8(c.r * f), Clamp8(c.g * f), Clamp8(c.b * f), c.a); }
Color32 Mix(Color32 a, Color32 b, double t) {
  return Color32(Clamp8(a.r + (b.r - a.r) * t), Clamp8(a.g + (b.g - a.g) * t), Clamp8(a.b + (b.b - a.b) * t),
                 Clamp8(a.a + (b.a - a.a) * t));
}
const Color32 kWhite(255, 255, 255, 255);
const Color32 kInk(24, 22, 30, 255);
const Color32 kGold(226, 186, 84, 255);

// A picture drawn with rows from the top down (the framebuffer keeps them from the bottom up).
struct Picture {
  eng::render::Framebuffer fb;
  Picture(int w, int h, Color32 fill) : fb(w, h, fill) {}
  int w() const { return fb.width; }
  int h() const { return fb.height; }
  void Put(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= fb.width || y >= fb.height) return;
    Color32& d = fb.Row(fb.height - 1 - y)[x];
    if (c.a == 255 || d.a == 0) {
      d = c;
      return;
    }
    const double a = c.a / 255.0;
    d = Color32(Clamp8(c.r * a + d.r * (1 - a)), Clamp8(c.g * a + d.g * (1 - a)), Clamp8(c.b * a + d.b * (1 - a)),
                std::max(d.a, c.a));
  }
  void Rect(int x0, int y0, int x1, int y1, Color32 c) {
    for (int y = std::max(0, y0); y < std::min(h(), y1); ++y)
      for (int x = std::max(0, x0); x < std::min(w(), x1); ++x) Put(x, y, c);
  }
  void Frame(int x0, int y0, int x1, int y1, int width, Color32 c) {
    Rect(x0, y0, x1, y0 + width, c);
    Rect(x0, y1 - width, x1, y1, c);
    Rect(x0, y0, x0 + width, y1, c);
    Rect(x1 - width, y0, x1, y1, c);
  }
  void Gradient(Color32 top, Color32 bottom) {
    for (int y = 0; y < h(); ++y) Rect(0, y, w(), y + 1, Mix(top, bottom, h() > 1 ? y / double(h() - 1) : 0));
  }
  // Pixels whose centres lie within r (and beyond r0) of the centre.
  void Disc(double cx, double cy, double r, Color32 c, double r0 = -1) {
    for (int y = static_cast<int>(cy - r) - 1; y <= static_cast<int>(cy + r) + 1; ++y)
      for (int x = static_cast<int>(cx - r) - 1; x <= static_cast<int>(cx + r) + 1; ++x) {
        const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
        if (d <= r && d > r0) Put(x, y, c);
      }
  }
  void Polygon(const std::vector<std::pair<double, double>>& p, Color32 c) {
    if (p.size() < 3) return;
    double minX = p[0].first, maxX = minX, minY = p[0].second, maxY = minY;
    for (const auto& [x, y] : p) {
      minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
    for (int y = static_cast<int>(minY); y <= static_cast<int>(maxY); ++y)
      for (int x = static_cast<int>(minX); x <= static_cast<int>(maxX); ++x) {
        const double px = x + 0.5, py = y + 0.5;
        bool inside = false;
        for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++)
          if ((p[i].second > py) != (p[j].second > py) &&
              px < (p[j].first - p[i].first) * (py - p[i].second) / (p[j].second - p[i].second) + p[i].first)
            inside = !inside;
        if (inside) Put(x, y, c);
      }
  }
  void Star(double cx, double cy, double r, int points, Color32 c, double turn = 0) {
    std::vector<std::pair<double, double>> p;
    for (int i = 0; i < points * 2; ++i) {
      const double a = turn - M_PI / 2 + i * M_PI / points, rr = i % 2 ? r * 0.45 : r;
      p.emplace_back(cx + rr * std::cos(a), cy + rr * std::sin(a));
    }
    Polygon(p, c);
  }
  void Diamond(double cx, double cy, double rx, double ry, Color32 c) {
    Polygon({{cx, cy - ry}, {cx + rx, cy}, {cx, cy + ry}, {cx - rx, cy}}, c);
  }
};

// A small deterministic sequence per picture, so each card's illustration differs and stays the same.
struct Seeded {
  uint64_t state;
  explicit Seeded(uint64_t seed) : state(seed * 6364136223846793005ull + 1442695040888963407ull) {}
  double Next() {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<double>((state >> 33) & 0xFFFFFF) / static_cast<double>(0x1000000);
  }
};

uint64_t HashOf(const std::string& text) {
  uint64_t h = 1469598103934665603ull;
  for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
  return h;
}

void DrawPanel(Picture& p, Color32 c) {
  p.Gradient(Shade(c, 1.15), Shade(c, 0.8));
  p.Frame(0, 0, p.w(), p.h(), std::max(2, std::min(p.w(), p.h()) / 48), Shade(c, 0.5));
}

void DrawBackground(Picture& p, Color32 c, uint64_t seed) {
  Seeded r(seed);
  p.Gradient(Mix(Shade(c, 1.6), Color32(200, 220, 235, 255), 0.35), Shade(c, 0.55));
  p.Disc(p.w() * (0.65 + 0.2 * r.Next()), p.h() * 0.18, std::min(p.w(), p.h()) * 0.09, Color32(250, 240, 200, 200));
  const double base[] = {0.5, 0.62, 0.76};
  const double shade[] = {0.85, 0.68, 0.5};
  for (int layer = 0; layer < 3; ++layer) {
    const double phase = r.Next() * 6.28, waves = 1.5 + r.Next() * 1.5, height = p.h() * (0.03 + 0.02 * layer);
    const Color32 ground = Shade(c, shade[layer]);
    for (int x = 0; x < p.w(); ++x) {
      const double top = p.h() * base[layer] + height * std::sin(phase + waves * 6.28 * x / p.w());
      p.Rect(x, static_cast<int>(top), x + 1, p.h(), ground);
    }
  }
  p.Frame(0, 0, p.w(), p.h(), 2, Shade(c, 0.4));
}

void DrawEmblem(Picture& p, Color32 c, int stars) {
  const double w = p.w(), h = p.h();
  const std::vector<std::pair<double, double>> shield = {
      {w * 0.12, h * 0.1}, {w * 0.88, h * 0.1}, {w * 0.88, h * 0.5}, {w * 0.5, h * 0.92}, {w * 0.12, h * 0.5}};
  p.Polygon(shield, Shade(c, 0.45));
  std::vector<std::pair<double, double>> inner;
  for (const auto& [x, y] : shield) inner.emplace_back(w * 0.5 + (x - w * 0.5) * 0.82, h * 0.48 + (y - h * 0.48) * 0.82);
  p.Polygon(inner, c);
  stars = std::clamp(stars, 1, 3);
  for (int i = 0; i < stars; ++i) {
    const double cx = w * (0.5 + (i - (stars - 1) / 2.0) * 0.22);
    p.Star(cx, h * 0.44, w * (stars == 1 ? 0.2 : 0.12), 5, Mix(c, kWhite, 0.75));
  }
}

void DrawAvatar(Picture& p, Color32 c) {
  const double w = p.w(), h = p.h();
  p.Disc(w / 2, h / 2, std::min(w, h) / 2 - 0.5, Shade(c, 0.55));
  p.Disc(w / 2, h / 2, std::min(w, h) / 2 - std::max(3.0, w / 20), c);
  const Color32 figure = Mix(c, Color32(250, 225, 200, 255), 0.7);
  p.Disc(w / 2, h * 0.4, w * 0.17, figure);
  p.Polygon({{w * 0.22, h * 0.86}, {w * 0.3, h * 0.64}, {w * 0.7, h * 0.64}, {w * 0.78, h * 0.86}}, figure);
}

void DrawCardBack(Picture& p, Color32 c) {
  p.Gradient(Shade(c, 1.1), Shade(c, 0.7));
  const Color32 line = Mix(c, kGold, 0.35);
  const int step = std::max(8, p.w() / 8);
  for (int y = 0; y < p.h(); ++y)
    for (int x = 0; x < p.w(); ++x)
      if ((x + y) % step == 0 || (x - y + 4 * p.h()) % step == 0) p.Put(x, y, line);
  p.Disc(p.w() / 2.0, p.h() / 2.0, p.w() * 0.28, Shade(c, 0.5));
  p.Disc(p.w() / 2.0, p.h() / 2.0, p.w() * 0.28, kGold, p.w() * 0.25);
  p.Star(p.w() / 2.0, p.h() / 2.0, p.w() * 0.2, 8, kGold);
  p.Frame(0, 0, p.w(), p.h(), std::max(4, p.w() / 30), kGold);
}

void DrawJewels(Picture& p, const std::vector<Color32>& colours) {
  const int size = p.h();
  for (size_t i = 0; i < colours.size(); ++i) {
    const double cx = size * (i + 0.5), cy = size / 2.0, r = size * 0.46;
    p.Diamond(cx, cy, r, r, Shade(colours[i], 0.45));
    p.Diamond(cx, cy, r * 0.78, r * 0.78, colours[i]);
    p.Polygon({{cx - r * 0.5, cy - r * 0.1}, {cx, cy - r * 0.6}, {cx + r * 0.1, cy - r * 0.35}}, Mix(colours[i], kWhite, 0.6));
  }
}

// The common frames, white to be tinted by the image's colour, one cell of the picture's height each: a button
// (a rounded plate, lighter at its top, with a dark rim), a panel (a flat plate with a thin rim) and a plain cell.
void DrawFrames(Picture& p) {
  const int size = p.h();
  const double radius = size * 0.2;
  for (int cell = 0; cell < 3; ++cell)
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        const int px = cell * size + x;
        if (cell == 2) {
          p.Put(px, y, kWhite);
          continue;
        }
        // Distance into the rounded rectangle from its edge.
        const double dx = std::max({radius - (x + 0.5), (x + 0.5) - (size - radius), 0.0});
        const double dy = std::max({radius - (y + 0.5), (y + 0.5) - (size - radius), 0.0});
        const double inside = radius - std::hypot(dx, dy);
        const double edge = std::min({x + 0.5, y + 0.5, size - x - 0.5, size - y - 0.5});
        const double depth = dx > 0 && dy > 0 ? inside : edge;
        if (depth <= 0) continue;
        const int rim = cell == 0 ? 3 : 2;
        double value = cell == 0 ? 255 - 40.0 * y / size : 235;
        if (depth <= 1) value = 60;
        else if (depth <= rim + 1) value = cell == 0 ? 120 : 150;
        p.Put(px, y, Color32(Clamp8(value), Clamp8(value), Clamp8(value), 255));
      }
}

// A thick straight stroke from (x0, y0) to (x1, y1).
void Stroke(Picture& p, double x0, double y0, double x1, double y1, double width, Color32 c) {
  const double len = std::max(1e-6, std::hypot(x1 - x0, y1 - y0)), nx = -(y1 - y0) / len * width / 2,
               ny = (x1 - x0) / len * width / 2;
  p.Polygon({{x0 + nx, y0 + ny}, {x1 + nx, y1 + ny}, {x1 - nx, y1 - ny}, {x0 - nx, y0 - ny}}, c);
  p.Disc(x0, y0, width / 2, c);
  p.Disc(x1, y1, width / 2, c);
}

// The part of a ring between the angles a0 and a1 (radians, clockwise from 3 o'clock, rows downwards).
void Arc(Picture& p, double cx, double cy, double r, double width, double a0, double a1, Color32 c) {
  for (int y = static_cast<int>(cy - r) - 1; y <= static_cast<int>(cy + r) + 1; ++y)
    for (int x = static_cast<int>(cx - r) - 1; x <= static_cast<int>(cx + r) + 1; ++x) {
      const double dx = x + 0.5 - cx, dy = y + 0.5 - cy, d = std::hypot(dx, dy);
      double a = std::atan2(dy, dx);
      while (a < a0) a += 2 * M_PI;
      if (d <= r && d > r - width && a <= a1) p.Put(x, y, c);
    }
}

// A button's round plate in its own colour (an icon button's art carries its colours; no tint).
void IconPlate(Picture& p, int x0, int w, Color32 c) {
  const int h = p.h();
  const double radius = h * 0.22;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const double dx = std::max({radius - (x + 0.5), (x + 0.5) - (w - radius), 0.0});
      const double dy = std::max({radius - (y + 0.5), (y + 0.5) - (h - radius), 0.0});
      const double depth = radius - std::hypot(dx, dy);
      if (depth <= 0) continue;
      p.Put(x0 + x, y, depth <= 2 ? Shade(c, 0.45) : depth <= 3.5 ? Mix(c, kWhite, 0.35) : Shade(c, 1.05 - 0.25 * y / h));
    }
}

// The icons of the buttons that carry no words, one cell each after the frames (the turn's end a cell and a
// half wide, as its button is): a white mark on a plate, drawn so each reads what its button does. The badge
// (a red disc under its number), the spark (a gold four-pointed star) and the stamp (a red seal with a tick) have
// no plate.
void DrawIcon(Picture& p, const std::string& icon, int x0, int w) {
  const double s = p.h(), cx = x0 + w / 2.0, cy = s / 2.0, stroke = s * 0.11;
  const Color32 slate(58, 70, 100, 255);
  if (icon == "badge") {
    p.Disc(cx, cy, s * 0.46, kWhite);
    p.Disc(cx, cy, s * 0.40, Color32(212, 44, 52, 255));
    return;
  }
  if (icon == "stamp") {
    // A battle's bonus stamp: a red seal, its ring and a tick.
    const Color32 ink(196, 40, 48, 255);
    p.Disc(cx, cy, s * 0.42, ink);
    p.Disc(cx, cy, s * 0.34, Mix(ink, kWhite, 0.15), s * 0.29);
    Stroke(p, cx - s * 0.17, s * 0.5, cx - s * 0.04, s * 0.64, stroke, kWhite);
    Stroke(p, cx - s * 0.04, s * 0.64, cx + s * 0.2, s * 0.34, stroke, kWhite);
    return;
  }
  if (icon == "spark") {
    p.Star(cx, cy, s * 0.46, 4, kGold);
    p.Disc(cx, cy, s * 0.1, Mix(kGold, kWhite, 0.7));
    return;
  }
  const std::map<std::string, Color32> plates = {
      {"help", Color32(46, 110, 190, 255)}, {"close", Color32(170, 52, 52, 255)}, {"turnend", Color32(210, 120, 30, 255)},
      {"crystal_plus", Color32(72, 52, 120, 255)}, {"trophy", Color32(120, 84, 30, 255)}, {"ticket", Color32(40, 120, 100, 255)},
      {"rule", Color32(50, 112, 70, 255)}, {"special", Color32(92, 48, 130, 255)},
      {"skill_passive", Color32(44, 120, 150, 255)}, {"skill_active", Color32(196, 96, 34, 255)}};
  const auto plate = plates.find(icon);
  IconPlate(p, x0, w, plate == plates.end() ? slate : plate->second);
  if (icon == "help") {
    // A question mark: a hook, its stem and its dot.
    Arc(p, cx, s * 0.36, s * 0.18, stroke, -M_PI, M_PI * 0.5, kWhite);
    Stroke(p, cx, s * 0.54, cx, s * 0.62, stroke, kWhite);
    p.Disc(cx, s * 0.78, stroke * 0.65, kWhite);
  } else if (icon == "menu") {
    for (int i = 0; i < 3; ++i) Stroke(p, cx - s * 0.24, s * (0.3 + 0.2 * i), cx + s * 0.24, s * (0.3 + 0.2 * i), stroke, kWhite);
  } else if (icon == "log") {
    // A page of lines.
    p.Rect(static_cast<int>(cx - s * 0.24), static_cast<int>(s * 0.18), static_cast<int>(cx + s * 0.24),
           static_cast<int>(s * 0.82), kWhite);
    for (int i = 0; i < 4; ++i)
      p.Rect(static_cast<int>(cx - s * 0.16), static_cast<int>(s * (0.28 + 0.13 * i)), static_cast<int>(cx + s * (i == 3 ? 0.04 : 0.16)),
             static_cast<int>(s * (0.28 + 0.13 * i) + 3), slate);
  } else if (icon == "avatar") {
    p.Disc(cx, s * 0.36, s * 0.15, kWhite);
    p.Polygon({{cx - s * 0.3, s * 0.84}, {cx - s * 0.22, s * 0.58}, {cx + s * 0.22, s * 0.58}, {cx + s * 0.3, s * 0.84}}, kWhite);
  } else if (icon == "close") {
    Stroke(p, cx - s * 0.2, s * 0.3, cx + s * 0.2, s * 0.7, stroke * 1.2, kWhite);
    Stroke(p, cx - s * 0.2, s * 0.7, cx + s * 0.2, s * 0.3, stroke * 1.2, kWhite);
  } else if (icon == "rule") {
    // An open book.
    p.Polygon({{cx - s * 0.32, s * 0.28}, {cx - s * 0.03, s * 0.34}, {cx - s * 0.03, s * 0.78}, {cx - s * 0.32, s * 0.72}}, kWhite);
    p.Polygon({{cx + s * 0.32, s * 0.28}, {cx + s * 0.03, s * 0.34}, {cx + s * 0.03, s * 0.78}, {cx + s * 0.32, s * 0.72}}, kWhite);
  } else if (icon == "crystal_plus") {
    // A crystal with a plus: buy more.
    const Color32 gem(120, 200, 250, 255);
    p.Diamond(cx - s * 0.06, cy, s * 0.26, s * 0.34, Shade(gem, 0.6));
    p.Diamond(cx - s * 0.06, cy, s * 0.19, s * 0.27, gem);
    p.Polygon({{cx - s * 0.2, cy - s * 0.04}, {cx - s * 0.06, cy - s * 0.24}, {cx - s * 0.02, cy - s * 0.14}}, Mix(gem, kWhite, 0.7));
    p.Disc(cx + s * 0.24, s * 0.72, s * 0.16, Color32(60, 170, 80, 255));
    Stroke(p, cx + s * 0.15, s * 0.72, cx + s * 0.33, s * 0.72, s * 0.07, kWhite);
    Stroke(p, cx + s * 0.24, s * 0.63, cx + s * 0.24, s * 0.81, s * 0.07, kWhite);
  } else if (icon == "trophy") {
    p.Polygon({{cx - s * 0.24, s * 0.2}, {cx + s * 0.24, s * 0.2}, {cx + s * 0.16, s * 0.5}, {cx - s * 0.16, s * 0.5}}, kGold);
    p.Disc(cx, s * 0.46, s * 0.14, kGold);
    p.Rect(static_cast<int>(cx - s * 0.04), static_cast<int>(s * 0.55), static_cast<int>(cx + s * 0.04), static_cast<int>(s * 0.72), kGold);
    p.Rect(static_cast<int>(cx - s * 0.18), static_cast<int>(s * 0.72), static_cast<int>(cx + s * 0.18), static_cast<int>(s * 0.8), kGold);
  } else if (icon == "ticket") {
    p.Rect(static_cast<int>(cx - s * 0.32), static_cast<int>(s * 0.3), static_cast<int>(cx + s * 0.32), static_cast<int>(s * 0.7), kWhite);
    p.Disc(cx - s * 0.32, cy, s * 0.08, plate->second);
    p.Disc(cx + s * 0.32, cy, s * 0.08, plate->second);
    p.Star(cx, cy, s * 0.15, 5, plate->second);
  } else if (icon == "special") {
    // The leader's special: a bolt of power.
    p.Polygon({{cx + s * 0.08, s * 0.14}, {cx - s * 0.22, s * 0.54}, {cx - s * 0.02, s * 0.54}, {cx - s * 0.1, s * 0.86},
               {cx + s * 0.22, s * 0.44}, {cx + s * 0.02, s * 0.44}},
              kGold);
  } else if (icon == "skill_passive") {
    // A skill that works by itself: a shield.
    p.Polygon({{cx - s * 0.26, s * 0.22}, {cx + s * 0.26, s * 0.22}, {cx + s * 0.26, s * 0.52}, {cx, s * 0.82}, {cx - s * 0.26, s * 0.52}},
              kWhite);
    p.Polygon({{cx - s * 0.16, s * 0.3}, {cx + s * 0.16, s * 0.3}, {cx + s * 0.16, s * 0.5}, {cx, s * 0.7}, {cx - s * 0.16, s * 0.5}},
              plate->second);
  } else if (icon == "skill_active") {
    // A skill the player sets off: a burst.
    p.Star(cx, cy, s * 0.34, 8, kWhite);
    p.Disc(cx, cy, s * 0.1, plate->second);
  } else if (icon == "turnend") {
    // An arrow to the right into a bar: the turn passes on.
    p.Rect(static_cast<int>(cx - s * 0.36), static_cast<int>(s * 0.4), static_cast<int>(cx + s * 0.04), static_cast<int>(s * 0.6), kWhite);
    p.Polygon({{cx + s * 0.02, s * 0.22}, {cx + s * 0.3, cy}, {cx + s * 0.02, s * 0.78}}, kWhite);
    p.Rect(static_cast<int>(cx + s * 0.34), static_cast<int>(s * 0.22), static_cast<int>(cx + s * 0.42), static_cast<int>(s * 0.78), kWhite);
  }
}

// A good's icon in the cell from x0 (w wide) on a clear ground, in its own colours: an old map (a parchment with a
// dotted way to a cross), gold (a coin with its rim and a shine) or craft dust (a glittering mound).
bool DrawGood(Picture& p, const std::string& good, int x0, int w) {
  const double s = p.h(), cx = x0 + w / 2.0, cy = s / 2.0;
  if (good == "map") {
    const Color32 paper(222, 196, 140, 255), ink(120, 70, 40, 255);
    p.Polygon({{cx - s * 0.38, s * 0.2}, {cx + s * 0.34, s * 0.14}, {cx + s * 0.4, s * 0.8}, {cx - s * 0.32, s * 0.86}},
              Shade(paper, 0.7));
    p.Polygon({{cx - s * 0.34, s * 0.22}, {cx + s * 0.31, s * 0.17}, {cx + s * 0.36, s * 0.77}, {cx - s * 0.29, s * 0.82}},
              paper);
    for (int i = 0; i < 5; ++i) p.Disc(cx - s * 0.2 + i * s * 0.08, s * (0.68 - 0.07 * i), s * 0.025, ink);
    Stroke(p, cx + s * 0.12, s * 0.26, cx + s * 0.26, s * 0.4, s * 0.05, Color32(190, 40, 40, 255));
    Stroke(p, cx + s * 0.12, s * 0.4, cx + s * 0.26, s * 0.26, s * 0.05, Color32(190, 40, 40, 255));
  } else if (good == "gold") {
    p.Disc(cx, cy, s * 0.42, Shade(kGold, 0.55));
    p.Disc(cx, cy, s * 0.38, kGold);
    p.Disc(cx, cy, s * 0.28, Shade(kGold, 0.8), s * 0.24);
    p.Star(cx, cy, s * 0.16, 5, Mix(kGold, kWhite, 0.55));
  } else if (good == "dust") {
    const Color32 sand(150, 200, 230, 255);
    p.Polygon({{cx - s * 0.42, s * 0.82}, {cx - s * 0.1, s * 0.36}, {cx + s * 0.12, s * 0.34}, {cx + s * 0.42, s * 0.82}},
              Shade(sand, 0.6));
    p.Polygon({{cx - s * 0.34, s * 0.78}, {cx - s * 0.08, s * 0.42}, {cx + s * 0.1, s * 0.4}, {cx + s * 0.34, s * 0.78}}, sand);
    p.Star(cx - s * 0.14, s * 0.22, s * 0.12, 4, kWhite);
    p.Star(cx + s * 0.22, s * 0.3, s * 0.08, 4, Mix(sand, kWhite, 0.6));
    p.Star(cx + s * 0.02, s * 0.6, s * 0.07, 4, kWhite);
  } else {
    return false;
  }
  return true;
}

// A story world's or area's picture: a sky over far ridges and near hills in the picture's colour, with what the
// place is known for in front ("scene": castle, forest or peaks), so that each world and area reads apart.
void DrawLandscape(Picture& p, Color32 c, uint64_t seed, const std::string& scene) {
  Seeded r(seed);
  const double w = p.w(), h = p.h();
  p.Gradient(Mix(Color32(150, 190, 230, 255), Shade(c, 1.6), 0.25), Mix(Color32(240, 220, 190, 255), c, 0.3));
  p.Disc(w * (0.15 + 0.7 * r.Next()), h * 0.24, h * 0.12, Color32(252, 240, 196, 230));
  // Far ridges, then two layers of hills, darker as they come nearer.
  const double phase = r.Next() * 6.28;
  for (int x = 0; x < p.w(); ++x) {
    const double ridge = h * (0.42 + 0.08 * std::sin(phase + x * 9.0 / w) + 0.04 * std::sin(phase * 2 + x * 23.0 / w));
    p.Rect(x, static_cast<int>(ridge), x + 1, p.h(), Mix(Shade(c, 0.9), Color32(170, 180, 210, 255), 0.45));
  }
  for (int layer = 0; layer < 2; ++layer) {
    const double base = h * (0.66 + 0.14 * layer), waves = 1.2 + r.Next(), shift = r.Next() * 6.28;
    for (int x = 0; x < p.w(); ++x) {
      const double top = base + h * 0.05 * std::sin(shift + waves * 6.28 * x / w);
      p.Rect(x, static_cast<int>(top), x + 1, p.h(), Shade(c, 0.75 - 0.25 * layer));
    }
  }
  const Color32 ink = Shade(c, 0.3);
  if (scene == "castle") {
    // A keep between two towers on the near hill, a flag on the keep.
    const double cx = w * (0.55 + 0.2 * r.Next()), ground = h * 0.72, unit = h * 0.09;
    const Color32 stone = Mix(Color32(200, 196, 186, 255), c, 0.15), shade = Shade(stone, 0.75);
    p.Rect(static_cast<int>(cx - unit * 2.2), static_cast<int>(ground - unit * 3), static_cast<int>(cx + unit * 2.2),
           static_cast<int>(ground + unit), stone);
    for (int side = -1; side <= 1; side += 2) {
      const double tx = cx + side * unit * 2.6;
      p.Rect(static_cast<int>(tx - unit * 0.8), static_cast<int>(ground - unit * 4.2), static_cast<int>(tx + unit * 0.8),
             static_cast<int>(ground + unit), shade);
      p.Polygon({{tx - unit * 1.05, ground - unit * 4.2}, {tx, ground - unit * 5.6}, {tx + unit * 1.05, ground - unit * 4.2}},
                Color32(150, 52, 44, 255));
    }
    for (int i = 0; i < 5; ++i)
      p.Rect(static_cast<int>(cx - unit * 2.2 + i * unit * 0.95), static_cast<int>(ground - unit * 3.5),
             static_cast<int>(cx - unit * 2.2 + i * unit * 0.95 + unit * 0.5), static_cast<int>(ground - unit * 3), stone);
    p.Rect(static_cast<int>(cx - unit * 0.55), static_cast<int>(ground - unit * 1.2), static_cast<int>(cx + unit * 0.55),
           static_cast<int>(ground + unit), ink);
    p.Rect(static_cast<int>(cx - 1), static_cast<int>(ground - unit * 5), static_cast<int>(cx + 2),
           static_cast<int>(ground - unit * 3), ink);
    p.Polygon({{cx + 2, ground - unit * 5}, {cx + unit * 1.4, ground - unit * 4.6}, {cx + 2, ground - unit * 4.2}}, kGold);
  } else if (scene == "forest") {
    // Rows of pines, smaller and paler further back.
    for (int row = 0; row < 3; ++row) {
      const double size = h * (0.16 + 0.07 * row), base = h * (0.62 + 0.14 * row);
      const Color32 leaf = Mix(Color32(40, 96, 56, 255), c, 0.3 - 0.1 * row);
      for (double x = -size * r.Next(); x < w + size; x += size * (0.7 + 0.5 * r.Next())) {
        const double top = base - size * (1.6 + 0.6 * r.Next());
        p.Rect(static_cast<int>(x - size * 0.06), static_cast<int>(base - size * 0.4), static_cast<int>(x + size * 0.06),
               static_cast<int>(base + size * 0.1), Color32(80, 52, 36, 255));
        p.Polygon({{x - size * 0.45, base - size * 0.3}, {x, top}, {x + size * 0.45, base - size * 0.3}}, Shade(leaf, 0.8 + 0.1 * row));
      }
    }
  } else if (scene == "peaks") {
    // Sharp peaks with snow on their tops.
    for (int i = 0; i < 4; ++i) {
      const double cx = w * (0.12 + 0.26 * i + 0.06 * r.Next()), peak = h * (0.12 + 0.18 * r.Next()), half = w * (0.13 + 0.05 * r.Next());
      const double base = h * 0.8;
      p.Polygon({{cx - half, base}, {cx, peak}, {cx + half, base}}, Shade(c, 0.55 + 0.1 * (i % 2)));
      const double snow = peak + (base - peak) * 0.25;
      p.Polygon({{cx - half * 0.25, snow}, {cx, peak}, {cx + half * 0.25, snow}}, Color32(244, 240, 236, 255));
    }
  }
  p.Frame(0, 0, p.w(), p.h(), std::max(2, p.h() / 60), Shade(c, 0.35));
}

// A numbered disc's ground on the card frame (the number is the face's text, written over it).
void NumberDisc(Picture& p, double cx, double cy, double r, Color32 c) {
  p.Disc(cx, cy, r, kWhite);
  p.Disc(cx, cy, r - 3, Shade(c, 0.6));
  p.Disc(cx, cy, r - 5, c);
}

// The frame of a card face of one faction and card type, in the face's own units (250 x 350 by default): the
// body in the faction's colour, a window for the illustration, the name's band, the cost disc at the top left,
// a unit's power (bottom left) and toughness (bottom right) discs, or the mark of a spell or a relic.
void DrawCardFrame(Picture& p, Color32 faction, int cardType) {
  const double w = p.w(), h = p.h(), sx = w / 250.0, sy = h / 350.0;
  p.Gradient(Shade(faction, 1.2), Shade(faction, 0.7));
  p.Frame(0, 0, p.w(), p.h(), std::max(3, static_cast<int>(6 * sx)), Shade(faction, 0.4));
  p.Frame(static_cast<int>(6 * sx), static_cast<int>(6 * sy), p.w() - static_cast<int>(6 * sx),
          p.h() - static_cast<int>(6 * sy), std::max(1, static_cast<int>(2 * sx)), Mix(faction, kGold, 0.6));
  // The illustration's window (the face's picture, 230 x 230 raised by 20) and the name's band below it.
  p.Rect(static_cast<int>(8 * sx), static_cast<int>(38 * sy), static_cast<int>(242 * sx), static_cast<int>(272 * sy),
         Shade(faction, 0.35));
  p.Rect(static_cast<int>(20 * sx), static_cast<int>(268 * sy), static_cast<int>(230 * sx), static_cast<int>(304 * sy),
         Color32(20, 18, 26, 235));
  const double r = 23 * sx;
  NumberDisc(p, 25 * sx, 25 * sy, r, Color32(46, 104, 214, 255));
  if (cardType == 1) {
    NumberDisc(p, 25 * sx, 325 * sy, r, Color32(214, 84, 40, 255));
    NumberDisc(p, 225 * sx, 325 * sy, r, Color32(52, 160, 72, 255));
  } else if (cardType == 2) {
    // A spell: a star sigil where a unit's numbers stand.
    p.Disc(125 * sx, 326 * sy, 22 * sx, Color32(70, 40, 120, 255));
    p.Star(125 * sx, 326 * sy, 19 * sx, 4, Color32(230, 200, 255, 255), M_PI / 4);
  } else {
    // A relic: a tower mark.
    p.Rect(static_cast<int>(113 * sx), static_cast<int>(308 * sy), static_cast<int>(137 * sx),
           static_cast<int>(342 * sy), Color32(200, 190, 150, 255));
    p.Polygon({{108 * sx, 310 * sy}, {125 * sx, 296 * sy}, {142 * sx, 310 * sy}}, Color32(200, 190, 150, 255));
  }
}

// One card's picture: a scene in the faction's colours with a figure by card type, varied by its picture id.
void DrawIllustration(Picture& p, Color32 faction, int cardType, uint64_t seed) {
  Seeded r(seed);
  const double w = p.w(), h = p.h();
  const Color32 sky = Mix(Shade(faction, 1.5), Color32(210 - static_cast<int>(r.Next() * 80), 200, 230, 255), 0.5);
  p.Gradient(sky, Shade(faction, 0.5));
  p.Rect(0, static_cast<int>(h * (0.68 + 0.1 * r.Next())), p.w(), p.h(), Shade(faction, 0.45));
  const Color32 accent = Mix(faction, Color32(static_cast<std::uint8_t>(r.Next() * 255), 220, static_cast<std::uint8_t>(r.Next() * 255), 255), 0.5);
  p.Disc(w * (0.15 + 0.7 * r.Next()), h * (0.15 + 0.15 * r.Next()), w * (0.06 + 0.06 * r.Next()), Mix(accent, kWhite, 0.6));
  const Color32 figure = Mix(Shade(faction, 0.3), accent, 0.3 * r.Next());
  if (cardType == 1) {
    // A standing figure: head, body, arms and something held, of a build that differs per card.
    const double cx = w * (0.42 + 0.16 * r.Next()), scale = 0.8 + 0.35 * r.Next();
    const double top = h * 0.18, bodyW = w * 0.18 * scale;
    p.Disc(cx, top + h * 0.09 * scale, h * 0.08 * scale, figure);
    p.Polygon({{cx - bodyW, h * 0.86}, {cx - bodyW * 0.6, top + h * 0.2 * scale}, {cx + bodyW * 0.6, top + h * 0.2 * scale},
               {cx + bodyW, h * 0.86}},
              figure);
    const double held = r.Next();
    if (held < 0.5) {
      p.Rect(static_cast<int>(cx + bodyW), static_cast<int>(h * 0.12), static_cast<int>(cx + bodyW + w * 0.025),
             static_cast<int>(h * 0.86), Shade(accent, 0.7));
    } else {
      p.Disc(cx - bodyW, h * 0.55, w * 0.12, Shade(accent, 0.8));
      p.Disc(cx - bodyW, h * 0.55, w * 0.12, Shade(accent, 0.5), w * 0.1);
    }
  } else if (cardType == 2) {
    // A burst of light.
    const double cx = w * 0.5, cy = h * 0.48;
    p.Disc(cx, cy, w * 0.3, Color32(accent.r, accent.g, accent.b, 90));
    p.Star(cx, cy, w * 0.34, 6 + static_cast<int>(r.Next() * 4), Mix(accent, kWhite, 0.5), r.Next());
    p.Disc(cx, cy, w * 0.08, kWhite);
  } else {
    // A shrine or tower.
    const double cx = w * 0.5;
    p.Rect(static_cast<int>(cx - w * 0.12), static_cast<int>(h * 0.35), static_cast<int>(cx + w * 0.12),
           static_cast<int>(h * 0.86), figure);
    p.Polygon({{cx - w * 0.2, h * 0.37}, {cx, h * 0.14}, {cx + w * 0.2, h * 0.37}}, figure);
    p.Disc(cx, h * 0.5, w * 0.05, Mix(accent, kWhite, 0.7));
  }
}

Color32 ColourOf(const nlohmann::json& c) {
  return Color32(c.at(0).get<std::uint8_t>(), c.at(1).get<std::uint8_t>(), c.at(2).get<std::uint8_t>(),
                 c.size() > 3 ? c.at(3).get<std::uint8_t>() : 255);
}

// The factions' colours on the card faces; another faction (the neutral cards) is grey.
Color32 FactionColour(int org) {
  switch (org) {
    case 1: return Color32(178, 66, 50, 255);
    case 2: return Color32(52, 96, 178, 255);
    case 3: return Color32(58, 142, 76, 255);
    default: return Color32(128, 128, 138, 255);
  }
}

bool PlainName(const std::string& name) {
  return !name.empty() && !fs::path(name).is_absolute() && name.find("..") == std::string::npos;
}

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

bool Write(Picture& p, const fs::path& file, std::string* error) {
  fs::create_directories(file.parent_path());
  return eng::render::WritePng(p.fb, file, error);
}

struct Generated {
  std::string name, folder, file;
};

// Adds the generated bundles a manifest does not name yet.
nlohmann::json Extended(nlohmann::json manifest, const std::vector<Generated>& bundles) {
  std::set<std::string> named;
  for (const auto& b : manifest["bundles"]) named.insert(b.value("name", ""));
  for (const Generated& g : bundles)
    if (!named.count(g.name)) manifest["bundles"].push_back({{"name", g.name}, {"folder", g.folder}, {"file", g.file}, {"chunk", 1}});
  return manifest;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: demoart <art list> <out folder> [--cards <master.json>] [--extend <manifest.json>]...\n");
    return 2;
  }
  fs::path cards;
  std::vector<fs::path> extend;
  for (int i = 3; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--cards" && i + 1 < argc) cards = argv[++i];
    else if (a == "--extend" && i + 1 < argc) extend.emplace_back(argv[++i]);
    else return Fail("unknown argument " + a);
  }
  const nlohmann::json list = nlohmann::json::parse(ReadFile(argv[1]), nullptr, false);
  if (!list.is_object() || !list.contains("pictures") || !list["pictures"].is_array())
    return Fail(std::string(argv[1]) + " has no \"pictures\" array");
  const fs::path out = argv[2];
  // The rest of the set (the manifest, the templates) goes beside the pictures, as the manifest names it.
  std::error_code ec;
  fs::create_directories(out, ec);
  fs::copy(fs::path(argv[1]).parent_path(), out, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
  if (ec) return Fail("cannot copy the asset set into " + out.string() + ": " + ec.message());
  std::string error;
  try {
    for (const auto& p : list["pictures"]) {
      const std::string folder = p.at("folder").get<std::string>(), file = p.at("file").get<std::string>();
      const std::string path = p.at("path").get<std::string>();
      const int w = p.at("size").at(0).get<int>(), h = p.at("size").at(1).get<int>();
      if (w < 8 || h < 8 || w > 4096 || h > 4096) return Fail(path + ": size out of range");
      if (!PlainName(folder) || !PlainName(file) || fs::path(file).has_parent_path())
        return Fail(path + ": folder and file must be plain relative names");
      const Color32 colour = p.contains("color") ? ColourOf(p["color"]) : Color32(128, 128, 128, 255);
      const std::string draw = p.value("draw", "panel");
      const bool clear = draw == "emblem" || draw == "avatar" || draw == "jewels" || draw == "frames" || draw == "icons" ||
                         draw == "goods";
      Picture picture(w, h, clear ? Color32(0, 0, 0, 0) : colour);
      if (draw == "panel") DrawPanel(picture, colour);
      else if (draw == "background") DrawBackground(picture, colour, HashOf(path));
      else if (draw == "emblem") DrawEmblem(picture, colour, p.value("stars", 1));
      else if (draw == "avatar") DrawAvatar(picture, colour);
      else if (draw == "card-back") DrawCardBack(picture, colour);
      else if (draw == "landscape") DrawLandscape(picture, colour, HashOf(path), p.value("scene", ""));
      else if (draw == "frames" || draw == "icons") {
        // The icons follow the three frame cells (or start the picture), a cell each (the turn's end a cell and a
        // half).
        if (draw == "frames") DrawFrames(picture);
        int x = draw == "frames" ? 3 * h : 0;
        for (const auto& icon : p.value("icons", nlohmann::json::array())) {
          const std::string name = icon.get<std::string>();
          const int cell = name == "turnend" ? h * 3 / 2 : h;
          if (x + cell > w) return Fail(path + ": the icons need a picture " + std::to_string(x + cell) + " wide");
          DrawIcon(picture, name, x, cell);
          x += cell;
        }
      }
      else if (draw == "goods") {
        // One cell as high as the picture per good named in "goods".
        int x = 0;
        for (const auto& good : p.at("goods")) {
          if (x + h > w) return Fail(path + ": the goods need a picture " + std::to_string(x + h) + " wide");
          if (!DrawGood(picture, good.get<std::string>(), x, h)) return Fail(path + ": unknown good " + good.dump());
          x += h;
        }
      }
      else if (draw == "jewels") {
        std::vector<Color32> colours;
        for (const auto& c : p.at("colors")) colours.push_back(ColourOf(c));
        DrawJewels(picture, colours);
      } else return Fail(path + ": unknown draw \"" + draw + "\"");
      if (!Write(picture, out / folder / file, &error)) return Fail(error);
    }
  } catch (const nlohmann::json::exception& e) {
    return Fail(std::string(argv[1]) + ": " + e.what());
  }

  std::vector<Generated> generated;
  if (!cards.empty()) {
    const nlohmann::json master = nlohmann::json::parse(ReadFile(cards), nullptr, false);
    if (!master.is_object() || !master.contains("m_card_list") || !master["m_card_list"].is_array())
      return Fail(cards.string() + " has no \"m_card_list\" array");
    std::set<std::pair<int, int>> frames;
    std::map<int, std::pair<int, int>> pictures;  // picture id -> faction, card type of its first card
    for (const auto& card : master["m_card_list"]) {
      if (!card.is_object()) continue;
      const int org = card.value("o", 0), type = card.value("c", 0), picture = card.value("im", 0);
      frames.insert({org, type});
      pictures.emplace(picture, std::make_pair(org, type));
    }
    for (const auto& [org, type] : frames) {
      Picture picture(250, 350, FactionColour(org));
      DrawCardFrame(picture, FactionColour(org), type);
      const std::string id = std::to_string(org) + "_" + std::to_string(type);
      generated.push_back({"character/card/front/" + id, "cards/front_" + id, "b/card_front_" + id + ".ab"});
      if (!Write(picture, out / generated.back().folder / (id + ".png"), &error)) return Fail(error);
    }
    for (const auto& [id, of] : pictures) {
      Picture picture(230, 230, FactionColour(of.first));
      DrawIllustration(picture, FactionColour(of.first), of.second, static_cast<uint64_t>(id) * 7919 + 17);
      const std::string name = std::to_string(id);
      generated.push_back({"character/card/texture1024/" + name, "cards/art_" + name, "b/card_art_" + name + ".ab"});
      if (!Write(picture, out / generated.back().folder / (name + ".png"), &error)) return Fail(error);
    }
  }
  const auto extendInto = [&](const fs::path& from, const fs::path& to) -> bool {
    nlohmann::json manifest = nlohmann::json::parse(ReadFile(from), nullptr, false);
    if (!manifest.is_object() || !manifest.contains("bundles") || !manifest["bundles"].is_array()) return false;
    std::ofstream file(to, std::ios::binary | std::ios::trunc);
    file << Extended(std::move(manifest), generated).dump(1) << "\n";
    return static_cast<bool>(file);
  };
  if (!generated.empty() && !extendInto(out / "manifest.json", out / "manifest.json"))
    return Fail((out / "manifest.json").string() + " is not a manifest with a \"bundles\" array");
  for (const fs::path& m : extend)
    if (!extendInto(m, out / m.filename())) return Fail(m.string() + " is not a manifest with a \"bundles\" array");
  return 0;
}
