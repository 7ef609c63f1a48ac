#pragma once
// The event hub of one battle: modules raise battle-wide events through the notifiers and listen through the
// On...AsObservable streams, never holding whoever raised them. Each notifier writes its log line, then runs
// the event's handlers at once, in subscription order, over the list as it was when the notifier was called:
// a handler added or disposed while they run counts from the next notification. Main thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <type_traits>

#include "battle/rules/BattleCard.h"
#include "core/app/HubEvent.h"
#include "core/korvet/Format.h"
#include "core/tree/IBehaviour.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/Ref.h"
#include "platform/rx/Observable.h"

namespace eng {
class Object;
}

namespace Vantor {

class BattleCardData;
class IFieldObject;
// Components of the field scene.
class BattleTile;
class RericTile;

// The numbered events without payload; logs print them by name.
enum class BattleEventType : int32_t {
  OnSetupReady = 0,
  OnBeginPhase = 1,
  OnEndPhase = 2,
  OnDecideMulligan = 3,
  OnPressTurnEnd = 4,
  OnActiveCemeteryUI = 5,
  OnActiveSpecialUI = 6,
  OnActiveMenuUI = 7,
  OnActiveLogUI = 8,
  OnCompleteDirection = 9,
  OnSelectPermanent = 10,  // carries a unit: raised only by Notify(IFieldObject*)
  OnGameEnd = 11,
  OnMulliganSetupReady = 12,
  OnActiveCounter = 13,
};
KORVET_ENUM_NAMES(BattleEventType, {BattleEventType::OnSetupReady, "OnSetupReady"},
                  {BattleEventType::OnBeginPhase, "OnBeginPhase"}, {BattleEventType::OnEndPhase, "OnEndPhase"},
                  {BattleEventType::OnDecideMulligan, "OnDecideMulligan"},
                  {BattleEventType::OnPressTurnEnd, "OnPressTurnEnd"},
                  {BattleEventType::OnActiveCemeteryUI, "OnActiveCemeteryUI"},
                  {BattleEventType::OnActiveSpecialUI, "OnActiveSpecialUI"},
                  {BattleEventType::OnActiveMenuUI, "OnActiveMenuUI"},
                  {BattleEventType::OnActiveLogUI, "OnActiveLogUI"},
                  {BattleEventType::OnCompleteDirection, "OnCompleteDirection"},
                  {BattleEventType::OnSelectPermanent, "OnSelectPermanent"},
                  {BattleEventType::OnGameEnd, "OnGameEnd"},
                  {BattleEventType::OnMulliganSetupReady, "OnMulliganSetupReady"},
                  {BattleEventType::OnActiveCounter, "OnActiveCounter"})

class BattleEventSubscription {
 public:
  // A unit payload is valid while the handlers run.
  using Unit = IFieldObject*;
  using CardData = std::shared_ptr<BattleCardData>;
  using Card = NodeRef<BattleCard>;

  BattleEventSubscription();
  BattleEventSubscription(const BattleEventSubscription&) = delete;
  BattleEventSubscription& operator=(const BattleEventSubscription&) = delete;

  HubEvent<> onSetupReady{HubDelivery::ListAtRaise};
  HubEvent<> onBeginPhase{HubDelivery::ListAtRaise};
  HubEvent<> onEndPhase{HubDelivery::ListAtRaise};
  HubEvent<> onDecideMulligan{HubDelivery::ListAtRaise};
  HubEvent<> onPressTurnEnd{HubDelivery::ListAtRaise};
  HubEvent<> onActiveCemeteryUI{HubDelivery::ListAtRaise};
  HubEvent<> onActiveSpecialUI{HubDelivery::ListAtRaise};
  HubEvent<> onActiveMenuUI{HubDelivery::ListAtRaise};
  HubEvent<> onActiveLogUI{HubDelivery::ListAtRaise};
  HubEvent<> onCompleteDirection{HubDelivery::ListAtRaise};
  HubEvent<Unit> onSelectPermanent{HubDelivery::ListAtRaise};
  HubEvent<> onGameEnd{HubDelivery::ListAtRaise};
  HubEvent<> onMulliganSetupReady{HubDelivery::ListAtRaise};
  HubEvent<> onActiveCounter{HubDelivery::ListAtRaise};
  HubEvent<Unit> onSelectSkillTarget{HubDelivery::ListAtRaise};
  HubEvent<eng::Vector3> onTapField{HubDelivery::ListAtRaise};
  HubEvent<eng::Ref<BattleTile>> onSelectTile{HubDelivery::ListAtRaise};
  HubEvent<eng::Ref<RericTile>> onSelectRericTile{HubDelivery::ListAtRaise};
  HubEvent<Unit> onDeletePermanent{HubDelivery::ListAtRaise};
  HubEvent<CardData> onSelectCard{HubDelivery::ListAtRaise};
  HubEvent<Card> onStartCardDrag{HubDelivery::ListAtRaise};
  HubEvent<Card> onCompleteCardDrag{HubDelivery::ListAtRaise};

