/*
 * Turns the favourites list into JSON and back, finds record files on disk and decodes one into
 * battle responses. The two JSON directions are not exact mirrors: writing fills every gap with
 * zeros, empty texts or empty arrays, while reading also accepts missing and null values. A
 * favourite saved without an opponent therefore comes back with an opponent whose fields are zero.
 * The key strings are repeated in the writer and the reader of each record, so a renamed key has
 * to change in both. Record files go through a size check first and are then decoded as a whole.
 */
#include "features/entry/ReplayRecordFiles.h"

#include <charconv>
#include <filesystem>
#include <system_error>
#include <utility>

#include "battle/flow/BattleBodyReader.h"
#include "core/app/ConstDefines.h"
#include "core/korvet/Debug.h"
#include "net/msgpack/Formatters.h"
#include "net/msgpack/Reader.h"
#include "core/korvet/SerializationError.h"

namespace Vantor {

namespace {

using Korvet::JsonData;

// Reading: a key that is absent (or null) keeps the default.
template <class T>
void ReadReplayKey(const JsonData& in, const char* key, T& out) {
  // The caller's variable is touched only when a value is present, so the default is whatever the
  // field held before the call.
  const auto it = in.find(key);
  if (it == in.end() || it->is_null()) return;
  Korvet::json_detail::Read(*it, out, key);  // strict: a fraction in an integer is refused, not converted
}

// Takes the optional itself so that an absent cost still gives a full object: player 0 and an
// empty set list.
JsonData ReplayCostJson(const std::optional<DeckCostData>& cost) {
  JsonData out = JsonData::object();
  out["m_PlayerId"] = cost ? cost->m_PlayerId : 0;
  JsonData sets = JsonData::array();
  if (cost && cost->m_SetList)
    for (const auto& set : *cost->m_SetList) {
      JsonData one = JsonData::object();
      // An absent set is written as cost 0 and number 0 instead of being dropped, so the sets
      // after it keep their positions.
      one["m_Cost"] = set ? set->m_Cost : 0;
      one["m_Num"] = set ? set->m_Num : 0;
      sets.push_back(std::move(one));
    }
  out["m_SetList"] = std::move(sets);
  return out;
}

std::optional<DeckCostData> ReplayCostFromJson(const JsonData& in) {
  if (in.is_null()) return std::nullopt;
  DeckCostData cost;
  ReadReplayKey(in, "m_PlayerId", cost.m_PlayerId);
  if (const auto it = in.find("m_SetList"); it != in.end() && !it->is_null()) {
    // Creates the list before any element is read, so [] gives a list that is present but empty,
    // while a missing or null key leaves the optional unset.
    cost.m_SetList.emplace();
    for (const JsonData& one : it->get_ref<const JsonData::array_t&>()) {
      if (one.is_null()) {
        // A null element keeps its slot: [null, {"m_Cost": 3}] gives two entries, the first one
        // absent.
        cost.m_SetList->push_back(std::nullopt);
        continue;
      }
      DeckCostSet set;
      ReadReplayKey(one, "m_Cost", set.m_Cost);
      ReadReplayKey(one, "m_Num", set.m_Num);
      cost.m_SetList->push_back(set);
    }
  }
  return cost;
}

JsonData ReplayTypeNumJson(const std::optional<CardTypeNum>& nums) {
  JsonData out = JsonData::object();
  // This key ends in "ID", whereas the cost and player records use "m_PlayerId". Lookup is case
  // sensitive, so the two spellings must not be unified on one side only.
  out["m_PlayerID"] = nums ? nums->m_PlayerID : 0;
  out["m_TypeNums"] = nums && nums->m_TypeNums ? JsonData(*nums->m_TypeNums) : JsonData::array();
  return out;
}

std::optional<CardTypeNum> ReplayTypeNumFromJson(const JsonData& in) {
  if (in.is_null()) return std::nullopt;
  CardTypeNum nums;
  ReadReplayKey(in, "m_PlayerID", nums.m_PlayerID);
  if (const auto it = in.find("m_TypeNums"); it != in.end() && !it->is_null())
    nums.m_TypeNums = it->get<std::vector<int32_t>>();
  return nums;
}

JsonData ReplayPlayerJson(const std::shared_ptr<ReplayPlayerData>& player) {
  // Stands in for a null player so that one code path writes both cases. It must stay in scope as
  // long as p, which may refer to it.
  const ReplayPlayerData empty;
  const ReplayPlayerData& p = player ? *player : empty;
  JsonData out = JsonData::object();
  out["m_Name"] = p.m_Name.value_or("");
  out["m_PlayerId"] = p.m_PlayerId;
  out["m_IconId"] = p.m_IconId;
  out["m_RankId"] = p.m_RankId;
  out["m_RatingPoint"] = p.m_RatingPoint;
  out["m_TitleId"] = p.m_TitleId;
  out["m_DeckCostData"] = ReplayCostJson(p.m_DeckCostData);
  out["m_DeckMainCostData"] = ReplayCostJson(p.m_DeckMainCostData);
  out["m_CardTypeNum"] = ReplayTypeNumJson(p.m_CardTypeNum);
  out["m_Orgs"] = p.m_Orgs ? JsonData(*p.m_Orgs) : JsonData::array();
  return out;
}

std::shared_ptr<ReplayPlayerData> ReplayPlayerFromJson(const JsonData& in) {
  if (in.is_null()) return nullptr;
  // Null has already returned as "no player", so anything left that is not an object is an error
  // and ends the whole load.
  if (!in.is_object()) throw Korvet::JsonException("JSON: a replay player is no object");
  auto p = std::make_shared<ReplayPlayerData>();
  if (const auto it = in.find("m_Name"); it != in.end() && !it->is_null()) p->m_Name = it->get<std::string>();
  ReadReplayKey(in, "m_PlayerId", p->m_PlayerId);
  ReadReplayKey(in, "m_IconId", p->m_IconId);
  ReadReplayKey(in, "m_RankId", p->m_RankId);
  ReadReplayKey(in, "m_RatingPoint", p->m_RatingPoint);
  ReadReplayKey(in, "m_TitleId", p->m_TitleId);
  // No null test is needed here or for the next two records, because their readers turn null into
  // an absent optional themselves.
  if (const auto it = in.find("m_DeckCostData"); it != in.end()) p->m_DeckCostData = ReplayCostFromJson(*it);
  if (const auto it = in.find("m_DeckMainCostData"); it != in.end()) p->m_DeckMainCostData = ReplayCostFromJson(*it);
  if (const auto it = in.find("m_CardTypeNum"); it != in.end()) p->m_CardTypeNum = ReplayTypeNumFromJson(*it);
  if (const auto it = in.find("m_Orgs"); it != in.end() && !it->is_null()) p->m_Orgs = it->get<std::vector<int32_t>>();
  return p;
}

}  // namespace

void to_json(JsonData& out, const ReplayFavoriteData& data) {
  JsonData list = JsonData::array();
  for (const ReplayBattleData& e : data.m_ReplayBattleList) {
    JsonData one = JsonData::object();
    one["m_Id"] = e.m_Id;
    one["m_Win"] = e.m_Win;
    one["m_Turn"] = e.m_Turn;
    one["m_MatchId"] = e.m_MatchId;
    one["m_Date"] = e.m_Date;
    one["m_Url"] = e.m_Url.value_or("");
    one["m_Version"] = e.m_Version;
    one["m_PlayerData"] = ReplayPlayerJson(e.m_PlayerData);
    one["m_OpponentData"] = ReplayPlayerJson(e.m_OpponentData);
    list.push_back(std::move(one));
  }
  // Whatever the caller's value held before is replaced; the list is finished first and moved in
  // afterwards.
  out = JsonData::object();
  out["m_ReplayBattleList"] = std::move(list);
}

void from_json(const JsonData& in, ReplayFavoriteData& data) {
  // Clearing comes first, so loading replaces the old entries and never adds to them. Entries are
  // then appended one at a time: if the third one throws, the list holds the first two.
  data.m_ReplayBattleList.clear();
  if (!in.is_object()) throw Korvet::JsonException("JSON: the favourites are no object");
  const auto it = in.find("m_ReplayBattleList");
  // A file without the list is valid and means no favourites; only a list of the wrong kind is an
  // error.
  if (it == in.end() || it->is_null()) return;
  for (const JsonData& one : it->get_ref<const JsonData::array_t&>()) {
    if (!one.is_object()) throw Korvet::JsonException("JSON: a favourite is no object");
    ReplayBattleData e;
    ReadReplayKey(one, "m_Id", e.m_Id);
    ReadReplayKey(one, "m_Win", e.m_Win);
    ReadReplayKey(one, "m_Turn", e.m_Turn);
    ReadReplayKey(one, "m_MatchId", e.m_MatchId);
    ReadReplayKey(one, "m_Date", e.m_Date);
    if (const auto url = one.find("m_Url"); url != one.end() && !url->is_null()) e.m_Url = url->get<std::string>();
    ReadReplayKey(one, "m_Version", e.m_Version);
    if (const auto p = one.find("m_PlayerData"); p != one.end()) e.m_PlayerData = ReplayPlayerFromJson(*p);
    if (const auto p = one.find("m_OpponentData"); p != one.end()) e.m_OpponentData = ReplayPlayerFromJson(*p);
    data.m_ReplayBattleList.push_back(std::move(e));
  }
}

// Id 42 gives "42.brd" in the record folder. ReplayFavoriteIds reads the id back out of such
// names, so a change to the naming has to be made in both.
std::string ReplayBattleDataExtension::GetAssetPath(const ReplayBattleData& record) {
  return (std::filesystem::path(ConstDefines::kBattleRecordAssetPath()) /
          (std::to_string(record.m_Id) + std::string(ConstDefines::kBattleRecordExt)))
      .string();
}

std::shared_ptr<ReplayFavoriteFile> MakeReplayFavoriteFile() {
  const std::string path =
      (std::filesystem::path(ConstDefines::kBattleRecordAssetPath()) / ConstDefines::kBattleRecordDBFileName).string();
  return std::make_shared<ReplayFavoriteFile>(path, ".temp");
}

void LoadReplayFavorites(ReplayFavoriteFile& file) {
  std::error_code ec;
  // Asked before Load, so that a folder with no favourites file yet can be told apart from a file
  // that failed to load. If the question itself fails, the answer is false and nothing is moved.
  const bool mainThere = std::filesystem::exists(file.filePath(), ec);
  if (file.Load() || !mainThere) return;
  // An earlier ".bad" file is replaced, so the folder keeps just the latest damaged one.
  std::filesystem::rename(file.filePath(), file.filePath() + ".bad", ec);
  if (ec) Debug::LogError("damaged favourites file not moved aside: " + ec.message());
}

std::set<int64_t> ReplayFavoriteIds(const std::vector<ReplayBattleData>& list, const std::string& folder) {
  std::set<int64_t> ids;
  if (list.empty()) return ids;
  std::set<int64_t> listed;
  for (const ReplayBattleData& e : list) listed.insert(e.m_Id);
  std::error_code ec;
  // Directory errors are not thrown: a missing folder gives an empty set, and an error partway
  // ends the scan with the ids found so far.
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::filesystem::path& path = it->path();
    if (path.extension() != ConstDefines::kBattleRecordExt) continue;
    const std::string stem = path.stem().string();
    int64_t id = 0;
    // The whole stem has to be one number that fits 64 bits. "12a" stops at the "a" and is
    // skipped, and so is a number that is too long.
    const auto [rest, err] = std::from_chars(stem.data(), stem.data() + stem.size(), id);
    if (err != std::errc() || rest != stem.data() + stem.size() || stem.empty()) continue;
    if (listed.count(id)) ids.insert(id);
  }
  return ids;
}

