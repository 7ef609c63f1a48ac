#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

// A record declares its MessagePack (and JSON) form once, as a table of rows in member order:
//
//   struct MOrg {
//       int32_t id = 0;
//       std::optional<std::string> name;
//       static constexpr auto Fields() {
//           using namespace Vantor::MessagePack;
//           return FieldTable<MOrg>(Field("i", &MOrg::id), Field("n", &MOrg::name));
//       }
//   };
//
// Field(key, &T::member) is read and written; Field(key, &T::Getter) (a const member function) and
// WriteOnly(key, &T::member) are written but only read and dropped; two rows may name one member, and the later
// row decides on reading. A base record's table may stand among the rows: FieldTable<D>(Field(...), B::Fields()).
namespace Vantor::MessagePack {

// The member types that records may hold, and how each is encoded (see the formatters).
enum class MemberKind {
    Int32,    // int32_t
    Int64,    // int64_t
    Bool,     // bool
    Double,   // double
    String,   // std::optional<std::string>
    Enum,     // an enumeration over int32_t
    Record,   // std::optional<R> or std::shared_ptr<R> of a record with a field table
    Array,    // std::optional<std::vector<E>> of a member type E
    Bin,      // std::optional<std::vector<uint8_t>>
    Untyped,  // RawValue
    Union,    // std::shared_ptr<U> of a union base U (see UnionOf)
};

// One whole value kept as its encoded bytes; empty means nil.
struct RawValue {
    std::vector<uint8_t> bytes;
    bool operator==(const RawValue&) const = default;
};

// Specialised for each union base U, next to U's definition:
//   template <> struct UnionOf<ConnectionBase> {
//       static constexpr std::string_view kTypeName = "global::Vantor.ConnectionDatas.ConnectionBase";
//       using Cases = std::tuple<UnionCase<0, BattleFreeMatch>>;
//   };
template <class U>
struct UnionOf {};

template <int32_t Key, class Member>
struct UnionCase {
    static constexpr int32_t kKey = Key;
    using Type = Member;
};

template <class T>
concept HasFieldTable = requires { T::Fields(); };

template <class T>
concept UnionBase = requires { UnionOf<T>::kTypeName; };

namespace detail {

template <class T>
struct IsOptional : std::false_type {};
template <class X>
struct IsOptional<std::optional<X>> : std::true_type {};
template <class T>
struct IsShared : std::false_type {};
template <class X>
struct IsShared<std::shared_ptr<X>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class X>
struct IsVector<std::vector<X>> : std::true_type {};

template <class E>
constexpr bool IsInt32Enum() {
    if constexpr (std::is_enum_v<E>) {
        return std::is_same_v<std::underlying_type_t<E>, int32_t>;
    } else {
        return false;
    }
}

template <class T>
constexpr std::optional<MemberKind> KindOf();

template <class T>
constexpr std::optional<MemberKind> KindOfOptional() {
    using X = typename T::value_type;
    if constexpr (std::is_same_v<X, std::string>) {
        return MemberKind::String;
    } else if constexpr (std::is_same_v<X, std::vector<uint8_t>>) {
        return MemberKind::Bin;
    } else if constexpr (IsVector<X>::value) {
        if (KindOf<typename X::value_type>()) return MemberKind::Array;
        return std::nullopt;
    } else if constexpr (HasFieldTable<X>) {
        return MemberKind::Record;
    } else {
        return std::nullopt;
    }
}

template <class T>
constexpr std::optional<MemberKind> KindOf() {
    if constexpr (std::is_same_v<T, int32_t>) {
        return MemberKind::Int32;
    } else if constexpr (std::is_same_v<T, int64_t>) {
        return MemberKind::Int64;
    } else if constexpr (std::is_same_v<T, bool>) {
        return MemberKind::Bool;
    } else if constexpr (std::is_same_v<T, double>) {
        return MemberKind::Double;
    } else if constexpr (std::is_same_v<T, RawValue>) {
        return MemberKind::Untyped;
    } else if constexpr (IsInt32Enum<T>()) {
        return MemberKind::Enum;
    } else if constexpr (IsShared<T>::value) {
        using X = typename T::element_type;
        if constexpr (UnionBase<X>) {
            return MemberKind::Union;
        } else if constexpr (HasFieldTable<X>) {
            return MemberKind::Record;
        } else {
            return std::nullopt;
        }
    } else if constexpr (IsOptional<T>::value) {
        return KindOfOptional<T>();
    } else {
        return std::nullopt;
    }
}

}  // namespace detail

// A type that a record member (or an array element) may have.
template <class M>
concept MemberType = detail::KindOf<M>().has_value();

template <class M>
constexpr MemberKind KindOfMember() {
    static_assert(MemberType<M>,
                  "not a record member type: use int32_t, int64_t, bool, double, an int32_t enum, RawValue, "
                  "std::optional<std::string>, std::optional<std::vector<E>>, std::optional<R> or "
                  "std::shared_ptr<R> of a record, or std::shared_ptr<U> of a union base");
    return *detail::KindOf<M>();
}

// A member that is read and written.
template <class C, class M>
struct FieldRow {
    using Class = C;
    using Value = M;
    static constexpr bool kAssigned = true;
    static constexpr MemberKind kKind = KindOfMember<M>();
    std::string_view key;
    M C::*member;

