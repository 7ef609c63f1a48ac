#pragma once
// The local store's packed form of a record: one MessagePack map, one entry per field in declaration order,
// keyed by the field's name (the record's table keys). Reading is strict: a field missing from the map
// stays 0, false or null, while an entry naming no field, a value of the wrong kind or bytes after the map
// make the whole value unreadable (std::nullopt).

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "assets/nsAssetFileDataCollection.h"
#include "data/player/GachaProgressData.h"
#include "core/korvet/FieldTable.h"
#include "net/msgpack/Reader.h"
#include "core/korvet/SerializationError.h"
#include "net/msgpack/Writer.h"


namespace Vantor::PackedValue {

namespace detail {

namespace mp = Vantor::MessagePack;

template <class Row>
struct IsFieldRow : std::false_type {};
template <class C, class M>
struct IsFieldRow<mp::FieldRow<C, M>> : std::true_type {};

template <class T>
void WriteRecord(mp::Writer& w, const T& record);

template <class M>
void WriteMember(mp::Writer& w, const M& v) {
  if constexpr (std::is_same_v<M, int32_t>) {
    w.WriteInt32(v);
  } else if constexpr (std::is_same_v<M, int64_t>) {
    w.WriteInt64(v);
  } else if constexpr (std::is_same_v<M, bool>) {
    w.WriteBool(v);
  } else if constexpr (std::is_same_v<M, double>) {
    w.WriteDouble(v);
  } else if constexpr (std::is_enum_v<M>) {
    w.WriteInt32(static_cast<int32_t>(v));
  } else if constexpr (mp::detail::IsOptional<M>::value || mp::detail::IsShared<M>::value) {
    if (!v) {
      w.WriteNil();
      return;
    }
    using X = std::remove_cvref_t<decltype(*v)>;
    if constexpr (std::is_same_v<X, std::string>) {
      w.WriteString(*v);
    } else if constexpr (std::is_same_v<X, std::vector<uint8_t>>) {
      w.WriteBin(*v);
    } else if constexpr (mp::detail::IsVector<X>::value) {
      w.WriteArrayHeader(static_cast<uint32_t>(v->size()));
      for (const auto& item : *v) WriteMember(w, item);
    } else {
      WriteRecord(w, *v);
    }
  } else {
    static_assert(sizeof(M) == 0, "no packed form for this member type");
  }
}

template <class T>
constexpr uint32_t StoredRowCount() {
  uint32_t n = 0;
  mp::VisitFields<T>([&](const auto& row) {
    if constexpr (IsFieldRow<std::remove_cvref_t<decltype(row)>>::value) ++n;
  });
  return n;
}

template <class T>
void WriteRecord(mp::Writer& w, const T& record) {
  w.WriteMapHeader(StoredRowCount<T>());
  mp::VisitFields<T>([&](const auto& row) {
    if constexpr (IsFieldRow<std::remove_cvref_t<decltype(row)>>::value) {
      w.WriteString(row.key);
      WriteMember(w, row.Get(record));
    }
  });
}

// Every failure below is a SerializationError, caught once at the top.
[[noreturn]] inline void Unreadable(const char* what) {
  throw mp::SerializationError(mp::SerializationError::Kind::InvalidOperation, what);
}

inline std::string_view ReadKey(mp::Reader& r) {
  const auto bytes = r.ReadStringBytes();
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

template <class T>
void ReadRecord(mp::Reader& r, T& out);

template <class M>
void ReadMember(mp::Reader& r, M& v) {
  if constexpr (std::is_same_v<M, int32_t>) {
    v = r.ReadInt32();
  } else if constexpr (std::is_same_v<M, int64_t>) {
    v = r.ReadInt64();
  } else if constexpr (std::is_same_v<M, bool>) {
    v = r.ReadBool();
  } else if constexpr (std::is_same_v<M, double>) {
    v = r.ReadDouble();
  } else if constexpr (std::is_enum_v<M>) {
    v = static_cast<M>(r.ReadInt32());
  } else if constexpr (mp::detail::IsOptional<M>::value || mp::detail::IsShared<M>::value) {
    if (r.TryReadNil()) {
      v = M{};
      return;
    }
    using X = std::remove_cvref_t<decltype(*v)>;
    X x{};
    if constexpr (std::is_same_v<X, std::string>) {
      const auto bytes = r.ReadStringBytes();
      x.assign(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    } else if constexpr (std::is_same_v<X, std::vector<uint8_t>>) {
      const auto bytes = r.ReadBinBytes();
      x.assign(bytes.begin(), bytes.end());
    } else if constexpr (mp::detail::IsVector<X>::value) {
      mp::Reader::Level level(r);
      const uint32_t n = r.ReadArrayHeader();
      x.resize(n);
      for (auto& item : x) ReadMember(r, item);
    } else {
      ReadRecord(r, x);
    }
    if constexpr (mp::detail::IsShared<M>::value) {
      v = std::make_shared<X>(std::move(x));
    } else {
      v = std::move(x);
    }
  } else {
    static_assert(sizeof(M) == 0, "no packed form for this member type");
  }
}

// The record starts with every field zero, false or null, as if made without its initialisers.
template <class T>
void ReadRecord(mp::Reader& r, T& out) {
  mp::Reader::Level level(r);
  mp::VisitFields<T>([&](const auto& row) {
    using Row = std::remove_cvref_t<decltype(row)>;
    if constexpr (IsFieldRow<Row>::value) row.Set(out, typename Row::Value{});
  });
  const uint32_t n = r.ReadMapHeader();
  for (uint32_t i = 0; i < n; ++i) {
    const std::string_view key = ReadKey(r);
    bool known = false;
    mp::VisitFields<T>([&](const auto& row) {
      using Row = std::remove_cvref_t<decltype(row)>;
      if constexpr (IsFieldRow<Row>::value) {
        if (known || row.key != key) return;
        known = true;
        typename Row::Value value{};
        ReadMember(r, value);
        row.Set(out, std::move(value));
      }
    });
    if (!known) Unreadable("a packed entry names no field of the record");
  }
}

}  // namespace detail

template <class T>
std::vector<uint8_t> Pack(const T& record) {
  MessagePack::Writer w;
  detail::WriteRecord(w, record);
  return w.Take();
}

template <class T>
std::optional<T> Unpack(std::span<const uint8_t> bytes) {
  try {
    MessagePack::Reader r(bytes);
    T out{};
    detail::ReadRecord(r, out);
    if (!r.AtEnd()) return std::nullopt;
    return out;
  } catch (const MessagePack::SerializationError&) {
    return std::nullopt;
  }
}

// The gacha list is stored as the list's own state: {"_items", "_size", "_version", "_syncRoot"}.
template <>
std::vector<uint8_t> Pack<PlayerLocalData::GachaProgressData>(const PlayerLocalData::GachaProgressData& record);
template <>
std::optional<PlayerLocalData::GachaProgressData> Unpack<PlayerLocalData::GachaProgressData>(
    std::span<const uint8_t> bytes);

// The saved download progress: build ids and CRCs as unsigned 32-bit numbers.
template <>
std::vector<uint8_t> Pack<nsAssetFileDataCollection>(const nsAssetFileDataCollection& record);
template <>
std::optional<nsAssetFileDataCollection> Unpack<nsAssetFileDataCollection>(std::span<const uint8_t> bytes);

}  // namespace Vantor::PackedValue
