/*
 * Builds the title screen and the startup notes in code and registers them as prefabs. BuildTitle
 * creates the object tree, connects the buttons to TitleView and attaches the controller made by
 * TitleAnimator. The clips find their targets by path, so the names "Country", "Transition",
 * "TapToStart" and "Loading" must be the same in the animator and in the tree. Child order matters
 * too: later children lie above earlier ones, which decides what is drawn on top and which button
 * gets a tap. RegisterTitleLayouts is the entry point and passes the registry on to the layouts of
 * the related screens.
 */
#include <memory>
#include <string>

#include "assets/PathUtility.h"
#include "features/title/StartupPresenter.h"
#include "features/title/SimpleLoginScreens.h"
#include "features/title/TitleConsentScreens.h"
#include "features/title/TitleInfoScreens.h"
#include "features/title/TitleScreens.h"
#include "features/title/TitlePresenter.h"
#include "features/title/TitleView.h"
#include "platform/engine/anim/Curve.h"
#include "platform/engine/anim/AnimationClip.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/anim/AnimatorController.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "ui/layouts/DialogLayouts.h"
#include "ui/layouts/ReadableLayouts.h"
#include "ui/layouts/WindowLayouts.h"
#include "ui/screens/PendingPresenter.h"
#include "ui/startup/StartupView.h"
#include "ui/widgets/CommonButtonViewItem.h"

