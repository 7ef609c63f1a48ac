/*
 * Drives one field manager through a shared fixture that supplies the board, both avatars, the
 * player data, the hand, the toast list and the request queue. Each test puts what it needs on the
 * board, calls the manager or notifies the event hub, and reads the outcome back from return
 * values, toasts, log text, tile flags or queued messages. Summons and animations run on host
 * time, so tests that depend on them advance the host by seconds or frames first. Toasts pile up
 * in one list, so tests clear it before they check that a call stayed silent.
 */
#include "battle/rules/BattleCard.h"
#include "battle/rules/FieldManagerWorld.h"
#include "battle/screen/RericTile.h"

namespace Vantor::Tests {
namespace {

using BattleFieldManagerTest = FieldManagerWorld;

TEST_F(BattleFieldManagerTest, BecomesReadyWithBothAvatarsOnTheirTilesAndAnswersItsLookups) {
  FieldAvatar* own = Avatar(false);
  FieldAvatar* opponent = Avatar(true);
  ASSERT_NE(own, nullptr);
  ASSERT_NE(opponent, nullptr);
  // Building the field and seating both avatars must not play a sound effect.
  EXPECT_EQ(world.w.host.log().Count("PlaySE"), 0u);
  EXPECT_EQ(manager->field()->info().bgPath, "battle/field/background/prefabs/background101");
  EXPECT_EQ(manager->GetFieldAvatarByID(kRulesOwn), own);
  EXPECT_EQ(manager->FindFieldObject(TargetType::Player, kRulesOpp), opponent);
  // An unknown player id gives null and leaves a log line, whereas a target type the lookup does
  // not support throws.
  EXPECT_EQ(manager->GetFieldAvatarByID(99), nullptr);
  EXPECT_TRUE(world.w.host.log().Contains("プレイヤーのAvatarが見つかりません"));
  EXPECT_THROW(manager->FindFieldObject(TargetType::HandCard, 1), NotImplementedError);
  EXPECT_NE(manager->GetTile(2, 2), nullptr);
  // The board's columns run from 0 to 4, so x = 5 is one past the edge. Such coordinates, like
  // negative ones, must give null and not a neighbouring tile.
  EXPECT_EQ(manager->GetTile(5, 2), nullptr);
  EXPECT_EQ(manager->GetTile(2, -1), nullptr);
  EXPECT_NE(manager->mainCamera(), nullptr);
  // The enter animation shows the status once it ends.
  ASSERT_TRUE(world.w.host.RunUntil([&] { return own->IsSetupDone() && own->statusView(); }, 200));
  // Having a status view does not yet mean it is fully visible, so more time passes before its
  // alpha is read.
  world.w.host.Seconds(1.5);
  EXPECT_FLOAT_EQ(own->statusView()->canvasGroup()->alpha, 1.0f);
}

TEST_F(BattleFieldManagerTest, NormalAttackChecksFollowTauntBuffsAndTheServersList) {
  // Attacker at (2, 4); neighbours (2, 2), (1, 3), (3, 3), (1, 5), (3, 5), (2, 6).
  FieldPermanent* attacker = Unit(1, 2, 4, false);
  // All three enemies stand next to the attacker, so distance never explains a refusal of unit 1.
  // The one named far is two steps only from the archer added later.
  FieldPermanent* taunter = Unit(2, 1, 3, true);
  FieldPermanent* other = Unit(3, 3, 3, true);
  FieldPermanent* far = Unit(4, 2, 2, true);
  ASSERT_TRUE(attacker && taunter && other && far);
  // The list holds the positions unit 1 may attack: (3, 3) is the other unit and (2, 2) the far
  // one. The taunter's (1, 3) is left out on purpose.
  Allow(1, {{3, 3}, {2, 2}});
  world.w.host.Seconds(1.2);

  EXPECT_TRUE(manager->CanNormalAttack(*attacker, *other, true));
  EXPECT_FALSE(manager->CanNormalAttack(*attacker, *taunter, true)) << "not listed, no taunt yet";
  EXPECT_FALSE(manager->CanNormalAttack(*attacker, *attacker, true)) << "own side";

  taunter->AddBuff(FieldBuffType::Taunt);
  ClearToasts();
  // Taunt outranks the list in both directions: the taunter becomes a legal target although (1, 3)
  // is not listed, and the listed (3, 3) stops being one.
  EXPECT_TRUE(manager->CanNormalAttack(*attacker, *taunter, true)) << "the taunter itself, unlisted";
  EXPECT_FALSE(manager->CanNormalAttack(*attacker, *other, true));
  EXPECT_EQ(LastToast(), "|Battle_NotificationMinionTaunt");
  ClearToasts();
  // The last argument decides only whether a refusal is explained to the player; the answer itself
  // stays the same.
  EXPECT_FALSE(manager->CanNormalAttack(*attacker, *far, false));
  EXPECT_TRUE(ui.toasts.empty()) << "no toast without notification";

  // A range-2 attacker blocked by a taunt two tiles away.
  FieldPermanent* archer = Unit(5, 3, 5, false, 2);
  // The list names (2, 2), so the refusal below can come only from the taunt. From (3, 5) the
  // taunter at (1, 3) is two steps away through (2, 4), within the archer's range, and the toast
  // is the long-range text.
  Allow(5, {{2, 2}});
  world.w.host.Seconds(1.2);
  EXPECT_FALSE(manager->CanNormalAttack(*archer, *far, true));
  EXPECT_EQ(LastToast(), "|Battle_NotificationMinionTauntLongRange");
}

TEST_F(BattleFieldManagerTest, SummonedThisTurnUntargetAndNoActionAreRefusedAsSpecified) {
  FieldPermanent* fresh = Unit(1, 2, 2, false, 1, FieldObjAction::IsSummon);
  FieldPermanent* target = Unit(2, 1, 1, true);
  FieldAvatar* opponent = Avatar(true);
  // Both the minion at (1, 1) and the opponent's avatar at (2, 0) are listed, so the differing
  // answers below come from the summon state and not from the list.
  Allow(1, {{1, 1}, {2, 0}});
  world.w.host.Seconds(1.2);

  EXPECT_TRUE(manager->CanNormalAttack(*fresh, *target, true));
  // A unit summoned this turn may strike a minion but not the avatar.
  EXPECT_FALSE(manager->CanNormalAttack(*fresh, *opponent, true));
  EXPECT_EQ(LastToast(), "|Battle_NotificationMinionNowField");

  // The same attack passed a few lines earlier, so the buff on the target is the only thing that
  // has changed.
  target->AddBuff(FieldBuffType::UnTarget);
  EXPECT_FALSE(manager->CanNormalAttack(*fresh, *target, true));
  EXPECT_EQ(LastToast(), "|Battle_NotificationMinionNoAction");

  FieldPermanent* stunned = Unit(3, 3, 1, false);
  Allow(3, {{2, 0}});
  world.w.host.Seconds(1.2);
  // This first success shows that unit 3 can reach the avatar, which pins the later refusal on
  // NoAction alone.
  EXPECT_TRUE(manager->CanNormalAttack(*stunned, *opponent, false));
  stunned->AddBuff(FieldBuffType::NoAction);
  ClearToasts();
  EXPECT_FALSE(manager->CanNormalAttack(*stunned, *opponent, true));
  EXPECT_TRUE(ui.toasts.empty()) << "NoAction on the attacker is silent";

  // Short or empty positions are skipped, never read past their end.
  FieldPermanent* odd = Unit(4, 0, 4, false);
  FieldPermanent* plain = Unit(5, 1, 3, true);
  ASSERT_TRUE(odd && plain);
  Allow(4, {{1}, {}});
  world.w.host.Seconds(1.2);
  EXPECT_FALSE(manager->CanNormalAttack(*odd, *plain, false));
  // A good entry after damaged ones must still be found: {1} and {} are passed over, then {1, 3}
  // matches the target's tile. The scan may not stop at the first bad position.
  Allow(4, {{1}, {}, {1, 3}});
  EXPECT_TRUE(manager->CanNormalAttack(*odd, *plain, false));
}

TEST_F(BattleFieldManagerTest, AnUnplayableCardToastsTheServersReasonAndManaShortWins) {
  struct Case {
    CardCanUse canUse;
    const char* toast;
  };
  // Each refusal reason has its own text, so a changed mapping shows up as a wrong toast and not
  // just as a refusal.
  const std::vector<Case> cases = {{CardCanUse::NoMana, "|Battle_NotificationCardManaShort"},
                                   {CardCanUse::NoTurn, "|Battle_NotificationCardNoTurn"},
                                   {CardCanUse::NoTarget, "|Battle_NotificationCardNoTarget"},
                                   {CardCanUse::Unusable, "|Battle_NotificationCardNoUse"}};
  for (const Case& c : cases) {
    HandCardData h;
    h.UID = 7;
    h.PlayerId = kRulesOwn;
    h.CardId = 1;
    h.CanUse = static_cast<int32_t>(c.canUse);
    auto card = std::make_shared<BattleCardData>(h);
    // Without this, a case that raised no toast could be judged by the text left over from the
    // case before.
    ClearToasts();
    EXPECT_FALSE(manager->CanCardPlay(card));
    EXPECT_EQ(LastToast(), c.toast);
  }
  HandCardData usable;
  usable.CanUse = static_cast<int32_t>(CardCanUse::Use);
  EXPECT_TRUE(manager->CanCardPlay(std::make_shared<BattleCardData>(usable)));
  // Dragging can be switched off as a whole, and then even a usable card is refused.
  manager->OnNotCardDrag();
  EXPECT_FALSE(manager->CanCardPlay(std::make_shared<BattleCardData>(usable)));
  // Dragging is allowed again first, so that the next refusal is due only to the opponent being
  // the active player.
  manager->OnCanCardDrag();
  data.UpdatePlayerActive(kRulesOpp);
  ClearToasts();
  EXPECT_FALSE(manager->CanCardPlay(std::make_shared<BattleCardData>(usable)));
  EXPECT_TRUE(ui.toasts.empty());
}

TEST_F(BattleFieldManagerTest, SyncValuesReachTheMirrorTheOwnHandAndTheUnitsOnTheBoard) {
  FieldPermanent* unit = Unit(1, 2, 2, false);
  ASSERT_NE(unit, nullptr);
  EXPECT_EQ(Unit(1, 2, 2, false), nullptr) << "a duplicate summon creates nothing";
  EXPECT_EQ(manager->fieldObjectManager()->permanents().size(), 1u);

  // A count other than zero is needed here, or the ignored 0 in the message could not be told from
  // one that was applied.
  data.SetTurnCount(4);
  SyncValues sync;
  HandCardData mine, theirs;
  mine.UID = 1;
  mine.PlayerId = kRulesOwn;
  theirs.UID = 2;
  theirs.PlayerId = kRulesOpp;
  // The list mixes an own card, an opponent's card and an empty entry. Only the own card may reach
  // the hand, which is why one card is expected there.
  sync.HandCards = std::vector<std::optional<HandCardData>>{mine, theirs, std::nullopt};
  PlayerStatus status;
  status.PlayerId = kRulesOpp;
  status.Hp = 11;
  status.Mana = 2;
  status.MaxMana = 5;
  sync.PlayerStatues = std::vector<std::optional<PlayerStatus>>{status};
  FieldObject changed = Record(1, 2, 2, false);
  changed.Life = 2;
  // No unit with UID 42 was ever summoned. A sync updates units that are already on the board and
  // must not create one for an unknown record.
  FieldObject stranger = Record(42, 3, 3, true);
  sync.FieldObjects = std::vector<std::optional<FieldObject>>{changed, stranger};
  sync.TurnCount = 0;
  manager->MessageSyncValues(sync);

  EXPECT_EQ(data.turnCount(), 4) << "TurnCount 0 is ignored";
  ASSERT_EQ(hand.lastHandCards.size(), 1u);
  EXPECT_EQ(hand.lastHandCards[0].UID, 1);
  EXPECT_EQ(hand.refreshed, 1);
  ASSERT_NE(unit->GetFieldObject(), nullptr);
  EXPECT_EQ(unit->GetFieldObject()->Life, 2);
  EXPECT_TRUE(world.w.host.log().Contains("## Update FieldObject UID=1"));
  EXPECT_FALSE(world.w.host.log().Contains("## Update FieldObject UID=42"));
  EXPECT_EQ(manager->FindFieldByUID(42), nullptr);
  // The avatar takes over the new status within the same call; no frame runs in between.
  EXPECT_EQ(Avatar(true)->GetHP(), 11);
  EXPECT_EQ(Avatar(true)->GetMana(), 2);

  // Starting from an empty message leaves the optional lists unset, so this also covers a sync
  // that carries nothing but a turn count.
  sync = {};
  sync.TurnCount = 6;
  manager->MessageSyncValues(sync);
  EXPECT_EQ(data.turnCount(), 6);
}

TEST_F(BattleFieldManagerTest, GuidesMarkAlliancesAndPincersButNeverAvatarTiles) {
  ASSERT_NE(Unit(1, 2, 2, false), nullptr);
  ASSERT_NE(Unit(3, 1, 3, true), nullptr);
  ASSERT_NE(Unit(4, 0, 2, false), nullptr);
  // The marks depend on which units stand where, so all three are placed before the guide is
  // updated.
  manager->UpdateTileGuide(false);
  // (2, 4) lies between the own unit at (2, 2) and the own avatar at (2, 6), and a minion there would
  // enclose the opponent at (1, 3) with the own unit at (0, 2).
  BattleTile* between = manager->GetTile(2, 4);
  ASSERT_NE(between, nullptr);
  EXPECT_TRUE(manager->CanSummonWithAlliance(*between));
  EXPECT_TRUE(manager->CanSummonWithPincer(*between));
  EXPECT_TRUE(between->flags.HasFlag(BattleTile::Flag::CanAlliance));
  EXPECT_TRUE(between->flags.HasFlag(BattleTile::Flag::CanPincer));
  EXPECT_TRUE(world.w.host.log().Contains("<color=orange>X2Y4(結信)：この位置は結信可能です</color>"));
  // The unit at (2, 2) already fills this tile, so nothing can be summoned there and both
  // questions are answered with no.
  BattleTile* occupied = manager->GetTile(2, 2);
  EXPECT_FALSE(manager->CanSummonWithAlliance(*occupied));
  EXPECT_FALSE(manager->CanSummonWithPincer(*occupied));
  BattleTile* lonely = manager->GetTile(4, 4);
  EXPECT_FALSE(lonely->flags.HasFlag(BattleTile::Flag::CanAlliance));
  // These are the two avatars' own tiles, at (2, 6) and (2, 0). They can serve as the end of a
  // line but are never offered as a place to summon.
  for (BattleTile* face : {manager->GetTile(2, 6), manager->GetTile(2, 0)}) {
    ASSERT_NE(face, nullptr);
    EXPECT_FALSE(face->flags.HasFlag(BattleTile::Flag::CanAlliance));
    EXPECT_FALSE(face->flags.HasFlag(BattleTile::Flag::CanPincer));
  }
  // Passing true removes the marks, although the units that caused them are still in place.
  manager->UpdateTileGuide(true);
  EXPECT_FALSE(between->flags.HasFlag(BattleTile::Flag::CanAlliance));
  EXPECT_FALSE(between->flags.HasFlag(BattleTile::Flag::CanPincer));
}

TEST_F(BattleFieldManagerTest, RequestsGoOutWithTheirHandlerIdsAndBodiesOnlyOnTheOwnTurn) {
  FieldPermanent* attacker = Unit(1, 2, 4, false);
  FieldPermanent* target = Unit(2, 3, 3, true);
  FieldAvatar* opponent = Avatar(true);
  world.w.host.Seconds(1.2);

  // The drop point is cut down to whole tile coordinates, not rounded: x = 3.9 becomes 3 where
  // rounding would give 4, and y = 3.2 becomes 3.
  manager->OnMinionPlayExec(*attacker, *target, {3.9f, 3.2f, 0});
  // The same unit attacks again at once and this request goes out too, so sending does not itself
  // limit a unit to one attack.
  manager->OnMinionPlayExec(*attacker, *opponent, {2, 0, 0});
  RequesetCardPlay play;
  play.UID = 7;
  play.XPos = 1;
  play.YPos = 3;
  manager->SendRequestUseCard(play);
  manager->CounterExec(9);
  manager->CancelCounter();
  // Five calls make five messages, kept in call order; the indexes below rely on that.
  ASSERT_EQ(queue->requestMessageQueue.size(), 5u);
  auto body = [&](size_t i) { return *queue->requestMessageQueue[i].Body; };
  EXPECT_EQ(queue->requestMessageQueue[0].HandlerID, static_cast<int32_t>(MessageHandlerID::MinionPlay));
  auto attack = Serializer::Deserialize<RequestMinionAttack>(body(0));
  EXPECT_EQ(attack.UID, 1);
  // A unit target fills TargetObjUID and leaves TargetPlayerID at 0. An avatar target does the
  // reverse, so one of the two fields is 0 in each attack.
  EXPECT_EQ(attack.TargetObjUID, 2);
  EXPECT_EQ(attack.TargetPlayerID, 0);
  EXPECT_EQ(attack.XPos, 3);
  EXPECT_EQ(attack.YPos, 3);
  EXPECT_TRUE(attacker->permanentFlags().HasFlag(PermanentFlag::InAction));
  auto onAvatar = Serializer::Deserialize<RequestMinionAttack>(body(1));
  EXPECT_EQ(onAvatar.TargetObjUID, 0);
  EXPECT_EQ(onAvatar.TargetPlayerID, kRulesOpp);
  // A card play travels under the ActiveTurn id, not under an id of its own.
  EXPECT_EQ(queue->requestMessageQueue[2].HandlerID, static_cast<int32_t>(MessageHandlerID::ActiveTurn));
  EXPECT_EQ(Serializer::Deserialize<RequesetCardPlay>(body(2)).UID, 7);
  EXPECT_EQ(queue->requestMessageQueue[3].HandlerID, static_cast<int32_t>(MessageHandlerID::Counter));
  auto counter = Serializer::Deserialize<SkillTargetRequest>(body(3));
  EXPECT_EQ(counter.Uids, (std::vector<int32_t>{9}));
  EXPECT_FALSE(counter.Cancel);
  auto cancel = Serializer::Deserialize<SkillTargetRequest>(body(4));
  EXPECT_TRUE(cancel.Cancel);
  // A cancel may leave the list out or send it empty; both count as naming no unit.
  EXPECT_FALSE(cancel.Uids.has_value() && !cancel.Uids->empty());

  data.UpdatePlayerActive(kRulesOpp);
  manager->OnMinionPlayExec(*attacker, *target, {3, 3, 0});
  manager->SendRequestUseCard(play);
  manager->CounterExec(9);
  manager->CancelCounter();
  EXPECT_EQ(queue->requestMessageQueue.size(), 5u) << "nothing sent on the opponent's turn";
  EXPECT_TRUE(world.w.host.log().Contains("No Active Player!!"));

  // The own side is made active again so that the missing queue is the only reason left for not
  // sending. The fixture's own pointer still reads the old queue after the manager's is cleared.
  data.UpdatePlayerActive(kRulesOwn);
  manager->queue = nullptr;
  manager->SendRequestUseCard(play);
  EXPECT_EQ(queue->requestMessageQueue.size(), 5u) << "nothing sent without a connection";
}

TEST_F(BattleFieldManagerTest, NotificationsShowTheirTextsExceptEightAndAboveTen) {
  using N = BattleFieldManager::NotificationType;
  manager->ShowNotification(N::MinionAttackEnd);
  EXPECT_EQ(LastToast(), "|Battle_NotificationMinionAttackEnd");
  manager->ShowNotification(N::RericLimit);
  EXPECT_EQ(LastToast(), "|Battle_NotificationRericLimit");
  ClearToasts();
  manager->ShowNotification(N::RericNextPlayerMap);
  // A value with no text must be ignored quietly, so the number is forced into the enum here.
  manager->ShowNotification(static_cast<N>(11));
  EXPECT_TRUE(ui.toasts.empty());
  manager->OnPressField();
  EXPECT_EQ(ui.closed, 1);
  // Resetting the selection is passed on to the hand, which counts one cancel.
  manager->ResetSelectTarget();
  EXPECT_EQ(hand.cancelled, 1);
}

}  // namespace
}  // namespace Vantor::Tests

