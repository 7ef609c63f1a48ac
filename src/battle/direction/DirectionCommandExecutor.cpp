/*
 * Carries out one due direction record on the running battle: it shows effects and numbers,
 * changes units and mana, writes the battle log and starts follow-up actions. Execute makes a
 * short-lived Execution over the interpreter, whose Run casts the record to the class its type
 * names and passes it to the method for that kind. Managers and units are looked up afresh for the
 * record, and a missing one usually means that it is dropped. What must outlast the call is stored
 * in the interpreter: actions, summons, blend tweens and the lists of units to destroy or hide.
 */
#include "battle/direction/DirectionCommandExecutor.h"

#include <cstdint>
#include <cstdlib>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "assets/PathUtility.h"
#include "assets/SoundManager.h"
#include "battle/direction/BattleCardActionData.h"
#include "battle/direction/BattleCardActionManager.h"
#include "battle/direction/DirectionActionFactory.h"
#include "battle/direction/FieldObjectProxy.h"
#include "battle/direction/Interpreter.h"
#include "battle/direction/effects/FieldEffectPlayer.h"
#include "battle/rules/ActorExtension.h"
#include "battle/rules/BattleCard.h"
#include "battle/rules/BattleData.h"
#include "battle/rules/BattleDataManager.h"
#include "battle/rules/BattleFieldManager.h"
#include "battle/rules/BattleFieldStatusView.h"
#include "battle/rules/CameraTarget.h"
#include "battle/rules/Field.h"
#include "battle/rules/FieldAvatar.h"
#include "battle/rules/FieldBuffData.h"
#include "battle/rules/FieldBuffOwner.h"
#include "battle/rules/FieldObjectManager.h"
#include "battle/rules/FieldPermanent.h"
#include "battle/rules/FieldShakeType.h"
#include "battle/rules/SkillEffectCommands.h"
#include "battle/rules/StoryBgImageEffect.h"
#include "battle/screen/BattleCardManager.h"
#include "battle/screen/BattleHandPresenter.h"
#include "battle/screen/BattleLog.h"
#include "battle/screen/BattleLogManager.h"
#include "battle/screen/BattleOverlayPresenters.h"
#include "battle/screen/BattlePlayerPresenter.h"
#include "battle/screen/BattleUIPresenter.h"
#include "battle/screen/BattleUIView.h"
#include "battle/screen/hud/BattleDamagePresenter.h"
#include "core/app/Core.h"
#include "core/app/RenderingManager.h"
#include "core/app/VM.h"
#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"
#include "core/korvet/NotImplementedError.h"
#include "data/master/MCard.h"
#include "platform/engine/core/Transform.h"
#include "platform/tween/Tween.h"
#include "ui/screens/UIController.h"

namespace Vantor {

namespace {

using Slot = DirectionActionFactory::Slot;

// Lights, ambient and grey scale all blend over the same time.
constexpr float kBlendSeconds = 0.5f;
constexpr const char* kAlreadySummoned = "すでに召喚済みになります";
constexpr const char* kFailedSummon = "Failed Summon:\n{0}";

// The record as the kind its effect type says; a record of another kind is an argument error.
template <class R>
const R& As(const ISkillEffectCommand& effect) {
  // The pointer cast gives null on a mismatch, so the error can name the effect type. Execute
  // catches it, and only the rest of this one record is lost.
  if (const auto* typed = dynamic_cast<const R*>(&effect)) return *typed;
  throw std::invalid_argument(Korvet::Format("{0} effect record of an unexpected kind", effect.type()));
}

// The effect instance a buff is filed under.
int32_t Sid(const ISkillEffectCommand& effect) {
  // The id becomes the key under which AddBuff files the buff, and a countdown later removes its
  // buff by the same key. A kind outside this chain throws, so that no buff is filed under a
  // made-up key.
  if (const auto* r = dynamic_cast<const SidUidSkillCommand*>(&effect)) return r->sid;
  if (const auto* r = dynamic_cast<const NonRecoverableSkillCommand*>(&effect)) return r->sid;
  if (const auto* r = dynamic_cast<const ChangeAttackRangeSkillCommand*>(&effect)) return r->sid;
  if (const auto* r = dynamic_cast<const NoFieldOutCommand*>(&effect)) return r->sid;
  if (const auto* r = dynamic_cast<const CountDownSkillCommand*>(&effect)) return r->sid;
  throw std::invalid_argument(Korvet::Format("{0} effect record without a buff id", effect.type()));
}

// The player a target-less effect is about.
int32_t PlayerIdOf(const ISkillEffectCommand& effect) {
  // Kinds not listed give 0. That does no harm to mana ramps, which read playerId from their own
  // record; the cases in Other that depend on the side (draw, cantrip, revealed hand) are all
  // listed.
  if (const auto* r = dynamic_cast<const DrawSkillCommand*>(&effect)) return r->playerId;
  if (const auto* r = dynamic_cast<const ManaLostSkillCommand*>(&effect)) return r->playerId;
  if (const auto* r = dynamic_cast<const CantripSkillCommand*>(&effect)) return r->playerId;
  if (const auto* r = dynamic_cast<const RevealHandSkillCommand*>(&effect)) return r->playerId;
  if (const auto* r = dynamic_cast<const InvalidationSkillCommand*>(&effect)) return r->pid;
  if (const auto* r = dynamic_cast<const ExtraTurnSkillCommand*>(&effect)) return r->playerId;
  if (const auto* r = dynamic_cast<const GameLossSkillCommand*>(&effect)) return r->playerId;
  if (const auto* r = dynamic_cast<const CostChangeSkillCommand*>(&effect)) return r->playerId;
  if (const auto* r = dynamic_cast<const ReturnToDeckSkillCommand*>(&effect)) return r->playerId;
  if (const auto* r = dynamic_cast<const HandDestroySkillCommand*>(&effect)) return r->playerId;
  if (const auto* r = dynamic_cast<const NoSelectionSkillCommand*>(&effect)) return r->playerId;
  return 0;
}

// Permanents and avatars are the two kinds looked for; another unit gives null, which AddBuff
// answers with a warning.
FieldBuffOwner* BuffOwnerOf(IFieldObject& unit) {
  if (auto* permanent = dynamic_cast<FieldPermanent*>(&unit)) return permanent->buffOwner();
  if (auto* avatar = dynamic_cast<FieldAvatar*>(&unit)) return avatar->buffOwner();
  return nullptr;
}

// Whatever the record is or is not, the absolute amount without overflow.
int32_t Magnitude(int32_t value) {
  // Negating in 64 bits keeps the lowest value in range: -2147483648 becomes 2147483648, which is
  // then cut to 2147483647. An ordinary -3 gives 3.
  const int64_t wide = value < 0 ? -static_cast<int64_t>(value) : value;
  return wide > INT32_MAX ? INT32_MAX : static_cast<int32_t>(wide);
}

bool Holds(const std::vector<InterfaceRef<IFieldObject>>& list, const IFieldObject* unit) {
  for (const auto& held : list)
    if (held.Is(unit)) return true;
  return false;
}

// One execution: the run's managers as the record finds them.
class Execution {
 public:
  // Holds references only, so it must not outlive the interpreter or the factory; Execute keeps it
  // on the stack for one record.
  Execution(Interpreter& in, DirectionActionFactory& actions) : in_(in), actions_(actions) {}

