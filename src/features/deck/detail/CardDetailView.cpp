/*
 * Fills the card detail screen from one view model and turns presses and flicks into events for
 * its listeners. Setup stores the place and model, writes texts and visibility at once, and starts
 * loads for the voice, pictures, cover, card face, figure and skill rows, whose callbacks finish
 * the job later. Those callbacks can outlive the card they were started for, so the ones written
 * here go through a reference to the view and check it first. An arrow or flick ends in LeaveCard,
 * which blanks the old card before raising the event; the next Setup with a card shows the detail
 * area again.
 */
#include "features/deck/detail/CardDetailView.h"

#include <cmath>
#include <utility>

#include "assets/PathUtility.h"
#include "assets/T.h"
#include "battle/rules/ActorVoiceExtension.h"
#include "cards/CardView.h"
#include "cards/CardViewModel.h"
#include "cards/ICardExtension.h"
#include "core/app/VM.h"
#include "core/korvet/ActorAnimeType.h"
#include "data/master/CardCatalogue.h"
#include "features/deck/decks/DeckItemPresenter.h"
#include "data/master/MCardSkill.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "platform/engine/ui/gesture/Gesture.h"
#include "platform/engine/core/WeakListener.h"

namespace Vantor {

namespace {

// A null part is skipped, so Setup can run on a layout that leaves some parts unbound.
void ShowDetailPart(eng::SceneObject* part, bool on) {
  if (part) part->SetActive(on);
}

void ShowDetailPart(eng::Component* part, bool on) {
  if (part) part->sceneObject().SetActive(on);
}

void SetDetailText(eng::ui::Text* text, const std::string& value) {
  if (text) text->SetText(value);
}

std::string NameOr(const std::optional<std::string>& name) { return name.value_or(""); }

}  // namespace

// ---- figure -------------------------------------------------------------------------------------------------

CardDetailMinionViewItem::CardDetailMinionViewItem(const CardDetailMinionViewItem& other)
    : ComponentT(other), m_Skeleton(other.m_Skeleton) {}

// The object stays hidden from here until OnSkeletonLoaded finds a graphic, so the previous card's
// figure is not seen while the new one loads. Without a card no load starts and it stays hidden.
void CardDetailMinionViewItem::Setup(IBehaviour* parent, const CardDetailViewModel& model) {
  Attach(parent);
  sceneObject().SetActive(false);
  nowAnimationType = ActorAnimeType::Idling;
  if (model.card) {
    eng::Ref<CardDetailMinionViewItem> self(this);
    m_Skeleton.LoadAsync(*this, PathUtility::GetMinionModelSkeletonDataAssetPath(model.card->GetImageId()),
                         eng::WeakListener(self, &CardDetailMinionViewItem::OnSkeletonLoaded));
  }
  // Either reason is enough for grey: num 0 gives 1.0 even when isGrayScale is false, while num 2
  // with isGrayScale false gives 0.0.
  material->SetFloat(kGrayscaleRate, model.num < 1 || model.isGrayScale ? 1.0f : 0.0f);
}

// Without a graphic it returns early, leaving the object hidden as Setup left it. An
// ActorAnimation already on the graphic is reused, so a second one is not stacked on the same
// object.
void CardDetailMinionViewItem::OnSkeletonLoaded() {
  kit::skel::SkeletonGraphic* graphic = m_Skeleton.skeletonAnimation();
  if (!graphic) return;
  sceneObject().SetActive(true);
  ActorAnimation* anim = graphic->sceneObject().GetComponent<ActorAnimation>();
  if (!anim) anim = &graphic->sceneObject().AddComponent<ActorAnimation>();
  m_ActorAnimation = anim;
  anim->SetupCompleteHandler(this);
  anim->SetAnimation(ActorAnimeType::Idling, true);
}

void CardDetailMinionViewItem::Empty() {
  sceneObject().SetActive(false);
  material->SetFloat(kGrayscaleRate, 0.0f);
}

// Walks the motion order from the last one played and starts the first that this skeleton has.
// Idling and Setting are passed over, and a full round without a match leaves everything as it
// was. It relies on GetNextForDetail coming back round to the starting type.
void CardDetailMinionViewItem::ChangeNextMotion() {
  ActorAnimation* anim = m_ActorAnimation.get();
  if (!anim) return;
  const ActorAnimeType start = nowAnimationType;
  ActorAnimeType next = start;
  while (true) {
    next = ActorAnimeTypeExtension::GetNextForDetail(next);
    // Must stay ahead of the skip below. When the start is Idling and the skeleton has no other
    // motion, skipping first would step over the end test on each round and the loop would not
    // finish.
    if (next == start) return;
    if (next == ActorAnimeType::Idling || next == ActorAnimeType::Setting) continue;
    if (anim->HasAnimationType(next)) break;
  }
  anim->SetAnimation(next, false);
  nowAnimationType = next;
}

// Goes back to idle but leaves nowAnimationType alone, so the next press carries on after the
// motion just played instead of beginning the round again.
void CardDetailMinionViewItem::OnComplete() {
  if (ActorAnimation* anim = m_ActorAnimation.get()) anim->SetAnimation(ActorAnimeType::Idling, true);
}

// ---- flavour ------------------------------------------------------------------------------------------------

CardFlavorContentViewItem::CardFlavorContentViewItem(const CardFlavorContentViewItem&) = default;

// Rows that are null are written as empty text, so names from a card shown earlier do not remain.
void CardFlavorContentViewItem::Setup(IBehaviour* parent, const ICard& card, const MasterData::MExpansion* expansion,
                                      const MasterData::MVoiceActor* voiceActor,
                                      const MasterData::MIllustrator* illustrator) {
  Attach(parent);
  SetDetailText(m_FlavorText.get(), card.GetDescription().value_or(""));
  SetDetailText(m_PackTitleText.get(), UI::T::_("Card_Pack"));
  SetDetailText(m_PackNameText.get(), expansion ? NameOr(expansion->name) : "");
  SetDetailText(m_RarityText.get(), ICardExtension::GetCardRareName(card));
  SetDetailText(m_VoiceActorTitleText.get(), UI::T::_("Card_VoiceActorTitle"));
  SetDetailText(m_VoiceActorNameText.get(), voiceActor ? NameOr(voiceActor->name) : "");
  SetDetailText(m_IllustratorTitleText.get(), UI::T::_("Card_IllustTitle"));
  SetDetailText(m_IllustratorNameText.get(), illustrator ? NameOr(illustrator->name) : "");
  if (m_PackIcon.image() && expansion)
    m_PackIcon.LoadAsync(*this, PathUtility::GetExpansionToggleImagePath(expansion->id), false);
}

// ---- view ---------------------------------------------------------------------------------------------------

CardDetailView::CardDetailView(const CardDetailView& other)
    : ComponentT(other),
      m_NameText(other.m_NameText),
      m_OrgImage(other.m_OrgImage),
      m_OrgNameText(other.m_OrgNameText),
      m_CardTypeText(other.m_CardTypeText),
      m_TribeGroup(other.m_TribeGroup),
      m_TribeText(other.m_TribeText),
      m_ButtonArea(other.m_ButtonArea),
      m_DustNumText(other.m_DustNumText),
      m_FlavorContent(other.m_FlavorContent),
      m_RarityItem(other.m_RarityItem),
      m_CoverAnchor(other.m_CoverAnchor),
      m_CardAnchor(other.m_CardAnchor),
      m_MinionItem(other.m_MinionItem),
      m_SkillAnchor(other.m_SkillAnchor),
      m_NoSkillObject(other.m_NoSkillObject),
      m_ScaleButton(other.m_ScaleButton),
      m_GenerateArea(other.m_GenerateArea),
      m_CraftAnchor(other.m_CraftAnchor),
      m_DisassemblyAnchor(other.m_DisassemblyAnchor),
      m_SearchArea(other.m_SearchArea),
      m_VoiceButton(other.m_VoiceButton),
      m_CloseButton(other.m_CloseButton),
      m_LeftArrow(other.m_LeftArrow),
      m_RightArrow(other.m_RightArrow),
      m_DetailArea(other.m_DetailArea),
      m_FlickModalAnimation(other.m_FlickModalAnimation) {}

bool CardDetailView::HasGenerateArea(Place place) {
  return place == Place::DECK_EDIT_CARDLIST || place == Place::DECK_CARDLIST;
}

// In these places enlarging needs a copy in colour. Setup uses this to show the button and
// OnPressScale asks again on the press, so both follow one list.
bool CardDetailView::EnlargeNeedsOwnedCard(Place place) {
  return place == Place::CARD_LIST || place == Place::DECK_CARDLIST || place == Place::DECK_RECIPE ||
         place == Place::DECK_RECIPE_SEARCH;
}

// Made on first use with the anchor bound at that moment, then kept for later cards. The load
// callback in Setup reads the member directly, so it does not create a prefab by itself.
ManagedCard& CardDetailView::cardPrefab() {
  if (!m_CardPrefab) m_CardPrefab = std::make_unique<ManagedCard>(this, false, m_CardAnchor.get());
  return *m_CardPrefab;
}

ManagedPrefab<>& CardDetailView::coverPrefab() {
  if (!m_CoverPrefab) m_CoverPrefab = std::make_unique<ManagedPrefab<>>(this, false, m_CoverAnchor.get());
  return *m_CoverPrefab;
}

ManagedVoice& CardDetailView::voice() {
  if (!m_Voice) {
    VM* owner = vm();
    m_Voice = std::make_unique<ManagedVoice>(owner ? owner->soundManager.get() : nullptr);
  }
  return *m_Voice;
}

void CardDetailView::Setup(Place place, std::shared_ptr<CardDetailViewModel> model) {
  m_Place = place;
  m_Model = std::move(model);
  // The new place and model are already stored here, but the widgets keep what they showed before.
  if (!m_Model || !m_Model->card) return;
  const ICard& card = *m_Model->card;
  ActorVoiceExtension::LoadAsync(voice(), *this, card, nullptr);
  SetDetailText(m_NameText.get(), card.GetName().value_or(""));

  const auto master = MasterDataManager::MasterDataSet();
  const int32_t org = card.GetOrg();
  if (eng::ui::Image* image = m_OrgImage.image()) {
    // Org 0 has no picture or name: the image is hidden, no load starts and the name is empty. The
    // cover further down uses the neutral one instead.
    ShowDetailPart(image, org != 0);
    if (org != 0) m_OrgImage.LoadAsync(*this, kOrgAtlas, PathUtility::GetOrgImagePath(static_cast<Org>(org)), true);
  }
  const auto orgRow = master && org != 0 ? master->GetOrg(org) : nullptr;
  SetDetailText(m_OrgNameText.get(), orgRow ? NameOr(orgRow->name) : "");

  std::string type;
  switch (card.GetCardType()) {
    case CardType::MINION:
      type = UI::T::_("Card_Type_Minion");
      break;
    case CardType::SPELL:
      type = UI::T::_("Card_Type_Spell");
      break;
    case CardType::RELIC:
      type = UI::T::_("Card_Type_Relic");
      break;
    default:
      break;
  }
  SetDetailText(m_CardTypeText.get(), type);

  const bool minion = ICardExtension::IsMinion(card);
  ShowDetailPart(m_TribeGroup.get(), minion);
  std::string tribes;
  if (const auto& ids = card.GetTribes(); ids && master) {
    for (int32_t id : *ids) {
      const auto tribe = master->GetTribe(id);
      // Unknown ids are dropped before the comma is added. For ids 1, 9, 3 with names A and C and
      // no row for 9, the text becomes "A,C".
      if (!tribe) continue;
      if (!tribes.empty()) tribes += ",";
      tribes += NameOr(tribe->name);
    }
  }
  SetDetailText(m_TribeText.get(), tribes);
  SetDetailText(m_DustNumText.get(), std::to_string(m_Model->dust));
  if (CardRarityViewItem* rarity = m_RarityItem.get()) rarity->Setup(this, card);

  // A card that is not a permanent must clear the figure explicitly, or the one from the card
  // before would stay on screen.
  if (CardDetailMinionViewItem* figure = m_MinionItem.get()) {
    if (ICardExtension::IsPermanent(card))
      figure->Setup(this, *m_Model);
    else
      figure->Empty();
  }
  if (m_CoverAnchor)
    coverPrefab().LoadAsync(*this,
                            PathUtility::GetDeckDetailCoverPrefabPath(org == 0 ? Org::NEUTRAL : static_cast<Org>(org)),
                            DressCoverOnLoad(coverPrefab()));

  if (m_CardAnchor) {
    // The callback gets its own copy of these values, so the face is set up with the data of the
    // card it was requested for, even if m_Model has changed by then.
    CardViewModel face;
    face.card = m_Model->card;
    face.num = m_Model->num;
    face.size = m_Model->cardDisplayType;
    face.ignoreCardBack = true;
    face.isGrayScale = m_Model->isGrayScale;
    eng::Ref<CardDetailView> self(this);
    cardPrefab().LoadAsync(*this, face.card, [self, face, place] {
      CardDetailView* view = self.get();
      CardView* shown = view && view->m_CardPrefab ? view->m_CardPrefab->entity() : nullptr;
      if (shown) shown->Setup(place, face);
    });
  }
  // Undoes the hiding done by LeaveCard.
  ShowDetailPart(m_DetailArea.get(), true);
  SetupSkills();

  if (m_ScaleButton) {
    // In CARD_LIST a card with num 0 loses the button and one with num 1 in colour keeps it; in
    // DECK_EDIT_CARDLIST the button shows either way.
    const bool owned = m_Model->num >= 1 && !m_Model->isGrayScale;
    ShowDetailPart(m_ScaleButton.get(), !EnlargeNeedsOwnedCard(place) || owned);
  }
  if (m_VoiceButton) {
    m_VoiceButton->Setup(UI::T::_("Card_ButtonVoice"));
    ShowDetailPart(m_VoiceButton.get(), minion);
  }
  if (m_CloseButton) m_CloseButton->Setup(UI::T::_("Common_Close"));
  if (CardFlavorContentViewItem* flavor = m_FlavorContent.get())
    flavor->Setup(this, card, m_Model->expansion.get(), m_Model->voiceActor.get(), m_Model->illustrator.get());
  ShowDetailPart(m_GenerateArea.get(), HasGenerateArea(place));
  ShowDetailPart(m_SearchArea.get(), place == Place::DECK_RECIPE_SEARCH);
  ShowDetailPart(m_ButtonArea.get(), HasGenerateArea(place) || place == Place::DECK_RECIPE_SEARCH);
}

// Each row is held through its own pointer, so the handle kept by the callback keeps its address
// when the list grows. While the view exists, onLoad runs even if there is no entity or skill, so
// one failed row does not stop a chain that waits on it.
ManagedPrefab<CardSkillViewItem>& CardDetailView::AddSkillItem(const std::string& set,
                                                               std::shared_ptr<MasterData::MCardSkill> skill,
                                                               std::function<void()> onLoad) {
  auto& item = *m_SkillItemList.emplace_back(
      std::make_unique<ManagedPrefab<CardSkillViewItem>>(this, false, m_SkillAnchor.get()));
  eng::Ref<CardDetailView> self(this);
  ManagedPrefab<CardSkillViewItem>* handle = &item;
  item.LoadAsync(*this, PathUtility::GetUIPrefabPartsPath(set), [self, handle, skill, onLoad = std::move(onLoad)] {
    CardDetailView* view = self.get();
    if (!view) return;
    if (CardSkillViewItem* row = handle->entity(); row && skill) row->Setup(view, *skill);
    if (onLoad) onLoad();
  });
  return item;
}

// Loads rows one after another, each started by the callback of the one before, so they arrive in
// the order of the vector. With three rows the calls run with next 0, 1 and 2, and the call with 3
// ends the chain.
void CardDetailView::LoadStackedSkill(
    size_t next, std::vector<std::pair<std::string, std::shared_ptr<MasterData::MCardSkill>>> rows) {
  if (next >= rows.size()) return;
  eng::Ref<CardDetailView> self(this);
  const uint64_t generation = m_SkillGeneration;
  // Taken out before rows is moved into the callback, which leaves the local vector empty.
  const std::string set = rows[next].first;
  auto skill = rows[next].second;
  AddSkillItem(set, std::move(skill), [self, generation, next, rows = std::move(rows)]() mutable {
    CardDetailView* view = self.get();
    // A chain begun under generation 4 stops once SetupSkills has raised the count to 5, so rows
    // of the former card are not added to the new one.
    if (view && view->m_SkillGeneration == generation) view->LoadStackedSkill(next + 1, std::move(rows));
  });
}

// Needs a model with a card, which Setup has checked before calling.
void CardDetailView::SetupSkills() {
  ++m_SkillGeneration;
  m_SkillItemList.clear();
  const ICard& card = *m_Model->card;
  using MasterData::SkillType;
  size_t started = 0;
  if (ICardExtension::IsPermanent(card)) {
    std::vector<std::pair<std::string, std::shared_ptr<MasterData::MCardSkill>>> rows;
    const std::pair<SkillType, std::string_view> order[] = {{SkillType::Passive, CardSkillSet::DetailPassive},
                                                            {SkillType::Active, CardSkillSet::DetailActive},
                                                            {SkillType::Counter, CardSkillSet::DetailUnique}};
    // The type is the outer loop, so a list of Counter, Passive, Active is shown as Passive,
    // Active, Counter. Skills of one type keep their list order, and other types are neither shown
    // nor counted.
    for (const auto& [type, set] : order)
      for (const auto& skill : m_Model->cardSkillList)
        if (skill && skill->skill_type == static_cast<int32_t>(type)) rows.emplace_back(std::string(set), skill);
    // Counted before the vector is moved away.
    started = rows.size();
    if (m_SkillAnchor) LoadStackedSkill(0, std::move(rows));
  } else if (ICardExtension::IsSpell(card)) {
    for (const auto& skill : m_Model->cardSkillList) {
      if (!skill) continue;
      ++started;
      if (m_SkillAnchor) AddSkillItem(std::string(CardSkillSet::DetailSpell), skill, nullptr);
    }
  }
  // Counts the rows wanted, not those loaded, so the no-skill notice does not appear while rows
  // are still on their way. A card that is neither a permanent nor a spell gets the notice.
  ShowDetailPart(m_NoSkillObject.get(), started == 0);
}

// The arrows' active state is also the gate for moving: on the first card the left arrow is off,
// so both its press and a flick to the right do nothing.
void CardDetailView::SetupArrow(bool first, bool last) {
  ShowDetailPart(m_LeftArrow.get(), !first);
  ShowDetailPart(m_RightArrow.get(), !last);
}

void CardDetailView::OnPressMotion() { m_OnPressCardDetailMenu.Invoke(CardDetailMenuEvent::ChangeMinionMotion); }

// Plays from the same voice object that Setup loads for the current card; the event only tells
// listeners about it.
void CardDetailView::OnPressVoice() {
  voice().Play(kVoiceCue);
  m_OnPressCardDetailMenu.Invoke(CardDetailMenuEvent::PlayCharaVoice);
}

void CardDetailView::OnPressScale() {
  if (!m_Model) return;
  if (EnlargeNeedsOwnedCard(m_Place) && (m_Model->num < 1 || m_Model->isGrayScale)) return;
  m_OnPressCardDetailMenu.Invoke(CardDetailMenuEvent::CardScale);
}

void CardDetailView::OnPressSearch() { m_OnPressCardDetailMenu.Invoke(CardDetailMenuEvent::CardSearch); }

void CardDetailView::OnPressCloseButton() { m_OnPressClose.Invoke(); }

// The blanking comes before the event because a listener may call Setup right inside it; hiding
// afterwards would cover the new card.
void CardDetailView::LeaveCard(UIEvent::FlickDirection direction) {
  if (CardDetailMinionViewItem* figure = m_MinionItem.get()) figure->Empty();
  ShowDetailPart(m_DetailArea.get(), false);
  m_OnFlick.Invoke(direction);
}

// The left arrow reports Right, the direction a finger would move to pull in the card on the left,
// so listeners handle arrows and flicks alike.
void CardDetailView::OnPressLeftArrow() {
  if (m_LeftArrow && m_LeftArrow->activeSelf()) LeaveCard(UIEvent::FlickDirection::Right);
}

void CardDetailView::OnPressRightArrow() {
  if (m_RightArrow && m_RightArrow->activeSelf()) LeaveCard(UIEvent::FlickDirection::Left);
}

void CardDetailView::Flick(UIEvent::FlickDirection direction) {
  if (direction == UIEvent::FlickDirection::Left) {
    if (m_RightArrow && m_RightArrow->activeSelf()) LeaveCard(direction);
  } else if (direction == UIEvent::FlickDirection::Right) {
    if (m_LeftArrow && m_LeftArrow->activeSelf()) LeaveCard(direction);
  }
}

void CardDetailView::OnFlickGesture(kit::gesture::Gesture& gesture, const kit::gesture::GestureEventArgs&) {
  auto* flick = dynamic_cast<kit::gesture::FlickGesture*>(&gesture);
  if (!flick) return;
  const eng::Vector2 v = flick->screenFlickVector();
  // Mostly vertical flicks are dropped: (-30, 10) moves Left, while (10, -30) is ignored. An even
  // diagonal such as (20, 20) still counts as sideways.
  if (std::fabs(v.x) < std::fabs(v.y)) return;
  Flick(v.x < 0 ? UIEvent::FlickDirection::Left : UIEvent::FlickDirection::Right);
}

}  // namespace Vantor