namespace Vantor::Tests {
namespace {

TEST_F(BattleFieldManagerTest, PhaseEventsRestoreTheUnitsTiltTheCameraAndEmptyTheMortuary) {
  FieldPermanent* own = Unit(1, 2, 4, false);
  FieldPermanent* theirs = Unit(2, 3, 3, true);
  ASSERT_TRUE(own && theirs);
  world.w.host.Seconds(1.2);
  // The unit is marked as acting and dragging is switched off, so that the start of the phase has
  // something to undo.
  own->SetInAction(true);
  manager->OnNotCardDrag();

  world.hub.Notify(BattleEventType::OnBeginPhase);
  EXPECT_TRUE(manager->flags.HasFlag(BattleFieldManager::Flag::CanCardDrag));
  EXPECT_FALSE(own->permanentFlags().HasFlag(PermanentFlag::InAction));
  EXPECT_TRUE(manager->field()->angleTween().IsActive()) << "the camera tilts towards the side whose turn begins";

  // A deleted unit can no longer be found by UID, but its object is kept in the mortuary until the
  // phase ends.
  manager->DeleteFieldObject(2);
  EXPECT_EQ(manager->FindFieldByUID(2), nullptr);
  EXPECT_EQ(manager->fieldObjectManager()->mortuary().size(), 1u);
  world.hub.Notify(BattleEventType::OnEndPhase);
  EXPECT_EQ(manager->fieldObjectManager()->mortuary().size(), 0u);
  // One more frame runs after the clean-up, to show that emptying the mortuary leaves the living
  // unit alone.
  world.w.host.Frame();
  EXPECT_NE(manager->FindFieldByUID(1), nullptr);
}

TEST_F(BattleFieldManagerTest, ACardDragPreviewsItsCostAndShowsTheGuidesOnlyForAMinion) {
  // With the own avatar at (2, 6), this unit makes (2, 4) an alliance tile, so the guide has
  // something to show.
  ASSERT_NE(Unit(1, 2, 2, false), nullptr);
  FieldAvatar* own = Avatar(false);
  BattleTile* between = manager->GetTile(2, 4);
  // Card 1 is a minion and card 60 a spell. Both preview their cost, but only the minion needs a
  // tile to stand on.
  for (int32_t cardId : {1, 60}) {
    SCOPED_TRACE(cardId);
    HandCardData h;
    h.UID = 9;
    h.PlayerId = kRulesOwn;
    h.CardId = cardId;
    h.Cost = 4;
    auto card = MakeNode<BattleCard>(*world.root, &world.anchor->transform());
    card->param.card = data.CreateBattleCardDataByHandCard(h);
    ASSERT_NE(card->GetBattleCardData(), nullptr);
    world.hub.NotifyOnStartCardDrag(card);
    // The preview is compared with the cost the card itself reports, so the two must agree
    // whatever that cost is.
    EXPECT_EQ(own->model()->reserveMana.Value(), card->GetBattleCardData()->GetCost());
    EXPECT_EQ(between->flags.HasFlag(BattleTile::Flag::CanAlliance), cardId == 1);
    // Ending the drag must take back both the mana preview and the guide, or they would stay on
    // screen after the card is let go.
    world.hub.NotifyOnCompleteCardDrag(card);
    EXPECT_EQ(own->model()->reserveMana.Value(), 0);
    EXPECT_FALSE(between->flags.HasFlag(BattleTile::Flag::CanAlliance));
    card->Kill();
  }
}

}  // namespace
}  // namespace Vantor::Tests