  void Run(IDirectionCommand& command);
  std::optional<SkillType> EffectType(IDirectionCommand& command) const;

 private:
  // ---- the run's pieces
  FieldObjectManager* Registry() const {
    // The interpreter's own object manager comes first and the field manager's is the fallback.
    // Null when the run has neither, so callers test the result.
    if (in_.fieldObjectManager) return in_.fieldObjectManager;
    return in_.fieldManager ? in_.fieldManager->fieldObjectManager() : nullptr;
  }
  BattleScene::Field* FieldScene() const {
    FieldObjectManager* registry = Registry();
    // The registry's field comes first; the field manager is asked when there is no registry or
    // the registry has no field.
    if (BattleScene::Field* field = registry ? registry->field() : nullptr) return field;
    return in_.fieldManager ? in_.fieldManager->field() : nullptr;
  }
  VM* Vm() const {
    // Goes from the nearest source to the widest: the run's node, then the registry, then the
    // global VM. Callers still test for null.
    if (IBehaviour* node = in_.node.get())
      if (VM* vm = node->vm()) return vm;
    if (FieldObjectManager* registry = Registry())
      if (VM* vm = registry->vm()) return vm;
    return Core::vm();
  }
  IFieldObject* FindUnit(int32_t uid) const {
    // The order differs from Registry: the field manager is asked first, and its answer stands
    // even when it finds nothing.
    if (in_.fieldManager) return in_.fieldManager->FindFieldObject(TargetType::FieldObject, uid);
    FieldObjectManager* registry = Registry();
    return registry ? registry->FindFieldObject(TargetType::FieldObject, uid) : nullptr;
  }
  FieldAvatar* AvatarOf(int32_t playerId) const {
    FieldObjectManager* registry = Registry();
    return registry ? registry->avatars().Find(playerId) : nullptr;
  }
  // Without a data manager no player counts as local, so a draw, for instance, takes the
  // opponent's slot.
  bool IsLocal(int32_t playerId) const { return in_.dataManager && in_.dataManager->IsPlayer(playerId); }
  BattlePlayerPresenter* Panel(bool isOpponent) const {
    return isOpponent ? in_.opponentPresenter : in_.playerPresenter;
  }
  bool Holding(int32_t uid) const {
    FieldObjectManager* registry = Registry();
    // Looks among the permanents only, so an avatar's uid is not found here. Without a registry
    // the answer is false.
    return registry && registry->permanents().Contains(uid);
  }

  // ---- names and the battle log
  std::string PlayerName(int32_t playerId) const {
    if (!in_.dataManager) return "";
    return in_.dataManager->GetPlayerByID(playerId).GetPlayerName().value_or("");
  }
  std::string LogName(const IFieldObject& unit) const {
    // A card id below 1 means a unit without a card, such as an avatar, which is logged under its
    // player's name. LogUnit writes such ids as 0.
    if (unit.GetCardID() < 1) return PlayerName(unit.GetPlayerID());
    const auto card = unit.GetCard();
    return card ? card->name.value_or("") : "";
  }
  void Log(BattleLog log) const {
    if (in_.logManager) in_.logManager->AddBattleLog(std::move(log));
  }
  void Log(BattleLogType type, int32_t playerId, int32_t cardId, std::vector<std::string> texts) const {
    BattleLog log(type, playerId, cardId, 0);
    log.MessageList = std::move(texts);
    Log(std::move(log));
  }
  void LogUnit(BattleLogType type, const IFieldObject& unit, std::vector<std::string> texts) const {
    Log(type, unit.GetPlayerID(), unit.GetCardID() < 1 ? 0 : unit.GetCardID(), std::move(texts));
  }
  // The unit's server record, or for an avatar one that names only its player.
  static FieldObject RecordOf(const IFieldObject& unit) {
    if (const auto record = unit.GetFieldObject()) return *record;
    FieldObject avatar;
    avatar.PlayerID = unit.GetPlayerID();
    avatar.UID = unit.GetUID();
    return avatar;
  }

