/*
 * Builds two prefabs in code, the pack-opening screen and the legendary cut-in, and registers
 * their builders by path. BuildGacha puts the view, the animation master and the box tween on one
 * root, then walks down the tree, making each node and storing the references those components
 * need as it goes. The small helpers hand back the node, image or object they made, so a caller
 * can nest further or keep its address. Clicks and touches are bound as persistent listeners with
 * the view as their target; the presenter attaches itself to the view later.
 */
#include "features/shop/gacha/GachaLayouts.h"

#include <string>

#include <nlohmann/json.hpp>

#include "features/shop/gacha/GachaPresenter.h"
#include "features/shop/gacha/UIGachaAnimationTween.h"
#include "platform/engine/anim/AnimationClip.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/anim/AnimatorController.h"
#include "platform/engine/anim/ParticleSystem.h"
#include "platform/engine/anim/Timeline.h"
#include "platform/engine/anim/TimelinePlayer.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/gesture/Gesture.h"
#include "ui/common/BackgroundArt.h"
#include "ui/layouts/DialogLayouts.h"
#include "ui/layouts/ReadableLayouts.h"
#include "ui/layouts/WidgetLayouts.h"
#include "ui/layouts/WindowLayouts.h"
#include "ui/presenter/BackKeyObserver.h"

