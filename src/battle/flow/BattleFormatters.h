#pragma once

// The encoders of the battle records, each the generic record formatter over the record's field table.

#include "battle/flow/BattleActionShareData.h"
#include "battle/flow/BattleFormatterRows.h"
#include "battle/flow/BattleMessageData.h"
#include "battle/flow/BattleRequests.h"
#include "battle/flow/BattleServerEndpoint.h"
#include "battle/flow/GameData.h"
#include "battle/flow/MariganCard.h"
#include "battle/flow/ReconMulligan.h"
#include "battle/flow/RequestMessage.h"
#include "battle/flow/Room.h"
#include "battle/flow/SelectSummonObj.h"
#include "battle/flow/SyncValues.h"
#include "battle/rules/FieldObject.h"
#include "battle/rules/SkillType.h"
#include "net/msgpack/Formatters.h"

namespace Vantor {

using AffectedSkillFormatter = MessagePack::RecordFormatter<AffectedSkill>;
using AffectedSkillEffectFormatter = MessagePack::RecordFormatter<AffectedSkillEffect>;
using BattleActionShareDataFormatter = MessagePack::RecordFormatter<BattleActionShareData>;
using BattleMessageDataFormatter = MessagePack::RecordFormatter<BattleMessageData>;
using BattlePlayerFormatter = MessagePack::RecordFormatter<BattlePlayer>;
using BattleServerEndpointFormatter = MessagePack::RecordFormatter<BattleServerEndpoint>;
using CardTypeNumFormatter = MessagePack::RecordFormatter<CardTypeNum>;
using CemeteryCardDataFormatter = MessagePack::RecordFormatter<CemeteryCardData>;
using DeckCostDataFormatter = MessagePack::RecordFormatter<DeckCostData>;
using DeckCostSetFormatter = MessagePack::RecordFormatter<DeckCostSet>;
using DeletedValueFormatter = MessagePack::RecordFormatter<DeletedValue>;
using EventMessageFormatter = MessagePack::RecordFormatter<EventMessage>;
using FieldObjectFormatter = MessagePack::RecordFormatter<FieldObject>;
using FieldObjectSkillFormatter = MessagePack::RecordFormatter<FieldObjectSkill>;
using GameDataFormatter = MessagePack::RecordFormatter<GameData>;
using GameStateFormatter = MessagePack::RecordFormatter<GameState>;
using HandCardDataFormatter = MessagePack::RecordFormatter<HandCardData>;
using MapDataFormatter = MessagePack::RecordFormatter<MapData>;
using MariganCardFormatter = MessagePack::RecordFormatter<MariganCard>;
using MinionAttackTargetFormatter = MessagePack::RecordFormatter<MinionAttackTarget>;
using PlayerFormatter = MessagePack::RecordFormatter<Player>;
using PlayerBaseFormatter = MessagePack::RecordFormatter<PlayerBase>;
using PlayerStatusFormatter = MessagePack::RecordFormatter<PlayerStatus>;
using ReceptionCardFormatter = MessagePack::RecordFormatter<ReceptionCard>;
using ReceptionSkillFormatter = MessagePack::RecordFormatter<ReceptionSkill>;
using ReconMulliganFormatter = MessagePack::RecordFormatter<ReconMulligan>;
using RequesetCardPlayFormatter = MessagePack::RecordFormatter<RequesetCardPlay>;
using RequestDebugFormatter = MessagePack::RecordFormatter<RequestDebug>;
using RequestMessageFormatter = MessagePack::RecordFormatter<RequestMessage>;
using RequestMinionAttackFormatter = MessagePack::RecordFormatter<RequestMinionAttack>;
using RequestMulliganFormatter = MessagePack::RecordFormatter<RequestMulligan>;
using RequestSpecialSelectFormatter = MessagePack::RecordFormatter<RequestSpecialSelect>;
using RequestSpecialUseFormatter = MessagePack::RecordFormatter<RequestSpecialUse>;
using ResponseDeckIdFormatter = MessagePack::RecordFormatter<ResponseDeckId>;
using ResponseMessageFormatter = MessagePack::RecordFormatter<ResponseMessage>;
using RoomFormatter = MessagePack::RecordFormatter<Room>;
using SelectableSingleTargetParamFormatter = MessagePack::RecordFormatter<SelectableSingleTargetParam>;
using SelectSummonObjFormatter = MessagePack::RecordFormatter<SelectSummonObj>;
using SkillTargetRequestFormatter = MessagePack::RecordFormatter<SkillTargetRequest>;
using SvCallFormatter = MessagePack::RecordFormatter<SvCall>;
using SyncValuesFormatter = MessagePack::RecordFormatter<SyncValues>;
using SkillTypeFormatter = MessagePack::EnumFormatter<SkillType>;

}  // namespace Vantor
