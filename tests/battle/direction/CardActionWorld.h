#pragma once
// The card world with the battle's card action manager, whose Build also makes the scripted movement of a
// `MoveRecord`: one card sequence of a data asset the test makes resident (or leaves to load late).

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/ManagedResource.h"
#include "assets/ResourceManager.h"
#include "battle/direction/BattleCardActionManager.h"
#include "battle/direction/effects/FieldEffectPlayer.h"
#include "battle/screen/CardWorld.h"
#include "platform/engine/assets/Resources.h"

namespace Vantor::Tests {

// Plays the asset at `path` on `card`, then goes.
struct MoveRecord : IBattleCardActionData {
  BattleCardActionType actionType() const override { return BattleCardActionType::Draw; }
  std::string path;
  NodeRef<BattleCard> card;
  std::optional<BattleCardActionSequenceModel> model;
};

struct TypedRecord : IBattleCardActionData {
  explicit TypedRecord(BattleCardActionType t) : type(t) {}
  BattleCardActionType actionType() const override { return type; }
  BattleCardActionType type;
};

class MoveAction : public BattleCardActionBase {
 public:
  MoveAction(IBehaviour* parent, std::shared_ptr<MoveRecord> record)
      : BattleCardActionBase(parent, nullptr), m_Record(std::move(record)) {}
  void OnUpdateState() override {
    if (started) return;
    started = true;
    sequence = DoCardSequence(m_Record->card.get(), m_Record->path, m_Record->model ? &*m_Record->model : nullptr);
    NodeRef<MoveAction> self(this);
    sequence.OnComplete([self] {
      if (MoveAction* action = self.get()) action->Kill();
    });
    sequence.Play();
  }
  bool started = false;
  tw::Sequence sequence;

 private:
  std::shared_ptr<MoveRecord> m_Record;
};

class ScriptedCardActions : public BattleCardActionManager {
 public:
  using BattleCardActionManager::BattleCardActionManager;
  NodeRef<BattleCardActionBase> Build(std::shared_ptr<IBattleCardActionData> data) override {
    if (auto move = std::dynamic_pointer_cast<MoveRecord>(data)) {
      NodeRef<MoveAction> made = MakeNode<MoveAction>(*this, move);
      built.push_back(made);
      return made;
    }
    return BattleCardActionManager::Build(std::move(data));
  }
  std::vector<NodeRef<MoveAction>> built;
};

// A data asset of one curve of `type` through the given (time, value, inTangent, outTangent) keys.
inline BattleCardActionDataAsset OneCurveAsset(BattleCardActionParamType type, std::vector<eng::anim::Keyframe> keys,
                                               float duration) {
  BattleCardActionData curve;
  curve.paramType = type;
  for (eng::anim::Keyframe& k : keys) k.interpolation = eng::anim::Interpolation::Hermite;
  curve.animationCurve = eng::anim::AnimationCurve(std::move(keys));
  BattleCardActionDataAsset asset;
  asset.actionDataList.push_back(std::move(curve));
  asset.duration = duration;
  return asset;
}

// A straight x move from `from` to `to` over `seconds`.
inline BattleCardActionDataAsset LineAsset(float from, float to, float seconds) {
  const float slope = (to - from) / seconds;
  return OneCurveAsset(BattleCardActionParamType::PositionX, {{0, from, slope, slope}, {seconds, to, slope, slope}},
                       seconds);
}

struct CardActionWorld : CardWorld {
  CardActionWorld() {
    // Resident assets are shared through the resource manager, as in the game.
    if (!vm->resources) {
      ownResources = MakeNode<ResourceManager>(*vm, &vm->transform());
      vm->resources = ownResources;
    }
    actions = MakeNode<ScriptedCardActions>(*vm, &vm->transform());
    actions->Setup(&data, nullptr, manager.get(), &hud(), hud().playerPresenter, hud().opponentPresenter);
  }
  ~CardActionWorld() {
    for (auto& handle : residents) handle->Release();
    if (actions) actions->Kill();
    if (ownResources) {
      vm->resources = nullptr;
      ownResources->Kill();
    }
  }

  // Registers the asset at `path` and loads it through the resource manager until it is resident.
  std::shared_ptr<eng::Settings<BattleCardActionDataAsset>> Resident(const std::string& path,
                                                                      BattleCardActionDataAsset asset) {
    auto settings = Offer(path, std::move(asset));
    residents.push_back(std::make_unique<ManagedResource>(vm->resources.get()));
    ManagedResource* handle = residents.back().get();
    handle->LoadAsync(*actions, path, AssetType::Of<eng::Object>(), {});
    EXPECT_TRUE(host.RunUntil([handle] { return handle->IsLoadingDone(); }, 10)) << path;
    return settings;
  }
  // Registers the asset without loading it.
  std::shared_ptr<eng::Settings<BattleCardActionDataAsset>> Offer(const std::string& path,
                                                                   BattleCardActionDataAsset asset) {
    auto settings = std::make_shared<eng::Settings<BattleCardActionDataAsset>>("asset", std::move(asset));
    eng::Engine::Current().Service<eng::ResourceStore>().AddTestAsset(path, settings);
    return settings;
  }
  std::shared_ptr<MoveRecord> Move(const std::string& path, BattleCard* card,
                                   std::optional<BattleCardActionSequenceModel> model = std::nullopt) {
    auto record = std::make_shared<MoveRecord>();
    record->path = path;
    record->card = card;
    record->model = std::move(model);
    return record;
  }
  BattleCard* Card(int32_t uid) { return Made(Request(uid)); }
  static float X(BattleCard& card) {
    return card.view()->sceneObject().rectTransform()->anchoredPosition().x;
  }
  // The effect players the manager holds, in order.
  std::vector<FieldEffectPlayer*> Effects() const {
    std::vector<FieldEffectPlayer*> out;
    for (IBehaviour* c = actions->child(); c; c = c->next())
      if (auto* effect = dynamic_cast<FieldEffectPlayer*>(c)) out.push_back(effect);
    return out;
  }

  NodeRef<ScriptedCardActions> actions;
  NodeRef<ResourceManager> ownResources;
  std::vector<std::unique_ptr<ManagedResource>> residents;
};

}  // namespace Vantor::Tests
