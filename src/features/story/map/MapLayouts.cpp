/*
 * Builds the story map and the world selector as code-made prefabs and registers them under their
 * paths. Each builder walks a JSON parameter block, creates nodes, adds components and stores
 * references between them, so the views find their cameras, labels and buttons already connected.
 * The small readers at the top turn a missing or mistyped value into a fallback, which lets the
 * builders run on an empty block. The map is laid out from camera to worlds, areas and pins, with
 * one animator controller shared by the pins of a map; the selector fills the button slots of its
 * view and routes taps back to it.
 */
#include "features/story/map/MapLayouts.h"

#include <string>

#include "features/story/map/MapSettings.h"
#include "features/story/map/MapView.h"
#include "features/story/map/WorldSelectView.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/anim/AnimatorController.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/ui/Camera.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "ui/effects/MapImageEffectGaussianController.h"
#include "ui/layouts/ReadableLayouts.h"
#include "ui/layouts/WindowLayouts.h"
#include "ui/widgets/UIGrayScaleCanvasGroup.h"

namespace Vantor::layouts {

namespace {

using nlohmann::json;
using Story::PinAnimation;

// The cap counts for each list by itself, so nested lists multiply: up to 64 worlds, each with 64
// areas of 64 pins.
constexpr size_t kMaxMapEntries = 64;

// Integers count as numbers here, so 3 reads as 3.0f, while the string "3" gives the fallback.
float MapNumber(const json& j, const char* key, float fallback) {
  if (!j.is_object()) return fallback;
  auto it = j.find(key);
  return it != j.end() && it->is_number() ? it->get<float>() : fallback;
}

// Stricter than MapNumber: a value written as 2.0 is a floating-point number in JSON and gives the
// fallback.
int32_t MapInt(const json& j, const char* key, int32_t fallback) {
  if (!j.is_object()) return fallback;
  auto it = j.find(key);
  return it != j.end() && it->is_number_integer() ? it->get<int32_t>() : fallback;
}

// Absent and mistyped text both come back empty, so a caller can't tell them from an empty string.
std::string MapText(const json& j, const char* key) {
  if (!j.is_object()) return {};
  auto it = j.find(key);
  return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The objects of a list under `key` (at most kMaxMapEntries of them).
std::vector<const json*> MapList(const json& j, const char* key) {
  // The pointers lead into `j` itself: it must outlive the returned list and stay unchanged while
  // the list is in use.
  std::vector<const json*> out;
  if (!j.is_object()) return out;
  auto it = j.find(key);
  if (it == j.end() || !it->is_array()) return out;
  for (const json& entry : *it) {
    if (out.size() == kMaxMapEntries) break;
    // Entries of any kind are passed on, so the kind is checked later: the readers of integer
    // lists test each entry, and the Map helpers fall back when an entry is not an object.
    out.push_back(&entry);
  }
  return out;
}

// The pins' parameters only: the pins' motion belongs to their clips, which the map leaves to its art.
std::shared_ptr<eng::anim::AnimatorController> PinAnimator() {
  using eng::anim::AnimatorControllerParameterType;
  auto controller = eng::anim::AnimatorController::Create("MapPin");
  // The names come from PinAnimation's own constants, whose hashes it uses to drive the animator.
  // A parameter renamed on one side only would no longer be reached.
  controller->AddParameter(PinAnimation::delay, AnimatorControllerParameterType::Float);
  for (const std::string* trigger : {&PinAnimation::appear, &PinAnimation::disapear, &PinAnimation::focusIn,
                                     &PinAnimation::focusOut})
    controller->AddParameter(*trigger, AnimatorControllerParameterType::Trigger);
  controller->baseLayer().AddState("Idle");
  return controller;
}

// `size` is the default for a block without a numeric "size": 10 for the whole map, 3 for a pin.
// The returned component belongs to the new node, and callers keep a reference to it.
Story::CameraTarget& TargetNode(eng::PrefabNode parent, const json& params, float size) {
  eng::PrefabNode node = parent.Child("CameraTarget");
  node.LocalPosition({MapNumber(params, "x", 0.0f), MapNumber(params, "y", 0.0f), 0.0f});
  auto& target = node.Add<Story::CameraTarget>();
  target.m_Size = MapNumber(params, "size", size);
  return target;
}

void BuildPin(eng::PrefabNode area, const json& params, int index,
              const std::shared_ptr<eng::anim::AnimatorController>& animator) {
  eng::PrefabNode node = area.Child("Pin" + std::to_string(index));
  node.LocalPosition({MapNumber(params, "x", 0.0f), MapNumber(params, "y", 0.0f), 0.0f});
  auto& pin = node.Add<Story::PinView>();
  // Entries that are not integers are skipped, so [4, "x", 6] leaves the pin with stages 4 and 6.
  for (const json* stage : MapList(params, "stages"))
    if (stage->is_number_integer()) pin.m_Stages.push_back({stage->get<int32_t>()});
  node.Add<eng::anim::Animator>().SetController(animator);
  // With no delay given, PinAnimation treats the delay as already over and writes 1 to the
  // animator.
  node.Add<PinAnimation>().m_DelayTime = MapNumber(params, "delay", 0.0f);
  // The camera target sits on the pin unless the parameters move it.
  json target = json::object();
  // The target is a child of the pin, whose node already carries x and y. Handing the pin's own
  // block to TargetNode would apply the offset twice: a pin at (2, 1) would get its target at (4,
  // 2) in the area.
  target["x"] = 0.0f;
  target["y"] = 0.0f;
  // Only the size is carried over from the pin's block; TargetNode still checks its kind, so a
  // size that is not a number ends as 3.
  if (params.is_object() && params.contains("size")) target["size"] = params["size"];
  pin.m_CameraTarget = &TargetNode(node, target, 3.0f);
  eng::PrefabNode label = node.Child("Label");
  label.Rect(eng::Anchor::MiddleCenter, {0.0f, -0.6f}, {3.0f, 0.5f});
  label.Add<eng::ui::Canvas>().renderMode = eng::ui::RenderMode::WorldSpace;
  // This component looks for the canvas on its own object and for the MapView among the parents,
  // so it has to sit on the same node as the canvas.
  label.Add<Story::AttachMapViewCamera>();
  eng::PrefabNode name = label.Child("StageName");
  name.Rect(eng::Anchor::StretchAll);
  pin.m_StageName = &name.Add<eng::ui::Text>();
}

eng::ui::Text& SelectorLabel(eng::PrefabNode parent, const std::string& name, const std::string& text = "") {
  eng::PrefabNode node = parent.Child(name);
  node.Rect(eng::Anchor::StretchAll);
  auto& label = node.Add<eng::ui::Text>();
  // Light type centred on the buttons' dark grounds.
  label.SetFontSize(30);
  label.SetAlignment(eng::ui::TextAnchor::MiddleCenter);
  // The label covers its ground, so it must not catch the taps meant for the button beneath.
  label.raycastTarget = false;
  if (!text.empty()) label.SetText(text);
  return label;
}

// The world buttons' ground: a deep teal, and the band their light names lie on over the world's picture.
const eng::Color kWorldButtonColor(0.14f, 0.36f, 0.38f, 1);
const eng::Color kWorldNameBandColor(0.06f, 0.12f, 0.14f, 0.82f);

// A world button: its world, label, grey group, active-state object and update mark with its text; a tap
// reaches the view through the button's attribute.
void WorldButton(eng::PrefabNode parent, const std::string& name, eng::Vector2 position, int32_t worldId,
                 eng::Ref<WorldSelectButtonViewItem>& slot) {
  eng::PrefabNode node = parent.Child(name);
  node.Rect(eng::Anchor::MiddleCenter, position, {560, 220});
  auto& image = node.Add<eng::ui::Image>();
  image.SetColor(kWorldButtonColor);
  auto& button = node.Add<eng::ui::Button>();
  auto& attr = node.Add<WorldSelectButtonAttr>();
  // The id travels with the attribute: a tap hands this component to OnSelectWorld, which is how
  // the view is told which button was hit.
  attr.m_WorldId = worldId;
  auto& item = node.Add<WorldSelectButtonViewItem>();
  item.m_Button = &button;
  item.m_ButtonImage = &image;
  item.m_Attr = &attr;
  item.m_GrayScaleGroup = &node.Add<UIGrayScaleCanvasGroup>();
  // The world's picture inside the button's rim, its name on a dark band along the picture's foot.
  eng::PrefabNode picture = node.Child("WorldImage");
  picture.Rect(eng::Anchor::StretchAll, {0, 0}, {-12, -12});
  auto& art = picture.Add<eng::ui::Image>();
  art.raycastTarget = false;
  item.m_WorldImage.m_Image = &art;
  eng::PrefabNode band = node.Child("NameBand");
  // Centred 40 up and 68 high, the band reaches from 6 to 74 above the button's bottom edge. It
  // thus starts at the foot of the picture, which is inset by 6 on each side.
  band.Rect(eng::Anchor::StretchBottom, {0, 40}, {-12, 68});
  layouts::Ground(band, "NameGround", kWorldNameBandColor);
  item.m_Label = &SelectorLabel(band, "Label");
  eng::PrefabNode active = node.Child("Active");
  active.Rect(eng::Anchor::StretchAll).Active(false);
  item.m_ActiveObject = &active.object();
  // The mark is a chip in the top right corner with its word on it, clear of the world's name.
  eng::PrefabNode mark = node.Child("UpdateMark");
  // With its centre 70 in and 34 down and a size of 120 by 48, the chip keeps 10 units from the
  // right and top edges.
  mark.Rect(eng::Anchor::TopRight, {-70, -34}, {120, 48}).Active(false);
  layouts::Ground(mark, "MarkGround", eng::Color(0.78f, 0.3f, 0.16f, 1));
  item.m_UpdateObj = &mark.object();
  eng::ui::Text& update = SelectorLabel(mark, "UpdateText");
  update.SetFontSize(22);
  // The text has a switch of its own besides the mark's. Both start inactive, so the word shows
  // only once both objects are on.
  update.sceneObject().SetActive(false);
  item.m_UpdateText = &update;
  // The view is searched from the tapped button at the time of the tap, so the handler captures no
  // pointer. The cast holds because the listener's target is the attribute passed here. Without a
  // WorldSelectView above the button, the tap does nothing.
  button.onClick.AddPersistentListener(eng::Ref<eng::Object>(&attr), [](eng::Object& target) {
    auto& tapped = static_cast<WorldSelectButtonAttr&>(target);
    if (auto* selector = tapped.sceneObject().GetComponentInParent<UI::WorldSelectView>(true)) selector->OnSelectWorld(&tapped);
  });
  slot = &item;
}

using ViewHandler = void (UI::WorldSelectView::*)();

// The handler is bound to the view directly, so it must be a method of WorldSelectView without
// arguments; WorldButton goes through its attribute instead because its tap has to carry a world
// id.
void SelectorButton(eng::PrefabNode parent, const std::string& name, eng::Anchor anchor, eng::Vector2 position,
                    UI::WorldSelectView& view, ViewHandler handler, const std::string& text) {
  eng::PrefabNode node = parent.Child(name);
  node.Rect(anchor, position, {160, 90});
  node.Add<eng::ui::Image>().SetColor(kButtonColor);
  node.Add<eng::ui::Button>().onClick.AddPersistentListener(view, handler);
  SelectorLabel(node, "Label", text);
}

}  // namespace

void BuildWorldSelector(eng::PrefabBuilder& builder, const json& params) {
  eng::PrefabNode root = WindowRoot(builder, "UIWorldSelector");
  root.Add<eng::anim::Animator>().SetController(StandardWindowAnimator());
  auto& view = root.Add<UI::WorldSelectView>();
  // The three worlds top to bottom; a bundle entry may name other worlds for them.
  int32_t ids[3] = {1, 2, 3};
  // Ids are taken by position, and an entry that is not an integer leaves the default in its
  // place: [5, "x", 7] gives 5, 2 and 7.
  const std::vector<const json*> named = MapList(params, "worldIds");
  for (size_t i = 0; i < named.size() && i < 3; ++i)
    if (named[i]->is_number_integer()) ids[i] = named[i]->get<int32_t>();
  // The centres are 260 apart and the buttons 220 high, which leaves a gap of 40 between them.
  WorldButton(root, "ZuzadaButton", {0, 300}, ids[0], view.m_ZuzadaButton);
  WorldButton(root, "RezaZuvavButton", {0, 40}, ids[1], view.m_RezaZuvavButton);
  WorldButton(root, "VuzidodButton", {0, -220}, ids[2], view.m_VuzidodButton);
  SelectorButton(root, "CloseButton", eng::Anchor::TopLeft, {100, -80}, view, &UI::WorldSelectView::OnPressClose, "Back");
  SelectorButton(root, "HelpButton", eng::Anchor::TopRight, {-100, -80}, view, &UI::WorldSelectView::OnPressSubTutorial,
                 "?");
}

void BuildStoryMap(eng::PrefabBuilder& builder, const json& params) {
  eng::PrefabNode root = builder.Root("StoryMap");
  auto& view = root.Add<Story::MapView>();

  eng::PrefabNode cameraNode = root.Child("MapCamera");
  // The camera stands off the plane z = 0 in which targets and pins are placed. MapView::Init
  // moves only x and y, so this depth stays.
  cameraNode.LocalPosition({0.0f, 0.0f, -10.0f});
  auto& camera = cameraNode.Add<eng::Camera>();
  // Zoom is done through orthographicSize, which MapView::Init takes from a CameraTarget's size,
  // so the camera has to be orthographic.
  camera.orthographic = true;
  camera.clearFlags = eng::CameraClearFlags::SolidColor;
  view.m_Camera = &camera;
  // MapCamera takes the camera from its own object when it is enabled, so it belongs on this node.
  cameraNode.Add<Story::MapCamera>();
  cameraNode.Add<MapImageEffectGaussian>().m_ImageEffect = eng::Material::Create("ImageEffect/Gaussian", "MapGaussian");
  cameraNode.Add<MapImageEffectGaussianController>();

  const json noCamera = json::object();
  // The key is checked first because operator[] on a const json must not be used with a missing
  // key. Both branches are existing objects, so the reference binds without a copy, and `noCamera`
  // has to stay a named variable.
  const json& cameraParams = params.is_object() && params.contains("camera") ? params["camera"] : noCamera;
  view.m_CameraTarget = &TargetNode(root, cameraParams, 10.0f);

  auto animator = PinAnimator();
  eng::PrefabNode worlds = root.Child("Worlds");
  for (const json* world : MapList(params, "worlds")) {
    // This id is what MapView::FindPinViews compares, as it does the area index below; a missing
    // one becomes 0. Entries sharing an id are all built, but the lookup stops at the first active
    // match.
    const int32_t worldId = MapInt(*world, "id", 0);
    eng::PrefabNode worldNode = worlds.Child("World" + std::to_string(worldId));
    auto& worldView = worldNode.Add<Story::WorldView>();
    worldView.m_Data.m_WorldId = worldId;
    worldView.m_Data.m_WorldName = MapText(*world, "name");
    for (const json* area : MapList(*world, "areas")) {
      const int32_t areaIndex = MapInt(*area, "index", 0);
      eng::PrefabNode areaNode = worldNode.Child("Area" + std::to_string(areaIndex));
      areaNode.Add<Story::AreaView>().m_Data.m_AreaIndex = areaIndex;
      int pinIndex = 0;
      // Numbering restarts in each area, so the names begin at Pin1. List order becomes hierarchy
      // order, the order in which FindPinViews returns the pins.
      for (const json* pin : MapList(*area, "pins")) BuildPin(areaNode, *pin, ++pinIndex, animator);
    }
  }
}

void RegisterMapLayouts(eng::PrefabRegistry& registry) {
  if (!registry.Contains("StoryMap"))
    registry.Add("StoryMap", [](eng::PrefabBuilder& b) { BuildStoryMap(b, b.params()); });
  // The fixed path gets an empty block: a map with its camera target at the origin, size 10, and
  // no worlds. The name above passes on the builder's own parameters instead.
  if (!registry.Contains(MapSettings::mapPrefabPath))
    registry.Add(MapSettings::mapPrefabPath, [](eng::PrefabBuilder& b) { BuildStoryMap(b, json::object()); });
  if (!registry.Contains("WorldSelector"))
    registry.Add("WorldSelector", [](eng::PrefabBuilder& b) { BuildWorldSelector(b, b.params()); });
  if (!registry.Contains(MapSettings::worldSelectPrefabPath))
    registry.Add(MapSettings::worldSelectPrefabPath, [](eng::PrefabBuilder& b) { BuildWorldSelector(b, json::object()); });
}

}  // namespace Vantor::layouts
