#include "ReplayRecord.h"

#include <optional>
#include <stdexcept>

#include "battle/flow/MessageHandlerID.h"
#include "battle/flow/Room.h"
#include "net/Serializer.h"
#include "net/msgpack/Formatters.h"
#include "net/msgpack/Writer.h"

namespace BattlePeer {

namespace {

// The connection's heartbeat answers and the opponent's relayed pointer moves: no battle state takes them, so a
// replay, which releases its next message when the battle waits for one, would wait behind them for good.
bool LeftOut(const Vantor::ResponseMessage& m) {
  return m.HandlerID == static_cast<int32_t>(Vantor::MessageHandlerID::HeartBeat) ||
         m.HandlerID == static_cast<int32_t>(Vantor::MessageHandlerID::MessageRelay);
}

// The messages that carry the room (its members with their battle session ids).
bool CarriesRoom(const Vantor::ResponseMessage& m) {
  using H = Vantor::MessageHandlerID;
  const auto id = static_cast<H>(m.HandlerID);
  return m.Body && (id == H::Matching || id == H::Ready || id == H::SetDeck || id == H::RoomMatch ||
                    id == H::KickPlayer || id == H::ExitGame);
}

std::optional<Vantor::Room> RoomIn(const Vantor::ResponseMessage& m) {
  if (!CarriesRoom(m)) return std::nullopt;
  try {
    return Vantor::Serializer::Deserialize<Vantor::Room>(*m.Body);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// The last room the envelopes carry (the room messages before the battle start).
std::optional<Vantor::Room> RoomOf(const std::vector<Vantor::ResponseMessage>& sent) {
  std::optional<Vantor::Room> room;
  for (const Vantor::ResponseMessage& m : sent)
    if (auto one = RoomIn(m)) room = std::move(one);
  return room;
}

// A replay is watched by others: the members' session ids, which would let a watcher take over a member's battle
// connection, are cut out of its rooms. A room body that does not read as a room is left out whole.
std::optional<Vantor::ResponseMessage> ForRecord(const Vantor::ResponseMessage& m) {
  if (!CarriesRoom(m)) return m;
  std::optional<Vantor::Room> room = RoomIn(m);
  if (!room) return std::nullopt;
  if (room->Players)
    for (auto& player : *room->Players)
      if (player) player->SessionId.reset();
  Vantor::ResponseMessage out = m;
  out.Body = Vantor::Serializer::Serialize(*room);
  return out;
}

nlohmann::json SideOf(const Vantor::Player& player, const nlohmann::json& fixture) {
  nlohmann::json side = {{"name", player.Name ? nlohmann::json(*player.Name) : nlohmann::json()},
                         {"player_id", player.PlayerId},
                         {"icon_id", player.IconId},
                         {"rank_id", player.RankId},
                         {"rating_point", player.RatingPoint},
                         {"title_id", player.TitleId},
                         {"deck_cost_data", nullptr},
                         {"deck_main_cost_data", nullptr},
                         {"card_type_num", nullptr},
                         {"orgs", nullptr}};
  const std::string key = std::to_string(player.PlayerId);
  if (fixture.contains("sides") && fixture["sides"].is_object() && fixture["sides"].contains(key))
    for (const char* field : {"rating_point", "deck_cost_data", "deck_main_cost_data", "card_type_num", "orgs"})
      if (fixture["sides"][key].contains(field)) side[field] = fixture["sides"][key][field];
  return side;
}

nlohmann::json EntryOf(const nlohmann::json& fixture, const std::vector<Vantor::ResponseMessage>& sent,
                       int64_t battleId, const std::string& url, int32_t version, int64_t date) {
  const std::optional<Vantor::Room> room = RoomOf(sent);
  const int64_t viewer = fixture.value("viewer", int64_t{0});
  std::optional<Vantor::Player> self, other;
  if (room && room->Players)
    for (const auto& player : *room->Players) {
      if (!player) continue;
      if (player->PlayerId == viewer) self = *player;
      else if (!other) other = *player;
    }
  if (!self || !other) throw std::runtime_error("the recorded battle names no room with the viewer and an opponent");
  return {{"id", battleId},
          {"win", fixture.value("win", false)},
          {"turn", fixture.value("turn", 0)},
          {"match_id", room->RoomId},
          {"date", date},
          {"url", url},
          {"version", version},
          {"player_battle_data", SideOf(*self, fixture)},
          {"opponent_battle_data", SideOf(*other, fixture)}};
}

}  // namespace

std::string RecordFileOf(const std::vector<Vantor::ResponseMessage>& sent, size_t* count) {
  std::vector<Vantor::ResponseMessage> kept;
  for (const Vantor::ResponseMessage& m : sent)
    if (!LeftOut(m))
      if (auto one = ForRecord(m)) kept.push_back(std::move(*one));
  Vantor::MessagePack::Writer writer;
  writer.WriteArrayHeader(static_cast<uint32_t>(kept.size()));
  for (const Vantor::ResponseMessage& m : kept) Vantor::MessagePack::CompositeResolver::Serialize(writer, m);
  const std::vector<uint8_t> bytes = writer.Take();
  if (count) *count = kept.size();
  return std::string(bytes.begin(), bytes.end());
}

nlohmann::json ReplayEntryOf(const nlohmann::json& fixture, const std::vector<Vantor::ResponseMessage>& sent,
                             int64_t battleId, const std::string& url, int32_t version, int64_t date) {
  if (!fixture.is_object()) throw std::runtime_error("the replay fixture is not one JSON object");
  try {
    return EntryOf(fixture, sent, battleId, url, version, date);
  } catch (const nlohmann::json::exception& e) {
    throw std::runtime_error(std::string("the replay fixture: ") + e.what());
  }
}

}  // namespace BattlePeer
