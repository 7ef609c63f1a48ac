/*
 * Checks the helpers that hash, checksum and delete files, and the checksum taken over whole
 * objects. File tests run in a fixture that makes a fresh temporary directory for each test and
 * removes it afterwards. Expected values are known digests or come from zlib's crc32, so the
 * helpers are not compared with themselves alone. The object tests need no files: they serialize
 * Leaf and Settings through their Fields() tables and compare checksums of the resulting bytes.
 */
#include "core/korvet/ext/nsUtilityFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <zlib.h>

namespace {

namespace fs = std::filesystem;

class UtilityFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the trailing X characters in the buffer it is given, so the template must
    // be a writable string; afterwards tmpl holds the path of the new directory.
    std::string tmpl = (fs::temp_directory_path() / "utilfile-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dir = tmpl;
  }
  void TearDown() override { fs::remove_all(dir); }

  std::string Write(const std::string& name, const std::string& content) {
    const fs::path p = dir / name;
    // The temporary stream closes at the end of this statement, so the content is on disk before
    // the path is returned. Writing a name again replaces the old content, which the MD5 cases
    // rely on when they reuse "f".
    std::ofstream(p, std::ios::binary) << content;
    return p.string();
  }

  fs::path dir;
};

std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

TEST_F(UtilityFile, Md5OfKnownVectors) {
  struct Case {
    std::string content;
    const char* md5;
  };
  const Case cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
  };
  for (const Case& c : cases) {
    // A preset text makes a helper that returns true without writing its output fail.
    std::string hash = "unchanged";
    EXPECT_TRUE(Korvet::GetHashFromFile(Write("f", c.content), hash));
    EXPECT_EQ(hash, c.md5);
  }
}

TEST_F(UtilityFile, Crc32OfKnownVectorAndOfFilesLongerThanOneBlock) {
  // Starting at 7 shows that the output argument is overwritten and does not serve as a seed for
  // the checksum.
  uint32_t crc = 7;
  EXPECT_TRUE(Korvet::GetCRCFromFile(Write("check", "123456789"), crc));
  EXPECT_EQ(crc, 0xCBF43926u);

  // 12305 bytes end in a rest of 17 after three times 4096, so code that hashed a full buffer
  // after a short last read would get a different result.
  std::string big(4096 * 3 + 17, '\0');
  for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 31 + 7);
  EXPECT_TRUE(Korvet::GetCRCFromFile(Write("big", big), crc));
  EXPECT_EQ(crc, crc32(0, reinterpret_cast<const Bytef*>(big.data()), static_cast<uInt>(big.size())));
  EXPECT_TRUE(Korvet::GetCRCFromFile(Write("empty", ""), crc));
  EXPECT_EQ(crc, 0u);
}

TEST(UtilityCrc, ContinuingEqualsOnePass) {
  const auto all = Bytes("123456789");
  // The cuts run from 0 to 9 inclusive, so an empty head and an empty tail are covered too. At cut
  // 4 the checksum of "1234" seeds the one over "56789".
  for (size_t cut = 0; cut <= all.size(); ++cut) {
    const std::vector<uint8_t> head(all.begin(), all.begin() + static_cast<long>(cut));
    const std::vector<uint8_t> tail(all.begin() + static_cast<long>(cut), all.end());
    EXPECT_EQ(Korvet::Crc32(tail, Korvet::Crc32(head)), 0xCBF43926u) << cut;
  }
}

TEST_F(UtilityFile, UnreadableFileThrowsAndLeavesOutputsUnchanged) {
  // Two kinds of failure: a path that does not exist, and a directory, which can exist and still
  // not be read as a file. Both outputs must keep their old values when the call throws.
  for (const fs::path& p : {dir / "missing", dir}) {
    std::string hash = "before";
    uint32_t crc = 1234;
    EXPECT_THROW(Korvet::GetHashFromFile(p.string(), hash), fs::filesystem_error) << p;
    EXPECT_THROW(Korvet::GetCRCFromFile(p.string(), crc), fs::filesystem_error) << p;
    EXPECT_EQ(hash, "before");
    EXPECT_EQ(crc, 1234u);
  }
}

