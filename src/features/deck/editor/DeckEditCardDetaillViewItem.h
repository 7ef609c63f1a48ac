#pragma once
// The deck editor's side card panel: the card image, name, a minion's tribes and one row per shown skill; for
// a card list card also the player's crafting material and the anchors of the craft and disassemble widgets.
// Pressing the image asks for the full card detail.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "assets/ManagedCard.h"
#include "assets/ManagedPrefab.h"
#include "assets/ManagedResource.h"
#include "cards/CardSkillViewItem.h"
#include "cards/CardViewModel.h"
#include "core/app/ConstDefines.h"
#include "core/tree/UIBaseBehaviour.h"
#include "features/deck/editor/DeckEditViewModel.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Fresh.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Text.h"
#include "ui/events/UIEvent.h"

namespace Vantor {

class CardView;

// The card image of the panel: one face, reused while the card id stays the same.
class DeckEditCardDetailCardViewItem : public eng::ComponentT<DeckEditCardDetailCardViewItem, UIBaseBehaviour> {
 public:
  DeckEditCardDetailCardViewItem() = default;
  DeckEditCardDetailCardViewItem(const DeckEditCardDetailCardViewItem& other)
      : ComponentT(other), m_cardAnchor(other.m_cardAnchor) {}

  void Setup(IBehaviour* parent, ConstDefines::CardDetailPlace place, const CardViewModel& cardViewModel);
  ManagedCard& cardPrefab();
  CardView* cardView() const { return m_CardPrefab ? m_CardPrefab->entity() : nullptr; }

  eng::Ref<eng::Transform> m_cardAnchor;
  UIEvent::OnPressCard onPressCard;

 private:
  void ShowFace(CardView& face, ConstDefines::CardDetailPlace place, const CardViewModel& model);

  std::unique_ptr<ManagedCard> m_CardPrefab;
};

// The crafting material line and the anchors the editor puts the craft and disassemble widgets at.
class DeckEditCardDetailCardGenerateViewItem
    : public eng::ComponentT<DeckEditCardDetailCardGenerateViewItem, UIBaseBehaviour> {
 public:
  DeckEditCardDetailCardGenerateViewItem() = default;
  DeckEditCardDetailCardGenerateViewItem(const DeckEditCardDetailCardGenerateViewItem&) = default;

  void Setup(IBehaviour* parent, int32_t dust);
  void Empty();

  eng::Ref<eng::ui::Text> m_soulLabelText;
  eng::Ref<eng::ui::Text> m_soulNumLabelText;
  eng::Ref<eng::Transform> m_generateCardAnchor;
  eng::Ref<eng::Transform> m_disassemblyCardAnchor;
};

class DeckEditCardDetaillViewItem : public eng::ComponentT<DeckEditCardDetaillViewItem, UIBaseBehaviour> {
 public:
  using SkillRow = ManagedPrefab<CardSkillViewItem>;

  DeckEditCardDetaillViewItem() = default;
  DeckEditCardDetaillViewItem(const DeckEditCardDetaillViewItem& other);

  // Draws the panel; showing and hiding it is the editor's.
  void Setup(IBehaviour* parent, const DeckEditCardDetailViewItemModel& model);
  void Empty();
  // Keeps the five row templates loaded; a path already held is not loaded again.
  void Preload();

  const std::vector<std::unique_ptr<SkillRow>>& skillRows() const { return skillRows_; }
  // The template each row was made from, in row order.
  const std::vector<std::string>& skillRowPaths() const { return skillRowPaths_; }
  const std::map<std::string, std::unique_ptr<ManagedResource>>& preloadMap() const { return preloadMap_; }

  eng::Ref<DeckEditCardDetailCardViewItem> m_deckEditCardDetailCardViewItem;
  eng::Ref<eng::ui::Text> m_CardName;
  eng::Ref<eng::SceneObject> m_cardTribeObj;
  eng::Ref<eng::ui::Text> m_cardTribeTitle;
  eng::Ref<eng::ui::Text> m_cardTribeText;
  eng::Ref<eng::Transform> m_SkillArea;
  eng::Ref<DeckEditCardDetailCardGenerateViewItem> m_DeckEditCardDetailCardGenerateViewItem;

  eng::Fresh<UIEvent::OnPressCard> onPressCard;

 private:
  void AddSkillRow(std::string_view set, std::shared_ptr<MasterData::MCardSkill> skill);

  eng::Fresh<std::map<std::string, std::unique_ptr<ManagedResource>>> preloadMap_;
  eng::Fresh<std::vector<std::unique_ptr<SkillRow>>> skillRows_;
  eng::Fresh<std::vector<std::string>> skillRowPaths_;
};

}  // namespace Vantor
