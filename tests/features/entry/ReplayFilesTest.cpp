/*
 * Checks the files behind the replay list: record files that decode to responses, the JSON
 * favourites file with its backup, and the download that puts a record in place. Everything lies
 * in one folder, which the world exposes, so tests plant good, damaged or stale files there and
 * then run the real loader, saver or download node over them. Replies come from routes set on the
 * host's fake web transport, so a route must be set before its download node is made. The
 * serializer's resolver has to be registered before anything is encoded or decoded.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/app/ConstDefines.h"
#include "core/korvet/JsonMapper.h"
#include "core/korvet/nsGZipUtility.h"
#include "core/tree/UIRootBehaviour.h"
#include "features/entry/DownloadBattleRecord.h"
#include "features/entry/ReplayRecordFiles.h"
#include "net/Serializer.h"
#include "core/korvet/SerializationError.h"
#include "net/msgpack/Writer.h"
#include "platform/engine/core/World.h"
#include "platform/testing/FakeWebTransport.h"
#include "platform/testing/Host.h"
#include "support/RecordFileBytes.h"
#include "support/TestRoot.h"

namespace {

namespace fs = std::filesystem;
using namespace Vantor;
using plat::web::FakeReply;

// Builds the bytes of a valid record file, which tests then cut, extend or overwrite to get
// damaged ones. The sender is filled in so that a test can see a second member survive the
// reading.
std::vector<uint8_t> ReplayFileBytes(const std::vector<int32_t>& handlers) {
  std::vector<ResponseMessage> list;
  for (int32_t id : handlers) {
    ResponseMessage m;
    m.HandlerID = id;
    m.SenderID = "server";
    list.push_back(m);
  }
  return Vantor::Tests::RecordFileBytes(list);
}

// Opening the stream truncates, so writing to the same path again replaces the content. An empty
// vector leaves an empty file, which is one of the inputs a reader has to refuse.
void ReplayWriteFile(const fs::path& path, const std::vector<uint8_t>& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Only the id and the URL are set; the other members keep their defaults, so both player sides are
// absent.
ReplayBattleData ReplayEntry(int64_t id) {
  ReplayBattleData e;
  e.m_Id = id;
  e.m_Url = "https://records.example/" + std::to_string(id) + ".brd";
  return e;
}

struct ReplayFilesWorld {
  ReplayFilesWorld() {
    Serializer::RegistResolver();
    root = &eng::CreateObject("Root").AddComponent<test_support::TestRoot>();
  }
  fs::path Folder() const { return ConstDefines::kBattleRecordAssetPath(); }

  eng::testing::Host host;
  test_support::TestRoot* root = nullptr;
};

TEST(ReplayRecords, EntryMapsDecodeInAnyKeyOrderSkippingUnknownKeysAndDefaultingMissingOnes) {
  Serializer::RegistResolver();
  MessagePack::Writer w;
  // The header announces five pairs: player_battle_data, extra, date, id and win. It must match
  // the number of keys written below, or the reader loses its place.
  w.WriteMapHeader(5);
  w.WriteString("player_battle_data");
  w.WriteMapHeader(2);
  w.WriteString("name");
  w.WriteString("Ann");
  w.WriteString("player_id");
  // Larger than 32 bits can hold, as is the id below (1 << 40 is 1099511627776), so a narrowing
  // read would show.
  w.WriteInt64(9000000000LL);
  w.WriteString("extra");
  // The unknown key holds an array, so skipping it means passing over the header and its element;
  // otherwise "date" would not be the next key read.
  w.WriteArrayHeader(1);
  w.WriteInt32(1);
  w.WriteString("date");
  w.WriteInt64(1800000000LL);
  w.WriteString("id");
  w.WriteInt64(1LL << 40);
  w.WriteString("win");
  w.WriteBool(true);
  const auto e = Serializer::Deserialize<ReplayBattleData>(w.Bytes());
  EXPECT_EQ(e.m_Id, 1LL << 40);
  EXPECT_TRUE(e.m_Win);
  EXPECT_EQ(e.m_Date, 1800000000LL);
  // "turn", the URL and the opponent were never written: a number falls back to zero, while the
  // optional and the pointer stay empty.
  EXPECT_EQ(e.m_Turn, 0);
  EXPECT_FALSE(e.m_Url.has_value());
  EXPECT_EQ(e.m_OpponentData, nullptr);
  ASSERT_NE(e.m_PlayerData, nullptr);
  EXPECT_EQ(e.m_PlayerData->m_Name, "Ann");
  EXPECT_EQ(e.m_PlayerData->m_PlayerId, 9000000000LL);
  // Without factions a side reads the three of them, and keeps them.
  EXPECT_EQ(e.m_PlayerData->orgs(), (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(e.m_PlayerData->m_Orgs, (std::vector<int32_t>{1, 2, 3}));
}

TEST(ReplayRecords, TheRecordFileLiesInTheFolderUnderItsIdAndTheFavouritesFileBesideIt) {
  ReplayFilesWorld w;
  EXPECT_EQ(ReplayBattleDataExtension::GetAssetPath(ReplayEntry(123)), (w.Folder() / "123.brd").string());
  EXPECT_EQ(w.Folder().filename(), "battlerecord");
  auto file = MakeReplayFavoriteFile();
  EXPECT_EQ(file->filePath(), (w.Folder() / "config.db").string());
  // The extension is added to the whole name, so the backup of config.db is config.db.temp.
  EXPECT_EQ(file->tempExt(), ".temp");
}

TEST(ReplayFavorites, OneEntryIsWrittenWithEveryKeyAndAbsentPartsAsEmptyValues) {
  ReplayFavoriteData data;
  ReplayBattleData e;
  e.m_Id = 5000000000LL;
  e.m_Win = true;
  e.m_Turn = 7;
  e.m_MatchId = 3;
  e.m_Date = 1800000000LL;
  e.m_Version = 2;
  e.m_PlayerData = std::make_shared<ReplayPlayerData>();
  e.m_PlayerData->m_Name = "Ann";
  e.m_PlayerData->m_DeckCostData = DeckCostData{4, std::vector<std::optional<DeckCostSet>>{DeckCostSet{1, 2}}};
  e.m_PlayerData->m_CardTypeNum = CardTypeNum{4, std::vector<int32_t>{20, 10, 0}};
  e.m_PlayerData->m_Orgs = std::vector<int32_t>{2};
  data.list().push_back(e);
  // The text of a side without data. The opponent is null in this entry, yet it is written as a
  // complete object of zeros, empty strings and empty lists.
  const std::string side =
      R"({"m_Name":"","m_PlayerId":0,"m_IconId":0,"m_RankId":0,"m_RatingPoint":0,"m_TitleId":0,)"
      R"("m_DeckCostData":{"m_PlayerId":0,"m_SetList":[]},"m_DeckMainCostData":{"m_PlayerId":0,"m_SetList":[]},)"
      R"("m_CardTypeNum":{"m_PlayerID":0,"m_TypeNums":[]},"m_Orgs":[]})";
  const std::string expected =
      R"({"m_ReplayBattleList":[{"m_Id":5000000000,"m_Win":true,"m_Turn":7,"m_MatchId":3,"m_Date":1800000000,)"
      R"("m_Url":"","m_Version":2,"m_PlayerData":{"m_Name":"Ann","m_PlayerId":0,"m_IconId":0,"m_RankId":0,)"
      R"("m_RatingPoint":0,"m_TitleId":0,"m_DeckCostData":{"m_PlayerId":4,"m_SetList":[{"m_Cost":1,"m_Num":2}]},)"
      R"("m_DeckMainCostData":{"m_PlayerId":0,"m_SetList":[]},"m_CardTypeNum":{"m_PlayerID":4,"m_TypeNums":[20,10,0]},)"
      R"("m_Orgs":[2]},"m_OpponentData":)" + side + "}]}";
  const std::string json = Korvet::JsonMapper::ToJson(data);
  EXPECT_EQ(json, expected);
  const auto back = Korvet::JsonMapper::ToObject<ReplayFavoriteData>(json);
  ASSERT_EQ(back.list().size(), 1u);
  EXPECT_EQ(back.list()[0].m_Id, 5000000000LL);
  EXPECT_EQ(back.list()[0].m_PlayerData->m_DeckCostData->m_SetList->at(0)->m_Num, 2);
  // Writing what was read must give the same text again, so a load followed by a save does not
  // alter the file.
  EXPECT_EQ(Korvet::JsonMapper::ToJson(back), expected);
  // Unknown keys are skipped, absent ones keep their defaults.
  const auto sparse = Korvet::JsonMapper::ToObject<ReplayFavoriteData>(R"({"x":1,"m_ReplayBattleList":[{"m_Id":4,"y":[]}]})");
  ASSERT_EQ(sparse.list().size(), 1u);
  EXPECT_EQ(sparse.list()[0].m_Id, 4);
  // A side missing from the text stays null, although a null side is written out as an object.
  EXPECT_EQ(sparse.list()[0].m_PlayerData, nullptr);
}

TEST(ReplayFavorites, TheFirstSaveMakesNoBackupAndTheSecondKeepsTheFirstContent) {
  ReplayFilesWorld w;
  auto file = MakeReplayFavoriteFile();
  LoadReplayFavorites(*file);
  // Loading with no file on disk still leaves `data` holding an empty list, which is why entries
  // can be added right after it.
  EXPECT_TRUE(file->data->list().empty()) << "first run: neither file";
  file->data->list().push_back(ReplayEntry(1));
  ASSERT_TRUE(file->Save());
  EXPECT_TRUE(fs::exists(w.Folder() / "config.db"));
  EXPECT_FALSE(fs::exists(w.Folder() / "config.db.temp"));
  // After this second save config.db holds entries 1 and 2 and config.db.temp holds only entry 1,
  // so the single entry found further down can only have come from the backup.
  file->data->list().push_back(ReplayEntry(2));
  ASSERT_TRUE(file->Save());
  ASSERT_TRUE(fs::exists(w.Folder() / "config.db.temp"));
  // The backup is read only while the main file is missing.
  fs::remove(w.Folder() / "config.db");
  auto again = MakeReplayFavoriteFile();
  LoadReplayFavorites(*again);
  ASSERT_EQ(again->data->list().size(), 1u);
  EXPECT_EQ(again->data->list()[0].m_Id, 1);
}

TEST(ReplayFavorites, ADamagedMainFileLoadsEmptyAndIsMovedAsideSoTheBackupSurvivesTheNextSave) {
  ReplayFilesWorld w;
  auto file = MakeReplayFavoriteFile();
  // Nothing has been loaded into this file object, so its data has to be created before the list
  // can be used.
  file->data.emplace();
  file->data->list().push_back(ReplayEntry(1));
  ASSERT_TRUE(file->Save());
  ASSERT_TRUE(file->Save());  // a good backup of entry 1
  // Six plain characters that are not gzip data, put over the good main file while the backup
  // stays intact.
  ReplayWriteFile(w.Folder() / "config.db", {'n', 'o', 't', ' ', 'g', 'z'});
  auto damaged = MakeReplayFavoriteFile();
  LoadReplayFavorites(*damaged);
  EXPECT_TRUE(damaged->data->list().empty()) << "a damaged main file is not replaced by the backup";
  EXPECT_TRUE(fs::exists(w.Folder() / "config.db.bad"));
  // Moving the file away is what protects the backup: a save first turns the existing main file
  // into the backup, so a damaged one left here would replace the good copy.
  EXPECT_FALSE(fs::exists(w.Folder() / "config.db"));
  damaged->data->list().push_back(ReplayEntry(2));
  ASSERT_TRUE(damaged->Save());
  // The save found no main file to back up: the good backup is still entry 1.
  ReplayFavoriteFile backup((w.Folder() / "config.db.temp").string(), ".none");
  // The backup is opened here as a main file in its own right. The extension .none leads to no
  // second file, so what loads comes from config.db.temp itself.
  ASSERT_TRUE(backup.Load());
  ASSERT_EQ(backup.data->list().size(), 1u);
  EXPECT_EQ(backup.data->list()[0].m_Id, 1);
}

// Numbers in the favourites are read as the integers they must be: a fraction, or a number past the member's
// range, refuses the file instead of being converted.
TEST(ReplayFavorites, ANumberThatIsNoWholeValueOfItsMemberRefusesTheFile) {
  struct Case {
    const char* entry;
    bool reads;
  };
  // In order: a valid entry, a value too large for a 64-bit id, a fraction, 2^32 for a 32-bit
  // member, a hugely negative date, and a number where a boolean belongs, which is not taken as
  // true.
  const Case cases[] = {
      {R"({"m_Id": 7, "m_Turn": 3, "m_Win": true})", true},
      {R"({"m_Id": 5e32})", false},
      {R"({"m_Turn": 2.5})", false},
      {R"({"m_Turn": 4294967296})", false},
      {R"({"m_Date": -1e300})", false},
      {R"({"m_Win": 1})", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entry);
    const std::string text = std::string(R"({"m_ReplayBattleList": [)") + c.entry + "]}";
    if (c.reads) {
      EXPECT_EQ(Korvet::JsonMapper::ToObject<ReplayFavoriteData>(text).list().size(), 1u);
    } else {
      EXPECT_THROW(Korvet::JsonMapper::ToObject<ReplayFavoriteData>(text), Korvet::JsonException);
    }
  }
}

TEST(ReplayFavorites, TheSetHoldsListedIdsWhoseRecordFileIsThere) {
  ReplayFilesWorld w;
  // Each name tests one condition: 456 has a record but is not listed, 789 is listed but has only
  // a .txt file, abc is no number, and -5 shows that a negative id counts. That leaves -5 and 123.
  for (const char* name : {"123.brd", "abc.brd", "456.brd", "789.txt", "-5.brd"}) ReplayWriteFile(w.Folder() / name, {1});
  std::vector<ReplayBattleData> list = {ReplayEntry(123), ReplayEntry(789), ReplayEntry(-5)};
  EXPECT_EQ(ReplayFavoriteIds(list, w.Folder().string()), (std::set<int64_t>{-5, 123}));
  EXPECT_TRUE(ReplayFavoriteIds({}, w.Folder().string()).empty());
  // A folder that does not exist gives an empty set instead of an exception.
  EXPECT_TRUE(ReplayFavoriteIds(list, (w.Folder() / "missing").string()).empty());
}

TEST(ReplayStream, ReadsTheResponsesInFileOrderAndRefusesWhatDoesNotDecode) {
  ReplayFilesWorld w;
  const fs::path good = w.Folder() / "1.brd";
  ReplayWriteFile(good, ReplayFileBytes({1, 9, 3}));
  ReplayBattleStream stream(good.string());
  std::vector<int32_t> ids;
  for (const ResponseMessage& m : stream) ids.push_back(m.HandlerID);
  EXPECT_EQ(ids, (std::vector<int32_t>{1, 9, 3}));
  EXPECT_EQ(stream.responses()[0].SenderID, "server");

  std::vector<uint8_t> cut = ReplayFileBytes({1, 9, 3});
  // The array header still promises three messages, but the last one is now short.
  cut.resize(cut.size() - 3);
  // Besides the cut file: a byte that MessagePack never uses, an array of two integers where
  // messages are expected, and a file with no bytes.
  const std::vector<std::vector<uint8_t>> bad = {cut, {0xC1}, {0x92, 0x01, 0x02}, {}};
  for (size_t i = 0; i < bad.size(); ++i) {
    SCOPED_TRACE(i);
    ReplayWriteFile(w.Folder() / "2.brd", bad[i]);
    EXPECT_ANY_THROW(ReplayBattleStream((w.Folder() / "2.brd").string()));
  }
  EXPECT_ANY_THROW(ReplayBattleStream((w.Folder() / "none.brd").string()));

  // A file is its one array: two bytes appended, or the header rewritten to an empty array before 5 KB.
  std::vector<uint8_t> appended = ReplayFileBytes({1, 9, 3});
  appended.insert(appended.end(), {0x01, 0x02});
  std::vector<uint8_t> emptied = ReplayFileBytes(std::vector<int32_t>(300, 7));
  // Guards the setup: the rewritten header must be followed by a large remainder for the case to
  // mean anything.
  ASSERT_GT(emptied.size(), 5000u);
  emptied[0] = 0x90;
  for (const auto& bytes : {appended, emptied}) {
    ReplayWriteFile(w.Folder() / "3.brd", bytes);
    // The exact exception type is asked for here, as the array itself decodes and only the bytes
    // after it are wrong.
    EXPECT_THROW(ReplayBattleStream((w.Folder() / "3.brd").string()), MessagePack::SerializationError);
  }
  // The same header byte on its own is a valid record without responses, so an empty array is
  // accepted as long as nothing follows it.
  EXPECT_TRUE(ReplayBattleStream::Decode(std::vector<uint8_t>{0x90}).empty());
}

TEST(DownloadBattleRecordTest, CopiesTheRecordReplacingAnOldFileAndLeavesNothingBehindOnFailure) {
  ReplayFilesWorld w;
  const std::string out = ReplayBattleDataExtension::GetAssetPath(ReplayEntry(42));
  const std::string body = "fresh record";
  w.host.web().Route("GET", "https://records.example/42.brd", FakeReply::Text(200, body));
  // An old file is already in place, so the comparison below shows replacement, not just creation.
  ReplayWriteFile(out, {'o', 'l', 'd'});
  auto node = MakeNode<DownloadBattleRecord>(*w.root, "https://records.example/42.brd", out);
  ASSERT_TRUE(w.host.RunUntil([&] { return node->IsComplete() || node->IsFailed(); }, 120));
  ASSERT_TRUE(node->IsComplete());
  std::ifstream in(out, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), body);
  // The finished node is killed and given a frame before the next ones use the same output path.
  node->Kill();
  w.host.Frame();

  struct Case {
    const char* name;
    std::string url;
    FakeReply reply;
  };
  const Case cases[] = {
      {"not found", "https://records.example/404.brd", FakeReply::Text(404, "missing")},
      {"connection", "https://records.example/err.brd", FakeReply::Error()},
      {"plain http elsewhere", "http://records.example/plain.brd", FakeReply::Text(200, body)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    w.host.web().Route("GET", c.url, c.reply);
    // The old file is put back for each case. Its absence afterwards shows that a failed download
    // also removes what was there before, so no stale record can pass for the new one.
    ReplayWriteFile(out, {'o', 'l', 'd'});
    auto failing = MakeNode<DownloadBattleRecord>(*w.root, c.url, out);
    ASSERT_TRUE(w.host.RunUntil([&] { return failing->IsComplete() || failing->IsFailed(); }, 120));
    EXPECT_TRUE(failing->IsFailed());
    EXPECT_TRUE(failing->IsCanceled());
    // All three causes end in the same error state, including the URL that is refused.
    EXPECT_EQ(failing->errorState, DownloadBattleRecord::State::Download);
    EXPECT_FALSE(fs::exists(out));
    failing->Kill();
    w.host.Frame();
  }
}

}  // namespace
