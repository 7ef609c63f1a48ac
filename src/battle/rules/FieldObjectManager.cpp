/*
 * Keeps the units, avatars and dead units of a battle in registers keyed by id, and keeps the
 * tiles in step with them. A tile has a front slot, a waiting slot behind it and a relic slot.
 * Create makes a unit and Attach enters it in the register and a slot; Detach undoes both, and
 * MovePermanent chains the two around a change of tile. Setup has to come first, since without a
 * field units are neither made, attached nor detached. Effects and shots are made as child nodes
 * under the same layout as the units.
 */
#include "battle/rules/FieldObjectManager.h"

#include <stdexcept>

#include "assets/PathUtility.h"
#include "battle/rules/BattleTile.h"
#include "battle/rules/Field.h"
#include "battle/rules/FieldAvatar.h"
#include "battle/rules/FieldReric.h"
#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"
#include "battle/screen/RericTile.h"
#include "core/korvet/NotImplementedError.h"

namespace Vantor {

namespace {

bool IsRelicCard(const FieldPermanent& unit) { return unit.IsFieldType(FieldType::Relic); }

// Hand-like origins push the tile's unit into hiding; the ambush ones wait behind it.
enum class PlaceKind { HandLike, AmbushLike };

// There is no default case, so a value outside the listed origins falls through to the throw,
// which Attach turns into a logged refusal.
PlaceKind PlaceKindOf(SummonFrom from) {
  switch (from) {
    case SummonFrom::Ambush:
    case SummonFrom::Reveal:
      return PlaceKind::AmbushLike;
    case SummonFrom::Hand:
    case SummonFrom::Cemetery:
    case SummonFrom::Deck:
    case SummonFrom::Field:
    case SummonFrom::Event:
    case SummonFrom::Reversion:
      return PlaceKind::HandLike;
  }
  throw NotImplementedError("未実装の形式");
}

}  // namespace

FieldObjectManager::FieldObjectManager(IBehaviour* parent, eng::Transform* transform)
    : NUIBehaviour(parent, transform) {}

void FieldObjectManager::Setup(BattleScene::Field* field,
                               std::shared_ptr<const ActorVoiceSpecialPatternList> patterns) {
  m_Field = field;
  // A null list is replaced by an empty one, so after Setup there is a list to ask for voices.
  voicePatternList = patterns ? std::move(patterns) : std::make_shared<ActorVoiceSpecialPatternList>();
}

BattleScene::Field* FieldObjectManager::field() const { return m_Field.get(); }

// For a Player target the uid is a player id, the key under which CreateAvatar registers avatars.
IFieldObject* FieldObjectManager::FindFieldObject(TargetType type, int32_t uid) const {
  switch (type) {
    case TargetType::FieldObject:
      return m_Permanents.Find(uid);
    case TargetType::Player:
      return m_Avatars.Find(uid);
    default:
      throw std::invalid_argument("未対応のターゲットタイプが設定されています");
  }
}

// Covers the units in the register only: avatars and units in the mortuary are left out, and a
// unit without a record is skipped.
std::vector<IFieldObject*> FieldObjectManager::FindFieldObjects(int32_t playerId) const {
  std::vector<IFieldObject*> out;
  for (FieldPermanent* unit : m_Permanents.Values()) {
    auto record = unit->GetFieldObject();
    if (record && record->PlayerID == playerId) out.push_back(unit);
  }
  return out;
}

IFieldObject* FieldObjectManager::FindFieldObjectInMortuary(int32_t uid) const { return m_Mortuary.Find(uid); }

IFieldObject* FieldObjectManager::GetAvatar(bool isOpponent) const {
  for (FieldAvatar* avatar : m_Avatars.Values())
    if (avatar->IsOpponent() == isOpponent) return avatar;
  // A side without its avatar (not yet made, or a board torn down) is logged; callers go on without one.
  Debug::LogError(isOpponent ? "no opponent avatar" : "no player avatar");
  return nullptr;
}

// A second call for the same player gives null, not the avatar already made, so callers have to
// check the result.
FieldAvatar* FieldObjectManager::CreateAvatar(int32_t playerId) {
  if (m_Avatars.Contains(playerId)) {
    Debug::LogError("二重登録の禁止");
    return nullptr;
  }
  NodeRef<FieldAvatar> avatar = MakeNode<FieldAvatar>(*this, refTransform(), playerId);
  m_Avatars.Add(playerId, avatar.get());
  return avatar.get();
}

// Falls back to the manager's own transform when the field, its facade or the layout is absent, so
// new nodes still get a parent.
eng::Transform* FieldObjectManager::CharacterLayout() const {
  BattleScene::Field* f = field();
  FieldFacade* facade = f ? f->facade() : nullptr;
  eng::Transform* layout = facade ? facade->characterLayout() : nullptr;
  return layout ? layout : refTransform();
}

// Gives null while the field is not ready or when Attach refuses the unit, but throws for a card
// that is neither relic nor minion. A request without a card counts as type 0.
FieldPermanent* FieldObjectManager::Create(const FieldPermanentCreateRequest& request) {
  BattleScene::Field* f = field();
  if (!f || !f->IsReady()) return nullptr;
  const auto* card = request.fieldRequest && request.fieldRequest->card ? request.fieldRequest->card.get() : nullptr;
  int32_t cardType = card ? card->card_type : 0;
  NodeRef<FieldPermanent> unit;
  if (cardType == static_cast<int32_t>(CardType::RELIC)) {
    unit = MakeNode<FieldReric>(*this, CharacterLayout(), this);
  } else if (cardType == static_cast<int32_t>(CardType::MINION)) {
    unit = MakeNode<FieldPermanent>(*this, CharacterLayout(), this);
  } else {
    throw std::invalid_argument(Korvet::Format("召喚できないパーマネントを指定:{0}", cardType));
  }
  // The voice is picked before Attach, so the newcomer is not yet among the units on the board
  // that the pattern list looks at.
  unit->Setup(request, GetUniqueVoice(request));
  if (!Attach(*unit, request.fieldRequest->from)) {
    // A refused unit is in neither the register nor a tile, so it is discarded here.
    unit->Discard();
    return nullptr;
  }
  return unit.get();
}

ActorVoiceType FieldObjectManager::GetUniqueVoice(const FieldPermanentCreateRequest& request) const {
  const auto* card = request.fieldRequest && request.fieldRequest->card ? request.fieldRequest->card.get() : nullptr;
  if (!card || !voicePatternList) return ActorVoiceType::Summon;
  std::vector<IFieldObject*> units;
  for (FieldPermanent* unit : m_Permanents.Values()) units.push_back(unit);
  return voicePatternList->GetUniqueVoice(card->basic_m_card_id, request.isOpponent, units);
}

// Every refusal comes before the first change, so a false result leaves the register and the tiles
// as they were. Keep new checks above the call that adds the unit to the register.
bool FieldObjectManager::Attach(FieldPermanent& unit, SummonFrom from) {
  BattleScene::Field* f = field();
  if (!f) return false;
  const bool relic = IsRelicCard(unit);
  if (!relic && !unit.IsFieldType(FieldType::Minion)) {
    Debug::LogErrorFormat("未対応のパーマネント{0}", unit.GetCard() ? unit.GetCard()->card_type : 0);
    return false;
  }
  if (m_Permanents.Contains(unit.GetUID())) {
    Debug::LogErrorFormat("二重登録の禁止 uid:{0}", unit.GetUID());
    return false;
  }
  BattleTile* tile = f->GetTile(unit.GetTileX(), unit.GetTileY());
  std::optional<PlaceKind> kind;
  // Only a minion on a real tile needs a place kind. The later read of kind relies on this, as
  // units without a tile and relics have returned by then.
  if (tile && !relic) {
    try {
      kind = PlaceKindOf(from);
    } catch (const NotImplementedError& error) {
      Debug::LogError(error.what());
      return false;
    }
  }
  if (tile && relic && tile->HasReric()) {
    Debug::LogErrorFormat("レリックの上にレリックを配置しています X:{0} Y:{1}", tile->x(), tile->y());
    return false;
  }
  m_Permanents.Add(unit.GetUID(), &unit);
  // A unit whose coordinates match no tile is still registered and can be found by uid; it just
  // fills no slot.
  if (!tile) return true;
  if (relic) {
    // Relics have a slot of their own, so a relic and a minion can share a tile.
    tile->SetRericObject(&unit);
    return true;
  }
  IFieldObject* occupant = tile->fieldObject();
  if (*kind == PlaceKind::AmbushLike) {
    if (occupant) {
      // With the front taken, the newcomer waits behind it and the occupant's state is left alone.
      // On an empty tile it takes the front at once and is flagged as exposed.
      tile->SetAmbushFieldObject(&unit);
    } else {
      tile->SetFieldObject(&unit);
      unit.permanentFlags().AddFlag(PermanentFlag::Exposure);
    }
    return true;
  }
  if (occupant) {
    // If A stands here and B comes from the hand, A is told to hide and goes to the waiting slot
    // while B takes the front. When B is detached, A comes forward again.
    occupant->ChangeState(FieldPermanentState::AmbushHide);
    tile->SetAmbushFieldObject(occupant);
  }
  tile->SetFieldObject(&unit);
  return true;
}

// Finds the tile by the unit's present coordinates, so it has to run before those change. Without
// a field it returns early and leaves the register untouched too.
void FieldObjectManager::Detach(FieldPermanent& unit) {
  BattleScene::Field* f = field();
  if (!f) return;
  m_Permanents.Remove(unit.GetUID(), &unit);
  BattleTile* tile = f->GetTile(unit.GetTileX(), unit.GetTileY());
  if (!tile) return;
  // Cleared before the front slot is handled, so that the leaving unit cannot be brought forward
  // as its own successor.
  if (tile->ambushFieldObject() == &unit) tile->SetAmbushFieldObject(nullptr);
  if (tile->fieldObject() == &unit) {
    tile->SetFieldObject(nullptr);
    if (IFieldObject* waiting = tile->ambushFieldObject()) {
      tile->SetFieldObject(waiting);
      waiting->ChangeState(FieldPermanentState::AmbushAppear);
    }
  }
  if (tile->rericObject() == &unit) tile->SetRericObject(nullptr);
}

// Both lookups are made before anything is changed, so an unknown uid or tile leaves the unit
// where it stands.
void FieldObjectManager::MovePermanent(int32_t uid, int32_t x, int32_t y, MoveType moveType) {
  FieldPermanent* unit = m_Permanents.Find(uid);
  if (!unit) {
    Debug::LogErrorFormat("対象が見つかりません uid:{0}", uid);
    return;
  }
  BattleScene::Field* f = field();
  BattleTile* tile = f ? f->GetTile(x, y) : nullptr;
  if (!tile) {
    Debug::LogErrorFormat("移動先が見つかりません x:{0} y:{1}", x, y);
    return;
  }
  // The order matters: Detach needs the old coordinates, Attach the new ones, and room must be
  // made before Attach looks at the slots. In a swap of A and B, A's move puts B in the waiting
  // slot of B's tile and A in front; B's move then clears that slot and attaches B to the tile A
  // left.
  Detach(*unit);
  unit->ChangeTile(*tile, moveType);
  MakeRoomForSwap(*unit, *tile);
  // The origin Field counts as hand-like, so the moved unit takes the front slot.
  Attach(*unit, SummonFrom::Field);
}

void FieldObjectManager::MakeRoomForSwap(const FieldPermanent& unit, BattleTile& tile) {
  const bool relic = IsRelicCard(unit);
  IFieldObject* partner = relic ? tile.rericObject() : tile.fieldObject();
  // Only a partner still in the register is moved aside; any other occupant is left for Attach to
  // deal with.
  if (!partner || partner == &unit || !m_Permanents.Contains(partner->GetUID())) return;
  // A swap's first move lands where its partner still stands, and the partner's own move follows. The
  // partner is neither hidden nor refused: a unit waits behind the newcomer (a waiting slot already taken
  // stays as it is), a relic steps off; either leaves the tile with its move.
  if (relic) {
    // Were the slot still filled, Attach would refuse the arriving relic. The partner stays
    // registered, so its own move can still find it.
    tile.SetRericObject(nullptr);
    return;
  }
  // With the front slot empty, Attach finds no occupant and does not send the partner into
  // AmbushHide.
  tile.SetFieldObject(nullptr);
  if (!tile.ambushFieldObject()) tile.SetAmbushFieldObject(partner);
}

void FieldObjectManager::ChangeControllObject(int32_t uid, int32_t previousId, int32_t newId) {
  // The cast holds because a FieldObject target is looked up only in the register of
  // FieldPermanent units. An unknown uid is passed over in silence.
  if (IFieldObject* found = FindFieldObject(TargetType::FieldObject, uid))
    static_cast<FieldPermanent*>(found)->ChangeControll(previousId, newId);
}

// A negative dirX mirrors the effect along x. The angle comes in radians and is turned into
// degrees about the y axis, so about 1.571 becomes 90; without one the rotation keeps its default.
FieldEffectPlayer* FieldObjectManager::CreateEffect(const std::string& path, eng::Vector3 position, float dirX,
                                                    std::optional<float> rad) {
  FieldEffectPlayParameter param;
  param.initPosition = position;
  param.initScale = {dirX, 1, 1};
  if (rad) param.initRotation = {0, *rad * kRadToDeg, 0};
  NodeRef<FieldEffectPlayer> player = MakeNode<FieldEffectPlayer>(*this, CharacterLayout());
  player->Setup(path, param);
  return player.get();
}

// Sets what both kinds of shot share; jumpPower and straight keep their defaults for the caller to
// change.
FieldShotPlayParameter FieldObjectManager::ShotParam(eng::Vector3 from, eng::Vector3 to, float waitTime,
                                                    float flyTime) {
  FieldShotPlayParameter param;
  param.initPosition = from;
  param.toPosition = to;
  param.waitTime = waitTime;
  param.flyTime = flyTime;
  return param;
}

FieldShotPlayer* FieldObjectManager::MakeShot(const std::string& path, const FieldShotPlayParameter& param) {
  NodeRef<FieldShotPlayer> shot = MakeNode<FieldShotPlayer>(*this, CharacterLayout());
  // Shots resolve their path through PathUtility, whereas CreateEffect and CreateMoveEffect hand
  // theirs on as given.
  shot->Setup(PathUtility::GetEffectPath(path), param);
  return shot.get();
}

FieldShotPlayer* FieldObjectManager::CreateShotEffect(const std::string& path, eng::Vector3 from, eng::Vector3 to,
                                                      float waitTime, float flyTime, float jumpPower) {
  FieldShotPlayParameter param = ShotParam(from, to, waitTime, flyTime);
  param.jumpPower = jumpPower;
  return MakeShot(path, param);
}

FieldShotPlayer* FieldObjectManager::CreateStraightShotEffect(const std::string& path, eng::Vector3 from,
                                                              eng::Vector3 to, float waitTime, float flyTime) {
  FieldShotPlayParameter param = ShotParam(from, to, waitTime, flyTime);
  param.straight = true;
  return MakeShot(path, param);
}

FieldMoveEffectPlayer* FieldObjectManager::CreateMoveEffect(const std::string& path, eng::Vector3 from,
                                                            eng::Vector3 to, float duration,
                                                            std::optional<float> rad) {
  FieldMoveEffectPlayParameter param;
  param.initPosition = from;
  param.targetPosition = to;
  param.duration = duration;
  // Passed on in radians and still optional, unlike in CreateEffect, which converts it first.
  param.rad = rad;
  NodeRef<FieldMoveEffectPlayer> player = MakeNode<FieldMoveEffectPlayer>(*this, CharacterLayout());
  player->Setup(path, param);
  return player.get();
}

// True for an empty register as well; avatars are not asked.
bool FieldObjectManager::IsReadyAll() const {
  for (FieldPermanent* unit : m_Permanents.Values())
    if (!unit->permanentFlags().HasFlag(PermanentFlag::SetupDone)) return false;
  return true;
}

void FieldObjectManager::KillMortuary() {
  // The units are copied out and the register emptied before the first Kill, so anything a Kill
  // sets off meets an empty mortuary and cannot disturb this loop.
  const std::vector<FieldPermanent*> dead = m_Mortuary.Values();
  m_Mortuary = {};
  for (FieldPermanent* unit : dead) unit->Kill();
}

// Does not take the unit off its tile or out of the main register; that is Detach's work. A uid
// already present keeps its first entry.
void FieldObjectManager::AddMortuary(FieldPermanent& unit) {
  if (!m_Mortuary.Contains(unit.GetUID())) m_Mortuary.Add(unit.GetUID(), &unit);
}

// From here on Create gives null, Attach gives false and Detach does nothing.
void FieldObjectManager::OnKill() { m_Field = nullptr; }

}  // namespace Vantor
