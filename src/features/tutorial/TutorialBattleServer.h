#pragma once
// The battle server of the scripted tutorial battles, run inside the client: each request the client sends
// (message relays aside) is answered by the next group of canned files of the battle's scenario, whatever
// the request holds. Response files carry a handler id and one JSON message body; UI-command files one
// tutorial command, sent inside a ViewUI battle message.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "battle/flow/BattleMessageData.h"
#include "battle/flow/RequestMessage.h"
#include "battle/tutorial/TutorialBattleCache.h"
#include "core/tree/NUIBehaviour.h"
#include "features/tutorial/BattleDataContext.h"
#include "features/tutorial/TutorialBattleCommand.h"
#include "features/tutorial/TutorialBattleManager.h"
#include "features/tutorial/TutorialBattleScenario.h"

namespace Vantor {

class TutorialBattleServer : public NUIBehaviour {
 public:
  enum class State : int32_t { Wait = 0, SendClient = 1, ReceiveServer = 2, LoadResponseMessage = 3 };

  static constexpr const char* kMessageDataPath = "Local/Tutorial/MessageData/Tutorial{0}/tutorial{0}_{1}";
  static constexpr const char* kDefaultName = "Default Name";

  TutorialBattleServer(IBehaviour* parent, eng::Transform* transform);

  // Reads the cached battle index (outside 1 to 4: logged, battle 1, the cache corrected) and makes its
  // scenario from the player's tutorial record.
  void Setup();
  void ReceiveRequest(const RequestMessage& message) { requestMessageQueue.push_back(message); }
  // Reads the current group's files into the response dictionary.
  void LoadMessage();
  BattleMessageData CreateMessage(int32_t playerId, const BattleDataContext& context);
  static SyncValues CreateSyncValuesByBattleDataContext(const BattleDataContext& context);
  static std::vector<DeletedValue> CreateDeletedValuesByBattleDataContext(const BattleDataContext& context);

  // The tutorial command a UI-command file's pieces describe (its list null for a type outside the table).
  // std::invalid_argument when a piece or field the type reads is missing or malformed.
  static TutorialBattleUICommand ReadUICommand(const std::vector<std::string>& pieces);
  // A response file's JSON body as MessagePack, the player's id and name put in for their marks (the name
  // only inside string values). std::invalid_argument when it is not one JSON value.
  static std::vector<uint8_t> CannedBody(std::string_view json, std::string_view playerIdText, std::string_view name);

  void OnUpdateState() override;

  State GetState() { return static_cast<State>(state().GetState()); }

  std::function<void(ResponseMessage)> SendResponse;
  std::deque<RequestMessage> requestMessageQueue;
  std::map<std::string, ResponseMessage> responseDictionary;
  std::shared_ptr<TutorialBattleCache> cache;
  std::shared_ptr<ITutorialBattleScenario> scenario;
  TutorialBattleManager manager;
  int32_t loadFileIndex = 0;
  // The first file of the last group sent, "{battle}_{file}", as the analytics event reports it.
  std::optional<std::string> startEventKey;

 private:
  int32_t battleIndex() const { return cache ? cache->battleIndex : 1; }
  // One canned file into the dictionary; a file that cannot be read is logged with its path and left out.
  void LoadFile(const std::string& fileName, const std::string& playerIdText);
  ResponseMessage ReadResponseFile(const std::vector<std::string>& pieces, const std::string& playerIdText) const;
  ResponseMessage ReadUICommandFile(const std::vector<std::string>& pieces, int32_t playerId);
  void SendGroup();
  void OpenMismatchDialog();
};

}  // namespace Vantor
