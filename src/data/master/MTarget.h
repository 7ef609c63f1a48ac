/*
 * Stores whose side and which kind of object an effect may aim at, plus up to three condition ids
 * joined by two operators. The record only carries these values and casts two of them to enums; it
 * evaluates no condition. With Or as the first operator and And as the second, the test means
 * condition 1 Or (condition 2 And condition 3).
 */
#pragma once

#include <cstdint>

#include "core/korvet/Format.h"
#include "core/korvet/FieldTable.h"

namespace MasterData {

// One row of m_target_list: whom an effect may be aimed at. The battle rules judge it: the conditions read
// condition 1, operator 1, condition 2, operator 2, condition 3, And before Or.
struct MTarget {
  enum class Legion : int32_t { None = 0, Own = 1, Opponent = 2, All = 3, AllWithoutInvoker = 4 };
  // The friend keyword makes this a non-member declaration, although it is written inside the
  // struct next to its enum.
  friend KORVET_ENUM_NAMES(Legion, {Legion::None, "None"}, {Legion::Own, "Own"}, {Legion::Opponent, "Opponent"},
                           {Legion::All, "All"}, {Legion::AllWithoutInvoker, "AllWithoutInvoker"})

  enum class TargetType : int32_t {
    None = 0,
    Minion = 1,
    Relic = 2,
    Permanent = 3,
    Player = 4,
    Tile = 5,
    Hand = 6,
    Invoker = 7,
    PlayerOrMinion = 8,
  };
  friend KORVET_ENUM_NAMES(TargetType, {TargetType::None, "None"}, {TargetType::Minion, "Minion"},
                           {TargetType::Relic, "Relic"}, {TargetType::Permanent, "Permanent"},
                           {TargetType::Player, "Player"}, {TargetType::Tile, "Tile"}, {TargetType::Hand, "Hand"},
                           {TargetType::Invoker, "Invoker"}, {TargetType::PlayerOrMinion, "PlayerOrMinion"})

  enum class Operator : int32_t { None = 0, And = 1, Or = 2 };
  friend KORVET_ENUM_NAMES(Operator, {Operator::None, "None"}, {Operator::And, "And"}, {Operator::Or, "Or"})

  int32_t id = 0;
  int32_t target_legion = 0;
  int32_t target_type = 0;
  int32_t condition_id1 = 0;
  int32_t condition_op1 = 0;
  int32_t condition_id2 = 0;
  int32_t condition_op2 = 0;
  int32_t condition_id3 = 0;
  bool use_m_range = false;
  bool use_select_type = false;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    // The three condition ids and two operators share one integer type, so the compiler would not
    // notice "ci" and "co" keys paired with the wrong members.
    return FieldTable<MTarget>(
        Field("i", &MTarget::id), Field("tl", &MTarget::target_legion), Field("tt", &MTarget::target_type),
        Field("ci1", &MTarget::condition_id1), Field("co1", &MTarget::condition_op1),
        Field("ci2", &MTarget::condition_id2), Field("co2", &MTarget::condition_op2),
        Field("ci3", &MTarget::condition_id3), Field("u", &MTarget::use_m_range),
        Field("e", &MTarget::use_select_type));
  }

  // These casts are unchecked. The condition operators have no such getter, so a reader has to
  // cast condition_op1 and condition_op2 to Operator itself.
  Legion GetTargetLegion() const { return static_cast<Legion>(target_legion); }
  TargetType GetTargetType() const { return static_cast<TargetType>(target_type); }
};

}  // namespace MasterData
