// The scenario driver's tutorial road: the "navigate" step, which acts a tutorial battle's open navigation where
// its hand cursor points, and the road's report lines (the tutorial steps reported, the tutorial battle's
// messages and the navigations acted).

#include <string>

#include "battle/flow/BattleController.h"
#include "battle/rules/BattleCard.h"
#include "battle/screen/BattleHandPresenter.h"
#include "battle/screen/BattlePlayerPresenter.h"
#include "battle/screen/BattleUIPresenter.h"
#include "core/app/Core.h"
#include "core/app/SharedObject.h"
#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"
#include "sequence/SequenceManager.h"
#include "debug/ScenarioDriver.h"
#include "features/tutorial/BattleCommandViewManager.h"
#include "features/tutorial/BattleTutorialOverlays.h"
#include "features/tutorial/TutorialBattleSequence.h"
#include "platform/engine/core/RectTransform.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/ui/Camera.h"
#include "ui/screens/UICamera.h"
#include "ui/view/ViewBase.h"

namespace Vantor {

namespace {

// Acts the navigation a tutorial battle has open, at the place its hand cursor shows.
// StartNavigateStep asks OpenNavigation for the screen points and a description, then begins a tap
// or a drag through the driver's pointer fields. OpenNavigation presses nothing and gives a reason
// when it has no points, so a step that can't start leaves only a note. The descriptions gathered
// on the way are printed by TutorialRoadLines.
BattleController* RunningTutorialBattle() {
  if (!Core::IsEnable()) return nullptr;
  NodeRef<SequenceManager> manager = Core::sequence();
  auto* battle = manager ? dynamic_cast<TutorialBattleSequence*>(manager->currentSequence().get()) : nullptr;
  return battle ? battle->battleController() : nullptr;
}

std::string TargetName(const NavigationTarget& target) {
  switch (target.type) {
    case NavigationTargetType::Card: return "card " + std::to_string(target.targetUid);
    case NavigationTargetType::Permanent: return "unit " + std::to_string(target.targetUid);
    // For an avatar the uid tells the side: 1 is the opponent, any other value the player's own.
    case NavigationTargetType::Avatar: return target.targetUid == 1 ? "avatar opponent" : "avatar own";
    case NavigationTargetType::Tile: return "tile " + std::to_string(target.x) + " " + std::to_string(target.y);
    case NavigationTargetType::UI: return "button " + std::to_string(target.targetUid);
  }
  // Reached only by a type value that has no case above.
  return "target";
}

}  // namespace

// Returns the press point, plus an end point for a drag only; the caller tells the two apart by
// whether points.to is set.
std::optional<ScenarioDriver::NavigationPoints> ScenarioDriver::OpenNavigation(std::string& why) const {
  BattleController* battle = RunningTutorialBattle();
  auto* views = battle ? dynamic_cast<BattleCommandViewManager*>(battle->commandViewManager) : nullptr;
  if (!views) {
    why = "no tutorial battle is running";
    return std::nullopt;
  }
  BattleTutorialNavigationView* hand = views->navigationViewOrNull();
  // Holding a shared_ptr of its own keeps the command alive while it is read below, whatever the
  // manager does with its copy.
  const std::shared_ptr<TutorialBattleNavigationCommand> open = views->navigationCommand;
  // An open command isn't enough: the hand has to be active in the scene and the manager in its
  // Wait state, or the cursor's position can't be relied on yet.
  if (!open || !hand || !hand->sceneObject().activeInHierarchy() ||
      views->GetState() != BattleCommandViewManager::State::Wait) {
    why = "no navigation is open with the hand cursor shown";
    return std::nullopt;
  }
  // The cursor's positions are local points of the battle screen's rectangle; the press goes where they show.
  BattleUIPresenter* screen = battle->uiPresenter;
  ViewBase* view = screen ? screen->viewBase() : nullptr;
  eng::RectTransform* rect = view ? view->sceneObject().rectTransform() : nullptr;
  UICamera* ui = SharedObject::uiCamera.get();
  eng::Camera* camera = ui ? ui->camera() : nullptr;
  if (!rect || !camera) {
    why = "the battle screen or the UI camera is missing";
    return std::nullopt;
  }
  // Goes from the rectangle's local space to world space and then through the UI camera to the
  // screen, dropping the depth.
  const auto onScreen = [&](eng::Vector3 local) {
    return eng::Vector2(camera->WorldToScreenPoint(rect->TransformPoint(local)));
  };
  NavigationPoints points;
  // The type and its data are checked together, so a Tap without a target ends in the last branch
  // and is reported as having none.
  if (open->type == NavigationType::Tap && open->target()) {
    points.from = onScreen(hand->actionPosition());
    points.what = "Tap " + TargetName(*open->target());
  } else if (open->type == NavigationType::Move && open->move()) {
    // A card's drag waits until the battle would take it, as a scripted drag from the hand does.
    if (open->move()->start.type == NavigationTargetType::Card) {
      BattleHandPresenter* cards = battle->playerPresenter ? battle->playerPresenter->handPresenter.get() : nullptr;
      const std::vector<BattleCard*> held = cards ? cards->GetCards() : std::vector<BattleCard*>{};
      // Turns the card's uid into its place in the hand: with uids 12, 15 and 18 held and 15
      // wanted, index is 1 and the point asked for is "hand:1". Reaching the end of the list means
      // the card isn't held.
      size_t index = 0;
      while (index < held.size() && held[index]->GetUID() != open->move()->start.targetUid) ++index;
      if (index == held.size()) {
        why = "the hand holds no card " + std::to_string(open->move()->start.targetUid);
        return std::nullopt;
      }
      const std::optional<eng::Vector2> face = BattlePoint("hand:" + std::to_string(index), true, why);
      if (!face) return std::nullopt;
      // The cursor starts on the card, where the fan may lay the next card over it: the press goes to the
      // uncovered part of the face the cursor names.
      points.from = *face;
    } else {
      // Starts other than cards don't lie in the fan, so the cursor's own start position is used.
      points.from = onScreen(views->GetNavigationPosition(open->move()->start));
    }
    // For a Move the hand's action position is where the drag ends; for a Tap the same call gave
    // the press point.
    points.to = onScreen(hand->actionPosition());
    points.what = "Move " + TargetName(open->move()->start) + " -> " + TargetName(open->move()->end);
  } else {
    why = "the open navigation has no target";
    return std::nullopt;
  }
  Debug::Log(Korvet::Format("navigate: {0} from ({1}, {2})", points.what, points.from.x, points.from.y));
  if (points.to) Debug::Log(Korvet::Format("navigate: to ({0}, {1})", points.to->x, points.to->y));
  return points;
}

// On false only the note has changed; phase, frame and points are as before, so the step can be
// tried again.
bool ScenarioDriver::StartNavigateStep(const ScenarioStep& step) {
  std::string why;
  const std::optional<NavigationPoints> points = OpenNavigation(why);
  if (!points) {
    stepNote_ = StepLabel(step_) + ": " + why;
    return false;
  }
  // Noted when the press begins, so the report lists navigations acted, not ones the battle
  // accepted.
  navigationsActed_.push_back(points->what);
  stepPresenter_ = nullptr;
  stepFrame_ = frame_;
  // Without an end point it is a tap. tapAt_ is set before Tap(), which takes no point of its own.
  if (!points->to) {
    tapAt_ = points->from;
    stepPhase_ = 1;
    Tap();
    return true;
  }
  // Only the pointer going down is sent here; the moves and the release are left to the handling
  // of phase 3, so both ends and the move count have to be set first.
  dragFrom_ = points->from;
  dragTo_ = *points->to;
  dragMoves_ = 0;
  stepPhase_ = 3;
  Pointer(static_cast<int>(eng::InputEvent::Type::PointerDown), dragFrom_);
  (void)step;
  return true;
}

std::string ScenarioDriver::TutorialRoadLines() const {
  std::string out = "tutorial steps reported (" + std::to_string(tutorialStepsReported().size()) + "):";
  for (const std::string& s : tutorialStepsReported()) out += " " + s;
  out += "\ntutorial navigations acted (" + std::to_string(navigationsActed_.size()) + "):";
  // The first entry follows a space and later ones a comma; with none acted the line ends at
  // "(0):".
  for (size_t i = 0; i < navigationsActed_.size(); ++i) out += (i ? ", " : " ") + navigationsActed_[i];
  out += "\n";
  return out;
}

}  // namespace Vantor