namespace Vantor {

namespace {

using eng::Color;
using eng::PrefabNode;
using eng::Vector2;

// The rect is anchored to the parent's middle, so positions are offsets from its centre and nested
// nodes left at {} share one centre.
PrefabNode GachaNode(PrefabNode parent, const std::string& name, Vector2 position = {}, Vector2 size = {100, 100}) {
  PrefabNode node = parent.Child(name);
  node.Rect(eng::Anchor::MiddleCenter, position, size);
  return node;
}

// The returned reference is to the component on the new node. Callers that keep it store its
// address; the others only want the picture in the tree.
eng::ui::Image& GachaPicture(PrefabNode parent, const std::string& name, Vector2 position, Vector2 size, Color color) {
  auto& image = GachaNode(parent, name, position, size).Add<eng::ui::Image>();
  image.SetColor(color);
  return image;
}

// The node starts inactive and the particles do not play on awake, so no effect shows until a
// card's animation asks for it.
eng::SceneObject& GachaEffect(PrefabNode parent, const std::string& name, bool loop) {
  PrefabNode node = GachaNode(parent, name, {}, {260, 360});
  auto& particles = node.Add<eng::anim::ParticleSystem>();
  particles.loop = loop;
  particles.playOnAwake = false;
  node.Active(false);
  return node.object();
}

// The lock of the box, with every part the box timeline turns; the two ring-wrap tops go to the master.
void GachaLock(PrefabNode box, UIGachaAnimationMaster& master) {
  // Apart from the two Top images, no part of the lock is stored in a field here. Code that needs
  // one has only the node names and their nesting to go by, so renaming or moving a node can break
  // it.
  PrefabNode key = GachaNode(box, "Key", {0, 0}, {300, 300});
  GachaPicture(key, "Ring", {}, {280, 280}, {0.85f, 0.7f, 0.3f, 1});
  master.m_RingWrapBackTopImage = &GachaPicture(GachaNode(key, "RingWrapBack"), "Top", {}, {300, 40}, {1, 1, 1, 1});
  master.m_RingWrapFrontTopImage = &GachaPicture(GachaNode(key, "RingWrapFront"), "Top", {}, {300, 40}, {1, 1, 1, 1});
  PrefabNode bord = GachaNode(key, "Bord");
  for (const char* set : {"PanelSetFront", "CornSetFront", "PanelSetBack", "CornSetBack"}) {
    PrefabNode node = GachaNode(bord, set);
    for (int n = 1; n <= 4; ++n)
      GachaPicture(node, "Anchor" + std::to_string(n), {}, {40, 120}, {0.6f, 0.5f, 0.3f, 1});
  }
  PrefabNode mask = GachaNode(bord, "Mask");
  GachaPicture(GachaNode(mask, "CenterJewelry"), "Image", {}, {80, 80}, {0.2f, 0.8f, 1, 1});
  PrefabNode pies = GachaNode(mask, "PieSet");
  for (int n = 1; n <= 8; ++n)
    GachaPicture(GachaNode(GachaNode(pies, "Anchor" + std::to_string(n)), "GachaLockPie"), "Anchor", {}, {60, 60},
                 {0.7f, 0.6f, 0.4f, 1});
  PrefabNode circles = GachaNode(bord, "OutCircleSet");
  for (int n = 1; n <= 4; ++n)
    GachaPicture(GachaNode(circles, "Anchor" + std::to_string(n)), "GachaOutCircle", {}, {320, 20},
                 {1, 0.9f, 0.5f, 1});
  PrefabNode gears = GachaNode(mask, "GearSet");
  for (int n = 1; n <= 5; ++n)
    GachaPicture(GachaNode(gears, "Anchor" + std::to_string(n)), "Gear", {}, {50, 50}, {0.5f, 0.5f, 0.55f, 1});
  GachaNode(GachaNode(bord, "CenterBack"), "Rare").Active(false);
  PrefabNode jewels = GachaNode(key, "CornerJewelrySet");
  // Jewels 1 and 2 sit at x -130, 3 and 4 at x 130, each with its image 70 above its node. Both
  // jewels of a side therefore start on the same spot.
  for (int n = 1; n <= 4; ++n)
    GachaPicture(GachaNode(jewels, "CornerJewelry" + std::to_string(n), {n <= 2 ? -130.0f : 130.0f, 0}), "Image",
                 {0, 70}, {30, 30}, {1, 0.3f, 0.5f, 1});
}

// One card slot below its moving parent: the turning card with its face and back anchors, the effects, the
// border and the new mark.
GachaCardView& GachaSlot(PrefabNode parent, GachaView& view) {
  PrefabNode node = GachaNode(parent, "GachaCard", {}, {260, 360});
  node.Add<eng::ui::Image>().SetColor({1, 1, 1, 0});  // the touch area
  // The slot and its animation live on the same node as the touch image. The slot gets a reference
  // to the animation, which the presenter also reads to learn whether the card is open.
  auto& slot = node.Add<GachaCardView>();
  auto& anim = node.Add<UIGachaCardSetButtonAnimation>();
  slot.m_GachaCardAnimation = &anim;
  // Face and back are both children of ObjSet, so a turn of that one node carries the two
  // together.
  PrefabNode objSet = GachaNode(node, "ObjSet", {}, {260, 360});
  PrefabNode front = GachaNode(objSet, "CardFront", {}, {260, 360});
  PrefabNode back = GachaNode(objSet, "CardBack", {}, {260, 360});
  back.Add<eng::ui::Image>().SetColor({0.25f, 0.2f, 0.45f, 1});
  slot.m_CardFrontAnchor = &front.transform();
  slot.m_CardBackAnchor = &back.transform();
  anim.m_ObjSet = &objSet.object();
  anim.m_CardFront = &front.object();
  anim.m_CardBack = &back.object();
  // EffectSet is a sibling of ObjSet, not a child, so the effects do not turn with the card.
  PrefabNode effects = GachaNode(node, "EffectSet", {}, {260, 360});
  anim.m_EffectSet = &effects.object();
  // Effects for the unturned back loop, because a card may wait for its touch for as long as the
  // player likes. The front and rank effects below are made to run once.
  anim.m_NewCardBackEffectDefault = &GachaEffect(effects, "NewBackDefault", true);
  anim.m_NewCardBackEffectRare = &GachaEffect(effects, "NewBackRare", true);
  anim.m_NewCardBackEffectLegend = &GachaEffect(effects, "NewBackLegend", true);
  anim.m_NewCardFrontEffectDefault = &GachaEffect(effects, "NewFrontDefault", false);
  anim.m_NewCardFrontEffectRare = &GachaEffect(effects, "NewFrontRare", false);
  anim.m_NewCardFrontEffectLegend = &GachaEffect(effects, "NewFrontLegend", false);
  anim.m_RareCardFrontEffect = &GachaEffect(effects, "RareRank", false);
  anim.m_LegendCardFrontEffect = &GachaEffect(effects, "LegendRank", false);
  PrefabNode end = GachaNode(node, "EndEffect", {}, {280, 380});
  end.Active(false);
  anim.m_EndEffectSet = &end.object();
  PrefabNode border = GachaNode(node, "Border", {}, {280, 380});
  border.Add<eng::ui::Image>().SetColor({1, 1, 1, 0.5f});
  border.Active(false);
  anim.m_CardBorder = &border.object();
  // The mark is a red band with its word (an "...Icon" image would wait for art of its own).
  PrefabNode mark = GachaNode(node, "NewIcon", {-90, 150}, {80, 40});
  GachaNode(mark, "NewBand", {}, {80, 40}).Add<eng::ui::Image>().SetColor({0.8f, 0.1f, 0.1f, 1});
  layouts::Phrased(layouts::OutlinedLabel(GachaNode(mark, "Text", {}, {80, 40})), "Common_NewMark", "NEW");
  mark.Active(false);
  anim.m_NewIcon = &mark.object();
  // The builder has no presenter to bind to, so the slot reports to the view. The presenter
  // listens to the view's own events from OnLoaded on.
  slot.m_OnPointerEnterCard.AddPersistentListener(view, &GachaView::OnPointerEnterCard);
  slot.m_OnPressCard.AddPersistentListener<GachaView>(view, &GachaView::OnPressCard);
  return slot;
}

void BuildGacha(eng::PrefabBuilder& b) {
  PrefabNode root = layouts::WindowRoot(b, "UIGacha");
  auto& view = root.Add<GachaView>();
  auto& master = root.Add<UIGachaAnimationMaster>();
  auto& box = root.Add<UIGachaAnimationTween>();
  view.m_UIGachaAnimationMaster = &master;
  // These rates are rolled against the range 0 to 100 in GachaPresenter::Roll while the view model
  // is built. They must be set on the view before that, which is why they are part of the
  // template.
  view.m_ViewDataAsset.m_NaviCharaCutInRate = 50;
  view.m_ViewDataAsset.m_ChangeDeskObjectRate = 30;
  view.m_ViewDataAsset.m_ChangeKeyCenterRate = 30;

  // A tap anywhere on the screen reaches the root's gesture; the back key counts as one.
  PrefabNode tapArea = root.Child("TapArea");
  tapArea.Rect(eng::Anchor::StretchAll);
  tapArea.Add<eng::ui::Image>().SetColor({0.08f, 0.05f, 0.15f, 1});
  // The listener receives its target as a plain eng::Object and casts it back. The static_cast
  // holds only because the Ref is made from &view; a change of target must change the cast too.
  root.Add<kit::gesture::TapGesture>().tapped.AddPersistentListener(
      eng::Ref<eng::Object>(&view), [](eng::Object& o, kit::gesture::Gesture& g, const kit::gesture::GestureEventArgs&) {
        static_cast<GachaView&>(o).OnTapScreen(g);
      });
  root.Add<BackKeyObserver>().m_OnBackKey.AddPersistentListener(view, &GachaView::OnTapScreenBackKey);

  PrefabNode cover = root.Child("BgCover");
  cover.Rect(eng::Anchor::StretchAll);
  // The cover starts fully transparent, unlike the BlackFilter further down, which starts opaque.
  master.m_BgCover = &cover.Add<eng::ui::Image>();
  master.m_BgCover->SetColor({0, 0, 0, 0});

  PrefabNode stay = GachaNode(root, "StayObject", {0, -700}, {900, 200});
  stay.Add<eng::ui::Image>().SetColor({0.9f, 0.6f, 0.1f, 1});
  master.m_StayObject = &stay.object();

  // Box and Cards are both children of Anchor, so moving m_AnchorAll moves the box and the slots
  // as one.
  PrefabNode anchor = GachaNode(root, "Anchor", {0, -170}, {600, 600});
  master.m_AnchorAll = &anchor.object();
  PrefabNode boxNode = GachaNode(anchor, "Box", {}, {600, 600});
  master.m_BoxTopImage = &GachaPicture(boxNode, "BoxTop", {4, 160}, {520, 160}, {0.55f, 0.3f, 0.15f, 1});
  GachaPicture(boxNode, "BoxBottom", {4, -130}, {520, 300}, {0.45f, 0.25f, 0.1f, 1});
  PrefabNode inner = GachaNode(boxNode, "Inner");
  PrefabNode innerBack = GachaNode(inner, "CardPositionBack");
  PrefabNode innerFront = GachaNode(inner, "CardPositionFront");
  // The numbering runs on across both parents: Anchor1 to Anchor4 lie in CardPositionBack, Anchor5
  // to Anchor7 in CardPositionFront.
  for (int n = 1; n <= 7; ++n)
    GachaPicture(n <= 4 ? innerBack : innerFront, "Anchor" + std::to_string(n), {}, {120, 170},
                 {0.95f, 0.9f, 0.7f, 1});
  GachaLock(boxNode, master);

  PrefabNode cards = GachaNode(anchor, "Cards", {}, {600, 600});
  // The order of this list matters: GachaView::ShowCards gives card i of the pack to slot i. Seven
  // slots are the most a pack can show, and slots past a smaller pack are hidden there. The names
  // count from 0, unlike the anchors of the box.
  for (int i = 0; i < 7; ++i)
    view.m_GachaCardItems.push_back(&GachaSlot(GachaNode(cards, "CardSet" + std::to_string(i)), view));

  PrefabNode navi = GachaNode(root, "TopCharacter", {0, 600}, {500, 500});
  navi.Add<eng::ui::Image>().SetColor({0.9f, 0.8f, 1, 1});
  master.m_TopCharacter = &navi.object();

  // The prompt and the buttons lie inside the 720 x 1280 portrait canvas, under and over the box.
  PrefabNode panel = GachaNode(root, "PanelButton", {0, -540}, {600, 100});
  // The CanvasGroup lets the prompt's background and text be faded together through one alpha.
  panel.Add<eng::ui::CanvasGroup>();
  PrefabNode prompt = GachaNode(panel, "Bg", {}, {600, 100});
  layouts::OutlinedLabel(GachaNode(prompt, "Text", {}, {600, 100})).SetText("TAP");
  master.m_PanelButton = &panel.object();

  // The right edge is at 220 + 120 = 340 and the top at 590 + 36 = 626, inside the canvas's half
  // size of 360 by 640.
  view.m_SkipButton = &layouts::LabelledButton(root, "SkipButton", {220, 590}, {240, 72});
  view.m_SkipButton->Button()->onClick.AddPersistentListener(view, &GachaView::OnPressSkip);
  // Next and Complete share one place on the screen. The presenter shows Next after a pack that
  // has a successor and Complete after the last one.
  view.m_NextButton = &layouts::LabelledButton(root, "NextButton", {0, -560});
  view.m_NextButton->Button()->onClick.AddPersistentListener(view, &GachaView::OnPressNext);
  view.m_CompleteButton = &layouts::LabelledButton(root, "CompleteButton", {0, -560});
  view.m_CompleteButton->Button()->onClick.AddPersistentListener(view, &GachaView::OnPressComplete);
  // Dark art under their white labels.
  for (CommonButtonViewItem* button : {view.m_SkipButton.get(), view.m_NextButton.get(), view.m_CompleteButton.get()})
    button->ButtonImage()->SetColor({0.2f, 0.24f, 0.45f, 1});
  // The view keeps the button components for labels and clicks, while the master gets the scene
  // objects of the same buttons. Both sets must point to the same three nodes.
  master.m_SkipButton = &view.m_SkipButton->sceneObject();
  master.m_NextButton = &view.m_NextButton->sceneObject();
  master.m_CompleteButton = &view.m_CompleteButton->sceneObject();

  PrefabNode black = root.Child("BlackFilter");
  black.Rect(eng::Anchor::StretchAll);
  // Opaque from the start, so the screen stays black until the filter is faded or switched off.
  black.Add<eng::ui::Image>().SetColor({0, 0, 0, 1});
  master.m_BlackFilter = &black.object();

  // The opening: one control clip over the whole box sequence.
  PrefabNode timeline = root.Child("Timeline");
  auto& director = timeline.Add<eng::anim::TimelinePlayer>();
  // Playback has to wait for the tap: the presenter starts it through the master when it enters
  // WaitAnimation.
  director.playOnAwake = false;
  // With None the player stops at its end instead of looping or holding. The presenter leaves
  // WaitAnimation only when isPlaying() is false, so another wrap mode could keep it there.
  director.wrapMode = eng::anim::DirectorWrapMode::None;
  auto asset = eng::anim::TimelineAsset::Create("UIGachaOpening");
  auto& track = asset->AddTrack<eng::anim::ControlTrack>("UIGachaAnimationTween");
  // The clip starts at 0 and is as long as the asset's fixed duration. Change the two together, or
  // the timeline ends before the box does or runs on after it.
  track.AddClip(0, UIGachaAnimationTween::kLength);
  asset->fixedDuration = UIGachaAnimationTween::kLength;
  director.SetAsset(asset);
  // The binding ties the track to the box tween on the root; without it the control clip would
  // have nothing to drive.
  director.SetGenericBinding(track, &box);
  master.m_PlayableDirector = &director;
}

// A legendary card's cut-in, from its bundle's template: the card's picture ("art") and name ("name") under the
// heading, a glow that pulses while it plays, and the line saying that it goes on by itself. Its one clip is the
// cut-in's length: the view closes the screen once it has played.
void BuildGachaLegendCard(eng::PrefabBuilder& b) {
  const nlohmann::json& params = b.params();
  // A missing key, a value that is not a string, or params that are not an object all give an
  // empty string, so a bundle without these entries still builds.
  const auto text = [&params](const char* key) {
    return params.is_object() && params.contains(key) && params[key].is_string() ? params[key].get<std::string>()
                                                                                 : std::string();
  };
  PrefabNode root = layouts::WindowRoot(b, "GachaLegendCard");
  root.Add<GachaLegendCardView>();
  layouts::Ground(root, "Dim", {0.04f, 0.02f, 0.08f, 0.92f}, true);
  // The clip's length is what times the cut-in: the view waits for the animator's normalized time
  // to reach 1, here after 2.5 seconds.
  auto glow = eng::anim::AnimationClip::Create("LegendGlow", kGachaLegendCardSeconds);
  // "Glow" has to match the name of the picture node created below. Its alpha falls in a straight
  // line from 0.9 to 0.35, so it is 0.625 at 1.25 seconds.
  glow->SetCurve("Glow", eng::anim::AnimatedProperty::ColorA,
                 eng::anim::AnimationCurve::Linear(0, 0.9f, kGachaLegendCardSeconds, 0.35f));
  auto controller = eng::anim::AnimatorController::Create("GachaLegendCard");
  // As the default state, Play starts without a trigger. It lies on the base layer, which is layer
  // 0, the one the view asks about.
  controller->baseLayer().AddState("Play", glow);
  controller->baseLayer().defaultState = "Play";
  // The animator sits on the root beside the view, where GachaLegendCardPresenter::OnLoaded looks
  // for it with GetComponent.
  root.Add<eng::anim::Animator>().SetController(controller);

  layouts::ReadableText(root, "Title", eng::Anchor::TopCenter, {0, -170}, {680, 64}, 44,
                        eng::ui::TextAnchor::MiddleCenter, "Gacha_LegendCard_Title");
  // The glow is decoration, so it is kept from catching touches.
  GachaPicture(root, "Glow", {0, 60}, {520, 520}, {1, 0.78f, 0.25f, 0.9f}).raycastTarget = false;
  PrefabNode art = GachaNode(root, "Art", {0, 60}, {460, 460});
  auto& picture = art.Add<BackgroundArt>();
  picture.path = text("art");
  picture.m_Art.m_Image = &art.Add<eng::ui::Image>();
  // The name comes ready from the params and is set as plain text, whereas the title and the hint
  // pass phrase keys.
  layouts::ReadableText(root, "CardName", eng::Anchor::MiddleCenter, {0, -250}, {680, 56}, 36,
                        eng::ui::TextAnchor::MiddleCenter)
      .SetText(text("name"));
  layouts::ReadableText(root, "Hint", eng::Anchor::BottomCenter, {0, 200}, {660, 90}, 26,
                        eng::ui::TextAnchor::MiddleCenter, "Gacha_LegendCard_Hint");
}

}  // namespace

// The opening goes under the presenter's default path, the one used when a gacha record is missing
// or names no view.
void RegisterGachaLayouts(eng::PrefabRegistry& registry) {
  RegisterGachaLayoutAt(registry, GachaPresenter::kDefaultViewPath);
  if (!registry.Contains(kGachaLegendCardBuilder)) registry.Add(std::string(kGachaLegendCardBuilder), BuildGachaLegendCard);
}

void RegisterGachaLayoutAt(eng::PrefabRegistry& registry, const std::string& path) {
  // A path that already has a builder keeps it, so registering twice is harmless and whoever
  // registers first wins.
  if (!registry.Contains(path)) registry.Add(path, BuildGacha);
}

}  // namespace Vantor
