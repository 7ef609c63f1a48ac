// The scenario driver's battle targets: the own hand's cards and the field's tiles and avatars, pressed and
// dragged through the input queue like any screen object, at the points the battle screen shows them.

#include <array>

#include <nlohmann/json.hpp>

#include "battle/flow/BattleController.h"
#include "battle/flow/BattleSelectManager.h"
#include "battle/flow/BattleSequence.h"
#include "battle/direction/BattleCardActionManager.h"
#include "battle/direction/BattleCardGroupAction.h"
#include "battle/flow/BattleStateController.h"
#include "battle/rules/ActionCommand.h"
#include "battle/rules/BattleCard.h"
#include "battle/rules/BattleDataManager.h"
#include "battle/rules/BattleFieldManager.h"
#include "battle/rules/BattleMapManager.h"
#include "battle/rules/BattleTile.h"
#include "battle/rules/Field.h"
#include "battle/screen/BattleCardFacade.h"
#include "battle/screen/BattleHandPresenter.h"
#include "battle/screen/BattlePlayerPresenter.h"
#include "battle/screen/RericTile.h"
#include "core/app/Core.h"
#include "sequence/SequenceManager.h"
#include "debug/ScenarioDriver.h"
#include "features/tutorial/TutorialBattleSequence.h"
#include "platform/engine/core/RectTransform.h"
#include "platform/engine/core/Screen.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/ui/Camera.h"
#include "platform/engine/ui/Canvas.h"
#include "core/screen/IUIPresenter.h"
#include "core/screen/UIType.h"
#include "ui/screens/ChildPresenters.h"
#include "ui/screens/UIController.h"
#include "ui/view/ViewBase.h"

