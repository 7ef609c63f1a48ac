/*
 * Fills the cut-in view for one card: type 1 loads a character picture under one anchor, types 2
 * and 3 load a card face under the other. The holder for each load is made when it is first asked
 * for. With another type, or no card, nothing is loaded, but the skill name and the badges are
 * still set.
 */
#include "battle/direction/cutin/BattleCutInActiveView.h"

#include "assets/PathUtility.h"
#include "cards/CardView.h"
#include "cards/CardViewModel.h"
#include "core/app/ConstDefines.h"
#include "data/master/MCard.h"

namespace Vantor {

// A unique_ptr cannot be copied; the eng::Fresh wrapper around the two prefab holders is what lets
// this defaulted constructor compile.
BattleCutInActiveView::BattleCutInActiveView(const BattleCutInActiveView&) = default;

ManagedPrefab<eng::SceneObject>& BattleCutInActiveView::characterPrefab() {
  if (!m_CharacterPrefab)
    m_CharacterPrefab = std::make_unique<ManagedPrefab<eng::SceneObject>>(this, false, m_CharacterAnchor.get());
  return *m_CharacterPrefab;
}

ManagedCard& BattleCutInActiveView::cardPrefab() {
  if (!m_CardPrefab) m_CardPrefab = std::make_unique<ManagedCard>(this, false, m_CardAnchor.get());
  return *m_CardPrefab;
}

void BattleCutInActiveView::Setup(const std::shared_ptr<const MasterData::MCard>& card, const std::string& skillName,
                                  bool isSpell) {
  const int32_t type = card ? card->card_type : 0;
  if (type == 1) {
    if (m_CharacterAnchor) {
      const std::string path = m_UseStoryPicture ? PathUtility::GetCharaStoryPrefabPath(card->image_id)
                                                 : PathUtility::GetCharaStandPrefabPath(card->image_id);
      characterPrefab().LoadAsync(*this, path, nullptr);
    }
    if (m_Card) m_Card->SetActive(false);
  } else if (type == 2 || type == 3) {
    if (m_CardAnchor) {
      CardViewModel model;
      model.card = card;
      model.num = 0;
      model.size = ConstDefines::CardDisplayType::Type_01;
      model.ignoreCardBack = true;
      // The load may finish after the view is gone, so the callback keeps a Ref and looks the view
      // up again instead of capturing this.
      eng::Ref<BattleCutInActiveView> self(this);
      cardPrefab().LoadAsync(*this, card, [self, model] {
        BattleCutInActiveView* view = self.get();
        // A card object without a face shows nothing.
        CardView* face = view && view->m_CardPrefab ? view->m_CardPrefab->entity() : nullptr;
        if (face) face->Setup(ConstDefines::CardDetailPlace::BATTLE, model);
      });
    }
    if (m_Icon) m_Icon->SetActive(false);
  }
  if (m_SkillName) m_SkillName->SetText(skillName);
  // The two lists get opposite states, so a spell hides every skill object and the reverse.
  for (const eng::Ref<eng::SceneObject>& o : m_SpellObjects)
    if (o) o->SetActive(isSpell);
  for (const eng::Ref<eng::SceneObject>& o : m_SkillObjects)
    if (o) o->SetActive(!isSpell);
}

}  // namespace Vantor
