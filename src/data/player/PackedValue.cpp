/*
 * Turns two records, the gacha notice list and the asset bundle list, into MessagePack maps and
 * back. Pack writes the keys in a fixed order; Unpack matches them by name, so it takes them in
 * any order. The helpers report bad data by SerializationError, which Unpack catches and turns
 * into nullopt, as it does for bytes left over after the map. A caller thus gets a whole record or
 * none.
 */
#include "data/player/PackedValue.h"

#include <bit>
#include <limits>
#include <string_view>

namespace Vantor::PackedValue {

namespace {

namespace mp = Vantor::MessagePack;
using detail::ReadKey;
using detail::Unreadable;

constexpr std::string_view kGachaIds = "showedNoticeCollaboGachaIds";

// The backing array as a growing list keeps it: empty, then 4, doubling.
size_t Capacity(size_t size) {
  // Handled apart because the formula below would give 4 for an empty list.
  if (size == 0) return 0;
  // Sizes 1 to 4 give 4, 5 gives 8 and 9 gives 16.
  return std::max<size_t>(4, std::bit_ceil(size));
}

// Three ids are written as four items, the last a 0, with "_size" and "_version" both 3. Only
// "_size" tells padding from ids, so it must be the true count. The map header must equal the
// number of keys written below it.
void WriteIdList(mp::Writer& w, const std::vector<int32_t>& ids) {
  const size_t capacity = Capacity(ids.size());
  w.WriteMapHeader(4);
  w.WriteString("_items");
  w.WriteArrayHeader(static_cast<uint32_t>(capacity));
  // Runs to the capacity, not the id count, because the array header has already promised that
  // many elements.
  for (size_t i = 0; i < capacity; ++i) w.WriteInt32(i < ids.size() ? ids[i] : 0);
  w.WriteString("_size");
  w.WriteInt32(static_cast<int32_t>(ids.size()));
  w.WriteString("_version");
  w.WriteInt32(static_cast<int32_t>(ids.size()));
  w.WriteString("_syncRoot");
  w.WriteNil();
}

// The first "_size" entries of "_items". A size outside the array would read past it: unreadable.
std::optional<std::vector<int32_t>> ReadIdList(mp::Reader& r) {
  // Nil gives no list at all, as opposed to an empty one; the caller decides what that means.
  if (r.TryReadNil()) return std::nullopt;
  mp::Reader::Level level(r);
  std::optional<std::vector<int32_t>> items;
  // Size and items are gathered first and compared after the loop, since "_size" may come before
  // "_items".
  int32_t size = 0;
  const uint32_t n = r.ReadMapHeader();
  for (uint32_t i = 0; i < n; ++i) {
    const std::string_view key = ReadKey(r);
    if (key == "_items") {
      detail::ReadMember(r, items);
    } else if (key == "_size") {
      size = r.ReadInt32();
    } else if (key == "_version") {
      (void)r.ReadInt32();
    } else if (key == "_syncRoot") {
      r.ReadNil();
    } else {
      Unreadable("a packed list entry names no field of the list");
    }
  }
  const size_t length = items ? items->size() : 0;
  // With four items, size 3 keeps the first three and size 5 is refused. Without items only 0
  // passes. The assign below relies on Unreadable not returning.
  if (size < 0 || static_cast<size_t>(size) > length) Unreadable("a packed list size outside its items");
  std::vector<int32_t> ids;
  if (items) ids.assign(items->begin(), items->begin() + size);
  return ids;
}

// Reads 64 bits so that the range can be tested before narrowing: 4294967295 passes, while -1 and
// 4294967296 throw.
uint32_t ReadUInt32(mp::Reader& r) {
  const int64_t v = r.ReadInt64();
  if (v < 0 || v > std::numeric_limits<uint32_t>::max())
    throw mp::SerializationError(mp::SerializationError::Kind::Overflow, "a packed value outside uint32");
  return static_cast<uint32_t>(v);
}

// The keys must match those in ReadFile, which refuses a name it doesn't know. "i" and "crc" go
// out as 64-bit integers because a uint32 above 2147483647 doesn't fit WriteInt32.
void WriteFile(mp::Writer& w, const nsAssetFileData& d) {
  w.WriteMapHeader(6);
  w.WriteString("n");
  w.WriteString(d.n);
  w.WriteString("t");
  w.WriteString(d.t);
  w.WriteString("i");
  w.WriteInt64(d.i);
  w.WriteString("crc");
  w.WriteInt64(d.crc);
  w.WriteString("s");
  w.WriteInt64(d.s);
  w.WriteString("c");
  w.WriteInt32(d.c);
}

// A text read as absent becomes an empty string, so the two can't be told apart afterwards.
std::string ReadText(mp::Reader& r) {
  std::optional<std::string> text;
  detail::ReadMember(r, text);
  return text.value_or(std::string());
}

nsAssetFileData ReadFile(mp::Reader& r) {
  mp::Reader::Level level(r);
  nsAssetFileData d;
  d.c = 0;  // as made without initialisers
  const uint32_t n = r.ReadMapHeader();
  // An absent key leaves its member as initialised, and a repeated key overwrites the earlier
  // value.
  for (uint32_t i = 0; i < n; ++i) {
    const std::string_view key = ReadKey(r);
    if (key == "n") d.n = ReadText(r);
    else if (key == "t") d.t = ReadText(r);
    else if (key == "i") d.i = ReadUInt32(r);
    else if (key == "crc") d.crc = ReadUInt32(r);
    else if (key == "s") d.s = r.ReadInt64();
    else if (key == "c") d.c = r.ReadInt32();
    else Unreadable("a packed entry names no field of the bundle record");
  }
  return d;
}

}  // namespace

template <>
std::vector<uint8_t> Pack<PlayerLocalData::GachaProgressData>(const PlayerLocalData::GachaProgressData& record) {
  mp::Writer w;
  w.WriteMapHeader(1);
  w.WriteString(kGachaIds);
  if (record.showedNoticeCollaboGachaIds) {
    WriteIdList(w, *record.showedNoticeCollaboGachaIds);
  } else {
    // The key is still written, since the header promised one entry. Unpack turns this nil into an
    // empty list, so a missing list doesn't survive a round trip.
    w.WriteNil();
  }
  return w.Take();
}

template <>
std::optional<PlayerLocalData::GachaProgressData> Unpack<PlayerLocalData::GachaProgressData>(
    std::span<const uint8_t> bytes) {
  try {
    mp::Reader r(bytes);
    PlayerLocalData::GachaProgressData out;
    // Drops the default empty list, so an absent key and a stored nil both reach the emplace
    // below.
    out.showedNoticeCollaboGachaIds.reset();
    const uint32_t n = r.ReadMapHeader();
    for (uint32_t i = 0; i < n; ++i) {
      if (ReadKey(r) != kGachaIds) Unreadable("a packed entry names no field of the record");
      out.showedNoticeCollaboGachaIds = ReadIdList(r);
    }
    // Bytes after the map mean the input isn't exactly one record, so it is rejected even though
    // the map itself was readable.
    if (!r.AtEnd()) return std::nullopt;
    // The pack store looks ids up in the list; a value stored without one starts empty.
    if (!out.showedNoticeCollaboGachaIds) out.showedNoticeCollaboGachaIds.emplace();
    return out;
  } catch (const mp::SerializationError&) {
    return std::nullopt;
  }
}

template <>
std::vector<uint8_t> Pack<nsAssetFileDataCollection>(const nsAssetFileDataCollection& record) {
  mp::Writer w;
  w.WriteMapHeader(2);
  w.WriteString("buildId");
  w.WriteInt64(record.buildId);
  w.WriteString("bundles");
  // Bundles keep their order, and the count must go before the entries.
  w.WriteArrayHeader(static_cast<uint32_t>(record.bundles.size()));
  for (const nsAssetFileData& d : record.bundles) WriteFile(w, d);
  return w.Take();
}

template <>
std::optional<nsAssetFileDataCollection> Unpack<nsAssetFileDataCollection>(std::span<const uint8_t> bytes) {
  try {
    mp::Reader r(bytes);
    nsAssetFileDataCollection out;
    const uint32_t n = r.ReadMapHeader();
    for (uint32_t i = 0; i < n; ++i) {
      const std::string_view key = ReadKey(r);
      if (key == "buildId") {
        out.buildId = ReadUInt32(r);
      } else if (key == "bundles") {
        // Makes a repeated "bundles" key replace the earlier list rather than add to it. A nil
        // then leaves the list empty and moves on to the next key.
        out.bundles.clear();
        if (r.TryReadNil()) continue;
        mp::Reader::Level level(r);
        const uint32_t count = r.ReadArrayHeader();
        out.bundles.reserve(count);
        for (uint32_t k = 0; k < count; ++k) out.bundles.push_back(ReadFile(r));
      } else {
        Unreadable("a packed entry names no field of the list");
      }
    }
    if (!r.AtEnd()) return std::nullopt;
    return out;
  } catch (const mp::SerializationError&) {
    // A failure in one bundle discards the whole collection, including the entries already read.
    return std::nullopt;
  }
}

}  // namespace Vantor::PackedValue
