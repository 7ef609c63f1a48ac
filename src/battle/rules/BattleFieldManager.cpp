/*
 * Runs the playing field of one battle on the client. Setup creates the field scene, OnUpdateState
 * waits for it to load, and EnterReady then creates the unit registry and the avatars, fills the
 * map and subscribes to the hub. From there, server records flow through the data mirror into
 * units and avatars, while player input passes the local checks and leaves as a request over the
 * battle connection. Nearly everything is reached through the controller, and most methods quietly
 * do nothing while a part they need is absent.
 */
#include "battle/rules/BattleFieldManager.h"

#include <algorithm>
#include <cmath>

#include "assets/PathUtility.h"
#include "assets/ResourceManager.h"
#include "assets/T.h"
#include "battle/flow/BattleController.h"
#include "battle/flow/BattleHost.h"
#include "battle/flow/BattleMessageManager.h"
#include "battle/flow/BattleRequests.h"
#include "battle/flow/MessageHandlerID.h"
#include "battle/flow/RequestMessage.h"
#include "battle/rules/BattleCard.h"
#include "battle/rules/BattleCardData.h"
#include "battle/rules/BattleDataManager.h"
#include "battle/rules/BattleEventSubscription.h"
#include "battle/rules/BattleTile.h"
#include "battle/rules/Field.h"
#include "battle/rules/FieldAvatar.h"
#include "battle/rules/FieldAvatarFacade.h"
#include "battle/rules/FieldBuffOwner.h"
#include "battle/rules/FieldObject.h"
#include "battle/rules/FieldObjectManager.h"
#include "battle/rules/FieldPermanent.h"
#include "battle/rules/FieldTileGrid.h"
#include "battle/rules/IFieldBuffOwner.h"
#include "battle/screen/BattleFieldView.h"
#include "battle/screen/BattleHandPresenter.h"
#include "battle/screen/BattlePlayerModel.h"
#include "battle/screen/BattlePlayerPresenter.h"
#include "battle/screen/BattleUIPresenter.h"
#include "battle/screen/RericTile.h"
#include "battle/screen/hud/BattleFieldPresenter.h"
#include "battle/tutorial/BattleGuide.h"
#include "core/app/Core.h"
#include "core/app/VM.h"
#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"
#include "core/korvet/NotImplementedError.h"
#include "data/master/MCard.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "data/player/PlayerLocalDataManager.h"
#include "platform/engine/core/WeakListener.h"

