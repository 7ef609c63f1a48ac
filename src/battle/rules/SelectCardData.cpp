/*
 * Builds card selection requests from the server's JSON. Create asks the message manager for the
 * registered record class, whose constructor lets SelectCardDataBase read the common values first
 * and then reads the cards itself. The Default record takes a plain id list, while the Ver3 record
 * also accepts offers that pair an id with a cost.
 */
#include "battle/rules/SelectCardData.h"

#include <utility>

#include "core/korvet/Debug.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"

namespace Vantor {

namespace {

constexpr const char* kSelectCardRecord = "SelectCardData";

// The trigger card's master name; empty for a card master data lacks.
std::string SelectCardTriggerName(int32_t cardId) {
  const auto master = MasterDataManager::MasterDataSet();
  const auto card = master ? master->GetCard(cardId) : nullptr;
  return card && card->name ? *card->name : std::string();
}

}  // namespace

std::shared_ptr<ISelectCard> ISelectCard::Create(const BattleJsonValue& json) {
  auto instance =
      std::dynamic_pointer_cast<ISelectCard>(BattleMessageDataManager::CreateInterfaceInstance(kSelectCardRecord, json));
  // The cast also gives null when the created object is not an ISelectCard, so a wrongly
  // registered class ends here too.
  if (!instance) throw BattleReadError("SelectCard", kSelectCardRecord, "no record class registered for the battle");
  return instance;
}

SelectCardDataBase::SelectCardDataBase(const BattleJsonReader& r) {
  m_SelectType = SelectType::Hand;
  m_From = static_cast<SelectCardFrom>(r.Int("f"));
  m_IsOpponent = r.Bool("o");
  // A request without a count asks for one card.
  m_SelectNum = r.OptInt("r").value_or(1);
  m_Sid = r.OptInt("k").value_or(0);
}

std::optional<std::vector<int32_t>> SelectCardDataBase::ReadCardIds(const BattleJsonReader& r) {
  // None keeps a missing list distinct from an empty one, though ToLog shows 0 targets for both.
  if (!r.Value("c").is_array()) return std::nullopt;
  return r.IntList("c");
}

std::string SelectCardDataBase::ToLog() const {
  return Korvet::Format(
      "SelectCard Type[{0}], EnableCancel[{1}], x[{2}], y[{3}], Trigger[{4}], From[{5}], Opponent[{6}] Targets[{7}] "
      "Select[{8}]",
      m_SelectType, m_EnableCancel, m_X, m_Y, SelectCardTriggerName(m_TriggerCardId), m_From, m_IsOpponent,
      static_cast<int32_t>(m_CardIds ? m_CardIds->size() : 0), m_SelectNum);
}

namespace Command::Default {

SelectCardData::SelectCardData(const BattleJsonValue& json)
    : SelectCardDataBase(BattleJsonReader(json, kSelectCardRecord)) {
  const BattleJsonReader r(json, kSelectCardRecord);
  setCardIds(ReadCardIds(r));
  // Plain ids come without costs, so the cost list is set but empty and must not be indexed by
  // card position.
  setCosts(std::vector<int32_t>());
}

}  // namespace Command::Default

namespace Command::Ver3 {

SelectCardData::SelectCardData(const BattleJsonValue& json)
    : SelectCardDataBase(BattleJsonReader(json, kSelectCardRecord)) {
  const BattleJsonReader r(json, kSelectCardRecord);
  // Without offers the plain id list is used, and this constructor sets no costs at all.
  if (!r.Has("a")) {
    setCardIds(ReadCardIds(r));
    return;
  }
  const BattleJsonValue& offered = r.Value("a");
  // A present but malformed offer list is reported as a read failure instead of passing for an
  // empty choice.
  if (!offered.is_array()) r.Fail("a", std::string("expects an array, got ") + offered.type_name());
  // The ids and costs stay parallel: an entry without an id is left out whole, a null cost is -1.
  std::vector<int32_t> ids;
  std::vector<int32_t> costs;
  // Offers {i:5, c:2}, {c:1}, {i:9, c:null} give ids 5, 9 and costs 2, -1.
  for (const BattleJsonValue& entry : offered) {
    const BattleJsonReader e(entry, kSelectCardRecord);
    if (!e.Has("i")) {
      Debug::LogWarning("[SelectCardData] an offered card without an id is skipped");
      continue;
    }
    ids.push_back(e.Int("i"));
    costs.push_back(e.OptInt("c").value_or(-1));
  }
  setCardIds(std::move(ids));
  setCosts(std::move(costs));
}

}  // namespace Command::Ver3

}  // namespace Vantor
