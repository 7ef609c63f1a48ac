/*
 * Checks that nsLocalFile keeps one record as gzipped JSON in a main file, with a backup beside
 * it. Each test works in its own temporary folder, sets or reads file.data around Save and Load,
 * and then looks at the return value, the files on disk and the captured error lines. Load turns
 * to the backup only when the main file is missing; a main file that exists but cannot be read is
 * an error. Save writes a side file first, so a failed write leaves the previous main file in
 * place.
 */
#include "core/korvet/nsLocalFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "core/korvet/nsGZipUtility.h"
#include "platform/testing/LogCapture.h"
#include "support/InflateBomb.h"

namespace {

namespace fs = std::filesystem;
using Korvet::nsGZipUtility;
using Korvet::nsLocalFile;

struct Favourites {
  int32_t count = 0;
  // An empty optional is written as null, which keeps an unset name distinct from an empty one.
  std::optional<std::string> name;
  std::optional<std::vector<int64_t>> ids;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<Favourites>(Field("count", &Favourites::count), Field("name", &Favourites::name),
                                  Field("ids", &Favourites::ids));
  }
  bool operator==(const Favourites&) const = default;
};

std::vector<uint8_t> ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& p, const std::vector<uint8_t>& bytes) {
  std::ofstream out(p, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<uint8_t> Gzip(const std::string& text) { return nsGZipUtility::ComporessGZIP(text); }

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

class LocalFile : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "localfile-XXXXXX").string();
    // mkdtemp replaces the X characters inside the buffer, so tmpl holds the real folder name only
    // after this call. The ASSERT stops the test before it would write to a folder that was not
    // created.
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dir = tmpl;
    main = dir / "config.db";
    backup = dir / "config.db.temp";
  }
  // Removes the whole tree, including the blocking folder and the nested folders that some tests
  // create.
  void TearDown() override { fs::remove_all(dir); }

  nsLocalFile<Favourites> File() { return nsLocalFile<Favourites>(main.string(), ".temp"); }

  // Counts error lines since the last log.Clear(); each comparison adds 0 or 1.
  size_t Errors() const {
    size_t n = 0;
    for (const auto& line : log.lines()) n += line.type == eng::LogType::Error;
    return n;
  }

  fs::path dir, main, backup;
  eng::testing::LogCapture log;
};

// The name "backup" marks where the record came from, and the second id is 2^53 + 1, which would
// change if it passed through a double.
const std::string kGood = R"({"count":3,"name":"backup","ids":[1,9007199254740993]})";

