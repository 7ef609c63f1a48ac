/*
 * Turns each notification into one log line followed by a raise on the matching event.
 * Payload-free events go through one entry point that looks the event up by number in a table,
 * while events with a payload have a notifier of their own, because the payload types differ.
 * Listeners attach through the accessors at the end, which wrap the same event members that the
 * notifiers raise. Null payloads are tolerated when a card or tile is named for the log and are
 * still passed on to the handlers.
 */
#include "battle/rules/BattleEventSubscription.h"

#include "battle/rules/BattleCardData.h"
#include "battle/rules/IFieldObject.h"
#include "core/korvet/Debug.h"
#include "platform/engine/core/Object.h"

namespace Vantor {

// The table stores the addresses of this object's own event members, so a copied hub would raise
// the events of its source; the class forbids copying. Number 10 cannot have an entry, since
// onSelectPermanent is a HubEvent with a unit and the table holds payload-free ones. A new
// payload-free type needs a line here as well as in the enumeration, or Notify will log it and
// raise nothing.
BattleEventSubscription::BattleEventSubscription()
    : m_EventDict{{0, &onSetupReady},         {1, &onBeginPhase},       {2, &onEndPhase},
                  {3, &onDecideMulligan},     {4, &onPressTurnEnd},     {5, &onActiveCemeteryUI},
                  {6, &onActiveSpecialUI},    {7, &onActiveMenuUI},     {8, &onActiveLogUI},
                  {9, &onCompleteDirection},  {11, &onGameEnd},         {12, &onMulliganSetupReady},
                  {13, &onActiveCounter}} {}

void BattleEventSubscription::Notify(BattleEventType type) {
  Debug::Log(Korvet::Format("EventNotify:{0}", type));
  // With find, a number without an entry stays out of the table; operator[] would insert a null
  // pointer and the next step would dereference it. OnGameEnd, for example, becomes 11 and leads
  // to onGameEnd.
  const auto it = m_EventDict.find(static_cast<int32_t>(type));
  if (it != m_EventDict.end()) it->second->Raise();
}

// Stands in for number 10 of the enumeration, whose event needs the unit that was tapped.
void BattleEventSubscription::Notify(Unit unit) {
  Debug::Log("OnTap:" + FieldObjectLogName(unit));
  onSelectPermanent.Raise(unit);
}

void BattleEventSubscription::NotifySkillTarget(Unit unit) {
  Debug::Log("OnSelectSkillTarget:" + FieldObjectLogName(unit));
  onSelectSkillTarget.Raise(unit);
}

void BattleEventSubscription::NotifyOnTapField(eng::Vector3 point) {
  // The two decimals apply to the log text alone: a point with x = 1.234 is logged as 1.23, and
  // the handlers get 1.234.
  Debug::Log(Korvet::Format("OnTap:({0:F2}, {1:F2}, {2:F2})", point.x, point.y, point.z));
  onTapField.Raise(point);
}

void BattleEventSubscription::NotifyOnDeletePermanent(Unit unit) {
  // The log text is built before the handlers run, so it can still name the unit if one of them
  // lets go of it.
  Debug::Log("OnDeletePermanent:" + FieldObjectLogName(unit));
  onDeletePermanent.Raise(unit);
}

void BattleEventSubscription::NotifyOnTapCard(const CardData& card) {
  Debug::Log(Korvet::Format("OnPress:{0}", card ? card->GetName() : std::nullopt));
  // An empty card pointer is raised too, so handlers have to check it.
  onSelectCard.Raise(card);
}

void BattleEventSubscription::NotifyOnStartCardDrag(const Card& card) {
  // An empty reference logs an empty name and is still raised; BattleFieldManager's drag handler
  // checks the reference for that reason.
  Debug::Log(Korvet::Format("OnStartCardDrag {0}", card ? card->GetName() : std::string()));
  onStartCardDrag.Raise(card);
}

void BattleEventSubscription::NotifyOnCompleteCardDrag(const Card& card) {
  Debug::Log(Korvet::Format("OnCompleteCardDrag {0}", card ? card->GetName() : std::string()));
  onCompleteCardDrag.Raise(card);
}

// Shared by both tile notifiers of the header. The header merely forward-declares eng::Object, so
// reading the name has to happen in this source.
void BattleEventSubscription::LogTap(const eng::Object* tile) {
  Debug::Log(Korvet::Format("OnTap:{0}", tile ? tile->name() : std::string()));
}

// The accessors live here: each instantiates the observable machinery of its event, which every source
// that includes the header paid for before.
auto BattleEventSubscription::OnSetupReadyAsObservable() const -> rx::Observable<rx::Unit> { return onSetupReady.AsObservable(); }
auto BattleEventSubscription::OnBeginPhaseAsObservable() const -> rx::Observable<rx::Unit> { return onBeginPhase.AsObservable(); }
auto BattleEventSubscription::OnEndPhaseAsObservable() const -> rx::Observable<rx::Unit> { return onEndPhase.AsObservable(); }
auto BattleEventSubscription::OnDecideMulliganAsObservable() const -> rx::Observable<rx::Unit> { return onDecideMulligan.AsObservable(); }
auto BattleEventSubscription::OnPressTurnEndAsObservable() const -> rx::Observable<rx::Unit> { return onPressTurnEnd.AsObservable(); }
auto BattleEventSubscription::OnActiveCemeteryUIAsObservable() const -> rx::Observable<rx::Unit> { return onActiveCemeteryUI.AsObservable(); }
auto BattleEventSubscription::OnActiveSpecialUIAsObservable() const -> rx::Observable<rx::Unit> { return onActiveSpecialUI.AsObservable(); }
auto BattleEventSubscription::OnActiveMenuUIAsObservable() const -> rx::Observable<rx::Unit> { return onActiveMenuUI.AsObservable(); }
auto BattleEventSubscription::OnActiveLogUIAsObservable() const -> rx::Observable<rx::Unit> { return onActiveLogUI.AsObservable(); }
auto BattleEventSubscription::OnCompleteDirectionAsObservable() const -> rx::Observable<rx::Unit> { return onCompleteDirection.AsObservable(); }
auto BattleEventSubscription::OnSelectPermanentAsObservable() const -> rx::Observable<Unit> { return onSelectPermanent.AsObservable(); }
auto BattleEventSubscription::OnGameEndAsObservable() const -> rx::Observable<rx::Unit> { return onGameEnd.AsObservable(); }
auto BattleEventSubscription::OnMulliganSetupReadyAsObservable() const -> rx::Observable<rx::Unit> { return onMulliganSetupReady.AsObservable(); }
auto BattleEventSubscription::OnActiveCounterAsObservable() const -> rx::Observable<rx::Unit> { return onActiveCounter.AsObservable(); }
auto BattleEventSubscription::OnSelectSkillTargetAsObservable() const -> rx::Observable<Unit> { return onSelectSkillTarget.AsObservable(); }
auto BattleEventSubscription::OnTapFieldAsObservable() const -> rx::Observable<eng::Vector3> { return onTapField.AsObservable(); }
auto BattleEventSubscription::OnSelectTileAsObservable() const -> rx::Observable<eng::Ref<BattleTile>> { return onSelectTile.AsObservable(); }
auto BattleEventSubscription::OnSelectRericTileAsObservable() const -> rx::Observable<eng::Ref<RericTile>> { return onSelectRericTile.AsObservable(); }
auto BattleEventSubscription::OnDeletePermanentAsObservable() const -> rx::Observable<Unit> { return onDeletePermanent.AsObservable(); }
auto BattleEventSubscription::OnSelectCardAsObservable() const -> rx::Observable<CardData> { return onSelectCard.AsObservable(); }
auto BattleEventSubscription::OnStartCardDragAsObservable() const -> rx::Observable<Card> { return onStartCardDrag.AsObservable(); }
auto BattleEventSubscription::OnCompleteCardDragAsObservable() const -> rx::Observable<Card> { return onCompleteCardDrag.AsObservable(); }

}  // namespace Vantor
