/*
 * Connects a tutorial battle sequence to its message connection, its matching request and its
 * master data. The class keeps no state of its own: SetupBattleMessageManager stores the manager
 * in the VM, and ConnectToMatching and SendReady fetch it from there, so the setup has to come
 * before them. In the free battle SendFreeBattleRequest asks for the battle first and hands a
 * checked result to the caller's callback. ApplyReadyRoom copies the room answer into the battle
 * data.
 */
#include "features/tutorial/TutorialBattleSteps.h"

#include <string>
#include <utility>
#include <vector>

#include "battle/flow/BattleReplyCheck.h"
#include "battle/flow/MessageHandlerID.h"
#include "battle/flow/RequestMessage.h"
#include "battle/rules/BattleDataManager.h"
#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "net/ReadReply.h"
#include "features/tutorial/TutorialBattleServerConnection.h"
#include "net/HttpManager.h"

namespace Vantor {

BattleMessageManager& TutorialBattleSteps::SetupBattleMessageManager(
    VM& vm, bool freeBattle, int32_t playerId, const std::shared_ptr<ITutorialBattleServer>& localServer,
    const std::shared_ptr<IBattleServerManagerBuilder>& serverBuilder) {
  // The VM is given the manager before it is set up. The caller gets a plain reference back and no
  // share in the ownership.
  NodeRef<BattleMessageManager> manager = MakeNode<BattleMessageManager>(vm);
  vm.SetBattleMessageManager(manager);
  if (freeBattle) {
    if (serverBuilder)
      manager->Setup(BattleServerType::Default, serverBuilder, playerId);
    else
      manager->SetupDefault(playerId);
    return *manager;
  }
  const auto builder = localServer ? std::make_shared<TutorialBattleServerConnectionBuilder>(localServer)
                                   : std::make_shared<TutorialBattleServerConnectionBuilder>();
  manager->Setup(BattleServerType::Tutorial, builder, playerId);
  return *manager;
}

void TutorialBattleSteps::SendFreeBattleRequest(
    SequenceBase& sequence, std::function<void(SequenceBase&, const FreeBattleResult&)> onUsable,
    std::function<void(SequenceBase&, WWWKit::HKWWW&, ResponseStatus)> onUnusable) {
  VM* owner = sequence.vm();
  HttpManager* http = owner ? owner->httpManager.get() : nullptr;
  // Without a VM or an HttpManager nothing is sent and neither callback runs, so the caller gets
  // no sign of it.
  if (!http) return;
  auto record = std::make_shared<ConnectionDatas::BattleTutorial>();
  record->Request = std::make_shared<ConnectionDatas::BattleTutorial::RequestData>();
  NodeRef<SequenceBase> self(&sequence);
  // The handler is registered for SUCCESS alone, so onUnusable hears of replies that arrived but
  // failed the check.
  record->SetCallbackResult(ResponseStatus::SUCCESS, [self, onUsable = std::move(onUsable), onUnusable = std::move(onUnusable)](
                                                         WWWKit::HKWWW& reply, ResponseStatus status) {
    // The reply can come after the sequence has ended, so it is reached through the NodeRef and
    // not through the reference passed in.
    SequenceBase* s = self.get();
    if (!s || s->IsKilled()) return;
    const auto response = ReadReply<ConnectionDatas::BattleTutorial::ResponseData>(reply, "battle/tutorial");
    // An unreadable reply becomes a null result and takes the same path as a bad one.
    // CheckBattleReply has to fail for null, since *result is dereferenced once the check has
    // passed.
    const auto result = response ? response->result : nullptr;
    const ConnectionDatas::BattleReplyCheck check = ConnectionDatas::CheckBattleReply(result);
    if (!check) {
      Debug::LogError("battle/tutorial reply not usable: " + check.reason);
      if (onUnusable) onUnusable(*s, reply, status);
      return;
    }
    if (onUsable) onUsable(*s, *result);
  });
  http->WWW(std::move(record));
}

void TutorialBattleSteps::ConnectToMatching(VM* vm, const std::string& endpoint, const std::string& token) {
  if (BattleMessageManager* manager = vm ? vm->battleMessageManager().get() : nullptr)
    manager->ConnectToMatching(endpoint, token);
}

void TutorialBattleSteps::SendReady(VM* vm) {
  if (BattleMessageManager* manager = vm ? vm->battleMessageManager().get() : nullptr)
    manager->Send(RequestMessage::Create(MessageHandlerID::Ready), std::vector<uint8_t>{});
}

void TutorialBattleSteps::ApplyReadyRoom(BattleDataManager& data, const Room& message) {
  // Players and MapData may be absent and single players may be null; what is absent leaves that
  // part of the battle data as it was.
  data.SetRoomId(message.RoomId);
  Debug::Log(" == Ready Response ==");
  if (message.Players)
    for (const auto& player : *message.Players)
      if (player) data.SetRoomPlayer(*player);
  if (message.MapData) data.SetupMapData(*message.MapData);
}

std::shared_ptr<MasterData::MBattleResource> TutorialBattleSteps::FindBattleResource(int32_t id) {
  const auto master = MasterDataManager::MasterDataSet();
  // A missing master data set ends like an unknown id: id 7 logs "no battle resource 7" and
  // returns null.
  auto resource = master ? master->GetBattleResource(id) : nullptr;
  if (!resource) {
    Debug::LogError("no battle resource " + std::to_string(id));
    return nullptr;
  }
  Debug::Log(Korvet::Format("バトル背景:{0}, Asset:{1} BGM:{2}", resource->title.value_or(""),
                            resource->resource_id.value_or(""), resource->bgm.value_or("")));
  return resource;
}

}  // namespace Vantor
