#pragma once

// Checks shared by the master record tests: a record type's table reads as an array with nil rows, a record
// that no table holds has no array row, and the open-window test of the records that have one.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "data/RecordFixture.h"
#include "core/korvet/SerializationError.h"

namespace Vantor::Tests {

// A table arrives as an array whose rows may be nil, and writes the same bytes again.
template <class R>
void ExpectTableReads(const char* name) {
  Json table = Json::array({LoadRecordRow(name), nullptr});
  std::vector<std::shared_ptr<R>> rows;
  ASSERT_NO_THROW(rows = ReadRow<std::vector<std::shared_ptr<R>>>(table)) << name;
  ASSERT_EQ(rows.size(), 2u) << name;
  EXPECT_NE(rows[0], nullptr) << name;
  EXPECT_EQ(rows[1], nullptr) << name;
  EXPECT_EQ(HexBytes(Serializer::Serialize(rows)), HexBytes(PackRow(table))) << name;
}

// A record that no table holds reads on its own, but the registry does not answer an array of it.
template <class R>
void ExpectRecordWithoutTable(const char* name) {
  EXPECT_NO_THROW((void)ReadRow<R>(LoadRecordRow(name))) << name;
  try {
    (void)ReadRow<std::vector<std::shared_ptr<R>>>(Json::array({LoadRecordRow(name)}));
    ADD_FAILURE() << name << ": an array of it should have no formatter";
  } catch (const MessagePack::SerializationError& e) {
    EXPECT_EQ(e.kind(), MessagePack::SerializationError::Kind::NoFormatter) << name << ": " << e.what();
  }
}

// The open-window test of a record with start_at and end_at members: both ends inclusive, 0 an open end.
template <class R>
void ExpectIsOpenedTable(const char* name) {
  struct Case {
    const char* what;
    int64_t start_at, end_at, t;
    bool open;
  };
  const int64_t start = 1735689600, end = 4102444800;  // the end lies beyond 32 bits
  const std::vector<Case> cases = {
      {"at start", start, end, start, true},
      {"at end", start, end, end, true},
      {"inside", start, end, start + 1, true},
      {"one second early", start, end, start - 1, false},
      {"one second late", start, end, end + 1, false},
      {"both open, t 0", 0, 0, 0, true},
      {"both open, t early", 0, 0, 1, true},
      {"both open, t late", 0, 0, INT64_MAX, true},
      {"both open, t negative", 0, 0, -5, true},
      {"start after t, end open", start, 0, start - 1, false},
      {"start reached, end open", start, 0, INT64_MAX, true},
      {"start open, before end", 0, end, -5, true},
      {"start open, past end", 0, end, end + 1, false},
      {"signed: negative start", -100, 100, -100, true},
      {"signed: before negative start", -100, 100, -101, false},
  };
  for (const Case& c : cases) {
    R record;
    record.start_at = c.start_at;
    record.end_at = c.end_at;
    EXPECT_EQ(record.IsOpened(c.t), c.open) << name << ": " << c.what;
  }
}

// A record whose window keys are "s" and "e": those fill the window; the store records' "sa" and "ea" do not.
template <class R>
void ExpectWindowFromShortKeys(const char* name) {
  Json row = LoadRecordRow(name);
  ASSERT_TRUE(row.contains("s") && row.contains("e")) << name;
  const int64_t start = row["s"].get<int64_t>(), end = row["e"].get<int64_t>();
  const R read = ReadRow<R>(row);
  EXPECT_EQ(read.start_at, start) << name;
  EXPECT_EQ(read.end_at, end) << name;

  Json other = row;
  other.erase("s");
  other.erase("e");
  other["sa"] = start;
  other["ea"] = end;
  const R misread = ReadRow<R>(other);
  EXPECT_EQ(misread.start_at, 0) << name;
  EXPECT_EQ(misread.end_at, 0) << name;
  EXPECT_EQ(misread.id, read.id) << name << ": the unknown keys are skipped, the rest still read";
}

}  // namespace Vantor::Tests