namespace Vantor {

namespace {

using eng::anim::AnimatedProperty;
using eng::anim::AnimationClip;
using eng::anim::AnimationCurve;
using eng::anim::AnimatorConditionMode;
using eng::anim::AnimatorControllerLayer;
using eng::anim::AnimatorControllerParameterType;

// How long the black opening cover takes to fade from 1 to 0.
constexpr float kTransitionSeconds = 1.5f;
// Length of one country clip and also the time of its event, so changing it moves both together.
constexpr float kCountrySeconds = 6.0f;
// Shared by the open and close fades and by the fade-in at the start of the country clip.
constexpr float kFadeSeconds = 0.3f;

// Makes a clip that drives the alpha of the canvas group at `path`; an object without a
// CanvasGroup there has nothing for it to drive. Equal ends give a constant curve, which is how
// the resting states hold 0 or 1. The exact float comparison is enough because callers pass
// literal values.
std::shared_ptr<AnimationClip> AlphaClip(std::string name, std::string path, float length, float from, float to,
                                         bool loop = false) {
  auto clip = AnimationClip::Create(std::move(name), length, loop);
  clip->SetCurve(path, AnimatedProperty::CanvasGroupAlpha,
                 from == to ? AnimationCurve::Constant(from) : AnimationCurve::Linear(0, from, length, to));
  return clip;
}

// A show/hide layer over one canvas group: hidden or shown at rest, an open and a close clip between.
void ShowHideLayer(AnimatorControllerLayer& layer, const std::string& path, const std::string& prefix,
                   const std::string& openTrigger, const std::string& closeTrigger, bool shownAtRest) {
  // The resting states loop a constant clip, so their length of one second has no visible effect;
  // they only hold the alpha. With the prefix "Tap" the four states are TapHidden, TapIdle,
  // TapOpen and TapClose.
  layer.AddState(prefix + "Hidden", AlphaClip(prefix + "Hidden", path, 1.0f, 0, 0, true));
  layer.AddState(prefix + "Idle", AlphaClip(prefix + "Idle", path, 1.0f, 1, 1, true));
  layer.AddState(prefix + "Open", AlphaClip(prefix + "Open", path, kFadeSeconds, 0, 1));
  layer.AddState(prefix + "Close", AlphaClip(prefix + "Close", path, kFadeSeconds, 1, 0));
  layer.defaultState = shownAtRest ? prefix + "Idle" : prefix + "Hidden";
  // The exit time is a share of the clip, so 1.0 lets the fade finish before the layer rests. The
  // trigger "TapClose" gives 0.3 seconds of TapClose, then TapHidden with alpha 0.
  layer.AddTransition(prefix + "Open", prefix + "Idle").ExitTime(1.0f);
  layer.AddTransition(prefix + "Close", prefix + "Hidden").ExitTime(1.0f);
  // Starting from any state lets an open or close take over even while the opposite fade is
  // running. Without a transition to itself, a repeated trigger does not restart a fade already
  // under way.
  layer.AddAnyStateTransition(prefix + "Open").When(AnimatorConditionMode::If, openTrigger).canTransitionToSelf = false;
  layer.AddAnyStateTransition(prefix + "Close").When(AnimatorConditionMode::If, closeTrigger).canTransitionToSelf =
      false;
}

// Four layers: Base plays the title animation of the current id and calls OnChangeCountry at its end;
// Transition is the opening, resting in "TransitionIdle"; Tap shows the tap prompt; Loading the download.
std::shared_ptr<eng::anim::AnimatorController> TitleAnimator() {
  auto controller = eng::anim::AnimatorController::Create("UITitle");
  controller->AddParameter("Country", AnimatorControllerParameterType::Trigger);
  controller->AddParameter("CountryId", AnimatorControllerParameterType::Int);
  controller->AddParameter("CountryLoop", AnimatorControllerParameterType::Bool);
  // The view fires these by name, so a rename here has to be made on that side as well.
  for (const char* trigger : {"Loading_open", "Loading_close", "TapOpen", "TapClose", "TransitionSkip"})
    controller->AddParameter(trigger, AnimatorControllerParameterType::Trigger);

  AnimatorControllerLayer& base = controller->baseLayer();
  base.name = "Base";
  // Keeps the country picture invisible until the first "Country" trigger.
  base.AddState("Idle", AlphaClip("CountryIdle", "Country", 1.0f, 0, 0, true));
  auto country = AnimationClip::Create("Country", kCountrySeconds);
  // The curve reaches full alpha at 0.3 seconds of the 6 second clip, so the picture fades in
  // quickly and stays for the rest.
  country->SetCurve("Country", AnimatedProperty::CanvasGroupAlpha,
                    AnimationCurve::Linear(0, 0, kFadeSeconds, 1));
  country->AddEvent(kCountrySeconds, "OnChangeCountry");
  base.AddState("Country", country);
  base.defaultState = "Idle";
  base.AddAnyStateTransition("Country").When(AnimatorConditionMode::If, "Country");
  // While CountryLoop is set, the clip starts over when it has played to its end, the same moment
  // at which OnChangeCountry is raised.
  base.AddTransition("Country", "Country").When(AnimatorConditionMode::If, "CountryLoop").ExitTime(1.0f);

  AnimatorControllerLayer& transition = controller->AddLayer("Transition");
  // As the default state it plays without a trigger as soon as the animator runs: the cover goes
  // from opaque to clear in 1.5 seconds and the layer then moves to its idle state.
  transition.AddState("Transition", AlphaClip("Transition", "Transition", kTransitionSeconds, 1, 0));
  auto idle = AlphaClip("TransitionIdle", "Transition", 1.0f, 0, 0, true);
  // Besides holding alpha 0, the idle state switches the cover object off, so it is not merely
  // transparent after the opening.
  idle->SetCurve("Transition", AnimatedProperty::ObjectActive, AnimationCurve::Constant(0));
  transition.AddState(TitleView::kTransitionIdle, idle);
  transition.defaultState = "Transition";
  transition.AddTransition("Transition", TitleView::kTransitionIdle).ExitTime(1.0f);
  // A skip jumps to idle from the middle of the fade. At rest it changes nothing, because idle may
  // not enter itself again.
  transition.AddAnyStateTransition(TitleView::kTransitionIdle)
      .When(AnimatorConditionMode::If, "TransitionSkip")
      .canTransitionToSelf = false;

  // The prompt is visible from the start while the download line is hidden until asked for, hence
  // the different last argument.
  ShowHideLayer(controller->AddLayer("Tap"), "TapToStart", "Tap", "TapOpen", "TapClose", true);
  ShowHideLayer(controller->AddLayer("Loading"), "Loading", "Loading", "Loading_open", "Loading_close", false);
  return controller;
}

// Adds a frame with a stretched text inside and returns the text, so the caller can hand its
// address to the view, which fills it later. The text takes no raycasts, as it lies over the
// full-screen button and would otherwise swallow taps.
eng::ui::Text& Line(eng::PrefabNode parent, std::string name, eng::Vector2 position) {
  eng::PrefabNode frame = parent.Child(std::move(name));
  frame.Rect(eng::Anchor::BottomLeft, position, {480, 40});
  eng::PrefabNode text = frame.Child("Text");
  text.Rect(eng::Anchor::StretchAll);
  auto& t = text.Add<eng::ui::Text>();
  t.raycastTarget = false;
  return t;
}

// Puts the text on the node itself, centred and without raycasts, unlike Line with its inner
// child. For a StretchAll anchor callers pass zero position and size, so the label fills its
// parent.
eng::ui::Text& Label(eng::PrefabNode parent, std::string name, eng::Anchor anchor, eng::Vector2 position,
                     eng::Vector2 size, std::string value, int fontSize = 32) {
  eng::PrefabNode node = parent.Child(std::move(name));
  node.Rect(anchor, position, size);
  auto& text = node.Add<eng::ui::Text>();
  text.raycastTarget = false;
  text.SetAlignment(eng::ui::TextAnchor::MiddleCenter);
  text.SetFontSize(fontSize);
  text.SetText(std::move(value));
  return text;
}

// The order of the children is the stacking order, from the background up to the opening cover;
// move a block only with that in mind.
void BuildTitle(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, TitlePresenter::kDefaultTitleAsset);
  auto& view = root.Add<TitleView>();
  auto& animator = root.Add<eng::anim::Animator>();
  animator.SetController(TitleAnimator());
  // The view gets the address of the animator on the same root, and the paths in the clips name
  // children of that root.
  view.m_Animator = &animator;