  // "EventNotify:{0}" with the type's name, then its handlers. 10 (it carries a unit) and numbers outside
  // the enumeration have no entry in the table: they only log.
  void Notify(BattleEventType type);
  // Units are named by FieldObjectLogName.
  void Notify(Unit unit);                               // "OnTap:{0}"
  void NotifySkillTarget(Unit unit);                    // "OnSelectSkillTarget:{0}"
  void NotifyOnTapField(eng::Vector3 point);            // "OnTap:{0}" with "(x, y, z)"
  void NotifyOnDeletePermanent(Unit unit);              // "OnDeletePermanent:{0}"
  void NotifyOnTapCard(const CardData& card);           // "OnPress:{0}" with the card's name
  void NotifyOnStartCardDrag(const Card& card);         // "OnStartCardDrag {0}" with BattleCard::GetName
  void NotifyOnCompleteCardDrag(const Card& card);      // "OnCompleteCardDrag {0}"
  // "OnTap:{0}" with the tile's object name.
  template <class Tile>
    requires std::is_same_v<Tile, BattleTile>
  void NotifyOnSelectTile(const eng::Ref<Tile>& tile) {
    LogTap(tile.get());
    onSelectTile.Raise(tile);
  }
  template <class Tile>
    requires std::is_same_v<Tile, RericTile>
  void NotifyOnSelectRericTile(const eng::Ref<Tile>& tile) {
    LogTap(tile.get());
    onSelectRericTile.Raise(tile);
  }

  rx::Observable<rx::Unit> OnSetupReadyAsObservable() const;
  rx::Observable<rx::Unit> OnBeginPhaseAsObservable() const;
  rx::Observable<rx::Unit> OnEndPhaseAsObservable() const;
  rx::Observable<rx::Unit> OnDecideMulliganAsObservable() const;
  rx::Observable<rx::Unit> OnPressTurnEndAsObservable() const;
  rx::Observable<rx::Unit> OnActiveCemeteryUIAsObservable() const;
  rx::Observable<rx::Unit> OnActiveSpecialUIAsObservable() const;
  rx::Observable<rx::Unit> OnActiveMenuUIAsObservable() const;
  rx::Observable<rx::Unit> OnActiveLogUIAsObservable() const;
  rx::Observable<rx::Unit> OnCompleteDirectionAsObservable() const;
  rx::Observable<Unit> OnSelectPermanentAsObservable() const;
  rx::Observable<rx::Unit> OnGameEndAsObservable() const;
  rx::Observable<rx::Unit> OnMulliganSetupReadyAsObservable() const;
  rx::Observable<rx::Unit> OnActiveCounterAsObservable() const;
  rx::Observable<Unit> OnSelectSkillTargetAsObservable() const;
  rx::Observable<eng::Vector3> OnTapFieldAsObservable() const;
  rx::Observable<eng::Ref<BattleTile>> OnSelectTileAsObservable() const;
  rx::Observable<eng::Ref<RericTile>> OnSelectRericTileAsObservable() const;
  rx::Observable<Unit> OnDeletePermanentAsObservable() const;
  rx::Observable<CardData> OnSelectCardAsObservable() const;
  rx::Observable<Card> OnStartCardDragAsObservable() const;
  rx::Observable<Card> OnCompleteCardDragAsObservable() const;

 private:
  static void LogTap(const eng::Object* tile);

  // The payload-free events by number (every number but 10).
  std::map<int32_t, HubEvent<>*> m_EventDict;
};

}  // namespace Vantor
