// The battle card's view asset: the facade over its canvas groups, the drop-area trigger, the animator of
// the playable and selectable looks, the glow frame, the face and back anchors with their flips and the
// revealed mark, with the card's tap and drag gestures; and the two special faces.

#include <memory>
#include <string>

#include "battle/direction/animation/BattleCardFlipAnimations.h"
#include "battle/screen/BattleCardFacade.h"
#include "battle/screen/BattleCardSettings.h"
#include "cards/CardView.h"
#include "platform/engine/anim/AnimatorController.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/gesture/Gesture.h"

namespace Vantor {

namespace {

// Common size of the root, trigger box, glow, border, back and special faces. The facade later
// resizes the glow and the back from the size table; the trigger box keeps this size.
constexpr eng::Vector2 kBattleCardSize{150, 210};

// The parameter names must match the strings hashed in playableAnimeHash and selectableAnimeHash.
// Idle is the single state, so it is the one ResetAnimator restarts.
std::shared_ptr<eng::anim::AnimatorController> BattleCardAnimator() {
  auto controller = eng::anim::AnimatorController::Create("battle_card");
  controller->AddParameter("Playable", eng::anim::AnimatorControllerParameterType::Bool);
  controller->AddParameter("Selectable", eng::anim::AnimatorControllerParameterType::Bool);
  controller->baseLayer().AddState("Idle");
  return controller;
}

// The listener captures only the method and takes the facade from the object the event hands back.
// The cast holds because the object registered here is a BattleCardFacade.
void BindCardGesture(kit::gesture::Gesture::GestureEvent& event, BattleCardFacade& facade,
                     void (BattleCardFacade::*method)(kit::gesture::Gesture*)) {
  event.AddPersistentListener(eng::Ref<eng::Object>(&facade),
                              [method](eng::Object& o, kit::gesture::Gesture& g, const kit::gesture::GestureEventArgs&) {
                                (static_cast<BattleCardFacade&>(o).*method)(&g);
                              });
}

// Adds the facade first and then fills in its references as each part is built. A part left unset
// here is tolerated by the facade's null checks, but its effect is then missing.
void BuildBattleCard(eng::PrefabBuilder& b) {
  eng::PrefabNode root = b.Root("battle_card");
  root.Rect(eng::Anchor::MiddleCenter, {0, 0}, kBattleCardSize);
  auto& facade = root.Add<BattleCardFacade>();
  facade.m_CanvasGroup = &root.Add<eng::ui::CanvasGroup>();
  // The touch area; it draws nothing.
  root.Add<eng::ui::Image>().SetColor(eng::Color(1, 1, 1, 0));
  auto& body = root.Add<eng::physics::Rigidbody2D>();
  // Keeps the card from falling once SetActiveCollider turns the body's simulation on.
  body.gravityScale = 0.0f;
  facade.m_RigidBody = &body;
  auto& box = root.Add<eng::physics::BoxCollider2D>();
  // As a trigger the box reports overlaps to OnTriggerEnter2D and OnTriggerExit2D without pushing
  // other bodies.
  box.isTrigger = true;
  box.size = kBattleCardSize;
  facade.m_Collider = &box;
  auto& animator = root.Add<eng::anim::Animator>();
  animator.SetController(BattleCardAnimator());
  facade.m_Animator = &animator;

  eng::PrefabNode glow = root.Child("Luminous");
  glow.Rect(eng::Anchor::MiddleCenter, {0, 0}, kBattleCardSize);
  facade.m_LuminousRectTransform = &glow.rect();
  eng::PrefabNode front = root.Child("FrontAnchor");
  // Front and back both start inactive, so nothing of the card shows until a face or sleeve has
  // loaded and the facade turns its anchor on.
  front.Rect(eng::Anchor::MiddleCenter).Active(false);
  facade.m_FrontAnchor = &front.transform();
  facade.m_FrontCanvasGroup = &front.Add<eng::ui::CanvasGroup>();
  // The face turns in from its back and the back turns away; the face's pulsing border waits hidden.
  auto& faceFlip = front.Add<CommonBaseCardSetAnimation>();
  eng::PrefabNode border = front.Child("Border");
  border.Rect(eng::Anchor::MiddleCenter, {0, 0}, kBattleCardSize);
  auto& borderImage = border.Add<eng::ui::Image>();
  borderImage.SetColor(eng::Color(1.0f, 0.9f, 0.5f, 0.0f));
  faceFlip.luminous = &borderImage;
  faceFlip.border = &border.object();
  eng::PrefabNode back = root.Child("BackAnchor");
  // This size holds until SetupSleeve replaces it with the hand card's root size.
  back.Rect(eng::Anchor::MiddleCenter, {0, 0}, kBattleCardSize).Active(false);
  facade.m_BackAnchor = &back.transform();
  facade.m_BackCanvasGroup = &back.Add<eng::ui::CanvasGroup>();
  back.Add<CommonCardBackAnimation>();
  // Linked only here because the back node didn't exist yet when the flip was added to the front.
  faceFlip.cardBack = &back.object();
  eng::PrefabNode trueSite = root.Child("TrueSiteAnchor");
  // Hangs 20 units below the top edge's middle and starts hidden.
  trueSite.Rect(eng::Anchor::TopCenter, {0, -20}, {48, 48}).Active(false);
  facade.m_TrueSiteAnchor = &trueSite.transform();

  // The gestures sit on the root and call the facade, which passes each one on through its own
  // touch event. Listeners therefore subscribe to the facade and needn't know the gesture
  // components.
  BindCardGesture(root.Add<kit::gesture::TapGesture>().tapped, facade, &BattleCardFacade::OnPress);
  auto& drag = root.Add<kit::gesture::TransformGesture>();
  BindCardGesture(drag.transformStarted, facade, &BattleCardFacade::OnTransformStart);
  BindCardGesture(drag.transformed, facade, &BattleCardFacade::OnTransform);
  BindCardGesture(drag.transformCompleted, facade, &BattleCardFacade::OnTransformComplete);
}

// The CardView must be on the asset, since the facade loads special faces through a holder typed
// to it. The face's content is set later by CardView::Setup.
void BuildSpecialFace(eng::PrefabBuilder& b, const char* name) {
  eng::PrefabNode root = b.Root(name);
  root.Rect(eng::Anchor::MiddleCenter, {0, 0}, kBattleCardSize);
  root.Add<CardView>();
  root.Add<eng::ui::Image>();
}

}  // namespace

// Paths already in the registry are skipped, so calling this again keeps the earlier entries.
void RegisterBattleCardLayouts(eng::PrefabRegistry& registry) {
  const std::string card = BattleCardSettings::Path::cardPrefab();
  if (!registry.Contains(card)) registry.Add(card, BuildBattleCard);
  for (const char* path : {BattleCardFacade::deckOutCardPath, BattleCardFacade::secretCardPath}) {
    if (registry.Contains(path)) continue;
    // Takes what follows the last slash: "battle/ui/card/prefabs/char_card_secret" gives
    // "char_card_secret".
    const std::string name = std::string(path).substr(std::string(path).rfind('/') + 1);
    // The name is captured by value because the local string is gone when the builder runs later.
    registry.Add(path, [name](eng::PrefabBuilder& b) { BuildSpecialFace(b, name.c_str()); });
  }
}

}  // namespace Vantor