ReplayBattleStream::ReplayBattleStream(const std::string& logFilePath) {
  std::error_code ec;
  // The error has to be looked at before the size: on failure the size is the largest unsigned
  // value, which the cast below turns into -1, and that would pass the limit.
  const auto size = std::filesystem::file_size(logFilePath, ec);
  if (ec) throw std::runtime_error("record file not readable: " + ec.message());
  // Checked before reading, so an oversized file is never brought into memory. The limit is
  // 33,554,432 bytes, and a file of exactly that size is still accepted.
  if (static_cast<int64_t>(size) > kMaxFileBytes) throw std::runtime_error("record file too large");
  m_Responses = Decode(Korvet::local_file_detail::ReadAll(logFilePath));
}

std::vector<ResponseMessage> ReplayBattleStream::Decode(std::span<const uint8_t> bytes) {
  // One array of envelopes, each read through the envelope's formatter: the registry keeps no array of
  // them. A nil element carries no response and is skipped.
  BattleBodyReader::CheckLimits(bytes, BattleBodyReader::Limits());
  MessagePack::Reader reader(bytes);
  const uint32_t count = reader.ReadArrayHeader();
  std::vector<ResponseMessage> out;
  if (count > 0) {
    // Covers just the elements: the level is closed again at the end of this block, before the
    // check for trailing bytes.
    MessagePack::Reader::Level level(reader);
    out.reserve(count);  // count is at most the bytes left
    for (uint32_t i = 0; i < count; ++i) {
      std::optional<ResponseMessage> one =
          MessagePack::CompositeResolver::Deserialize<std::optional<ResponseMessage>>(reader);
      // The result can be shorter than the header's count: five elements with two nils give three
      // responses, still in file order.
      if (one) out.push_back(std::move(*one));
    }
  }
  // A file is its one array: bytes after it are a damaged or rewritten file, not more of the battle.
  if (!reader.AtEnd())
    throw MessagePack::SerializationError(MessagePack::SerializationError::Kind::InvalidOperation,
                                          "replay record: bytes after the record's array");
  return out;
}

}  // namespace Vantor
