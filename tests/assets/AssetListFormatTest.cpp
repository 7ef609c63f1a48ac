/*
 * Checks that two gzip-packed JSON lists, one of bundles and one of their dependencies, are read
 * and written without loss and refused whole when malformed. Most cases build JSON as a raw
 * string, pack it with the Gzip helper and hand it to a collection's FromGzip; several dependency
 * cases skip the packing and call FromJson. The last case lowers the inflate limit for its own
 * scope and feeds padded gzip data on both sides of it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "assets/AssetListFormat.h"
#include "assets/nsAssetFileDataCollection.h"
#include "assets/nsAssetFileDependencyDataCollection.h"
#include "core/korvet/nsGZipUtility.h"
#include "support/InflateBomb.h"

namespace {

using Vantor::AssetListFormatError;
using Vantor::nsAssetFileData;
using Vantor::nsAssetFileDataCollection;
using Vantor::nsAssetFileDependencyDataCollection;

std::vector<uint8_t> Gzip(const std::string& json) { return Korvet::nsGZipUtility::ComporessGZIP(json); }

TEST(AssetListFormatTest, BundleListReadsEveryKey) {
  // The numbers sit beyond narrower types, so a parser that went through one would change them:
  // 3735928559 does not fit int32 and 9000000000 does not fit uint32.
  const auto list = nsAssetFileDataCollection::FromGzip(Gzip(
      R"({"buildId":4294967295,"bundles":[)"
      R"({"n":"ui/home","t":"ab/9f/ui_home","i":4294967295,"crc":3735928559,"s":9000000000,"c":1},)"
      R"({"n":"card/001","t":"ab/01/card_001","i":7,"crc":1,"s":12}]})"));
  EXPECT_EQ(list.buildId, 4294967295u);
  // An ASSERT, because with a wrong count the indexing below would run outside the vector.
  ASSERT_EQ(list.bundles.size(), 2u);
  const nsAssetFileData& home = list.bundles[0];
  EXPECT_EQ(home.n, "ui/home");
  EXPECT_EQ(home.t, "ab/9f/ui_home");
  EXPECT_EQ(home.i, 4294967295u);
  EXPECT_EQ(home.crc, 3735928559u);
  EXPECT_EQ(home.s, 9'000'000'000);
  EXPECT_EQ(home.c, 1);
  EXPECT_EQ(list.bundles[1].c, nsAssetFileData::chunkDefault) << "an entry without \"c\" is in chunk 4";
  EXPECT_EQ(nsAssetFileData::chunkDefault, 4);
  EXPECT_EQ(nsAssetFileData::chunk.at("Chunk1"), 1);
  EXPECT_EQ(nsAssetFileData::chunk.at("Chunk9"), 9);
  // Together with the two lookups this pins the map to exactly those entries.
  EXPECT_EQ(nsAssetFileData::chunk.size(), 2u);
}

TEST(AssetListFormatTest, ListsRoundTripThroughGzip) {
  nsAssetFileDataCollection list;
  list.buildId = 4294967295u;
  // INT64_MAX has no exact double, so a round trip through floating point would not give it back.
  list.bundles.push_back({"ui/ホーム", "ab/1", 4294967295u, 4294967295u, INT64_MAX, -2});
  list.bundles.push_back({"b", "ab/2", 0, 0, 0, 4});
  const auto bytes = list.ToGzip();
  EXPECT_TRUE(Korvet::nsGZipUtility::isGZIP(bytes));
  EXPECT_EQ(nsAssetFileDataCollection::FromGzip(bytes), list);
  // Keys in declaration order, as the server's files have them.
  EXPECT_EQ(nsAssetFileDataCollection{}.ToJson(), R"({"buildId":0,"bundles":[]})");
  // The literal text is checked too, because a key misspelt alike in writer and reader would
  // survive the round trip.
  EXPECT_TRUE(list.ToJson().starts_with(R"({"buildId":4294967295,"bundles":[{"n":"ui/ホーム","t":"ab/1","i":4294967295,"crc":4294967295,"s":9223372036854775807,"c":-2},)"))
      << list.ToJson();

  nsAssetFileDependencyDataCollection deps;
  deps.buildId = 4294967295u;
  deps.bundles.push_back({"a", "ab/a", 4294967295u, 4294967295u, 4294967294u, {"b", "c"}});
  // Distinct values in i, dl and c show an exchange of two fields on one side, and the empty d
  // covers a list with nothing in it.
  deps.bundles.push_back({"b", "ab/b", 1, 2, 3, {}});
  EXPECT_EQ(nsAssetFileDependencyDataCollection::FromGzip(deps.ToGzip()), deps);
  EXPECT_TRUE(deps.ToJson().starts_with(
      R"({"buildId":4294967295,"bundles":[{"a":"a","t":"ab/a","i":4294967295,"dl":4294967295,"c":4294967294,"d":["b","c"]},)"))
      << deps.ToJson();
}

TEST(AssetListFormatTest, DependencyListReadsEveryKey) {
  // 4000000000 and 4000000001 exceed int32 and differ by one, so a signed read or a mix-up of dl
  // and c shows.
  const auto deps = nsAssetFileDependencyDataCollection::FromJson(
      R"({"buildId":12,"bundles":[{"a":"card/001","t":"ab/01","i":3,"dl":4000000000,"c":4000000001,)"
      R"("d":["shader","font"]},{"a":"shader","t":"ab/02","i":3,"dl":5,"c":6,"d":[]}]})");
  EXPECT_EQ(deps.buildId, 12u);
  ASSERT_EQ(deps.bundles.size(), 2u);
  EXPECT_EQ(deps.bundles[0].dl, 4000000000u);
  EXPECT_EQ(deps.bundles[0].c, 4000000001u);
  EXPECT_EQ(deps.bundles[0].d, (std::vector<std::string>{"shader", "font"}));
  EXPECT_TRUE(deps.bundles[1].d.empty()) << "an empty \"d\" depends on nothing";
}

TEST(AssetListFormatTest, BadFilesAreAClearErrorNeverAPartialList) {
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
  };
  std::vector<uint8_t> truncated = Gzip(R"({"buildId":1,"bundles":[{"n":"a"}]})");
  // Half of the bytes still hold the gzip header, so the refusal has to come from the missing rest
  // and not from a wrong signature.
  truncated.resize(truncated.size() / 2);
  std::vector<uint8_t> flipped = Gzip(R"({"buildId":1,"bundles":[{"n":"a"}]})");
  // A gzip stream ends with four bytes of CRC and four of length, so size() - 6 is the third CRC
  // byte; the packed data and the length stay intact.
  flipped[flipped.size() - 6] ^= 0xff;  // the trailer's CRC no longer matches
  // The first four rows fail as gzip; the others unpack well and fail in the JSON. 4294967296 and
  // 2147483648 are each one past their type's largest value, so a plain cast would wrap them to 0
  // and -2147483648 instead of failing.
  const std::vector<Case> cases = {
      {"empty", {}},
      {"plain JSON, not gzip", {'{', '}'}},
      {"truncated gzip", truncated},
      {"gzip with a bad checksum", flipped},
      {"not JSON", Gzip("buildId=1")},
      {"JSON array at the top", Gzip("[]")},
      {"cut JSON", Gzip(R"({"buildId":1,"bundles":[{"n":"a")")},
      {"build id below 0", Gzip(R"({"buildId":-1,"bundles":[]})")},
      {"build id above uint32", Gzip(R"({"buildId":4294967296,"bundles":[]})")},
      {"crc as text", Gzip(R"({"buildId":1,"bundles":[{"n":"a","crc":"12"}]})")},
      {"size as a fraction", Gzip(R"({"buildId":1,"bundles":[{"n":"a","s":1.5}]})")},
      {"chunk beyond int32", Gzip(R"({"buildId":1,"bundles":[{"n":"a","c":2147483648}]})")},
      {"name not a string", Gzip(R"({"buildId":1,"bundles":[{"n":5}]})")},
      {"bundles not an array", Gzip(R"({"buildId":1,"bundles":{}})")},
      {"bundle not an object", Gzip(R"({"buildId":1,"bundles":[{"n":"a"},3]})")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_THROW(nsAssetFileDataCollection::FromGzip(c.bytes), AssetListFormatError);
  }
  // The bad element follows a good one, so the entry must fail even though "y" could already be
  // read.
  EXPECT_THROW(nsAssetFileDependencyDataCollection::FromJson(R"({"bundles":[{"a":"x","d":["y",1]}]})"),
               AssetListFormatError);
  EXPECT_THROW(nsAssetFileDependencyDataCollection::FromJson(R"({"bundles":[{"a":"x","d":"y"}]})"),
               AssetListFormatError);
  // The byte 0xff never occurs in UTF-8. An ordinary literal is needed here, since a raw string
  // would keep the escape as text.
  EXPECT_THROW(nsAssetFileDependencyDataCollection::FromJson("{\"bundles\":[{\"a\":\"\xff\"}]}"), AssetListFormatError);
}

TEST(AssetListFormatTest, UnknownKeysAreIgnoredAndMissingOnesKeepTheirDefaults) {
  // The unknown "extra" holds an array, so skipping it means passing over a nested value.
  const auto list = nsAssetFileDataCollection::FromJson(R"({"bundles":[{"n":"a","extra":[1,2]}],"note":"x"})");
  EXPECT_EQ(list.buildId, 0u);
  ASSERT_EQ(list.bundles.size(), 1u);
  EXPECT_EQ(list.bundles[0], (nsAssetFileData{"a", "", 0, 0, 0, 4}));
  EXPECT_TRUE(nsAssetFileDependencyDataCollection::FromJson("{}").bundles.empty());
}

TEST(AssetListFormatTest, AListInflatingPastItsBoundIsRefusedWhole) {
  constexpr size_t bound = 64u << 10;
  // Must live until the end of the test, as the calls below depend on the lowered limit of 65536
  // bytes.
  Vantor::Tests::ScopedInflateLimits limits(bound);
  const std::string files = R"({"buildId":3,"bundles":[{"n":"ui/home","t":"ab/ui_home","i":1,"crc":2,"s":3}]})";
  const std::string deps = R"({"buildId":3,"bundles":[{"n":"ui/home","t":"ab/ui_home","d":["ui/a"]}]})";
  // Spaces keep the text valid JSON, so only the bound can refuse it; the trailer's claim plays no part.
  for (uint32_t claim : {0u, 0xFFFFFFFFu}) {
    SCOPED_TRACE(claim);
    EXPECT_THROW(nsAssetFileDataCollection::FromGzip(Vantor::Tests::GzipBomb(bound + 1, files, claim, ' ')),
                 AssetListFormatError);
    EXPECT_THROW(nsAssetFileDependencyDataCollection::FromGzip(Vantor::Tests::GzipBomb(bound + 1, deps, claim, ' ')),
                 AssetListFormatError);
  }
  // Exactly the bound is still accepted while one byte more was refused above, which makes the
  // limit inclusive.
  EXPECT_EQ(nsAssetFileDataCollection::FromGzip(Vantor::Tests::GzipBomb(bound, files, 0, ' ')).bundles.size(), 1u);
  EXPECT_EQ(nsAssetFileDependencyDataCollection::FromGzip(Vantor::Tests::GzipBomb(bound, deps, 0, ' ')).bundles.size(),
            1u);
}

}  // namespace