namespace Vantor::Tests {
namespace {

TEST_F(BattleFieldManagerTest, SummonsMakeMinionsAndRelicsAndRefuseOtherCardTypes) {
  FieldPermanent* minion = manager->SummonFieldObject(Record(1, 2, 2, false), SummonFrom::Hand, ActorAnimeType::Idling);
  ASSERT_NE(minion, nullptr);
  EXPECT_TRUE(minion->IsFieldType(FieldType::Minion));
  EXPECT_FALSE(minion->IsOpponent());
  EXPECT_TRUE(world.w.host.log().Contains("== CardPlay Minion == UID=1"));
  // The unit and its card carry separate ids: the field object is UID 1 while the card behind it
  // is 501.
  EXPECT_TRUE(world.w.host.log().Contains("CreateFieldObject MCardId=1 Name=Scout CardUID=501"));
  ASSERT_NE(minion->GetBattleCardData(), nullptr);
  EXPECT_EQ(minion->GetBattleCardData()->uid(), 501);

  FieldPermanent* relic = manager->SummonFieldObject(Record(2, 0, 0, true, 50), SummonFrom::Hand, ActorAnimeType::Idling);
  ASSERT_NE(relic, nullptr);
  EXPECT_TRUE(relic->IsFieldType(FieldType::Relic));
  EXPECT_TRUE(relic->IsOpponent());
  EXPECT_TRUE(world.w.host.log().Contains("== CardPlay Relic == UID=2"));
  // A relic is seated in one of its side's relic slots, here slot 0 of the opponent, and the slot
  // points back to it.
  RericTile* slot = manager->field()->GetRericTile(true, 0);
  ASSERT_NE(slot, nullptr);
  EXPECT_EQ(slot->fieldObject(), relic);

  // The card's type is what decides: a refused summon returns null and leaves no unit to be found
  // under its UID.
  EXPECT_EQ(manager->SummonFieldObject(Record(3, 1, 1, false, 60), SummonFrom::Hand, ActorAnimeType::Idling), nullptr)
      << "a spell is never summoned";
  EXPECT_EQ(manager->FindFieldByUID(3), nullptr);
}

}  // namespace
}  // namespace Vantor::Tests
