/*
 * Prepares a decoded set for lookups: Setup fills absent tables, then builds the by-id and grouped
 * indexes from them. Index entries share ownership of the table's rows instead of copying them.
 * Null rows are skipped, and a repeated id stops Setup with DuplicateIdError.
 */
#include "data/master/MasterDataSet.h"

#include <cxxabi.h>

#include <cstdlib>
#include <unordered_set>
#include <utility>

#include "core/korvet/Debug.h"

namespace MasterData {

namespace {

// The tables that a ready set may leave absent: their download may carry no rows at all.
bool MayStayAbsent(std::string_view table) {
  // Setup compares these with the stringified member names, so each entry must match its table's
  // name letter for letter.
  static constexpr std::string_view kTables[] = {
      "m_puzzle_list",  "m_puzzle_difficulty_level_list", "m_wec_list",          "m_wec_reward_list",
      "m_wec_rule_list", "m_wec_banned_card_list",        "m_tutorial_message_list"};
  for (std::string_view t : kTables) {
    if (t == table) return true;
  }
  return false;
}

template <class R>
void FillIfAbsent(MasterTable<R>& table) {
  if (!table) table.emplace();
}

template <class R>
void BuildIdIndex(const MasterTable<R>& table, const char* name, IdIndex<R>& index) {
  // Clearing first lets Setup run again, and leaves an empty index when the table is absent.
  index.clear();
  if (!table) return;
  index.reserve(table->size());
  for (const std::shared_ptr<R>& row : *table) {
    if (!row) continue;  // a nil row carries no id
    // emplace refuses a key it already holds: of two rows with id 5, the second throws, and the
    // index is left partly filled.
    if (!index.emplace(row->id, row).second) throw DuplicateIdError(name, row->id);
  }
}

template <class R, class Key>
void BuildGroupIndex(const MasterTable<R>& table, Key key, GroupIndex<R>& index) {
  index.clear();
  if (!table) return;
  // Filled through pointers to mutable vectors, because the SharedRows kept in the index point to
  // const and could not be appended to.
  std::unordered_map<int32_t, std::shared_ptr<MasterRows<R>>> groups;
  for (const std::shared_ptr<R>& row : *table) {
    if (!row) continue;
    // A new key starts as a null pointer and gets its vector below. Rows with keys 7, 9, 7 give
    // two groups: 7 with the first and third rows in table order, and 9 with the second.
    std::shared_ptr<MasterRows<R>>& group = groups[(*row).*key];
    if (!group) group = std::make_shared<MasterRows<R>>();
    group->push_back(row);
  }
  index.reserve(groups.size());
  for (auto& [k, group] : groups) index.emplace(k, std::move(group));
}

}  // namespace

// The base is initialised before the members, so the message has copied the table name by the time
// it is moved into table_.
DuplicateIdError::DuplicateIdError(std::string table, int32_t id)
    : std::invalid_argument(table + ": the id " + std::to_string(id) + " occurs more than once"),
      table_(std::move(table)),
      id_(id) {}

namespace detail {

std::string QualifiedTypeName(const std::type_info& type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  // The text is copied before the buffer is freed; if demangling fails, the raw name is used and
  // free receives null, which it accepts.
  std::string name = status == 0 && demangled != nullptr ? demangled : type.name();
  std::free(demangled);
  std::string out;
  out.reserve(name.size());
  for (size_t i = 0; i < name.size(); ++i) {
    // Turns "MasterData::MCard" into "MasterData.MCard"; the extra increment skips the second
    // colon.
    if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
      out += '.';
      ++i;
    } else {
      out += name[i];
    }
  }
  return out;
}

// Logs and returns without throwing, so the caller must still handle the missing row.
void LogMasterNotFound(const std::string& typeName, int32_t id) {
  Debug::LogErrorFormat("{0}:{1}が見つかりません", typeName, id);
}

}  // namespace detail

// The card table is present but empty from construction, even before Setup runs.
MasterDataSet::MasterDataSet() : m_card_list(std::in_place) {}

void MasterDataSet::Setup() {
  // 1. Absent tables become empty, but for the seven that a download may leave out.
#define MASTER_DATA_SET_FILL(Record, table) \
  if (!MayStayAbsent(#table)) FillIfAbsent(table);
  MASTER_DATA_SET_TABLES(MASTER_DATA_SET_FILL)
#undef MASTER_DATA_SET_FILL

  // 2. By-id indexes.
#define MASTER_DATA_SET_INDEX(Record, table, index) BuildIdIndex(table, #table, index);
  MASTER_DATA_SET_ID_INDEXES(MASTER_DATA_SET_INDEX)
#undef MASTER_DATA_SET_INDEX

  // 3. The skill-effect cache.
  m_card_skill_effects_dict.clear();

  // 4. Grouped indexes.
  BuildGroupIndex(m_gacha_reward_list, &MGachaReward::gacha_id, m_gacha_reward_dict);
  BuildGroupIndex(m_roulette_list, &MRoulette::gacha_id, m_roulette_dict);
  BuildGroupIndex(m_roulette_item_list, &MRouletteItem::roulette_id, m_roulette_item_dict);
  // Many rows may share an item_id. An id without rows gets no entry, so a lookup must expect a
  // miss.
  BuildGroupIndex(m_item_set_list, &MItemSet::item_id, m_item_set_dict);
}

}  // namespace MasterData
