/*
 * Maps an exact C++ type to a function that makes its formatter. The first lookup merges the
 * game's row lists with the added ones into one table, under a once-only guard; later lookups read
 * that table without a lock. Extra lists must therefore be added before the first lookup, and a
 * later attempt throws.
 */
#include "net/msgpack/GeneratedResolver.h"

#include <mutex>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace Vantor {

namespace {

struct Lookup {
    std::unordered_map<std::type_index, int32_t> index;
    std::vector<FormatterRow> rows;
};

struct Registry {
    std::mutex mutex;
    std::vector<FormatterRowList> extra;
    bool built = false;
    std::once_flag once;
    Lookup lookup;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

void Build(Registry& registry) {
    std::vector<FormatterRowList> lists = GameFormatterRowLists();
    {
        // Copying the extra lists and setting built share one lock, so a list added at the same
        // moment is either in the copy or refused, not silently lost.
        std::lock_guard lock(registry.mutex);
        lists.insert(lists.end(), registry.extra.begin(), registry.extra.end());
        registry.built = true;
    }
    Lookup lookup;
    for (FormatterRowList list : lists) {
        for (FormatterRow& row : list()) {
            // The position this row gets if its type is new. For rows A, B, A with one maker for
            // A, the third is offered 2, the map keeps 0, and the next new type gets 2.
            const auto index = static_cast<int32_t>(lookup.rows.size());
            auto [at, added] = lookup.index.emplace(row.type, index);
            if (!added) {
                // Two folders may both need a common container row (an array of int lists, say): the same
                // formatter maker is one row. A different maker for one type is a real conflict.
                if (lookup.rows[static_cast<size_t>(at->second)].create == row.create) continue;
                throw std::logic_error(std::string("formatter row listed twice: ") + row.type.name());
            }
            lookup.rows.push_back(std::move(row));
        }
    }
    // Stored last, so a conflict that throws leaves the registry's table empty; call_once then
    // runs Build again on the next lookup.
    registry.lookup = std::move(lookup);
}

}  // namespace

std::unique_ptr<MessagePack::FormatterBase> GeneratedResolverGetFormatterHelper::GetFormatter(std::type_index type) {
    Registry& registry = TheRegistry();
    std::call_once(registry.once, Build, std::ref(registry));
    const auto found = registry.lookup.index.find(type);
    if (found == registry.lookup.index.end()) return nullptr;
    const int32_t i = found->second;
    if (i < 0 || static_cast<size_t>(i) >= registry.lookup.rows.size()) return nullptr;
    return registry.lookup.rows[static_cast<size_t>(i)].create();
}

void GeneratedResolverGetFormatterHelper::AddRowList(FormatterRowList list) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    if (registry.built) throw std::logic_error("formatter rows added after the registry was built");
    registry.extra.push_back(list);
}

const GeneratedResolver& GeneratedResolver::Instance() {
    static const GeneratedResolver instance;
    return instance;
}

}  // namespace Vantor