    constexpr const M& Get(const C& record) const { return record.*member; }
    void Set(C& record, M&& value) const { record.*member = std::move(value); }
};

// A stored member that is written but never restored on reading.
template <class C, class M>
struct WriteOnlyRow {
    using Class = C;
    using Value = M;
    static constexpr bool kAssigned = false;
    static constexpr MemberKind kKind = KindOfMember<M>();
    std::string_view key;
    M C::*member;

    constexpr const M& Get(const C& record) const { return record.*member; }
};

// A computed property: written from its getter, read and dropped.
template <class C, class R>
struct GetterRow {
    using Class = C;
    using Value = std::remove_cvref_t<R>;
    static constexpr bool kAssigned = false;
    static constexpr MemberKind kKind = KindOfMember<Value>();
    std::string_view key;
    R (C::*getter)() const;

    constexpr decltype(auto) Get(const C& record) const { return (record.*getter)(); }
};

template <class C, class M>
    requires(!std::is_function_v<M>)
constexpr FieldRow<C, M> Field(std::string_view key, M C::*member) {
    return {key, member};
}

template <class C, class R>
constexpr GetterRow<C, R> Field(std::string_view key, R (C::*getter)() const) {
    return {key, getter};
}

template <class C, class M>
    requires(!std::is_function_v<M>)
constexpr WriteOnlyRow<C, M> WriteOnly(std::string_view key, M C::*member) {
    return {key, member};
}

// A tuple whose elements sit side by side as bases. std::tuple nests one level per element, and its
// constructors' checks then grow with the square of the count; the largest records have about a hundred rows.
template <size_t I, class E>
struct FlatSlot {
    E value{};
};

template <class Seq, class... E>
struct FlatTupleImpl;

template <size_t... I, class... E>
struct FlatTupleImpl<std::index_sequence<I...>, E...> : FlatSlot<I, E>... {
    constexpr FlatTupleImpl() = default;
    constexpr explicit FlatTupleImpl(const E&... values)
        requires(sizeof...(E) > 0)
        : FlatSlot<I, E>{values}... {}
};

template <class... E>
using FlatTuple = FlatTupleImpl<std::index_sequence_for<E...>, E...>;

template <size_t I, class E>
constexpr const E& FlatGet(const FlatSlot<I, E>& slot) {
    return slot.value;
}
template <size_t I, class E>
constexpr E& FlatGet(FlatSlot<I, E>& slot) {
    return slot.value;
}

// Calls f with every element, in order.
template <class F, size_t... I, class... E>
constexpr decltype(auto) FlatApply(F&& f, const FlatTupleImpl<std::index_sequence<I...>, E...>& t) {
    return std::forward<F>(f)(static_cast<const FlatSlot<I, E>&>(t).value...);
}

}  // namespace Vantor::MessagePack

template <size_t... I, class... E>
struct std::tuple_size<Vantor::MessagePack::FlatTupleImpl<std::index_sequence<I...>, E...>>
    : std::integral_constant<size_t, sizeof...(E)> {};

