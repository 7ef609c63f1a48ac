#pragma once

#include <memory>
#include <typeindex>
#include <vector>

#include "net/msgpack/Reader.h"
#include "net/msgpack/Writer.h"

namespace Vantor {

namespace MessagePack {

// The kinds of formatter the registry hands out.
enum class FormatterKind { Array, List, Enum, Union, Record };

class FormatterBase {
public:
    virtual ~FormatterBase() = default;
    virtual FormatterKind Kind() const = 0;
};

// A formatter object of the registry: writes one T and reads one T back. It keeps no per-call state, so one
// object serves every thread at once.
template <class T>
class IMessagePackFormatter : public FormatterBase {
public:
    using Value = T;
    virtual void Serialize(Writer& writer, const T& value) const = 0;
    virtual T Deserialize(Reader& reader) const = 0;
    // Reads one T into a value-initialised T; a record formatter fills it in place (a record in its shared
    // pointer's block, an array element) instead of moving every member out of a temporary.
    virtual void DeserializeInto(Reader& reader, T& value) const { value = Deserialize(reader); }
};

}  // namespace MessagePack

// One registry row: an exact type and how to build its formatter.
struct FormatterRow {
    std::type_index type;
    std::unique_ptr<MessagePack::FormatterBase> (*create)();
};

// Each subsystem folder hands its rows over through one function of this shape, named in GameFormatterRowLists.
using FormatterRowList = std::vector<FormatterRow> (*)();

// The row lists of the game, in one place: a static library would drop self-registering objects. Defined in
// registry/FormatterRowLists.cpp, the one layer that may name every subsystem.
std::vector<FormatterRowList> GameFormatterRowLists();

class GeneratedResolverGetFormatterHelper {
public:
    // A new formatter for a registered type, or null for any other type (derived types and containers of
    // another element type included). The first call builds the lookup from every row list, once.
    static std::unique_ptr<MessagePack::FormatterBase> GetFormatter(std::type_index type);

    // Adds rows besides the game's (a test host's own records); only before the first lookup.
    static void AddRowList(FormatterRowList list);
};

class GeneratedResolver {
public:
    static const GeneratedResolver& Instance();

    // T's formatter, or null when the registry has none. Worked out on the first request for T under the
    // once-only guard of a function-local static, then kept for the life of the process.
    template <class T>
    const MessagePack::IMessagePackFormatter<T>* GetFormatter() const {
        static const MessagePack::IMessagePackFormatter<T>* const cached = Build<T>();
        return cached;
    }

private:
    GeneratedResolver() = default;

    template <class T>
    static const MessagePack::IMessagePackFormatter<T>* Build() {
        std::unique_ptr<MessagePack::FormatterBase> made = GeneratedResolverGetFormatterHelper::GetFormatter(typeid(T));
        auto* typed = dynamic_cast<const MessagePack::IMessagePackFormatter<T>*>(made.get());
        if (typed == nullptr) return nullptr;
        made.release();  // never torn down: another thread may still be using it at exit
        return typed;
    }
};

}  // namespace Vantor
