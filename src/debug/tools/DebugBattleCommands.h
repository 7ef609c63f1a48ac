/*
 * Plain data records, most of which carry a Fields() table pairing a MessagePack key with a member
 * pointer. ActionCommand_ is the common envelope: its template argument selects the result record
 * it points to, and the aliases at the end name the four combinations. The records hold no logic
 * and do not check their values.
 */
#pragma once
// Test doubles of the battle action command records, with the one-letter fields of the action results,
// and the debug battle command record that a battle debug scene would script. No game code reads them.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/msgpack/Formatters.h"

namespace Vantor {

// The numbers are spelled out, so a new entry should get a number of its own and leave the
// existing ones as they are.
enum class DebugBattleCommandType : int32_t {
  CreateField = 0, CreatePermanent = 1, AddBuff = 2, Attack = 3, PlayerAttack = 4, ExecuteSkill = 5, Ambush = 6,
};

// This record has no Fields() table, unlike the ones below. A default one is a CreateField command
// with zero ids and position.
struct DebugBattleCommand {
  DebugBattleCommandType type = DebugBattleCommandType::CreateField;
  std::string param;
  int32_t uid = 0;
  int32_t id = 0;
  int32_t x = 0;
  int32_t y = 0;
  bool isOpponent = false;
  bool isRandom = false;
};

struct DamageResult_ {
  int32_t f = 0;
  int32_t t = 0;
  int32_t d = 0;
  bool i = false;
  // The key strings equal the member names. A member added to a record but not to its table stays
  // unknown to whatever works from the table.
  static constexpr auto Fields() {
    using namespace MessagePack;
    using R = DamageResult_;
    return FieldTable<R>(Field("f", &R::f), Field("t", &R::t), Field("d", &R::d), Field("i", &R::i));
  }
};

struct FieldObject_ {
  int32_t u = 0, c = 0, r = 0, o = 0, l = 0, x = 0, y = 0, p = 0, a = 0, n = 0;
  // No list and an empty list are different states here; the default is no list.
  std::optional<std::vector<int32_t>> s;
  static constexpr auto Fields() {
    using namespace MessagePack;
    using R = FieldObject_;
    return FieldTable<R>(Field("u", &R::u), Field("c", &R::c), Field("r", &R::r), Field("o", &R::o),
                         Field("l", &R::l), Field("x", &R::x), Field("y", &R::y), Field("p", &R::p),
                         Field("a", &R::a), Field("n", &R::n), Field("s", &R::s));
  }
};

struct SummonCommand_ {
  int32_t p = 0, c = 0, t = 0;
  // Null until set, so test it before reading the nested record.
  std::shared_ptr<FieldObject_> o;
  static constexpr auto Fields() {
    using namespace MessagePack;
    using R = SummonCommand_;
    return FieldTable<R>(Field("p", &R::p), Field("c", &R::c), Field("t", &R::t), Field("o", &R::o));
  }
};

struct AttackCommand_ {
  // Three cases need telling apart: no list at all, an empty list, and a list with a null element.
  // Test the optional first, then each pointer.
  std::optional<std::vector<std::shared_ptr<DamageResult_>>> r;
  std::optional<std::vector<int32_t>> d;
  int32_t b = 0;
  static constexpr auto Fields() {
    using namespace MessagePack;
    using R = AttackCommand_;
    return FieldTable<R>(Field("r", &R::r), Field("d", &R::d), Field("b", &R::b));
  }
};

// It has the same two lists as AttackCommand_ but no "b" key, and is a type of its own so that the
// two tables can differ.
struct AmbushCommand_ {
  std::optional<std::vector<std::shared_ptr<DamageResult_>>> r;
  std::optional<std::vector<int32_t>> d;
  static constexpr auto Fields() {
    using namespace MessagePack;
    using R = AmbushCommand_;
    return FieldTable<R>(Field("r", &R::r), Field("d", &R::d));
  }
};

struct BounceCommand_ {
  int32_t u = 0, s = 0;
  static constexpr auto Fields() {
    using namespace MessagePack;
    using R = BounceCommand_;
    return FieldTable<R>(Field("u", &R::u), Field("s", &R::s));
  }
};

// One action command: who acts (i, o, s, t, a) and its result record r.
template <class Result>
struct ActionCommand_ {
  int32_t i = 0, o = 0, s = 0, t = 0, a = 0;
  // Shared ownership: copying a command copies the pointer, so both copies refer to the same
  // result record.
  std::shared_ptr<Result> r;
  static constexpr auto Fields() {
    using namespace MessagePack;
    using R = ActionCommand_;
    return FieldTable<R>(Field("i", &R::i), Field("o", &R::o), Field("s", &R::s), Field("t", &R::t),
                         Field("a", &R::a), Field("r", &R::r));
  }
};

using SummonActionCommand_ = ActionCommand_<SummonCommand_>;
using AttackActionCommand_ = ActionCommand_<AttackCommand_>;
using AmbushActionCommand_ = ActionCommand_<AmbushCommand_>;
using BounceActionCommand_ = ActionCommand_<BounceCommand_>;

}  // namespace Vantor
