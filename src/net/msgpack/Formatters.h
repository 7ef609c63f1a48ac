#pragma once

#include <array>
#include <atomic>
#include <bit>
#include <bitset>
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

#include "core/korvet/FieldTable.h"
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
            T out{};
            DeserializeInto(reader, out);
            return out;
        } else {
            return Registered<T>().Deserialize(reader);
        }
    }

    // Reads one T into out, which holds a value-initialised T (or, for the nullable and standard types, any
    // value, which is replaced). Records are filled where they will stay.
    template <class T>
    static void DeserializeInto(Reader& reader, T& out) {
        constexpr detail::Route route = detail::RouteOf<T>();
        static_assert(route != detail::Route::None, "type without a MessagePack formatter");
        if constexpr (route == detail::Route::Standard) {
            detail::StandardFormatter<T>::DeserializeInto(reader, out);
        } else if constexpr (route == detail::Route::Nullable) {
            if (reader.TryReadNil()) {
                out = T{};
            } else if constexpr (detail::IsShared<T>::value) {
                using X = typename T::element_type;
                if constexpr (HasFieldTable<X>) {
                    const IMessagePackFormatter<X>& formatter = Registered<X>();
                    auto made = std::make_shared<X>();
                    formatter.DeserializeInto(reader, *made);
                    out = std::move(made);
                } else {
                    out = std::make_shared<X>(Deserialize<X>(reader));
                }
            } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
                const std::span<const uint8_t> bytes = reader.ReadStringBytes();
                out.emplace(reinterpret_cast<const char*>(bytes.data()), bytes.size());
            } else {
                using X = typename T::value_type;
                if constexpr (HasFieldTable<X>) {
                    const IMessagePackFormatter<X>& formatter = Registered<X>();
                    formatter.DeserializeInto(reader, out.emplace());
                } else {
                    DeserializeInto(reader, out.emplace());
                }
            }
        } else if constexpr (HasFieldTable<T>) {
            Registered<T>().DeserializeInto(reader, out);
        } else {
            out = Registered<T>().Deserialize(reader);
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

// Plain values are read and assigned; strings, bytes and arrays override this to fill the value in place.
template <class T>
struct StandardInto {
    static void DeserializeInto(Reader& r, T& out) { out = StandardFormatter<T>::Deserialize(r); }
};

template <>
struct StandardFormatter<int32_t> : StandardInto<int32_t> {
    static void Serialize(Writer& w, int32_t v) { w.WriteInt32(v); }
    static int32_t Deserialize(Reader& r) { return r.ReadInt32(); }
};

template <>
struct StandardFormatter<int64_t> : StandardInto<int64_t> {
    static void Serialize(Writer& w, int64_t v) { w.WriteInt64(v); }
    static int64_t Deserialize(Reader& r) { return r.ReadInt64(); }
};

template <>
struct StandardFormatter<bool> : StandardInto<bool> {
    static void Serialize(Writer& w, bool v) { w.WriteBool(v); }
    static bool Deserialize(Reader& r) { return r.ReadBool(); }
};

template <>
struct StandardFormatter<double> : StandardInto<double> {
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
    static void DeserializeInto(Reader& r, std::string& out) {
        const std::span<const uint8_t> bytes = r.ReadStringBytes();
        out.assign(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
};

template <>
struct StandardFormatter<std::vector<uint8_t>> {
    static void Serialize(Writer& w, const std::vector<uint8_t>& v) { w.WriteBin(v); }
    static std::vector<uint8_t> Deserialize(Reader& r) {
        const std::span<const uint8_t> bytes = r.ReadBinBytes();
        return std::vector<uint8_t>(bytes.begin(), bytes.end());
    }
    static void DeserializeInto(Reader& r, std::vector<uint8_t>& out) {
        const std::span<const uint8_t> bytes = r.ReadBinBytes();
        out.assign(bytes.begin(), bytes.end());
    }
};

template <>
struct StandardFormatter<RawValue> : StandardInto<RawValue> {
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
        std::vector<E> out;
        DeserializeInto(r, out);
        return out;
    }
    static void DeserializeInto(Reader& r, std::vector<E>& out) {
        const uint32_t n = r.ReadArrayHeader();
        out.clear();
        if (n == 0) return;
        Reader::Level level(r);
        out.reserve(n);  // n is at most the bytes left
        for (uint32_t i = 0; i < n; ++i) CompositeResolver::DeserializeInto(r, out.emplace_back());
    }
};

template <>
struct StandardFormatter<std::vector<int32_t>> : StandardArrayFormatter<int32_t> {};
template <>
struct StandardFormatter<std::vector<int64_t>> : StandardArrayFormatter<int64_t> {};
template <>
struct StandardFormatter<std::vector<std::optional<std::string>>> : StandardArrayFormatter<std::optional<std::string>> {};

}  // namespace detail

namespace detail {

// A key in the shortest str form the writer gives it. Keys of up to 15 bytes (a fixstr of at most 16 bytes
// with its header) also come as two words in the byte order of a load from memory, so that matching the next
// key of the input is two masked compares against constants.
struct KeyForm {
    std::array<uint8_t, 16> bytes{};
    size_t size = 0;  // of the whole form, header included; 0 for a key too long for the words
    uint64_t word0 = 0;
    uint64_t word1 = 0;
    uint64_t mask0 = 0;
    uint64_t mask1 = 0;
};

constexpr KeyForm MakeKeyForm(std::string_view key) {
    KeyForm form;
    if (key.size() > 15) return form;
    form.size = key.size() + 1;
    form.bytes[0] = static_cast<uint8_t>(0xa0 | key.size());
    for (size_t i = 0; i < key.size(); ++i) form.bytes[i + 1] = static_cast<uint8_t>(key[i]);
    for (size_t i = 0; i < 16; ++i) {
        const size_t shift = std::endian::native == std::endian::little ? 8 * (i % 8) : 8 * (7 - i % 8);
        const uint64_t byte = uint64_t{form.bytes[i]} << shift;
        const uint64_t mask = i < form.size ? uint64_t{0xff} << shift : 0;
        (i < 8 ? form.word0 : form.word1) |= byte;
        (i < 8 ? form.mask0 : form.mask1) |= mask;
    }
    return form;
}

template <class Row>
struct IsFieldRow : std::false_type {};
template <class C, class M>
struct IsFieldRow<FieldRow<C, M>> : std::true_type {};

template <class A, class B>
constexpr bool SameMember(const A& a, const B& b) {
    if constexpr (std::is_same_v<A, B> && IsFieldRow<A>::value) {
        return a.member == b.member;
    } else {
        return false;
    }
}

}  // namespace detail

// The generated formatter of record T, driven by T::Fields().
template <class T>
class RecordFormatter final : public IMessagePackFormatter<T> {
    static constexpr auto kTable = T::Fields();
    static_assert(std::is_same_v<typename decltype(kTable)::Record, T>,
                  "the field table belongs to another record (a derived record needs a table of its own)");
    using Rows = decltype(kTable.rows);
    static constexpr size_t N = std::tuple_size_v<Rows>;
    using Seq = std::make_index_sequence<N>;

    template <class Seq>
    struct LocalsOf;
    template <size_t... I>
    struct LocalsOf<std::index_sequence<I...>> {
        using Type = FlatTuple<typename std::tuple_element_t<I, Rows>::Value...>;
    };
    using Locals = typename LocalsOf<Seq>::Type;
    using ReadLocalFn = void (*)(Reader&, Locals&);
    using ReadMemberFn = void (*)(Reader&, T&);

    // Rows are read straight into the record unless two of them name one member (the later row then decides
    // whatever the key order) or a row assigns through a setter of its own; those records read every value
    // into locals first and assign them in member order.
    static constexpr bool InPlace() {
        return FlatApply(
            [](const auto&... a) {
                const bool plain = ((!std::remove_cvref_t<decltype(a)>::kAssigned ||
                                     detail::IsFieldRow<std::remove_cvref_t<decltype(a)>>::value) &&
                                    ...);
                const size_t members = ((detail::IsFieldRow<std::remove_cvref_t<decltype(a)>>::value ? 1 : 0) + ... + 0);
                size_t same = 0;
                // Unused for a record without rows.
                [[maybe_unused]] const auto count = [&](const auto& x) { same += ((detail::SameMember(x, a) ? 1 : 0) + ... + 0); };
                (count(a), ...);
                return plain && same == members;
            },
            kTable.rows);
    }
    static constexpr bool kInPlace = InPlace();

    template <size_t... I>
    static constexpr std::array<detail::KeyForm, N> MakeForms(std::index_sequence<I...>) {
        return {detail::MakeKeyForm(FlatGet<I>(kTable.rows).key)...};
    }
    static constexpr std::array<detail::KeyForm, N> kForms = MakeForms(Seq{});

public:
    FormatterKind Kind() const override { return FormatterKind::Record; }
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
        WriteRows(writer, value, Seq{});
    }

    T Deserialize(Reader& reader) const override {
        if constexpr (kInPlace) {
            T record{};
            ReadInPlace(reader, record);
            return record;
        } else {
            return ReadThroughLocals(reader);
        }
    }

    void DeserializeInto(Reader& reader, T& record) const override {
        if constexpr (kInPlace) {
            ReadInPlace(reader, record);
        } else {
            record = ReadThroughLocals(reader);
        }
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

    // Reads the record's map into a value-initialised record. Keys in member order, each once (what every
    // writer of the game sends), take the unrolled run; from the first other key on, each key is looked up
    // and the rows it never named are reset to zero, false and null, as the constructor's values would stay.
    void ReadInPlace(Reader& reader, T& record) const {
        Reader::Level level(reader);
        const uint32_t count = reader.ReadMapHeader();
        const size_t inOrder = ReadInOrder(reader, record, count, Seq{});
        if (inOrder == N && inOrder == count) return;
        std::bitset<N> read;
        size_t next = inOrder;
        for (uint32_t e = static_cast<uint32_t>(inOrder); e < count; ++e) {
            const size_t row = FindNextKey(reader, next);
            if (row == N) {
                reader.Skip();
                continue;
            }
            kReadMember[row](reader, record);
            read.set(row);
            next = row + 1;
        }
        ResetUnread(record, inOrder, read, Seq{});
    }

    // Reads rows 0, 1, 2 ... for as long as the next key is the row's own; the number of rows read.
    template <size_t... I>
    size_t ReadInOrder(Reader& reader, T& record, uint32_t count, std::index_sequence<I...>) const {
        size_t done = 0;
        (void)((done < count && TakeKey<I>(reader) ? (ReadMember<I>(reader, record), ++done, true) : false) && ...);
        return done;
    }

    // Consumes row I's key when it is exactly the next value of the input.
    template <size_t I>
    bool TakeKey(Reader& reader) const {
        constexpr detail::KeyForm form = kForms[I];
        if constexpr (form.size != 0 && form.size <= 8) {
            if (const uint8_t* p = reader.Peek(8)) {
                uint64_t word;
                std::memcpy(&word, p, sizeof word);
                if (((word ^ form.word0) & form.mask0) != 0) return false;
                reader.Advance(form.size);
                return true;
            }
        } else if constexpr (form.size != 0) {
            if (const uint8_t* p = reader.Peek(16)) {
                uint64_t word0;
                uint64_t word1;
                std::memcpy(&word0, p, sizeof word0);
                std::memcpy(&word1, p + 8, sizeof word1);
                if ((((word0 ^ form.word0) & form.mask0) | ((word1 ^ form.word1) & form.mask1)) != 0) return false;
                reader.Advance(form.size);
                return true;
            }
        }
        // Near the end of the input, or a long key.
        const std::span<const uint8_t> key = EncodedKey(I);
        const uint8_t* p = reader.Peek(key.size());
        if (p == nullptr || std::memcmp(p, key.data(), key.size()) != 0) return false;
        reader.Advance(key.size());
        return true;
    }

    // Reads the next key (nil is the empty key) and finds its row, N for none.
    size_t FindNextKey(Reader& reader, size_t guess) const {
        std::span<const uint8_t> key;
        if (!reader.TryReadNil()) key = reader.ReadStringBytes();
        return Find(key, guess);
    }

    size_t Find(std::span<const uint8_t> key, size_t guess) const {
        const std::string_view text(reinterpret_cast<const char*>(key.data()), key.size());
        if constexpr (N > 0) {
            if (guess < N && keys_[guess].text == text) return guess;
        }
        const auto found = keyMapping_.find(text);
        return found == keyMapping_.end() ? N : found->second;
    }

    template <size_t I>
    static void ReadMember(Reader& reader, T& record) {
        using Row = std::tuple_element_t<I, Rows>;
        if constexpr (Row::kAssigned) {
            CompositeResolver::DeserializeInto(reader, record.*(FlatGet<I>(kTable.rows).member));
        } else {
            (void)CompositeResolver::Deserialize<typename Row::Value>(reader);
        }
    }

    template <size_t... I>
    static constexpr std::array<ReadMemberFn, N> ReadMemberTable(std::index_sequence<I...>) {
        return {&ReadMember<I>...};
    }
    static constexpr std::array<ReadMemberFn, N> kReadMember = ReadMemberTable(Seq{});

    template <size_t... I>
    static void ResetUnread(T& record, size_t inOrder, const std::bitset<N>& read, std::index_sequence<I...>) {
        ((I < inOrder || read[I] ? void() : ResetRow<I>(record)), ...);
    }
    template <size_t I>
    static void ResetRow(T& record) {
        using Row = std::tuple_element_t<I, Rows>;
        if constexpr (Row::kAssigned) record.*(FlatGet<I>(kTable.rows).member) = typename Row::Value{};
    }

    T ReadThroughLocals(Reader& reader) const {
        Reader::Level level(reader);
        const uint32_t count = reader.ReadMapHeader();
        Locals locals{};
        size_t next = 0;  // keys usually come in member order: try the following row first
        for (uint32_t e = 0; e < count; ++e) {
            const size_t row = FindNextKey(reader, next);
            if (row == N) {
                reader.Skip();
                continue;
            }
            kReadLocal[row](reader, locals);
            next = row + 1;
        }
        T record{};
        AssignRows(record, locals, Seq{});
        return record;
    }

    template <size_t I>
    static void ReadLocal(Reader& reader, Locals& locals) {
        using Row = std::tuple_element_t<I, Rows>;
        if constexpr (Row::kAssigned) {
            FlatGet<I>(locals) = CompositeResolver::Deserialize<typename Row::Value>(reader);
        } else {
            (void)CompositeResolver::Deserialize<typename Row::Value>(reader);
        }
    }

    template <size_t... I>
    static constexpr std::array<ReadLocalFn, N> ReadLocalTable(std::index_sequence<I...>) {
        return {&ReadLocal<I>...};
    }
    static constexpr std::array<ReadLocalFn, N> kReadLocal = ReadLocalTable(Seq{});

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

    // Short keys are written from their constant form, a fixed-size copy.
    template <size_t I>
    std::span<const uint8_t> KeyBytes() const {
        if constexpr (kForms[I].size != 0) {
            return {kForms[I].bytes.data(), kForms[I].size};
        } else {
            return EncodedKey(I);
        }
    }

    template <size_t... I>
    void WriteRows(Writer& writer, const T& value, std::index_sequence<I...>) const {
        ((writer.WriteRaw(KeyBytes<I>()), CompositeResolver::Serialize(writer, FlatGet<I>(kTable.rows).Get(value))),
         ...);
    }

    std::vector<uint8_t> stringByteKeys_;
    std::array<Key, N> keys_{};
    std::unordered_map<std::string_view, uint32_t> keyMapping_;
};

// The generic array formatter of the registry for element type E; a list is the same vector and wire form,
// and only its kind differs.
template <class E, FormatterKind K = FormatterKind::Array>
class ArrayFormatter final : public IMessagePackFormatter<std::vector<E>> {
    static_assert(MemberType<E>, "array element is not a member type");

public:
    FormatterKind Kind() const override { return K; }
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
    FormatterKind Kind() const override { return FormatterKind::Enum; }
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
    FormatterKind Kind() const override { return FormatterKind::Union; }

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
FormatterRow ListRow() {
    return RowOf<ArrayFormatter<E, FormatterKind::List>>();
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
