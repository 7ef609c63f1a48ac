/*
 * Draws the deck editor's side panel from one model: texts, card image, skill rows and the
 * crafting area. The image and the rows load asynchronously, so their callbacks hold a Ref and do
 * nothing once their owner is gone. A press travels from the card face to the image item's
 * onPressCard and from there to the panel's own event. Skill rows are rebuilt on every Setup that
 * has a card, while the loaded card face is kept when the card id has not changed.
 */
#include "features/deck/editor/DeckEditCardDetaillViewItem.h"

#include <utility>

#include "assets/PathUtility.h"
#include "assets/T.h"
#include "cards/CardView.h"
#include "cards/ICardExtension.h"
#include "data/master/CardCatalogue.h"
#include "data/master/MCardSkill.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/WeakListener.h"

namespace Vantor {

// ---- card image -------------------------------------------------------------------------------------------------

ManagedCard& DeckEditCardDetailCardViewItem::cardPrefab() {
  if (!m_CardPrefab) m_CardPrefab = std::make_unique<ManagedCard>(this, false, m_cardAnchor.get());
  return *m_CardPrefab;
}

// Both the reuse path and the load path end here, so the count object is hidden after every face
// setup, although the panel passes a count in the model.
void DeckEditCardDetailCardViewItem::ShowFace(CardView& face, ConstDefines::CardDetailPlace place,
                                              const CardViewModel& model) {
  face.Setup(place, model);
  if (face.m_cardCountObject) face.m_cardCountObject->sceneObject().SetActive(false);
}

void DeckEditCardDetailCardViewItem::Setup(IBehaviour* parent, ConstDefines::CardDetailPlace place,
                                           const CardViewModel& cardViewModel) {
  Attach(parent);
  // Without a card the previous image stays as it is.
  if (!cardViewModel.card) return;
  CardView* face = cardView();
  const std::shared_ptr<const ICard>& shown = m_CardPrefab ? m_CardPrefab->card() : nullptr;
  // A non-null face implies that m_CardPrefab exists, which is why it can be dereferenced here.
  // The reused face keeps the press listener it got when it was loaded.
  if (face && m_CardPrefab->IsLoadingDone() && shown && shown->GetId() == cardViewModel.card->GetId()) {
    ShowFace(*face, place, cardViewModel);
    return;
  }
  if (m_CardPrefab) m_CardPrefab->Release();
  eng::Ref<DeckEditCardDetailCardViewItem> self(this);
  // The place and the model are captured by value, because the caller's model may be gone when the
  // load ends.
  cardPrefab().LoadAsync(*this, cardViewModel.card, [self, place, cardViewModel] {
    DeckEditCardDetailCardViewItem* item = self.get();
    CardView* loaded = item ? item->cardView() : nullptr;
    if (!loaded) return;
    item->ShowFace(*loaded, place, cardViewModel);
    // Clearing first leaves exactly one relay on the face, so one press is reported once.
    loaded->onPressCard().RemoveAllListeners();
    loaded->onPressCard().AddListener(eng::WeakRelay(self, &DeckEditCardDetailCardViewItem::onPressCard));
  });
}

// ---- crafting area ----------------------------------------------------------------------------------------------

void DeckEditCardDetailCardGenerateViewItem::Setup(IBehaviour* parent, int32_t dust) {
  Attach(parent);
  // Needed because Empty may have switched the object off for the card shown before.
  sceneObject().SetActive(true);
  if (m_soulLabelText) m_soulLabelText->SetText(UI::T::_("Common_HasSoulNum"));
  if (m_soulNumLabelText) m_soulNumLabelText->SetText(std::to_string(dust));
}

void DeckEditCardDetailCardGenerateViewItem::Empty() { sceneObject().SetActive(false); }

// ---- panel ------------------------------------------------------------------------------------------------------

DeckEditCardDetaillViewItem::DeckEditCardDetaillViewItem(const DeckEditCardDetaillViewItem&) = default;

void DeckEditCardDetaillViewItem::Setup(IBehaviour* parent, const DeckEditCardDetailViewItemModel& model) {
  Attach(parent);
  // A model without a card changes nothing, so the panel keeps its last contents.
  if (!model.card) return;
  const DeckCardViewModel& card = *model.card;
  if (m_CardName) m_CardName->SetText(card.mcard->name.value_or(""));

  const bool minion = ICardExtension::IsMinion(card);
  if (m_cardTribeObj) m_cardTribeObj->SetActive(minion);
  if (minion) {
    if (m_cardTribeTitle) m_cardTribeTitle->SetText(UI::T::_("Common_Tribe"));
    std::string names;
    const auto master = MasterDataManager::MasterDataSet();
    if (card.GetTribes())
      for (const int32_t id : *card.GetTribes()) {
        const auto tribe = master ? master->GetTribe(id) : nullptr;
        // The comma depends on the text built so far: tribes named A and B give "A,B", and a
        // nameless tribe at the front adds no comma.
        if (!names.empty()) names += ",";
        names += tribe ? tribe->name.value_or("") : "";
      }
    if (m_cardTribeText) m_cardTribeText->SetText(names);
  }

  if (DeckEditCardDetailCardViewItem* image = m_deckEditCardDetailCardViewItem.get()) {
    CardViewModel face;
    face.card = model.card;
    face.num = model.num;
    face.size = ConstDefines::CardDisplayType::Type_04;
    face.ignoreCardBack = true;
    image->Setup(this, model.place, face);
    // Setup runs again for each card shown on the same image item. Without the clearing, one press
    // would be relayed once for every earlier Setup.
    image->onPressCard.RemoveAllListeners();
    eng::Ref<DeckEditCardDetaillViewItem> self(this);
    image->onPressCard.AddListener(eng::WeakRelay(self, &DeckEditCardDetaillViewItem::onPressCard));
  }

  // The rows and their paths are cleared together, because the two vectors are read by the same
  // index.
  for (auto& row : skillRows_) row->Release();
  skillRows_.clear();
  skillRowPaths_.clear();
  using MasterData::SkillType;
  if (ICardExtension::IsMinion(card) || ICardExtension::IsRelic(card)) {
    const std::pair<SkillType, std::string_view> groups[] = {{SkillType::Passive, CardSkillSet::DeckPassive},
                                                             {SkillType::Active, CardSkillSet::DeckActive},
                                                             {SkillType::Counter, CardSkillSet::DeckUnique}};
    // The type is the outer loop, so rows are grouped whatever the list order: a list of counter,
    // passive, active gives rows passive, active, counter. A skill that matches two types gets a
    // row in each group.
    for (const auto& [type, set] : groups)
      for (const auto& skill : model.cardSkillList)
        if (skill && skill->IsSkillType(type)) AddSkillRow(set, skill);
  } else if (ICardExtension::IsSpell(card)) {
    // A spell gets one row per skill in list order, with no check of the skill type.
    for (const auto& skill : model.cardSkillList)
      if (skill) AddSkillRow(CardSkillSet::DeckSpell, skill);
  }

  if (DeckEditCardDetailCardGenerateViewItem* craft = m_DeckEditCardDetailCardGenerateViewItem.get()) {
    if (model.place == ConstDefines::CardDetailPlace::DECK_EDIT_CARDLIST)
      craft->Setup(this, model.dust);
    else
      craft->Empty();
  }
}

void DeckEditCardDetaillViewItem::AddSkillRow(std::string_view set, std::shared_ptr<MasterData::MCardSkill> skill) {
  auto row = std::make_unique<SkillRow>(this, false, m_SkillArea.get());
  // The raw pointer stays valid when skillRows_ grows, since the vector moves only the owning
  // pointers and not the rows themselves.
  SkillRow* handle = row.get();
  skillRows_.push_back(std::move(row));
  const std::string path = PathUtility::GetUIPrefabPartsPath(std::string(set));
  skillRowPaths_.push_back(path);
  eng::Ref<DeckEditCardDetaillViewItem> self(this);
  handle->LoadAsync(*this, path, [self, handle, skill = std::move(skill)] {
    DeckEditCardDetaillViewItem* panel = self.get();
    if (!panel) return;
    if (CardSkillViewItem* item = handle->entity()) item->Setup(panel, *skill);
  });
}

// Panel Setup does not switch the object on again; whoever shows the panel has to.
void DeckEditCardDetaillViewItem::Empty() { sceneObject().SetActive(false); }

void DeckEditCardDetaillViewItem::Preload() {
  for (std::string_view set : CardSkillSet::DeckAll) {
    const std::string path = PathUtility::GetUIPrefabPartsPath(std::string(set));
    if (preloadMap_.count(path)) continue;
    auto resource = std::make_unique<ManagedResource>();
    resource->LoadAsync<eng::Prefab>(*this, path);
    // The entry is added as soon as the load has started, so a second call during the load does
    // not start another. The map keeps the resource for as long as the panel lives.
    preloadMap_.emplace(path, std::move(resource));
  }
}

}  // namespace Vantor