  eng::PrefabNode background = root.Child("Background");
  background.Rect(eng::Anchor::StretchAll);
  background.Add<eng::ui::Image>().SetColor(eng::Color(0.08f, 0.1f, 0.18f, 1));
  eng::PrefabNode countryArt = root.Child("Country");
  countryArt.Rect(eng::Anchor::MiddleCenter, {0, 160}, {600, 720});
  // The group is what the "Country" clips fade; it must sit on this node and not on the panel
  // below it.
  countryArt.Add<eng::ui::CanvasGroup>().blocksRaycasts = false;
  // The world's picture is a framed panel of the common frames (the title shows before any art is downloaded).
  eng::PrefabNode countryPanel = countryArt.Child("CountryPanel");
  countryPanel.Rect(eng::Anchor::StretchAll);
  countryPanel.Add<eng::ui::Image>().SetColor(eng::Color(0.25f, 0.3f, 0.5f, 1));
  Label(root, "Logo", eng::Anchor::MiddleCenter, {0, 360}, {640, 160}, "VANTOR", 96);

  // The whole screen is the start button; the smaller buttons come later so they lie above it.
  eng::PrefabNode screen = root.Child("ScreenButton");
  screen.Rect(eng::Anchor::StretchAll);
  // Fully transparent, yet needed: the image is what gives the button an area that can be hit.
  screen.Add<eng::ui::Image>().SetColor(eng::Color(1, 1, 1, 0));
  screen.Add<eng::ui::Button>().onClick.AddPersistentListener(view, &TitleView::OnPressScreen);

  eng::PrefabNode tap = root.Child("TapToStart");
  tap.Rect(eng::Anchor::MiddleCenter, {0, -420}, {640, 80});
  // The prompt is created after the screen button and so lies above it; taps must pass through for
  // the start to work where the prompt is shown.
  tap.Add<eng::ui::CanvasGroup>().blocksRaycasts = false;
  layouts::Phrased(Label(tap, "Text", eng::Anchor::StretchAll, {0, 0}, {0, 0}, ""), "Title_TapToStart", "TAP TO START");