  // ---- shared pieces of the records
  void Shake(IFieldObject& unit, FieldShakeType type) const {
    // The shake runs on after this call, so the getter captures a held reference and asks for the
    // actor each time. A unit or actor that is gone gives null instead of a stale pointer.
    InterfaceRef<IFieldObject> held(&unit);
    FieldShakeTypeExtension::DOShakePosition(
        [held]() -> Actor* {
          IFieldObject* u = held.get();
          return u ? u->GetActor() : nullptr;
        },
        type)
        .Play();
  }
  void ShowNumber(IFieldObject& unit, int32_t value, bool heal, float speed, bool random) const {
    IBehaviour* parent = in_.node.get();
    VM* vm = Vm();
    UIController* screens = vm ? vm->uiController.get() : nullptr;
    if (!parent || !screens) {
      Debug::LogWarning(Korvet::Format("Direction: no damage number for {0} (no run node or screens)", value));
      return;
    }
    // The number is a child of the run's node but is placed on the unit's own canvas. If the
    // created child is not a BattleDamagePresenter, the cast gives null and nothing is set up.
    auto* number = dynamic_cast<BattleDamagePresenter*>(screens->CreateChild(*parent, UIType::Battle_Damage, unit.GetCanvas()));
    if (number) number->Setup(value, heal, speed, random);
  }
  // The post phase shows it destroyed (or hidden); a second entry would remove it twice.
  void MarkDestroyed(IFieldObject& unit) const {
    if (!Holds(in_.destroyFieldObjects, &unit)) in_.destroyFieldObjects.emplace_back(&unit);
  }
  void MarkHidden(IFieldObject& unit) const {
    if (!Holds(in_.hideFieldObjects, &unit)) in_.hideFieldObjects.emplace_back(&unit);
  }
  void Freeze(IFieldObject& unit) const { unit.SetTimeScale(0.0f); }
  void AddBuff(IFieldObject& unit, int32_t key, FieldBuffType type) const {
    FieldBuffOwner* owner = BuffOwnerOf(unit);
    if (!owner) {
      Debug::LogWarning(Korvet::Format("Direction: {0} has no buffs for {1}", unit.GetUID(), type));
      return;
    }
    BattleScene::Field* field = FieldScene();
    // The camera is null when the run has no field; the buff is added all the same.
    owner->AddBuff(key, FieldBuffDataUtility::GetData(type), field ? field->GetCamera() : nullptr);
  }
  // Starts the slot's action and stores it in the interpreter's list, which keeps it after this
  // call. The effect may be null, as for a deck-out, where playerId and isOpponent carry the side
  // instead.
  void StartAction(Slot slot, const ISkillEffectCommand* effect, int32_t playerId = 0, bool isOpponent = false) const {
    DirectionActionFactory::Request request{in_, effect, playerId, isOpponent};
    InterfaceRef<IDirectionAction> action = actions_.Create(slot, request);
    if (action) {
      in_.actions.push_back(std::move(action));
      return;
    }
    // Only a slot without a creator is reported. A creator that returned nothing stays silent. The
    // miss is noted in the factory, not in this run, so later runs on the same factory do not
    // repeat the warning.
    if (!actions_.Has(slot) && actions_.FirstMiss(slot))
      Debug::LogWarning(Korvet::Format("Direction: {0} is not available; nothing is shown", DirectionActionFactory::Name(slot)));
  }
  FieldPermanent* SummonUnit(const FieldObject& record, SummonFrom from, ActorAnimeType anime) const {
    // A new unit is also entered in the run's summons. On failure, or without a field manager, the
    // record's text goes to the log and null comes back, so callers must test before using the
    // unit.
    FieldPermanent* unit = in_.fieldManager ? in_.fieldManager->SummonFieldObject(record, from, anime) : nullptr;
    if (unit) {
      in_.summons.emplace_back(unit);
    } else {
      Debug::LogAssertion(Korvet::Format(kFailedSummon, record.ToString()));
    }
    return unit;
  }
  void MoveUnit(int32_t uid, int32_t x, int32_t y, MoveType moveType) const {
    FieldObjectManager* registry = Registry();
    if (registry) registry->MovePermanent(uid, x, y, moveType);
  }
  void LogMove(int32_t uid) const {
    if (IFieldObject* unit = FindUnit(uid)) LogUnit(BattleLogType::Sub_Move, *unit, {LogName(*unit)});
  }
  // A float blended to `end`, started.
  static tw::Tween Blend(std::function<float()> get, std::function<void(float)> set, float end) {
    // The blend starts from what the getter reads, not from a fixed value, and the tween is
    // returned so that the caller can keep it and kill it when the next blend of its kind begins.
    tw::Tween tween = tw::To<float>(std::move(get), std::move(set), end, kBlendSeconds);
    tween.Play();
    return tween;
  }

  // ---- by record type
  void Special(const DirectionCommand::Special& r);
  void Ambient(const DirectionCommand::AmbientLight& r);
  void Light(const DirectionCommand::Light& r);
  void GrayScale(const DirectionCommand::GrayScale& r);
  void CameraShake(const DirectionCommand::Shake& r);
  void PlaySE(const DirectionCommand::PlaySE& r);
  void CreateEffect(const DirectionCommand::CreateEffect& r);
  void CreateShotEffect(const DirectionCommand::CreateShotEffect& r);
  void CreateUIEffect(const DirectionCommand::CreateUIEffect& r);
  void CreateMoveEffect(const DirectionCommand::CreateMoveEffect& r);
  void Summon(const DirectionCommand::Summon& r);
  void Attack(const DirectionCommand::Attack& r);
  void PlayerAttack(const DirectionCommand::PlayerAttack& r);
  void Damage(const DirectionCommand::Damage& r);
  void Heal(const DirectionCommand::Heal& r);
  void SkillEffect(const DirectionCommand::SkillEffect& r);
  void Other(const DirectionCommand::Other& r);
  void Minion(IDirectionCommand& command, IFieldObject& unit);
  void Hit(IFieldObject& unit, int32_t damage, float speed, bool random, bool destroyed, bool freeze);

