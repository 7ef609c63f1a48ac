/*
 * Plays a slot machine reveal from loading to completion. Setup loads the machine prefab, and
 * OnLoadedMachine fills the panels, wires the buttons and raises Ready, which lets OnUpdateState
 * leave Init. Button and skip handlers record flags, set which buttons can be pressed and start
 * reel animations. OnUpdateState reads those flags, stops the reels from left to right and changes
 * the right reel's faces between stops. The turning itself runs in SlotReelObject::OnFrameUpdate,
 * so a stop request and the reel's rest are separate moments.
 */
#include "features/shop/supply/SlotMachine.h"

#include <cmath>
#include <utility>

#include "assets/T.h"
#include "core/app/VM.h"
#include "core/korvet/Debug.h"
#include "core/korvet/ext/nsListExtensions.h"
#include "core/korvet/ext/nsNumExtension.h"
#include "core/korvet/ext/nsUtility.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/WeakListener.h"
#include "ui/screens/UIController.h"
#include "ui/toast/ToastData.h"

namespace Vantor {

namespace {

bool SlotNearZero(float value) { return eng::Mathf::Abs(value) < eng::Mathf::Epsilon; }

void SlotShow(const eng::Ref<eng::SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// A random position among those that match; the first panel when none does.
int32_t SlotPickPanel(const std::vector<int32_t>& matching) {
  // Also empty when the model has no reward, since each caller tests the reward before it
  // compares.
  if (matching.empty()) {
    Debug::LogWarning("Slot reel has no panel for the draw; it stops on its first panel");
    return 0;
  }
  return Korvet::nsListExtensions::Random(matching);
}

}  // namespace

// ---- reel motion

bool SlotReelActorExtension::Update(SlotReelActor& actor, float dt, float targetDeg, bool stop) {
  // With no time passed nothing moves and no speed is gained. The accelerator is added once per
  // call, while the step below is scaled by dt.
  if (SlotNearZero(dt)) return false;
  actor.speed = std::min(actor.speed + actor.accelerator, actor.maxSpeed);
  // Both angles live on a 7200 degree loop, so a raw difference beyond half of it means one of
  // them has wrapped. With inAngle 5 and outAngle 7195 the raw -7190 becomes 5 + 7200 - 7195 = 10,
  // a short trail forward instead of a long run back.
  float d = actor.inAngle - actor.outAngle;
  if (d > kTurns / 2)
    d = actor.inAngle - (actor.outAngle + kTurns);
  else if (d < -kTurns / 2)
    d = actor.inAngle + kTurns - actor.outAngle;
  // Caps the trail before closing 40% of it. With inAngle 100 and outAngle 80 the gap of 20 is cut
  // to 10 by moving outAngle to 90, and closing then brings it to 94. This uses the inAngle of the
  // previous call, as the new step is added afterwards.
  if (d > kMaxTrail) {
    actor.outAngle = actor.inAngle - kMaxTrail;
    d = kMaxTrail;
  }
  actor.outAngle = actor.outAngle + d * kClosing;
  const float step = Korvet::nsUtility::CalcAngularDisplacement(actor.radius, actor.speed, dt);
  const float previous = actor.inAngle;
  const float next = previous + step;
  // The target is placed in the turn the driven angle is in now: from 725 with a target of 90 the
  // goal is 720 + 90 = 810. Both comparisons are strict, so a reel resting exactly on its goal
  // doesn't report a second pass.
  const float goal = std::floor(previous / 360.0f) * 360.0f + targetDeg;
  const bool passed = previous < goal && goal < next;
  actor.inAngle = Korvet::nsNumExtension::CalLimitLoop(next, 0.0f, kTurns);
  // Snaps to the goal instead of keeping the overshoot, so the driven angle rests exactly on the
  // chosen panel. The shown angle is left to catch up over the next calls.
  if (passed && stop) {
    actor.accelerator = 0;
    actor.speed = 0;
    actor.inAngle = Korvet::nsNumExtension::CalLimitLoop(goal, 0.0f, kTurns);
  }
  return passed;
}

// Needs the drive to be off and the shown angle to be within 1.5 degrees of the driven one. From a
// trail of 10 the gap shrinks by call to 6, 3.6, 2.16 and then 1.296, which passes. A reel that
// has no acceleration and was never started passes too, so OnFrameUpdate asks only once m_Stop is
// set.
bool SlotReelActorExtension::IsStoped(const SlotReelActor& actor) {
  return SlotNearZero(actor.accelerator) && SlotNearZero(actor.speed) &&
         eng::Mathf::Abs(actor.inAngle - actor.outAngle) < kStoppedGap;
}

// ---- panels

void SlotReelPanelOrg::Setup(int32_t _org) {
  // The value is kept because the left stop compares it with the reward's org. A value outside 1
  // to 3 hides all three objects.
  org = _org;
  SlotShow(m_Zuzada, org == 1);
  SlotShow(m_Rezazuvav, org == 2);
  SlotShow(m_Razevur, org == 3);
}

void SlotReelPanelItemType::Setup(int32_t _rewardType) {
  rewardType = _rewardType;
  SlotShow(m_Avatar, rewardType == static_cast<int32_t>(RewardType::AVATAR));
  SlotShow(m_Sleeve, rewardType == static_cast<int32_t>(RewardType::SLEEVE));
  SlotShow(m_Icon, rewardType == static_cast<int32_t>(RewardType::ICON));
}

std::string SlotReelPanelItem::CardBackPath(int32_t org) {
  switch (org) {
    case 1: return "interface/textures/sleeve_texture_6003";
    case 2: return "interface/textures/sleeve_texture_6004";
    case 3: return "interface/textures/sleeve_texture_6005";
    // The empty path tells Setup to start no picture load; the card is shown with whatever it
    // already has.
    default: return std::string();
  }
}

void SlotReelPanelItem::Setup(IBehaviour* parent, std::shared_ptr<MasterData::MSupplyGachaReward> _reward) {
  // The only overload that writes `reward`. The right reel's stop later looks for this pointer, so
  // the other two must leave it alone.
  reward = std::move(_reward);
  Attach(parent);
  SlotShow(m_Card, true);
  if (m_Item) m_Item->sceneObject().SetActive(false);
}

void SlotReelPanelItem::Setup(IBehaviour* parent, int32_t org) {
  Attach(parent);
  SlotShow(m_Card, true);
  const std::string path = CardBackPath(org);
  if (m_SleeveImage.image() && !path.empty()) m_SleeveImage.LoadAsync(*this, path, true);
  if (m_Item) m_Item->sceneObject().SetActive(false);
}

void SlotReelPanelItem::Setup(IBehaviour* parent, const std::shared_ptr<SupplyGachaModel>& model) {
  Attach(parent);
  ShopSupplyGachaItem* item = m_Item.get();
  // Without an entry widget the panel stays on its card.
  if (!item) return;
  item->sceneObject().SetActive(true);
  // The callback holds its own reference to the card and not the panel, and tests it, because it
  // may run after this call has returned.
  eng::Ref<eng::SceneObject> card = m_Card;
  item->Setup(this, model, [card] {
    if (card) card->SetActive(false);
  });
}

// ---- one reel

const char* SlotReelObject::kAnimeHash(AnimeState state) {
  switch (state) {
    case AnimeState::Disabled: return "Disabled";
    case AnimeState::Active: return "Active";
    case AnimeState::Stop: return "Stop";
    case AnimeState::Highlighted: return "Highlighted";
  }
  return "Disabled";
}

// Records the request only; OnFrameUpdate keeps the reel turning until it passes the panel at
// `index`, which counts in the order of Panels().
void SlotReelObject::Stop(int32_t index) {
  SetAnimation(AnimeState::Stop);
  m_Stop = true;
  m_StopIndex = index;
}

void SlotReelObject::SetAnimation(AnimeState state) {
  if (m_Animator) m_Animator->SetTrigger(kAnimeHash(state));
}

// Walks the children on each call, so the result follows changes in the hierarchy. Its order is
// the index used by the layout, the stop and PanelsOf, which keeps a null for a marked panel
// lacking the asked component so that positions still line up.
std::vector<eng::Transform*> SlotReelObject::Panels() const {
  std::vector<eng::Transform*> panels;
  const eng::Transform& self = transform();
  for (int i = 0; i < self.childCount(); ++i) {
    eng::Transform& child = self.GetChild(i);
    if (child.sceneObject().GetComponent<SlotReelPanelObject>()) panels.push_back(&child);
  }
  return panels;
}

// Unrolls the reel's circumference into a straight strip with angle 0 at height 0. With radius 1
// the length is about 6.28: 90 degrees gives -1.57, and 270 gives -4.71 + 6.28 = 1.57. The jump
// from bottom to top lies at 180 degrees, opposite the resting panel.
float SlotReelObject::CalcPosY(float angle, float radius) {
  const float length = 2.0f * eng::Mathf::PI * radius;
  const float a = Korvet::nsNumExtension::CalLimitLoop(angle, 0.0f, 360.0f);
  return -a * length / 360.0f + (a > 180.0f ? length : 0.0f);
}

void SlotReelObject::LayoutPanels() {
  const std::vector<eng::Transform*> panels = Panels();
  if (panels.empty()) return;
  const float n = static_cast<float>(panels.size());
  for (size_t i = 0; i < panels.size(); ++i) {
    // Panel i is at height 0 when m_Angle equals i * 360 / n, the same formula OnFrameUpdate uses
    // for its target. Change one and the reel rests on another panel than the one picked.
    const float a = m_Angle - static_cast<float>(i) * 360.0f / n;
    eng::Vector3 position = panels[i]->localPosition();
    position.y = CalcPosY(a, m_Radius);
    panels[i]->SetLocalPosition(position);
  }
}

void SlotReelObject::OnFrameUpdate() {
  // The reel's fields overwrite the actor's on each frame, so a change to them takes effect at
  // once, and a value written to the actor alone is lost.
  actor.radius = m_Radius;
  actor.accelerator = m_Accelerator;
  actor.maxSpeed = m_MaxSpeed;
  const size_t n = Panels().size();
  float target = n == 0 ? 0.0f : static_cast<float>(m_StopIndex) * 360.0f / static_cast<float>(n);
  // Index 0 would put the goal at the start of the current turn, never ahead of the driven angle,
  // so the strict pass test could not succeed. 360 is the same panel one turn on. For comparison,
  // index 2 of 6 panels gives 120.
  if (SlotNearZero(target)) target = 360.0f;
  const bool passed = SlotReelActorExtension::Update(actor, eng::Time::deltaTime(), target, m_Stop);
  if (m_Stop) {
    // Update cleared the actor's accelerator, but the copy above would restore it on the next
    // frame and set the reel turning again.
    if (passed) m_Accelerator = 0;
    if (SlotReelActorExtension::IsStoped(actor)) SetAnimation(AnimeState::Highlighted);
  }
  m_Angle = Korvet::nsNumExtension::CalLimitLoop(actor.outAngle, 0.0f, 360.0f);
  LayoutPanels();
}

// ---- controller

SlotController::SlotController(IBehaviour* parent, eng::Transform* transform) : NUIBehaviour(parent, transform) {}

void SlotController::Setup(SlotModel model) {
  m_SlotModel = std::move(model);
  // Filled before the load starts, because OnLoadedMachine lays the right reel from this list. It
  // stays empty if the model has neither entries nor a reward.
  m_ReelItems = m_SlotModel.slotItems;
  if (m_ReelItems.empty() && m_SlotModel.reward) m_ReelItems.push_back(m_SlotModel.reward);
  VM* owner = vm();
  m_Prefab = std::make_unique<ManagedPrefab<SlotObject>>(this, false, owner ? &owner->transform() : nullptr);
  NodeRef<SlotController> self(this);
  m_Prefab->LoadAsync(*this, MasterData::SupplyShopTypeExtension::GetAssetPath(m_SlotModel.type),
      eng::WeakListener(self, &SlotController::OnLoadedMachine));
}

void SlotController::SetInteractable(const eng::Ref<eng::ui::Button>& button, bool on) {
  if (button) button->SetInteractable(on);
}

void SlotController::SetButtons(bool left, bool center, bool right) {
  SlotObject* machine = slotObject();
  if (!machine) return;
  SetInteractable(machine->m_LeftButton, left);
  SetInteractable(machine->m_CenterButton, center);
  SetInteractable(machine->m_RightButton, right);
}

void SlotController::OnLoadedMachine() {
  SlotObject* machine = slotObject();
  // Without a machine Ready is never raised, and the controller stays in Init.
  if (!machine) return;
  SetButtons(false, false, false);
  if (SlotReelObject* left = machine->m_LeftReel.get()) {
    const auto panels = left->PanelsOf<SlotReelPanelOrg>();
    for (size_t i = 0; i < panels.size(); ++i)
      if (panels[i]) panels[i]->Setup(kLeftOrgs[i % 3]);
  }
  if (SlotReelObject* center = machine->m_CenterReel.get()) {
    const auto panels = center->PanelsOf<SlotReelPanelItemType>();
    for (size_t i = 0; i < panels.size(); ++i)
      if (panels[i]) panels[i]->Setup(kCenterKinds[i % 3]);
  }
  if (SlotReelObject* right = machine->m_RightReel.get(); right && !m_ReelItems.empty()) {
    const auto panels = right->PanelsOf<SlotReelPanelItem>();
    // Entries repeat around the reel: four entries on six panels are laid as 0, 1, 2, 3, 0, 1.
    for (size_t i = 0; i < panels.size(); ++i)
      if (panels[i]) panels[i]->Setup(this, m_ReelItems[i % m_ReelItems.size()]);
  }
  // Raised after the panels hold their values, since the stops in OnUpdateState search those
  // values.
  m_Flag.AddFlag(Flag::Ready);
  NodeRef<SlotController> self(this);
  machine->m_OnPressSlotButton.AddListener(eng::WeakForward(self, &SlotController::OnPressSlotButton));
  machine->m_OnPressSkip.AddListener(eng::WeakListener(self, &SlotController::OnPressSkip));
  VM* owner = vm();
  IUIPresenter* skip = owner && owner->uiController ? owner->uiController->Create(UIType::SlotSkip, false) : nullptr;
  m_Skip = skip;
  // The overlay's skip and the machine's own skip lead to the same handler.
  if (auto* typed = dynamic_cast<SlotSkipPresenter*>(skip)) {
    typed->Setup(std::string(), 0);
    typed->m_OnPressSkip.AddListener(eng::WeakListener(self, &SlotController::OnPressSkip));
  }
}

void SlotController::Toast() {
  VM* owner = vm();
  if (!owner) return;
  ToastData::Build(ToastType::CommonImpossible, UI::T::_("SupplyGacha_Toast"), UI::T::_("SupplyGacha_Toast_Main"))
      ->Presenter(*owner);
}

// Presses count only from left to right; one out of turn shows a toast and sets no flag. The next
// button opens at once, without waiting for the reel before it, and an early press stays in its
// flag until OnUpdateState reaches that reel. After a skip, presses are ignored.
void SlotController::OnPressSlotButton(SlotButton button) {
  if (m_Flag.HasFlag(Flag::Skip)) return;
  SlotObject* machine = slotObject();
  switch (button) {
    case SlotButton::Left:
      m_Flag.AddFlag(Flag::OnPressLeft);
      if (machine) SetInteractable(machine->m_LeftButton, false);
      // Keeps a repeated left press from opening a centre button that has already been used.
      if (machine && !m_Flag.HasFlag(Flag::OnPressCenter)) {
        SetInteractable(machine->m_CenterButton, true);
        if (machine->m_CenterReel) machine->m_CenterReel->SetAnimation(SlotReelObject::AnimeState::Active);
      }
      break;
    case SlotButton::Center:
      if (!m_Flag.HasFlag(Flag::OnPressLeft)) {
        Toast();
        break;
      }
      m_Flag.AddFlag(Flag::OnPressCenter);
      if (machine) SetInteractable(machine->m_CenterButton, false);
      if (machine && !m_Flag.HasFlag(Flag::OnPressRight)) {
        SetInteractable(machine->m_RightButton, true);
        if (machine->m_RightReel) machine->m_RightReel->SetAnimation(SlotReelObject::AnimeState::Active);
      }
      break;
    case SlotButton::Right:
      if (!m_Flag.HasFlag(Flag::OnPressCenter)) {
        Toast();
        break;
      }
      m_Flag.AddFlag(Flag::OnPressRight);
      if (machine) SetInteractable(machine->m_RightButton, false);
      break;
  }
}

void SlotController::OnPressSkip() {
  SetButtons(false, false, false);
  m_Flag.AddFlag(Flag::Skip);
}

// In PressLeft and PressCenter the child state is 0 while waiting for the press and 1 during the
// pause after the stop. PressCenter relies on the child being back at 0 when it is entered, or its
// reel would get no stop. A skip stands in for the missing presses and cuts these pauses, but each
// reel is still stopped in order.
void SlotController::OnUpdateState() {
  SubState& s = state();
  SubState& step = s.GetChild();
  SlotObject* machine = slotObject();
  const auto& reward = m_SlotModel.reward;
  const bool skip = m_Flag.HasFlag(Flag::Skip);
  const auto to = [&s](State next) { s.SetState(static_cast<int>(next), true); };
  switch (static_cast<State>(s.GetState())) {
    case State::Init:
      if (m_Flag.HasFlag(Flag::Ready)) to(State::PressLeft);
      break;
    case State::PressLeft:
      if (s.IsOnEnter() && machine) {
        SetInteractable(machine->m_LeftButton, true);
        if (machine->m_LeftReel) machine->m_LeftReel->SetAnimation(SlotReelObject::AnimeState::Active);
      }
      if (step.GetState() == 0) {
        if (!m_Flag.HasFlag(Flag::OnPressLeft) && !skip) break;
        if (SlotReelObject* left = machine ? machine->m_LeftReel.get() : nullptr) {
          std::vector<int32_t> matching;
          const auto panels = left->PanelsOf<SlotReelPanelOrg>();
          // With six panels each org appears twice, so org 2 matches positions 1 and 4 and either
          // may be picked.
          for (size_t i = 0; i < panels.size(); ++i)
            if (panels[i] && reward && panels[i]->org == reward->org) matching.push_back(static_cast<int32_t>(i));
          left->Stop(SlotPickPanel(matching));
        }
        step.SetState(1);
        break;
      }
      if (skip || step.WaitTime(kRevealSeconds)) {
        // Turns the right reel's cards to the reward's org half a second after the left stop.
        // Without a reward the 0 has no card back path, so no picture is loaded.
        if (SlotReelObject* right = machine ? machine->m_RightReel.get() : nullptr)
          for (SlotReelPanelItem* panel : right->PanelsOf<SlotReelPanelItem>())
            if (panel) panel->Setup(this, reward ? reward->org : 0);
        to(State::PressCenter);
      }
      break;
    case State::PressCenter:
      if (step.GetState() == 0) {
        if (!m_Flag.HasFlag(Flag::OnPressCenter) && !skip) break;
        if (SlotReelObject* center = machine ? machine->m_CenterReel.get() : nullptr) {
          std::vector<int32_t> matching;
          const auto panels = center->PanelsOf<SlotReelPanelItemType>();
          for (size_t i = 0; i < panels.size(); ++i)
            if (panels[i] && reward && panels[i]->rewardType == reward->reward_type)
              matching.push_back(static_cast<int32_t>(i));
          center->Stop(SlotPickPanel(matching));
        }
        step.SetState(1);
        break;
      }
      if (skip || step.WaitTime(kRevealSeconds)) {
        if (SlotReelObject* right = machine ? machine->m_RightReel.get() : nullptr; right && !m_ReelItems.empty()) {
          const auto panels = right->PanelsOf<SlotReelPanelItem>();
          // Must use the same modulo as OnLoadedMachine. Each panel then shows the entry held in
          // its `reward`, which is what the right stop matches; a different order would reveal one
          // entry and stop on another.
          for (size_t i = 0; i < panels.size(); ++i)
            if (panels[i])
              panels[i]->Setup(this, SupplyGachaModel::Build(m_ReelItems[i % m_ReelItems.size()], false));
        }
        to(State::PressRight);
      }
      break;
    case State::PressRight:
      if (!m_Flag.HasFlag(Flag::OnPressRight) && !skip) break;
      if (SlotReelObject* right = machine ? machine->m_RightReel.get() : nullptr) {
        std::vector<int32_t> matching;
        const auto panels = right->PanelsOf<SlotReelPanelItem>();
        // Compares pointers, not contents, so the reward has to be the same object as one in the
        // list. If it is entry 1 of four on six panels, positions 1 and 5 match.
        for (size_t i = 0; i < panels.size(); ++i)
          if (panels[i] && reward && panels[i]->reward == reward) matching.push_back(static_cast<int32_t>(i));
        right->Stop(SlotPickPanel(matching));
      }
      to(State::Wait);
      break;
    case State::Wait:
      if (s.IsOnEnter()) SetButtons(false, false, false);
      // Completion depends on this fixed wait, counted from the right reel's stop request and not
      // from its rest. A skip doesn't shorten it.
      if (s.WaitTime(kWaitSeconds)) to(State::Complete);
      break;
    case State::Complete:
      break;
  }
}

// ---- skip overlay

void SlotSkipView::Setup(const std::string& name, int32_t num) {
  if (m_Note) m_Note->SetText(UI::T::_("SupplyGacha_Note", {name, num}));
}

void SlotSkipPresenter::Setup(std::string _itemName, int32_t _itemNum) {
  // Stored before the load is requested, because OnLoaded passes both values to the view.
  itemName = std::move(_itemName);
  itemNum = _itemNum;
  LoadViewAsync(kViewPath);
  Open(false);
}

void SlotSkipPresenter::OnLoaded(SlotSkipView& v) {
  v.Setup(itemName, itemNum);
  NodeRef<SlotSkipPresenter> self(this);
  // Passes the view's press on to the presenter's own event, so the controller can subscribe
  // before the view has loaded.
  v.m_OnPressSkip.AddListener(eng::WeakRelay(self, &SlotSkipPresenter::m_OnPressSkip));
}

}  // namespace Vantor
