#pragma once
// The steps every sequence that plays a tutorial battle takes the same way: the battle connection of the
// VM, the free battle's "battle/tutorial" request, the Ready and battle-start subscriptions, the room of the
// Ready answer, the battle resource, and the battle scene's set-up-ready and game-end subscriptions. A
// sequence type passed to the templates has `OnReady(const Room&)`, `OnBattleStart(const BattleMessageData&)`
// and `flags` with the members SetupReady and GameEnd.

#include <cstdint>
#include <functional>
#include <memory>

#include "api/battle/BattleStartRecords.h"
#include "battle/flow/BattleController.h"
#include "battle/flow/BattleMessageData.h"
#include "battle/flow/BattleMessageEventHandler.h"
#include "battle/flow/BattleMessageManager.h"
#include "battle/flow/IBattleServerConnection.h"
#include "battle/flow/Room.h"
#include "battle/rules/BattleEventSubscription.h"
#include "core/app/VM.h"
#include "sequence/SequenceBase.h"
#include "data/master/StoryRecords.h"
#include "net/HKWWW.h"
#include "net/ResponseStatus.h"
#include "platform/engine/core/WeakListener.h"

namespace Vantor {

class BattleDataManager;
class ITutorialBattleServer;

class TutorialBattleSteps {
 public:
  using FreeBattleResult = ConnectionDatas::BattleTutorial::Result;

  // A new battle connection for the VM: the battle server's for the free battle (`serverBuilder`, else the
  // web socket), else the local tutorial server's (`localServer`, else the built-in one).
  static BattleMessageManager& SetupBattleMessageManager(VM& vm, bool freeBattle, int32_t playerId,
                                                         const std::shared_ptr<ITutorialBattleServer>& localServer,
                                                         const std::shared_ptr<IBattleServerManagerBuilder>& serverBuilder);

  // Sends "battle/tutorial". A usable reply goes to `onUsable` while the sequence lives and is not killed; an
  // unusable one is logged by its reason (never the endpoint or the token) and goes to `onUnusable`, if any.
  static void SendFreeBattleRequest(SequenceBase& sequence,
                                    std::function<void(SequenceBase&, const FreeBattleResult&)> onUsable,
                                    std::function<void(SequenceBase&, WWWKit::HKWWW&, ResponseStatus)> onUnusable);

  // The VM's battle connection, when there is one, connects to matching.
  static void ConnectToMatching(VM* vm, const std::string& endpoint, const std::string& token);
  // The empty Ready request to the local server.
  static void SendReady(VM* vm);

  // The Ready answer's room id, players and map, after the " == Ready Response ==" line.
  static void ApplyReadyRoom(BattleDataManager& data, const Room& message);
  // The master battle resource `id`, logged with its background, asset and BGM; none (logged) when missing.
  static std::shared_ptr<MasterData::MBattleResource> FindBattleResource(int32_t id);

  template <class Seq>
  static void SubscribeBattleMessages(Seq& sequence) {
    VM* owner = sequence.vm();
    BattleMessageManager* manager = owner ? owner->battleMessageManager().get() : nullptr;
    BattleMessageEventHandler* handler = manager ? manager->battleMessageEventHandler() : nullptr;
    if (!handler) return;
    NodeRef<Seq> self(&sequence);
    sequence.Using("Ready", handler->OnReadyAsObservable().Subscribe(eng::WeakForward(self, &Seq::OnReady)));
    sequence.Using("BattleStart",
                   handler->OnBattleStartAsObservable().Subscribe(eng::WeakForward(self, &Seq::OnBattleStart)));
  }

  // Attaches the loaded battle scene to the sequence and sets its SetupReady and GameEnd flags from it.
  template <class Seq>
  static void WatchBattleScene(Seq& sequence, BattleController& controller) {
    controller.Attach(&sequence);
    BattleEventSubscription* events = controller.subscription;
    if (!events) return;
    NodeRef<Seq> self(&sequence);
    sequence.Using("SetupReady", events->OnSetupReadyAsObservable().Subscribe(
                                     eng::WeakRelay(self, &Seq::flags, Seq::Flag::SetupReady)));
    sequence.Using("GameEnd",
                   events->OnGameEndAsObservable().Subscribe(eng::WeakRelay(self, &Seq::flags, Seq::Flag::GameEnd)));
  }
};

}  // namespace Vantor
