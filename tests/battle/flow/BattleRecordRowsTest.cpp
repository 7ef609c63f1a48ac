// Every battle record against its sample row: keys, members, write order and integer widths.

#include <gtest/gtest.h>

#include "BattleRowCheck.h"

namespace Vantor::Tests {
namespace {

constexpr const char* kPlayerRow = R"({"player_id":1001,"name":"プレイヤー","is_host":true,"is_ready":true,
  "set_deck":false,"sid":"session-aa","rid":7001,"rating_point":1520,"icon_id":30001,"avatar_id":20002,
  "rank_id":12,"title_id":40003,"orgs":[1,3],"cost_o":[2,0,4],"cost_p":null,"special_ids":[501,502],
  "sleeve_id":60004,"rank_match_win_streak_count":5})";

constexpr const char* kMapDataRow = R"({"t":[[2],[1,3],[0,2,4],[1,3],[0,2,4],[1,3],[2]],"p":[[2,0],[2,6]],
  "r":[[0,2],[0,4],[1,3],[2,2],[2,4],[3,3],[4,2],[4,4]],"x":5,"y":8})";

constexpr const char* kFieldObjectRow = R"({"u":11,"c":12,"r":100123,"o":4,"v":2,"l":5,"m":6,"t":3,"x":-2,
  "y":-200,"p":1001,"a":1,"n":true,"s":[1,2],"i":[30,31],"e":[40],"k":[{"s":9,"c":1},null],"as":[50,51,52],
  "f":[{"s":8,"e":null,"t":9999}]})";

TEST(BattleRecordRows, FieldObjectAndItsParts) {
    BattleRowCheck<FieldObject> object("FieldObject", kFieldObjectRow);
    object.Field("u", &FieldObject::UID).Field("c", &FieldObject::CardUid).Field("r", &FieldObject::CardId);
    object.Field("o", &FieldObject::Power).Field("v", &FieldObject::NormalAttackRange).Field("l", &FieldObject::Life);
    object.Field("m", &FieldObject::MaxLife).Field("t", &FieldObject::Cost).Field("x", &FieldObject::XPos);
    object.Field("y", &FieldObject::YPos).Field("p", &FieldObject::PlayerID).Field("a", &FieldObject::CanAttack);
    object.Field("n", &FieldObject::CanUseSkill).Field("s", &FieldObject::ObjStates).Field("i", &FieldObject::Sids);
    object.Field("e", &FieldObject::Eids).Field("k", &FieldObject::Skills);
    object.Field("as", &FieldObject::AppendedSkillIds).Field("f", &FieldObject::AffectedSkills);
    object.ExpectComplete();
    ASSERT_TRUE(object.record().Skills && object.record().Skills->size() == 2);
    EXPECT_FALSE((*object.record().Skills)[1].has_value());

    BattleRowCheck<FieldObjectSkill> skill("FieldObjectSkill", R"({"s":1201,"c":3})");
    skill.Field("s", &FieldObjectSkill::SkillID).Field("c", &FieldObjectSkill::Cost).ExpectComplete();

    BattleRowCheck<AffectedSkill> affected("AffectedSkill", R"({"s":300,"e":[{"t":1,"i":2,"e":3}],"t":43})");
    affected.Field("s", &AffectedSkill::SkillId).Field("e", &AffectedSkill::Effects).Field("t", &AffectedSkill::type);
    affected.ExpectComplete();
    EXPECT_EQ(affected.record().type, SkillType::NoSelection);

    BattleRowCheck<AffectedSkillEffect> effect("AffectedSkillEffect", R"({"t":43,"i":77,"e":501})");
    effect.Field("t", &AffectedSkillEffect::Type).Field("i", &AffectedSkillEffect::Sid);
    effect.Field("e", &AffectedSkillEffect::EffectType).ExpectComplete();
}

