#include "battle/rules/BattleEventSubscription.h"

#include "battle/rules/BattleCardData.h"
#include "battle/rules/IFieldObject.h"
#include "core/korvet/Debug.h"
#include "platform/engine/core/Object.h"

namespace Vantor {

BattleEventSubscription::BattleEventSubscription()
    : m_EventDict{{0, &onSetupReady},         {1, &onBeginPhase},       {2, &onEndPhase},
                  {3, &onDecideMulligan},     {4, &onPressTurnEnd},     {5, &onActiveCemeteryUI},
                  {6, &onActiveSpecialUI},    {7, &onActiveMenuUI},     {8, &onActiveLogUI},
                  {9, &onCompleteDirection},  {11, &onGameEnd},         {12, &onMulliganSetupReady},
                  {13, &onActiveCounter}} {}

void BattleEventSubscription::Notify(BattleEventType type) {
  Debug::Log(Korvet::Format("EventNotify:{0}", type));
  const auto it = m_EventDict.find(static_cast<int32_t>(type));
  if (it != m_EventDict.end()) it->second->Raise();
}

void BattleEventSubscription::Notify(Unit unit) {
  Debug::Log("OnTap:" + FieldObjectLogName(unit));
  onSelectPermanent.Raise(unit);
}

void BattleEventSubscription::NotifySkillTarget(Unit unit) {
  Debug::Log("OnSelectSkillTarget:" + FieldObjectLogName(unit));
  onSelectSkillTarget.Raise(unit);
}

void BattleEventSubscription::NotifyOnTapField(eng::Vector3 point) {
  Debug::Log(Korvet::Format("OnTap:({0:F2}, {1:F2}, {2:F2})", point.x, point.y, point.z));
  onTapField.Raise(point);
}

void BattleEventSubscription::NotifyOnDeletePermanent(Unit unit) {
  Debug::Log("OnDeletePermanent:" + FieldObjectLogName(unit));
  onDeletePermanent.Raise(unit);
}

void BattleEventSubscription::NotifyOnTapCard(const CardData& card) {
  Debug::Log(Korvet::Format("OnPress:{0}", card ? card->GetName() : std::nullopt));
  onSelectCard.Raise(card);
}

void BattleEventSubscription::NotifyOnStartCardDrag(const Card& card) {
  Debug::Log(Korvet::Format("OnStartCardDrag {0}", card ? card->GetName() : std::string()));
  onStartCardDrag.Raise(card);
}

void BattleEventSubscription::NotifyOnCompleteCardDrag(const Card& card) {
  Debug::Log(Korvet::Format("OnCompleteCardDrag {0}", card ? card->GetName() : std::string()));
  onCompleteCardDrag.Raise(card);
}

void BattleEventSubscription::LogTap(const eng::Object* tile) {
  Debug::Log(Korvet::Format("OnTap:{0}", tile ? tile->name() : std::string()));
}

}  // namespace Vantor
