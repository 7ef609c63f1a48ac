#pragma once
// The replay folder on the device: one record file per battle ("<id>.brd", a MessagePack array of battle
// server responses) and the favourites file "config.db" (gzip JSON with a ".temp" backup).

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battle/flow/ReplayBattleData.h"
#include "battle/flow/RequestMessage.h"
#include "core/korvet/JsonMapper.h"
#include "core/korvet/nsLocalFile.h"

namespace Vantor {

// The favourites file's content: the entries in the order they were added.
class ReplayFavoriteData {
 public:
  std::vector<ReplayBattleData>& list() { return m_ReplayBattleList; }
  const std::vector<ReplayBattleData>& list() const { return m_ReplayBattleList; }

  // The file's JSON form: absent texts as "", absent records as zero objects, absent arrays as [].
  friend void to_json(Korvet::JsonData& out, const ReplayFavoriteData& data);
  // Unknown keys are skipped, absent keys keep their defaults; a value of the wrong kind throws.
  friend void from_json(const Korvet::JsonData& in, ReplayFavoriteData& data);

 private:
  std::vector<ReplayBattleData> m_ReplayBattleList;
};

using ReplayFavoriteFile = Korvet::nsLocalFile<ReplayFavoriteData>;

class ReplayBattleDataExtension {
 public:
  // The folder joined with the id in decimal and ".brd".
  static std::string GetAssetPath(const ReplayBattleData& record);
};

// The favourites file of the replay folder ("config.db", backup ".temp").
std::shared_ptr<ReplayFavoriteFile> MakeReplayFavoriteFile();

// Loads the file. A main file that is there but cannot be read is moved aside (".bad"): the list is empty
// this time, and the next save cannot copy the damaged file over the backup.
void LoadReplayFavorites(ReplayFavoriteFile& file);

// The ids of the list whose record file is in the folder; the folder is not read for an empty list.
std::set<int64_t> ReplayFavoriteIds(const std::vector<ReplayBattleData>& list, const std::string& folder);

// Every recorded response of one record file, in file order.
class ReplayBattleStream {
 public:
  // Reads and decodes the whole file under the battle reader limits; throws std::runtime_error for a file
  // that cannot be read and MessagePack::SerializationError for one that does not decode.
  explicit ReplayBattleStream(const std::string& logFilePath);

  const std::vector<ResponseMessage>& responses() const { return m_Responses; }
  auto begin() const { return m_Responses.begin(); }
  auto end() const { return m_Responses.end(); }

  // The responses of record file bytes (the same checks).
  static std::vector<ResponseMessage> Decode(std::span<const uint8_t> bytes);
  // The largest record file read or downloaded.
  static constexpr int64_t kMaxFileBytes = 32ll << 20;

 private:
  std::vector<ResponseMessage> m_Responses;
};

}  // namespace Vantor
