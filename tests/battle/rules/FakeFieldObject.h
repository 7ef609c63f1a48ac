/*
 * Provides a board unit whose answers are fixed when it is built, so rule code can be tested
 * without actors, animation or a running battle. Queries about side, kind, player, tile and card
 * come from the constructor arguments; most others return null, zero, false or an empty value, and
 * commands do nothing. Tests that need more derive from FakeFieldObject and override single
 * methods, as DraggedUnit does to record drags.
 */
#pragma once
// A unit on the board for tests of code that only asks units questions: side, kind, ids, tile, master card.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/rules/BattleCardData.h"
#include "battle/rules/FieldObject.h"
#include "battle/rules/IFieldObject.h"
#include "battle/rules/ISkillInvoker.h"
#include "data/master/MCard.h"

namespace Vantor::Tests {

// Each call makes a separate card that the caller may go on changing, as the premium frame test
// does with rare; fields not set here keep the defaults of MCard.
inline std::shared_ptr<MasterData::MCard> MasterCard(int32_t id, std::string name, int32_t basicId = 0,
                                                      int32_t voiceId = 0) {
  auto card = std::make_shared<MasterData::MCard>();
  card->id = id;
  card->name = std::move(name);
  card->basic_m_card_id = basicId;
  card->voice_id = voiceId;
  card->card_type = 1;
  return card;
}

// Implements both interfaces, so one object can stand on a tile and also serve as the invoker of a
// skill choice.
class FakeFieldObject : public IFieldObject, public ISkillInvoker {
 public:
  // Without a card or coordinates the unit has no master card and sits at 0,0, which is enough for
  // tests that look at side and identity.
  FakeFieldObject(FieldType type, bool opponent, int32_t playerId, std::shared_ptr<MasterData::MCard> card = nullptr,
                  int32_t x = 0, int32_t y = 0)
      : type_(type), opponent_(opponent), playerId_(playerId), card_(std::move(card)), x_(x), y_(y) {}

  // A reference to real state: flags changed through it stay changed for the life of the unit.
  PermanentFlagEntity& permanentFlags() override { return flags_; }
  eng::Vector3 GetDefaultPosition() const override { return {}; }
  bool HasActor() const override { return false; }
  Actor* GetActor() override { return nullptr; }
  eng::Vector3 GetActorPosition() const override { return {}; }
  eng::Vector3 GetCollisitionCenter() const override { return {}; }
  eng::Transform* GetCanvas() const override { return nullptr; }
  eng::Vector3 GetActorTargetPosition(int32_t) const override { return {}; }
  eng::Vector3 GetDamagePosition() const override { return {}; }
  FieldType GetFieldType() const override { return type_; }
  std::shared_ptr<const FieldObject> GetFieldObject() const override { return nullptr; }
  int32_t GetUID() const override { return uid; }
  int32_t GetPlayerID() const override { return playerId_; }
  std::string GetName() const override { return playerName; }
  std::shared_ptr<BattleCardData> GetBattleCardData() const override { return nullptr; }
  std::shared_ptr<MasterData::MCard> GetCard() const override { return card_; }
  // A unit without a card reports 0 here and in GetCardID instead of dereferencing null.
  int32_t GetCardOrg() const override { return card_ ? card_->org : 0; }
  int32_t GetCardID() const override { return card_ ? card_->id : 0; }
  // Stays 1 even after ChangeNormalAttackRange, which is an empty command here.
  int32_t GetNormalAttackRange() const override { return 1; }
  void UpdateFieldObject(std::shared_ptr<const FieldObject>, bool) override {}
  void UpdateSkillCost(int32_t, int32_t) override {}
  int32_t GetPower() const override { return 0; }
  int32_t GetToughness() const override { return 0; }
  void SetTimeScale(float) override {}
  float GetTimeScale() const override { return 1; }
  void ChangeState(FieldPermanentState) override {}
  bool IsState(FieldPermanentState) const override { return false; }
  void ChangeAnimation(ActorAnimeType) override {}
  void ChangeCursorState(SelectTargetState) override {}
  void SetInAction(bool) override {}
  void OnDirectionComplete() override {}
  bool IsSummon() const override { return false; }
  bool CanAttack() const override { return false; }
  bool IsAttackEnd() const override { return false; }
  bool IsDead() const override { return false; }
  // Changes nothing: power and toughness still read 0 afterwards, so a test cannot see damage or
  // healing through this unit.
  void Damage(int32_t) override {}
  void Heal(int32_t) override {}
  void AddParameter(int32_t, int32_t) override {}
  void SubtractParameter(int32_t, int32_t) override {}
  void ChangeNormalAttackRange(int32_t) override {}
  void HideBuff() override {}
  void HideObject() override {}
  bool IsOpponent() const override { return opponent_; }
  bool IsPlayable(bool) override { return false; }
  bool IsFieldType(FieldType type) const override { return type == type_; }
  void PlayVoice(ActorVoiceType) override {}
  void OnTransformStart(kit::gesture::Gesture*) override {}
  void OnTransform(kit::gesture::Gesture*) override {}
  void OnTransformComplete(kit::gesture::Gesture*) override {}
  // Compares with the coordinates from the constructor; there is no setter, so moving a unit in a
  // test means building another one.
  bool IsPosition(int32_t x, int32_t y) const override { return x == x_ && y == y_; }
  int32_t GetTileX() const override { return x_; }
  int32_t GetTileY() const override { return y_; }
  void SetDir(ActorDirection) override {}
  void ResetDir() override {}
  void MoveTargetPos(eng::Vector3, float) override {}
  tw::Tween ToAlpha(float, float, float) override { return {}; }
  void ResetPos() override {}
  void SetDisplayType(DisplayType, BattleTileAnimationType, bool) override {}

  // Public so that a test can set it. Units left at the default share uid 0 and cannot be told
  // apart by it.
  int32_t uid = 0;
  std::string playerName = "Taro Yamada";  // a player's name, which no log may show

 private:
  PermanentFlagEntity flags_;
  FieldType type_;
  bool opponent_;
  int32_t playerId_;
  std::shared_ptr<MasterData::MCard> card_;
  int32_t x_, y_;
};

// A unit that writes down the drags it is handed.
class DraggedUnit : public FakeFieldObject {
 public:
  using FakeFieldObject::FakeFieldObject;
  // The three overrides append to one list, so it shows the order of the calls as well as their
  // number.
  void OnTransformStart(kit::gesture::Gesture*) override { drags.push_back("start"); }
  void OnTransform(kit::gesture::Gesture*) override { drags.push_back("move"); }
  void OnTransformComplete(kit::gesture::Gesture*) override { drags.push_back("end"); }
  std::vector<std::string> drags;
};

}  // namespace Vantor::Tests
