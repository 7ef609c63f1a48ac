/*
 * Checks the parts of master data handling one at a time, without any download: the holder, the
 * gzip and digest functions, and the choice of account headers for a download URL. The holder
 * tests go through MasterDataManager's static calls, which have somewhere to store only after
 * Create, so each test makes its own Host and calls Create where it needs one. The decompression
 * tests build their input with Gzip and Noise, and damage good streams to get the bad ones.
 */
#include <gtest/gtest.h>

#include <zlib.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/korvet/nsGZipUtility.h"
#include "data/master/FetchMasterData.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "data/master/MasterDataSetDownloader.h"
#include "net/HttpManager.h"
#include "platform/engine/core/World.h"
#include "platform/testing/Host.h"

namespace {

using MasterData::MasterDataSet;
using Vantor::FetchMasterData;
using Vantor::MasterDataManager;
using Vantor::MasterDataSetDownloader;
using Bytes = std::vector<uint8_t>;

Bytes BytesOf(const std::string& text) { return Bytes(text.begin(), text.end()); }

Bytes Gzip(const Bytes& data) {
  const std::string text(data.begin(), data.end());
  return Korvet::nsGZipUtility::ComporessGZIP(text);
}

// Bytes that do not compress away, so the stream spans many 4096-byte reads.
Bytes Noise(size_t size) {
  Bytes out(size);
  uint32_t x = 12345;
  for (auto& b : out) {
    // The fixed start value gives the same bytes on every run, and unsigned overflow simply wraps.
    // The byte is taken from bits 16 to 23 because the low bits of such a generator repeat after
    // short cycles.
    x = x * 1103515245u + 12345u;
    b = static_cast<uint8_t>(x >> 16);
  }
  return out;
}

// Ids are taken as given, duplicates included, so the same helper can build a set that must be
// refused.
std::shared_ptr<MasterDataSet> SetWithCards(std::vector<int32_t> ids) {
  auto set = std::make_shared<MasterDataSet>();
  std::vector<std::shared_ptr<MasterData::MCard>> cards;
  for (int32_t id : ids) {
    auto card = std::make_shared<MasterData::MCard>();
    card->id = id;
    cards.push_back(card);
  }
  set->m_card_list = cards;
  return set;
}

// ---- the holder

TEST(MasterDataManagerTest, WithoutAManagerThereIsNoSetAndTheVersionIsEmpty) {
  eng::testing::Host host;
  EXPECT_EQ(MasterDataManager::MasterDataSet(), nullptr);
  EXPECT_EQ(MasterDataManager::GetVersion(), "");
  // Nothing to store into: the calls are ignored rather than crash.
  MasterDataManager::SetVersion("abc");
  MasterDataManager::SetMasterDataSet(SetWithCards({1}));
  EXPECT_EQ(MasterDataManager::GetVersion(), "");
  EXPECT_EQ(MasterDataManager::MasterDataSet(), nullptr);
}

TEST(MasterDataManagerTest, CreateMakesOneObjectAndASecondCallNothing) {
  eng::testing::Host host;
  MasterDataManager::Create();
  MasterDataManager* first = MasterDataManager::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->sceneObject().name(), "MasterDataManager");
  MasterDataManager::Create();
  // The same pointer after the second call shows that the existing object, and whatever it holds,
  // is not replaced.
  EXPECT_EQ(MasterDataManager::Instance(), first);
  EXPECT_EQ(MasterDataManager::MasterDataSet(), nullptr);
  EXPECT_EQ(MasterDataManager::GetVersion(), "");
}

TEST(MasterDataManagerTest, AnInstalledSetIsIndexedAndABadOneLeavesTheOldInPlace) {
  eng::testing::Host host;
  MasterDataManager::Create();
  auto good = SetWithCards({1, 2});
  MasterDataManager::SetMasterDataSet(good);
  MasterDataManager::SetVersion("v1");
  ASSERT_EQ(MasterDataManager::MasterDataSet(), good);
  // The lookup is made on the caller's own object, so installing builds the index in the set that
  // was passed in and not in a copy.
  EXPECT_NE(good->GetCard(2), nullptr);
  EXPECT_EQ(MasterDataManager::GetVersion(), "v1");

  // Two cards with id 3 cannot be indexed. The old set stays in place only if indexing finishes
  // before the held set is replaced, so keep that order.
  EXPECT_THROW(MasterDataManager::SetMasterDataSet(SetWithCards({3, 3})), MasterData::DuplicateIdError);
  EXPECT_EQ(MasterDataManager::MasterDataSet(), good);
  EXPECT_EQ(MasterDataManager::GetVersion(), "v1");
}

// ---- decompression and digest