TEST(BattleRecordRows, StateRecords) {
    BattleRowCheck<HandCardData> hand("HandCardData", R"({"u":21,"p":1001,"c":1,"i":100200,"o":2,"s":true})");
    hand.Field("u", &HandCardData::UID).Field("p", &HandCardData::PlayerId).Field("c", &HandCardData::CanUse);
    hand.Field("i", &HandCardData::CardId).Field("o", &HandCardData::Cost).Field("s", &HandCardData::IsOpened);
    hand.ExpectComplete();

    BattleRowCheck<CemeteryCardData> cemetery("CemeteryCardData", R"({"i":1002,"u":22,"c":100300})");
    cemetery.Field("i", &CemeteryCardData::PlayerId).Field("u", &CemeteryCardData::UID);
    cemetery.Field("c", &CemeteryCardData::CardId).ExpectComplete();

    BattleRowCheck<DeletedValue> deleted("DeletedValue", R"({"o":2,"i":300})");
    deleted.Field("o", &DeletedValue::ObjType).Field("i", &DeletedValue::Id).ExpectComplete();

    BattleRowCheck<SvCall> call("SvCall", R"({"c":3,"a":[1001,1700000000123,5,-3],"e":["{\"k\":1}",null]})");
    call.Field("c", &SvCall::CallID).Field("a", &SvCall::Args).Field("e", &SvCall::EtcArgs).ExpectComplete();

    BattleRowCheck<GameData> game("GameData",
                                  R"({"p":[{"id":1001,"hp":18,"mana":2,"maxm":6,"act":true,"spl":12},null]})");
    game.Field("p", &GameData::Players).ExpectComplete();

    BattleRowCheck<GameState> state("GameState", R"({"sta":3})");
    state.Field("sta", &GameState::State).ExpectComplete();

    BattleRowCheck<EventMessage> event("EventMessage", R"({"EventType":2,"ClientID":"client-7"})");
    event.Field("EventType", &EventMessage::EventType).Field("ClientID", &EventMessage::ClientID).ExpectComplete();
}

TEST(BattleRecordRows, SyncValuesInKeyOrder) {
    const std::string row = std::string(R"({"p":[{"i":1001,"a":true,"p":7,"c":false}],)") +
                            R"("t":[{"i":1001,"m":3,"x":8,"h":20,"d":25,"a":5,"s":null,"e":false,"f":null}],)" +
                            R"("f":[)" + kFieldObjectRow + R"(],)" +
                            R"("h":[{"u":21,"p":1001,"c":4,"i":100200,"o":2,"s":false}],)" +
                            R"("s":[{"c":41,"u":[11],"i":null,"t":6}],)" + R"("c":[{"i":1002,"u":22,"c":100300}],)" +
                            R"("e":[{"p":1001,"c":[{"c":1,"n":2}]}],)" + R"("mc":[{"p":1002,"c":[]}],)" +
                            R"("n":14,)" + R"("a":[{"p":1001,"t":[20,8,2]}],)" + R"("m":[{"u":11,"p":[[2,4]]}]})";
    BattleRowCheck<SyncValues> sync("SyncValues", row);
    sync.Field("p", &SyncValues::Players).Field("t", &SyncValues::PlayerStatues);
    sync.Field("f", &SyncValues::FieldObjects).Field("h", &SyncValues::HandCards);
    sync.Field("s", &SyncValues::SingleTargetParams).Field("c", &SyncValues::CemeteryCards);
    sync.Field("e", &SyncValues::DeckCostDataList).Field("mc", &SyncValues::DeckMainOrgCostDataList);
    sync.Field("n", &SyncValues::TurnCount).Field("a", &SyncValues::CardTypeNums);
    sync.Field("m", &SyncValues::MinionAttackTargetList);
    sync.ExpectComplete();
}

