#pragma once
// A card as the battle knows it: the master card when the client may know it, the server's hand record of
// the copy, and the card's skills with their costs now. Without a master card (an unrevealed opponent card)
// every master question gets a neutral answer.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/flow/HandCardData.h"
#include "battle/rules/CardSkill.h"
#include "data/master/ICard.h"
#include "data/master/MCard.h"
#include "data/master/MCardSkill.h"

namespace Vantor {

class BattleCardData : public ICard {
 public:
  using SkillList = std::vector<std::shared_ptr<CardSkill>>;
  using MasterSkills = std::vector<std::shared_ptr<MasterData::MCardSkill>>;

  // A hidden card: the hand record alone.
  explicit BattleCardData(HandCardData handCardData);
  BattleCardData(std::shared_ptr<MasterData::MCard> card, HandCardData handCardData, const MasterSkills& skills);
  // A card outside any hand (detail views).
  BattleCardData(std::shared_ptr<MasterData::MCard> card, const MasterSkills& skills);

  int32_t uid() const { return m_HandCardData.UID; }
  const HandCardData& handCardData() const { return m_HandCardData; }
  const SkillList& skillList() const { return m_SkillList; }
  const std::shared_ptr<CardSkill>& activeSkill() const { return m_ActiveSkill; }
  const std::shared_ptr<MasterData::MCard>& mCard() const { return m_MCard; }

  bool HasActiveSkill() const { return m_ActiveSkill != nullptr; }
  // The first skill whose master type is Passive, or none.
  std::shared_ptr<CardSkill> FindPassiveSkill() const;
  void UpdateHandData(HandCardData handCardData) { m_HandCardData = std::move(handCardData); }
  void UpdateSkillCost(int32_t skillId, int32_t cost);
  bool CanPlay() const { return CanUseState(CardCanUse::Use); }
  bool CanUseState(CardCanUse state) const { return m_HandCardData.CanUse == static_cast<int32_t>(state); }
  // Shares the master card and the skills with this one.
  std::shared_ptr<BattleCardData> Clone() const { return std::make_shared<BattleCardData>(*this); }

  int32_t GetId() const override;
  std::optional<std::string> GetName() const override;
  CardType GetCardType() const override;
  RareType GetRareType() const override;
  int32_t GetSortId() const override;
  int32_t GetOrg() const override;
  const std::optional<std::vector<int32_t>>& GetTribes() const override;
  int32_t GetCost() const override { return m_HandCardData.Cost; }
  int32_t GetCostOrigin() const override;
  int32_t GetSize() const override;
  int32_t GetPower() const override;
  int32_t GetPowerOrigin() const override;
  int32_t GetToughness() const override;
  int32_t GetToughnessOrigin() const override;
  int32_t GetToughnessMax() const override;
  int32_t GetSellPoint() const override;
  int32_t GetBuyPoint() const override;
  int32_t GetSkill1() const override;
  int32_t GetSkill2() const override;
  int32_t GetSkill3() const override;
  int32_t GetSkill4() const override;
  int32_t GetSkill5() const override;
  int32_t GetSkill6() const override;
  int32_t GetSkill7() const override;
  int32_t GetSkill8() const override;
  int32_t GetSkill9() const override;
  int32_t GetSkill10() const override;
  int32_t GetGender() const override;
  std::optional<std::string> GetDescription() const override;
  int32_t GetVoiceId() const override;
  int32_t GetBasicCardId() const override;
  int32_t GetSignedId() const override;
  int32_t GetImageId() const override;
  int32_t GetUnlockCardId() const override;
  int32_t GetPromotionNo() const override;
  int32_t GetExpansion() const override;
  int32_t GetIllustratorId() const override;
  int32_t GetAtkType() const override;
  int32_t GetAtkEffect() const override;
  int32_t GetVoiceActorId() const override;
  bool IsDisplay() const override;
  bool IsSell() const override;
  bool IsBuy() const override;

  BattleCardData(const BattleCardData&) = default;

 private:
  void BuildSkills(const MasterSkills& skills);

  std::shared_ptr<MasterData::MCard> m_MCard;
  HandCardData m_HandCardData;
  SkillList m_SkillList;
  std::shared_ptr<CardSkill> m_ActiveSkill;
};

}  // namespace Vantor
