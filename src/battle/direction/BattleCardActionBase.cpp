/*
 * Moves a battle card along curves loaded from a data asset and fires the asset's timed events on
 * the way. DoCardSequence creates an empty tween sequence and starts the load; when the asset
 * arrives, Attach copies it, rewrites its curves from the measured model and appends one linear
 * tween. The tween's steps run Apply, which writes the curve values to the card's view and then
 * calls the due events by name. A sequence started before its data is attached loses the movement.
 * Cards and actions are held by NodeRef, because either can go away during the load or the tween.
 */
#include "battle/direction/BattleCardActionBase.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>

#include "assets/ManagedResource.h"
#include "assets/PathUtility.h"
#include "assets/SoundManager.h"
#include "battle/direction/BattleCardActionManager.h"
#include "battle/direction/effects/FieldEffectPlayer.h"
#include "battle/rules/BattleCard.h"
#include "battle/screen/BattleCardFacade.h"
#include "battle/screen/BattlePlayerPresenter.h"
#include "battle/screen/BattlePlayerView.h"
#include "cards/CardView.h"
#include "core/app/VM.h"
#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"
#include "platform/engine/core/RectTransform.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Canvas.h"

namespace Vantor {

namespace {

constexpr const char* kGoBoneyardAsset = "BattleCardGoBoneyardActionDataAsset";
constexpr float kDefaultEffectScale = 0.5f;

// A number of an event argument; text that is no number reads as the default scale.
float CardActionArgumentNumber(const std::string& text) {
  const char* begin = text.c_str();
  char* end = nullptr;
  const float value = std::strtof(begin, &end);
  // Empty text, trailing characters, infinity and NaN all fall back: "1.5" gives 1.5, while "1.5x"
  // gives 0.5.
  if (end == begin || *end != '\0' || !std::isfinite(value)) return kDefaultEffectScale;
  return value;
}

// The first key takes the start value, the last the end value, then every key gets the offset.
eng::anim::AnimationCurve RewriteCardActionCurve(const BattleCardActionData& data,
                                                 const BattleCardActionSequenceModel& model) {
  std::vector<eng::anim::Keyframe> keys = data.animationCurve.keys();
  if (keys.empty()) return data.animationCurve;
  // Only the outer keys are replaced; inner keys keep their values until the offset, and no key
  // changes its time. Values 0, 5, 10 with start 20, end 40 and offset 3 become 23, 8, 43. With a
  // single key the end value wins.
  if (data.isStartVariable) keys.front().value = model.GetStartValue(data.paramType);
  if (data.isEndVariable) keys.back().value = model.GetEndValue(data.paramType);
  if (data.isRelative) {
    const float offset = model.GetRelativeValue(data.paramType);
    for (eng::anim::Keyframe& key : keys) key.value += offset;
  }
  return eng::anim::AnimationCurve(std::move(keys));
}

}  // namespace

// One movement's private copy of its asset and where its tween stands.
struct BattleCardActionBase::SequenceRun {
  BattleCardActionDataAsset data;
  NodeRef<BattleCard> card;
  float time = 0;
  // Index of the first event not yet fired; it only grows, so an event fires once per movement.
  size_t nextEvent = 0;
};

BattleCardActionBase::BattleCardActionBase(IBehaviour* parent, eng::Transform* transform)
    : NUIBehaviour(parent, transform) {}

BattleCardActionBase::~BattleCardActionBase() = default;

BattleCardActionManager* BattleCardActionBase::cardActionManager() const {
  // Null under any other kind of parent: PlayEffect then falls back to this action, and the
  // boneyard effect is skipped.
  return dynamic_cast<BattleCardActionManager*>(parent());
}

tw::Sequence BattleCardActionBase::DoCardSequence(BattleCard* card, const std::string& path,
                                                  const BattleCardActionSequenceModel* model) {
  tw::Sequence sequence = tw::NewSequence();
  VM* owner = vm();
  auto handle = owner ? std::make_unique<ManagedResource>(owner->resources.get()) : std::make_unique<ManagedResource>();
  ManagedResource* loader = handle.get();
  // The handle is kept here so that the loader outlives this call; the callback reaches it through
  // the raw pointer.
  m_AssetHandles.push_back(std::move(handle));
  std::optional<BattleCardActionSequenceModel> measured;
  // Copied because the load can finish after the caller's model is gone; DoGoBoneyardSequence
  // passes a local one.
  if (model) measured = *model;
  NodeRef<BattleCardActionBase> self(this);
  NodeRef<BattleCard> target(card);
  loader->LoadAsync(
      *this, path, AssetType::Of<eng::Object>(),
      [self, loader, sequence, target, path, measured]() {
        // Checked before loader is touched, since the loader belongs to this action and goes with
        // it.
        BattleCardActionBase* action = self.get();
        if (!action) return;
        std::shared_ptr<eng::Object> asset = loader->GetAsset<eng::Object>();
        action->Attach(sequence, target.get(), path, measured ? &*measured : nullptr, asset.get());
      },
      AssetLoadType::Single);
  return sequence;
}

void BattleCardActionBase::Attach(tw::Sequence sequence, BattleCard* card, const std::string& path,
                                  const BattleCardActionSequenceModel* model, const eng::Object* asset) {
  std::optional<BattleCardActionDataAsset> data = BattleCardActionDataAsset::FromLoaded(asset);
  if (!data) return;
  // Only a sequence nobody has started yet can take its movement.
  if (!sequence.IsActive() || sequence.IsPlaying() || sequence.Elapsed() > 0) {
    Debug::LogWarning(Korvet::Format("Card action data arrived after its sequence started: {0}", path));
    return;
  }
  auto run = std::make_shared<SequenceRun>();
  run->data = std::move(*data);
  run->card = card;
  if (model) {
    for (BattleCardActionData& curve : run->data.actionDataList)
      curve.animationCurve = RewriteCardActionCurve(curve, *model);
    // The wait is a separate interval ahead of the tween, so curve and event times count from its
    // end: with a wait of 0.5, an event at 0.2 fires 0.7 into the sequence.
    if (model->startWait > 0) sequence.AppendInterval(model->startWait);
  }
  const float duration = std::max(0.0f, run->data.duration);
  NodeRef<BattleCardActionBase> self(this);
  tw::Tween tween = tw::To<float>([run] { return run->time; }, [run](float value) { run->time = value; }, duration,
                                  duration);
  // Linear easing makes the tweened value equal the elapsed time, which curves and events are
  // keyed by; another ease would shift both. The start call applies time 0 and the completion call
  // the exact duration, so the poses and events at either end are not left to frame timing.
  tween.SetEase(tw::Ease::Linear)
      .OnStart([self, run] { Apply(self, *run, 0.0f); })
      .OnUpdate([self, run] { Apply(self, *run, run->time); })
      .OnComplete([self, run, duration] { Apply(self, *run, duration); });
  sequence.Append(tween);
}

void BattleCardActionBase::Apply(const NodeRef<BattleCardActionBase>& self, SequenceRun& run, float time) {
  BattleCardActionBase* action = self.get();
  if (!action) return;
  run.time = time;
  BattleCard* card = run.card.get();
  // Curves go first, so an event that reads the card's position sees it where this time puts it.
  for (const BattleCardActionData& curve : run.data.actionDataList) action->OnUpdateCardParam(card, curve, time);
  const std::vector<BattleCardFunctionData>& events = run.data.functionList;
  // Events are taken in list order, so the list has to be sorted by time: one placed after a later
  // event waits for it. With times 0.1, 0.2, 0.2, 0.5, a step from 0.1 to 0.3 fires both 0.2
  // events.
  while (run.nextEvent < events.size() && events[run.nextEvent].time <= run.time) {
    const BattleCardFunctionData& event = events[run.nextEvent++];
    action->CallEvent(event.functionName, run.card.get(), Arguments{event.functionParam});
    // An event can destroy this action, and then the action pointer must not be used again.
    if (!self.get()) return;
  }
}

tw::Sequence BattleCardActionBase::DoGoBoneyardSequence(BattleCard* card, bool isOpponent) {
  BattleCardActionSequenceModel model;
  if (BattleCardFacade* view = card ? card->view() : nullptr) {
    eng::Transform& transform = view->transform();
    // Curves flagged with a variable start begin at these values, so the card leaves from where it
    // stands. Rotation and alpha are not measured. Without a view the model keeps its defaults.
    const eng::Vector2 anchored = AnchoredPosition(*view);
    model.SetStartValue(BattleCardActionParamType::PositionX, anchored.x);
    model.SetStartValue(BattleCardActionParamType::PositionY, anchored.y);
    model.SetStartValue(BattleCardActionParamType::PositionZ, transform.localPosition().z);
    model.SetStartValue(BattleCardActionParamType::ScaleX, transform.localScale().x);
    model.SetStartValue(BattleCardActionParamType::ScaleY, transform.localScale().y);
  }
  return DoCardSequence(card, PathUtility::GetBattleCardActionDataAssetPath(kGoBoneyardAsset, isOpponent), &model);
}

eng::Vector2 BattleCardActionBase::AnchoredPosition(const BattleCardFacade& view) {
  const eng::Transform& transform = view.sceneObject().transform();
  const eng::RectTransform* rect = view.sceneObject().rectTransform();
  // Reads the same space setAnchored writes, so a measured start value puts the card back on the
  // same spot.
  return rect ? rect->anchoredPosition() : eng::Vector2{transform.localPosition().x, transform.localPosition().y};
}

void BattleCardActionBase::OnUpdateCardParam(BattleCard* card, const BattleCardActionData& data, float time) {
  BattleCardFacade* view = card ? card->view() : nullptr;
  if (!view) return;
  const float value = data.animationCurve.Evaluate(time);
  eng::Transform& transform = view->transform();
  eng::RectTransform* rect = view->sceneObject().rectTransform();
  // The setters read the vector, change one axis and write it back, so curves for different axes
  // do not overwrite one another.
  auto setAnchored = [&](bool x) {
    if (rect) {
      eng::Vector2 p = rect->anchoredPosition();
      (x ? p.x : p.y) = value;
      rect->SetAnchoredPosition(p);
    } else {
      eng::Vector3 p = transform.localPosition();
      (x ? p.x : p.y) = value;
      transform.SetLocalPosition(p);
    }
  };
  auto setEuler = [&](int axis) {
    eng::Vector3 e = transform.localEulerAngles();
    (axis == 0 ? e.x : axis == 1 ? e.y : e.z) = value;
    transform.SetLocalEulerAngles(e);
  };
  auto setScale = [&](bool x) {
    eng::Vector3 s = transform.localScale();
    (x ? s.x : s.y) = value;
    transform.SetLocalScale(s);
  };
  switch (data.paramType) {
    case BattleCardActionParamType::PositionX: setAnchored(true); break;
    case BattleCardActionParamType::PositionY: setAnchored(false); break;
    // Depth goes through the local position even with a rect, whose anchored position holds only x
    // and y.
    case BattleCardActionParamType::PositionZ: {
      eng::Vector3 p = transform.localPosition();
      p.z = value;
      transform.SetLocalPosition(p);
      break;
    }
    case BattleCardActionParamType::RotationX: setEuler(0); break;
    case BattleCardActionParamType::RotationY: setEuler(1); break;
    case BattleCardActionParamType::RotationZ: setEuler(2); break;
    case BattleCardActionParamType::ScaleX: setScale(true); break;
    case BattleCardActionParamType::ScaleY: setScale(false); break;
    case BattleCardActionParamType::CanvasAlpha:
      if (eng::ui::CanvasGroup* group = view->canvasGroup()) group->alpha = value;
      break;
    default: break;  // None and values outside the table write nothing
  }
}

BattleCardActionBase::EventOperation BattleCardActionBase::FindEventOperation(const std::string& name) {
  // Names match exactly, case included. A new event needs a row here as well as its method, or
  // CallEvent only logs it.
  static const std::pair<const char*, EventOperation> kOperations[] = {
      {"OnCardBreakEffect", &BattleCardActionBase::OnCardBreakEffect},
      {"OnCardBoneyardEffect", &BattleCardActionBase::OnCardBoneyardEffect},
      {"OnCardBounceEffect", &BattleCardActionBase::OnCardBounceEffect},
      {"OnCardAppendDrawEffect", &BattleCardActionBase::OnCardAppendDrawEffect},
      {"OnCardBattleSE", &BattleCardActionBase::OnCardBattleSE},
      {"OnCardActionEnd", &BattleCardActionBase::OnCardActionEnd},
  };
  for (const auto& [known, operation] : kOperations)
    if (name == known) return operation;
  return nullptr;
}

void BattleCardActionBase::CallEvent(const std::string& name, BattleCard* card, const Arguments& args) {
  EventOperation operation = FindEventOperation(name);
  if (!operation) {
    Debug::LogWarning(Korvet::Format("Unknown card action event: {0}", name));
    return;
  }
  (this->*operation)(card, args);
}

void BattleCardActionBase::PlayEffect(const std::string& path, eng::Vector3 position, eng::Vector3 scale) {
  BattleCardActionManager* manager = cardActionManager();
  IBehaviour& parent = manager ? static_cast<IBehaviour&>(*manager) : static_cast<IBehaviour&>(*this);
  NodeRef<FieldEffectPlayer> player = MakeNode<FieldEffectPlayer>(parent, parent.refTransform());
  FieldEffectPlayParameter param;
  param.initPosition = position;
  param.initScale = scale;
  player->Setup(path, param);
}

void BattleCardActionBase::OnCardBreakEffect(BattleCard* card, const Arguments&) {
  BattleCardFacade* view = card ? card->view() : nullptr;
  if (!view) return;
  PlayEffect(PathUtility::GetUIPrefabPath("battle_cardbreak"), view->transform().position(), eng::Vector3{1, 1, 1});
  if (CardView* face = view->cardView()) {
    face->SetOverrideColor(eng::Color::black);
    face->SetupGrayScale(true);
  }
}

void BattleCardActionBase::OnCardBoneyardEffect(BattleCard* card, const Arguments&) {
  BattleCardActionManager* manager = cardActionManager();
  if (!card || !manager) return;
  BattlePlayerPresenter* side = card->IsOpponent() ? manager->opponentPresenter : manager->playerPresenter;
  BattlePlayerView* view = side ? side->view() : nullptr;
  // The effect plays at the first anchor on the card's own side, not at the card; a missing
  // presenter, view or anchor means no effect.
  eng::Transform* anchor = view && !view->m_CemeteryAnchors.empty() ? view->m_CemeteryAnchors.front().get() : nullptr;
  if (!anchor) return;
  PlayEffect(PathUtility::GetEffectPath("g_eff_boneyard"), anchor->position(), eng::Vector3{1, 1, 1});
}

void BattleCardActionBase::OnCardBounceEffect(BattleCard* card, const Arguments&) {
  BattleCardFacade* view = card ? card->view() : nullptr;
  if (!view) return;
  const float s = kDefaultEffectScale;
  PlayEffect(PathUtility::GetEffectPath("g_eff_bounce_3"), view->transform().position(), eng::Vector3{s, s, s});
}

void BattleCardActionBase::OnCardAppendDrawEffect(BattleCard* card, const Arguments& args) {
  BattleCardFacade* view = card ? card->view() : nullptr;
  if (!view) return;
  eng::Vector3 scale{kDefaultEffectScale, kDefaultEffectScale, kDefaultEffectScale};
  // Fewer than three arguments leave 0.5 on each axis, and those past the third are ignored. The
  // texts "1", "2", "x" give 1, 2, 0.5.
  if (args.size() >= 3)
    scale = {CardActionArgumentNumber(args[0]), CardActionArgumentNumber(args[1]), CardActionArgumentNumber(args[2])};
  PlayEffect(PathUtility::GetEffectPath("g_eff_append_draw"), view->transform().position(), scale);
}

void BattleCardActionBase::OnCardBattleSE(BattleCard*, const Arguments& args) {
  if (args.empty() || args.front().empty()) return;
  VM* owner = vm();
  if (SoundManager* sound = owner ? owner->soundManager.get() : nullptr) sound->PlaySe(args.front());
}

// Reached from Apply's event loop, which looks the action up again afterwards in case it is gone.
void BattleCardActionBase::OnCardActionEnd(BattleCard*, const Arguments&) { End(); }

}  // namespace Vantor
