// The envelopes, their nested bodies, the message type table and the battle server URLs.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "BattleRowCheck.h"
#include "battle/flow/BattleEndpoint.h"

namespace Vantor::Tests {
namespace {

using Kind = MessagePack::SerializationError::Kind;

// The complete expected envelope of a turn end: a nil sender, handler 4 and a body of two bytes,
// as the test below reads it back.
const char* const kTurnEnd =
    "83 a8 53 65 6e 64 65 72 49 44 c0 a9 48 61 6e 64 6c 65 72 49 44 04 a4 42 6f 64 79 c4 02 c4 00";

// How a sender fills an envelope: the record encoded on its own becomes the body.
template <class T>
std::vector<uint8_t> Envelope(MessageHandlerID id, const T& record) {
    // Serialization happens twice. The outer pass sees Body as plain bytes and knows nothing of
    // the record in it, so a reader also needs two passes: first the message, then its Body as the
    // type that belongs to the handler. SenderID is left unset.
    RequestMessage message = RequestMessage::Create(id);
    message.Body = Serializer::Serialize(record);
    return Serializer::Serialize(message);
}

TEST(BattleEnvelope, TurnEndRequestWithoutContent) {
    // A request without content still has a body: the encoding of an empty byte array, not a nil
    // and not zero bytes.
    const std::vector<uint8_t> bytes = Envelope(MessageHandlerID::TurnEnd, std::vector<uint8_t>{});
    EXPECT_EQ(bytes.size(), 31u);
    EXPECT_EQ(HexBytes(bytes), kTurnEnd);

    const auto back = Serializer::Deserialize<RequestMessage>(bytes);
    EXPECT_FALSE(back.SenderID.has_value());
    EXPECT_EQ(back.HandlerID, 4);
    ASSERT_TRUE(back.Body.has_value());
    EXPECT_EQ(HexBytes(*back.Body), "c4 00");
    // The second pass turns the two body bytes back into the empty array that went in.
    EXPECT_TRUE(Serializer::Deserialize<std::vector<uint8_t>>(*back.Body).empty());
}

TEST(BattleEnvelope, MulliganRequestCarriesItsRecord) {
    RequestMulligan mulligan;
    mulligan.Uids = std::vector<int32_t>{5, 7};
    // Encoded alone, the record takes six bytes; this same run has to reappear unchanged inside
    // the envelope.
    EXPECT_EQ(EncodedHex(mulligan), "81 a1 69 92 05 07");
    const std::string hex = HexBytes(Envelope(MessageHandlerID::Mulligan, mulligan));
    // The body is the last field written, so the envelope must end with it. The 06 is the length
    // of the six record bytes that follow.
    const std::string tail = "a4 42 6f 64 79 c4 06 81 a1 69 92 05 07";
    ASSERT_GE(hex.size(), tail.size());
    EXPECT_EQ(hex.substr(hex.size() - tail.size()), tail);
    // The handler value is looked for together with its key, since a lone 02 could turn up
    // elsewhere in the bytes.
    EXPECT_NE(hex.find("a9 48 61 6e 64 6c 65 72 49 44 02"), std::string::npos);

    const auto back = Serializer::Deserialize<RequestMessage>(Envelope(MessageHandlerID::Mulligan, mulligan));
    ASSERT_TRUE(back.Body.has_value());
    EXPECT_EQ(Serializer::Deserialize<RequestMulligan>(*back.Body).Uids, mulligan.Uids);
}

TEST(BattleEnvelope, CreateAndDefault) {
    const RequestMessage made = RequestMessage::Create(MessageHandlerID::HeartBeat);
    // The message stores the enumeration's number and not the enumeration itself, so a value
    // outside the table can still be held.
    EXPECT_EQ(made.HandlerID, 29);
    EXPECT_FALSE(made.SenderID.has_value());
    EXPECT_FALSE(made.Body.has_value());
    // A default message carries 0, which is Matching and not None; None is -1. A forgotten handler
    // id therefore looks like a matching request.
    EXPECT_EQ(RequestMessage{}.HandlerID, 0);
    EXPECT_EQ(RequestMessage::Create(MessageHandlerID::None).HandlerID, -1);
    // An envelope without a body yet writes nil there.
    EXPECT_EQ(EncodedHex(made), "83 a8 53 65 6e 64 65 72 49 44 c0 a9 48 61 6e 64 6c 65 72 49 44 1d a4 42 6f 64 79 c0");
}

TEST(BattleEnvelope, BodyNilEmptyAndEmptyArrayAreThreeStates) {
    // Builds a reply without a SenderID key, so it also relies on a missing key being accepted.
    auto reply = [](Json body) {
        Json j = Json::object();
        j["HandlerID"] = 1;
        j["Body"] = std::move(body);
        return Serializer::Deserialize<ResponseMessage>(PackRow(j));
    };
    // Nil means that no body was sent, an empty binary is a body of zero bytes, and c4 00 is a
    // body that itself encodes an empty array. Code that checks only for emptiness would mix up
    // the first two, and the second cannot be decoded as a record.
    const auto nil = reply(nullptr);
    const auto empty = reply(Json::binary({}));
    const auto emptyArray = reply(Json::binary({0xc4, 0x00}));
    EXPECT_FALSE(nil.Body.has_value());
    ASSERT_TRUE(empty.Body.has_value());
    EXPECT_TRUE(empty.Body->empty());
    ASSERT_TRUE(emptyArray.Body.has_value());
    EXPECT_EQ(HexBytes(*emptyArray.Body), "c4 00");
}

TEST(BattleEnvelope, KeysAreComparedByteForByte) {
    Json j = Json::object();
    // The lower-case first letter makes this an unknown key. It is skipped without an error and
    // HandlerID keeps its default 0, which then reads as Matching.
    j["handlerID"] = 4;
    j["Body"] = Json::binary({0xc4, 0x00});
    const auto request = Serializer::Deserialize<RequestMessage>(PackRow(j));
    EXPECT_EQ(request.HandlerID, 0);
    EXPECT_EQ(static_cast<MessageHandlerID>(request.HandlerID), MessageHandlerID::Matching);

    Json extra = Json::object();
    // An unknown value must be skipped in full, however deeply it nests; stopping early would take
    // its inner parts for the next key. HandlerID sits between two unknown entries, so both a skip
    // before it and one after it are exercised.
    extra["Extra"] = Json::object({{"a", Json::array({1, Json::object({{"b", 2}})})}});
    extra["HandlerID"] = 16;
    extra["More"] = Json::binary({1, 2, 3});
    extra["SenderID"] = "server";
    EXPECT_EQ(Serializer::Deserialize<ResponseMessage>(PackRow(extra)).HandlerID, 16);
}

TEST(BattleEnvelope, EveryCutOfAnEnvelopeFailsCleanly) {
    RequestMulligan mulligan;
    mulligan.Uids = std::vector<int32_t>{5, 7};
    const std::vector<std::vector<uint8_t>> envelopes = {Envelope(MessageHandlerID::TurnEnd, std::vector<uint8_t>{}),
                                                         Envelope(MessageHandlerID::Mulligan, mulligan)};
    for (const auto& bytes : envelopes) {
        // Takes each proper prefix, from no bytes at all up to one byte short; for the 31-byte
        // turn end that is 0 to 30. Wherever the cut falls, in a key, a length or the body, the
        // failure has to be EndOfInput.
        for (size_t cut = 0; cut < bytes.size(); ++cut) {
            const std::vector<uint8_t> prefix(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cut));
            EXPECT_EQ(FailureOf([&] { Serializer::Deserialize<ResponseMessage>(prefix); }), Kind::EndOfInput)
                << "cut at " << cut;
        }
    }
}

TEST(BattleEnvelope, MessageHandlerTable) {
    // The rows are in numeric order without gaps, which the loop depends on: 32 rows run from -1
    // to 30. A new member has to be entered at the position of its value, or each row after it
    // fails.
    const std::pair<MessageHandlerID, const char*> table[] = {
        {MessageHandlerID::None, "None"},
        {MessageHandlerID::Matching, "Matching"},
        {MessageHandlerID::BattleStart, "BattleStart"},
        {MessageHandlerID::Mulligan, "Mulligan"},
        {MessageHandlerID::ActiveTurn, "ActiveTurn"},
        {MessageHandlerID::TurnEnd, "TurnEnd"},
        {MessageHandlerID::MinionPlay, "MinionPlay"},
        {MessageHandlerID::Counter, "Counter"},
        {MessageHandlerID::Special, "Special"},
        {MessageHandlerID::Result, "Result"},
        {MessageHandlerID::TurnStart, "TurnStart"},
        {MessageHandlerID::MessageRelay, "MessageRelay"},
        {MessageHandlerID::CardSkill, "CardSkill"},
        {MessageHandlerID::KickPlayer, "KickPlayer"},
        {MessageHandlerID::SetDeck, "SetDeck"},
        {MessageHandlerID::SkillTarget, "SkillTarget"},
        {MessageHandlerID::ExitGame, "ExitGame"},
        {MessageHandlerID::RoomMatch, "RoomMatch"},
        {MessageHandlerID::GameState, "GameState"},
        {MessageHandlerID::Reconnect, "Reconnect"},
        {MessageHandlerID::ReconMulligan, "ReconMulligan"},
        {MessageHandlerID::CardFactory, "CardFactory"},
        {MessageHandlerID::Ready, "Ready"},
        {MessageHandlerID::Reserve1, "Reserve1"},
        {MessageHandlerID::RequestConnectBattleServer, "RequestConnectBattleServer"},
        {MessageHandlerID::BattleRetire, "BattleRetire"},
        {MessageHandlerID::SpecialSelect, "SpecialSelect"},
        {MessageHandlerID::Debug, "Debug"},
        {MessageHandlerID::StorySkip, "StorySkip"},
        {MessageHandlerID::StoryEvent, "StoryEvent"},
        {MessageHandlerID::HeartBeat, "HeartBeat"},
        {MessageHandlerID::SyncError, "SyncError"},
    };
    int32_t expected = -1;
    for (const auto& [id, name] : table) {
        EXPECT_EQ(static_cast<int32_t>(id), expected) << name;
        EXPECT_EQ(Korvet::EnumMemberName(id), name);
        ++expected;
    }
}

TEST(BattleEnvelope, EndpointUrlsAddNoSeparator) {
    const BattleEndpoint endpoint("wss://127.0.0.1:9443/battle/");
    EXPECT_EQ(endpoint.matching(), "wss://127.0.0.1:9443/battle/matching");
    EXPECT_EQ(endpoint.reconnection(), "wss://127.0.0.1:9443/battle/reconnection");
    EXPECT_EQ(endpoint.reversion(), "wss://127.0.0.1:9443/battle/reversion");
    EXPECT_EQ(endpoint.join(), "wss://127.0.0.1:9443/battle/join");
    // The path is appended directly to the base, so the base has to bring its own trailing slash;
    // without one, "battle" and "matching" run together.
    EXPECT_EQ(BattleEndpoint("ws://127.0.0.1/battle").matching(), "ws://127.0.0.1/battlematching");
}

}  // namespace
}  // namespace Vantor::Tests