namespace Vantor {

namespace {

// A unit without a buff owner counts as having no buffs.
bool HasBuffOf(const IFieldObject& unit, FieldBuffEffectType type) {
  const IFieldBuffOwner* owner = unit.GetBuffOwner();
  return owner && owner->HasBuff(type);
}

bool TutorialRunning() {
  // The VM is asked for only while Core is enabled; otherwise the host gets a null VM and has to
  // decide without it.
  VM* vm = Core::IsEnable() ? Core::vm() : nullptr;
  return BattleHost().IsTutorialRunning(vm);
}

bool DispGuideSetting() {
  VM* vm = Core::IsEnable() ? Core::vm() : nullptr;
  // With no settings to read, the guides are shown.
  if (!vm || !vm->playerLocalData || !vm->playerLocalData->m_SystemConfig) return true;
  return vm->playerLocalData->m_SystemConfig->dispGuide;
}

}  // namespace

std::optional<std::string> BattleFieldManager::NotificationKey(NotificationType type) {
  switch (type) {
    case NotificationType::CardNoUse: return "Battle_NotificationCardNoUse";
    case NotificationType::CardManaShort: return "Battle_NotificationCardManaShort";
    case NotificationType::CardNoTarget: return "Battle_NotificationCardNoTarget";
    case NotificationType::CardNoTurn: return "Battle_NotificationCardNoTurn";
    case NotificationType::MinionNowField: return "Battle_NotificationMinionNowField";
    case NotificationType::MinionAttackEnd: return "Battle_NotificationMinionAttackEnd";
    case NotificationType::MinionTaunt: return "Battle_NotificationMinionTaunt";
    case NotificationType::MinionTauntLongRange: return "Battle_NotificationMinionTauntLongRange";
    case NotificationType::NoAction: return "Battle_NotificationMinionNoAction";
    case NotificationType::RericLimit: return "Battle_NotificationRericLimit";
    // This type has no text, so ShowNotification shows nothing for it. The switch has no default,
    // and a value outside the list ends in the same empty result.
    case NotificationType::RericNextPlayerMap: break;
  }
  return std::nullopt;
}

// ---- set-up

void BattleFieldManager::Setup(BattleController* controller, int32_t bgId) {
  m_Controller = controller;
  std::string bgPath = PathUtility::GetBattleBg(bgId);
  VM* vm = Core::IsEnable() ? Core::vm() : nullptr;
  ResourceManager* resources = vm ? vm->resources.get() : nullptr;
  std::string lower = bgPath;
  // The bundle lookup uses a lower-case copy, while bgPath keeps its case for the field. The
  // lambda takes an unsigned char because tolower is undefined for negative values.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  // The fallback background is also chosen when there is no resource manager to ask.
  if (!resources || !resources->ExistAssetBundle(lower)) bgPath = PathUtility::GetBattleBg(kFallbackBackgroundId);

  // The field hangs under the controller's field root when there is one, else under this node's
  // own transform.
  eng::Transform* anchor = controller && controller->m_FieldRoot ? controller->m_FieldRoot.get() : refTransform();
  m_Field = MakeNode<BattleScene::Field>(*this, anchor);
  FieldInfo info;
  info.bgPath = bgPath;
  // The avatar choices are read here once, so BattleDataManager::InitializeBattleData has to run
  // before this or the field is built without its choices.
  if (BattleDataManager* data = controller ? controller->battleDataManager : nullptr) {
    info.playerAvatar = data->playerBattleData.avatar();
    info.opponentAvatar = data->opponentBattleData.avatar();
  }
  m_Field->Setup(info, controller ? controller->subscription : nullptr);

  auto master = MasterDataManager::MasterDataSet();
  // The registry gets its own copy of the list, or an empty list when master data has none, so the
  // pointer passed on in EnterReady is not null.
  m_VoicePatternList = master && master->m_special_voice_pattern_list
                           ? std::make_shared<ActorVoiceSpecialPatternList>(*master->m_special_voice_pattern_list)
                           : std::make_shared<ActorVoiceSpecialPatternList>();

  m_MapManager = MakeNode<BattleMapManager>(*this, this);
  // A map manager the controller already has is left in place; this object uses its own
  // m_MapManager either way.
  if (controller && !controller->mapManager) controller->mapManager = m_MapManager.get();
}

BattleScene::Field* BattleFieldManager::field() const { return m_Field.get(); }
FieldObjectManager* BattleFieldManager::fieldObjectManager() const { return m_FieldObjectManager.get(); }

eng::Camera* BattleFieldManager::mainCamera() const {
  BattleScene::Field* f = field();
  // Null until the field has finished its set-up, so callers have to allow for a missing camera.
  return f && f->IsSetupDone() ? f->GetCamera() : nullptr;
}

FieldTileGrid* BattleFieldManager::GetTileGrid() const {
  BattleScene::Field* f = field();
  return f ? f->GetGrid() : nullptr;
}

void BattleFieldManager::OnUpdateState() {
  SubState& s = state();
  switch (static_cast<State>(s.GetState())) {
    case State::Setup:
      // The update keeps polling here until the field reports ready. EnterReady uses the field
      // without a null check and relies on this wait.
      if (BattleScene::Field* f = field(); f && f->IsReady()) s.SetState(static_cast<int>(State::Ready));
      break;
    case State::Ready:
      if (s.IsOnEnter()) EnterReady();
      break;
  }
}

// The order matters. Avatars are created by the registry, so it comes first; hub handlers use the
// registry and the map, so subscribing follows both; and the Ready flag is added last, when
// everything it announces exists.
void BattleFieldManager::EnterReady() {
  m_FieldObjectManager = MakeNode<FieldObjectManager>(*this, refTransform());
  m_FieldObjectManager->Setup(field(), m_VoicePatternList);
  SetupAvatar(false);
  SetupAvatar(true);
  BattleDataManager* data = m_Controller ? m_Controller->battleDataManager : nullptr;
  // Without map data the map manager is left as created, and the tiles are not set up here.
  if (data && data->mapData) m_MapManager->Setup(*data->mapData);
  Subscribe();
  flags.AddFlag(Flag::Ready);
}

void BattleFieldManager::SetupAvatar(bool isOpponent) {
  BattleDataManager* data = m_Controller ? m_Controller->battleDataManager : nullptr;
  if (!data) return;
  BattlePlayerPresenter* presenter = isOpponent ? m_Controller->opponentPresenter : m_Controller->playerPresenter;
  BattleData& side = isOpponent ? data->opponentBattleData : data->playerBattleData;
  // A model already on the presenter is reused, and a new one is handed to it, so the presenter
  // and the avatar on the field share one model.
  std::shared_ptr<BattlePlayerModel> model = presenter ? presenter->playerModel : nullptr;
  if (!model) {
    PlayerParam param = data->CreatePlayerParam(!isOpponent);
    // The avatar is created under the model's player id and later looked up by the side's id, for
    // example in UpdatePlayerData. A parameter set that still holds 0 therefore takes the side's
    // id.
    if (param.PlayerID == 0) param.PlayerID = side.GetPlayerID();
    model = std::make_shared<BattlePlayerModel>(param);
    if (presenter) presenter->playerModel = model;
  }
  FieldAvatarFacade* facade = field()->GetFieldAvatarFacade(isOpponent);
  FieldAvatar* avatar = m_FieldObjectManager->CreateAvatar(model->playerID);
  if (!avatar) return;
  avatar->Setup(m_Controller, model, &side, facade);
  if (!facade) return;
  facade->SetCamera(field()->GetCamera());
  // In a tutorial the entrance is not played from here, and so the status display that follows it
  // is not triggered here either.
  if (TutorialRunning()) return;
  if (FieldAvatarAnimation* animation = facade->avatarAnimation()) {
    // The animation calls back later, when the avatar may be gone, so the callback holds a
    // reference it can test instead of a plain pointer.
    NodeRef<FieldAvatar> shown(avatar);
    animation->PlayEnterAnimation([shown] {
      if (FieldAvatar* a = shown.get()) a->ShowStatus();
    });
  }
}

void BattleFieldManager::Subscribe() {
  BattleEventSubscription* hub = m_Controller ? m_Controller->subscription : nullptr;
  if (!hub) return;
  // The handlers capture a NodeRef and not this, so a notification that arrives after the manager
  // is gone can be detected and dropped.
  NodeRef<BattleFieldManager> self(this);
  disposables().Put("BeginTurn", hub->OnBeginPhaseAsObservable().Subscribe(
                                     eng::WeakListener(self, &BattleFieldManager::OnBeginPhase)));
  disposables().Put("EndTurn",
                    hub->OnEndPhaseAsObservable().Subscribe(eng::WeakListener(self, &BattleFieldManager::OnEndPhase)));
  // UpdateTileGuide takes a cancel flag, so the comparison turns the guides on for a minion and
  // clears them for other card types. Dragging a minion of cost 3 gives UseManaPreview(3) and
  // UpdateTileGuide(false). An empty reference or a card without data changes nothing.
  disposables().Put("OnStartCardDrag", hub->OnStartCardDragAsObservable().Subscribe([self](const NodeRef<BattleCard>& card) {
    BattleFieldManager* m = self.get();
    BattleCard* dragged = card.get();
    auto data = dragged ? dragged->GetBattleCardData() : nullptr;
    if (!m || !data) return;
    m->UseManaPreview(data->GetCost());
    m->UpdateTileGuide(data->GetCardType() != CardType::MINION);
  }));
  // Runs whatever became of the drag: the preview goes back to 0 and the guides are cleared. The
  // card itself is not looked at.
  disposables().Put("onCompleteCardDrag", hub->OnCompleteCardDragAsObservable().Subscribe([self](const NodeRef<BattleCard>&) {
    BattleFieldManager* m = self.get();
    if (!m) return;
    m->UseManaPreview(0);
    m->UpdateTileGuide(true);
  }));
}

// Relies on the mirror already naming the active side, since that decides which units are made
// ready and which side the field shows. Every unit of both sides first leaves its action state,
// then the active side's units alone go to standby.
void BattleFieldManager::OnBeginPhase() {
  // CanCardPlay refuses every card while this flag is absent.
  flags.AddFlag(Flag::CanCardDrag);
  FieldObjectManager* registry = fieldObjectManager();
  BattleDataManager* data = m_Controller ? m_Controller->battleDataManager : nullptr;
  if (registry) {
    for (FieldPermanent* unit : registry->permanents().Values()) unit->SetInAction(false);
    for (FieldPermanent* unit : registry->permanents().Values())
      if (data && data->IsPlayerActive(unit->GetPlayerID())) unit->StandbyAttack();
  }
  FieldBuffOwnerUtility::SyncAll();
  // The argument is true on the opponent's turn, and also when there is no mirror to ask.
  if (BattleScene::Field* f = field()) f->BeginTurn(!OwnSideActive());
}

// Both sides' units end their turn, and the avatars are refreshed from the mirror. KillMortuary
// comes after the loop and the refresh, so neither works on a registry it has just changed.
void BattleFieldManager::OnEndPhase() {
  if (FieldObjectManager* registry = fieldObjectManager())
    for (FieldPermanent* unit : registry->permanents().Values()) unit->TurnEnd();
  UpdateTileGuide(true);
  UpdatePlayerData();
  if (FieldObjectManager* registry = fieldObjectManager()) registry->KillMortuary();
}

// ---- mirror and units

void BattleFieldManager::MessageSyncValues(const SyncValues& updated) {
  // A sync may carry any part of the state. The mirror is written first, then the hand and the
  // units, and the avatars are refreshed at the very end because UpdatePlayerData reads its
  // figures from the mirror.
  BattleDataManager* data = m_Controller ? m_Controller->battleDataManager : nullptr;
  if (data) {
    EachRecord(updated.Players, [&](const PlayerBase& p) { data->UpdatePlayerBase(p); });
    EachRecord(updated.PlayerStatues, [&](const PlayerStatus& p) { data->UpdatePlayerStatus(p); });
  }
  // An absent array leaves the hand as it is, but an array without own cards hands the presenter
  // an empty list. The opponent's records are filtered out here.
  if (updated.HandCards) {
    std::vector<HandCardData> own;
    EachRecord(updated.HandCards, [&](const HandCardData& h) {
      if (h.PlayerId == OwnId()) own.push_back(h);
    });
    BattlePlayerPresenter* presenter = m_Controller ? m_Controller->playerPresenter : nullptr;
    if (BattleHandPresenter* hand = presenter ? presenter->handPresenter.get() : nullptr) {
      hand->UpdateHandCard(own);
      hand->Refresh();
    }
  }
  EachRecord(updated.FieldObjects, [&](const FieldObject& f) { UpdateFieldObject(f); });
  if (data) {
    EachRecord(updated.CemeteryCards, [&](const CemeteryCardData& c) { data->AddCemetery(c); });
    if (updated.MinionAttackTargetList) data->UpdateMinionAttackTarget(updated.MinionAttackTargetList);
    // A count of 0 is taken as not sent and keeps the current turn. Without a battle connection
    // the count is not taken over at all.
    if (updated.TurnCount > 0 && Connection()) data->SetTurnCount(updated.TurnCount);
  }
  UpdatePlayerData();
}

void BattleFieldManager::UpdatePlayerData() {
  BattleDataManager* data = m_Controller ? m_Controller->battleDataManager : nullptr;
  // A sync can come before EnterReady has created the registry. The mirror is then updated, and
  // this test stops before GetFieldAvatarByID logs an error for each side.
  if (!data || !fieldObjectManager()) return;
  for (BattleData* side : {&data->playerBattleData, &data->opponentBattleData}) {
    FieldAvatar* avatar = GetFieldAvatarByID(side->GetPlayerID());
    if (!avatar) continue;
    avatar->SetHP(side->GetHP());
    avatar->SetManaAndMaxMana(side->GetMana(), side->MaxMana());
    avatar->SetHandCount(side->HandNum());
    avatar->SetDeckCount(side->DeckNum());
    avatar->SetCemeteryCount(side->CemeteryNum());
    avatar->SetSecretCount(side->SecretNum());
  }
}

void BattleFieldManager::UpdateFieldObject(const FieldObject& record) {
  FieldPermanent* unit = FindFieldByUID(record.UID);
  // An update does not summon: a record for a uid not on the field is dropped.
  if (!unit) return;
  Debug::NsLogFormat("## Update FieldObject UID={0}", record.UID);
  unit->UpdateFieldObject(std::make_shared<FieldObject>(record), true);
}

// Returns null for a uid already on the field, for a card unknown to master data and for a card
// type other than relic or minion. It collects the card, the position and the display data into
// one request, and the registry creates the unit from that.
FieldPermanent* BattleFieldManager::SummonFieldObject(const FieldObject& record, SummonFrom from, ActorAnimeType anime) {
  FieldObjectManager* registry = fieldObjectManager();
  if (!registry) return nullptr;
  if (registry->permanents().Contains(record.UID)) {
    Debug::LogAssertion("すでに召喚済みのキャラクターを召喚");
    return nullptr;
  }
  auto master = MasterDataManager::MasterDataSet();
  std::shared_ptr<MasterData::MCard> card = master ? master->GetCard(record.CardId) : nullptr;
  BattleTile* tile = GetTile(record.XPos, record.YPos);
  if (tile) {
    const eng::Vector3 p = tile->transform().localPosition();
    Debug::NsLogFormat("##  BattleFieldManager SummonFieldObject worldPosition:({0}, {1}, {2})", p.x, p.y, p.z);
  }
  if (!card) return nullptr;

  CreateFieldRequest fieldRequest;
  fieldRequest.card = card;
  fieldRequest.fieldObject = std::make_shared<FieldObject>(record);
  fieldRequest.battleTile = tile;
  fieldRequest.from = from;
  fieldRequest.summonAnime = anime;

  BattleDataManager* data = m_Controller ? m_Controller->battleDataManager : nullptr;
  std::shared_ptr<BattleCardData> cardData;
  if (data) {
    // The hand record comes first, since it carries the state the server gave for that very card.
    // If the mirror has none, the card data is built from the master card with the cost in the
    // unit's record.
    if (auto hand = data->FindHandCardDataByUID(record.CardUid)) cardData = data->CreateBattleCardDataByHandCard(*hand);
    if (!cardData) cardData = data->CreateBattleCardData(card, record.CardUid, record.Cost);
  }

  // Only relics and minions can stand on the field; other types end here, before a request is
  // built.
  const auto type = static_cast<CardType>(card->card_type);
  if (type == CardType::RELIC) {
    Debug::Log("== CardPlay Relic == UID=" + std::to_string(record.UID));
  } else if (type == CardType::MINION) {
    Debug::Log("== CardPlay Minion == UID=" + std::to_string(record.UID));
  } else {
    Debug::LogAssertion(Korvet::Format("召喚できないカードタイプを召喚しようとしました:{0} CardId:{1}", card->card_type, card->id));
    return nullptr;
  }
  Debug::NsLogFormat("CreateFieldObject MCardId={0} Name={1} CardUID={2}", card->id, card->name.value_or(""), record.CardUid);

  FieldPermanentCreateRequest request;
  request.initX = record.XPos;
  request.initY = record.YPos;
  // Without a mirror OwnId gives 0, so every non-zero player id then counts as the opponent.
  request.isOpponent = record.PlayerID != OwnId();
  request.camera = mainCamera();
  BattleScene::Field* f = field();
  request.isApproximate = f && f->facade() && f->facade()->isApproximate();
  request.status = FieldPermanentStatus(record, card.get());
  request.battleCardData = cardData;
  request.fieldRequest = fieldRequest;
  request.controller = m_Controller;
  if (type == CardType::MINION) {
    // A minion stands on its tile's world position plus the view's offset: a tile at (1, 0, 2)
    // with an offset of (0, 0.5, 0) gives (1, 0.5, 2). Without a tile or a view, the request's
    // default for that part is used.
    if (tile) request.initPosition = tile->transform().position();
    BattleUIPresenter* ui = m_Controller ? m_Controller->uiPresenter : nullptr;
    if (BattleFieldView* fieldView = ui && ui->fieldPresenter ? ui->fieldPresenter->view() : nullptr)
      request.initOffset = fieldView->minionOffset();
    request.initPosition = request.initPosition + request.initOffset;
  } else {
    // A relic goes to the slot of its side, not to the tile in the record, and takes no offset. If
    // no slot is found, the assertion is logged and the unit is still created without one.
    RericTile* slot = m_MapManager ? m_MapManager->FindRericTile(request.isOpponent) : nullptr;
    if (slot) {
      request.initPosition = slot->transform().position();
      request.rericTile = slot;
    } else {
      Debug::LogAssertion("配置する場所がありません");
    }
  }
  return registry->Create(request);
}

void BattleFieldManager::DeleteFieldObject(int32_t uid) {
  // Leaving the game raises onDeletePermanent itself, once.
  if (FieldPermanent* unit = FindFieldByUID(uid)) unit->KillInGame();
}

// The action state is cleared before the unit's own completion step, so that step finds the unit
// free again. This releases a unit that OnMinionPlayExec marked as acting.
void BattleFieldManager::DirectionComplete() {
  if (FieldObjectManager* registry = fieldObjectManager())
    for (FieldPermanent* unit : registry->permanents().Values()) {
      unit->SetInAction(false);
      unit->OnDirectionComplete();
    }
}

// Clears the action state as DirectionComplete does, but does not run the units' completion step.
void BattleFieldManager::UpdateAllFieldObjectStateDefault() {
  if (FieldObjectManager* registry = fieldObjectManager())
    for (FieldPermanent* unit : registry->permanents().Values()) unit->SetInAction(false);
}

// The type decides what the id means: a player id for Player, a unit's uid for FieldObject. Any
// other type throws, so callers have to sort those out beforehand.
IFieldObject* BattleFieldManager::FindFieldObject(TargetType type, int32_t id) const {
  switch (type) {
    case TargetType::Player:
      return GetFieldAvatarByID(id);
    case TargetType::FieldObject:
      return FindFieldByUID(id);
    default:
      throw NotImplementedError("未実装");
  }
}

// Null for an unknown uid and also before EnterReady has created the registry.
FieldPermanent* BattleFieldManager::FindFieldByUID(int32_t uid) const {
  FieldObjectManager* registry = fieldObjectManager();
  return registry ? registry->permanents().Find(uid) : nullptr;
}

FieldAvatar* BattleFieldManager::GetFieldAvatarByID(int32_t playerId) const {
  FieldObjectManager* registry = fieldObjectManager();
  FieldAvatar* avatar = registry ? registry->avatars().Find(playerId) : nullptr;
  // Each miss is logged as an error, even before the registry exists. GetFieldAvatar finds an
  // avatar by side and stays quiet when there is none.
  if (!avatar) Debug::LogError("プレイヤーのAvatarが見つかりません");
  return avatar;
}

// The search covers avatars alone, which is what allows callers to cast the result to FieldAvatar.
// Widening it would break those casts.
IFieldObject* BattleFieldManager::GetFieldAvatar(bool isOpponent) const {
  FieldObjectManager* registry = fieldObjectManager();
  if (!registry) return nullptr;
  for (FieldAvatar* avatar : registry->avatars().Values())
    if (avatar->IsOpponent() == isOpponent) return avatar;
  return nullptr;
}

BattleTile* BattleFieldManager::GetTile(int32_t x, int32_t y) const {
  return m_MapManager ? m_MapManager->GetTile(x, y) : nullptr;
}

// ---- checks

int32_t BattleFieldManager::OwnId() const {
  BattleDataManager* data = m_Controller ? m_Controller->battleDataManager : nullptr;
  return data ? data->tPlayerId() : 0;
}

bool BattleFieldManager::OwnSideActive() const {
  BattleDataManager* data = m_Controller ? m_Controller->battleDataManager : nullptr;
  return data && data->IsPlayerActive();
}

// The checks run from the general to the card itself: phase, active side, tutorial, then the
// card's own verdict. The early refusals only write to the log; a notification appears just when
// the card itself cannot be played.
bool BattleFieldManager::CanCardPlay(const std::shared_ptr<BattleCardData>& card) {
  if (!flags.HasFlag(Flag::CanCardDrag)) {
    Debug::Log("  CanCardDrag = false");
    return false;
  }
  if (!OwnSideActive()) {
    Debug::Log("  No Active Player!!");
    return false;
  }
  IBattleGuide* tutorial = m_Controller ? m_Controller->commandViewManager : nullptr;
  // The guide is asked before the null test below, so it may be handed an empty card.
  if (TutorialRunning() && tutorial && !tutorial->CanDragNavigationCard(card)) {
    Debug::Log("チュートリアル中:操作対象のカードではない");
    return false;
  }
  if (!card) return false;
  if (card->CanPlay()) {
    Debug::Log("CanCardPlay: CardID = " + std::to_string(card->uid()));
    return true;
  }
  IFieldObject* avatar = GetFieldAvatar(false);
  // The mana is read for the log line alone; the refusal has already been decided by CanPlay.
  const int32_t mana = avatar ? static_cast<FieldAvatar*>(avatar)->GetMana() : 0;
  Debug::NsLogFormat("CanCardPlay NG!!: CardID = {0} CardMana = {1} / player.Mana = {2}", card->uid(), card->GetCost(),
                   mana);
  // The reason comes from the CanUse value in the hand record, and a value without a text of its
  // own gets the general notice.
  const auto reason = static_cast<CardCanUse>(card->handCardData().CanUse);
  if (reason == CardCanUse::NoMana) {
    ShowNotification(NotificationType::CardManaShort);
  } else if (reason == CardCanUse::NoTurn) {
    ShowNotification(NotificationType::CardNoTurn);
  } else if (reason == CardCanUse::NoTarget) {
    ShowNotification(NotificationType::CardNoTarget);
  } else {
    ShowNotification(NotificationType::CardNoUse);
  }
  return false;
}

BattleTile* BattleFieldManager::TileOf(const IFieldObject& unit) const {
  // An avatar knows its tile directly, while other units are found through their coordinates. The
  // result is null when the map has no such tile.
  if (unit.IsFieldType(FieldType::Player)) return static_cast<const FieldAvatar&>(unit).GetTile();
  return GetTile(unit.GetTileX(), unit.GetTileY());
}

std::vector<BattleTile*> BattleFieldManager::Neighbors(const BattleTile& tile, int32_t distance) const {
  return m_MapManager ? m_MapManager->GetNeighbors(tile, true, distance) : std::vector<BattleTile*>{};
}

// Local rules come first, and the server's target list has the last word for a target without
// taunt. With withNotification the player is told about some of the refusals; wrong sides, relics,
// a unit that cannot act and a target not on the list are refused without a notice.
bool BattleFieldManager::CanNormalAttack(const IFieldObject& unit, const IFieldObject& target, bool withNotification) {
  auto notify = [&](NotificationType type) {
    if (withNotification) ShowNotification(type);
  };
  // Together the two tests demand an opposing target and an own attacker. For a unit of the
  // opponent the answer is therefore false whatever the target.
  if (!target.IsOpponent() || target.IsOpponent() == unit.IsOpponent()) return false;
  if (target.IsFieldType(FieldType::Relic)) {
    Debug::Log(" target is relic");
    return false;
  }
  // A unit still in its summon state may not attack the player, but the check goes on for a
  // minion.
  if (unit.IsSummon() && target.IsFieldType(FieldType::Player)) {
    notify(NotificationType::MinionNowField);
    return false;
  }
  if (HasBuffOf(target, FieldBuffEffectType::Untarget)) {
    notify(NotificationType::NoAction);
    return false;
  }
  if (HasBuffOf(unit, FieldBuffEffectType::NoAction)) return false;

  bool tauntInRange = false;
  if (BattleTile* from = TileOf(unit)) {
    for (BattleTile* tile : Neighbors(*from, unit.GetNormalAttackRange())) {
      IFieldObject* standing = tile->fieldObject();
      if (!standing) continue;
      if (standing == &target) {
        // A target with taunt inside the range is accepted at once, without asking the server's
        // list. Another taunt unit met earlier in the scan does not block it, so the order of the
        // neighbours does not matter.
        if (HasBuffOf(target, FieldBuffEffectType::Taunt)) return true;
      } else if (standing->IsOpponent() != unit.IsOpponent() && HasBuffOf(*standing, FieldBuffEffectType::Taunt)) {
        tauntInRange = true;
      }
    }
  }
  // Some other opposing unit with taunt is in range, so this target is refused even if the
  // server's list allows it. The text depends on reach: a range of 1 or less gets the plain
  // notice, 2 or more the long-range one.
  if (tauntInRange) {
    notify(unit.GetNormalAttackRange() <= 1 ? NotificationType::MinionTaunt : NotificationType::MinionTauntLongRange);
    return false;
  }

  BattleDataManager* data = m_Controller ? m_Controller->battleDataManager : nullptr;
  std::optional<MinionAttackTarget> allowed = data ? data->GetMinionAttackTarget(unit.GetUID()) : std::nullopt;
  // No list yet, no entry for this unit or no positions all mean that it may not attack.
  if (!allowed || !allowed->Positions) return false;
  BattleTile* at = TileOf(target);
  // The coordinates of the tile are preferred, with the target's own as the fallback. For a target
  // at (2, 0), the positions [1, 1] and [2, 0] match on the second.
  const int32_t tx = at ? at->x() : target.GetTileX();
  const int32_t ty = at ? at->y() : target.GetTileY();
  for (const auto& position : *allowed->Positions) {
    // A position of fewer than two numbers names no tile.
    if (!position || position->size() < 2) continue;
    if ((*position)[0] == tx && (*position)[1] == ty) return true;
  }
  return false;
}

BattleFieldManager::NormalAttackTargetType BattleFieldManager::GetNormalAttackTargetType(const FieldPermanent& unit) {
  BattleTile* from = TileOf(unit);
  // A unit that has finished attacking, or stands on no tile, has no targets.
  if (unit.IsAttackEnd() || !from) return NormalAttackTargetType::None;
  bool minion = false, player = false;
  for (BattleTile* tile : Neighbors(*from, unit.GetNormalAttackRange())) {
    IFieldObject* standing = tile->fieldObject();
    // Targets are tested without notifications, because this is a query over many tiles and not an
    // attempt by the player.
    if (!standing || standing->IsOpponent() == unit.IsOpponent() || !CanNormalAttack(unit, *standing, false)) continue;
    if (standing->IsFieldType(FieldType::Player)) player = true;
    if (standing->IsFieldType(FieldType::Minion)) minion = true;
    // Once both kinds are found, further tiles cannot change the answer.
    if (minion && player) return NormalAttackTargetType::MinionAndPlayer;
  }
  if (player) return NormalAttackTargetType::Player;
  return minion ? NormalAttackTargetType::Minion : NormalAttackTargetType::None;
}

bool BattleFieldManager::HasAdjacentTarget(const IFieldObject& unit) {
  BattleTile* from = TileOf(unit);
  if (!from) return false;
  // Looks exactly one step around the unit, whatever its attack range; GetNormalAttackTargetType
  // uses the range instead.
  for (BattleTile* tile : Neighbors(*from, 1)) {
    IFieldObject* standing = tile->fieldObject();
    if (standing && CanNormalAttack(unit, *standing, false)) return true;
  }
  return false;
}

bool BattleFieldManager::HasNormalAttackTarget(const IFieldObject& unit) {
  return !unit.IsAttackEnd() && HasAdjacentTarget(unit);
}

// Tells whether the player still has a unit that can do something. Relics are passed over. A unit
// that has finished attacking can still count through CanUseSkill in its record.
bool BattleFieldManager::HasActiveFieldObject(int32_t playerId) {
  FieldObjectManager* registry = fieldObjectManager();
  if (!registry) return false;
  for (FieldPermanent* unit : registry->permanents().Values()) {
    if (unit->GetPlayerID() != playerId || unit->IsFieldType(FieldType::Relic)) continue;
    if (!unit->IsAttackEnd() && HasAdjacentTarget(*unit)) return true;
    auto record = unit->GetFieldObject();
    if (record && record->CanUseSkill) return true;
  }
  return false;
}

BattleTile* BattleFieldManager::TileAt(const BattleTile& from, int32_t dx, int32_t dy) const {
  // A position off the map gives null, which HoldsSide takes as not held, so callers can step past
  // the edge without a test of their own.
  return GetTile(from.x() + dx, from.y() + dy);
}

bool BattleFieldManager::HoldsSide(const BattleTile* tile, bool opponent) const {
  IFieldObject* standing = tile ? tile->fieldObject() : nullptr;
  return standing && standing->IsOpponent() == opponent;
}

// The tile must be empty and have an own unit next to it. For each such neighbour two places are
// tried, the candidate minus the step from GetDirection and the neighbour plus that step, and an
// own unit on either is enough. With a neighbour at (2, 2) and a step of (1, 1), the second place
// is (3, 3).
bool BattleFieldManager::CanSummonWithAlliance(const BattleTile& tile) const {
  if (tile.HasFieldObject()) return false;
  for (BattleTile* n : Neighbors(tile, 1)) {
    if (!HoldsSide(n, false)) continue;
    const auto [dx, dy] = BattleMapManager::GetDirection(n->x(), n->y(), tile.x(), tile.y());
    if (HoldsSide(TileAt(tile, -dx, -dy), false)) {
      Debug::Log("<color=orange>X" + std::to_string(tile.x()) + "Y" + std::to_string(tile.y()) +
                 "(結信)：この位置は結信可能です</color>");
      return true;
    }
    if (HoldsSide(TileAt(*n, dx, dy), false)) return true;
  }
  return false;
}

// The counterpart of the alliance check: the neighbour must belong to the opponent, and the place
// one step on from that neighbour must hold an own unit. The candidate minus the step is not tried
// here.
bool BattleFieldManager::CanSummonWithPincer(const BattleTile& tile) const {
  if (tile.HasFieldObject()) return false;
  for (BattleTile* n : Neighbors(tile, 1)) {
    if (!HoldsSide(n, true)) continue;
    const auto [dx, dy] = BattleMapManager::GetDirection(n->x(), n->y(), tile.x(), tile.y());
    if (HoldsSide(TileAt(*n, dx, dy), false)) return true;
  }
  return false;
}

void BattleFieldManager::UpdateTileGuide(bool isCancel) {
  if (!m_MapManager) return;
  // The player's setting governs the display alone; the alliance and pincer flags are worked out
  // even when it is off. On cancel the flags become false without running the board checks.
  const bool disp = isCancel ? false : DispGuideSetting();
  for (BattleTile* tile : m_MapManager->GetTileAll()) {
    if (tile->isFace()) continue;
    tile->SetAllianceFlag(!isCancel && CanSummonWithAlliance(*tile));
    tile->SetPincerFlag(!isCancel && CanSummonWithPincer(*tile));
    tile->UpdateDispGuide(disp);
  }
}

void BattleFieldManager::UseManaPreview(int32_t mana) {
  // The cast holds because GetFieldAvatar returns nothing but avatars. With no own avatar yet, the
  // preview is skipped.
  if (IFieldObject* avatar = GetFieldAvatar(false)) static_cast<FieldAvatar*>(avatar)->UseManaPreview(mana);
}

void BattleFieldManager::CancelManaPreview() {
  if (IFieldObject* avatar = GetFieldAvatar(false)) static_cast<FieldAvatar*>(avatar)->CancelManaPreview();
}

// ---- requests

BattleMessageManager* BattleFieldManager::Connection() const { return BattleMessageManager::Current(); }

// Callers use Connection() without a null check of their own after this returns true, so both
// conditions have to stay here.
bool BattleFieldManager::CanSend() const {
  if (!OwnSideActive()) {
    Debug::Log("  No Active Player!!");
    return false;
  }
  if (!Connection()) {
    Debug::Log("  No Battle Connection");
    return false;
  }
  return true;
}

void BattleFieldManager::SendRequestUseCard(const RequesetCardPlay& request) {
  // Target selection ends before the send check, so the cursors and the flag are reset even when
  // the request cannot be sent.
  SetAllOFFTargetCursor();
  flags.DelFlag(Flag::TargetSelect);
  if (!CanSend()) return;
  Connection()->Send(RequestMessage::Create(MessageHandlerID::ActiveTurn), request);
}

// Every refusal comes before the unit is marked as acting, so a rejected attack does not leave it
// stuck in that state. The guide is asked whenever the controller has one, not just while a
// tutorial runs.
void BattleFieldManager::OnMinionPlayExec(IFieldObject& src, IFieldObject& target, eng::Vector3 dropPosition) {
  if (!OwnSideActive()) {
    Debug::Log("  No Active Player!!");
    return;
  }
  IBattleGuide* tutorial = m_Controller ? m_Controller->commandViewManager : nullptr;
  const NavigationTarget to = NavigationTarget::Build(target);
  if (tutorial && !tutorial->CanNavigationCommand(NavigationTarget::Build(src), &to)) {
    Debug::NsLogFormat("ナビゲーションの対象が違います uid={0}", src.GetUID());
    return;
  }
  BattleMessageManager* connection = Connection();
  if (!connection) {
    Debug::Log("  No Battle Connection");
    return;
  }
  // The unit stays marked until a step such as DirectionComplete or the next begin phase clears
  // it.
  src.SetInAction(true);
  RequestMinionAttack request;
  auto record = src.GetFieldObject();
  request.UID = record ? record->UID : src.GetUID();
  // The fraction is cut towards zero, so 2.9 becomes 2 and -0.5 becomes 0. The z part is not sent.
  request.XPos = static_cast<int32_t>(std::trunc(dropPosition.x));
  request.YPos = static_cast<int32_t>(std::trunc(dropPosition.y));
  // Only one of the two target fields is filled. For a target that is not a minion, its GetUID
  // goes out as the player id.
  if (target.IsFieldType(FieldType::Minion)) {
    request.TargetObjUID = target.GetUID();
  } else {
    request.TargetPlayerID = target.GetUID();
  }
  connection->Send(RequestMessage::Create(MessageHandlerID::MinionPlay), request);
}

// Applies one cursor state to all units and both sides' avatars; before the registry exists it
// does no more than the optional log line.
void BattleFieldManager::SetAllSelectTargetState(SelectTargetState state, bool logged) {
  if (logged) Debug::NsLogFormat("## BattleFieldManager SetAllSelectTargetState ={0}", state);
  FieldObjectManager* registry = fieldObjectManager();
  if (!registry) return;
  for (FieldPermanent* unit : registry->permanents().Values()) unit->ChangeCursorState(state);
  for (FieldAvatar* avatar : registry->avatars().Values()) avatar->ChangeCursorState(state);
}

// Drops a selection locally: the flag, the cursors and the card waiting in the hand. No request is
// sent.
void BattleFieldManager::ResetSelectTarget() {
  flags.DelFlag(Flag::TargetSelect);
  SetAllOFFTargetCursor();
  BattlePlayerPresenter* presenter = m_Controller ? m_Controller->playerPresenter : nullptr;
  if (BattleHandPresenter* hand = presenter ? presenter->handPresenter.get() : nullptr) hand->CardPlayCancel();
}

void BattleFieldManager::CounterExec(int32_t uid) {
  if (!CanSend()) return;
  SkillTargetRequest request;
  // The message takes a list of uids; a counter names exactly one.
  request.Uids = std::vector<int32_t>{uid};
  request.Cancel = false;
  Connection()->Send(RequestMessage::Create(MessageHandlerID::Counter), request);
}

void BattleFieldManager::CancelCounter() {
  if (!CanSend()) return;
  SkillTargetRequest request;
  // A refusal uses the same message id as CounterExec and is told apart by this flag; no uids are
  // filled in.
  request.Cancel = true;
  Connection()->Send(RequestMessage::Create(MessageHandlerID::Counter), request);
}

void BattleFieldManager::ShowNotification(NotificationType type) {
  std::optional<std::string> key = NotificationKey(type);
  BattleUIPresenter* ui = m_Controller ? m_Controller->uiPresenter : nullptr;
  // Both a text key and a battle UI are needed, otherwise the notice is dropped without a log
  // line.
  if (key && ui) ui->RequestToast("", UI::T::_(*key));
}

void BattleFieldManager::OnPressField() {
  if (BattleUIPresenter* ui = m_Controller ? m_Controller->uiPresenter : nullptr) ui->CloseDetails();
}

}  // namespace Vantor