  Interpreter& in_;
  DirectionActionFactory& actions_;
};

// The unit a minion record names.
IFieldObject* MinionOf(IDirectionCommand& command) {
  // Covers the six record types that Run sends to Minion. Their unit is held by reference and may
  // be gone by now, and null then makes Run drop the record.
  switch (command.type()) {
    case CommandType::MinionAttack: return static_cast<DirectionCommand::MinionAttack&>(command).minion.get();
    case CommandType::MinionAnimation: return static_cast<DirectionCommand::MinionAnimation&>(command).minion.get();
    case CommandType::MinionVoice: return static_cast<DirectionCommand::MinionVoice&>(command).minion.get();
    case CommandType::FakeDamage: return static_cast<DirectionCommand::FakeDamage&>(command).minion.get();
    case CommandType::DisplayOff: return static_cast<DirectionCommand::DisplayOff&>(command).target.get();
    case CommandType::Move: return static_cast<DirectionCommand::Move&>(command).target.get();
    default: return nullptr;
  }
}

template <class R>
R& Typed(IDirectionCommand& command) {
  // The counterpart of As for whole records: type() chooses the case in Run, and this cast
  // confirms that the object really is of that class before it is used.
  if (auto* typed = dynamic_cast<R*>(&command)) return *typed;
  throw std::invalid_argument("record of an unexpected kind");
}

void Execution::Run(IDirectionCommand& command) {
  using namespace DirectionCommand;
  switch (command.type()) {
    // A due cut-in opens nothing: the cut-in views are opened by the battle flow itself.
    case CommandType::CutIn: return;
    case CommandType::Special: return Special(Typed<DirectionCommand::Special>(command));
    case CommandType::DeckOut: {
      const auto& r = Typed<DeckOut>(command);
      // A deck-out has no effect record, so the side travels in the request itself.
      return StartAction(Slot::DeckOut, nullptr, r.playerId, r.isOpponent);
    }
    case CommandType::Ambient: return Ambient(Typed<AmbientLight>(command));
    case CommandType::Light: return Light(Typed<DirectionCommand::Light>(command));
    case CommandType::GrayScale: return GrayScale(Typed<DirectionCommand::GrayScale>(command));
    case CommandType::Shake: return CameraShake(Typed<DirectionCommand::Shake>(command));
    case CommandType::PlaySE: return PlaySE(Typed<DirectionCommand::PlaySE>(command));
    case CommandType::CreateEffect: return CreateEffect(Typed<DirectionCommand::CreateEffect>(command));
    case CommandType::CreateShotEffect: return CreateShotEffect(Typed<DirectionCommand::CreateShotEffect>(command));
    case CommandType::CreateUIEffect: return CreateUIEffect(Typed<DirectionCommand::CreateUIEffect>(command));
    case CommandType::CreateMoveEffect: return CreateMoveEffect(Typed<DirectionCommand::CreateMoveEffect>(command));
    case CommandType::Summon: return Summon(Typed<DirectionCommand::Summon>(command));
    case CommandType::Attack: return Attack(Typed<DirectionCommand::Attack>(command));
    case CommandType::PlayerAttack: return PlayerAttack(Typed<DirectionCommand::PlayerAttack>(command));
    case CommandType::Damage: return Damage(Typed<DirectionCommand::Damage>(command));
    case CommandType::Heal: return Heal(Typed<DirectionCommand::Heal>(command));
    case CommandType::SkillEffect: return SkillEffect(Typed<DirectionCommand::SkillEffect>(command));
    case CommandType::Other: return Other(Typed<DirectionCommand::Other>(command));
    case CommandType::MinionAttack:
    case CommandType::MinionAnimation:
    case CommandType::MinionVoice:
    case CommandType::FakeDamage:
    case CommandType::DisplayOff:
    case CommandType::Move: {
      // One check serves all six unit records, so Minion can take the unit by reference and need
      // not test it again.
      IFieldObject* unit = MinionOf(command);
      if (!unit) {
        Debug::LogWarning(Korvet::Format("Direction: {0} dropped, its unit is gone", command.type()));
        return;
      }
      return Minion(command, *unit);
    }
  }
  // Types without an entry are removed unplayed.
}

// Serves only the error line in Execute. It tests the class with pointer casts, which give null
// instead of throwing, because it runs while another error is being reported. Records without an
// effect give no value and are logged as "none".
std::optional<SkillType> Execution::EffectType(IDirectionCommand& command) const {
  const ISkillEffectCommand* effect = nullptr;
  if (auto* r = dynamic_cast<DirectionCommand::SkillEffect*>(&command))
    effect = r->effect ? r->effect->skillEffectCommand.get() : nullptr;
  if (auto* r = dynamic_cast<DirectionCommand::Other*>(&command))
    effect = r->effect ? r->effect->skillEffectCommand.get() : nullptr;
  if (!effect) return std::nullopt;
  return effect->type();
}

void Execution::Special(const DirectionCommand::Special& r) {
  BattleUIPresenter* screen = in_.uiPresenter;
  BattleUIView* view = screen ? screen->view() : nullptr;
  VM* vm = Vm();
  UIController* screens = vm ? vm->uiController.get() : nullptr;
  if (!view || !screens) {
    Debug::LogWarning("Direction: no battle screen for the special view " + r.path);
    return;
  }
  // The view is a child of the battle screen and sits at its special anchor. The presenter is
  // itself the direction action, so it goes straight into the run's action list without the
  // factory.
  auto* special = dynamic_cast<BattleUltimatePresenter*>(
      screens->CreateChild(static_cast<IUIPresenter&>(*screen), UIType::Battle_Special, view->m_SpecialAnchor.get()));
  if (!special) return;
  special->Setup(r.path);
  in_.actions.emplace_back(static_cast<IDirectionAction*>(special));
}

void Execution::Ambient(const DirectionCommand::AmbientLight& r) {
  // The old blend must stop first, or two tweens would write the same intensity. The new one then
  // starts where the old one stopped: killed at 0.7 on its way to 1.0, with a new rate of 0.4, it
  // blends from 0.7 to 0.4.
  if (in_.ambientTween) in_.ambientTween->Kill();
  // Cleared before the early return below, so the run does not keep a killed tween when there is
  // no rendering manager.
  in_.ambientTween.reset();
  VM* vm = Vm();
  eng::Ref<RenderingManager> rendering = vm ? vm->renderingManager : eng::Ref<RenderingManager>();
  if (!rendering) return;
  // The target type switches at once; only the intensity is blended.
  rendering->colorTargetType = r.targetType;
  in_.ambientTween = Blend([rendering] { return rendering ? rendering->ambientIntensity() : 0.0f; },
                           [rendering](float v) {
                             if (rendering) rendering->SetAmbientIntensity(v);
                           },
                           r.rate);
}

void Execution::Light(const DirectionCommand::Light& r) {
  // The run may end before its light has blended: then the tween writes nowhere.
  Interpreter* run = &in_;
  // The node reference stands for the life of the run. If a node existed at the start and is gone
  // later, live() gives null, so the getter reads 0 and the setter does nothing. A run that never
  // had a node counts as live throughout, which is why tracked is fixed now.
  NodeRef<IBehaviour> node = in_.node;
  const bool tracked = static_cast<bool>(node);
  auto live = [run, node, tracked]() -> Interpreter* { return !tracked || node ? run : nullptr; };
  // Kept by the run, which kills it with itself.
  if (in_.lightTween) in_.lightTween->Kill();
  // There is no early return between the kill and this assignment, so the old tween needs no
  // separate reset.
  in_.lightTween = Blend([live] {
          Interpreter* i = live();
          return i ? i->intensity : 0.0f;
        },
        [live](float v) {
          if (Interpreter* i = live()) i->intensity = v;
        },
        r.rate);
}

void Execution::GrayScale(const DirectionCommand::GrayScale& r) {
  if (in_.grayScaleTween) in_.grayScaleTween->Kill();
  // The earlier blend is stopped and forgotten even when the camera rig or its effect controller
  // is missing; the grey scale then stays at the value it had reached.
  in_.grayScaleTween.reset();
  BattleScene::Field* field = FieldScene();
  CameraTarget* rig = field ? field->GetCameraTarget() : nullptr;
  eng::Ref<StoryBgImageEffectController> effect(rig ? rig->imageEffectController() : nullptr);
  if (!effect) return;
  in_.grayScaleTween = Blend([effect] { return effect ? effect->grayScale() : 0.0f; },
                             [effect](float v) {
                               if (effect) effect->set_grayScale(v);
                             },
                             r.rate);
}

void Execution::CameraShake(const DirectionCommand::Shake& r) {
  BattleScene::Field* field = FieldScene();
  // The getter captures this reference and gives null once the rig is gone. The shake is not
  // stored in the interpreter, so a later shake record does not stop it from here.
  eng::Ref<CameraTarget> rig(field ? field->GetCameraTarget() : nullptr);
  if (!rig) return;
  // A plain strength shakes the rig across the view, as a transform's position shake does.
  ActorExtension::DOShakePosition([rig]() -> Actor* { return rig ? &rig->m_Actor : nullptr; }, r.duration,
                                  {r.strengh, r.strengh, 0.0f}, r.vibrato, r.fade)
      .Play();
}

void Execution::PlaySE(const DirectionCommand::PlaySE& r) {
  VM* vm = Vm();
  // Without a VM or a sound manager the cue is skipped without a log line.
  if (SoundManager* sound = vm ? vm->soundManager.get() : nullptr) sound->PlayBattleSE(r.name);
}

void Execution::CreateEffect(const DirectionCommand::CreateEffect& r) {
  if (FieldObjectManager* registry = Registry())
    registry->CreateEffect(PathUtility::GetEffectPath(r.path), r.position, r.dir, r.rad);
}

void Execution::CreateShotEffect(const DirectionCommand::CreateShotEffect& r) {
  FieldObjectManager* registry = Registry();
  if (!registry) return;
  // Only the shot that is not straight takes a jump power. Both calls pass the path as the record
  // holds it, while CreateEffect and CreateMoveEffect first run theirs through GetEffectPath.
  if (r.straight) {
    registry->CreateStraightShotEffect(r.path, r.from, r.to, r.waitTime, r.flyTime);
  } else {
    registry->CreateShotEffect(r.path, r.from, r.to, r.waitTime, r.flyTime, r.jumpPower);
  }
}

// Finds the screen anchor the record names, then plays the effect there. An anchor can be missing
// at several points (no screen, no panel view, no avatar), and each of them leaves it null and
// drops the effect without a log line.
void Execution::CreateUIEffect(const DirectionCommand::CreateUIEffect& r) {
  using To = DirectionCommand::CreateUIEffect::To;
  FieldObjectManager* registry = Registry();
  if (!registry) return;
  auto panelView = [this](bool isOpponent) -> BattlePlayerView* {
    BattlePlayerPresenter* panel = Panel(isOpponent);
    return panel ? panel->view() : nullptr;
  };
  eng::Transform* anchor = nullptr;
  // Says how the offset is read. Turn end and mana switch to world positions; the other targets
  // place the effect relative to their anchor.
  bool local = true;
  switch (r.to) {
    case To::Center: anchor = in_.uiPresenter ? in_.uiPresenter->uiAnchor : nullptr; break;
    case To::Hand:
      if (BattlePlayerView* v = panelView(r.isOpponent)) anchor = v->m_HandViewAnchor.get();
      break;
    case To::TurnEnd:
      // Only the own panel has the turn-end button.
      if (BattlePlayerView* v = panelView(false)) anchor = v->m_TurnEndAnchor.get();
      local = false;
      break;
    case To::Mana:
      if (r.isOpponent) {
        // The opponent's mana display hangs on the status view of its avatar in the field, not on
        // a panel, so it is reached through the registry.
        auto* avatar = dynamic_cast<FieldAvatar*>(registry->GetAvatar(true));
        BattleFieldStatusView* status = avatar ? avatar->statusView() : nullptr;
        anchor = status ? status->m_ManaDisplayAnchor.get() : nullptr;
      } else if (BattlePlayerView* v = panelView(false)) {
        anchor = v->m_ManaDisplayAnchor.get();
      }
      local = false;
      break;
    case To::Cemetery:
      // The first cemetery anchor is used; an empty list leaves no anchor.
      if (BattlePlayerView* v = panelView(r.isOpponent); v && !v->m_CemeteryAnchors.empty())
        anchor = v->m_CemeteryAnchors.front().get();
      break;
  }
  if (!anchor) return;
  FieldEffectPlayParameter param;
  param.isLocalPosition = local;
  // With the anchor at (2, 1, 0) and an offset of (0, 0.5, 0), a world position comes to (2, 1.5,
  // 0), while a local one stays (0, 0.5, 0).
  param.initPosition = local ? r.offset : anchor->position() + r.offset;
  // The player becomes a child of the registry, not of the run's node, with the anchor as its
  // transform argument.
  NodeRef<FieldEffectPlayer> player = MakeNode<FieldEffectPlayer>(*registry, anchor);
  player->Setup(PathUtility::GetEffectPath(r.path), param);
}

void Execution::CreateMoveEffect(const DirectionCommand::CreateMoveEffect& r) {
  if (FieldObjectManager* registry = Registry())
    registry->CreateMoveEffect(PathUtility::GetEffectPath(r.path), r.position, r.target, r.duration, r.rad);
}

void Execution::Summon(const DirectionCommand::Summon& r) {
  FieldSummonProxy* proxy = r.summon;
  if (!proxy) return;
  // A uid that is already on the field is refused before the field manager is asked, so one record
  // cannot bring the same unit twice.
  if (Holding(proxy->fieldObject.UID)) {
    Debug::LogAssertion(kAlreadySummoned);
    return;
  }
  SummonUnit(proxy->fieldObject, proxy->summonFrom, r.animeType);
}

// The shared course of a hit for attacks, player attacks and skill damage. Number, damage and
// shake come first, then the log. Whether the unit is destroyed is taken from the caller's flag,
// not from the hit points left after the damage.
void Execution::Hit(IFieldObject& unit, int32_t damage, float speed, bool random, bool destroyed, bool freeze) {
  ShowNumber(unit, damage, false, speed, random);
  unit.Damage(damage);
  Shake(unit, FieldShakeType::Damage);
  const std::string name = LogName(unit);
  LogUnit(BattleLogType::Sub_Damage, unit, {name, std::to_string(damage)});
  if (!destroyed) return;
  MarkDestroyed(unit);
  // A unit the hit destroys stands still until the post phase shows it destroyed.
  if (freeze) Freeze(unit);
  // A destroying hit is logged twice with the same name and amount: for 3 damage, a damage entry
  // with 3 is followed by a destroy entry with 3.
  LogUnit(BattleLogType::Sub_Destroy, unit, {name, std::to_string(damage)});
}

void Execution::Attack(const DirectionCommand::Attack& r) {
  FieldAttackProxy* proxy = r.attack;
  IFieldObject* defender = proxy ? proxy->toObject.get() : nullptr;
  if (!defender) {
    Debug::LogWarning("Direction: Attack dropped, the attacked unit is gone");
    return;
  }
  // The unit is marked when the attack destroys it but is not frozen, unlike a unit destroyed by
  // skill damage.
  Hit(*defender, proxy->damageResult.damage, 1.0f, false, proxy->isDestroy, false);
}

void Execution::PlayerAttack(const DirectionCommand::PlayerAttack& r) {
  FieldPlayerAttackProxy* proxy = r.attack;
  IFieldObject* avatar = proxy ? proxy->toObject.get() : nullptr;
  if (!avatar) {
    Debug::LogWarning("Direction: PlayerAttack dropped, the attacked avatar is gone");
    return;
  }
  // The destroyed flag is fixed to false, so an avatar is not put on the destroy list here,
  // whatever the damage.
  Hit(*avatar, proxy->damage, 1.0f, false, false, false);
}

void Execution::Damage(const DirectionCommand::Damage& r) {
  FieldDamageProxy* proxy = r.damage;
  IFieldObject* unit = proxy ? proxy->target() : nullptr;
  const DamageSkillCommand* damage = proxy ? proxy->damageSkillCommand.get() : nullptr;
  if (!unit || !damage) {
    Debug::LogWarning("Direction: Damage dropped, its unit is gone");
    return;
  }
  // Speed and scatter of the number come from the record here; the two attack kinds use fixed
  // values.
  Hit(*unit, damage->damage, r.speed, r.randomEffect, damage->isDestructed, true);
}

void Execution::Heal(const DirectionCommand::Heal& r) {
  FieldHealProxy* proxy = r.heal;
  IFieldObject* unit = proxy ? proxy->target() : nullptr;
  const HealSkillCommand* heal = proxy ? proxy->healSkillCommand.get() : nullptr;
  if (!unit || !heal) {
    Debug::LogWarning("Direction: Heal dropped, its unit is gone");
    return;
  }
  // Healing does not go through Hit: it shows its number as a heal, restores the points and logs a
  // recovery, with no shake and no destroy check.
  ShowNumber(*unit, heal->heal, true, 1.0f, false);
  unit->Heal(heal->heal);
  LogUnit(BattleLogType::Sub_Recovery, *unit, {LogName(*unit), std::to_string(heal->heal)});
}

// Works in three passes over the effect type. The first serves records that bring their own uid or
// unit and return before the proxy's target is read. The second maps plain buffs to a buff type
// and throws on unknown types. The third changes the target's values or state. A new type must go
// into the first or the second pass, or it ends in the throw.
void Execution::SkillEffect(const DirectionCommand::SkillEffect& r) {
  FieldSkillEffectProxy* proxy = r.effect;
  const ISkillEffectCommand* effect = proxy ? proxy->skillEffectCommand.get() : nullptr;
  if (!effect) return;
  const SkillType type = effect->type();

  // The records that find their units by uid or bring them.
  switch (type) {
    case SkillType::Bounce:
      // The action starts only while the unit is still found on the field; otherwise the bounce is
      // skipped in silence.
      if (FindUnit(As<BounceSkillCommand>(*effect).uid)) StartAction(Slot::Bounce, effect);
      return;
    case SkillType::Summon: {
      const auto& record = As<SummonSkillCommand>(*effect);
      const FieldObject& object = record.fieldObject;
      if (Holding(object.UID)) {
        Debug::LogAssertion(kAlreadySummoned);
        return;
      }
      FieldPermanent* unit = SummonUnit(object, SummonFrom::Field, ActorAnimeType::Idling);
      if (!unit) return;
      // The panel of the side that owns the summoned unit, since the card may still lie in that
      // side's hand.
      BattlePlayerPresenter* panel = Panel(!IsLocal(object.PlayerID));
      BattleHandPresenter* hand = panel ? panel->handPresenter.get() : nullptr;
      // A unit summoned straight out of a hand has a card there that must leave as well. The
      // action built here sets isSkillSummon, which makes BattleCardSummonAction take its
      // ToFieldOnSkill path. A unit from elsewhere has no card to move and is only logged.
      if (hand && in_.cardActionManager && hand->Contains(object.CardUid)) {
        auto action = std::make_shared<BattleCardSummonActionData>();
        action->playerId = unit->GetPlayerID();
        action->cardUId = object.CardUid;
        action->cardId = object.CardId;
        action->cardCost = object.Cost;
        action->isSkillSummon = true;
        in_.cardActionManager->Play(std::move(action));
      }
      Log(record.ToBattleLog(LogName(*unit)));
      return;
    }
    case SkillType::Reveal: {
      const auto& record = As<RevealMinionSkillCommand>(*effect);
      // A unit that is already present is left as it is without an assertion, unlike in a summon.
      if (!Holding(record.fieldObject.UID)) SummonUnit(record.fieldObject, SummonFrom::Reveal, ActorAnimeType::Idling);
      return;
    }
    case SkillType::Invalidation: {
      StartAction(Slot::Invalidation, effect);
      // The shake is extra: when the unit is not on the field, the action alone is shown.
      if (IFieldObject* unit = FindUnit(As<InvalidationSkillCommand>(*effect).uid)) Shake(*unit, FieldShakeType::Damage);
      return;
    }
    case SkillType::Transpose: {
      const auto& record = As<TransposeSkillCommand>(*effect);
      // The kind of movement comes from the proxy, because the step that made the proxy chose it;
      // the record gives only the place.
      MoveUnit(record.uid, record.x, record.y, static_cast<MoveType>(proxy->moveType));
      LogMove(record.uid);
      return;
    }
    case SkillType::KnockBack: {
      const auto& record = As<KnockBackSkillCommand>(*effect);
      // The action is created before the unit is told to move. Unlike a transposition, a
      // knock-back uses a fixed move type and writes no move to the log.
      StartAction(Slot::NockBack, effect);
      MoveUnit(record.uid, record.x, record.y, MoveType::Move);
      return;
    }
    case SkillType::ChangeControll: {
      const auto& record = As<ChangeControllSkillCommand>(*effect);
      if (FieldObjectManager* registry = Registry())
        registry->ChangeControllObject(record.uid, record.orgPlayerId, record.destPlayerId);
      return;
    }
    // Nothing is shown for these four. They must still be listed here, since the next switch
    // throws on types it does not know.
    case SkillType::Haste:
    case SkillType::RemovedSkill:
    case SkillType::ReAttack:
    case SkillType::Remove: return;
    default: break;
  }

  // The rest act on the proxy's unit.
  IFieldObject* unit = proxy->target();
  // Filled for types that are nothing more than a buff, which all end in the single AddBuff call
  // below. It stays empty for the types that need work of their own in the last switch.
  std::optional<FieldBuffType> buff;
  switch (type) {
    case SkillType::Prevent: buff = FieldBuffType::DamageReduction; break;
    case SkillType::Taunt: buff = FieldBuffType::Taunt; break;
    case SkillType::DamageCancel: buff = FieldBuffType::DamageCancel; break;
    case SkillType::NonTarget: buff = FieldBuffType::UnTarget; break;
    case SkillType::NonRecoverable: buff = FieldBuffType::NonRecoverable; break;
    case SkillType::Mark: buff = FieldBuffType::EyeTarget; break;
    case SkillType::Guardian: buff = FieldBuffType::Substitute; break;
    case SkillType::Protection: buff = FieldBuffType::Protection; break;
    case SkillType::NoFieldOut: buff = FieldBuffType::NoFieldOut; break;
    case SkillType::NoSelection: buff = FieldBuffType::NoSelection; break;
    case SkillType::InvalidSpell: buff = FieldBuffType::InvalidSpell; break;
    case SkillType::DisableSkill: buff = FieldBuffType::DisabledSkill; break;
    case SkillType::FixedSkillTarget: buff = FieldBuffType::FixedSkillTarget; break;
    // Listed without a buff so that they get past the throwing default and reach the last switch.
    case SkillType::Buff:
    case SkillType::Debuff:
    case SkillType::Destroy:
    case SkillType::Hiding:
    case SkillType::CountDown:
    case SkillType::NoAction:
    case SkillType::Range:
    case SkillType::CopyStatus: break;
    // This comes before the test for a missing unit, so an unknown type is reported even when its
    // unit is gone.
    default: throw NotImplementedError(Korvet::Format("{0}は未実装", type));
  }
  if (!unit) {
    Debug::LogWarning(Korvet::Format("Direction: SkillEffect {0} dropped, its unit is gone", type));
    return;
  }
  // For example, a Taunt record with sid 7 adds FieldBuffType::Taunt under key 7 and is then
  // finished.
  if (buff) return AddBuff(*unit, Sid(*effect), *buff);

  switch (type) {
    case SkillType::Buff: {
      const auto& record = As<BuffSkillCommand>(*effect);
      unit->AddParameter(record.hp, record.power);
      Log(record.ToBattleLog(RecordOf(*unit), LogName(*unit)));
      return;
    }
    case SkillType::Debuff: {
      const auto& record = As<DebuffSkillCommand>(*effect);
      // The amounts go in just as the record holds them, with no change of sign here. The negative
      // shake is what sets this apart from a buff on screen.
      unit->AddParameter(record.hp, record.power);
      Shake(*unit, FieldShakeType::Negative);
      // A debuff can destroy its unit; it is then marked for the post phase and stands still until
      // that phase, as after destroying skill damage.
      if (record.isDestructed) {
        MarkDestroyed(*unit);
        Freeze(*unit);
      }
      Log(record.ToBattleLog(RecordOf(*unit), LogName(*unit)));
      return;
    }
    case SkillType::Destroy: {
      const auto& record = As<DestroySkillCommand>(*effect);
      auto* permanent = dynamic_cast<FieldPermanent*>(unit);
      // A relic permanent is killed at once and stays off the destroy list, so the post phase does
      // not handle it a second time. Other units are marked and wait for that phase.
      if (unit->GetFieldType() == FieldType::Relic && permanent) {
        permanent->KillInGame();
      } else {
        MarkDestroyed(*unit);
      }
      Freeze(*unit);
      Log(record.ToBattleLog(RecordOf(*unit), LogName(*unit)));
      return;
    }
    case SkillType::Hiding:
      // Only an opponent's unit goes on the hide list; an own unit stays visible and just gets the
      // buff.
      if (unit->IsOpponent()) MarkHidden(*unit);
      return AddBuff(*unit, Sid(*effect), FieldBuffType::Hide);
    case SkillType::CountDown: {
      const auto& record = As<CountDownSkillCommand>(*effect);
      // The buff of the previous count was filed under the same sid, so it goes before the next is
      // added. A count outside the range below therefore leaves the unit without a countdown buff.
      unit->RemoveBuff(record.sid);
      // Only four countdown buffs exist; another count has none to show.
      if (record.count < 0 || record.count > 3) {
        Debug::LogError(Korvet::Format("Direction: no countdown buff for count {0} (unit {1})", record.count, unit->GetUID()));
        return;
      }
      // Count 0 gives CountDown1 and count 3 the value three above it. This needs the four
      // countdown values to stay consecutive in FieldBuffType.
      return AddBuff(*unit, record.sid, static_cast<FieldBuffType>(static_cast<int32_t>(FieldBuffType::CountDown1) + record.count));
    }
    // Filed under the record's uid, not a sid, so it does not go through Sid.
    case SkillType::NoAction: return AddBuff(*unit, As<NoActionSkillCommand>(*effect).uid, FieldBuffType::NoAction);
    case SkillType::Range: {
      const auto& record = As<ChangeAttackRangeSkillCommand>(*effect);
      // The record holds the new range, while the call takes the difference: from 1 to 3 it passes
      // 2, from 3 to 1 it passes -2.
      unit->ChangeNormalAttackRange(record.range - unit->GetNormalAttackRange());
      return AddBuff(*unit, record.sid, FieldBuffType::Range);
    }
    case SkillType::CopyStatus: {
      const auto& record = As<CopyStatusSkillCommand>(*effect);
      // The values are added to the unit as for a buff, but without a log entry.
      unit->AddParameter(record.hp, record.power);
      return;
    }
    default: return;
  }
}

// Handles effects on a player, a hand or a deck, which have no target unit in the proxy. The
// player's side is worked out once up front and picks between own and opponent actions. Unlike
// SkillEffect, a type not listed here is ignored, not thrown on.
void Execution::Other(const DirectionCommand::Other& r) {
  FieldOtherEffectProxy* proxy = r.effect;
  const ISkillEffectCommand* effect = proxy ? proxy->skillEffectCommand.get() : nullptr;
  if (!effect) return;
  const int32_t playerId = PlayerIdOf(*effect);
  const bool local = IsLocal(playerId);
  switch (effect->type()) {
    case SkillType::Draw: return StartAction(local ? Slot::Draw : Slot::DrawOpponent, effect);
    case SkillType::ManaRamp: {
      const auto& record = As<ManaRampSkillCommand>(*effect);
      if (in_.dataManager) {
        BattleData& side = in_.dataManager->GetPlayerByID(record.playerId);
        // The battle data changes first and the avatar is then set from it, so the display follows
        // what the data holds afterwards, not the raw amounts of the record.
        side.AddMana(record.mana);
        side.AddMaxMana(record.maxMana);
        if (FieldAvatar* avatar = AvatarOf(record.playerId)) {
          avatar->SetMana(side.GetMana());
          avatar->SetMaxMana(side.MaxMana());
        }
      }
      const std::string name = PlayerName(record.playerId);
      // Each amount has its own entry and only a gain is logged: mana 2 with maxMana 0 writes one
      // line. Without a data manager the lines still appear, with an empty player name.
      if (record.mana > 0) Log(BattleLogType::Sub_ManaBuff, record.playerId, 0, {name, BattleLog::ManaChange(record.mana)});
      if (record.maxMana >= 1)
        Log(BattleLogType::Sub_ManaMaxBuff, record.playerId, 0, {name, BattleLog::ManaChange(record.maxMana)});
      return;
    }
    case SkillType::ManaLoss: {
      const auto& record = As<ManaLostSkillCommand>(*effect);
      // The sign in the record does not matter: -2 and 2 both take away 2, and the log below
      // writes the loss as -2.
      const int32_t mana = Magnitude(record.mana);
      const int32_t maxMana = Magnitude(record.maxMana);
      FieldAvatar* avatar = AvatarOf(record.playerId);
      if (in_.dataManager) {
        BattleData& side = in_.dataManager->GetPlayerByID(record.playerId);
        side.SubMana(mana);
        side.SubMaxMana(maxMana);
        // A value that did not change is not written to the avatar again.
        if (avatar && mana > 0) avatar->SetMana(side.GetMana());
        if (avatar && maxMana > 0) avatar->SetMaxMana(side.MaxMana());
      }
      // The loss effect is for the own side only and plays on the avatar and, if there is one, on
      // the own panel. It does not depend on the amounts, so it plays even when both are 0.
      if (avatar && !avatar->IsOpponent()) {
        Debug::Log("PlayManaDownEffect");
        avatar->PlayManaDownEffect();
        if (BattlePlayerPresenter* panel = in_.cardActionManager ? in_.cardActionManager->playerPresenter : nullptr)
          panel->PlayManaDownEffect();
      }
      const std::string name = PlayerName(record.playerId);
      // Negating cannot overflow, because Magnitude returns 0 to 2147483647.
      if (mana > 0) Log(BattleLogType::Sub_ManaBuff, record.playerId, 0, {name, BattleLog::ManaChange(-mana)});
      if (maxMana >= 1) Log(BattleLogType::Sub_ManaMaxBuff, record.playerId, 0, {name, BattleLog::ManaChange(-maxMana)});
      return;
    }
    case SkillType::Cantrip: return StartAction(local ? Slot::Cantrip : Slot::CantripOpponent, effect);
    case SkillType::DuplicateHand: return StartAction(Slot::DuplicateHand, effect);
    case SkillType::RevealHand:
      // The own hand is known already.
      if (!local) StartAction(Slot::RevealHand, effect);
      return;
    case SkillType::Invalidation: return StartAction(Slot::Invalidation, effect);
    case SkillType::ExtraTurn: return StartAction(Slot::ExtraTurn, effect);
    case SkillType::GameLoss: return StartAction(Slot::GameLoss, effect);
    case SkillType::Cost: {
      const auto& record = As<CostChangeSkillCommand>(*effect);
      // The target type says what the uid means. For a field unit the new cost is stored for one
      // skill; for a hand card it is the cost of the card itself. Other target types throw.
      if (record.targetType == TargetType::FieldObject) {
        if (IFieldObject* unit = FindUnit(record.uid)) {
          unit->UpdateSkillCost(record.skillId, record.cost);
        } else {
          Debug::LogAssertion(Korvet::Format("対象が見つかりません{0}{1}", record.targetType, record.uid));
        }
        return;
      }
      if (record.targetType == TargetType::HandCard) {
        BattleCardManager* cards = in_.cardActionManager ? in_.cardActionManager->cardManager : nullptr;
        // A missing manager and an unknown uid both end in the same assertion line.
        if (BattleCard* card = cards ? cards->FindCard(record.uid) : nullptr) {
          card->UpdateHandCardCost(record.cost);
        } else {
          Debug::LogAssertion(Korvet::Format("手中未找到目标卡 uid{0}", record.uid));
        }
        return;
      }
      throw NotImplementedError(Korvet::Format("{0}{1}:未対応", record.type(), record.targetType));
    }
    case SkillType::FixedDamage:
      Debug::Log("ダメージ固定");
      return StartAction(Slot::FixedDamage, effect);
    case SkillType::ReturnToDeck: return StartAction(Slot::ReturnToDeck, effect);
    case SkillType::HandDestroy: return StartAction(Slot::HandDestroy, effect);
    case SkillType::SwapPosition: {
      const auto& record = As<SwapPositionCommand>(*effect);
      // Each entry names its own destination, so a swap is a row of separate warps and needs no
      // temporary place. Nothing is logged for it.
      for (const auto& target : record.targets) MoveUnit(target.uid, target.x, target.y, MoveType::Warp);
      return;
    }
    case SkillType::NoSelection: {
      const auto& record = As<NoSelectionSkillCommand>(*effect);
      // Here the buff goes to a player's avatar, found by player id. The case of the same name in
      // SkillEffect puts it on the proxy's unit.
      if (FieldAvatar* avatar = AvatarOf(record.playerId)) AddBuff(*avatar, record.sid, FieldBuffType::NoSelection);
      return;
    }
    default: return;
  }
}

void Execution::Minion(IDirectionCommand& command, IFieldObject& unit) {
  using namespace DirectionCommand;
  switch (command.type()) {
    case CommandType::MinionAttack: return unit.ChangeState(FieldPermanentState::Attack);
    case CommandType::MinionAnimation: return unit.ChangeAnimation(Typed<MinionAnimation>(command).animeType);
    case CommandType::MinionVoice: return unit.PlayVoice(Typed<MinionVoice>(command).voiceType);
    // Only the shake of a hit is shown: no number, no loss of hit points, no log entry.
    case CommandType::FakeDamage: return Shake(unit, FieldShakeType::Damage);
    case CommandType::DisplayOff: return unit.HideObject();
    case CommandType::Move: {
      const auto& r = Typed<DirectionCommand::Move>(command);
      // The registry moves the unit by uid, but the log uses the unit already at hand, so the move
      // is logged even when there is no registry.
      MoveUnit(unit.GetUID(), r.x, r.y, r.moveType);
      LogUnit(BattleLogType::Sub_Move, unit, {LogName(unit)});
      return;
    }
    default: return;
  }
}

}  // namespace

// Uses the shared factory; the other constructor takes a factory of the caller's choice.
DirectionCommandExecutor::DirectionCommandExecutor(Interpreter& interpreter)
    : DirectionCommandExecutor(interpreter, DirectionActionFactory::Default()) {}

void DirectionCommandExecutor::Execute(IDirectionCommand& command) {
  Execution run(interpreter_, actions_);
  // An error must not leave the fixed step: the run would never end. The record counts as executed.
  try {
    // Nothing is rolled back when this throws: what the record did before the error stays, such as
    // a number already shown or a unit already on the field.
    run.Run(command);
  } catch (const std::exception& e) {
    const std::optional<SkillType> effect = run.EffectType(command);
    Debug::LogError(Korvet::Format("Direction command {0} (effect {1}) failed: {2}", command.type(),
                                   effect ? std::string(Korvet::EnumMemberName(*effect)) : std::string("none"),
                                   e.what()));
  }
}

}  // namespace Vantor
