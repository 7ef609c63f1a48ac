/*
 * Builds the story scene's templates in code and registers them by name. The builders that take
 * parameters run them through StoryTemplateParams::Read first, which throws on bad values before a
 * node is made, and then put together nodes, plain coloured pictures and labels. The objects in
 * StorySceneObjects find their parts through the view components set here, or by searching the
 * children, so the node structure and the component fields are a contract with that code.
 */
#include "features/story/scene/StorySceneLayouts.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "assets/PathUtility.h"
#include "battle/rules/StoryBgImageEffect.h"
#include "core/korvet/ext/nsImageExtensions.h"
#include "features/story/scene/StorySceneObjects.h"
#include "platform/engine/anim/ParticleSystem.h"
#include "platform/engine/anim/Timeline.h"
#include "platform/engine/anim/TimelinePlayer.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/assets/SettingsReader.h"
#include "platform/engine/ui/Assets.h"
#include "platform/engine/ui/Camera.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/kits/skel/SkeletonAnimation.h"
#include "ui/layouts/WidgetLayouts.h"

namespace Vantor {

ENG_SETTINGS_READER(StoryTemplateParams)

StoryTemplateParams StoryTemplateParams::Read(const nlohmann::json& params, std::string_view builder) {
  eng::SettingsContext ctx(std::string(builder) + " parameters");
  // A copy, because the missing alpha is written into it.
  nlohmann::json j = params;
  // A colour written without its alpha is opaque.
  if (j.is_object())
    if (auto c = j.find("color"); c != j.end() && c->is_object() && !c->contains("a")) (*c)["a"] = 1.0;
  StoryTemplateParams out;
  eng::settings_detail::Read(j, out, ctx);
  if (out.color) {
    eng::Color& c = *out.color;
    // Out-of-range channels are pulled in rather than refused: 1.5 becomes 1 and -0.2 becomes 0.
    for (int i = 0; i < 4; ++i) c[i] = std::clamp(c[i], 0.0f, 1.0f);
  }
  // 0 passes; negative, infinite and NaN values fail. The key is pushed first so that the error
  // names it.
  if (out.duration && !(std::isfinite(*out.duration) && *out.duration >= 0)) {
    std::string saved;
    ctx.Push("duration", saved);
    ctx.Fail("must be a number of seconds, 0 or more");
  }
  return out;
}

namespace {

// A picture painted in one colour: the colour is in the image's sprite, so the image's own colour stays free
// for the fades and moves that set it.
eng::ui::Image& StoryScenePicture(eng::PrefabNode node, eng::Color color) {
  auto& image = node.Add<eng::ui::Image>();
  // Sixteen pixels of one colour look the same at whatever size the rectangle stretches them to.
  auto texture = eng::Texture2D::Create(4, 4, "storyplain");
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) texture->SetPixel(x, y, eng::Color32(color));
  Korvet::nsImageExtensions::SetTexture2D(eng::Ref<eng::ui::Image>(&image), std::move(texture));
  return image;
}

void StorySceneLabel(eng::PrefabNode parent, const std::string& label, eng::Anchor anchor, eng::Vector2 position) {
  // No label means no child node, so the picture stays bare.
  if (label.empty()) return;
  eng::PrefabNode node = parent.Child("Label");
  node.Rect(anchor, position, {360, 48});
  layouts::OutlinedLabel(node).SetText(label);
}

const eng::Color kStorySceneWhite(1, 1, 1, 1);

// The item's m_Image and m_Timeline are what BackGround fades and plays, so they must point at the
// nodes made here. Without a duration, or with 0, no timeline is added and m_Timeline stays unset.
void BuildStoryBackGround(eng::PrefabBuilder& b) {
  const StoryTemplateParams p = StoryTemplateParams::Read(b.params(), kStoryBackGroundBuilder);
  eng::PrefabNode root = b.Root("StoryBackGround");
  root.Rect(eng::Anchor::StretchAll);
  auto& item = root.Add<StoryTalkBackGroundViewItem>();
  eng::PrefabNode picture = root.Child("Image");
  picture.Rect(eng::Anchor::StretchAll);
  item.m_Image = &StoryScenePicture(picture, p.color.value_or(kStorySceneWhite));
  StorySceneLabel(picture, p.label, eng::Anchor::TopCenter, {0, -40});
  if (p.duration.value_or(0) > 0) {
    auto timeline = eng::anim::TimelineAsset::Create("storybgtimeline");
    // The timeline gets no tracks, just a length, so it serves as a timer: 2.5 means 2.5 seconds
    // per run.
    timeline->fixedDuration = *p.duration;
    auto& director = root.Add<eng::anim::TimelinePlayer>();
    director.SetAsset(std::move(timeline));
    director.playOnAwake = false;  // the scene's timeline step starts it
    director.wrapMode = p.loop ? eng::anim::DirectorWrapMode::Loop : eng::anim::DirectorWrapMode::None;
    item.m_Timeline = &director;
  }
}

// The stage: its camera with the grey and sepia filter, a canvas drawn by it, and its layers in drawing
// order (backgrounds, the filter over them, characters, effects).
void BuildStoryBgStage(eng::PrefabBuilder& b) {
  const StoryTemplateParams p = StoryTemplateParams::Read(b.params(), kStoryBgStageBuilder);
  eng::PrefabNode root = b.Root("StoryBgStage");
  auto& view = root.Add<StoryBgView>();

  eng::PrefabNode cameraNode = root.Child("Camera");
  auto& camera = cameraNode.Add<eng::Camera>();
  camera.orthographic = true;
  camera.clearFlags = eng::CameraClearFlags::SolidColor;
  camera.backgroundColor = p.color.value_or(eng::Color(0, 0, 0, 1));
  camera.depth = 1.0f;  // over the sequence background, under the screens
  auto& effect = cameraNode.Add<StoryBgImageEffect>();
  effect.m_ImageEffect = eng::Material::Create("ImageEffect/StoryBgFilter", "StoryBgImageEffect");
  cameraNode.Add<StoryBgImageEffectController>();
  view.m_Camera = &camera;

  eng::PrefabNode canvasNode = root.Child("Canvas");
  auto& canvas = canvasNode.Add<eng::ui::Canvas>();
  canvas.renderMode = eng::ui::RenderMode::ScreenSpaceCamera;
  // Drawing the canvas through the stage camera is what brings the layers under that camera's
  // filter.
  canvas.SetWorldCamera(&camera);
  canvasNode.Add<eng::ui::CanvasScaler>();
  canvasNode.Rect(eng::Anchor::StretchAll);
  // Siblings draw in the order they are made, so the order of the layer calls below matters.
  auto layer = [&canvasNode](const char* name) {
    eng::PrefabNode node = canvasNode.Child(name);
    node.Rect(eng::Anchor::StretchAll);
    return node;
  };
  view.m_BgLayer = &layer("BgLayer").transform();
  eng::PrefabNode filter = layer("BgFilter");
  auto& filterImage = filter.Add<eng::ui::Image>();
  // Starts fully transparent, so the backgrounds show unchanged until something colours it. It
  // covers the stage, so it must not catch taps either.
  filterImage.SetColor(eng::Color(0, 0, 0, 0));
  filterImage.raycastTarget = false;
  view.m_BgFilter = &filterImage;
  view.m_CharacterAnchor = &layer("CharacterAnchor").transform();
  view.m_EffectLayer = &layer("EffectLayer").transform();
}

// The root has no view component: Character looks for the first image in the template. The label
// is added after the body and therefore draws over it.
void BuildStoryCharacter(eng::PrefabBuilder& b) {
  const StoryTemplateParams p = StoryTemplateParams::Read(b.params(), kStoryCharacterBuilder);
  eng::PrefabNode root = b.Root("StoryCharacter");
  root.Rect(eng::Anchor::MiddleCenter, {0, 0}, {400, 800});
  // The body first: a character's colour goes to the first image below it.
  eng::PrefabNode body = root.Child("Body");
  body.Rect(eng::Anchor::StretchAll);
  StoryScenePicture(body, p.color.value_or(kStorySceneWhite));
  StorySceneLabel(root, p.label, eng::Anchor::BottomCenter, {0, 40});
}

void BuildStoryTalkEffect(eng::PrefabBuilder& b) {
  const StoryTemplateParams p = StoryTemplateParams::Read(b.params(), kStoryTalkEffectBuilder);
  eng::PrefabNode root = b.Root("StoryTalkEffect");
  root.Rect(eng::Anchor::MiddleCenter, {0, 0}, {300, 300});
  auto& talk = root.Add<StoryTalkEffect>();
  if (p.duration) talk.m_Duration = *p.duration;
  talk.m_Loop = p.loop;
  eng::PrefabNode flash = root.Child("Flash");
  flash.Rect(eng::Anchor::StretchAll);
  StoryScenePicture(flash, p.color.value_or(kStorySceneWhite)).raycastTarget = false;
  // Switched on by the effect when it plays.
  eng::PrefabNode burst = root.Child("Particles");
  burst.Rect(eng::Anchor::MiddleCenter).Active(false);
  auto& particles = burst.Add<eng::anim::ParticleSystem>();
  // StoryTalkEffect::Play starts the particles, not the switching on.
  particles.playOnAwake = false;
  // A one-shot effect may have length 0, but the particle run is kept at 0.01 s or more. Taking
  // the same value as lifetime lets a particle born at the start last the whole run.
  particles.duration = std::max(talk.m_Duration, 0.01f);
  particles.loop = talk.m_Loop;
  particles.startLifetime = particles.duration;
  StorySceneLabel(root, p.label, eng::Anchor::MiddleCenter, {0, 0});
}

// The picture sits on the root itself, and there is no view component, since Bubble asks for none.
void BuildStoryBubble(eng::PrefabBuilder& b) {
  const StoryTemplateParams p = StoryTemplateParams::Read(b.params(), kStoryBubbleBuilder);
  eng::PrefabNode root = b.Root("StoryBubble");
  root.Rect(eng::Anchor::MiddleCenter, {0, 0}, {360, 200});
  StoryScenePicture(root, p.color.value_or(kStorySceneWhite)).raycastTarget = false;
  StorySceneLabel(root, p.label, eng::Anchor::MiddleCenter, {0, 0});
}

// The talk window's character: a skeletal graphic, found by the view item on first use.
void BuildStoryTalkCharacter(eng::PrefabBuilder& b) {
  eng::PrefabNode root = b.Root("talkcharacter");
  root.Rect(eng::Anchor::MiddleCenter, {0, 0}, {400, 800});
  root.Add<StoryTalkCharacterViewItem>();
  eng::PrefabNode skeleton = root.Child("Skeleton");
  skeleton.Rect(eng::Anchor::StretchAll);
  // Taps pass through the character to what lies below.
  skeleton.Add<kit::skel::SkeletonGraphic>().raycastTarget = false;
}

}  // namespace

// The five builder names are what bundle entries refer to. The last two keys are prefab paths, so
// these templates can be loaded without an entry; the stage path is the one StoryBgController asks
// for.
void RegisterStorySceneLayouts(eng::PrefabRegistry& registry) {
  registry.Add(std::string(kStoryBackGroundBuilder), BuildStoryBackGround);
  registry.Add(std::string(kStoryBgStageBuilder), BuildStoryBgStage);
  registry.Add(std::string(kStoryCharacterBuilder), BuildStoryCharacter);
  registry.Add(std::string(kStoryTalkEffectBuilder), BuildStoryTalkEffect);
  registry.Add(std::string(kStoryBubbleBuilder), BuildStoryBubble);
  registry.Add(PathUtility::GetStoryBackGroundPrefabPath("base"), BuildStoryBgStage);
  registry.Add(std::string(kStoryTalkCharacterPath), BuildStoryTalkCharacter);
}

}  // namespace Vantor
