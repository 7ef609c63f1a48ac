/*
 * Turns a record graph into bytes and back by a walk resolved at compile time. Writer and Reader
 * mirror each other branch for branch: Value picks rows or a single member, Member dispatches on
 * the exact type, and Rows, Shared and Union recurse into it. The bytes hold no names or types, so
 * both sides must use the same T and the same table order. Shared objects are matched by number
 * alone, so the Reader must list objects in exactly the order the Writer numbered them. Any change
 * to one side's form needs the same change on the other.
 */
#pragma once
// A complete in-memory byte form of a record graph, for deep copies and change checksums. It walks the
// records' field tables (the same tables the MessagePack codec reads), so nothing is written per record.
//
// Form, little-endian, no keys (both sides know the type):
//   int32 / enum: 4 bytes; int64: 8; bool: 1; double: its 8 IEEE bytes;
//   text, bytes, array: 0 for absent, else 1, a 32-bit count and the items (a plain text or array is
//     always present);
//   RawValue: a 32-bit length and the bytes;
//   std::optional<R>: 0, or 1 and R's rows in table order;
//   std::shared_ptr<R>: 0 for null, 1 and R's rows on the first visit of an object, 2 and a 32-bit
//     number (order of first visits) for every later visit, so shared and cyclic references survive;
//   a union pointer: 0, or 3, the case key and the case's pointer form.
// Computed rows (getters) are not state and are skipped.

#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "core/korvet/FieldTable.h"
#include "core/korvet/SerializationError.h"

namespace Korvet {

namespace graph_detail {

namespace mp = Vantor::MessagePack;

// Tells computed rows from stored ones at compile time. Both Rows methods test it, since a row
// skipped on one side only would shift every byte after it.
template <class Row>
struct IsGetterRow : std::false_type {};
template <class C, class R>
struct IsGetterRow<mp::GetterRow<C, R>> : std::true_type {};

// Serves one graph. Objects are recognised by address, so the graph must stay alive and unchanged
// while it is written.
class Writer {
 public:
  template <class T>
  void Value(const T& value) {
    // A record passed directly gets no tag and no number. If the graph points back to it, the
    // first such pointer writes it again in full as a numbered object; pass a std::shared_ptr to
    // keep the root's identity.
    if constexpr (mp::HasFieldTable<T>) {
      Rows(value);
    } else {
      Member(value);
    }
  }

  std::vector<uint8_t> Take() { return std::move(bytes_); }

 private:
  void Byte(uint8_t b) { bytes_.push_back(b); }
  template <class I>
  void Fixed(I v) {
    using U = std::make_unsigned_t<I>;
    U u = static_cast<U>(v);
    // Shifting instead of copying memory makes the order independent of the machine: uint32_t
    // 0x01020304 becomes 04 03 02 01.
    for (size_t i = 0; i < sizeof(U); ++i) bytes_.push_back(static_cast<uint8_t>(u >> (8 * i)));
  }
  void Count(size_t n) {
    // Counts are stored in 32 bits; a larger one throws here rather than being cut to its low
    // bits.
    if (n > UINT32_MAX) throw mp::SerializationError(mp::SerializationError::Kind::Overflow, "too many items to serialise");
    Fixed<uint32_t>(static_cast<uint32_t>(n));
  }
  void Raw(const void* data, size_t n) {
    Count(n);
    const auto* p = static_cast<const uint8_t*>(data);
    bytes_.insert(bytes_.end(), p, p + n);
  }

  template <class R>
  void Rows(const R& record) {
    constexpr auto table = R::Fields();
    // The fold over the comma operator runs left to right, so table order is byte order.
    // Reordering rows changes the form.
    mp::FlatApply(
        [&](const auto&... row) {
          (
              [&] {
                if constexpr (!IsGetterRow<std::remove_cvref_t<decltype(row)>>::value) Member(row.Get(record));
              }(),
              ...);
        },
        table.rows);
  }

