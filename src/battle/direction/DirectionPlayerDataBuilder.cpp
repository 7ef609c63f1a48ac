// The interpreter's builders of the direction data, one per battle command kind.
#include <algorithm>

#include "assets/T.h"
#include "battle/direction/DirectionPlayerData.h"
#include "battle/direction/Interpreter.h"
#include "battle/rules/ActionRecords.h"
#include "battle/rules/BattleDataManager.h"
#include "battle/rules/FieldAvatar.h"
#include "battle/rules/FieldObjectManager.h"
#include "battle/rules/SkillType.h"
#include "core/korvet/Debug.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"

namespace Vantor {

namespace {

using Data = DirectionPlayerData;

// Only players and units are looked up: a record aimed at anything else (a hand card, or nothing) counts as
// not found rather than failing the whole direction.
IFieldObject* FindDataObject(const Interpreter& in, TargetType type, int32_t uid) {
  // A missing manager gives null just like an unsuitable type, so callers have one case to test.
  if (!in.fieldObjectManager || (type != TargetType::Player && type != TargetType::FieldObject)) return nullptr;
  return in.fieldObjectManager->FindFieldObject(type, uid);
}

IFieldObject* FindPermanent(const Interpreter& in, int32_t uid) { return FindDataObject(in, TargetType::FieldObject, uid); }
IFieldObject* FindAvatar(const Interpreter& in, int32_t playerId) { return FindDataObject(in, TargetType::Player, playerId); }

// Makes the proxy without testing the object, so a proxy that exists may still stand over a null
// target. Use ProxyIfFound where a missing object must leave the field itself null.
std::unique_ptr<FieldObjectProxy> ProxyOver(Interpreter& in, IFieldObject* object) {
  return std::make_unique<FieldObjectProxy>(&in, object);
}

// Null in gives null out, so a script that reads the field gets no proxy at all instead of one
// without an object.
std::unique_ptr<FieldObjectProxy> ProxyIfFound(Interpreter& in, IFieldObject* object) {
  return object ? ProxyOver(in, object) : nullptr;
}

// The side's avatar, none before the avatars are set up (the registry's own lookup throws then).
IFieldObject* SideAvatar(const Interpreter& in, bool isOpponent) {
  if (!in.fieldObjectManager) return nullptr;
  for (FieldAvatar* avatar : in.fieldObjectManager->avatars().Values()) {
    if (avatar->IsOpponent() == isOpponent) return avatar;
  }
  return nullptr;
}

// Both proxies are made even when a side has no avatar yet; the target inside is then null. A
// builder that returns before this call leaves both fields null.
void SetBothAvatars(Interpreter& in, Data& data) {
  data.playerAvatar = ProxyOver(in, SideAvatar(in, false));
  data.opponentAvatar = ProxyOver(in, SideAvatar(in, true));
}

// Gives an empty string when the master data is not there, the skill is unknown or its name has no
// value.
std::string SkillName(int32_t skillId) {
  const auto master = MasterDataManager::MasterDataSet();
  const auto skill = master ? master->GetCardSkill(skillId) : nullptr;
  return skill ? skill->name.value_or(std::string()) : std::string();
}

std::shared_ptr<MasterData::MCard> MasterCard(int32_t cardId) {
  const auto master = MasterDataManager::MasterDataSet();
  return master ? master->GetCard(cardId) : nullptr;
}

// An avatar that uses a card (cardId not 0) as an invoker with that card, else a plain proxy; none when
// the avatar is missing.
std::unique_ptr<FieldObjectProxy> AvatarInvoker(Interpreter& in, int32_t playerId, int32_t cardId) {
  IFieldObject* avatar = FindAvatar(in, playerId);
  if (!avatar) return nullptr;
  // The proxy is made even when the master data has no such card; it then gets a null card.
  if (cardId != 0) return std::make_unique<FieldInvokerProxy>(&in, avatar, MasterCard(cardId));
  return ProxyOver(in, avatar);
}

// Keeps the records of type R in their order and shares their ownership. A record of another type
// is left out silently, because the cast gives null for it.
template <class R>
std::vector<std::shared_ptr<R>> RecordsOf(const SkillEffectMap::List& list) {
  std::vector<std::shared_ptr<R>> out;
  for (const auto& record : list) {
    if (auto typed = std::dynamic_pointer_cast<R>(record)) out.push_back(std::move(typed));
  }
  return out;
}

// Sorts the effect lists of a command into the fields of the data by skill type. The types with
// their own case need a special proxy or fill a shared field such as pairs or targetPositions; the
// others go through the default case.
void AddSkillEffects(Interpreter& in, Data& data, const SkillEffectMap& effects) {
  for (const auto& [key, list] : effects) {
    switch (static_cast<SkillType>(key)) {
      case SkillType::Damage:
        for (const auto& record : RecordsOf<DamageSkillCommand>(list)) {
          // A record whose target is not found gets no proxy here, nor an entry in otherCommands
          // as it would in the default case.
          if (IFieldObject* object = FindDataObject(in, record->targetType, record->uid))
            data.damages.push_back(std::make_unique<FieldDamageProxy>(&in, object, record));
        }
        break;
      case SkillType::Heal:
        for (const auto& record : RecordsOf<HealSkillCommand>(list)) {
          if (IFieldObject* object = FindDataObject(in, record->targetType, record->uid))
            data.heals.push_back(std::make_unique<FieldHealProxy>(&in, object, record));
        }
        break;
      case SkillType::Summon:
      case SkillType::Reveal: {
        // Taken before the loop, so the key exists even when no record fits. The reference points
        // into a vector that grows with new keys, so no other key may be added while it is in use.
        auto& target = data.SkillEffectList(key);
        for (const auto& record : RecordsOf<SummonSkillCommand>(list)) {
          // The lookup may give null, for instance for a unit that is not on the field; the proxy
          // is made all the same, as the field object data of the record goes along with it.
          target.push_back(std::make_unique<FieldSkillSummonProxy>(&in, FindPermanent(in, record->fieldObject.UID),
                                                                   record->fieldObject, record));
        }
        break;
      }
      case SkillType::Pinch: {
        Data::List<FieldObjectProxy> pairs;
        for (const auto& record : RecordsOf<PinchSkillCommand>(list)) {
          // The first unit is added even when not found, the pair unit and the avatar only when
          // found. A record with all three gives the entries unit, pair, avatar in that order; one
          // with neither pair nor avatar gives a single entry.
          pairs.push_back(ProxyOver(in, FindPermanent(in, record->uid)));
          if (IFieldObject* pair = FindPermanent(in, record->pairUId)) pairs.push_back(ProxyOver(in, pair));
          if (IFieldObject* avatar = FindAvatar(in, record->pairPlayerUId)) pairs.push_back(ProxyOver(in, avatar));
        }
        // An empty result must not wipe what another effect has put into pairs. A filled one
        // replaces it, so when Pinch and SwapPosition both occur, the one later in the map wins.
        if (!pairs.empty()) data.pairs = std::move(pairs);
        break;
      }
      case SkillType::Alliance: {
        std::vector<eng::Vector3> positions;
        for (const auto& record : RecordsOf<AllianceSkillCommand>(list))
          positions.insert(positions.end(), record->positions.begin(), record->positions.end());
        // Joins the positions of all records, then replaces the field only when there are some.
        // CopyStatus writes the same field.
        if (!positions.empty()) data.targetPositions = std::move(positions);
        break;
      }
      case SkillType::SwapPosition: {
        Data::List<FieldObjectProxy> pairs;
        for (const auto& record : RecordsOf<SwapPositionCommand>(list)) {
          // The targets of all records go into one flat list: two records with two targets each
          // give four pairs entries but two otherCommands entries.
          for (const auto& t : record->targets) pairs.push_back(ProxyOver(in, FindPermanent(in, t.uid)));
          data.otherCommands.push_back(std::make_unique<FieldOtherEffectProxy>(&in, record));
        }
        if (!pairs.empty()) data.pairs = std::move(pairs);
        break;
      }
      case SkillType::CopyStatus: {
        auto& target = data.SkillEffectList(key);
        for (const auto& record : RecordsOf<CopyStatusSkillCommand>(list)) {
          if (IFieldObject* from = FindPermanent(in, record->fromUid)) {
            // An assignment, not an append: with several records the tile of the last source found
            // remains. A source on tile 3, 1 gives the vector 3, 1, 0, which is in tile units.
            data.targetPositions = {eng::Vector3{static_cast<float>(from->GetTileX()),
                                                 static_cast<float>(from->GetTileY()), 0.0f}};
          }
          target.push_back(std::make_unique<FieldSkillEffectProxy>(&in, FindPermanent(in, record->uid), record));
        }
        break;
      }
      default: {
        // Collected apart first, so that the key is added to skillEffects only when at least one
        // record has a target that was found.
        Data::List<FieldSkillEffectProxy> aimed;
        for (const auto& record : list) {
          // The cast gives null for a record that names no target. Such a record, and one whose
          // target is not found, goes to otherCommands, so it still has a proxy to be played by.
          const auto* aim = dynamic_cast<const ITargetPermanent*>(record.get());
          IFieldObject* object = aim ? FindDataObject(in, aim->GetTargetType(), aim->GetUID()) : nullptr;
          if (object) {
            aimed.push_back(std::make_unique<FieldSkillEffectProxy>(&in, object, record));
          } else {
            data.otherCommands.push_back(std::make_unique<FieldOtherEffectProxy>(&in, record));
          }
        }
        if (!aimed.empty()) {
          auto& target = data.SkillEffectList(key);
          for (auto& proxy : aimed) target.push_back(std::move(proxy));
        }
        break;
      }
    }
  }
}

bool IsAmong(const std::vector<int32_t>& uids, int32_t uid) {
  return std::find(uids.begin(), uids.end(), uid) != uids.end();
}

void AddPermanents(Interpreter& in, Data::List<FieldObjectProxy>& out, int32_t playerId) {
  if (!in.fieldObjectManager) return;
  for (IFieldObject* unit : in.fieldObjectManager->FindFieldObjects(playerId)) out.push_back(ProxyOver(in, unit));
}

}  // namespace

// A nonzero objectUId means that a unit invokes the skill; with 0 the avatar of playerId does.
std::unique_ptr<DirectionPlayerData> Interpreter::CreateData(const SkillCommand& command) {
  auto data = std::make_unique<Data>();
  AddSkillEffects(*this, *data, command.effects);
  data->skillId = command.skillId;
  data->skillName = SkillName(command.skillId);
  data->cardId = command.cardId;
  IFieldObject* invoker = nullptr;
  if (command.objectUId != 0) {
    invoker = FindPermanent(*this, command.objectUId);
    // A uid no longer on the field is looked up in the mortuary next, so a unit already moved
    // there can still be the invoker.
    if (!invoker && fieldObjectManager) invoker = fieldObjectManager->FindFieldObjectInMortuary(command.objectUId);
    if (invoker) data->invoker = std::make_unique<FieldInvokerProxy>(this, invoker, invoker->GetCard());
  } else {
    data->invoker = AvatarInvoker(*this, command.playerId, command.cardId);
    // Read back from the proxy, so that the count below takes the side from the same object. It
    // stays null when the avatar was not found.
    invoker = data->invoker ? data->invoker->target() : nullptr;
  }
  if (invoker) {
    // Building the data changes the battle data: the count goes up by one for the invoker's side
    // on each call, so build the data once for a command.
    if (dataManager) dataManager->IncSkillUseCount(command.skillId, invoker->IsOpponent());
  } else {
    // Logged only; the data is still completed and returned with a null invoker. For a missing
    // avatar the UID shown is 0.
    Debug::LogError(Korvet::Format("フィールドからみつからないPermanent UID:{0}  skillId:{1}", command.objectUId,
                                   command.skillId));
  }
  // Made for a skill invoked by a unit too, so a spell that is not null does not tell that a card
  // was used.
  data->spell = std::make_unique<FieldSpellProxy>(this, command.playerId, command.cardId, command.spellPosX,
                                                  command.spellPosY);
  SetBothAvatars(*this, *data);
  return data;
}

std::unique_ptr<DirectionPlayerData> Interpreter::CreateData(const SpecialCommand& command, int32_t skillId) {
  auto data = std::make_unique<Data>();
  AddSkillEffects(*this, *data, command.effects);
  data->skillId = skillId;
  data->skillName = SkillName(skillId);
  // Unlike the skill builder above, this makes the invoker proxy even when the avatar is not
  // found, so test its target and not the pointer.
  data->invoker = ProxyOver(*this, FindAvatar(*this, command.playerId));
  SetBothAvatars(*this, *data);
  // A targetPlayerId of 0 means no special target and leaves the field null.
  if (command.targetPlayerId != 0)
    data->specialTargetAvatar = ProxyOver(*this, FindAvatar(*this, command.targetPlayerId));
  return data;
}

std::unique_ptr<DirectionPlayerData> Interpreter::CreateData(const AttackCommand& command) {
  auto data = std::make_unique<Data>();
  for (const DamageResult& result : command.results) {
    IFieldObject* attacker = FindPermanent(*this, result.fromUId);
    IFieldObject* defender = FindPermanent(*this, result.toUId);
    // Skipping the whole result keeps attacks and attackedMinions in step: the entries at one
    // index belong to the same hit. A defender hit by two results stands in both lists twice.
    if (!attacker || !defender) continue;
    data->attacks.push_back(std::make_unique<FieldAttackProxy>(this, attacker, defender, result,
                                                               IsAmong(command.destructedUIds, result.toUId)));
    data->attackedMinions.push_back(ProxyOver(*this, defender));
  }
  SetBothAvatars(*this, *data);
  return data;
}

// Fills the data step by step and stops at the first missing object. Without the player it returns
// empty data, without the attacker only attackedPlayer is set; in both cases the two avatars stay
// null.
std::unique_ptr<DirectionPlayerData> Interpreter::CreateData(const PlayerAttackCommand& command) {
  auto data = std::make_unique<Data>();
  IFieldObject* avatar = FindAvatar(*this, command.toPlayerId);
  if (!avatar) {
    Debug::LogAssertionFormat("プレイヤーが見つかりません {0}", command.toPlayerId);
    return data;
  }
  data->attackedPlayer = ProxyOver(*this, avatar);
  IFieldObject* attacker = FindPermanent(*this, command.fromUId);
  if (!attacker) {
    Debug::LogAssertionFormat("攻撃者が見つかりません {0}{1}", TargetType::FieldObject, command.fromUId);
    return data;
  }
  data->playerAttack = std::make_unique<FieldPlayerAttackProxy>(this, attacker, avatar, command.damage);
  SetBothAvatars(*this, *data);
  return data;
}

// Turns the ambush hit into a damage record, so that it is played from damages like the damage of
// a skill. Without a result only the two avatars are set.
std::unique_ptr<DirectionPlayerData> Interpreter::CreateData(const AmbushCommand& command) {
  auto data = std::make_unique<Data>();
  if (const DamageResult* result = command.GetAmbushAttackResult()) {
    IFieldObject* attacker = FindPermanent(*this, result->fromUId);
    data->invoker = ProxyIfFound(*this, attacker);
    if (attacker) data->cardId = attacker->GetCardID();
    data->skillName = UI::T::_("Battle_Ambush");
    auto record = std::make_shared<DamageSkillCommand>(TargetType::FieldObject, result->toUId, result->damage,
                                                       IsAmong(command.destructedUIds, result->toUId));
    data->damages.push_back(std::make_unique<FieldDamageProxy>(this, FindPermanent(*this, result->toUId), record));
  }
  SetBothAvatars(*this, *data);
  return data;
}

std::unique_ptr<DirectionPlayerData> Interpreter::CreateData(const SummonCommand& command) {
  auto data = std::make_unique<Data>();
  data->cardId = command.fieldObject.CardId;
  data->invoker = ProxyIfFound(*this, FindAvatar(*this, command.playerId));
  // Takes the whole command and looks no unit up, unlike the other proxies built here.
  data->summon = std::make_unique<FieldSummonProxy>(this, command);
  SetBothAvatars(*this, *data);
  return data;
}

std::unique_ptr<DirectionPlayerData> Interpreter::CreateData(const MoveCommand& command) {
  auto data = std::make_unique<Data>();
  IFieldObject* unit = FindPermanent(*this, command.uid);
  data->invoker = ProxyIfFound(*this, unit);
  // Made even when the unit is not found, with a null object, while the invoker is then null.
  data->moves.push_back(std::make_unique<FieldMoveProxy>(this, unit, command.x, command.y));
  SetBothAvatars(*this, *data);
  return data;
}

std::unique_ptr<DirectionPlayerData> Interpreter::CreateData(const SelectNotifyCommand& command) {
  auto data = std::make_unique<Data>();
  data->skillId = command.skillId;
  data->skillName = SkillName(command.skillId);
  data->cardId = command.cardId;
  data->invoker = AvatarInvoker(*this, command.playerId, command.cardId);
  SetBothAvatars(*this, *data);
  return data;
}

// Winner first, then loser. A missing loser leaves the winner's part filled, and either early
// return leaves playerAvatar and opponentAvatar null.
std::unique_ptr<DirectionPlayerData> Interpreter::CreateData(const BattleEndCommand& command) {
  auto data = std::make_unique<Data>();
  IFieldObject* winner = FindAvatar(*this, command.winnerId);
  if (!winner) return data;
  data->winner = ProxyOver(*this, winner);
  AddPermanents(*this, data->winnerPermanents, command.winnerId);
  IFieldObject* loser = FindAvatar(*this, command.loserId);
  if (!loser) return data;
  data->loser = ProxyOver(*this, loser);
  AddPermanents(*this, data->loserPermanents, command.loserId);
  SetBothAvatars(*this, *data);
  return data;
}

// Wraps the destruction in a skill record so that an effect proxy can carry it. It goes into
// destroys, not skillEffects, and the avatars are left null.
std::unique_ptr<DirectionPlayerData> Interpreter::CreateData(const DestructCommand& command) {
  auto data = std::make_unique<Data>();
  auto record = std::make_shared<DestroySkillCommand>(command.uid);
  // The proxy gets just the record and no map key, so the record itself has to carry its type.
  record->SetType(SkillType::Destroy);
  data->destroys.push_back(std::make_unique<FieldSkillEffectProxy>(this, FindPermanent(*this, command.uid), record));
  return data;
}

}  // namespace Vantor