TEST_F(UtilityFile, SafeDeleteRemovesOnlyAnExistingFile) {
  const std::string file = Write("victim", "x");
  Korvet::SafeDelete(file);
  EXPECT_FALSE(fs::exists(file));
  EXPECT_NO_THROW(Korvet::SafeDelete(file));              // nothing there
  // The folder is empty by now, so a plain remove would succeed on it; that it still exists
  // afterwards shows that the helper checks for a file.
  EXPECT_NO_THROW(Korvet::SafeDelete(dir.string()));      // a folder is not a file
  EXPECT_TRUE(fs::exists(dir));
}

struct Leaf {
  int32_t v = 0;
  std::optional<std::string> s;
  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<Leaf>(Field("v", &Leaf::v), Field("s", &Leaf::s));
  }
};

struct Settings {
  int32_t volume = 0;
  double rate = 0;
  bool flag = false;
  std::optional<std::string> name;
  std::optional<std::vector<std::optional<Leaf>>> leaves;
  // Two pointers of one type can aim at the same Leaf, which lets the test tell shared from merely
  // equal objects.
  std::shared_ptr<Leaf> a, b;
  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<Settings>(Field("volume", &Settings::volume), Field("rate", &Settings::rate),
                                Field("flag", &Settings::flag), Field("name", &Settings::name),
                                Field("leaves", &Settings::leaves), Field("a", &Settings::a), Field("b", &Settings::b));
  }
};

TEST(UtilityCalcCRC, EqualStatesAgreeAndEveryChangeShows) {
  // Builds a new state on every call. Copies of one Settings would share the Leaf behind a and b,
  // so an edit made through the pointer would leak into later cases.
  const auto make = [] {
    Settings s;
    s.volume = 3;
    s.rate = 0.5;
    s.name = "n";
    s.leaves = std::vector<std::optional<Leaf>>{Leaf{1, "x"}};
    s.a = std::make_shared<Leaf>(Leaf{2, std::nullopt});
    s.b = s.a;
    return s;
  };
  const uint32_t base = Korvet::CalcCRC(make());
  EXPECT_EQ(Korvet::CalcCRC(make()), base);

  // Each entry makes one change to a fresh state, so a checksum that still equals the base points
  // at the one member or relation that was missed.
  const std::vector<void (*)(Settings&)> edits = {
      [](Settings& s) { s.volume = 4; },
      [](Settings& s) { s.rate = -0.5; },
      [](Settings& s) { s.flag = true; },
      [](Settings& s) { s.name = ""; },           // empty is not absent
      [](Settings& s) { s.name.reset(); },
      [](Settings& s) { (*s.leaves)[0]->s = "y"; },  // nested record
      [](Settings& s) { s.leaves->push_back(std::nullopt); },
      [](Settings& s) { s.a->v = 9; },             // reached through the pointer
      [](Settings& s) { s.b = std::make_shared<Leaf>(*s.a); },  // same values, no longer shared
      [](Settings& s) { s.b = nullptr; },
  };
  for (size_t i = 0; i < edits.size(); ++i) {
    Settings s = make();
    edits[i](s);
    EXPECT_NE(Korvet::CalcCRC(s), base) << "edit " << i;
  }
}

TEST(UtilityCalcCRC, ContinuesFromTheGivenValue) {
  Leaf leaf{5, "five"};
  // The object checksum is defined by its serialized bytes, and the second argument of CalcCRC
  // plays the part of the running value in zlib's crc32.
  const auto bytes = Korvet::GraphSerializer::Serialize(leaf);
  EXPECT_EQ(Korvet::CalcCRC(leaf), Korvet::Crc32(bytes));
  EXPECT_EQ(Korvet::CalcCRC(leaf, 0xCBF43926u), crc32(0xCBF43926u, bytes.data(), static_cast<uInt>(bytes.size())));
}

}  // namespace