  // A type outside these branches fails to compile. That includes a plain std::vector<uint8_t>,
  // which is accepted only inside std::optional.
  template <class M>
  void Member(const M& v) {
    if constexpr (std::is_same_v<M, int32_t>) {
      Fixed(v);
    } else if constexpr (std::is_same_v<M, int64_t>) {
      Fixed(v);
    } else if constexpr (std::is_same_v<M, bool>) {
      Byte(v ? 1 : 0);
    } else if constexpr (std::is_same_v<M, double>) {
      uint64_t bits;
      // Copies the bit pattern, so -0.0 and NaN payloads survive unchanged.
      std::memcpy(&bits, &v, sizeof bits);
      Fixed(bits);
    } else if constexpr (std::is_enum_v<M>) {
      Fixed(static_cast<int32_t>(v));
    } else if constexpr (std::is_same_v<M, mp::RawValue>) {
      Raw(v.bytes.data(), v.bytes.size());
    } else if constexpr (mp::detail::IsOptional<M>::value) {
      using X = typename M::value_type;
      if (!v) {
        Byte(0);
        return;
      }
      // For example, an optional text "ab" takes 7 bytes: 01, then 02 00 00 00, then 61 62. An
      // absent one is the single byte 00, and so stays distinct from a present empty text.
      Byte(1);
      if constexpr (std::is_same_v<X, std::string>) {
        Raw(v->data(), v->size());
      } else if constexpr (std::is_same_v<X, std::vector<uint8_t>>) {
        Raw(v->data(), v->size());
      } else if constexpr (mp::detail::IsVector<X>::value) {
        Count(v->size());
        for (const auto& item : *v) Member(item);
      } else {
        Rows(*v);
      }
    } else if constexpr (mp::detail::IsShared<M>::value) {
      using X = typename M::element_type;
      if (!v) {
        Byte(0);
        return;
      }
      // A union pointer's static type is only the base, so the concrete case must be found and
      // recorded before its rows can be written.
      if constexpr (mp::UnionBase<X>) {
        Union<X>(v, std::make_index_sequence<std::tuple_size_v<typename mp::UnionOf<X>::Cases>>{});
      } else {
        Shared(v);
      }
    } else if constexpr (std::is_same_v<M, std::string>) {
      // A plain text or array is a present one.
      Byte(1);
      Raw(v.data(), v.size());
    } else if constexpr (mp::detail::IsVector<M>::value && !std::is_same_v<M, std::vector<uint8_t>>) {
      Byte(1);
      Count(v.size());
      for (const auto& item : v) Member(item);
    } else {
      static_assert(sizeof(M) == 0, "not a record member type");
    }
  }

  template <class X>
  void Shared(const std::shared_ptr<X>& v) {
    // The type is part of the key because an object and its first member can share one address and
    // still be two objects.
    const Key key{static_cast<const void*>(v.get()), std::type_index(typeid(X))};
    auto found = seen_.find(key);
    if (found != seen_.end()) {
      Byte(2);
      Fixed<uint32_t>(found->second);
      return;
    }
    // Entered before the rows are written, so a cycle ends in a back reference instead of endless
    // recursion. The number is the map's size before the insertion: in A -> B -> A, A gets 0, B
    // gets 1, and the pointer back to A is written as 02 00 00 00 00.
    seen_.emplace(key, static_cast<uint32_t>(seen_.size()));
    Byte(1);
    Rows(*v);
  }

  template <class U, size_t... I>
  void Union(const std::shared_ptr<U>& v, std::index_sequence<I...>) {
    using Cases = typename mp::UnionOf<U>::Cases;
    // Needs a non-null pointer, which Member has checked. The match below is on the exact type, so
    // a class derived from a case does not count as that case.
    const std::type_info& type = typeid(*v);
    bool done = false;
    (
        [&] {
          using Case = std::tuple_element_t<I, Cases>;
          if (done || type != typeid(typename Case::Type)) return;
          done = true;
          Byte(3);
          Fixed<int32_t>(Case::kKey);
          // Goes through Shared with the case's own type, so an object reached both as a union and
          // as a plain pointer to its case has one number. A repeated visit still writes the key:
          // 03, four key bytes, 02, four number bytes.
          Shared(std::static_pointer_cast<typename Case::Type>(v));
        }(),
        ...);
    if (!done)
      throw mp::SerializationError(mp::SerializationError::Kind::NoFormatter,
                                   "the object is not a case of the union " + std::string(mp::UnionOf<U>::kTypeName));
  }

