/*
 * Turns the text of a selection call into a typed request. CreateFromCall checks the call and
 * parses its first text; Create reads the values common to the requests, picks a record class by
 * the select type and sets those values on the finished record. The record constructors read their
 * own keys through ReadSelectKey, which hands the value to one of the converters of
 * SelectTargetUtility. Failures travel up as exceptions until CreateFromCall logs them and returns
 * null, so a direct caller of Create has to catch them itself.
 */
#include "battle/rules/SelectTargetUtility.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"
#include "core/korvet/NotImplementedError.h"

namespace Vantor {

namespace {

constexpr int32_t kDefaultCounterLimit = 5;

// The value of a required key read by `read`; an error of an element, which cannot name a key of its own,
// names this one.
template <class Read>
auto ReadSelectKey(const BattleJsonReader& r, std::string_view key, Read read) -> decltype(read(r.Value(key))) {
  // Looked up outside the try: an error about the key itself goes to the caller as it is, and only
  // conversion errors are examined below.
  const BattleJsonValue& value = r.Value(key);
  try {
    return read(value);
  } catch (const BattleReadError& e) {
    // An error that already names a key, such as a "y" missing inside a tile, is kept because it
    // is more exact. The keyless ones thrown by ToIds and SelectRecords are reported under `key`.
    if (!e.key().empty()) throw;
    r.Fail(key, e.what());
  }
}

// One record per element; a non-array has been dealt with by the caller.
template <class T, class Make>
std::optional<std::vector<T>> SelectRecords(const BattleJsonValue& value, Make make) {
  // An empty array gives none, the same as null, whereas ToIds turns an empty array into an empty
  // list.
  if (value.empty()) return std::nullopt;
  std::vector<T> out;
  out.reserve(value.size());
  for (const BattleJsonValue& element : value) {
    auto record = make(element);
    // The converters return none for a null element. One null, as in [{"x":1,"y":2}, null], fails
    // the whole list rather than dropping out and shortening it unseen.
    if (!record) throw BattleReadError("SelectTarget", "", "expects records, got null");
    out.push_back(std::move(*record));
  }
  return out;
}

std::optional<std::vector<SelectSkill>> ReadSkills(const BattleJsonValue& v) {
  return SelectTargetUtility::ToSelectSkillArray(v);
}

std::optional<SelectSkill> ReadSkill(const BattleJsonValue& v) { return SelectTargetUtility::ToSelectSkill(v); }

std::optional<std::vector<int32_t>> ReadIds(const BattleJsonValue& v) { return SelectTargetUtility::ToIds(v); }

int32_t CounterLimit(const BattleLongArray& args) {
  if (!args || args->empty()) return kDefaultCounterLimit;
  const int64_t limit = args->front();
  // Clamped while still 64 bits wide, as narrowing alone could wrap: 5000000000 becomes
  // 2147483647, not 705032704. A zero or negative limit within the 32-bit range passes unchanged.
  return static_cast<int32_t>(std::clamp<int64_t>(limit, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

}  // namespace

SelectFieldTarget::SelectFieldTarget(const BattleJsonValue& json) {
  const BattleJsonReader r(json, "SelectFieldTarget");
  // The key has to be present, but its value may be null, which leaves invokeSkill empty.
  invokeSkill = ReadSelectKey(r, "is", ReadSkill);
  playerIds = ReadSelectKey(r, "p", ReadIds);
  uids = ReadSelectKey(r, "u", ReadIds);
}

SelectCard::SelectCard(const BattleJsonValue& json) : instance(ISelectCard::Create(json)) {}

SelectTileTarget::SelectTileTarget(const BattleJsonValue& json, const char* record) {
  const BattleJsonReader r(json, record);
  invokeSkill = ReadSelectKey(r, "is", ReadSkill);
  tiles = ReadSelectKey(r, "t", [](const BattleJsonValue& v) { return SelectTargetUtility::ToSelectTileArray(v); });
  // The one optional key here: ReadSelectKey would fail on a missing "su", so its presence is
  // tested first and summons stays empty without it.
  if (r.Find("su"))
    summons = ReadSelectKey(r, "su", [](const BattleJsonValue& v) { return SelectTargetUtility::ToSelectSummonObjArray(v); });
}

SelectField::SelectField(const BattleJsonValue& json) : SelectTileTarget(json, "SelectField") {}

SelectFieldObjectWithTile::SelectFieldObjectWithTile(const BattleJsonValue& json)
    : SelectTileTarget(json, "SelectFieldObjectWithTile") {}

SelectCounter::SelectCounter(const BattleJsonValue& json, const BattleLongArray& args) {
  const BattleJsonReader r(json, "SelectCounter");
  cardId = r.Int("c");
  uid = r.Int("u");
  skillId = r.Int("sk");
  fieldUIds = ReadSelectKey(r, "f", ReadSkills);
  handUIds = ReadSelectKey(r, "h", ReadSkills);
  limit = CounterLimit(args);
}

std::shared_ptr<ISelectTarget> SelectTargetUtility::Create(const BattleJsonValue& json, const BattleLongArray& args) {
  const BattleJsonReader r(json, "SelectTarget");
  // The cast accepts any integer; one without a case below ends in the NotImplementedError of the
  // default branch.
  const auto type = static_cast<SelectType>(r.Int("s"));
  const bool enableCancel = r.Bool("e");
  const int32_t x = r.Int("x");
  const int32_t y = r.Int("y");
  const int32_t triggerCardId = r.Int("tc");

  std::shared_ptr<ISelectTarget> target;
  switch (type) {
    case SelectType::FieldObject: target = std::make_shared<SelectFieldTarget>(json); break;
    case SelectType::Hand:
    case SelectType::Card: target = std::make_shared<SelectCard>(json); break;
    case SelectType::Field:
    case SelectType::Summon: target = std::make_shared<SelectField>(json); break;
    case SelectType::FieldObjectAndHand: target = std::make_shared<SelectCounter>(json, args); break;
    case SelectType::FieldObjectWithTile: target = std::make_shared<SelectFieldObjectWithTile>(json); break;
    default: throw NotImplementedError(Korvet::Format("未実装:{0}", type));
  }
  // The record constructors don't read these five values, so they are set here for each type
  // alike. On a SelectCard the setters pass them on to its inner instance.
  target->setSelectType(type);
  target->setEnableCancel(enableCancel);
  target->setX(x);
  target->setY(y);
  target->setTriggerCardId(triggerCardId);
  return target;
}

std::shared_ptr<ISelectTarget> SelectTargetUtility::CreateFromCall(const SvCall& call) {
  const auto id = static_cast<SvCallID>(call.CallID);
  if (id != SvCallID::SkillSelectTarget && id != SvCallID::CounterSelectTarget) {
    Debug::LogErrorFormat("SelectTarget: {0} is no selection call", id);
    return nullptr;
  }
  const std::optional<std::string> text = call.EtcArg(0);
  if (!text) {
    Debug::LogErrorFormat("SelectTarget: {0} without its request", id);
    return nullptr;
  }
  try {
    const BattleJsonValue json = BattleJson::Parse(*text);
    // Only a counter call passes its numbers on. A skill call's arguments are withheld, so a
    // FieldObjectAndHand request arriving that way gets the default limit of 5 whatever the call
    // carries.
    return Create(json, id == SvCallID::CounterSelectTarget ? call.Args : BattleLongArray());
  } catch (const BattleReadError& e) {
    Debug::LogErrorFormat("SelectTarget: {0} dropped: {1}", id, e.what());
  } catch (const NotImplementedError& e) {
    Debug::LogErrorFormat("SelectTarget: {0} dropped: {1}", id, e.what());
  }
  return nullptr;
}

std::optional<std::vector<int32_t>> SelectTargetUtility::ToIds(const BattleJsonValue& value) {
  if (!value.is_array()) return std::nullopt;
  std::vector<int32_t> ids;
  ids.reserve(value.size());
  for (const BattleJsonValue& element : value) {
    const auto id = BattleJson::Int32(element);
    // One bad element rejects the list, so a caller never gets fewer ids than were sent. The error
    // is left keyless for ReadSelectKey to name.
    if (!id) throw BattleReadError("SelectTarget", "", std::string("expects 32-bit integers, got ") + element.type_name());
    ids.push_back(*id);
  }
  return ids;
}

std::optional<SelectSkill> SelectTargetUtility::ToSelectSkill(const BattleJsonValue& value) {
  if (value.is_null()) return std::nullopt;
  const BattleJsonReader r(value, "SelectSkill");
  // Braces evaluate left to right, so "u" is read before "s"; the order must match SelectSkill's
  // fields.
  return SelectSkill{r.Int("u"), r.Int("s")};
}

std::optional<SelectTile> SelectTargetUtility::ToSelectTile(const BattleJsonValue& value) {
  if (value.is_null()) return std::nullopt;
  const BattleJsonReader r(value, "SelectTile");
  return SelectTile{r.Int("x"), r.Int("y")};
}

std::optional<SelectSummonObj> SelectTargetUtility::ToSelectSummonObj(const BattleJsonValue& value) {
  if (value.is_null()) return std::nullopt;
  const BattleJsonReader r(value, "SelectSummonObj");
  SelectSummonObj summon;
  summon.CardId = r.Int("c");
  summon.BaseX = r.Int("x");
  summon.BaseY = r.Int("y");
  return summon;
}

std::optional<std::vector<SelectSkill>> SelectTargetUtility::ToSelectSkillArray(const BattleJsonValue& value) {
  if (value.is_null()) return std::nullopt;
  if (!value.is_array()) {
    Debug::Assert(false, "Data:fs is not Array");
    return std::vector<SelectSkill>();
  }
  return SelectRecords<SelectSkill>(value, ToSelectSkill);
}

std::optional<std::vector<SelectSummonObj>> SelectTargetUtility::ToSelectSummonObjArray(const BattleJsonValue& value) {
  if (value.is_null()) return std::nullopt;
  if (!value.is_array()) {
    Debug::Assert(false, "Data:fs is not Array");
    return std::vector<SelectSummonObj>();
  }
  return SelectRecords<SelectSummonObj>(value, ToSelectSummonObj);
}

std::optional<std::vector<SelectTile>> SelectTargetUtility::ToSelectTileArray(const BattleJsonValue& value) {
  if (value.is_null()) return std::nullopt;
  if (!value.is_array()) return std::vector<SelectTile>();
  return SelectRecords<SelectTile>(value, ToSelectTile);
}

}  // namespace Vantor