TEST(BattleRecordRows, PlayerRecords) {
    BattleRowCheck<PlayerBase> base("PlayerBase", R"({"i":1001,"a":true,"p":7,"c":true})");
    base.Field("i", &PlayerBase::Id).Field("a", &PlayerBase::Active).Field("p", &PlayerBase::Special);
    base.Field("c", &PlayerBase::CanUseSpecial).ExpectComplete();

    BattleRowCheck<PlayerStatus> status("PlayerStatus", R"({"i":1001,"m":3,"x":8,"h":20,"d":25,"a":5,"s":[900],
      "e":true,"f":[{"s":1,"e":[{"t":43,"i":5,"e":6}],"t":43}]})");
    status.Field("i", &PlayerStatus::PlayerId).Field("m", &PlayerStatus::Mana).Field("x", &PlayerStatus::MaxMana);
    status.Field("h", &PlayerStatus::Hp).Field("d", &PlayerStatus::DeckNum).Field("a", &PlayerStatus::HandCardNum);
    status.Field("s", &PlayerStatus::Sids).Field("e", &PlayerStatus::ExistAmbush);
    status.Field("f", &PlayerStatus::AffectedSkills).ExpectComplete();

    BattleRowCheck<BattlePlayer> battle("BattlePlayer",
                                        R"({"id":1001,"hp":18,"mana":2,"maxm":6,"act":true,"spl":12})");
    battle.Field("id", &BattlePlayer::ID).Field("hp", &BattlePlayer::Hp).Field("mana", &BattlePlayer::Mana);
    battle.Field("maxm", &BattlePlayer::MaxMana).Field("act", &BattlePlayer::Active);
    battle.Field("spl", &BattlePlayer::Special).ExpectComplete();

    BattleRowCheck<Player> player("Player", kPlayerRow);
    player.Field("player_id", &Player::PlayerId).Field("name", &Player::Name).Field("is_host", &Player::IsHost);
    player.Field("is_ready", &Player::IsReady).Field("set_deck", &Player::IsSetDeck);
    player.Field("sid", &Player::SessionId).Field("rid", &Player::RoomId);
    player.Field("rating_point", &Player::RatingPoint).Field("icon_id", &Player::IconId);
    player.Field("avatar_id", &Player::AvatarId).Field("rank_id", &Player::RankId);
    player.Field("title_id", &Player::TitleId).Field("orgs", &Player::Orgs).Field("cost_o", &Player::CostOrgs);
    player.Field("cost_p", &Player::CostPenalties).Field("special_ids", &Player::SpecialIDs);
    player.Field("sleeve_id", &Player::SleeveId);
    player.Field("rank_match_win_streak_count", &Player::RankMatchWinStreakCount);
    player.ExpectComplete();
}

TEST(BattleRecordRows, ChoiceAndShareRecords) {
    BattleRowCheck<MinionAttackTarget> attack("MinionAttackTarget", R"({"u":31,"p":[[2,0],null,[4,-2]]})");
    attack.Field("u", &MinionAttackTarget::Uid).Field("p", &MinionAttackTarget::Positions).ExpectComplete();

    BattleRowCheck<SelectableSingleTargetParam> single("SelectableSingleTargetParam",
                                                       R"({"c":41,"u":[11,12],"i":[1001],"t":6})");
    single.Field("c", &SelectableSingleTargetParam::CardUid).Field("u", &SelectableSingleTargetParam::Uids);
    single.Field("i", &SelectableSingleTargetParam::PlayerIds);
    single.Field("t", &SelectableSingleTargetParam::MessageEffectType).ExpectComplete();

    BattleRowCheck<SelectSummonObj> summon("SelectSummonObj", R"({"c":100400,"x":2,"y":4})");
    summon.Field("c", &SelectSummonObj::CardId).Field("x", &SelectSummonObj::BaseX);
    summon.Field("y", &SelectSummonObj::BaseY).ExpectComplete();

    BattleRowCheck<ReceptionCard> card("ReceptionCard", R"({"uid":51,"id":100500,"type":1,"sta":2})");
    card.Field("uid", &ReceptionCard::UID).Field("id", &ReceptionCard::CardId).Field("type", &ReceptionCard::Type);
    card.Field("sta", &ReceptionCard::State).ExpectComplete();

    BattleRowCheck<MariganCard> marigan("MariganCard", R"({"card":[{"uid":1,"id":2,"type":3,"sta":4}]})");
    marigan.Field("card", &MariganCard::ReceptionCard).ExpectComplete();

    BattleRowCheck<BattleActionShareData> share("BattleActionShareData",
                                                R"({"t":2,"p":1002,"u":61,"i":3,"x":4,"y":5})");
    share.Field("t", &BattleActionShareData::type).Field("p", &BattleActionShareData::playerId);
    share.Field("u", &BattleActionShareData::uid).Field("i", &BattleActionShareData::index);
    share.Field("x", &BattleActionShareData::x).Field("y", &BattleActionShareData::y).ExpectComplete();
}

