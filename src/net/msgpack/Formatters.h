#pragma once

#include <array>
#include <atomic>
#include <cstring>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "net/msgpack/FieldTable.h"
#include "net/msgpack/GeneratedResolver.h"
#include "net/msgpack/Reader.h"
#include "net/msgpack/Writer.h"

namespace Vantor::MessagePack {

namespace detail {

enum class Route {
    Standard,  // the built-in formatters: integers, bool, double, strings, bytes, int and string arrays, raw values
    Nullable,  // std::optional / std::shared_ptr around a type of the other routes: nil is null
    Registry,  // records, arrays of other elements, enumerations, unions: asked of GeneratedResolver
    None,
};

template <class T>
constexpr bool IsStandard() {
    return std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t> || std::is_same_v<T, bool> ||
           std::is_same_v<T, double> || std::is_same_v<T, std::string> || std::is_same_v<T, RawValue> ||
           std::is_same_v<T, std::vector<uint8_t>> || std::is_same_v<T, std::vector<int32_t>> ||
           std::is_same_v<T, std::vector<int64_t>> || std::is_same_v<T, std::vector<std::optional<std::string>>>;
}

template <class T>
constexpr Route RouteOf();

template <class X>
constexpr Route NullableRoute() {
    constexpr Route inner = RouteOf<X>();
    return inner == Route::Standard || inner == Route::Registry ? Route::Nullable : Route::None;
}

template <class T>
constexpr Route RouteOf() {
    if constexpr (IsStandard<T>()) {
        return Route::Standard;
    } else if constexpr (IsShared<T>::value) {
        if constexpr (UnionBase<typename T::element_type>) {
            return Route::Registry;
        } else {
            return NullableRoute<typename T::element_type>();
        }
    } else if constexpr (IsOptional<T>::value) {
        return NullableRoute<typename T::value_type>();
    } else if constexpr (HasFieldTable<T> || IsInt32Enum<T>()) {
        return Route::Registry;
    } else if constexpr (IsVector<T>::value) {
        return MemberType<typename T::value_type> ? Route::Registry : Route::None;
    } else {
        return Route::None;
    }
}

[[noreturn]] void ThrowNoFormatter(const std::type_info& type);

template <class T>
struct StandardFormatter;

}  // namespace detail

// The resolver of the default options: GeneratedResolver first, then the built-in formatters. A type that
// neither could ever answer does not compile.
class CompositeResolver {
public:
    // Adds the registry in front of the built-in formatters (the set-up of the default options).
    static void RegisterResolvers(const GeneratedResolver& generated) {
        generated_.store(&generated, std::memory_order_release);
    }

    template <class T>
    static void Serialize(Writer& writer, const T& value) {
        constexpr detail::Route route = detail::RouteOf<T>();
        static_assert(route != detail::Route::None, "type without a MessagePack formatter");
        if constexpr (route == detail::Route::Standard) {
            detail::StandardFormatter<T>::Serialize(writer, value);
        } else if constexpr (route == detail::Route::Nullable) {
            if (!value) {
                writer.WriteNil();
            } else {
                Serialize(writer, *value);
            }
        } else {
            Registered<T>().Serialize(writer, value);
        }
    }

    template <class T>
    static T Deserialize(Reader& reader) {
        constexpr detail::Route route = detail::RouteOf<T>();
        static_assert(route != detail::Route::None, "type without a MessagePack formatter");
        if constexpr (route == detail::Route::Standard) {
            return detail::StandardFormatter<T>::Deserialize(reader);
        } else if constexpr (route == detail::Route::Nullable) {
            if (reader.TryReadNil()) return T{};
            if constexpr (detail::IsShared<T>::value) {
                return std::make_shared<typename T::element_type>(Deserialize<typename T::element_type>(reader));
            } else {
                return T(Deserialize<typename T::value_type>(reader));
            }
        } else {
            return Registered<T>().Deserialize(reader);
        }
    }

