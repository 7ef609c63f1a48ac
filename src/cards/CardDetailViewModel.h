#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/app/ConstDefines.h"
#include "data/master/ICard.h"

namespace MasterData {
struct MExpansion;
struct MVoiceActor;
struct MIllustrator;
struct MCardSkill;
}  // namespace MasterData

namespace Vantor {

// One card as every card detail shows it: the card with its expansion, voice actor, illustrator and
// visible skills, the player's dust and copies, how the face is drawn, and whether it may be crafted or
// disassembled now. Replaced, not edited, when the player data changes.
class CardDetailViewModel {
 public:
  // The master card by id; an id without one gives an empty model (no card, counts 0).
  static CardDetailViewModel Build(int32_t cardId, ConstDefines::CardDisplayType cardDisplayType, bool isGrayScale);
  static CardDetailViewModel Build(std::shared_ptr<const ICard> card, ConstDefines::CardDisplayType cardDisplayType,
                                   bool isGrayScale);
  // As above, but `num` is the given count, not the owned one.
  static CardDetailViewModel Build(int32_t cardId, int32_t num, ConstDefines::CardDisplayType cardDisplayType,
                                   bool isGrayScale);
  static CardDetailViewModel Build(std::shared_ptr<const ICard> card, int32_t num,
                                   ConstDefines::CardDisplayType cardDisplayType, bool isGrayScale);

  // Fills everything but the display settings; a null card leaves the model as it is.
  void Setup(std::shared_ptr<const ICard> card);
  // The craft button: sellable for dust, below the copy limit, and unlocked (a premium variant already
  // owned needs no unlock card).
  bool CanGenerateCard() const;
  // The disassemble button: a sellable owned copy worth something, and dust below the most a player holds.
  bool CanDisassemblyCard() const;
  // The first active skill, or none.
  std::shared_ptr<MasterData::MCardSkill> GetActiveSkillFirstOrDefault() const;

  std::shared_ptr<const ICard> card;
  std::shared_ptr<MasterData::MExpansion> expansion;
  std::shared_ptr<MasterData::MVoiceActor> voiceActor;
  std::shared_ptr<MasterData::MIllustrator> illustrator;
  std::vector<std::shared_ptr<MasterData::MCardSkill>> cardSkillList;  // not hidden, in slot order
  int32_t dust = 0;
  int32_t num = 0;
  ConstDefines::CardDisplayType cardDisplayType = ConstDefines::CardDisplayType::Type_03;
  bool isGrayScale = false;
  // The id the model was built for, kept also when no master card has it.
  int32_t cardId = 0;
};

}  // namespace Vantor