TEST(MasterDataDecompressTest, GzipStreamsComeBackWhole) {
  struct Case {
    const char* name;
    Bytes payload;
  };
  // An empty payload is still a full gzip stream with header and trailer. 4096 bytes fill one read
  // exactly, while 100000 make 24 full blocks (98304 bytes) and a short one of 1696, so both kinds
  // of ending are met.
  const std::vector<Case> cases = {
      {"empty", {}},
      {"short", BytesOf("master")},
      {"exactly one read", Noise(4096)},
      {"many reads", Noise(100000)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FetchMasterData::DecompressGzip(Gzip(c.payload)), c.payload);
  }
  // Two members in a row read as one stream, as gzip readers do.
  Bytes joined = Gzip(BytesOf("ab"));
  const Bytes second = Gzip(BytesOf("cd"));
  joined.insert(joined.end(), second.begin(), second.end());
  EXPECT_EQ(FetchMasterData::DecompressGzip(joined), BytesOf("abcd"));
}

TEST(MasterDataDecompressTest, BrokenStreamsThrowInsteadOfGivingPartData) {
  const Bytes good = Gzip(Noise(20000));
  Bytes truncated(good.begin(), good.begin() + static_cast<long>(good.size() / 2));
  // A gzip stream ends with a 4-byte checksum and a 4-byte length. Cutting four bytes leaves all
  // the data and the checksum but no length, and that must still be an error.
  Bytes noTrailer(good.begin(), good.end() - 4);
  Bytes flipped = good;
  flipped[flipped.size() / 2] ^= 0xFF;
  Bytes trailing = good;
  // Bytes after the end are accepted only when they form another gzip member, as in the test
  // above; a stray byte makes the whole input invalid.
  trailing.push_back('x');
  Bytes zlibFrame(compressBound(3));
  // Holds the buffer's capacity going in and the number of bytes written coming out, hence the
  // resize below. The result is a correct zlib stream, refused only because its framing is not
  // gzip.
  uLongf zlibSize = zlibFrame.size();
  ASSERT_EQ(compress(zlibFrame.data(), &zlibSize, reinterpret_cast<const Bytef*>("abc"), 3), Z_OK);
  zlibFrame.resize(zlibSize);
  struct Case {
    const char* name;
    Bytes bytes;
  };
  const std::vector<Case> cases = {
      {"nothing", {}},         {"plain text", BytesOf("not gzip at all")}, {"truncated", truncated},
      {"no trailer", noTrailer}, {"corrupt", flipped},                     {"garbage after", trailing},
      {"zlib framing", zlibFrame},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_THROW(FetchMasterData::DecompressGzip(c.bytes), Korvet::nsGZipUtility::Error);
  }
}

// The case of the letters matters because the digest is matched against the version text: the
// delivery tests count an upper-case version as a bad download.
TEST(MasterDataDecompressTest, TheDigestIsLowerCaseHexOfSha256) {
  EXPECT_EQ(FetchMasterData::CalcSHA256({}), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(FetchMasterData::CalcSHA256(BytesOf("abc")),
            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

// ---- the download record

TEST(MasterDataSetDownloaderTest, AGetOfTheUrlWithAccountHeadersOnlyForTheApiHost) {
  eng::testing::Host host;
  Vantor::HttpManager::SetHostUrl(std::string("https://api.example.com/"));
  struct Case {
    const char* url;
    bool trusted;
  };
  // Scheme, host and port must all match. Letter case in the host makes no difference, and 443
  // equals leaving the port out, since it is the https default. Port 8443, plain http, or a host
  // that merely begins with the API host's name does not match. Text that is no URL gives false
  // rather than an error.
  const std::vector<Case> cases = {
      {"https://api.example.com/master/abc", true},
      {"https://API.example.com/master/abc", true},
      {"https://api.example.com:443/master/abc", true},
      {"https://api.example.com:8443/master/abc", false},
      {"http://api.example.com/master/abc", false},
      {"https://cdn.example.org/master/abc", false},
      {"https://api.example.com.evil.org/master/abc", false},
      {"file:///etc/passwd", false},
      {"not a url", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    MasterDataSetDownloader record(c.url);
    // The URL is kept exactly as given, even where the host comparison ignores its letter case or
    // cannot read it at all.
    EXPECT_EQ(record.Uri(), c.url);
    EXPECT_EQ(record.HttpMethod(), WWWKit::WWWClient::HttpMethod::GET);
    EXPECT_EQ(record.AuthenticationRequired(), c.trusted);
    EXPECT_EQ(record.Method(), "");
    EXPECT_FALSE(record.BatchType());
  }
  // The host URL is set through a static call and would outlast this test, so it is cleared for
  // the tests that follow.
  Vantor::HttpManager::SetHostUrl(std::nullopt);
}

}  // namespace