  using Key = std::pair<const void*, std::type_index>;
  std::vector<uint8_t> bytes_;
  std::map<Key, uint32_t> seen_;
};

// Reads from a view and does not copy it; the bytes must outlive the reader.
class Reader {
 public:
  explicit Reader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  template <class T>
  void Value(T& out) {
    if constexpr (mp::HasFieldTable<T>) {
      Rows(out);
    } else {
      Member(out);
    }
  }

  bool AtEnd() const { return pos_ == bytes_.size(); }

 private:
  [[noreturn]] static void Fail(mp::SerializationError::Kind kind, const char* what) {
    throw mp::SerializationError(kind, what);
  }
  void Need(size_t n) const {
    // Every advance of pos_ follows a Need, so pos_ never passes the end and the subtraction
    // cannot wrap. Adding n to pos_ instead could overflow.
    if (bytes_.size() - pos_ < n) Fail(mp::SerializationError::Kind::EndOfInput, "the object graph bytes end early");
  }
  uint8_t Byte() {
    Need(1);
    return bytes_[pos_++];
  }
  template <class I>
  I Fixed() {
    using U = std::make_unsigned_t<I>;
    Need(sizeof(U));
    U u = 0;
    for (size_t i = 0; i < sizeof(U); ++i) u |= static_cast<U>(static_cast<U>(bytes_[pos_ + i]) << (8 * i));
    pos_ += sizeof(U);
    return static_cast<I>(u);
  }
  size_t Count() { return Fixed<uint32_t>(); }
  template <class C>
  void Raw(C& out) {
    const size_t n = Count();
    Need(n);
    out.assign(bytes_.begin() + pos_, bytes_.begin() + pos_ + n);
    pos_ += n;
  }
  // Reads a tag, where max is the highest one allowed at that place: 1 for presence, 2 for a
  // pointer, 3 for a union pointer.
  uint8_t Tag(uint8_t max) {
    const uint8_t t = Byte();
    if (t > max) Fail(mp::SerializationError::Kind::WrongType, "unknown tag in the object graph bytes");
    return t;
  }

  template <class R>
  void Rows(R& record) {
    constexpr auto table = R::Fields();
    mp::FlatApply(
        [&](const auto&... row) {
          (
              [&] {
                using Row = std::remove_cvref_t<decltype(row)>;
                if constexpr (!IsGetterRow<Row>::value) Member(record.*(row.member));
              }(),
              ...);
        },
        table.rows);
  }

  template <class M>
  void Member(M& v) {
    if constexpr (std::is_same_v<M, int32_t> || std::is_same_v<M, int64_t>) {
      v = Fixed<M>();
    } else if constexpr (std::is_same_v<M, bool>) {
      v = Tag(1) != 0;
    } else if constexpr (std::is_same_v<M, double>) {
      const uint64_t bits = Fixed<uint64_t>();
      std::memcpy(&v, &bits, sizeof bits);
    } else if constexpr (std::is_enum_v<M>) {
      v = static_cast<M>(Fixed<int32_t>());
    } else if constexpr (std::is_same_v<M, mp::RawValue>) {
      Raw(v.bytes);
    } else if constexpr (mp::detail::IsOptional<M>::value) {
      using X = typename M::value_type;
      if (Tag(1) == 0) {
        v.reset();
        return;
      }
      // Filled aside and moved in at the end, so an exception while reading leaves the optional's
      // previous value in place.
      X x{};
      if constexpr (std::is_same_v<X, std::string> || std::is_same_v<X, std::vector<uint8_t>>) {
        Raw(x);
      } else if constexpr (mp::detail::IsVector<X>::value) {
        const size_t n = Count();
        Need(n);  // every item takes at least one byte
        x.resize(n);
        for (auto& item : x) Member(item);
      } else {
        Rows(x);
      }
      v = std::move(x);
    } else if constexpr (mp::detail::IsShared<M>::value) {
      using X = typename M::element_type;
      if constexpr (mp::UnionBase<X>) {
        const uint8_t t = Tag(3);
        if (t == 0) {
          v = nullptr;
          return;
        }
        // Tags 1 and 2 pass the range check above but belong after the case key, never in its
        // place.
        if (t != 3) Fail(mp::SerializationError::Kind::WrongType, "a union pointer without its case");
        Union<X>(v, Fixed<int32_t>(), std::make_index_sequence<std::tuple_size_v<typename mp::UnionOf<X>::Cases>>{});
      } else {
        Shared(v, Tag(2));
      }
    } else if constexpr (std::is_same_v<M, std::string>) {
      v.clear();
      if (Tag(1) != 0) Raw(v);
    } else if constexpr (mp::detail::IsVector<M>::value && !std::is_same_v<M, std::vector<uint8_t>>) {
      v.clear();
      if (Tag(1) == 0) return;
      const size_t n = Count();
      // Bounds the count before memory is taken: a count of 1000 with 10 bytes left throws here,
      // before the resize.
      Need(n);
      v.resize(n);
      for (auto& item : v) Member(item);
    } else {
      static_assert(sizeof(M) == 0, "not a record member type");
    }
  }

