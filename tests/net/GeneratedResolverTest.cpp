/*
 * Checks which types GeneratedResolver has a formatter for and that it hands out the same object
 * each time, while the helper beneath it builds a new one per call. FormatterOf turns the typed
 * answers into plain addresses that can be compared. For types without a row, the Serializer must
 * fail with NoFormatter, except where a null value or a built-in array makes the row unnecessary.
 */
#include <gtest/gtest.h>

#include <vector>

#include "net/MessagePackTestRecords.h"

namespace Vantor::Tests {
namespace {

using Kind = SerializationError::Kind;

// Returning const void* lets formatters of unrelated types share one array and be compared by
// address; null means that no formatter was found.
template <class T>
const void* FormatterOf() {
    return GeneratedResolver::Instance().GetFormatter<T>();
}

TEST(GeneratedResolver, AnswersEachRegisteredTypeWithOneFormatterObject) {
    const void* kinds[] = {
        FormatterOf<MOrg>(),
        FormatterOf<std::vector<std::shared_ptr<MOrg>>>(),
        FormatterOf<std::vector<std::optional<std::vector<int32_t>>>>(),
        FormatterOf<SkillType>(),
        FormatterOf<std::shared_ptr<ConnectionBase>>(),
    };
    for (const void* f : kinds) EXPECT_NE(f, nullptr);
    EXPECT_EQ(FormatterOf<MOrg>(), kinds[0]);
    EXPECT_EQ(FormatterOf<SkillType>(), kinds[3]);
    // The cast looks at the run-time type, so it proves that the row built a RecordFormatter for
    // exactly this record.
    EXPECT_NE(dynamic_cast<const MessagePack::RecordFormatter<MOrg>*>(GeneratedResolver::Instance().GetFormatter<MOrg>()),
              nullptr);
    // Calling the set-up again changes nothing.
    Serializer::RegistResolver();
    EXPECT_TRUE(Serializer::IsInitialized());
    EXPECT_EQ(FormatterOf<MOrg>(), kinds[0]);
}

TEST(GeneratedResolver, HelperBuildsANewFormatterPerCall) {
    auto a = GeneratedResolverGetFormatterHelper::GetFormatter(typeid(MOrg));
    auto b = GeneratedResolverGetFormatterHelper::GetFormatter(typeid(MOrg));
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // Both objects are still alive here, so different addresses cannot be a matter of reused
    // memory.
    EXPECT_NE(a.get(), b.get());
    EXPECT_EQ(GeneratedResolverGetFormatterHelper::GetFormatter(typeid(int)), nullptr);
}

TEST(GeneratedResolver, NearbyTypesAreNotAnswered) {
    // A derived record, an array of a record without an array row, a list of another element form, an
    // enumeration without a row, a record without a row.
    EXPECT_EQ(FormatterOf<DerivedOrg>(), nullptr);
    EXPECT_EQ(FormatterOf<std::vector<std::shared_ptr<MRelease>>>(), nullptr);
    EXPECT_EQ(FormatterOf<std::vector<std::optional<MOrg>>>(), nullptr);
    EXPECT_EQ(FormatterOf<UnregisteredKind>(), nullptr);
    EXPECT_EQ(FormatterOf<Unregistered>(), nullptr);

    auto kindOf = [](auto&& f) {
        try {
            f();
        } catch (const SerializationError& e) {
            return e.kind();
        }
        // Marks a call that did not throw. The tests expect NoFormatter, so a normal return shows
        // up as a mismatch.
        return Kind::Depth;
    };
    EXPECT_EQ(kindOf([] { Serializer::Serialize(DerivedOrg{}); }), Kind::NoFormatter);
    EXPECT_EQ(kindOf([] { Serializer::Serialize(std::vector<std::shared_ptr<MRelease>>{}); }), Kind::NoFormatter);
    // 0x90 is an empty array: the formatter is required even when there is no element to read.
    EXPECT_EQ(kindOf([] { Serializer::Deserialize<std::vector<std::shared_ptr<MRelease>>>(Bytes({0x90})); }),
              Kind::NoFormatter);
    // Null never needs the formatter.
    EXPECT_EQ(Serializer::Serialize(std::optional<std::vector<std::shared_ptr<MRelease>>>()), Bytes({0xc0}));
    // The built-in arrays need no row.
    EXPECT_EQ(Serializer::Serialize(std::vector<int32_t>{1}), Bytes({0x91, 0x01}));
}

}  // namespace
}  // namespace Vantor::Tests
