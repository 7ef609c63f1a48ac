#pragma once
// What the pack opening shows of one pack: its cards face down with the sleeve of their rarity, and the three
// variants of the opening that the draw's chances decided.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/korvet/Format.h"
#include "data/master/MCard.h"

namespace Vantor {

struct GachaCard {
  int32_t m_Rare = 0;
  bool m_IsNew = false;
  bool m_IsAuto = false;
  std::shared_ptr<MasterData::MCard> m_Card;
  int32_t m_CardId = 0;
  int32_t m_CardBackId = 0;

  int32_t rare() const { return m_Rare; }
  bool isNew() const { return m_IsNew; }
  bool isAuto() const { return m_IsAuto; }
  const std::shared_ptr<MasterData::MCard>& card() const { return m_Card; }
  int32_t cardId() const { return m_CardId; }
  int32_t cardBackId() const { return m_CardBackId; }
};

struct GachaViewModel {
  int32_t m_CardNumByPack = 0;
  bool m_NaviCharacterCutInLegendary = false;
  bool m_DeskObjRare = false;
  bool m_KeyCenterImageRare = false;
  std::vector<GachaCard> m_GachaCards;

  int32_t cardNumByPack() const { return m_CardNumByPack; }
  bool naviCharacterCutInLegendary() const { return m_NaviCharacterCutInLegendary; }
  bool deskObjRare() const { return m_DeskObjRare; }
  bool keyCenterImageRare() const { return m_KeyCenterImageRare; }
  const std::vector<GachaCard>& gachaCards() const { return m_GachaCards; }

  // The log form.
  std::string ToString() const {
    return Korvet::Format("カード枚数:{0}\n", m_CardNumByPack) +
           Korvet::Format("ナビカットイン:{0}\n", m_NaviCharacterCutInLegendary) +
           Korvet::Format("机のオブジェクト:{0}\n", m_DeskObjRare) +
           Korvet::Format("鍵の中心画像:{0}\n", m_KeyCenterImageRare);
  }
};

// The chances, in percent, of the opening's variants; asset values of the view.
struct GachaViewDataAsset {
  float m_NaviCharaCutInRate = 0;
  float m_ChangeDeskObjectRate = 0;
  float m_ChangeKeyCenterRate = 0;

  float naviCharaCutInRate() const { return m_NaviCharaCutInRate; }
  float changeDeskObjectRate() const { return m_ChangeDeskObjectRate; }
  float changeKeyCenterRate() const { return m_ChangeKeyCenterRate; }
};

}  // namespace Vantor