template <size_t K, size_t... I, class... E>
struct std::tuple_element<K, Vantor::MessagePack::FlatTupleImpl<std::index_sequence<I...>, E...>> {
    using type = std::remove_cvref_t<decltype(Vantor::MessagePack::FlatGet<K>(
        std::declval<const Vantor::MessagePack::FlatTupleImpl<std::index_sequence<I...>, E...>&>()))>;
};

namespace Vantor::MessagePack {

// The rows of record T in member order.
template <class T, class... Rows>
struct FieldTableOf {
    using Record = T;
    static constexpr size_t kSize = sizeof...(Rows);
    FlatTuple<Rows...> rows;
};

namespace detail {

template <class Row>
constexpr FlatTuple<Row> RowsOf(const Row& row) {
    return FlatTuple<Row>(row);
}

template <class B, class... Rows>
constexpr FlatTuple<Rows...> RowsOf(const FieldTableOf<B, Rows...>& table) {
    return table.rows;
}

template <class T, size_t... I, class... Rows>
constexpr FieldTableOf<T, Rows...> MakeTable(FlatTupleImpl<std::index_sequence<I...>, Rows...> rows) {
    static_assert((std::is_base_of_v<typename Rows::Class, T> && ...),
                  "a row names a member of a class that is neither the record nor one of its bases");
    return {std::move(rows)};
}

// Joins the row types of the parts (a left fold over plain type lists, cheap to instantiate).
template <class... E>
struct RowTypes {};
template <class... A, class... B>
RowTypes<A..., B...> operator+(RowTypes<A...>, RowTypes<B...>);
template <size_t... I, class... E>
RowTypes<E...> RowTypesOf(const FlatTupleImpl<std::index_sequence<I...>, E...>&);
template <class... E>
FlatTuple<E...> FlatOf(RowTypes<E...>);

template <class... Lists>
using ConcatRows = decltype(FlatOf((RowTypes<>{} + ... + decltype(RowTypesOf(std::declval<const Lists&>())){})));

// For each row of the joined list, the part it comes from and its place there.
template <size_t... Sizes>
struct RowPlaces {
    static constexpr size_t kCount = (Sizes + ... + 0);
    struct Place {
        size_t part;
        size_t index;
    };
    static constexpr std::array<Place, kCount> Make() {
        std::array<Place, kCount> places{};
        constexpr size_t sizes[] = {Sizes..., 0};
        size_t at = 0;
        for (size_t part = 0; part < sizeof...(Sizes); ++part) {
            for (size_t index = 0; index < sizes[part]; ++index) places[at++] = {part, index};
        }
        return places;
    }
    static constexpr std::array<Place, kCount> kPlaces = Make();
};

template <class Joined, class Places, class Lists, size_t... I>
constexpr Joined JoinRows(const Lists& lists, std::index_sequence<I...>) {
    return Joined(FlatGet<Places::kPlaces[I].index>(FlatGet<Places::kPlaces[I].part>(lists))...);
}

}  // namespace detail

template <class T, class... Parts>
constexpr auto FieldTable(const Parts&... parts) {
    using Joined = detail::ConcatRows<decltype(detail::RowsOf(parts))...>;
    using Places = detail::RowPlaces<std::tuple_size_v<decltype(detail::RowsOf(parts))>...>;
    const FlatTuple<decltype(detail::RowsOf(parts))...> lists(detail::RowsOf(parts)...);
    return detail::MakeTable<T>(
        detail::JoinRows<Joined, Places>(lists, std::make_index_sequence<std::tuple_size_v<Joined>>{}));
}

// Calls visit(row) for each row of T's table, in member order (row.key, row.Get(record), Row::kKind).
template <class T, class Visit>
constexpr void VisitFields(Visit&& visit) {
    constexpr auto table = T::Fields();
    static_assert(std::is_same_v<typename decltype(table)::Record, T>,
                  "the field table belongs to another record (a derived record needs a table of its own)");
    FlatApply([&](const auto&... row) { (visit(row), ...); }, table.rows);
}

}  // namespace Vantor::MessagePack