  template <class X>
  void Shared(std::shared_ptr<X>& v, uint8_t tag) {
    if (tag == 0) {
      v = nullptr;
    } else if (tag == 1) {
      auto made = std::make_shared<X>();
      // Listed before its rows are read, so a cycle back to it finds it.
      objects_.push_back({made, std::type_index(typeid(X))});
      // Fills the listed object in place. Back references met meanwhile point to an object whose
      // later rows are not read yet; it is complete once this returns.
      Rows(*made);
      v = std::move(made);
    } else if (tag == 2) {
      const uint32_t index = Fixed<uint32_t>();
      // The stored pointer has lost its type, and casting it back is valid only to the type it was
      // made with, so the type is checked along with the range.
      if (index >= objects_.size() || objects_[index].second != std::type_index(typeid(X)))
        Fail(mp::SerializationError::Kind::InvalidOperation, "a reference to an unknown object in the object graph bytes");
      v = std::static_pointer_cast<X>(objects_[index].first);
    } else {
      Fail(mp::SerializationError::Kind::WrongType, "unknown tag in the object graph bytes");
    }
  }

  template <class U, size_t... I>
  void Union(std::shared_ptr<U>& v, int32_t key, std::index_sequence<I...>) {
    using Cases = typename mp::UnionOf<U>::Cases;
    bool done = false;
    (
        [&] {
          using Case = std::tuple_element_t<I, Cases>;
          if (done || key != Case::kKey) return;
          done = true;
          std::shared_ptr<typename Case::Type> c;
          // Lists the object under its concrete case type, matching the key the Writer used; the
          // assignment below then converts it to the base.
          Shared(c, Tag(2));
          v = std::move(c);
        }(),
        ...);
    if (!done) Fail(mp::SerializationError::Kind::InvalidOperation, "an unknown union case in the object graph bytes");
  }

  std::span<const uint8_t> bytes_;
  size_t pos_ = 0;
  // The position in this list is the object's number. The entries also keep the objects alive
  // while reading goes on.
  std::vector<std::pair<std::shared_ptr<void>, std::type_index>> objects_;
};

}  // namespace graph_detail

// T: a record with a field table, or any record member type (int32_t, std::optional<std::vector<R>>, ...).
class GraphSerializer {
 public:
  // Each call starts numbering afresh and no address reaches the bytes, so graphs with equal
  // values and equal sharing give equal bytes.
  template <class T>
  static std::vector<uint8_t> Serialize(const T& value) {
    graph_detail::Writer writer;
    writer.Value(value);
    return writer.Take();
  }

  // Errors (short or malformed bytes) are SerializationError.
  template <class T>
  static T Deserialize(std::span<const uint8_t> bytes) {
    graph_detail::Reader reader(bytes);
    T value{};
    reader.Value(value);
    // Leftover bytes usually mean that T or its table differs from the one written, so the value
    // is rejected even though it was read in full.
    if (!reader.AtEnd())
      throw Vantor::MessagePack::SerializationError(Vantor::MessagePack::SerializationError::Kind::InvalidOperation,
                                                    "bytes left after the object graph");
    return value;
  }
};

}  // namespace Korvet