TEST(BattleRecordRows, RoomMapAndDeckSummaries) {
    BattleRowCheck<MapData> map("MapData", kMapDataRow);
    map.Field("t", &MapData::Tiles).Field("p", &MapData::PlayerPositions).Field("r", &MapData::RelicPositions);
    map.Field("x", &MapData::MaxRow).Field("y", &MapData::MaxCol).ExpectComplete();

    const std::string roomRow = std::string(R"({"id":7001,"p":[)") + kPlayerRow +
                                R"(],"host":1001,"brid":12,"mem":2,"mp":)" + kMapDataRow +
                                R"(,"bm":8,"rp":[0,0,12]})";
    BattleRowCheck<Room> room("Room", roomRow);
    room.Field("id", &Room::RoomId).Field("p", &Room::Players).Field("host", &Room::HostId);
    room.Field("brid", &Room::BattleResourcesID).Field("mem", &Room::Members).Field("mp", &Room::MapData);
    room.Field("bm", &Room::BattleMode).Field("rp", &Room::RoomOptions).ExpectComplete();

    BattleRowCheck<DeckCostSet> set("DeckCostSet", R"({"c":3,"n":4})");
    set.Field("c", &DeckCostSet::m_Cost).Field("n", &DeckCostSet::m_Num).ExpectComplete();

    BattleRowCheck<DeckCostData> cost("DeckCostData", R"({"p":1001,"c":[{"c":1,"n":2},{"c":2,"n":5}]})");
    cost.Field("p", &DeckCostData::m_PlayerId).Field("c", &DeckCostData::m_SetList).ExpectComplete();

    BattleRowCheck<CardTypeNum> types("CardTypeNum", R"({"p":1001,"t":[20,8,2]})");
    types.Field("p", &CardTypeNum::m_PlayerID).Field("t", &CardTypeNum::m_TypeNums).ExpectComplete();
    EXPECT_EQ(types.record().minionNum(), 20);
    EXPECT_EQ(types.record().spellNum(), 8);
    EXPECT_EQ(types.record().relicNum(), 2);
}

TEST(BattleRecordRows, RequestRecords) {
    BattleRowCheck<RequesetCardPlay> play("RequesetCardPlay", R"({"u":1,"o":2,"p":3,"x":4,"y":5})");
    play.Field("u", &RequesetCardPlay::UID).Field("o", &RequesetCardPlay::TargetObjUID);
    play.Field("p", &RequesetCardPlay::TargetPlayerID).Field("x", &RequesetCardPlay::XPos);
    play.Field("y", &RequesetCardPlay::YPos).ExpectComplete();

    BattleRowCheck<RequestMinionAttack> attack("RequestMinionAttack", R"({"u":6,"o":7,"p":8,"x":9,"y":10})");
    attack.Field("u", &RequestMinionAttack::UID).Field("o", &RequestMinionAttack::TargetObjUID);
    attack.Field("p", &RequestMinionAttack::TargetPlayerID).Field("x", &RequestMinionAttack::XPos);
    attack.Field("y", &RequestMinionAttack::YPos).ExpectComplete();

    BattleRowCheck<RequestSpecialUse> use("RequestSpecialUse", R"({"o":2,"p":3,"x":4,"y":5})");
    use.Field("o", &RequestSpecialUse::TargetObjUID).Field("p", &RequestSpecialUse::TargetPlayerID);
    use.Field("x", &RequestSpecialUse::XPos).Field("y", &RequestSpecialUse::YPos).ExpectComplete();

    BattleRowCheck<RequestSpecialSelect> select("RequestSpecialSelect", R"({"i":12})");
    select.Field("i", &RequestSpecialSelect::Id).ExpectComplete();

    BattleRowCheck<RequestMulligan> mulligan("RequestMulligan", R"({"i":[5,7]})");
    mulligan.Field("i", &RequestMulligan::Uids).ExpectComplete();

    BattleRowCheck<SkillTargetRequest> target("SkillTargetRequest",
                                              R"({"ids":[1001],"uids":[11,12],"x":2,"y":3,"c":true,"s":120})");
    target.Field("ids", &SkillTargetRequest::Ids).Field("uids", &SkillTargetRequest::Uids);
    target.Field("x", &SkillTargetRequest::X).Field("y", &SkillTargetRequest::Y);
    target.Field("c", &SkillTargetRequest::Cancel).Field("s", &SkillTargetRequest::SkillId).ExpectComplete();

    BattleRowCheck<ReceptionSkill> skill("ReceptionSkill",
                                         R"({"uid":11,"sk":0,"ski":1201,"r":{"u":12,"o":0,"p":0,"x":2,"y":4}})");
    skill.Field("uid", &ReceptionSkill::ObjUid).Field("sk", &ReceptionSkill::Skill);
    skill.Field("ski", &ReceptionSkill::SkillId).Field("r", &ReceptionSkill::RequesetCardPlay).ExpectComplete();

    BattleRowCheck<ResponseDeckId> deck("ResponseDeckId", R"({"did":5000000000})");
    deck.Field("did", &ResponseDeckId::DeckId).ExpectComplete();

    BattleRowCheck<RequestDebug> debug("RequestDebug", R"({"i":1,"a":[2,3],"p":4})");
    debug.Field("i", &RequestDebug::Id).Field("a", &RequestDebug::Args).Field("p", &RequestDebug::Param);
    debug.ExpectComplete();
}

