/*
 * Builds the opening of the battle menu in two steps. Initialize finds the named buttons and
 * stores their positions and parts in parallel lists; SetupInAnimation then puts the buttons back
 * in place and queues one tween sequence over them. Initialize has to run first, as empty lists
 * leave nothing to animate. The lists share one index per button, so an entry must be added to all
 * of them or to none.
 */
#include "features/entry/UIRoomBattleAnimation.h"

#include "core/korvet/Debug.h"
#include "core/korvet/ext/nsSceneObjectExtensions.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/tween/Tw.h"

namespace Vantor {

namespace {

eng::Ref<eng::SceneObject> RoomBattleAnimPart(eng::Transform& from, const std::string& path) {
  eng::Transform* found = from.Find(path);
  if (!found) {
    Debug::LogWarning("UIRoomBattleAnimation: no " + from.sceneObject().name() + "/" + path);
    return {};
  }
  return eng::Ref<eng::SceneObject>(&found->sceneObject());
}

// Fades from 0 up to the part's own alpha. A part that is missing or has no Graphic is passed
// over.
void FadeImageFrom0(tw::Sequence& s, float at, const eng::Ref<eng::SceneObject>& part, float seconds) {
  if (!part) return;
  if (auto* image = part->GetComponent<eng::ui::Graphic>()) s.Insert(at, tw::Fade(image, 0, seconds).From());
}

}  // namespace

// Only the names and the path are copied. The object lists would point at the source's children,
// so the copy starts with empty ones and fills them in its own Initialize.
UIRoomBattleAnimation::UIRoomBattleAnimation(const UIRoomBattleAnimation& other)
    : ComponentT(other), nameList(other.nameList), path(other.path) {}

void UIRoomBattleAnimation::Initialize() {
  // Cleared so that a second call does not list the buttons twice.
  buttonList.clear();
  buttonPositonList.clear();
  backGroundList.clear();
  decorationTopList.clear();
  decorationBottomList.clear();
  decorationLineList.clear();
  eng::Transform& self = eng::Component::transform();
  for (const std::string& name : nameList) {
    eng::Ref<eng::SceneObject> button = RoomBattleAnimPart(self, name);
    // Skipping before anything is added keeps the lists aligned. The later buttons also move up an
    // index, so a missing button leaves no gap in the timing.
    if (!button) continue;
    buttonList.push_back(button);
    // The opening fades the whole button through this group, so one is ensured here.
    Korvet::nsSceneObjectExtensions::AddComponentWithCheck<eng::ui::CanvasGroup>(*button);
    // This is the position later openings return to, so it must be read while the button is at
    // rest and not during a slide.
    buttonPositonList.push_back(button->transform().localPosition());
    backGroundList.push_back(RoomBattleAnimPart(button->transform(), "TransitionBtnBase/TransitionBtnBg/Cover"));
    decorationTopList.push_back(RoomBattleAnimPart(button->transform(), path + "Deco"));
    decorationBottomList.push_back(RoomBattleAnimPart(button->transform(), path + "Deco2"));
    decorationLineList.push_back(RoomBattleAnimPart(button->transform(), path + "LightLineYellow"));
  }
}

void UIRoomBattleAnimation::SetupInAnimation(Callback onComplete) {
  tw::Sequence s = tw::NewSequence();
  *slideInSequence = s;
  // An opening cut short must not leave a button faded or out of place for the next one.
  for (size_t j = 0; j < buttonList.size(); ++j) {
    if (!buttonList[j]) continue;
    if (auto* group = buttonList[j]->GetComponent<eng::ui::CanvasGroup>()) group->alpha = 1;
    buttonList[j]->transform().SetLocalPosition(buttonPositonList[j]);
  }
  for (size_t j = 0; j < buttonList.size(); ++j) {
    if (!buttonList[j]) continue;
    // The third button (j = 2) starts at 0.16 s and ends at 0.36 s; its cover runs from 0.26 s to
    // 0.56 s.
    const float at = static_cast<float>(j) * kButtonDelay;
    s.Insert(at, tw::MoveY(&buttonList[j]->transform(), -200, 0.2f, true).From().SetEase(tw::Ease::OutExpo));
    if (auto* group = buttonList[j]->GetComponent<eng::ui::CanvasGroup>()) s.Insert(at, tw::Fade(group, 0, 0.2f).From());
    if (backGroundList[j])
      s.Insert(at + 0.1f, tw::MoveY(&backGroundList[j]->transform(), 230, 0.3f, true).From().SetEase(tw::Ease::OutExpo));
  }
  // The first button's decoration gives the height for all of them. If that button lacks the part,
  // the result is none and that decoration moves on no button, though it still fades in.
  const auto firstY = [](const std::vector<eng::Ref<eng::SceneObject>>& parts) -> std::optional<float> {
    if (parts.empty() || !parts.front()) return std::nullopt;
    return parts.front()->transform().localPosition().y;
  };
  const std::optional<float> topY = firstY(decorationTopList);
  const std::optional<float> bottomY = firstY(decorationBottomList);
  // The size of backGroundList serves for the decoration lists too, since Initialize adds to each
  // of them once per button. Decorations are not staggered: they all start at 0.2 s.
  for (size_t c = 0; c < backGroundList.size(); ++c) {
    FadeImageFrom0(s, 0.2f, decorationTopList[c], 0.2f);
    FadeImageFrom0(s, 0.2f, decorationBottomList[c], 0.2f);
    if (decorationTopList[c] && topY)
      s.Insert(0.2f, tw::MoveY(&decorationTopList[c]->transform(), *topY - 20, 0.3f, true).From().SetEase(tw::Ease::OutBack));
    if (decorationBottomList[c] && bottomY)
      s.Insert(0.2f,
               tw::MoveY(&decorationBottomList[c]->transform(), *bottomY + 20, 0.3f, true).From().SetEase(tw::Ease::OutBack));
    if (decorationLineList[c])
      s.Insert(0.2f, tw::ScaleX(&decorationLineList[c]->transform(), 0, 0.3f).From().SetEase(tw::Ease::OutExpo));
  }
  if (onComplete)
    s.OnComplete([callback = std::move(onComplete)] {
      if (callback) callback();
    });
  // Queued only after the tweens and the completion callback are in place.
  Enqueue(s, WaitMode::WAIT);
}

}  // namespace Vantor