  eng::PrefabNode loading = root.Child("Loading");
  loading.Rect(eng::Anchor::MiddleCenter, {0, -540}, {640, 60});
  loading.Add<eng::ui::CanvasGroup>().blocksRaycasts = false;
  layouts::Phrased(Label(loading, "Text", eng::Anchor::StretchAll, {0, 0}, {0, 0}, ""), "Title_NowLoading",
                   "Now Loading...");

  // The frames are 40 high at y 120, 80 and 40, so the three lines stack without overlapping.
  view.m_AppVersionText = &Line(root, "AppVersion", {260, 120});
  view.m_AssetVersionText = &Line(root, "AssetVersion", {260, 80});
  view.m_UserIdText = &Line(root, "UserId", {260, 40});

  // Of the two buttons in this column, 72 high at y 880 and 790, the spacing of 90 leaves a gap of
  // 18.
  CommonButtonViewItem& support = layouts::LabelledButton(root, "SupportButton", {380, 880}, {200, 72});
  layouts::Phrased(*support.m_Label, "Title_SupportButton", "Support");
  support.m_Button->onClick.AddPersistentListener(view, &TitleView::OnPressSupport);
  CommonButtonViewItem& age = layouts::LabelledButton(root, "Age12Button", {380, 790}, {200, 72});
  layouts::Phrased(*age.m_Label, "Title_Age12Button", "12+");
  age.m_Button->onClick.AddPersistentListener(view, &TitleView::OnPressAge12);
  CommonButtonViewItem& reset = layouts::LabelledButton(root, "ResetAuthDataButton", {-380, 880}, {200, 72});
  layouts::Phrased(*reset.m_Label, "Title_LogoutButton", "Logout");
  reset.m_Button->onClick.AddPersistentListener(view, &TitleView::OnPressResetAuthData);

  // The opening covers everything and lets taps through, so a tap can skip it.
  eng::PrefabNode opening = root.Child("Transition");
  // Must stay the last child to cover the rest. Its name ties it to the Transition layer, which
  // fades this group and then deactivates the object.
  opening.Rect(eng::Anchor::StretchAll);
  opening.Add<eng::ui::CanvasGroup>().blocksRaycasts = false;
  opening.Add<eng::ui::Image>().SetColor(eng::Color(0, 0, 0, 1));
}

// A white full-screen page with two text nodes that get no wording here. The view is given the
// ruby object itself, not its text, through m_RubyObjects.
void BuildMinorityNotes(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, StartupPresenter::kViewAsset);
  auto& view = root.Add<StartupView>();
  eng::PrefabNode background = root.Child("Background");
  background.Rect(eng::Anchor::StretchAll);
  background.Add<eng::ui::Image>().SetColor(eng::Color(1, 1, 1, 1));
  eng::PrefabNode notes = root.Child("Notes");
  notes.Rect(eng::Anchor::MiddleCenter, {0, 0}, {900, 400});
  notes.Add<eng::ui::Text>();
  eng::PrefabNode ruby = root.Child("Ruby");
  ruby.Rect(eng::Anchor::MiddleCenter, {0, 220}, {900, 40});
  ruby.Add<eng::ui::Text>();
  view.m_RubyObjects.push_back(&ruby.object());
}

}  // namespace

// Paths come from the same constants and path helper that the presenters use, so a load by path
// finds these entries. A path already in the registry keeps its entry, which makes a repeated call
// harmless for these two. The entries hold the builder functions, not finished objects.
void RegisterTitleLayouts(eng::PrefabRegistry& registry) {
  const std::string title = PathUtility::GetLocalUIPrefabPath(TitlePresenter::kDefaultTitleAsset);
  if (!registry.Contains(title)) registry.Add(title, BuildTitle);
  const std::string notes = PathUtility::GetLocalUIPrefabPath(StartupPresenter::kViewAsset);
  if (!registry.Contains(notes)) registry.Add(notes, BuildMinorityNotes);
  RegisterTitleInfoLayouts(registry);
  RegisterTitleConsentLayouts(registry);
  RegisterSimpleLoginLayouts(registry);
  RegisterPendingLayouts(registry);
}

}  // namespace Vantor