    // The registry's formatter of T; fails with the no-formatter error when the registry is not set up or
    // has no row for exactly T.
    template <class T>
    static const IMessagePackFormatter<T>& Registered() {
        const GeneratedResolver* generated = generated_.load(std::memory_order_acquire);
        const IMessagePackFormatter<T>* formatter = generated ? generated->GetFormatter<T>() : nullptr;
        if (formatter == nullptr) detail::ThrowNoFormatter(typeid(T));
        return *formatter;
    }

private:
    static inline std::atomic<const GeneratedResolver*> generated_{nullptr};
};

namespace detail {

template <>
struct StandardFormatter<int32_t> {
    static void Serialize(Writer& w, int32_t v) { w.WriteInt32(v); }
    static int32_t Deserialize(Reader& r) { return r.ReadInt32(); }
};

template <>
struct StandardFormatter<int64_t> {
    static void Serialize(Writer& w, int64_t v) { w.WriteInt64(v); }
    static int64_t Deserialize(Reader& r) { return r.ReadInt64(); }
};

template <>
struct StandardFormatter<bool> {
    static void Serialize(Writer& w, bool v) { w.WriteBool(v); }
    static bool Deserialize(Reader& r) { return r.ReadBool(); }
};

template <>
struct StandardFormatter<double> {
    static void Serialize(Writer& w, double v) { w.WriteDouble(v); }
    static double Deserialize(Reader& r) { return r.ReadDouble(); }
};

template <>
struct StandardFormatter<std::string> {
    static void Serialize(Writer& w, const std::string& v) { w.WriteString(v); }
    static std::string Deserialize(Reader& r) {
        const std::span<const uint8_t> bytes = r.ReadStringBytes();
        return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
};

template <>
struct StandardFormatter<std::vector<uint8_t>> {
    static void Serialize(Writer& w, const std::vector<uint8_t>& v) { w.WriteBin(v); }
    static std::vector<uint8_t> Deserialize(Reader& r) {
        const std::span<const uint8_t> bytes = r.ReadBinBytes();
        return std::vector<uint8_t>(bytes.begin(), bytes.end());
    }
};

template <>
struct StandardFormatter<RawValue> {
    static void Serialize(Writer& w, const RawValue& v) {
        if (v.bytes.empty()) {
            w.WriteNil();
        } else {
            w.WriteRaw(v.bytes);
        }
    }
    static RawValue Deserialize(Reader& r) {
        if (r.TryReadNil()) return {};
        const std::span<const uint8_t> bytes = r.ReadRaw();
        return RawValue{std::vector<uint8_t>(bytes.begin(), bytes.end())};
    }
};

template <class E>
struct StandardArrayFormatter {
    static void Serialize(Writer& w, const std::vector<E>& v) {
        w.WriteArrayHeader(static_cast<uint32_t>(v.size()));
        for (const E& e : v) CompositeResolver::Serialize(w, e);
    }
    static std::vector<E> Deserialize(Reader& r) {
        const uint32_t n = r.ReadArrayHeader();
        std::vector<E> out;
        if (n == 0) return out;
        Reader::Level level(r);
        out.reserve(n);  // n is at most the bytes left
        for (uint32_t i = 0; i < n; ++i) out.push_back(CompositeResolver::Deserialize<E>(r));
        return out;
    }
};

template <>
struct StandardFormatter<std::vector<int32_t>> : StandardArrayFormatter<int32_t> {};
template <>
struct StandardFormatter<std::vector<int64_t>> : StandardArrayFormatter<int64_t> {};
template <>
struct StandardFormatter<std::vector<std::optional<std::string>>> : StandardArrayFormatter<std::optional<std::string>> {};

}  // namespace detail

// The generated formatter of record T, driven by T::Fields().
template <class T>
class RecordFormatter final : public IMessagePackFormatter<T> {
    static constexpr auto kTable = T::Fields();
    static_assert(std::is_same_v<typename decltype(kTable)::Record, T>,
                  "the field table belongs to another record (a derived record needs a table of its own)");
    using Rows = decltype(kTable.rows);
    static constexpr size_t N = std::tuple_size_v<Rows>;

    template <class Seq>
    struct LocalsOf;
    template <size_t... I>
    struct LocalsOf<std::index_sequence<I...>> {
        using Type = FlatTuple<typename std::tuple_element_t<I, Rows>::Value...>;
    };
    using Locals = typename LocalsOf<std::make_index_sequence<N>>::Type;
    using ReadRowFn = void (*)(Reader&, Locals&);

public:
    RecordFormatter() {
        Writer encoder;
        std::array<size_t, N + 1> starts{};
        FlatApply(
            [&](const auto&... row) {
                [[maybe_unused]] size_t i = 0;
                ((starts[i++] = encoder.Bytes().size(), encoder.WriteString(row.key)), ...);
            },
            kTable.rows);
        starts[N] = encoder.Bytes().size();
        stringByteKeys_ = encoder.Take();
        size_t i = 0;
        FlatApply(
            [&](const auto&... row) {
                ((keys_[i] = Key{starts[i], starts[i + 1] - starts[i], row.key},
                  AddKey(row.key, static_cast<uint32_t>(i)), ++i),
                 ...);
            },
            kTable.rows);
    }

