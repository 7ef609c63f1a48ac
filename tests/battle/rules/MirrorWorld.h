/*
 * Gives tests a battle mirror that already knows its local player, and a builder for hand cards.
 * On teardown the destructor body clears the master data first, so the mirror and then the host
 * are destroyed with no set installed.
 */
#pragma once
// The battle mirror's tests: the mini master installed, the local player 10 and the opponent 20.

#include <gtest/gtest.h>

#include "battle/rules/BattleDataManager.h"
#include "data/MasterDataSetFixture.h"
#include "data/master/MasterDataManager.h"
#include "platform/testing/Host.h"
#include "platform/testing/LogCapture.h"

namespace Vantor::Tests {

constexpr int32_t kOwnId = 10;
constexpr int32_t kOpponentId = 20;
constexpr int32_t kThirdId = 30;

class MirrorWorld : public ::testing::Test {
 protected:
  MirrorWorld() {
    MasterDataManager::Create();
    MasterDataManager::SetMasterDataSet(DecodeSet(LoadMiniMaster()));
    mirror.SetTPlayerId(kOwnId, false);
  }
  ~MirrorWorld() override { MasterDataManager::SetMasterDataSet(nullptr); }

  // The record keeps CanUse as a plain integer, hence the cast; a test that needs a usable card
  // must pass the state itself.
  static HandCardData Hand(int32_t uid, int32_t playerId, int32_t cardId, int32_t cost, bool opened = false,
                           CardCanUse canUse = CardCanUse::NoMana) {
    HandCardData h;
    h.UID = uid;
    h.PlayerId = playerId;
    h.CardId = cardId;
    h.Cost = cost;
    h.IsOpened = opened;
    h.CanUse = static_cast<int32_t>(canUse);
    return h;
  }

  eng::testing::Host host;
  BattleDataManager mirror;
};

}  // namespace Vantor::Tests
