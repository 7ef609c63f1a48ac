// The pack draw road's part of the scenario driver: waiting for a sequence, touching an object (a pack's card
// turns when the pointer enters it), the back key, and the draws with the items and cards they changed.

#include <string>
#include <vector>

#include "core/app/Core.h"
#include "core/korvet/Format.h"
#include "core/screen/IUIPresenter.h"
#include "sequence/SequenceBase.h"
#include "sequence/SequenceManager.h"
#include "core/sequence/SequenceType.h"
#include "debug/ScenarioDriver.h"
#include "features/shop/GachaCaches.h"
#include "features/shop/GachaSequence.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/ui/EventSystem.h"
#include "ui/view/ViewBase.h"

namespace Vantor {

namespace {

// The phases of DriveSteps these steps add: a touch holding the pointer down, the back key down.
constexpr int kTouchHeldPhase = 4;
constexpr int kBackDownPhase = 5;
// The phase DriveSteps ends a step in once its pointer (or key) has gone up.
constexpr int kReleasedPhase = 1;

}  // namespace

bool ScenarioDriver::DrivePackDrawStep(const ScenarioStep& step, const std::function<void()>& done) {
  if (step.act == ScenarioStep::Act::Wait && !step.sequence.empty()) {
    const std::string current =
        lastSequenceType_ < 0 ? std::string() : std::string(Korvet::EnumMemberName(static_cast<SequenceType>(lastSequenceType_)));
    if (current == step.sequence) {
      done();
    } else {
      stepNote_ = StepLabel(step_) + ": the current sequence is " + (current.empty() ? "none" : current);
    }
    return true;
  }
  if (step.act != ScenarioStep::Act::Touch && step.act != ScenarioStep::Act::Back) return false;
  if (stepPhase_ == kTouchHeldPhase) {
    // Held over the object for the step's frames, then let go where it went down.
    if (frame_ < stepFrame_ + step.frames) return true;
    Pointer(static_cast<int>(eng::InputEvent::Type::PointerUp), tapAt_);
    stepPhase_ = kReleasedPhase;
    stepFrame_ = frame_;
    return true;
  }
  if (stepPhase_ == kBackDownPhase) {
    eng::InputEvent up;
    up.type = eng::InputEvent::Type::KeyUp;
    up.key = eng::KeyCode::Escape;
    engine_.Service<eng::InputState>().Enqueue(up);
    stepPhase_ = kReleasedPhase;
    stepFrame_ = frame_;
    return true;
  }
  if (stepPhase_ != 0) return false;
  IUIPresenter* target = StepTarget(step);
  if (!target) {
    stepNote_ = StepLabel(step_) + " has no target: " + WhyNoTarget(step);
    return true;
  }
  stepPresenter_ = target;
  stepFrame_ = frame_;
  if (step.act == ScenarioStep::Act::Back) {
    eng::InputEvent down;
    down.type = eng::InputEvent::Type::KeyDown;
    down.key = eng::KeyCode::Escape;
    engine_.Service<eng::InputState>().Enqueue(down);
    stepPhase_ = kBackDownPhase;
    return true;
  }
  ViewBase* view = target->viewBase();
  eng::SceneObject* object = view ? FindActive(view->sceneObject(), step.object) : nullptr;
  if (!object) return true;
  tapAt_ = ScreenPointOf(*object);
  // What the pointer enters is what it hits: a touch waits until nothing, of its own screen or another, lies over
  // the object's centre (a dark filter, a box still moving over it).
  eng::ui::PointerEventData data;
  data.position = tapAt_;
  std::vector<eng::ui::RaycastResult> hits;
  eng::ui::EventSystem::current().RaycastAll(data, hits);
  eng::SceneObject* hit = hits.empty() ? nullptr : hits.front().gameObject.get();
  if (!hit || !hit->transform().IsChildOf(object->transform())) {
    stepNote_ = StepLabel(step_) + ": its point hits " + (hit ? hit->name() : std::string("nothing"));
    return true;
  }
  Pointer(static_cast<int>(eng::InputEvent::Type::PointerDown), tapAt_);
  stepPhase_ = kTouchHeldPhase;
  return true;
}

void ScenarioDriver::ObserveDraws() {
  if (!Core::IsEnable()) return;
  NodeRef<SequenceManager> manager = Core::sequence();
  auto* gacha = manager ? dynamic_cast<GachaSequence*>(manager->currentSequence().get()) : nullptr;
  if (!gacha || !gacha->result || gacha->result.get() == drawSeen_) return;
  drawSeen_ = gacha->result.get();
  NoteDraw("gacha " + std::to_string(gacha->gachaCache ? gacha->gachaCache->gachaId : 0) + ", option " +
               std::to_string(gacha->gachaCache ? gacha->gachaCache->consumeId : 0) + ":",
           gacha->result->result_list);
}

void ScenarioDriver::NoteDraw(std::string line, const GachaSpin::PackList& list) {
  const auto packs = GachaDrawnPacks(list);
  for (size_t i = 0; i < packs.size(); ++i) {
    line += i == 0 ? " [" : "; [";
    for (size_t c = 0; c < packs[i].size(); ++c)
      line += (c == 0 ? "" : ", ") + std::to_string(packs[i][c].product_id) + (packs[i][c].is_new ? " new" : "");
    line += "]";
  }
  if (packs.empty()) line += " no packs";
  draws_.push_back(std::move(line));
}

std::string ScenarioDriver::PackDrawLines() const {
  std::string out = "draws (" + std::to_string(draws_.size()) + "):";
  for (const std::string& draw : draws_) out += "\n  " + draw;
  out += "\n";
  const std::optional<Collection> after = CollectionNow();
  if (!collectionBefore_ || !after) return out + "items: not read\n";
  // Every item held before or after, in id order.
  std::map<int32_t, std::pair<int32_t, int32_t>> items;
  for (const auto& [id, num] : collectionBefore_->items) items[id].first = num;
  for (const auto& [id, num] : after->items) items[id].second = num;
  out += "items:";
  bool first = true;
  for (const auto& [id, counts] : items) {
    out += std::string(first ? " " : ", ") + std::to_string(id) + " " + std::to_string(counts.first) + " -> " +
           std::to_string(counts.second);
    first = false;
  }
  if (items.empty()) out += " none";
  out += "\n";
  return out + CardChangeLines(*after, "cards: no copies changed");
}

}  // namespace Vantor
