#include "battle/rules/FieldLayouts.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "assets/PathUtility.h"
#include "battle/direction/animation/BattleDecorations.h"
#include "battle/direction/animation/BattleMinionAnimations.h"
#include "battle/direction/effects/Billboard.h"
#include "battle/rules/AttackCursor.h"
#include "battle/rules/BattleFieldStatusCount.h"
#include "battle/rules/BattleFieldStatusView.h"
#include "battle/rules/BattleTile.h"
#include "battle/rules/BattleTileAnimation.h"
#include "battle/rules/CameraTarget.h"
#include "battle/rules/FieldArrowAnimation.h"
#include "battle/rules/FieldAvatarFacade.h"
#include "battle/rules/FieldEventSystem.h"
#include "battle/rules/FieldFacade.h"
#include "battle/rules/FieldPermanentFacade.h"
#include "battle/rules/FieldRaycaster.h"
#include "battle/rules/FieldTileGrid.h"
#include "battle/screen/BattleMinionStatusView.h"
#include "battle/screen/RericTile.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/anim/ParticleSystem.h"
#include "platform/engine/anim/AnimatorController.h"
#include "platform/engine/anim/Renderer.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/LayerMask.h"
#include "platform/engine/render/Light.h"
#include "platform/engine/ui/Camera.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/gesture/Gesture.h"
#include "ui/layouts/WidgetLayouts.h"