namespace Vantor {

namespace {

BattleController* RunningBattle() {
  if (!Core::IsEnable()) return nullptr;
  NodeRef<SequenceManager> manager = Core::sequence();
  auto* battle = manager ? dynamic_cast<BattleSequence*>(manager->currentSequence().get()) : nullptr;
  // A tutorial battle plays on the same battle controller.
  auto* tutorial = manager && !battle ? dynamic_cast<TutorialBattleSequence*>(manager->currentSequence().get()) : nullptr;
  BattleController* controller = battle ? battle->battleController() : tutorial ? tutorial->battleController() : nullptr;
  // Between the battle screen's end and the controller's next update its panel pointers still name it.
  if (controller) controller->ForgetBattleScreenWhenGone();
  return controller;
}

bool LoadingUp() {
  UIController* ui = Core::IsEnable() ? Core::uiController() : nullptr;
  if (!ui) return false;
  for (const UIPresenterRef& ref : ui->presenters())
    if (IUIPresenter* p = ref.get(); p && !ref.killed() && p->uiType() == UIType::NowLoading_Simple) return true;
  return false;
}

bool OnScreen(eng::Vector2 at) {
  return at.x >= 0 && at.y >= 0 && at.x < static_cast<float>(eng::Screen::width()) &&
         at.y < static_cast<float>(eng::Screen::height());
}

// The player an action result names: "p", a summon's unit's "p", a special's "c"; 0 when it names none.
int64_t ActionPlayer(const nlohmann::json& result, ActionID id) {
  if (!result.is_object()) return 0;
  const nlohmann::json* holder = &result;
  const char* key = id == ActionID::Special ? "c" : "p";
  if (id == ActionID::Summon && result.contains("o")) holder = &result["o"];
  if (!holder->is_object() || !holder->contains(key) || !(*holder)[key].is_number_integer()) return 0;
  return (*holder)[key].get<int64_t>();
}

}  // namespace

std::vector<std::string> ScenarioDriver::ActionsOf(const BattleMessageData& message) {
  std::vector<std::string> out;
  if (!message.Messages) return out;
  BattleController* battle = RunningBattle();
  const BattleDataManager* sides = battle ? battle->battleDataManager : nullptr;
  for (const std::optional<std::string>& text : *message.Messages) {
    if (!text) continue;
    const nlohmann::json action = nlohmann::json::parse(*text, nullptr, false);
    if (!action.is_object() || !action.contains("i") || !action["i"].is_number_integer()) {
      out.push_back("unreadable");
      continue;
    }
    const auto id = static_cast<ActionID>(action["i"].get<int64_t>());
    std::string_view name = Korvet::EnumMemberName(id);
    std::string line = name.empty() ? std::to_string(action["i"].get<int64_t>()) : std::string(name);
    const int64_t player = action.contains("r") ? ActionPlayer(action["r"], id) : 0;
    if (player != 0 && sides) line += sides->IsPlayer(static_cast<int32_t>(player)) ? " (own)" : " (opponent)";
    out.push_back(std::move(line));
  }
  return out;
}

std::optional<eng::Vector2> ScenarioDriver::BattlePoint(const std::string& name, bool dragged, std::string& why) const {
  const std::optional<BattleTarget> target = BattleTarget::Parse(name, &why);
  if (!target) return std::nullopt;
  BattleController* battle = RunningBattle();
  if (!battle) {
    why = "no battle is running";
    return std::nullopt;
  }
  if (LoadingUp()) {
    why = "a loading indicator is up";
    return std::nullopt;
  }
  if (target->kind == BattleTarget::Kind::HandCard) {
    BattleHandPresenter* hand =
        battle->playerPresenter ? battle->playerPresenter->handPresenter.get() : nullptr;
    const std::vector<BattleCard*> cards = hand ? hand->GetCards() : std::vector<BattleCard*>{};
    if (target->index >= static_cast<int>(cards.size())) {
      why = "the hand holds " + std::to_string(cards.size()) + " cards";
      return std::nullopt;
    }
    BattleCard& card = *cards[static_cast<size_t>(target->index)];
    BattleCardFacade* face = card.view();
    eng::RectTransform* rect = face ? face->sceneObject().rectTransform() : nullptr;
    if (!rect || !card.InHand()) {
      why = "the card is not resting in its hand slot";
      return std::nullopt;
    }
    if (dragged) {
      // A drag the battle would not take yet is dropped without a word: it waits until the card can be played.
      BattleStateController* flow = battle->stateController;
      BattleFieldManager* rules = battle->battleFieldManager;
      if (!flow || !flow->IsPlayable() || flow->IsMainPlayingAction() || !card.GetBattleCardData() ||
          !card.GetBattleCardData()->CanPlay() || !rules || !rules->CanCardPlay(card.GetBattleCardData()) ||
          card.flags.HasFlag(BattleCard::Flag::NotOperated)) {
        why = "the card cannot be played now";
        return std::nullopt;
      }
    }
    // The fan lays the cards over each other: the first point of the face that no other object covers.
    const auto corners = rect->GetWorldCorners();
    eng::Camera* camera = nullptr;
    if (eng::ui::Canvas* canvas = eng::ui::FindCanvas(face->sceneObject())) camera = canvas->eventCamera();
    constexpr std::array<std::array<float, 2>, 7> kSpots = {
        {{0.5f, 0.5f}, {0.3f, 0.5f}, {0.15f, 0.5f}, {0.5f, 0.8f}, {0.3f, 0.8f}, {0.15f, 0.8f}, {0.15f, 0.2f}}};
    for (const auto& [u, v] : kSpots) {
      const eng::Vector3 world = corners[0] + (corners[1] - corners[0]) * v + (corners[3] - corners[0]) * u;
      const eng::Vector2 at = camera ? eng::Vector2(camera->WorldToScreenPoint(world)) : eng::Vector2(world);
      if (OnScreen(at) && CoverAt(face->sceneObject(), at).empty()) return at;
    }
    why = "the card's face is covered by " + CoverAt(face->sceneObject(), ScreenPointOf(face->sceneObject()));
    return std::nullopt;
  }
  BattleMapManager* map = battle->mapManager;
  BattleFieldManager* rules = battle->battleFieldManager;
  BattleScene::Field* field = rules ? rules->field() : nullptr;
  eng::Camera* camera = field ? field->GetCamera() : nullptr;
  if (!map || !camera) {
    why = "the field is not set up";
    return std::nullopt;
  }
  eng::Vector3 world;
  if (target->kind == BattleTarget::Kind::Relic) {
    RericTile* slot = map->GetRericTile(target->opponent, target->index);
    if (!slot) {
      why = "the field has no such relic slot";
      return std::nullopt;
    }
    world = slot->transform().position();
  } else if (target->kind == BattleTarget::Kind::SpellArea) {
    // Beyond the middle row's last tile by a little more than half a tile step: over the board's spell-use
    // area, off every tile (a spell released on a tile would be aimed at it).
    // The middle row's two outermost tiles (a row may leave places out).
    BattleTile* edge = nullptr;
    BattleTile* inner = nullptr;
    constexpr int32_t kRow = 3, kWidest = 16;
    for (int32_t x = 0; x < kWidest; ++x)
      if (BattleTile* tile = map->GetTile(x, kRow)) {
        inner = edge;
        edge = tile;
      }
    if (!edge || !inner) {
      why = "the field has no row of tiles to find its spell-use area by";
      return std::nullopt;
    }
    const eng::Vector3 outer = edge->transform().position();
    world = outer + (outer - inner->transform().position()) * 0.58f;
  } else {
    BattleTile* tile = target->kind == BattleTarget::Kind::Tile ? map->GetTile(target->x, target->y)
                       : target->opponent                       ? map->GetOpponentTile()
                                                                : map->GetPlayerTile();
    if (!tile) {
      why = "the field has no such tile";
      return std::nullopt;
    }
    world = tile->transform().position();
  }
  const eng::Vector2 at(camera->WorldToScreenPoint(world));
  if (!OnScreen(at)) {
    why = "the field camera does not show it";
    return std::nullopt;
  }
  return at;
}

bool ScenarioDriver::BattleTurnAtRest(bool opponent, std::string& why) const {
  BattleController* battle = RunningBattle();
  BattleStateController* flow = battle ? battle->stateController : nullptr;
  const BattleDataManager* sides = battle ? battle->battleDataManager : nullptr;
  if (!flow || !sides) {
    why = "no battle is running";
    return false;
  }
  if (sides->IsPlayerActive() == opponent) {
    why = std::string("it is ") + (opponent ? "our own" : "the opponent's") + " turn";
    return false;
  }
  // A pick from the deck or the hand is a card action of its own, over once its answer has gone (its cards fly
  // back first); a choice on a screen (the counter) waits for its own step.
  BattleSelectManager* choices = battle->battleSelectManager;
  if (!flow->IsMain() || flow->IsMainPlayingAction() ||
      (battle->cardActionManager && !battle->cardActionManager->IsDone()) ||
      (choices && dynamic_cast<BattleCardGroupAction*>(choices->playing.get()) && !choices->playing.killed())) {
    why = "the battle is playing its actions";
    return false;
  }
  // The turn's cut-in lies over the battle and takes the presses meant for it.
  if (UIController* ui = Core::IsEnable() ? Core::uiController() : nullptr)
    for (const UIPresenterRef& ref : ChildPresentersOf(*ui))
      if (IUIPresenter* p = ref.get(); p && !ref.killed() &&
          (p->uiType() == UIType::Battle_TurnChange || p->uiType() == UIType::Battle_VS)) {
        why = UITypeExtension::GetName(p->uiType()) + " is up";
        return false;
      }
  return true;
}

bool ScenarioDriver::StartBattleStep(const ScenarioStep& step) {
  const bool drag = step.act == ScenarioStep::Act::Drag;
  std::string why;
  std::optional<eng::Vector2> from;
  IUIPresenter* presenter = nullptr;
  if (BattleTarget::Names(step.object)) {
    from = BattlePoint(step.object, drag, why);
  } else if ((presenter = StepTarget(step))) {
    eng::SceneObject* object = presenter->viewBase() ? FindActive(presenter->viewBase()->sceneObject(), step.object) : nullptr;
    if (object) from = ScreenPointOf(*object);
  } else {
    why = WhyNoTarget(step);
  }
  if (!from) {
    stepNote_ = StepLabel(step_) + " has no target: " + why;
    return false;
  }
  stepPresenter_ = presenter;
  stepFrame_ = frame_;
  if (!drag) {
    // A relic slot is tapped for a choice: the field with the slot marked, the pointer about to tap it.
    if (const std::optional<BattleTarget> target = BattleTarget::Parse(step.object);
        target && target->kind == BattleTarget::Kind::Relic)
      ShotNamed("Field-relic-choice");
    tapAt_ = *from;
    stepPhase_ = 1;
    Tap();
    return true;
  }
  std::optional<eng::Vector2> to;
  if (BattleTarget::Names(step.to)) {
    to = BattlePoint(step.to, false, why);
  } else {
    ScenarioStep onto;
    onto.act = ScenarioStep::Act::Press;
    onto.object = step.to;
    IUIPresenter* holder = StepTarget(onto);
    eng::SceneObject* object = holder && holder->viewBase() ? FindActive(holder->viewBase()->sceneObject(), step.to) : nullptr;
    if (object) to = ScreenPointOf(*object);
    else why = "no screen holds an active " + step.to;
  }
  if (!to) {
    stepNote_ = StepLabel(step_) + " has nothing to drop on: " + why;
    return false;
  }
  dragFrom_ = *from;
  dragTo_ = *to;
  dragMoves_ = 0;
  stepPhase_ = 3;
  Pointer(static_cast<int>(eng::InputEvent::Type::PointerDown), dragFrom_);
  return true;
}

}  // namespace Vantor
