/*
 * Exercises gzip compression of text and reading it back under a limit on the output size. Round
 * trips are checked both with the utility itself and with zlib directly. Damaged streams must end
 * in the utility's Error, and concatenated members are read as one text. The remaining tests use
 * GzipBomb to build streams whose real or claimed size goes past the limit, then look at the
 * buffer's capacity as well as the exception. Callers pass the limit on each call.
 */
#include "core/korvet/nsGZipUtility.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <zlib.h>

#include "support/InflateBomb.h"

namespace {

using Korvet::nsGZipUtility;
using Vantor::Tests::GzipBomb;

// 1 MiB, well above the ordinary texts here, so only the size tests reach it.
constexpr size_t kBound = 1u << 20;

TEST(GZipUtility, RoundTripsTextWithoutAddingAByteOrderMark) {
  // The three texts are an empty one, one with multi-byte characters and a long one that
  // compresses very well.
  for (const std::string& text : {std::string(), std::string("ファイルが見つかりません、リプレイ"), std::string(100000, 'x')}) {
    const auto bytes = nsGZipUtility::ComporessGZIP(text);
    ASSERT_TRUE(nsGZipUtility::isGZIP(bytes));
    EXPECT_EQ(nsGZipUtility::DeComporessGZIP(bytes, kBound), text);
    // The content itself starts with the text, not EF BB BF: check with zlib's own reader.
    std::vector<unsigned char> out(text.size() + 16);
    z_stream z{};
    // 31 is zlib's largest window, 15, plus 16, which tells it to expect a gzip header and
    // trailer.
    ASSERT_EQ(inflateInit2(&z, 31), Z_OK);
    z.next_in = const_cast<Bytef*>(bytes.data());
    z.avail_in = static_cast<uInt>(bytes.size());
    z.next_out = out.data();
    // The buffer has 16 bytes more than the text, so an added three-byte mark would still fit and
    // show up in total_out. For the empty text it also keeps the buffer from having no room at
    // all.
    z.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(inflate(&z, Z_FINISH), Z_STREAM_END);
    EXPECT_EQ(z.total_out, text.size());
    // The expectations above do not end the test when they fail, so the zlib state is released on
    // each pass.
    inflateEnd(&z);
  }
}

TEST(GZipUtility, DropsALeadingByteOrderMark) {
  const std::string text = "\xEF\xBB\xBF{\"a\":\"日本語\"}";
  // The mark is gone after a round trip, while the multi-byte text behind it stays unchanged.
  EXPECT_EQ(nsGZipUtility::DeComporessGZIP(nsGZipUtility::ComporessGZIP(text), kBound), "{\"a\":\"日本語\"}");
}

TEST(GZipUtility, IsGzipNeedsBothMagicBytes) {
  struct Case {
    std::vector<uint8_t> bytes;
    bool gzip;
  };
  // Two bytes are enough for a yes, so isGZIP looks only at the start and does not promise a
  // readable stream.
  const Case cases[] = {
      {{}, false}, {{0x1F}, false}, {{0x1F, 0x8B}, true}, {{0x1F, 0x8C}, false}, {{0x8B, 0x1F}, false}, {{0x1F, 0x8B, 0x08}, true},
  };
  for (const Case& c : cases) EXPECT_EQ(nsGZipUtility::isGZIP(c.bytes), c.gzip) << c.bytes.size();
}

TEST(GZipUtility, CorruptOrCutInputIsAnError) {
  const auto good = nsGZipUtility::ComporessGZIP("some text that is long enough to be cut in the middle");
  std::vector<uint8_t> flipped = good;
  flipped[good.size() / 2] ^= 0xFF;
  std::vector<uint8_t> trailer = good;
  // A gzip stream ends with four bytes of CRC and four bytes of length, so the fifth byte from the
  // end is the last one of the CRC.
  trailer[good.size() - 5] ^= 0x01;  // the stored CRC no longer matches
  // The two magic bytes alone pass isGZIP but hold no stream. The two cut versions lose half the
  // data and just the last byte of the length field.
  const std::vector<std::vector<uint8_t>> bad = {
      {},
      {0x1F, 0x8B},
      {'p', 'l', 'a', 'i', 'n'},
      std::vector<uint8_t>(good.begin(), good.begin() + static_cast<long>(good.size() / 2)),
      std::vector<uint8_t>(good.begin(), good.end() - 1),
      flipped,
      trailer,
  };
  for (size_t i = 0; i < bad.size(); ++i)
    EXPECT_THROW(nsGZipUtility::DeComporessGZIP(bad[i], kBound), nsGZipUtility::Error) << "case " << i;
}

TEST(GZipUtility, ReadsConcatenatedMembers) {
  auto bytes = nsGZipUtility::ComporessGZIP("abc");
  const auto more = nsGZipUtility::ComporessGZIP("def");
  // The two complete streams are simply joined, and the reader has to go on after the first
  // trailer.
  bytes.insert(bytes.end(), more.begin(), more.end());
  EXPECT_EQ(nsGZipUtility::DeComporessGZIP(bytes, kBound), "abcdef");
}

TEST(GZipUtility, InflationStopsAtTheBound) {
  struct Case {
    const char* name;
    size_t inflated;
    bool fits;
  };
  const Case cases[] = {
      {"one below", kBound - 1, true},
      {"exactly the bound", kBound, true},
      {"one past", kBound + 1, false},
      {"sixteen times past", kBound * 16, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The stream inflates to the given number of bytes and begins with head, so the first bytes
    // can be checked along with the size.
    const std::vector<uint8_t> gzip = GzipBomb(c.inflated, "head");
    std::string out;
    if (c.fits) {
      nsGZipUtility::Inflate(gzip, kBound, out);
      EXPECT_EQ(out.size(), c.inflated);
      EXPECT_EQ(out.substr(0, 4), "head");
    } else {
      EXPECT_THROW(nsGZipUtility::Inflate(gzip, kBound, out), nsGZipUtility::Error);
      // A failed call must not leave partial output behind for the caller to mistake for a result.
      EXPECT_TRUE(out.empty());
    }
    // This holds for success and failure alike: the buffer may have room for one byte past the
    // bound, but it must not grow with the size of the stream.
    EXPECT_LE(out.capacity(), kBound + 1);
  }
}

TEST(GZipUtility, ATrailerClaimingGigabytesReservesNothingPastTheBound) {
  // 4 GiB - 1 claimed, 16 MiB really inside, 64 KiB allowed.
  const std::vector<uint8_t> gzip = GzipBomb(16u << 20, {}, 0xFFFFFFFFu);
  // Makes sure the input itself is smaller than the bound, so the exception cannot be explained by
  // its compressed size.
  ASSERT_LT(gzip.size(), 64u << 10);
  constexpr size_t bound = 64u << 10;
  // The byte vector and the string are separate output types, so both are checked for the
  // exception and for their capacity.
  std::vector<uint8_t> bytes;
  EXPECT_THROW(nsGZipUtility::Inflate(gzip, bound, bytes), nsGZipUtility::Error);
  EXPECT_LE(bytes.capacity(), bound + 1);
  std::string text;
  EXPECT_THROW(nsGZipUtility::Inflate(gzip, bound, text), nsGZipUtility::Error);
  EXPECT_LE(text.capacity(), bound + 1);
  EXPECT_THROW(nsGZipUtility::DeComporessGZIP(gzip, bound), nsGZipUtility::Error);
  // A small stream whose trailer claims more is read by what it holds (and its size check fails).
  EXPECT_THROW(nsGZipUtility::DeComporessGZIP(GzipBomb(10, "x", 0xFFFFFFFFu), bound), nsGZipUtility::Error);
  // The same buffer then takes the next valid stream.
  nsGZipUtility::Inflate(nsGZipUtility::ComporessGZIP("next"), bound, bytes);
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "next");
}

TEST(GZipUtility, TheBoundCountsAllMembersTogether) {
  // The halves are 524289 and 524288 bytes. Each fits the bound alone, but together they make
  // 1048577, one more than kBound, so counting each member from zero would let them through.
  std::vector<uint8_t> gzip = GzipBomb(kBound / 2 + 1);
  const std::vector<uint8_t> second = GzipBomb(kBound / 2);
  gzip.insert(gzip.end(), second.begin(), second.end());
  EXPECT_THROW(nsGZipUtility::DeComporessGZIP(gzip, kBound), nsGZipUtility::Error);
  // Raising the bound by that one byte lets the same input pass, which shows that the limit is
  // exact.
  EXPECT_EQ(nsGZipUtility::DeComporessGZIP(gzip, kBound + 1).size(), kBound + 1);
}

}  // namespace