TEST_F(LocalFile, LoadCases) {
  struct Case {
    const char* what;
    std::optional<std::vector<uint8_t>> mainBytes, backupBytes;
    bool ok;
    const char* message;  // the error line, when not ok
  };
  const std::vector<uint8_t> corrupt = {0x1F, 0x8B, 0x08, 0x00, 0xDE, 0xAD, 0xBE, 0xEF};
  const std::vector<uint8_t> good = Gzip(kGood);
  // A gzip stream ends in an 8-byte trailer with checksum and length. Cutting 6 bytes leaves the
  // compressed data whole but the trailer incomplete, so this case fails only if the reader
  // insists on the end of the stream.
  const std::vector<uint8_t> cut(good.begin(), good.end() - 6);
  // Several failing cases put a valid backup beside a bad main file: loading must report the bad
  // file and not quietly return the older record.
  const Case cases[] = {
      {"no files", std::nullopt, std::nullopt, false, "ファイルが見つかりません"},
      {"backup only", std::nullopt, Gzip(kGood), true, nullptr},
      {"plain JSON main beside a valid backup", Bytes(kGood), Gzip(kGood), false, "gzip圧縮されていません"},
      {"corrupt gzip", corrupt, std::nullopt, false, "gzip"},
      {"truncated gzip beside a valid backup", cut, good, false, "gzip"},
      {"bad JSON", Gzip("{\"count\":"), Gzip(kGood), false, "JSON"},
      {"wrong member type", Gzip(R"({"count":"three"})"), std::nullopt, false, "\"count\""},
      {"empty main", std::vector<uint8_t>{}, Gzip(kGood), false, "gzip圧縮されていません"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both files are removed first, because a case without bytes for a file expects it to be
    // absent, and the previous case may have left one.
    fs::remove(main);
    fs::remove(backup);
    if (c.mainBytes) WriteFile(main, *c.mainBytes);
    if (c.backupBytes) WriteFile(backup, *c.backupBytes);
    log.Clear();

    auto file = File();
    EXPECT_EQ(file.Load(), c.ok);
    // Load leaves a value in data even when it fails, so callers can read it without a check;
    // after a failure it equals a default-built record.
    ASSERT_TRUE(file.data.has_value());
    if (c.ok) {
      EXPECT_EQ(*file.data, (Favourites{3, "backup", std::vector<int64_t>{1, 9007199254740993}}));
      EXPECT_EQ(Errors(), 0u);
    } else {
      EXPECT_EQ(*file.data, Favourites{});
      EXPECT_EQ(Errors(), 1u);
      EXPECT_TRUE(log.Contains(c.message, eng::LogType::Error)) << c.message;
    }
  }
}

TEST_F(LocalFile, FirstSaveMakesNoBackupSecondBacksUpTheFirst) {
  auto file = File();
  file.data = Favourites{1, "first", std::nullopt};
  ASSERT_TRUE(file.Save());
  EXPECT_TRUE(fs::exists(main));
  EXPECT_FALSE(fs::exists(backup));
  // Kept to compare with the backup later: the second save must carry over the first file byte for
  // byte, not write its record anew.
  const auto firstBytes = ReadFile(main);
  EXPECT_TRUE(nsGZipUtility::isGZIP(firstBytes));
  EXPECT_EQ(nsGZipUtility::DeComporessGZIP(firstBytes, 1u << 20), R"({"count":1,"name":"first","ids":null})");

  file.data = Favourites{2, "second", std::vector<int64_t>{7}};
  ASSERT_TRUE(file.Save());
  EXPECT_EQ(ReadFile(backup), firstBytes);
  // The side file must be gone after a successful save.
  EXPECT_FALSE(fs::exists(dir / "config.db.saving"));

  auto again = File();
  ASSERT_TRUE(again.Load());
  EXPECT_EQ(*again.data, (Favourites{2, "second", std::vector<int64_t>{7}}));
  EXPECT_EQ(Errors(), 0u);
}

TEST_F(LocalFile, FailedSideWriteLeavesThePreviousMainFileReadable) {
  auto file = File();
  file.data = Favourites{1, "kept", std::nullopt};
  ASSERT_TRUE(file.Save());
  const auto before = ReadFile(main);

  fs::create_directory(dir / "config.db.saving");  // the side file cannot be opened for writing
  file.data = Favourites{2, "lost", std::nullopt};
  log.Clear();
  EXPECT_FALSE(file.Save());
  EXPECT_EQ(Errors(), 1u);
  // Compared as bytes, so even a rewrite of the same record would be noticed if its compressed
  // form differed.
  EXPECT_EQ(ReadFile(main), before);

  auto again = File();
  ASSERT_TRUE(again.Load());
  EXPECT_EQ(again.data->name, "kept");
}

TEST_F(LocalFile, SaveWithoutDataFailsAndCreatesMissingFolders) {
  auto unset = File();
  // With data unset, Save reports an error and creates no main file.
  EXPECT_FALSE(unset.Save());
  EXPECT_TRUE(log.Contains("データが存在しません", eng::LogType::Error));
  EXPECT_FALSE(fs::exists(main));

  nsLocalFile<Favourites> nested((dir / "a" / "b" / "fav.db").string(), ".bak");
  nested.data = Favourites{5, std::nullopt, std::nullopt};
  // Neither "a" nor "a/b" exists yet, so Save has to create both levels before it can write.
  EXPECT_TRUE(nested.Save());
  EXPECT_TRUE(nested.Load());
  EXPECT_EQ(nested.data->count, 5);
  EXPECT_EQ(nested.filePath(), (dir / "a" / "b" / "fav.db").string());
  EXPECT_EQ(nested.tempExt(), ".bak");
}

TEST_F(LocalFile, AFileInflatingPastTheLocalFileBoundReadsAsCorrupt) {
  constexpr size_t bound = 64u << 10;
  Vantor::Tests::ScopedInflateLimits limits(bound);
  const std::string json = R"({"count":4,"name":"padded"})";
  // Spaces keep the text valid JSON, so only the bound can refuse it.
  WriteFile(main, Vantor::Tests::GzipBomb(bound + 1, json, 0, ' '));
  // A valid backup is present, so the failed load also shows that an oversized main file does not
  // fall back to it.
  WriteFile(backup, Gzip(kGood));
  auto file = File();
  EXPECT_FALSE(file.Load());
  EXPECT_EQ(*file.data, Favourites{});
  EXPECT_EQ(Errors(), 1u);
  EXPECT_TRUE(log.Contains("gzip", eng::LogType::Error));

  WriteFile(main, Vantor::Tests::GzipBomb(bound, json, 0, ' '));
  auto again = File();
  ASSERT_TRUE(again.Load());
  EXPECT_EQ(*again.data, (Favourites{4, "padded", std::nullopt}));
}

}  // namespace