namespace Vantor {

namespace {

constexpr float kAvatarEnterSeconds = 1.0f;
constexpr float kAvatarEnterHeight = 3.0f;
// The relic slots' columns, just inside the portrait view's edges.
constexpr float kRericX = 7.2f;
// World units per canvas unit of the field's status canvases, and their order: over the unit figures (3)
// the camera sees them from above.
constexpr float kStatusCanvasScale = 0.016f;
constexpr int kStatusCanvasOrder = 4;

// A status canvas of `size` canvas units on `parent` at `position`, turned to the camera.
eng::PrefabNode StatusCanvas(eng::PrefabNode parent, const char* name, eng::Vector2 size, eng::Vector3 position) {
  eng::PrefabNode node = parent.Child(name);
  node.Rect(eng::Anchor::MiddleCenter, {0, 0}, size);
  auto& canvas = node.Add<eng::ui::Canvas>();
  canvas.renderMode = eng::ui::RenderMode::WorldSpace;
  canvas.sortingOrder = kStatusCanvasOrder;
  node.Add<Billboard>();
  node.LocalPosition(position);
  node.LocalScale({kStatusCanvasScale, kStatusCanvasScale, kStatusCanvasScale});
  return node;
}

// World placement of a board coordinate: columns 2.25 apart, rows 1.3 apart, the own side (row 6) towards
// the camera's lower edge (negative z).
eng::Vector3 TileWorld(int32_t x, int32_t y) { return {(x - 2) * 2.25f, 0.0f, (3 - y) * 1.3f}; }

// A flat-topped hex of the given colour (transparent outside) over 2.8 world units; a ring keeps only its
// outer band, so the tile under it still shows.
std::shared_ptr<eng::Sprite> HexSprite(eng::Color32 colour, bool ring = false) {
  constexpr int kSize = 48;
  auto texture = eng::Texture2D::Create(kSize, kSize, "hex");
  const float r = kSize / 2.0f;
  auto inside = [](float dx, float dy, float radius) { return dy <= radius * 0.866f && dx <= radius - dy * 0.577f; };
  for (int py = 0; py < kSize; ++py)
    for (int px = 0; px < kSize; ++px) {
      const float dx = std::fabs(px + 0.5f - r), dy = std::fabs(py + 0.5f - r);
      const bool on = inside(dx, dy, r) && !(ring && inside(dx, dy, r * 0.78f));
      texture->SetPixel(px, py, on ? colour : eng::Color32(0, 0, 0, 0));
    }
  return eng::Sprite::Create(texture, eng::Rect(0, 0, kSize, kSize), {0.5f, 0.5f}, kSize / 2.8f);
}

// A standing figure in `colour` on a clear ground, one world unit square before its scale: a head over a body
// widening to the feet, each outlined darker, so that a unit reads as a figure rather than a block.
std::shared_ptr<eng::Sprite> FigureSprite(eng::Color32 colour) {
  constexpr int kSize = 32;
  const auto shade = [](eng::Color32 c, float f) {
    return eng::Color32(static_cast<uint8_t>(c.r * f), static_cast<uint8_t>(c.g * f), static_cast<uint8_t>(c.b * f), 255);
  };
  auto texture = eng::Texture2D::Create(kSize, kSize, "figure");
  for (int py = 0; py < kSize; ++py)
    for (int px = 0; px < kSize; ++px) {
      const float x = px + 0.5f - kSize / 2.0f, y = py + 0.5f;  // y from the feet up
      const float head = std::hypot(x, y - 25.0f);
      const float half = 13.0f - 5.0f * (y / 19.0f);  // the body's half width at this height
      eng::Color32 c(0, 0, 0, 0);
      if (head <= 6.0f) c = head > 4.8f ? shade(colour, 0.55f) : colour;
      else if (y <= 19.0f && std::fabs(x) <= half) c = (std::fabs(x) > half - 1.5f || y < 1.5f || y > 17.5f)
                                                         ? shade(colour, 0.55f)
                                                         : colour;
      texture->SetPixel(px, py, c);
    }
  return eng::Sprite::Create(texture, eng::Rect(0, 0, kSize, kSize), {0.5f, 0.5f}, static_cast<float>(kSize));
}

// An avatar's stand in `colour`, 32 x 40 texels (1 x 1.25 world units before its scale): a framed plate with
// the bust of a figure on it, light on the plate's darker ground, so that the tile reads as the avatar's rather
// than as a box of colour.
std::shared_ptr<eng::Sprite> StandSprite(eng::Color32 colour) {
  constexpr int kWidth = 32, kHeight = 40;
  const auto mix = [](eng::Color32 c, float f, uint8_t to) {
    const auto one = [f, to](uint8_t v) { return static_cast<uint8_t>(v + (to - v) * f); };
    return eng::Color32(one(c.r), one(c.g), one(c.b), 255);
  };
  const eng::Color32 frame = mix(colour, 0.6f, 20), ground = mix(colour, 0.3f, 30), bust = mix(colour, 0.6f, 245);
  auto texture = eng::Texture2D::Create(kWidth, kHeight, "stand");
  for (int py = 0; py < kHeight; ++py)
    for (int px = 0; px < kWidth; ++px) {
      const float x = px + 0.5f - kWidth / 2.0f, y = py + 0.5f;  // y from the plate's foot up
      const bool edge = px < 2 || py < 2 || px >= kWidth - 2 || py >= kHeight - 2;
      const bool head = std::hypot(x, y - 25.0f) <= 6.5f;
      const bool shoulders = y >= 2 && y <= 16.0f && std::hypot(x / 12.0f, (y - 2.0f) / 14.0f) <= 1.0f;
      texture->SetPixel(px, py, edge ? frame : (head || shoulders) ? bust : ground);
    }
  return eng::Sprite::Create(texture, eng::Rect(0, 0, kWidth, kHeight), {0.5f, 0.5f}, static_cast<float>(kWidth));
}

std::shared_ptr<eng::Sprite> PlainSprite(eng::Color32 colour, float worldSize) {
  auto texture = eng::Texture2D::Create(4, 4, "plain");
  for (int py = 0; py < 4; ++py)
    for (int px = 0; px < 4; ++px) texture->SetPixel(px, py, colour);
  return eng::Sprite::Create(texture, eng::Rect(0, 0, 4, 4), {0.5f, 0.5f}, 4.0f / worldSize);
}

// A sprite lying on the ground, facing up.
eng::anim::SpriteRenderer& GroundPicture(eng::PrefabNode& node, std::shared_ptr<eng::Sprite> sprite, float height,
                                         int order) {
  eng::PrefabNode picture = node.Child("Picture");
  picture.LocalPosition({0, height, 0});
  picture.transform().SetLocalRotation(eng::Quaternion::Euler(90, 0, 0));
  auto& renderer = picture.Add<eng::anim::SpriteRenderer>();
  renderer.sprite = std::move(sprite);
  renderer.sortingOrder = order;
  return renderer;
}

// The highlights a tile's animator bools show, each on a layer of its own: the parts under the tile (the
// cursor) or under both colour sets (whichever set the tile shows).
struct TileHighlight {
  const char* parameter;
  const char* part;
  bool coloured;
};
constexpr TileHighlight kTileHighlights[] = {{"OnCursor", "Cursor", false},
                                             {"OnTarget", "Target", true},
                                             {"OnSelectTarget", "SelectTarget", true},
                                             {"OnAttackTarget", "AttackTarget", true}};

std::shared_ptr<eng::anim::AnimatorController> TileAnimator() {
  using eng::anim::AnimatedProperty;
  using eng::anim::AnimationClip;
  using eng::anim::AnimationCurve;
  using eng::anim::AnimatorConditionMode;
  using eng::anim::AnimatorControllerParameterType;
  auto controller = eng::anim::AnimatorController::Create("BattleTile");
  for (const TileHighlight& h : kTileHighlights)
    controller->AddParameter(h.parameter, AnimatorControllerParameterType::Bool);
  controller->baseLayer().AddState("Idle");
  controller->baseLayer().defaultState = "Idle";
  for (const TileHighlight& h : kTileHighlights) {
    std::vector<std::string> paths;
    if (h.coloured) {
      paths = {std::string("YourColour/") + h.part, std::string("OpponentColour/") + h.part};
    } else {
      paths = {h.part};
    }
    auto& layer = controller->AddLayer(h.part);
    for (bool on : {false, true}) {
      auto clip = AnimationClip::Create(std::string(h.part) + (on ? "On" : "Off"), 0.1f, true);
      for (const std::string& path : paths)
        clip->SetCurve(path, AnimatedProperty::ObjectActive, AnimationCurve::Constant(on ? 1.0f : 0.0f));
      layer.AddState(on ? "On" : "Off", clip);
    }
    layer.defaultState = "Off";
    layer.AddTransition("Off", "On").When(AnimatorConditionMode::If, h.parameter);
    layer.AddTransition("On", "Off").When(AnimatorConditionMode::IfNot, h.parameter);
  }
  return controller;
}

template <class Target>
void BindGesture(kit::gesture::Gesture::GestureEvent& event, Target& target,
                 void (Target::*method)(kit::gesture::Gesture*)) {
  event.AddPersistentListener(eng::Ref<eng::Object>(&target),
                              [method](eng::Object& o, kit::gesture::Gesture& g, const kit::gesture::GestureEventArgs&) {
                                (static_cast<Target&>(o).*method)(&g);
                              });
}

// The highlight pictures over a tile, hidden until its animator shows them: the pointer's ring, and in each
// colour set the target, the selectable target and the attack target.
void HighlightParts(eng::PrefabNode& tile, eng::PrefabNode& your, eng::PrefabNode& opponent) {
  eng::PrefabNode cursor = tile.Child("Cursor").Active(false);
  GroundPicture(cursor, HexSprite(eng::Color32(255, 255, 255, 230), true), 0.03f, 2);
  struct Tint {
    const char* part;
    eng::Color32 your, opponent;
    bool ring;
  };
  const Tint tints[] = {{"Target", {120, 230, 120, 170}, {240, 110, 110, 170}, false},
                        {"SelectTarget", {250, 230, 90, 230}, {250, 150, 60, 230}, true},
                        {"AttackTarget", {255, 70, 50, 200}, {255, 70, 50, 200}, false}};
  for (const Tint& t : tints) {
    eng::PrefabNode own = your.Child(t.part).Active(false);
    GroundPicture(own, HexSprite(t.your, t.ring), 0.02f, 2);
    eng::PrefabNode other = opponent.Child(t.part).Active(false);
    GroundPicture(other, HexSprite(t.opponent, t.ring), 0.02f, 2);
  }
}

// The parts every tile has: its record, highlight with both colour sets, side markers, summon guides, the
// collider the attack drag finds (with the tap and drag gestures) and its picture. Its taps go to the grid.
BattleTile& TileParts(eng::PrefabNode& node, int32_t x, int32_t y, BattleTileType type, FieldTileGrid& grid,
                      const std::shared_ptr<eng::anim::AnimatorController>& controller) {
  auto& tile = node.Add<BattleTile>();
  tile.SetTileData(BattleTileData(x, y, type));
  tile.SetFace(type == BattleTileType::Player);
  node.Add<eng::anim::Animator>().SetController(controller);
  auto& animation = node.Add<BattleTileAnimation>();
  tile.m_Animation = &animation;
  eng::PrefabNode your = node.Child("YourColour").Active(false);
  eng::PrefabNode opponent = node.Child("OpponentColour").Active(false);
  HighlightParts(node, your, opponent);
  animation.m_YourObjects.emplace_back(&your.object());
  animation.m_OpponentObjects.emplace_back(&opponent.object());
  // Side markers under a unit and the summon guides: rings in the side's or the guide's colour.
  auto ringed = [&node](const char* name, eng::Color32 colour) {
    eng::PrefabNode part = node.Child(name).Active(false);
    GroundPicture(part, HexSprite(colour, true), 0.01f, 2);
    return &part.object();
  };
  tile.m_YourObjects.emplace_back(ringed("YourMarker", eng::Color32(90, 220, 120, 255)));
  tile.m_OpponentObjects.emplace_back(ringed("OpponentMarker", eng::Color32(235, 80, 80, 255)));
  tile.m_AllianceGuide = ringed("AllianceGuide", eng::Color32(110, 200, 255, 255));
  tile.m_PincerGuide = ringed("PincerGuide", eng::Color32(255, 160, 60, 255));
  tile.m_AllianceAndPincerGuide = ringed("AllianceAndPincerGuide", eng::Color32(220, 120, 255, 255));
  tile.m_RericImageAnchor = &node.Child("RericImageAnchor").transform();
  tile.m_OnTap.AddPersistentListener(eng::Ref<eng::Object>(&grid), [](eng::Object& o, BattleTileData data) {
    static_cast<FieldTileGrid&>(o).OnSelectTile(data);
  });
  eng::PrefabNode collider = node.Child("Collider");
  collider.Layer(eng::physics::LayerMask::NameToLayer("Chara")).Tag("Battle/Field");
  collider.Add<eng::physics::BoxCollider>().size = {2.0f, 0.2f, 2.0f};
  BindGesture(collider.Add<kit::gesture::TapGesture>().tapped, tile, &BattleTile::OnTap);
  auto& drag = collider.Add<kit::gesture::TransformGesture>();
  BindGesture(drag.transformStarted, tile, &BattleTile::OnTransformStart);
  BindGesture(drag.transformed, tile, &BattleTile::OnTransform);
  BindGesture(drag.transformCompleted, tile, &BattleTile::OnTransformComplete);
  const bool face = type == BattleTileType::Player;
  GroundPicture(node, HexSprite(face ? eng::Color32(200, 170, 90, 255) : eng::Color32(90, 150, 200, 255)), 0.0f, 1);
  return tile;
}

// "Enter" drops the avatar root in from above and reports its end; "Show" puts it in place at once.
std::shared_ptr<eng::anim::AnimatorController> AvatarEnterAnimator() {
  using eng::anim::AnimatedProperty;
  using eng::anim::AnimationCurve;
  using eng::anim::AnimatorConditionMode;
  using eng::anim::AnimatorControllerParameterType;
  auto controller = eng::anim::AnimatorController::Create("FieldAvatar");
  controller->AddParameter(FieldAvatarAnimation::kEnterTrigger, AnimatorControllerParameterType::Trigger);
  controller->AddParameter(FieldAvatarAnimation::kShowTrigger, AnimatorControllerParameterType::Trigger);
  auto enter = eng::anim::AnimationClip::Create("Enter", kAvatarEnterSeconds);
  enter->SetCurve("", AnimatedProperty::LocalPositionY, AnimationCurve::Linear(0, kAvatarEnterHeight, kAvatarEnterSeconds, 0));
  enter->AddEvent(kAvatarEnterSeconds, "OnPlayEnterFinished");
  auto show = eng::anim::AnimationClip::Create("Show", 0.1f);
  show->SetCurve("", AnimatedProperty::LocalPositionY, AnimationCurve::Constant(0));
  auto& layer = controller->baseLayer();
  layer.AddState("Wait");
  layer.AddState("Enter", enter);
  layer.AddState("Show", show);
  layer.defaultState = "Wait";
  layer.AddAnyStateTransition("Enter").When(AnimatorConditionMode::If, FieldAvatarAnimation::kEnterTrigger);
  layer.AddAnyStateTransition("Show").When(AnimatorConditionMode::If, FieldAvatarAnimation::kShowTrigger);
  return controller;
}

FieldAvatarFacade& AvatarPlace(eng::PrefabNode& node, bool isOpponent) {
  auto& facade = node.Add<FieldAvatarFacade>();
  facade.m_IsOpponent = isOpponent;
  eng::PrefabNode root = node.Child("AvatarRoot");
  root.Add<eng::anim::Animator>().SetController(AvatarEnterAnimator());
  facade.m_AvatarAnimation = &root.Add<FieldAvatarAnimation>();
  auto& color = root.Add<FieldAvatarColor>();
  color.m_TargetCanvasGroup = &root.Add<eng::ui::CanvasGroup>();
  facade.m_AvatarColor = &color;
  eng::PrefabNode anchor = root.Child("AvatarAnchor");
  anchor.LocalPosition({0, 0.5f, 0});
  facade.m_AvatarRoot = &root.transform();
  facade.m_AvatarAnchor = &anchor.transform();
  // The status panel stands on a canvas of its own beside the avatar (the right of the board's end),
  // turned to the camera.
  eng::PrefabNode uiLayer = StatusCanvas(node, "UILayer", {240, 120}, {3.6f, 0.3f, isOpponent ? 1.0f : -1.0f});
  facade.m_UILayer = &uiLayer.transform();
  facade.m_TargetCursorLayer = &node.Child("TargetCursorLayer").transform();
  facade.m_MinionAnchor = &node.Child("MinionAnchor").transform();
  return facade;
}

// The fourteen tiles of the standard board, row by row.
struct BoardRow {
  int32_t y;
  std::vector<int32_t> xs;
};
const std::vector<BoardRow>& StandardRows() {
  static const std::vector<BoardRow> rows{{0, {2}},       {1, {1, 3}}, {2, {0, 2, 4}}, {3, {1, 3}},
                                          {4, {0, 2, 4}}, {5, {1, 3}}, {6, {2}}};
  return rows;
}

eng::ui::Text& StatusText(eng::PrefabNode parent, const char* name, eng::Vector2 at, int fontSize = 28) {
  eng::PrefabNode node = parent.Child(name);
  node.Rect(eng::Anchor::MiddleCenter, at, {fontSize * 60.0f / 28, fontSize * 40.0f / 28});
  auto& text = layouts::OutlinedLabel(node);
  text.SetFontSize(fontSize);
  text.SetText("0");
  return text;
}

constexpr int kPlayerCaptionFontSize = 28;

// A fixed caption over a number of the status panel.
void StatusCaption(eng::PrefabNode parent, const char* name, eng::Vector2 at, const char* caption) {
  eng::PrefabNode node = parent.Child(name);
  node.Rect(eng::Anchor::MiddleCenter, at, {90, 36});
  auto& text = layouts::OutlinedLabel(node);
  text.SetFontSize(kPlayerCaptionFontSize);
  text.SetText(caption);
}

BattleFieldStatusCount& StatusNumber(eng::PrefabNode parent, const char* name, eng::Vector2 at, int fontSize) {
  eng::PrefabNode node = parent.Child(name);
  node.Rect(eng::Anchor::MiddleCenter, at, {fontSize * 60.0f / 28, fontSize * 40.0f / 28});
  auto& count = node.Add<BattleFieldStatusCount>();
  count.m_Default = &StatusText(node, "Default", {0, 0}, fontSize);
  count.m_Damage = &StatusText(node, "Damage", {0, 0}, fontSize);
  count.m_Buff = &StatusText(node, "Buff", {0, 0}, fontSize);
  count.m_Debuff = &StatusText(node, "Debuff", {0, 0}, fontSize);
  return count;
}

// A unit's power and toughness over its figure, large enough to read from the field camera (a card face's
// corner digits at hand size).
constexpr int kMinionStatusFontSize = 44;
constexpr int kPlayerStatusFontSize = 42;

void BuildMinionStatus(eng::PrefabBuilder& b) {
  eng::PrefabNode root = b.Root("minionstatus");
  root.Rect(eng::Anchor::MiddleCenter, {0, 0}, {220, 70});
  auto& view = root.Add<BattleMinionStatusView>();
  view.m_CanvasGroup = &root.Add<eng::ui::CanvasGroup>();
  view.m_Power = &StatusNumber(root, "Power", {-60, 0}, kMinionStatusFontSize);
  view.m_Toughness = &StatusNumber(root, "Toughness", {60, 0}, kMinionStatusFontSize);
}

void BuildPlayerStatus(eng::PrefabBuilder& b, const char* name) {
  // The avatar's numbers in the units' type (they stood a third smaller, under 12 pixels on the runs' pictures).
  eng::PrefabNode root = b.Root(name);
  root.Rect(eng::Anchor::MiddleCenter, {0, 0}, {360, 200});
  auto& view = root.Add<BattleFieldStatusView>();
  view.m_CanvasGroup = &root.Add<eng::ui::CanvasGroup>();
  view.powerText = &StatusText(root, "Power", {-135, 35}, kPlayerStatusFontSize);
  eng::PrefabNode toughness = root.Child("Toughness");
  toughness.Rect(eng::Anchor::MiddleCenter, {-45, 35}, {90, 60});
  view.m_ToughnessAnchor = &toughness.transform();
  view.hpText = &StatusText(toughness, "HP", {0, 0}, kPlayerStatusFontSize);
  eng::PrefabNode mana = root.Child("ManaDisplay");
  mana.Rect(eng::Anchor::MiddleCenter, {90, 35}, {180, 60});
  view.m_ManaDisplayAnchor = &mana.transform();
  view.manaText = &StatusText(mana, "Mana", {-45, 0}, kPlayerStatusFontSize);
  view.manaMaxText = &StatusText(mana, "ManaMax", {45, 0}, kPlayerStatusFontSize);
  StatusCaption(mana, "Slash", {0, 0}, "/");
  StatusCaption(root, "PowerCaption", {-135, 84}, "ATK");
  StatusCaption(root, "HPCaption", {-45, 84}, "HP");
  StatusCaption(root, "ManaCaption", {90, 84}, "Mana");
  eng::PrefabNode gauge = root.Child("ManaGauge");
  gauge.Rect(eng::Anchor::MiddleCenter, {90, -20}, {180, 24});
  view.manaGauge = &gauge.Add<BattleManaGauge>();
  eng::PrefabNode secret = root.Child("Secret");
  secret.Rect(eng::Anchor::MiddleCenter, {-135, -50}, {60, 60});
  view.m_SecretAnchor = &secret.transform();
  StatusText(secret, "Mark", {0, 0}, kPlayerStatusFontSize).SetText("S");
}

// A character stand: the avatar's picture lying on its tile, its top towards the far side (so the
// opponent's, mirrored along its y axis, faces the other way), seen whole by the field camera from above.
void BuildCharaStand(eng::PrefabBuilder& b, int32_t assetId) {
  eng::PrefabNode root = b.Root("charstand" + std::to_string(assetId));
  eng::PrefabNode picture = root.Child("Stand");
  picture.transform().SetLocalRotation(eng::Quaternion::Euler(90, 0, 0));
  picture.LocalScale({1.6f, 1.6f, 1.0f});  // 1.6 x 2.0 world units
  const auto shade = static_cast<uint8_t>(120 + (assetId * 37) % 120);
  auto& renderer = picture.Add<eng::anim::SpriteRenderer>();
  renderer.sprite = StandSprite(eng::Color32(shade, 140, 220, 255));
  renderer.sortingOrder = 2;
}

// A dot of a drag arrow's prediction line.
void BuildArrowDot(eng::PrefabBuilder& b) {
  eng::PrefabNode root = b.Root("ArrowDist");
  root.Rect(eng::Anchor::MiddleCenter, {0, 0}, {12, 12});
  root.Add<eng::ui::CanvasGroup>();
  root.Add<eng::ui::Image>();
}

// A burst of particles under `parent` that waits to be played, with the component that plays it.
template <class Player>
Player& Burst(eng::PrefabNode parent, const char* name, float lifetime) {
  eng::PrefabNode node = parent.Child(name);
  auto& particles = node.Add<eng::anim::ParticleSystem>();
  particles.duration = lifetime;
  particles.startLifetime = lifetime;
  particles.loop = false;
  particles.playOnAwake = false;
  return node.Add<Player>();
}

// A unit's view: the figure (a standing picture facing the camera) with the collider the attack drag and
// the gestures find, the simple shadow, the canvas of the unit's panel and cursors, and its appearance (the
// figure rises, its burst plays and the battle camera shakes) and territory effect.
void BuildPermanentFigure(eng::PrefabBuilder& b, const std::string& name, eng::Color32 colour, eng::Vector3 size) {
  eng::PrefabNode root = b.Root(name);
  auto& facade = root.Add<FieldPermanentFacade>();
  eng::PrefabNode actor = root.Child("Actor");
  facade.m_ActorTransform = &actor.transform();
  facade.m_ActorAnimation = &actor.Add<ActorAnimation>();
  facade.m_ActorColor = &actor.Add<ActorColor>();
  eng::PrefabNode figure = actor.Child("Figure");
  figure.LocalPosition({0, size.y / 2, 0});
  figure.LocalScale({size.x, size.y, 1});
  auto& picture = figure.Add<eng::anim::SpriteRenderer>();
  picture.sprite = FigureSprite(colour);
  picture.sortingOrder = 3;
  figure.Add<Billboard>();
  eng::PrefabNode chara = actor.Child("Chara");
  chara.Layer(eng::physics::LayerMask::NameToLayer("Chara")).Tag("Battle/Field");
  chara.LocalPosition({0, size.y / 2, 0});
  chara.Add<eng::physics::BoxCollider>().size = size;
  auto bind = [&facade](kit::gesture::Gesture::GestureEvent& event,
                        void (FieldPermanentFacade::*method)(kit::gesture::Gesture&)) {
    event.AddPersistentListener(
        eng::Ref<eng::Object>(&facade),
        [method](eng::Object& o, kit::gesture::Gesture& g, const kit::gesture::GestureEventArgs&) {
          (static_cast<FieldPermanentFacade&>(o).*method)(g);
        });
  };
  bind(chara.Add<kit::gesture::TapGesture>().tapped, &FieldPermanentFacade::OnTapped);
  auto& drag = chara.Add<kit::gesture::TransformGesture>();
  bind(drag.transformStarted, &FieldPermanentFacade::OnTransformStart);
  bind(drag.transformed, &FieldPermanentFacade::OnTransform);
  bind(drag.transformCompleted, &FieldPermanentFacade::OnTransformComplete);

  eng::PrefabNode shadow = root.Child("Shadow");
  facade.m_ShadowObj = &shadow.object();
  facade.m_SpriteRendererShadow = &GroundPicture(shadow, PlainSprite(eng::Color32(0, 0, 0, 110), size.x), 0.02f, 2);
  // The stand-in figure has no skeleton, so its shadows have nothing to follow and the picture stays put; a
  // skeletal figure's asset gives them its renderer and leg bones.
  auto& objectShadow = shadow.Add<SkelObjectShadow>();
  objectShadow.m_SpriteRenderer = facade.m_SpriteRendererShadow;
  facade.m_SkelObjShadow = &objectShadow;
  facade.m_SkelLegShadow = &shadow.Add<SkelLegShadow>();

  eng::PrefabNode canvasNode = StatusCanvas(root, "Canvas", {200, 120}, {0, size.y + 0.4f, 0});
  facade.m_CanvasTransform = &canvasNode.rect();

  auto& appear = root.Add<BattleMinionAppear>();
  appear.skelObject = &figure.transform();
  appear.particle = &Burst<ParticleBase>(root, "AppearEffect", 0.8f);
  auto& territory = root.Add<BattleMinionTerritoryEffect>();
  territory.skelObject = &figure.transform();
  territory.particle = &Burst<ParticleBase>(root, "TerritoryEffect", 1.0f);
}

// A relic's mark on the board tile it was played on.
void BuildRericMarker(eng::PrefabBuilder& b, const std::string& name) {
  eng::PrefabNode root = b.Root(name);
  GroundPicture(root, HexSprite(eng::Color32(230, 200, 90, 160)), 0.03f, 2);
}

// A builder whose whole template lies in the field's world.
eng::PrefabRegistry::Builder InField(eng::PrefabRegistry::Builder build) {
  return [build = std::move(build)](eng::PrefabBuilder& b) {
    build(b);
    if (eng::SceneObject* root = b.root()) PutOnFieldLayer(*root);
  };
}

}  // namespace

void PutOnFieldLayer(eng::SceneObject& root) {
  const int layer = eng::physics::LayerMask::NameToLayer("Chara");
  std::vector<eng::SceneObject*> open{&root};
  while (!open.empty()) {
    eng::SceneObject* o = open.back();
    open.pop_back();
    if (o->layer == 0) o->layer = layer;
    for (const auto& child : o->children()) open.push_back(child.get());
  }
}

std::string StandardFieldPath() { return PathUtility::GetBattleBg(101); }

void BuildFieldBackground(eng::PrefabBuilder& b, const std::string& name, float limitX) {
  eng::PrefabNode root = b.Root(name);
  auto& facade = root.Add<FieldFacade>();
  facade.m_FieldEventSystem = &root.Add<FieldEventSystem>();

  eng::PrefabNode light = root.Child("Light");
  light.transform().SetLocalRotation(eng::Quaternion::Euler(50, -30, 0));
  auto& lamp = light.Add<eng::Light>();
  lamp.intensity = 1.0f;
  facade.m_Light = &lamp;

  // The rig looks a little below the board's middle and near enough that the board with its relic slots
  // fills the portrait width between the two players' HUD bands.
  eng::PrefabNode rig = root.Child("CameraTarget");
  rig.LocalPosition({0, 0, kStandardRigLookZ});
  auto& cameraTarget = rig.Add<CameraTarget>();
  cameraTarget.SetDistance(kStandardRigDistance);
  facade.m_CameraTarget = &cameraTarget;
  // The camera is the rig's sibling: the rig's placement mirrors its own scale.
  eng::PrefabNode cameraNode = root.Child("FieldCamera");
  auto& camera = cameraNode.Add<eng::Camera>();
  camera.fieldOfView = 60.0f;
  camera.farClipPlane = 200.0f;
  camera.clearFlags = eng::CameraClearFlags::SolidColor;
  camera.backgroundColor = eng::Color(0.05f, 0.05f, 0.08f, 1.0f);
  cameraNode.Add<FieldRaycaster>();
  cameraTarget.m_TargetCamera.emplace_back(&camera);
  // The grey scale of the direction: off until a rate is set.
  cameraNode.Add<StoryBgImageEffect>().m_ImageEffect =
      eng::Material::Create("ImageEffect/StoryBgFilter", "FieldImageEffect");
  cameraTarget.m_ImageEffectController = &cameraNode.Add<StoryBgImageEffectController>();

  root.Child("ActionLocator").Add<FieldActionLocator>();

  eng::PrefabNode background = root.Child("BackGround");
  background.Layer(eng::physics::LayerMask::NameToLayer("Background")).Tag("Battle/BackGround");
  background.LocalPosition({0, -0.1f, 0});
  background.Add<eng::physics::BoxCollider>().size = {24.0f, 0.1f, 40.0f};
  auto& tap = background.Add<kit::gesture::TapGesture>();
  tap.tapped.AddPersistentListener(eng::Ref<eng::Object>(&facade),
                                   [](eng::Object& target, kit::gesture::Gesture& gesture,
                                      const kit::gesture::GestureEventArgs&) {
                                     static_cast<FieldFacade&>(target).OnTapField(gesture);
                                   });
  eng::PrefabNode ground = background.Child("Ground");
  ground.transform().SetLocalRotation(eng::Quaternion::Euler(90, 0, 0));
  auto& groundRenderer = ground.Add<eng::anim::SpriteRenderer>();
  groundRenderer.sprite = PlainSprite(eng::Color32(40, 90, 50, 255), 1.0f);
  ground.LocalScale({24.0f, 40.0f, 1.0f});

  // Where a released spell counts as played on the board: the board's span, under the ground, so that a tap
  // or a drag still finds the tile or the ground first and a card's ray meets it through either.
  eng::PrefabNode spellArea = root.Child("SpellUseArea");
  spellArea.Layer(eng::physics::LayerMask::NameToLayer("Chara")).Tag("Battle/SpellUseArea");
  spellArea.LocalPosition({0, -0.4f, 0});
  spellArea.Add<eng::physics::BoxCollider>().size = {12.0f, 0.1f, 10.6f};
  // The area's magic circle, lying on the board and turning without end while the field stands; it draws
  // nothing until a skin gives it a picture.
  eng::PrefabNode circle = root.Child("SpellAttackArea");
  circle.LocalPosition({0, 0.01f, 0});
  auto& areaEffect = circle.Add<BattleSpelAttackAreaEffect>();
  areaEffect.magicCircle = &circle.Child("MagicCircle").object();

  eng::PrefabNode gameNode = root.Child("FieldGame");
  auto& game = gameNode.Add<FieldGame>();
  auto& grid = gameNode.Add<FieldTileGrid>();
  game.m_Grid = &grid;
  eng::PrefabNode limitL = gameNode.Child("CameraUnderLimitL");
  limitL.LocalPosition({-limitX, 0, -4.0f});
  eng::PrefabNode limitR = gameNode.Child("CameraUnderLimitR");
  limitR.LocalPosition({limitX, 0, -4.0f});
  game.m_CameraUnderLimitL = &limitL.transform();
  game.m_CameraUnderLimitR = &limitR.transform();

  const auto controller = TileAnimator();
  for (const BoardRow& row : StandardRows())
    for (int32_t x : row.xs) {
      const bool opponentFace = row.y == 0, ownFace = row.y == 6;
      const bool face = opponentFace || ownFace;
      eng::PrefabNode node = gameNode.Child(face ? (ownFace ? "PlayerFace" : "OpponentFace")
                                                 : "Tile" + std::to_string(x) + std::to_string(row.y));
      node.LocalPosition(TileWorld(x, row.y));
      BattleTile& tile =
          TileParts(node, x, row.y, face ? BattleTileType::Player : BattleTileType::Field, grid, controller);
      grid.m_Tiles.emplace_back(&tile);
      if (ownFace) game.m_PlayerFace = &AvatarPlace(node, false);
      if (opponentFace) game.m_OpponentFace = &AvatarPlace(node, true);
    }

  for (bool opponent : {false, true})
    for (int32_t i = 0; i < 4; ++i) {
      eng::PrefabNode slot =
          gameNode.Child(std::string(opponent ? "OpponentReric" : "PlayerReric") + std::to_string(i));
      slot.LocalPosition({(i < 2 ? -kRericX : kRericX), 0.0f, (opponent ? 1.0f : -1.0f) * (1.3f + 2.6f * (i % 2))});
      auto& reric = slot.Add<RericTile>();
      reric.m_IsOpponent = opponent;
      reric.m_Index = i;
      slot.Add<eng::anim::Animator>().SetController(controller);
      reric.m_Animation = &slot.Add<BattleTileAnimation>();
      eng::PrefabNode slotYour = slot.Child("YourColour").Active(false);
      eng::PrefabNode slotOpponent = slot.Child("OpponentColour").Active(false);
      HighlightParts(slot, slotYour, slotOpponent);
      reric.m_Animation->m_YourObjects.emplace_back(&slotYour.object());
      reric.m_Animation->m_OpponentObjects.emplace_back(&slotOpponent.object());
      // The slot's own hit area, tapped for a relic choice; not a drop place for a card.
      eng::PrefabNode slotCollider = slot.Child("Collider");
      slotCollider.Layer(eng::physics::LayerMask::NameToLayer("Chara")).Tag("Battle/Reric");
      slotCollider.Add<eng::physics::BoxCollider>().size = {2.0f, 0.2f, 2.0f};
      BindGesture(slotCollider.Add<kit::gesture::TapGesture>().tapped, reric, &RericTile::OnTap);
      reric.m_YourObjects.emplace_back(&slot.Child("YourMarker").Active(false).object());
      reric.m_OpponentObjects.emplace_back(&slot.Child("OpponentMarker").Active(false).object());
      reric.m_OnTap.AddPersistentListener(eng::Ref<eng::Object>(&grid), [](eng::Object& o, bool isOpponent, int32_t index) {
        static_cast<FieldTileGrid&>(o).OnSelectRericTile(isOpponent, index);
      });
      GroundPicture(slot, HexSprite(opponent ? eng::Color32(190, 80, 80, 255) : eng::Color32(80, 190, 110, 255)),
                    0.0f, 1);
      grid.m_RericTiles.emplace_back(&reric);
    }

  eng::PrefabNode layout = root.Child("CharacterLayout");
  facade.m_CharacterLayout = &layout.transform();
  facade.m_FieldGame = &game;
  PutOnFieldLayer(root.object());
}

void RegisterFieldLayouts(eng::PrefabRegistry& registry) {
  RegisterAttackCursorLayout(registry);
  registry.Add(StandardFieldPath(), [](eng::PrefabBuilder& b) { BuildFieldBackground(b, "background101", 6.0f); });
  registry.Add(PathUtility::GetFieldPermanentUtility("minionstatus"), InField(BuildMinionStatus));
  registry.Add(PathUtility::GetBattlePermanent(kStandInMinionImage), InField([](eng::PrefabBuilder& b) {
    BuildPermanentFigure(b, "permanent" + std::to_string(kStandInMinionImage), eng::Color32(210, 120, 70, 255),
                         {1.2f, 1.8f, 0.6f});
  }));
  registry.Add(PathUtility::GetBattlePermanent(kStandInRelicImage), InField([](eng::PrefabBuilder& b) {
    BuildPermanentFigure(b, "permanent" + std::to_string(kStandInRelicImage), eng::Color32(120, 170, 230, 255),
                         {0.9f, 1.2f, 0.6f});
  }));
  registry.Add(PathUtility::GetRericTile(kStandInRelicImage), InField([](eng::PrefabBuilder& b) {
                 BuildRericMarker(b, "rerictile" + std::to_string(kStandInRelicImage));
               }));
  registry.Add(PathUtility::GetFieldPermanentUtility("playerstatus"),
               InField([](eng::PrefabBuilder& b) { BuildPlayerStatus(b, "playerstatus"); }));
  registry.Add(PathUtility::GetFieldPermanentUtility("opponentstatus"),
               InField([](eng::PrefabBuilder& b) { BuildPlayerStatus(b, "opponentstatus"); }));
  for (int32_t assetId = 1; assetId <= kStandInStands; ++assetId)
    registry.Add(PathUtility::GetCharaStandPrefabPath(assetId),
                 [assetId](eng::PrefabBuilder& b) { BuildCharaStand(b, assetId); });
  registry.Add(FieldArrowAnimation::kDotPath, BuildArrowDot);
}

}  // namespace Vantor