    void Serialize(Writer& writer, const T& value) const override {
        writer.WriteMapHeader(static_cast<uint32_t>(N));
        WriteRows(writer, value, std::make_index_sequence<N>{});
    }

    T Deserialize(Reader& reader) const override {
        Reader::Level level(reader);
        const uint32_t count = reader.ReadMapHeader();
        Locals locals{};
        size_t next = 0;  // keys usually come in member order: try the following row first
        for (uint32_t e = 0; e < count; ++e) {
            std::span<const uint8_t> key;
            if (!reader.TryReadNil()) key = reader.ReadStringBytes();
            const size_t row = Find(key, next);
            if (row == N) {
                reader.Skip();
                continue;
            }
            kReadRow[row](reader, locals);
            next = row + 1;
        }
        T record{};
        AssignRows(record, locals, std::make_index_sequence<N>{});
        return record;
    }

    // The pre-encoded key of row i (fixstr, str 8, str 16 or str 32 header and the bytes).
    std::span<const uint8_t> EncodedKey(size_t i) const { return {stringByteKeys_.data() + keys_[i].start, keys_[i].size}; }

private:
    struct Key {
        size_t start = 0;
        size_t size = 0;
        std::string_view text;
    };

    void AddKey(std::string_view key, uint32_t row) {
        if (!keyMapping_.emplace(key, row).second) {
            throw std::logic_error("record field table lists the key \"" + std::string(key) + "\" twice");
        }
    }

    size_t Find(std::span<const uint8_t> key, size_t guess) const {
        const std::string_view text(reinterpret_cast<const char*>(key.data()), key.size());
        if constexpr (N > 0) {
            if (guess < N && keys_[guess].text == text) return guess;
        }
        const auto found = keyMapping_.find(text);
        return found == keyMapping_.end() ? N : found->second;
    }

    template <size_t... I>
    void WriteRows(Writer& writer, const T& value, std::index_sequence<I...>) const {
        ((writer.WriteRaw(EncodedKey(I)), CompositeResolver::Serialize(writer, FlatGet<I>(kTable.rows).Get(value))),
         ...);
    }

    template <size_t I>
    static void ReadRow(Reader& reader, Locals& locals) {
        using Row = std::tuple_element_t<I, Rows>;
        if constexpr (Row::kAssigned) {
            FlatGet<I>(locals) = CompositeResolver::Deserialize<typename Row::Value>(reader);
        } else {
            (void)CompositeResolver::Deserialize<typename Row::Value>(reader);
        }
    }

    template <size_t... I>
    static constexpr std::array<ReadRowFn, N> ReadRowTable(std::index_sequence<I...>) {
        return {&ReadRow<I>...};
    }
    static constexpr std::array<ReadRowFn, N> kReadRow = ReadRowTable(std::make_index_sequence<N>{});

    // In member order, so where two rows name one member the later row decides.
    template <size_t... I>
    static void AssignRows(T& record, Locals& locals, std::index_sequence<I...>) {
        (AssignRow<I>(record, locals), ...);
    }
    template <size_t I>
    static void AssignRow(T& record, Locals& locals) {
        using Row = std::tuple_element_t<I, Rows>;
        if constexpr (Row::kAssigned) FlatGet<I>(kTable.rows).Set(record, std::move(FlatGet<I>(locals)));
    }

