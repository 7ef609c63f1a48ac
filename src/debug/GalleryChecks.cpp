/*
 * Walks a laid-out screen and reports what would look wrong on it: raw keys, overlapping texts,
 * buttons without a caption and things outside the canvas. CheckScreen runs a Reader, which
 * descends the active objects once, judges texts and buttons as it meets them and keeps a Caption
 * for each text that shows. Overlaps are compared after the walk, because they need the full set
 * of boxes. Findings and the text count gather in one ScreenReading, which Describe flattens into
 * a line.
 */
#include "debug/GalleryChecks.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/engine/core/Math.h"
#include "platform/engine/core/RectTransform.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Assets.h"
#include "platform/engine/ui/Camera.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "ui/common/StandInFrames.h"

namespace Vantor::gallery {

namespace {

// A drawn extent in screen pixels.
struct Box {
  // Starts inverted, so the first Add sets both corners and a box that never received a point
  // counts as empty.
  float x0 = std::numeric_limits<float>::max(), y0 = std::numeric_limits<float>::max();
  float x1 = std::numeric_limits<float>::lowest(), y1 = std::numeric_limits<float>::lowest();
  bool empty() const { return x1 < x0 || y1 < y0; }
  void Add(eng::Vector2 p) {
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  // Boxes that do not meet give an inverted result, which empty() reports: x 0..10 with x 20..30
  // becomes 20..10. Once empty, a box stays empty through further intersections.
  Box Intersect(const Box& o) const {
    Box b;
    b.x0 = std::max(x0, o.x0);
    b.y0 = std::max(y0, o.y0);
    b.x1 = std::min(x1, o.x1);
    b.y1 = std::min(y1, o.y1);
    return b;
  }
  // Without the empty test, a box inverted on both axes would multiply two negatives into a
  // positive area.
  float area() const { return empty() ? 0 : (x1 - x0) * (y1 - y0); }
};

// With no canvas or no event camera, the world x and y are taken as screen pixels unchanged.
eng::Vector2 ToScreen(const eng::SceneObject& object, eng::Vector3 world) {
  if (eng::ui::Canvas* canvas = eng::ui::FindCanvas(object))
    if (eng::Camera* camera = canvas->eventCamera()) return eng::Vector2(camera->WorldToScreenPoint(world));
  return eng::Vector2(world);
}

// The upright bounds of the four corners, so a rotated rect gets a box larger than itself. An
// object without a RectTransform gives an empty box.
Box RectBox(const eng::SceneObject& object) {
  Box box;
  if (eng::RectTransform* rt = object.rectTransform())
    for (const eng::Vector3& corner : rt->GetWorldCorners()) box.Add(ToScreen(object, corner));
  return box;
}

// What the graphic's mesh covers (its glyphs, for a text), clipped by the masks above it.
Box DrawnBox(const eng::ui::Graphic& graphic) {
  const eng::SceneObject& object = graphic.sceneObject();
  Box box;
  // Mesh positions are local to the graphic, so each goes through the object's transform before it
  // is projected.
  for (const eng::ui::UIVertex& v : graphic.mesh()) box.Add(ToScreen(object, object.transform().TransformPoint(v.position)));
  for (eng::RectTransform* clip : graphic.clippingRects())
    if (clip) box = box.Intersect(RectBox(clip->sceneObject()));
  return box;
}

// The graphic's own alpha and its group alpha are tested separately, not multiplied: 0.05 in both
// still counts as visible. Masks play no part here; DrawnBox handles them.
bool Visible(const eng::ui::Graphic& graphic) {
  return graphic.isActiveAndEnabled() && graphic.color().a > 0.01f &&
         eng::ui::CanvasGroup::EffectiveAlpha(graphic.sceneObject()) > 0.01f && !graphic.mesh().empty();
}

// Letters or digits in any script; punctuation, spaces and placeholders' marks alone are no words.
bool HasWords(const std::string& text) {
  // Bytes from 0x80 up belong to multi-byte UTF-8 characters. The loop variable must be unsigned,
  // since a signed char would hold them as negative numbers and fail the test.
  for (unsigned char c : text)
    if (c >= 0x80 || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
  return false;
}

std::string Quoted(const std::string& text) {
  std::string shown = text.substr(0, 40);
  for (char& c : shown)
    if (c == '\n') c = ' ';
  return "\"" + shown + (text.size() > 40 ? "...\"" : "\"");
}

// Climbs the parents and stops before the root, whose name is left out: Title inside Panel under
// the root reads "Panel/Title".
std::string PathOf(const eng::SceneObject& object, const eng::SceneObject& root) {
  std::string path = object.name();
  for (const eng::SceneObject* p = object.parentObject(); p && p != &root; p = p->parentObject()) path = p->name() + "/" + path;
  return path;
}

// Points into the scene without owning anything, so the tree must stay unchanged until Read has
// finished.
struct Caption {
  const eng::SceneObject* object;
  std::string text;
  Box box;
};

// Holds references to the root and the options, so both must outlive it. Read moves the result
// out, so a Reader serves for one reading.
class Reader {
 public:
  Reader(const eng::SceneObject& root, const CheckOptions& options) : root_(root), options_(options) {}

  ScreenReading Read() {
    Walk(root_);
    // Two captions drawn over each other: their glyphs share more than a sliver.
    for (size_t i = 0; i < captions_.size(); ++i)
      for (size_t j = i + 1; j < captions_.size(); ++j) {
        const Box shared = captions_[i].box.Intersect(captions_[j].box);
        const float smaller = std::min(captions_[i].box.area(), captions_[j].box.area());
        // Captions may share a little: a pair is reported from 4 pixels each way and about a fifth
        // of the smaller area. If the smaller is 100 by 20 (2000), a shared 30 by 20 (600) is
        // reported and 10 by 20 (200) is not.
        if (shared.empty() || shared.x1 - shared.x0 < 4 || shared.y1 - shared.y0 < 4 || shared.area() < 0.2f * smaller)
          continue;
        Add("overlap", PathOf(*captions_[i].object, root_) + " " + Quoted(captions_[i].text) + " and " +
                           PathOf(*captions_[j].object, root_) + " " + Quoted(captions_[j].text));
      }
    return std::move(reading_);
  }

 private:
  // Matches by object name alone, so one entry exempts every button of that name on the screen.
  bool LeftEmpty(const eng::SceneObject& object) const { return options_.leftEmpty.count(object.name()) != 0; }

  void Add(const char* check, std::string what) { reading_.findings.push_back({check, std::move(what)}); }

  void OffCanvas(const eng::SceneObject& object, const Box& box, const std::string& label) {
    constexpr float kSlack = 1;
    if (box.empty()) return;
    // One pixel of slack absorbs rounding: on a canvas 1280 wide, a right edge at 1280.8 passes
    // and one at 1282 is reported.
    if (box.x0 < -kSlack || box.y0 < -kSlack || box.x1 > options_.width + kSlack || box.y1 > options_.height + kSlack) {
      char where[96];
      std::snprintf(where, sizeof where, " at x %.0f..%.0f, y %.0f..%.0f", box.x0, box.x1, box.y0, box.y1);
      Add("off canvas", PathOf(object, root_) + " " + label + where);
    }
  }

  void ReadText(const eng::ui::Text& text) {
    if (!Visible(text) || !HasWords(text.text())) return;
    const Box box = DrawnBox(text);
    if (box.empty()) return;  // wholly clipped away by a mask (a list row scrolled out of view)
    const eng::SceneObject& object = text.sceneObject();
    // Counted only after the visibility, word and clipping tests, so the total equals the number
    // of captions kept for the overlap pass.
    ++reading_.texts;
    if (LooksLikeKey(text.text())) Add("raw key", PathOf(object, root_) + " shows " + Quoted(text.text()));
    OffCanvas(object, box, Quoted(text.text()));
    captions_.push_back({&object, text.text(), box});
  }

  // A picture that says what its button does (an icon, a card's own face), not one of the common frames,
  // grounds or marks: a framed button with a blank label, or a badge's dot, says nothing.
  static bool Pictured(const eng::Sprite& sprite) {
    // Pictures are told apart by sprite name; a sprite without a name cannot count as a caption.
    const std::string& name = sprite.name();
    for (std::string_view plain :
         {kButtonFrameSprite, kPanelFrameSprite, kPlainSprite, kBadgeSprite, kSparkSprite, kStampSprite})
      if (name == plain) return false;
    return !name.empty();
  }

  // A caption below the button (or on it): a text with words, or an image whose picture names it (an icon).
  static bool Captioned(const eng::SceneObject& object) {
    if (!object.activeInHierarchy()) return false;
    if (auto* text = object.GetComponent<eng::ui::Text>(); text && Visible(*text) && HasWords(text->text())) return true;
    if (auto* image = object.GetComponent<eng::ui::Image>();
        image && Visible(*image) && image->sprite() && Pictured(*image->sprite()))
      return true;
    // Searches depth first and stops at the first hit, so a label nested at any depth below the
    // button is enough.
    for (const auto& child : object.children())
      if (Captioned(*child)) return true;
    return false;
  }

  // Drawn at all: a graphic of its own or below it shows (a bare tap area shows nothing and needs no caption).
  static bool Drawn(const eng::SceneObject& object) {
    if (!object.activeInHierarchy()) return false;
    for (auto* graphic : object.GetComponents<eng::ui::Graphic>())
      if (Visible(*graphic)) return true;
    for (const auto& child : object.children())
      if (Drawn(*child)) return true;
    return false;
  }

  void ReadButton(const eng::ui::Button& button) {
    if (!button.isActiveAndEnabled()) return;
    const eng::SceneObject& object = button.sceneObject();
    if (!Drawn(object)) return;
    Box box = RectBox(object);
    // The masks come from the button's own graphic; a button without one keeps its full rect.
    if (auto* graphic = object.GetComponent<eng::ui::Graphic>())
      for (eng::RectTransform* clip : graphic->clippingRects())
        if (clip) box = box.Intersect(RectBox(clip->sceneObject()));
    if (box.empty()) return;
    // A button over (nearly) the whole canvas is the screen's tap area (a dim ground that closes it), not a
    // control that needs a caption.
    const bool tapArea = box.area() >= 0.9f * options_.width * options_.height;
    // On a 1000 by 500 canvas, a button becomes a tap area from about 450000 square pixels. Tap
    // areas and exempted buttons skip only this test and still go through the off-canvas one.
    if (!tapArea && !Captioned(object) && !LeftEmpty(object)) {
      std::string what = PathOf(object, root_);
      if (auto* image = object.GetComponent<eng::ui::Image>();
          image && image->sprite() && !image->sprite()->name().empty())
        what += " (its picture " + image->sprite()->name() + " names nothing)";
      Add("empty caption", what);
    }
    OffCanvas(object, box, "(button)");
  }

  void Walk(const eng::SceneObject& object) {
    // Returning here skips the whole subtree, so children of an inactive object or of one awaiting
    // destruction are not read.
    if (!object.activeSelf() || object.destroyPending()) return;
    for (auto* text : object.GetComponents<eng::ui::Text>()) ReadText(*text);
    for (auto* button : object.GetComponents<eng::ui::Button>()) ReadButton(*button);
    for (const auto& child : object.children()) Walk(*child);
  }

  const eng::SceneObject& root_;
  const CheckOptions& options_;
  ScreenReading reading_;
  std::vector<Caption> captions_;
};

}  // namespace

// Takes text for an unresolved key when it is ASCII letters and digits joined by single inner
// underscores: "deck_title" passes, while "Deck title", "DECK", "_deck" and "deck__title" do not.
bool LooksLikeKey(const std::string& text) {
  if (text.size() < 3) return false;
  bool joined = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const bool word = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (c == '_') {
      // The i == 0 test must come first, because it keeps text[i - 1] from reading before the
      // start.
      if (i == 0 || i + 1 == text.size() || text[i - 1] == '_') return false;
      joined = true;
    } else if (!word) {
      return false;
    }
  }
  return joined;
}

ScreenReading CheckScreen(const eng::SceneObject& root, const CheckOptions& options) {
  ScreenReading reading = Reader(root, options).Read();
  // Put in front of the other findings, so a screen without readable text says so first.
  if (reading.texts == 0) reading.findings.insert(reading.findings.begin(), {"no text", "no visible text with words"});
  return reading;
}

// Joins the findings with semicolons after the count, for example "3 texts; raw key: Panel/Title
// shows "deck_title"".
std::string Describe(const ScreenReading& reading) {
  std::string line = std::to_string(reading.texts) + " texts";
  if (reading.findings.empty()) return line + ", no findings";
  for (const Finding& f : reading.findings) line += "; " + f.check + ": " + f.what;
  return line;
}

}  // namespace Vantor::gallery