TEST(BattleRecordRows, ReceivedRecordsAndEnvelopes) {
    BattleRowCheck<BattleMessageData> message("BattleMessageData", R"({"c":10001,"s":42,"m":["{\"i\":1}"],
      "u":{"p":null,"t":null,"f":null,"h":null,"s":null,"c":null,"e":null,"mc":null,"n":3,"a":null,"m":null},
      "d":[{"o":1,"i":300}],"l":{"c":10,"a":[2],"e":null}})");
    message.Field("c", &BattleMessageData::StatusCode).Field("s", &BattleMessageData::MessageSeq);
    message.Field("m", &BattleMessageData::Messages).Field("u", &BattleMessageData::Updated);
    message.Field("d", &BattleMessageData::Deleted).Field("l", &BattleMessageData::SvCall).ExpectComplete();

    BattleRowCheck<BattleServerEndpoint> endpoint("BattleServerEndpoint",
                                                  R"({"endpoint":"wss://127.0.0.1:9443/","session":"s-1"})");
    endpoint.Field("endpoint", &BattleServerEndpoint::Endpoint);
    endpoint.Field("session", &BattleServerEndpoint::SessionId).ExpectComplete();

    BattleRowCheck<ReconMulligan> recon("ReconMulligan", R"({"m":{"card":[{"uid":1,"id":2,"type":3,"sta":4}]},
      "c":{"card":[]},"p":[{"id":1001,"hp":18,"mana":2,"maxm":6,"act":false,"spl":12}],"d":22})");
    recon.Field("m", &ReconMulligan::Mulligan).Field("c", &ReconMulligan::MulliganChanged);
    recon.Field("p", &ReconMulligan::Players).Field("d", &ReconMulligan::DeckNum).ExpectComplete();

    Json request = Json::object();
    request["SenderID"] = nullptr;
    request["HandlerID"] = 2;
    request["Body"] = Json::binary({0x81, 0xa1, 0x69, 0x92, 0x05, 0x07});
    BattleRowCheck<RequestMessage> envelope("RequestMessage", {request});
    envelope.Field("SenderID", &RequestMessage::SenderID).Field("HandlerID", &RequestMessage::HandlerID);
    envelope.Field("Body", &RequestMessage::Body).ExpectComplete();

    Json response = Json::object();
    response["SenderID"] = "server-1";
    response["EventType"] = 3;
    response["HandlerID"] = 29;
    response["CastType"] = 1;
    response["CastFor"] = Json::array({"a", nullptr});
    response["Body"] = Json::binary({0xc4, 0x00});
    BattleRowCheck<ResponseMessage> reply("ResponseMessage", {response});
    reply.Field("SenderID", &ResponseMessage::SenderID).Field("EventType", &ResponseMessage::EventType);
    reply.Field("HandlerID", &ResponseMessage::HandlerID).Field("CastType", &ResponseMessage::CastType);
    reply.Field("CastFor", &ResponseMessage::CastFor).Field("Body", &ResponseMessage::Body).ExpectComplete();
}

}  // namespace
}  // namespace Vantor::Tests
