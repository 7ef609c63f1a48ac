/*
 * Answers a direction script's questions about one battle command and turns its Do calls into
 * records on the Interpreter. Queries over the run's data go through Data(), which turns null once
 * the data's owner is gone, so they then give null, false, zero or an empty list. Proxies made on
 * request are handed to Keep and owned here, so scripts hold plain pointers. The calls that build
 * records go through Queue, which stamps the delay set by DelayBegin. The bulk plays work
 * differently: they call the proxies in the data directly, list by list.
 */
#include "battle/direction/DirectionPlayer.h"

#include <cmath>
#include <utility>

#include "assets/download/AssetRelativeName.h"
#include "battle/direction/Interpreter.h"
#include "battle/rules/BattleFieldManager.h"
#include "battle/rules/BattleTile.h"
#include "battle/rules/Field.h"
#include "battle/rules/FieldObjectManager.h"
#include "core/korvet/Debug.h"
#include "platform/engine/core/Random.h"

namespace Vantor {

namespace {

// Sin and Cos take degrees and multiply by this first: 90 becomes about 1.5708.
constexpr float kDirectionDegToRad = 3.14159265358979323846f / 180.0f;

// Linear search over the key and list pairs; the first match wins. Null data is accepted so
// callers can pass Data() straight in, and a null result means that no list has this key, as
// opposed to a list that is empty.
const DirectionPlayerData::List<FieldSkillEffectProxy>* DirectionEffectsOf(const DirectionPlayerData* data, int32_t type) {
  if (!data) return nullptr;
  for (const auto& [key, list] : data->skillEffects) {
    if (key == type) return &list;
  }
  return nullptr;
}

// A proxy without a command counts as SkillType::Failed, so asking for Failed also finds those
// proxies.
SkillType OtherEffectType(const FieldOtherEffectProxy& proxy) {
  return proxy.skillEffectCommand ? proxy.skillEffectCommand->type() : SkillType::Failed;
}

}  // namespace

// With null data the weak pointer starts empty and so counts as expired, which makes Data() return
// null from the start.
DirectionPlayer::DirectionPlayer(Interpreter* interpreter, DirectionPlayerData* data)
    : interpreter(interpreter), data(data), m_DataLife(data ? data->scriptLife() : std::weak_ptr<const void>()) {}

DirectionPlayer::~DirectionPlayer() = default;

// The raw pointer alone can't tell whether the data still exists, so the life token is tested on
// each call. The token is weak: it does not keep the data alive, so don't store the result beyond
// the current call.
DirectionPlayerData* DirectionPlayer::Data() const { return data && !m_DataLife.expired() ? data : nullptr; }

// Returns whether the caller may go on. On a refusal the log names the running chunk, the script
// call and the reason, and the callers here return without queuing or loading anything.
bool DirectionPlayer::IsAssetName(std::string_view name, const char* method) const {
  std::string why;
  if (AssetRelativeName::IsValid(name, &why)) return true;
  Debug::LogWarningFormat("{0}: {1} refused the asset name \"{2}\": {3}", chunkName, method, name, why);
  return false;
}

// Builds one record of type R and hands its ownership to the interpreter. Without an interpreter
// the call does nothing and fill is not run.
template <class R, class F>
void DirectionPlayer::Queue(F fill, bool withDelay) {
  if (!interpreter) return;
  auto record = std::make_unique<R>();
  // The delay is copied now, so a later DelayBegin or DelayEnd does not change records already
  // queued.
  record->delay = withDelay ? interpreter->delay : 0.0f;
  // fill runs before Queue returns, which is why the callers' lambdas can capture their parameters
  // by reference.
  fill(*record);
  interpreter->AddCommand(std::move(record));
}

// ---- script support and math

void DirectionPlayer::Source(const std::string& path) {
  if (!interpreter || !IsAssetName(path, "Source")) return;
  interpreter->Source(path);
}

void DirectionPlayer::Console(const std::string& text) { Debug::Log(text); }

float DirectionPlayer::Sin(float deg) const { return std::sin(deg * kDirectionDegToRad); }
float DirectionPlayer::Cos(float deg) const { return std::cos(deg * kDirectionDegToRad); }
// The result is in radians, while Sin and Cos expect degrees: Atan2(1, 0) gives about 1.5708, not
// 90.
float DirectionPlayer::Atan2(float y, float x) const { return std::atan2(y, x); }

int32_t DirectionPlayer::Random(int32_t min, int32_t max) const {
  // An empty or reversed range skips the generator: Random(3, 3) and Random(3, 1) both give 3,
  // while Random(0, 3) draws 0, 1 or 2.
  return max <= min ? min : eng::Random::Range(min, max);
}

// Each axis is drawn on its own, so the point lies in a cube around the origin and not in a
// sphere: with length 1 a corner is about 1.73 away.
eng::Vector3 DirectionPlayer::GetRandomPos(float length) const {
  return {eng::Random::Range(-length, length), eng::Random::Range(-length, length),
          eng::Random::Range(-length, length)};
}

// Averages the two avatar positions on each axis, so z values of -4 and 6 give 1.
eng::Vector3 DirectionPlayer::GetFieldCenter() const {
  if (!Data() || !Data()->playerAvatar || !Data()->opponentAvatar) return {0, 0, 0};
  return (Data()->playerAvatar->GetPosition() + Data()->opponentAvatar->GetPosition()) * 0.5f;
}

// Compares the objects behind the proxies, since two queries can wrap the same object in different
// proxies. The UID and the field type must both match. A missing proxy or target makes the answer
// false, even when both sides are missing.
bool DirectionPlayer::Equals(FieldObjectProxy* a, FieldObjectProxy* b) const {
  IFieldObject* x = a ? a->target() : nullptr;
  IFieldObject* y = b ? b->target() : nullptr;
  return x && y && x->GetUID() == y->GetUID() && x->GetFieldType() == y->GetFieldType();
}

// Both tile coordinates must match, and as in Equals a missing target on either side gives false.
bool DirectionPlayer::IsSameTile(FieldObjectProxy* a, FieldObjectProxy* b) const {
  IFieldObject* x = a ? a->target() : nullptr;
  IFieldObject* y = b ? b->target() : nullptr;
  return x && y && x->GetTileX() == y->GetTileX() && x->GetTileY() == y->GetTileY();
}

// ---- timing and sound

void DirectionPlayer::DelayBegin(float delay) {
  // The value replaces the current delay and does not add to it: DelayBegin(1) followed by
  // DelayBegin(0.5) leaves 0.5.
  if (interpreter) interpreter->delay = delay;
}

void DirectionPlayer::DelayEnd() {
  // Goes back to zero, not to the value before the last DelayBegin, so nested pairs do not restore
  // an outer delay.
  if (interpreter) interpreter->delay = 0.0f;
}

void DirectionPlayer::DuckingBegin(float level, float duration) {
  // One ducking at a time: the earlier one is killed and its reference dropped before the parent
  // is looked up, so it ends even when no new one can be started.
  if (DuckingBehaviour* earlier = duking.get()) earlier->Kill();
  duking.Reset();
  IBehaviour* parent = interpreter ? interpreter->node.get() : nullptr;
  if (!parent) return;
  // The behaviour is made under the interpreter's node, so that node has to exist first.
  duking = MakeNode<DuckingBehaviour>(*parent, DuckingParameter{level, duration});
}

void DirectionPlayer::DuckingEnd() {
  // Asks the running ducking to go out but keeps the reference, so a following DuckingBegin can
  // still kill it if it has not finished.
  if (DuckingBehaviour* running = duking.get()) running->Out();
}

// ---- queries

FieldObjectProxy* DirectionPlayer::GetPlayer() const { return Data() ? Data()->playerAvatar.get() : nullptr; }
FieldObjectProxy* DirectionPlayer::GetOpponent() const { return Data() ? Data()->opponentAvatar.get() : nullptr; }

// Takes ownership and returns the plain pointer for the script. The pointer stays good while
// m_Queried grows, because the vector moves the unique_ptrs and not the proxies they own.
FieldObjectProxy* DirectionPlayer::Keep(std::unique_ptr<FieldObjectProxy> proxy) {
  m_Queried.push_back(std::move(proxy));
  return m_Queried.back().get();
}

// The side is found through its avatar's player id, so without that avatar or its target the list
// is empty. Each call wraps the units in new proxies; compare results of two calls with Equals,
// not by pointer.
DirectionPlayer::Proxies DirectionPlayer::GetFieldPermanents(bool isOpponent) {
  FieldObjectProxy* avatar = isOpponent ? GetOpponent() : GetPlayer();
  FieldObjectManager* registry = interpreter ? interpreter->fieldObjectManager : nullptr;
  if (!avatar || !avatar->target() || !registry) return {};
  Proxies out;
  for (IFieldObject* unit : registry->FindFieldObjects(avatar->GetPlayerId()))
    out.push_back(Keep(std::make_unique<FieldObjectProxy>(interpreter, unit)));
  return out;
}

// Filters the permanents down to those that are neither avatar nor relic. The proxies left out
// were made too and stay in m_Queried with the others.
DirectionPlayer::Proxies DirectionPlayer::GetFieldMinions(bool isOpponent) {
  Proxies out;
  for (FieldObjectProxy* p : GetFieldPermanents(isOpponent)) {
    if (!p->IsAvatar() && !p->IsRelic()) out.push_back(p);
  }
  return out;
}

// Tests that the proxy is there, not that it still has a target.
bool DirectionPlayer::HasInvoker() const { return Data() && Data()->invoker; }
FieldObjectProxy* DirectionPlayer::GetInvoker() const { return Data() ? Data()->invoker.get() : nullptr; }
bool DirectionPlayer::HasSpecialTargetAvatar() const { return Data() && Data()->specialTargetAvatar; }

bool DirectionPlayer::IsSpecialTargetOpponent() const {
  // The first test guards the dereference. False therefore means either no special target avatar
  // or one on the own side; HasSpecialTargetAvatar tells them apart.
  return HasSpecialTargetAvatar() && Data()->specialTargetAvatar->IsOpponent();
}

FieldObjectProxy* DirectionPlayer::GetSpell() const { return Data() ? Data()->spell.get() : nullptr; }
FieldObjectProxy* DirectionPlayer::GetSummon() const { return Data() ? Data()->summon.get() : nullptr; }
DirectionPlayer::Proxies DirectionPlayer::GetAttacks() const { return Data() ? Raw(Data()->attacks) : Proxies{}; }

DirectionPlayer::Proxies DirectionPlayer::GetAttackedMinions() const {
  // Attacked minions are reported only along with attacks: with no attack in the data the result
  // is empty whatever attackedMinions holds.
  if (!Data() || Data()->attacks.empty()) return {};
  return Raw(Data()->attackedMinions);
}

DirectionPlayer::Proxies DirectionPlayer::GetPairs() const { return Data() ? Raw(Data()->pairs) : Proxies{}; }

std::vector<eng::Vector3> DirectionPlayer::GetTargetPositions() const {
  return Data() ? Data()->targetPositions : std::vector<eng::Vector3>{};
}

FieldObjectProxy* DirectionPlayer::GetPlayerAttackObject() const { return Data() ? Data()->playerAttack.get() : nullptr; }
FieldObjectProxy* DirectionPlayer::GetAttackedPlayer() const { return Data() ? Data()->attackedPlayer.get() : nullptr; }
DirectionPlayer::Proxies DirectionPlayer::GetDamages() const { return Data() ? Raw(Data()->damages) : Proxies{}; }
DirectionPlayer::Proxies DirectionPlayer::GetHeals() const { return Data() ? Raw(Data()->heals) : Proxies{}; }

DirectionPlayer::Proxies DirectionPlayer::GetEffects(int32_t type) const {
  const auto* list = DirectionEffectsOf(Data(), type);
  return list ? Raw(*list) : Proxies{};
}

// Asks the interpreter for the move targets of each effect in the list for this type and joins
// them in list order. The new proxies are owned by m_Queried, like those passed through Keep.
std::vector<FieldMoveProxy*> DirectionPlayer::GetMoveSkillTargets(int32_t type) {
  std::vector<FieldMoveProxy*> out;
  const auto* list = DirectionEffectsOf(Data(), type);
  if (!list || !interpreter) return out;
  for (const auto& proxy : *list) {
    for (auto& move : interpreter->FindSkillMoveTargets(proxy->skillEffectCommand.get())) {
      // The plain pointer is taken before the move, since move is null afterwards.
      out.push_back(move.get());
      m_Queried.push_back(std::move(move));
    }
  }
  return out;
}

std::vector<std::shared_ptr<TransposeSkillCommand>> DirectionPlayer::GetTransposeCommands() const {
  std::vector<std::shared_ptr<TransposeSkillCommand>> out;
  const auto* list = DirectionEffectsOf(Data(), static_cast<int32_t>(SkillType::Transpose));
  if (!list) return out;
  // One entry per proxy, in list order. The cast gives null for a command that is not a
  // TransposeSkillCommand, so an entry can be null.
  for (const auto& proxy : *list) out.push_back(std::dynamic_pointer_cast<TransposeSkillCommand>(proxy->skillEffectCommand));
  return out;
}

// The first move in the data, or null when there is none; GetMoves gives the full list.
FieldMoveProxy* DirectionPlayer::GetMove() const {
  return Data() && !Data()->moves.empty() ? Data()->moves.front().get() : nullptr;
}

std::vector<FieldMoveProxy*> DirectionPlayer::GetMoves() const {
  std::vector<FieldMoveProxy*> out;
  if (Data()) {
    for (const auto& m : Data()->moves) out.push_back(m.get());
  }
  return out;
}

FieldObjectProxy* DirectionPlayer::GetWinner() const { return Data() ? Data()->winner.get() : nullptr; }
FieldObjectProxy* DirectionPlayer::GetLoser() const { return Data() ? Data()->loser.get() : nullptr; }

DirectionPlayer::Proxies DirectionPlayer::GetWinnerPermanents() const {
  return Data() ? Raw(Data()->winnerPermanents) : Proxies{};
}

DirectionPlayer::Proxies DirectionPlayer::GetLoserPermanents() const {
  return Data() ? Raw(Data()->loserPermanents) : Proxies{};
}

BattleTile* DirectionPlayer::TileAt(int32_t x, int32_t y) const {
  if (!interpreter) return nullptr;
  // The field manager takes precedence: when there is one, its answer is final, even if null. The
  // object manager's field is used only without it.
  if (interpreter->fieldManager) return interpreter->fieldManager->GetTile(x, y);
  const BattleScene::Field* field =
      interpreter->fieldObjectManager ? interpreter->fieldObjectManager->field() : nullptr;
  return field ? field->GetTile(x, y) : nullptr;
}

FieldObjectProxy* DirectionPlayer::GetTile(int32_t x, int32_t y) {
  BattleTile* tile = TileAt(x, y);
  // The script gets a proxy in either case, so it can call this without a null check; a missing
  // tile or an empty one shows as a proxy without target.
  return Keep(std::make_unique<FieldObjectProxy>(interpreter, tile ? tile->fieldObject() : nullptr));
}

eng::Vector3 DirectionPlayer::GetTilePosition(int32_t x, int32_t y) const {
  BattleTile* tile = TileAt(x, y);
  return tile ? tile->transform().position() : eng::Vector3{0, 0, 0};
}

// Builds the whole list to answer, so a script that needs the effects as well can call
// GetOtherEffects once and test that.
bool DirectionPlayer::HasOtherEffects(int32_t type) const { return !GetOtherEffects(type).empty(); }

DirectionPlayer::Proxies DirectionPlayer::GetOtherEffects(int32_t type) const {
  Proxies out;
  if (!Data()) return out;
  for (const auto& p : Data()->otherCommands) {
    if (static_cast<int32_t>(OtherEffectType(*p)) == type) out.push_back(p.get());
  }
  return out;
}

// The keys in the order their lists are stored; each can be passed to GetEffects or
// GetMoveSkillTargets.
std::vector<int32_t> DirectionPlayer::GetEffectTypes() const {
  std::vector<int32_t> out;
  if (Data()) {
    for (const auto& entry : Data()->skillEffects) out.push_back(entry.first);
  }
  return out;
}

// The avatars' life is read now: after the run's damage records have been carried out, that damage counts
// twice.
bool DirectionPlayer::IsLethal() const {
  if (!Data()) return false;
  for (FieldObjectProxy* avatar : {Data()->playerAvatar.get(), Data()->opponentAvatar.get()}) {
    IFieldObject* t = avatar ? avatar->target() : nullptr;
    if (!t) continue;
    int32_t hp = t->GetToughness();
    for (const auto& d : Data()->damages) {
      // Records are matched by target object, so damage to minions is left out, and a record
      // without a command adds nothing.
      if (d->target() == t && d->damageSkillCommand) hp -= d->damageSkillCommand->damage;
    }
    for (const auto& h : Data()->heals) {
      if (h->target() == t && h->healSkillCommand) hp += h->healSkillCommand->heal;
    }
    // Tested after both sums, so the order of hits and heals plays no part: 3 life, 4 damage and 2
    // heal end at 1, which is not lethal, though the damage alone would be.
    if (hp < 1) return true;
  }
  return false;
}

// ---- records

void DirectionPlayer::DoCutIn(const std::string& path, bool isSpell, bool isDisableTurnEndButton) {
  if (!IsAssetName(path, "DoCutIn")) return;
  Queue<DirectionCommand::CutIn>([&](DirectionCommand::CutIn& r) {
    r.path = path;
    // The card id and skill name come from the run's data, not from the script. With the data gone
    // the cut-in is still queued, with id 0 and an empty name.
    r.cardId = Data() ? Data()->cardId : 0;
    r.skillName = Data() ? Data()->skillName : std::string();
    r.isSpell = isSpell;
    r.isDisableTurnEndButton = isDisableTurnEndButton;
  });
}

void DirectionPlayer::DoSpecial(const std::string& name) {
  if (!IsAssetName(name, "DoSpecial")) return;
  Queue<DirectionCommand::Special>([&](DirectionCommand::Special& r) { r.path = name; });
}

void DirectionPlayer::DoDeckOut(int32_t playerId, bool isOpponent) {
  Queue<DirectionCommand::DeckOut>([&](DirectionCommand::DeckOut& r) {
    r.playerId = playerId;
    r.isOpponent = isOpponent;
  });
}

void DirectionPlayer::DoAmbientLight(float rate, int32_t targetType) {
  Queue<DirectionCommand::AmbientLight>([&](DirectionCommand::AmbientLight& r) {
    r.rate = rate;
    r.targetType = static_cast<RenderingManager::ColorTargetType>(targetType);
  });
}

void DirectionPlayer::DoLight(float rate) {
  Queue<DirectionCommand::Light>([&](DirectionCommand::Light& r) { r.rate = rate; });
}

void DirectionPlayer::DoGrayScale(float rate) {
  Queue<DirectionCommand::GrayScale>([&](DirectionCommand::GrayScale& r) { r.rate = rate; });
}

void DirectionPlayer::DoShake(float duration, float strength, int32_t vibrato, bool fade) {
  Queue<DirectionCommand::Shake>([&](DirectionCommand::Shake& r) {
    r.duration = duration;
    r.strengh = strength;
    r.vibrato = vibrato;
    r.fade = fade;
  });
}

void DirectionPlayer::PlaySE(const std::string& name) {
  Queue<DirectionCommand::PlaySE>([&](DirectionCommand::PlaySE& r) { r.name = name; });
}

void DirectionPlayer::DoEffect(const std::string& path, eng::Vector3 position, float dir) {
  if (!IsAssetName(path, "DoEffect")) return;
  Queue<DirectionCommand::CreateEffect>([&](DirectionCommand::CreateEffect& r) {
    r.path = path;
    r.position = position;
    r.dir = dir;
  });
}

// Uses the same record type as DoEffect but fills in rad instead of dir.
void DirectionPlayer::DoGroundEffect(const std::string& path, float rad, eng::Vector3 position) {
  if (!IsAssetName(path, "DoGroundEffect")) return;
  Queue<DirectionCommand::CreateEffect>([&](DirectionCommand::CreateEffect& r) {
    r.path = path;
    r.position = position;
    r.rad = rad;
  });
}

void DirectionPlayer::DoShotEffect(const std::string& path, eng::Vector3 from, eng::Vector3 to, float waitTime,
                                   float flyTime, float jumpPower) {
  if (!IsAssetName(path, "DoShotEffect")) return;
  Queue<DirectionCommand::CreateShotEffect>([&](DirectionCommand::CreateShotEffect& r) {
    r.path = path;
    r.from = from;
    r.to = to;
    r.waitTime = waitTime;
    r.flyTime = flyTime;
    r.jumpPower = jumpPower;
  });
}

void DirectionPlayer::DoStraightShot(const std::string& path, eng::Vector3 from, eng::Vector3 to, float waitTime,
                                     float flyTime) {
  if (!IsAssetName(path, "DoStraightShot")) return;
  Queue<DirectionCommand::CreateShotEffect>([&](DirectionCommand::CreateShotEffect& r) {
    r.path = path;
    // The start point is shifted by 1 in y and 1.5 in z while the target stays as given: a shot
    // from (2, 0, -3) leaves from (2, 1, -1.5).
    r.from = from + eng::Vector3{0.0f, 1.0f, 1.5f};
    r.to = to;
    r.waitTime = waitTime;
    r.flyTime = flyTime;
    // Marks the record as a straight flight; DoShotEffect shares the record type, sets jumpPower
    // and leaves this flag at its default.
    r.straight = true;
  });
}

void DirectionPlayer::QueueUIEffect(const std::string& path, DirectionCommand::CreateUIEffect::To to, bool isOpponent,
                                    eng::Vector3 offset) {
  // The DoEffectTo calls share this check, so a refusal is logged under their common prefix and
  // not under the exact call.
  if (!IsAssetName(path, "DoEffectTo")) return;
  Queue<DirectionCommand::CreateUIEffect>([&](DirectionCommand::CreateUIEffect& r) {
    r.path = path;
    r.to = to;
    r.isOpponent = isOpponent;
    r.offset = offset;
  });
}

void DirectionPlayer::DoEffectToUICenter(const std::string& path, eng::Vector3 offset) {
  QueueUIEffect(path, DirectionCommand::CreateUIEffect::To::Center, false, offset);
}

void DirectionPlayer::DoEffectToHand(const std::string& path, bool isOpponent) {
  QueueUIEffect(path, DirectionCommand::CreateUIEffect::To::Hand, isOpponent, {0, 0, 0});
}

void DirectionPlayer::DoEffectToTurnEnd(const std::string& path, bool isOpponent) {
  // Returns before the name check, so for the opponent a bad name is not logged either.
  if (isOpponent) return;
  QueueUIEffect(path, DirectionCommand::CreateUIEffect::To::TurnEnd, false, {0, 0, 0});
}

void DirectionPlayer::DoEffectToMana(const std::string& path, bool isOpponent) {
  QueueUIEffect(path, DirectionCommand::CreateUIEffect::To::Mana, isOpponent, {0, 0, 0});
}

void DirectionPlayer::DoEffectToCemetery(const std::string& path, bool isOpponent) {
  QueueUIEffect(path, DirectionCommand::CreateUIEffect::To::Cemetery, isOpponent, {0, 0, 0});
}

void DirectionPlayer::DoMoveEffect(const std::string& path, eng::Vector3 position, eng::Vector3 targetPosition,
                                   float duration) {
  // nullopt keeps "no angle given" apart from an angle of 0, which the other overload can pass.
  QueueMoveEffect(path, position, targetPosition, duration, std::nullopt);
}

void DirectionPlayer::DoMoveEffect(const std::string& path, eng::Vector3 position, eng::Vector3 targetPosition,
                                   float duration, float rad) {
  QueueMoveEffect(path, position, targetPosition, duration, rad);
}

// Always without delay.
void DirectionPlayer::QueueMoveEffect(const std::string& path, eng::Vector3 position, eng::Vector3 targetPosition,
                                      float duration, std::optional<float> rad) {
  if (!IsAssetName(path, "DoMoveEffect")) return;
  Queue<DirectionCommand::CreateMoveEffect>(
      [&](DirectionCommand::CreateMoveEffect& r) {
        r.path = path;
        r.position = position;
        r.target = targetPosition;
        r.duration = duration;
        r.rad = rad;
      },
      false);
}

// ---- bulk plays

void DirectionPlayer::DoDamageAll() {
  if (!Data()) return;
  // Plays the list in its stored order without looking at IsDone here, unlike
  // DirectionPlayerData::CollectTrash.
  for (const auto& p : Data()->damages) p->DoDamage();
}

void DirectionPlayer::DoHealAll() {
  if (!Data()) return;
  for (const auto& p : Data()->heals) p->DoHeal();
}

void DirectionPlayer::DoSkillEffectAll() {
  if (!Data()) return;
  for (const auto& entry : Data()->skillEffects) {
    for (const auto& p : entry.second) p->DoEffect();
  }
}

// Plays those other commands whose type pick accepts, in stored order. pick is a plain function
// pointer, so the lambdas passed in can't capture anything.
void DirectionPlayer::PlayOthers(bool (*pick)(SkillType)) {
  if (!Data()) return;
  for (const auto& p : Data()->otherCommands) {
    if (pick(OtherEffectType(*p))) p->DoEffect();
  }
}

// Accepts each type, including Failed for proxies without a command. The mana and draw variants
// below pick subsets of this same list.
void DirectionPlayer::DoOtherCommandAll() {
  PlayOthers([](SkillType) { return true; });
}

void DirectionPlayer::DoManaCommandAll() {
  PlayOthers([](SkillType t) { return t == SkillType::ManaLoss || t == SkillType::ManaRamp; });
}

void DirectionPlayer::DoDrawCommandAll() {
  PlayOthers([](SkillType t) { return t == SkillType::Draw || t == SkillType::Cantrip || t == SkillType::DuplicateHand; });
}

void DirectionPlayer::DoDestroyCommandAll() {
  if (!Data()) return;
  for (const auto& p : Data()->destroys) p->DoEffect();
}

// A null proxy and a proxy without target both reach AddTarget as null.
void DirectionPlayer::AddInterpreterTarget(FieldObjectProxy* proxy) {
  IFieldObject* t = proxy ? proxy->target() : nullptr;
  if (interpreter) interpreter->AddTarget(t);
}

}  // namespace Vantor
