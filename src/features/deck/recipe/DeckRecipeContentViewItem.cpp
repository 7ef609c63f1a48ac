/*
 * Shows one shared deck as a cell and builds that cell's node tree. Setup attaches the cell,
 * connects its parts once, tallies the deck's cards through the master data and hands the results
 * to the labels, emblems, cost graph and buttons. Key cards load asynchronously, so a slot shows
 * its dummy until the card's face is ready. Presses go from a button to its small item, whose
 * event leads to the cell's own handler. The layout functions store the references that the set-up
 * methods read, and those methods skip unset ones.
 */
#include "features/deck/recipe/DeckRecipeContentViewItem.h"

#include <algorithm>
#include <string>
#include <utility>

#include "cards/CardView.h"
#include "cards/CardViewModel.h"
#include "cards/ICardExtension.h"
#include "core/korvet/TimeData.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "features/deck/detail/CardDetailLayoutParts.h"
#include "features/deck/model/DeckCardViewModel.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "ui/layouts/HelpLayouts.h"
#include "ui/layouts/WindowLayouts.h"

namespace Vantor {

namespace {

// Visibility and interactability are set apart, so a button can be shown yet refuse presses, as on
// the player's own deck.
void ShowRecipeButton(const eng::Ref<eng::ui::Button>& button, bool shown, bool interactable) {
  eng::ui::Button* b = button.get();
  if (!b) return;
  b->sceneObject().SetActive(shown);
  b->SetInteractable(interactable);
}

// Names typed by other players: their colour tags are shown as typed.
void SetOutsideText(const eng::Ref<eng::ui::Text>& text, const std::string& value) {
  if (eng::ui::Text* t = text.get()) {
    t->SetSupportRichText(false);
    t->SetText(value);
  }
}

void SetRecipeNumber(const eng::Ref<eng::ui::Text>& text, int64_t value) {
  if (eng::ui::Text* t = text.get()) t->SetText(std::to_string(value));
}

}  // namespace

// ---- buttons --------------------------------------------------------------------------------------------------

void DeckRecipeLikeButtonViewItem::Setup(const DeckRecipeContentViewItemModel& data) {
  // The count may appear in several labels, and all of them get the same number.
  for (const auto& text : m_LikeNums) SetRecipeNumber(text, data.likeNum);
  // On the player's own deck the off button is shown and neither button reacts, even if the data
  // says liked: isLiked and isMine both true give liked = false.
  const bool liked = data.isLiked && !data.isMine;
  ShowRecipeButton(m_OnButton, liked, !data.isMine);
  ShowRecipeButton(m_OffButton, !liked, !data.isMine);
}

void DeckRecipeFavoriteButtonViewItem::Setup(bool isFavorite, bool isInteractable, bool anim) {
  ShowRecipeButton(m_OnButton, isFavorite, isInteractable);
  ShowRecipeButton(m_OffButton, !isFavorite, isInteractable);
  // The trigger fires only when the favourite is turned on and the caller asks for it; a plain
  // redraw passes false.
  if (isFavorite && anim)
    if (eng::anim::Animator* animator = m_Animator.get()) animator->SetTrigger(kFavoriteTrigger);
}

// ---- key card -------------------------------------------------------------------------------------------------

ManagedCard& DeckRecipeKeyCardViewItem::cardHandle() {
  // The handle is made on first use with the anchor of that moment, which is why Setup checks the
  // anchor before asking for it.
  if (!m_Card) m_Card = std::make_unique<ManagedCard>(this, false, m_CardAnchor.get());
  return *m_Card;
}

// The two areas are switched as opposites, so an empty-slot picture and a card face do not
// overlap.
void DeckRecipeKeyCardViewItem::SetDummy(bool dummy) {
  if (eng::SceneObject* area = m_DummyArea.get()) area->SetActive(dummy);
  if (eng::SceneObject* area = m_CardArea.get()) area->SetActive(!dummy);
}

void DeckRecipeKeyCardViewItem::Setup(IBehaviour* parent, std::shared_ptr<const ICard> card) {
  Attach(parent);
  card_ = std::move(card);
  // The dummy comes up before loading starts, so a reused slot does not go on showing its former
  // card while the new one loads.
  SetDummy(true);
  if (!card_ || !m_CardAnchor) {
    // With no card to show, a card loaded earlier is released. The handle is tested directly,
    // because cardHandle would create one just to empty it.
    if (m_Card) m_Card->Release();
    return;
  }
  CardViewModel model;
  model.card = card_;
  model.ignoreCardBack = true;
  model.num = 1;
  model.size = ConstDefines::CardDisplayType::Type_09;
  eng::Ref<DeckRecipeKeyCardViewItem> self(this);
  // The callback keeps the card it was started for. If Setup runs for card A and then for B, A's
  // late arrival finds card_ set to B and is dropped; the reference to the slot covers a slot that
  // is gone by then.
  const std::shared_ptr<const ICard> wanted = card_;
  cardHandle().LoadAsync(*this, card_, [self, model, wanted] {
    DeckRecipeKeyCardViewItem* slot = self.get();
    // A later set-up may have changed the card while this one loaded.
    if (!slot || slot->card_ != wanted) return;
    // If the handle or its face is missing, the slot simply stays on its dummy.
    CardView* face = slot->m_Card ? slot->m_Card->entity() : nullptr;
    if (!face) return;
    face->Setup(ConstDefines::CardDetailPlace::DECK_RECIPE, model);
    // The card area is revealed after the face has been set up, so an unfinished face is not seen.
    slot->SetDummy(false);
  });
}

void DeckRecipeKeyCardViewItem::OnPressCard() {
  // card_ is set before loading ends, so a slot still on its dummy already opens the details; a
  // slot without a card ignores the press.
  if (!card_) return;
  CardDetailViewModel detail = CardDetailViewModel::Build(card_, 1, ConstDefines::CardDisplayType::Type_11, false);
  onPressCard.Invoke(detail);
}

// ---- cell -----------------------------------------------------------------------------------------------------

DeckRecipeContentViewItem::DeckRecipeContentViewItem(const DeckRecipeContentViewItem&) = default;

void DeckRecipeContentViewItem::BindParts() {
  // Setup runs again whenever the cell gets another deck. Without this guard each run would add
  // the listeners once more, and one press would be handled several times.
  if (*bound_) return;
  *bound_ = true;
  eng::Ref<DeckRecipeContentViewItem> self(this);
  if (DeckRecipeLikeButtonViewItem* like = m_LikeItem.get())
    like->onPressLike.AddListener([self] {
      if (self) self->OnPressLike();
    });
  if (DeckRecipeFavoriteButtonViewItem* favorite = m_FavoriteItem.get())
    favorite->onPressFavorite.AddListener([self] {
      if (self) self->OnPressFavorite();
    });
  // Listeners go to the slots present at the first Setup; a slot added to m_KeyCards later would
  // not be connected.
  for (const auto& slot : m_KeyCards)
    if (DeckRecipeKeyCardViewItem* s = slot.get())
      s->onPressCard.AddListener([self](CardDetailViewModel& detail) {
        if (self) self->OnPressCard(detail);
      });
}

void DeckRecipeContentViewItem::Setup(IBehaviour* parent, DeckRecipeModelPtr _data) {
  Attach(parent);
  BindParts();
  data = std::move(_data);
  // A null deck ends the set-up here: the cell is attached and connected, but its parts are not
  // redrawn.
  if (!data) return;
  const DeckRecipeContentViewItemModel& m = *data;
  const auto master = MasterDataManager::MasterDataSet();
  // Counts from the server may be anything: summed wide.
  int64_t minions = 0, spells = 0, relics = 0;
  std::vector<int32_t> expansions;
  for (const auto& row : m.deckCards) {
    // An empty row, missing master data or an unknown card id gives no card, and the row counts
    // nowhere. The three totals can therefore add up to less than the deck's size.
    const auto card = row && master ? master->GetCard(row->m_card_id) : nullptr;
    if (!card) continue;
    // A negative number counts as 0. Minion rows of 3, 2 and -1 copies give 5 minions.
    const int64_t copies = std::max<int32_t>(row->num, 0);
    if (ICardExtension::IsMinion(*card)) minions += copies;
    if (ICardExtension::IsSpell(*card)) spells += copies;
    if (ICardExtension::IsRelic(*card)) relics += copies;
    // Each expansion is listed once, in order of first appearance: cards from expansions 3, 1, 3
    // give 3, 1. The number of copies is not asked here, so a row with 0 copies still adds its
    // expansion.
    if (std::find(expansions.begin(), expansions.end(), card->expansion) == expansions.end())
      expansions.push_back(card->expansion);
  }
  SetOutsideText(m_PlayerName, m.playerName);
  if (eng::ui::Text* date = m_ShareData.get())
    date->SetText(TimeData::CreateTimeData(m.shareTime).ToDatetimeString("YYYY/MM/DD"));
  SetRecipeNumber(m_ShareNum, m.copyNum);
  SetRecipeNumber(m_MinionNum, minions);
  SetRecipeNumber(m_SpellNum, spells);
  SetRecipeNumber(m_RelicNum, relics);
  if (DeckDetailOrgViewItem* orgs = m_OrgViewItem.get()) orgs->Setup(this, m.deckOrgData);
  if (DeckDetailCostGaugeCollection* curve = m_CostGraf.get()) curve->Setup(m.costGraf);
  if (DeckDetailExpansionCollection* packs = m_UseExpansionImages.get()) packs->Setup(this, expansions);
  SetDeckName(m.deckName);
  SetArchType(m.archType);
  SetKeyCardList(m.keyCardIdList);
  SetLike(m);
  // Filling the cell passes false for the animation, so a deck that is already a favourite does
  // not play it on being shown.
  SetFavorite(m, false);
}

// Deck names are typed by players, so they take the same plain-text route as player names.
void DeckRecipeContentViewItem::SetDeckName(const std::string& deckName) { SetOutsideText(m_DeckName, deckName); }

void DeckRecipeContentViewItem::SetArchType(int32_t archType) {
  if (eng::ui::Text* text = m_ArcType.get()) text->SetText(ArchTypeExtension::GetName(archType));
}

void DeckRecipeContentViewItem::SetKeyCardList(const std::vector<int32_t>& keyCardList) {
  const DeckOrgData orgs = data ? data->deckOrgData : DeckOrgData{};
  // Walks the slots, not the ids. With 3 slots and 2 ids the third slot receives a null card and
  // shows its dummy; ids beyond the last slot are ignored.
  for (size_t i = 0; i < m_KeyCards.size(); ++i) {
    DeckRecipeKeyCardViewItem* slot = m_KeyCards[i].get();
    if (!slot) continue;
    std::shared_ptr<const ICard> card;
    if (i < keyCardList.size()) card = DeckCardViewModel::Build(keyCardList[i], orgs, false);
    slot->Setup(this, card);
  }
}

void DeckRecipeContentViewItem::SetLike(const DeckRecipeContentViewItemModel& m) {
  if (DeckRecipeLikeButtonViewItem* like = m_LikeItem.get()) like->Setup(m);
}

// The favourite item takes bare flags, so the rule for the player's own deck is applied here:
// shown as not favourite and not pressable. The like item applies the same rule itself.
void DeckRecipeContentViewItem::SetFavorite(const DeckRecipeContentViewItemModel& m, bool anim) {
  if (DeckRecipeFavoriteButtonViewItem* favorite = m_FavoriteItem.get())
    favorite->Setup(m.isFavorited && !m.isMine, !m.isMine, anim);
}

// ---- layouts --------------------------------------------------------------------------------------------------

namespace layouts {

namespace {

using namespace detail_layouts;

// Stretches a button over its whole parent. Callers place an on and an off button in the same
// spot, and the item's Setup shows one of the two.
template <class Item>
eng::ui::Button& RecipeStateButton(eng::PrefabNode parent, const char* name, Item& item, void (Item::*press)()) {
  eng::PrefabNode node = Area(parent, name, eng::Anchor::StretchAll, {0, 0}, {0, 0});
  node.Add<eng::ui::Image>();
  auto& button = node.Add<eng::ui::Button>();
  button.onClick.AddPersistentListener(item, press);
  return button;
}

// The cell's state buttons are captioned "DeckRecipe_<name>" (the replay entries carry captions of their own).
void CaptionStateButton(eng::ui::Button& button) {
  CaptionOn(eng::PrefabNode(button.sceneObject()), "DeckRecipe_" + button.sceneObject().name()).SetFontSize(18);
}

}  // namespace

// On and off buttons call the same method; whether a press adds or removes the favourite is not
// decided by the button.
DeckRecipeFavoriteButtonViewItem& BuildDeckRecipeFavoriteButton(eng::PrefabNode node) {
  node.Add<eng::ui::CanvasGroup>();
  auto& item = node.Add<DeckRecipeFavoriteButtonViewItem>();
  item.m_OnButton = &RecipeStateButton(node, "FavoriteOnButton", item, &DeckRecipeFavoriteButtonViewItem::OnPressFavorite);
  item.m_OffButton =
      &RecipeStateButton(node, "FavoriteOffButton", item, &DeckRecipeFavoriteButtonViewItem::OnPressFavorite);
  auto& animator = node.Add<eng::anim::Animator>();
  // The item's Setup fires kFavoriteTrigger on this animator, so the trigger name given here has
  // to agree with that constant.
  animator.SetController(TriggerStatesAnimator("DeckRecipeFavorite", "", {{"Favorite", 0.3f, 0.5f, 1.0f}}, "Idle"));
  item.m_Animator = &animator;
  return item;
}

// Builds the cell with keyCardSlots card slots; that number limits how many key cards
// SetKeyCardList can show.
DeckRecipeContentViewItem& BuildDeckRecipeContent(eng::PrefabNode node, int32_t keyCardSlots) {
  auto& cell = node.Add<DeckRecipeContentViewItem>();
  cell.m_DeckName = &Label(node, "DeckName", eng::Anchor::TopLeft, {200, -30}, {380, 40});
  cell.m_PlayerName = &Label(node, "PlayerName", eng::Anchor::TopLeft, {200, -70}, {380, 30});
  cell.m_ShareData = &Label(node, "ShareData", eng::Anchor::TopRight, {-140, -30}, {240, 30});
  cell.m_ShareNum = &Label(node, "ShareNum", eng::Anchor::TopRight, {-140, -70}, {120, 30});
  eng::PrefabNode likeNode = Area(node, "LikeItem", eng::Anchor::BottomRight, {-200, 40}, {120, 60});
  auto& like = likeNode.Add<DeckRecipeLikeButtonViewItem>();
  like.m_OnButton = &RecipeStateButton(likeNode, "LikeOnButton", like, &DeckRecipeLikeButtonViewItem::OnPressLike);
  like.m_OffButton = &RecipeStateButton(likeNode, "LikeOffButton", like, &DeckRecipeLikeButtonViewItem::OnPressLike);
  like.m_LikeNums.emplace_back(&Label(likeNode, "LikeNum", eng::Anchor::MiddleRight, {40, 0}, {80, 40}));
  cell.m_LikeItem = &like;
  cell.m_FavoriteItem =
      &BuildDeckRecipeFavoriteButton(Area(node, "FavoriteItem", eng::Anchor::BottomRight, {-60, 40}, {80, 60}));
  // The caption key comes from the node's name: "LikeOnButton" gives "DeckRecipe_LikeOnButton".
  // Renaming one of these nodes changes the text it asks for.
  for (eng::ui::Button* button : {like.m_OnButton.get(), like.m_OffButton.get(), cell.m_FavoriteItem->m_OnButton.get(),
                                  cell.m_FavoriteItem->m_OffButton.get()})
    if (button) CaptionStateButton(*button);
  cell.m_MinionNum = &Label(node, "MinionNum", eng::Anchor::BottomLeft, {60, 30}, {80, 30});
  cell.m_SpellNum = &Label(node, "SpellNum", eng::Anchor::BottomLeft, {150, 30}, {80, 30});
  cell.m_RelicNum = &Label(node, "RelicNum", eng::Anchor::BottomLeft, {240, 30}, {80, 30});
  cell.m_ArcType = &Label(node, "ArcType", eng::Anchor::TopLeft, {600, -30}, {200, 30});
  cell.m_OrgViewItem = &BuildOrgEmblems(Area(node, "OrgViewItem", eng::Anchor::TopLeft, {80, -60}, {140, 100}));
  cell.m_CostGraf = &BuildCostGauge(Area(node, "CostGraf", eng::Anchor::MiddleLeft, {200, -20}, {300, 100}));
  cell.m_UseExpansionImages =
      &BuildExpansionStrip(Area(node, "UseExpansionImages", eng::Anchor::BottomLeft, {400, 30}, {300, 40}), 5);
  for (int32_t i = 0; i < keyCardSlots; ++i) {
    // Slots are 130 apart and 120 wide, leaving a gap of 10: for three slots the offsets are -420,
    // -290 and -160.
    eng::PrefabNode slotNode =
        Area(node, "KeyCard" + std::to_string(i), eng::Anchor::MiddleRight, {-420.0f + 130 * i, 0}, {120, 168});
    auto& slot = slotNode.Add<DeckRecipeKeyCardViewItem>();
    eng::PrefabNode cardArea = Area(slotNode, "CardArea", eng::Anchor::StretchAll, {0, 0}, {0, 0});
    slot.m_CardArea = &cardArea.object();
    // The anchor lies inside the card area, so hiding that area in SetDummy hides what hangs under
    // the anchor too.
    slot.m_CardAnchor = &Area(cardArea, "CardAnchor", eng::Anchor::StretchAll, {0, 0}, {0, 0}).transform();
    eng::PrefabNode dummy = Area(slotNode, "DummyArea", eng::Anchor::StretchAll, {0, 0}, {0, 0});
    Ground(dummy, "Ground", kRowColor);
    // The slot without its card says what goes there.
    ReadableText(dummy, "Label", eng::Anchor::StretchAll, {0, 0}, {-10, 0}, 18, eng::ui::TextAnchor::MiddleCenter,
                 "DeckRecipe_KeyCardSlot");
    slot.m_DummyArea = &dummy.object();
    // The button sits on the slot itself, outside both areas, and so reacts whichever of them is
    // showing.
    slotNode.Add<eng::ui::Button>().onClick.AddPersistentListener(slot, &DeckRecipeKeyCardViewItem::OnPressCard);
    // The order of adding is the order of display: slot i takes the i-th key card id.
    cell.m_KeyCards.emplace_back(&slot);
  }
  return cell;
}

}  // namespace layouts

}  // namespace Vantor
