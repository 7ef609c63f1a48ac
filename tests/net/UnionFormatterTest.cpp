/*
 * Checks how shared_ptr values of the union base types ConnectionBase and Parameter travel as
 * MessagePack: an array of two, integer key then value, or nil. Expected bytes are built by
 * putting a hand-written array head and key in front of a plainly serialized BattleFreeMatch, then
 * compared with what Serializer writes or fed back to Deserialize. A Parameter is read through a
 * nested ConnectionBase union, so its bytes hold one such array inside another. Arrays of a wrong
 * length must raise SerializationError, while an unknown key or nil gives a null pointer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/MessagePackTestRecords.h"

namespace Vantor::Tests {
namespace {

using Kind = SerializationError::Kind;

std::shared_ptr<ConnectionBase> Match(int32_t deck) {
    auto match = std::make_shared<BattleFreeMatch>();
    match->deck_id = deck;
    return match;
}

// Gives -1 for null and for any other concrete type, so a failed read shows up as a wrong number
// and not as a null dereference.
int32_t DeckOf(const std::shared_ptr<ConnectionBase>& value) {
    auto* match = dynamic_cast<BattleFreeMatch*>(value.get());
    return match ? match->deck_id : -1;
}

TEST(UnionFormatter, WritesTheKeyInTheFixedFiveByteForm) {
    const std::vector<uint8_t> record = Serializer::Serialize(BattleFreeMatch{});
    const auto bytes = Serializer::Serialize(Match(0));
    // 0x92 opens an array of two and 0xd2 announces a four-byte integer, so key 0 takes five bytes
    // although one would hold it.
    EXPECT_EQ(Hex(bytes), Hex(Concat(Bytes({0x92, 0xd2, 0x00, 0x00, 0x00, 0x00}), record)));
    EXPECT_EQ(Hex(Serializer::Serialize(std::shared_ptr<ConnectionBase>())), "c0");
}

TEST(UnionFormatter, KeyReadsFromAnyIntegerForm) {
    const std::vector<uint8_t> record = Serializer::Serialize(*std::static_pointer_cast<BattleFreeMatch>(Match(12)));
    const auto longForm = Concat(Bytes({0x92, 0xd2, 0x00, 0x00, 0x00, 0x00}), record);
    // A bare 0x00 is key 0 as a one-byte integer, which the reader has to accept as well as the
    // five-byte form.
    const auto shortForm = Concat(Bytes({0x92, 0x00}), record);
    EXPECT_EQ(DeckOf(Serializer::Deserialize<std::shared_ptr<ConnectionBase>>(longForm)), 12);
    EXPECT_EQ(DeckOf(Serializer::Deserialize<std::shared_ptr<ConnectionBase>>(shortForm)), 12);
    EXPECT_EQ(Serializer::Deserialize<std::shared_ptr<ConnectionBase>>(Bytes({0xc0})), nullptr);
}

TEST(UnionFormatter, UnknownKeyGivesNullAndSkipsTheValue) {
    // {"before": 1, "connection": [1, {"x": [1, 2]}], "after": 2}
    MessagePack::Writer w;
    w.WriteMapHeader(3);
    w.WriteString("before");
    w.WriteInt32(1);
    w.WriteString("connection");
    // Key 1 comes with a map that holds an array. The reader must step over the whole nested
    // value, or the name "after" would be read from the middle of it.
    w.WriteRaw(Bytes({0x92, 0x01, 0x81, 0xa1, 0x78, 0x92, 0x01, 0x02}));
    w.WriteString("after");
    w.WriteInt32(2);
    const auto holder = Serializer::Deserialize<UnionHolder>(w.Bytes());
    EXPECT_EQ(holder.before, 1);
    EXPECT_EQ(holder.connection, nullptr);
    EXPECT_EQ(holder.after, 2);
}

TEST(UnionFormatter, ArrayOfAnotherLengthFailsWithTheTypesMessage) {
    struct Case {
        std::vector<uint8_t> bytes;
        bool parameter;
        const char* message;
    };
    const char* connectionBase = "Invalid Union data was detected. Type:global::Vantor.ConnectionDatas.ConnectionBase";
    const char* parameter = "Invalid Union data was detected. Type:global::Vantor.ConnectionDatas.Parameter";
    // Heads 0x90, 0x91 and 0x93 open arrays of zero, one and three elements, where a union needs
    // two.
    const Case cases[] = {
        {Bytes({0x91, 0x00}), false, connectionBase},
        {Bytes({0x93, 0x00, 0x01, 0x02}), false, connectionBase},
        {Bytes({0x90}), false, connectionBase},
        {Bytes({0x91, 0x00}), true, parameter},
        {Bytes({0x92, 0x00, 0x91, 0x00}), true, connectionBase},  // the inner union is the one at fault
    };
    for (const Case& c : cases) {
        try {
            if (c.parameter) {
                Serializer::Deserialize<std::shared_ptr<Parameter>>(c.bytes);
            } else {
                Serializer::Deserialize<std::shared_ptr<ConnectionBase>>(c.bytes);
            }
            ADD_FAILURE() << "no error for " << Hex(c.bytes);
        } catch (const SerializationError& e) {
            EXPECT_EQ(e.kind(), Kind::InvalidOperation) << Hex(c.bytes);
            EXPECT_STREQ(e.what(), c.message) << Hex(c.bytes);
        }
    }
}

TEST(UnionFormatter, OnlyTheExactRunTimeTypeIsWritten) {
    auto subclass = std::make_shared<BattleFreeMatchSubclass>();
    // The subclass converts to ConnectionBase, but its exact type is not BattleFreeMatch, so nil
    // is written in place of its data and nothing is thrown.
    EXPECT_EQ(Hex(Serializer::Serialize(std::shared_ptr<ConnectionBase>(subclass))), "c0");
    // No value has the abstract ConnectionBase as its exact type, so a Parameter always writes nil.
    EXPECT_EQ(Hex(Serializer::Serialize(std::shared_ptr<Parameter>(Match(1)))), "c0");
    EXPECT_EQ(Hex(Serializer::Serialize(std::shared_ptr<Parameter>(std::make_shared<Parameter>()))), "c0");
}

TEST(UnionFormatter, ParameterReadsThroughTheInnerUnion) {
    const std::vector<uint8_t> record = Serializer::Serialize(*std::static_pointer_cast<BattleFreeMatch>(Match(4)));
    // The first 0x92 0x00 is the Parameter union with key 0, the second the ConnectionBase union
    // inside it, again with key 0.
    const auto bytes = Concat(Bytes({0x92, 0x00, 0x92, 0x00}), record);
    const auto value = Serializer::Deserialize<std::shared_ptr<Parameter>>(bytes);
    auto* match = dynamic_cast<BattleFreeMatch*>(value.get());
    ASSERT_NE(match, nullptr);
    EXPECT_EQ(match->deck_id, 4);
}

}  // namespace
}  // namespace Vantor::Tests