    std::vector<uint8_t> stringByteKeys_;
    std::array<Key, N> keys_{};
    std::unordered_map<std::string_view, uint32_t> keyMapping_;
};

// The generic array (and list) formatter of the registry for element type E.
template <class E>
class ArrayFormatter final : public IMessagePackFormatter<std::vector<E>> {
    static_assert(MemberType<E>, "array element is not a member type");

public:
    void Serialize(Writer& writer, const std::vector<E>& value) const override {
        detail::StandardArrayFormatter<E>::Serialize(writer, value);
    }
    std::vector<E> Deserialize(Reader& reader) const override {
        return detail::StandardArrayFormatter<E>::Deserialize(reader);
    }
};

// Any 32-bit value is kept, named or not; there is no nil form.
template <class E>
class EnumFormatter final : public IMessagePackFormatter<E> {
    static_assert(detail::IsInt32Enum<E>(), "enumeration formatter needs an enumeration over int32_t");

public:
    void Serialize(Writer& writer, const E& value) const override { writer.WriteInt32(static_cast<int32_t>(value)); }
    E Deserialize(Reader& reader) const override { return static_cast<E>(reader.ReadInt32()); }
};

// [key, value] by the exact run-time type of the value; see UnionOf.
template <class U>
class UnionFormatter final : public IMessagePackFormatter<std::shared_ptr<U>> {
    using Cases = typename UnionOf<U>::Cases;
    static constexpr size_t N = std::tuple_size_v<Cases>;
    using Ptr = std::shared_ptr<U>;
    using WriteFn = void (*)(Writer&, const Ptr&);
    using ReadFn = Ptr (*)(Reader&);

public:
    UnionFormatter() { AddCases(std::make_index_sequence<N>{}); }

    void Serialize(Writer& writer, const Ptr& value) const override {
        if (!value) {
            writer.WriteNil();
            return;
        }
        const auto found = typeToKeyAndJumpMap_.find(std::type_index(typeid(*value)));
        if (found == typeToKeyAndJumpMap_.end()) {
            writer.WriteNil();
            return;
        }
        writer.WriteArrayHeader(2);
        writer.WriteInt32Fixed(found->second.first);
        kWrite[found->second.second](writer, value);
    }

    Ptr Deserialize(Reader& reader) const override {
        if (reader.TryReadNil()) return nullptr;
        if (reader.ReadArrayHeader() != 2) {
            throw SerializationError(SerializationError::Kind::InvalidOperation,
                                     "Invalid Union data was detected. Type:" + std::string(UnionOf<U>::kTypeName));
        }
        Reader::Level level(reader);
        const int32_t key = reader.ReadInt32();
        const auto found = keyToJumpMap_.find(key);
        if (found == keyToJumpMap_.end()) {
            reader.Skip();
            return nullptr;
        }
        return kRead[found->second](reader);
    }

private:
    template <size_t... I>
    void AddCases(std::index_sequence<I...>) {
        ((typeToKeyAndJumpMap_.emplace(std::type_index(typeid(typename std::tuple_element_t<I, Cases>::Type)),
                                       std::pair<int32_t, size_t>(std::tuple_element_t<I, Cases>::kKey, I)),
          keyToJumpMap_.emplace(std::tuple_element_t<I, Cases>::kKey, I)),
         ...);
    }

    template <size_t I>
    static void WriteCase(Writer& writer, const Ptr& value) {
        using M = typename std::tuple_element_t<I, Cases>::Type;
        CompositeResolver::Serialize(writer, std::static_pointer_cast<M>(value));
    }
    template <size_t I>
    static Ptr ReadCase(Reader& reader) {
        using M = typename std::tuple_element_t<I, Cases>::Type;
        return CompositeResolver::Deserialize<std::shared_ptr<M>>(reader);
    }
    template <size_t... I>
    static constexpr std::array<WriteFn, N> WriteTable(std::index_sequence<I...>) {
        return {&WriteCase<I>...};
    }
    template <size_t... I>
    static constexpr std::array<ReadFn, N> ReadTable(std::index_sequence<I...>) {
        return {&ReadCase<I>...};
    }
    static constexpr std::array<WriteFn, N> kWrite = WriteTable(std::make_index_sequence<N>{});
    static constexpr std::array<ReadFn, N> kRead = ReadTable(std::make_index_sequence<N>{});

    std::unordered_map<std::type_index, std::pair<int32_t, size_t>> typeToKeyAndJumpMap_;
    std::unordered_map<int32_t, size_t> keyToJumpMap_;
};

// Registry rows, one per registered type; each subsystem's row list is a vector of these.
template <class Formatter>
FormatterRow RowOf() {
    return FormatterRow{std::type_index(typeid(typename Formatter::Value)),
                        []() -> std::unique_ptr<FormatterBase> { return std::make_unique<Formatter>(); }};
}
template <class T>
FormatterRow RecordRow() {
    return RowOf<RecordFormatter<T>>();
}
template <class E>
FormatterRow ArrayRow() {
    return RowOf<ArrayFormatter<E>>();
}
template <class E>
FormatterRow EnumRow() {
    return RowOf<EnumFormatter<E>>();
}
template <class U>
FormatterRow UnionRow() {
    return RowOf<UnionFormatter<U>>();
}

}  // namespace Vantor::MessagePack
