#pragma once
// One player panel's numbers as reactive values: the panel and the field avatar subscribe to them, so a
// change shows at once wherever it is drawn.

#include <algorithm>
#include <cstdint>

#include "battle/rules/PlayerParam.h"
#include "platform/rx/ReactiveProperty.h"

namespace Vantor {

class BattlePlayerModel {
 public:
  explicit BattlePlayerModel(const PlayerParam& param)
      : playerID(param.PlayerID),
        isPlayer(param.IsPlayer),
        hp(std::clamp(param.HP, 0, kMaxHP)),
        mana(param.Mana),
        maxMana(param.MaxMana),
        handCount(param.HandCount),
        deckCount(param.DeckCount),
        cemeteryCount(param.CemeteryCount),
        secretCount(param.SecretCount) {}
  BattlePlayerModel(const BattlePlayerModel&) = delete;
  BattlePlayerModel& operator=(const BattlePlayerModel&) = delete;

  static constexpr int32_t kMaxHP = 99;

  // Hit points always stay within 0..kMaxHP, whoever writes them.
  void SetHP(int32_t value) { hp.SetValue(std::clamp(value, 0, kMaxHP)); }
  void AddHP(int32_t value) { SetHP(hp.Value() + value); }
  void SubHP(int32_t value) { SetHP(hp.Value() - value); }
  void SetMana(int32_t value) { mana.SetValue(value); }
  void SetMaxMana(int32_t value) { maxMana.SetValue(value); }
  void SetReserveMana(int32_t value) { reserveMana.SetValue(value); }
  void SetHandCount(int32_t value) { handCount.SetValue(value); }
  void SetDeckCount(int32_t value) { deckCount.SetValue(value); }
  void SetCemeteryCount(int32_t value) { cemeteryCount.SetValue(value); }
  void SetSecretCount(int32_t value) { secretCount.SetValue(value); }

  int32_t playerID = 0;
  bool isPlayer = false;
  rx::ReactiveProperty<int32_t> hp;
  rx::ReactiveProperty<int32_t> mana;
  rx::ReactiveProperty<int32_t> maxMana;
  rx::ReactiveProperty<int32_t> reserveMana;
  rx::ReactiveProperty<int32_t> handCount;
  rx::ReactiveProperty<int32_t> deckCount;
  rx::ReactiveProperty<int32_t> cemeteryCount;
  rx::ReactiveProperty<int32_t> secretCount;
};

}  // namespace Vantor
