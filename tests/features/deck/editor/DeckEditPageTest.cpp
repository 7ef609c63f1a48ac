/*
 * Runs the deck editor's card list page and side panel in a simulated scene and checks what they
 * show as frames pass. A test makes an EditorWorld, opens the editor, then opens a page with items
 * or calls Setup on the panel, and drives the host until a condition holds. Loading, slides and
 * flights take frames, so their results are read after a wait; uiState SELECT together with a
 * false IsWait means the page has opened. Later calls act on the same page or panel, so a second
 * step also checks that the first left nothing behind.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/master/MCardSkill.h"
#include "features/deck/editor/DeckEditorWorld.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/ui/Canvas.h"
#include "ui/toast/ToastPresenter.h"

namespace {

using namespace Vantor::EditorTests;
using Vantor::DeckEditCardListPresenter;
using Vantor::DeckEditItems;
using Vantor::DeckEditCardDetaillViewItem;
using Vantor::DeckEditCardDetailViewItemModel;

constexpr int kPageFrames = 300;

// Ids run from 2000 up, so the item at index i has id 2000 + i. Later tests rely on this to aim at
// a cell, such as 2002 for the third.
DeckEditItems ListItems(int n) {
  DeckEditItems items;
  for (int i = 0; i < n; ++i) items.push_back(EditItem(2000 + i, EditPlace::DECK_EDIT_CARDLIST, 1));
  return items;
}

bool EditorTakesInput(EditorWorld& w) { return eng::ui::CanvasGroup::IsInteractable(w.View().sceneObject()); }

// ---- the card list page -----------------------------------------------------------------------------------------------

TEST(DeckEditCardListPage, APageOfThreeHidesTheOtherAnchorsAndHoldsTheEditorUntilOpen) {
  EditorWorld w;
  w.OpenEditor();
  DeckEditCardListPresenter& page = w.OpenPage(ListItems(3));
  Vantor::NodeRef<DeckEditCardListPresenter> ref(&page);
  // The block on the editor's input is temporary, so it has to be caught while frames run.
  // Requiring held keeps the wait from ending on a page that never blocked input.
  bool held = false;
  ASSERT_TRUE(w.host.RunUntil(
      [&] {
        if (!EditorTakesInput(w)) held = true;
        return ref && ref->uiState() == Vantor::UIPresenterState::SELECT && !ref->IsWait() && held;
      },
      kPageFrames));
  EXPECT_TRUE(EditorTakesInput(w));
  ASSERT_EQ(page.cells().size(), 3u);
  auto& anchors = page.view()->m_cardAnchors;
  for (size_t i = 0; i < anchors.size(); ++i) EXPECT_EQ(anchors[i]->sceneObject().activeSelf(), i < 3) << i;
  EXPECT_FALSE(page.view()->m_NoItem->sceneObject().activeSelf());
  // A sleeve id of 0 is sleeve 1 (asset 7).
  EXPECT_EQ(page.view()->sleevePrefab(0).path(), Vantor::PathUtility::GetUIPrefabSleevePath(7));

  // A press on a cell reports the page's item.
  std::vector<Item> pressed;
  page.onPressDeckItemEvent.AddListener([&](Item item) { pressed.push_back(item); });
  page.cells()[1]->view()->OnPressCard();
  ASSERT_EQ(pressed.size(), 1u);
  EXPECT_EQ(pressed[0], page.model()->cardViewItemData[1]);
}

TEST(DeckEditCardListPage, AnEmptyPageShowsItsPanelAndStillOpensWithoutAnEntrance) {
  EditorWorld w;
  w.OpenEditor();
  DeckEditCardListPresenter& page = w.OpenPage({});
  Vantor::NodeRef<DeckEditCardListPresenter> ref(&page);
  bool entered = false;
  bool wasInSlide = false;
  ASSERT_TRUE(w.host.RunUntil(
      [&] {
        if (!ref || !ref->view()) return false;
        eng::anim::Animator* a = ref->view()->m_Animator->animator();
        if (a->GetCurrentStateInfo(0).IsName("RightIn") || a->GetCurrentStateInfo(0).IsName("LeftIn")) entered = true;
        // The page must first be seen waiting in SELECT, and then no longer waiting. Without the
        // first part the loop could end before the empty page had gone through its opening.
        if (ref->IsWait() && ref->uiState() == Vantor::UIPresenterState::SELECT) wasInSlide = true;
        return wasInSlide && !ref->IsWait();
      },
      kPageFrames));
  EXPECT_FALSE(entered);
  EXPECT_TRUE(page.cells().empty());
  EXPECT_TRUE(page.view()->m_NoItem->sceneObject().activeSelf());
  EXPECT_TRUE(EditorTakesInput(w));
}

TEST(DeckEditCardListPage, ToDeckFliesTheCardsCopyAndAnAbsentCardDoesNotHoldThePage) {
  EditorWorld w;
  w.OpenEditor();
  DeckEditCardListPresenter& page = w.OpenPage(ListItems(3));
  ASSERT_TRUE(w.host.RunUntil([&] { return page.uiState() == Vantor::UIPresenterState::SELECT && !page.IsWait(); },
                              kPageFrames));
  // No cell has id 4242, so there is nothing to fly, and the page must not stay waiting for it.
  page.ToDeck(EditItem(4242, EditPlace::DECK_EDIT_CARDLIST, 1));
  w.host.Frames(2);
  EXPECT_FALSE(page.IsWait());

  // The flying copy is a child of the cell it starts from, so the child count shows it: one more
  // after 2 frames, back to the old count after half a second. The cell also takes over the new
  // item.
  eng::Transform& cell = page.cells()[2]->view()->transform();
  const int before = cell.childCount();
  auto added = EditItem(2002, EditPlace::DECK_EDIT_CARDLIST, 1, 1, 1);
  page.ToDeck(added);
  w.host.Frames(2);
  EXPECT_FALSE(page.IsWait());
  EXPECT_EQ(cell.childCount(), before + 1);
  EXPECT_EQ(page.cells()[2]->data(), added);
  w.host.Seconds(0.5);
  EXPECT_EQ(cell.childCount(), before);
}

TEST(DeckEditCardListPage, ANewListKeepsOneCellPerItemAndSlidesInAgain) {
  EditorWorld w;
  w.OpenEditor();
  DeckEditCardListPresenter& page = w.OpenPage(ListItems(5));
  ASSERT_TRUE(w.host.RunUntil([&] { return page.uiState() == Vantor::UIPresenterState::SELECT && !page.IsWait(); },
                              kPageFrames));
  // From 5 cells to 2 and then to 4, so both dropping and adding cells on a live page are covered,
  // with the anchors switched off and on to match.
  page.OnChangeCardViewAll(ListItems(2));
  w.host.Frames(1);
  EXPECT_TRUE(page.IsWait());
  ASSERT_TRUE(w.host.RunUntil([&] { return !page.IsWait(); }, kPageFrames));
  EXPECT_EQ(page.cells().size(), 2u);
  EXPECT_FALSE(page.view()->m_cardAnchors[2]->sceneObject().activeSelf());
  page.OnChangeCardViewAll(ListItems(4));
  ASSERT_TRUE(w.host.RunUntil([&] { return !page.IsWait(); }, kPageFrames));
  EXPECT_EQ(page.cells().size(), 4u);
  EXPECT_TRUE(page.view()->m_cardAnchors[3]->sceneObject().activeSelf());
  EXPECT_EQ(page.cells()[3]->data(), page.model()->cardViewItemData[3]);
}

TEST(DeckEditCardListPage, AfterAnAddThePageSlidesInAndOpensBeforeTheCardFliesOut) {
  EditorWorld w;
  w.OpenEditor();
  DeckEditCardListPresenter& page = w.OpenPage(ListItems(3));
  ASSERT_TRUE(w.host.RunUntil([&] { return page.uiState() == Vantor::UIPresenterState::SELECT && !page.IsWait(); },
                              kPageFrames));
  // Kept across the list change, so the test relies on the first cell's view surviving it when the
  // count stays at 3.
  eng::Transform& cell = page.cells()[0]->view()->transform();
  const int before = cell.childCount();
  auto items = ListItems(3);
  items[0] = EditItem(2000, EditPlace::DECK_EDIT_CARDLIST, 1, 1, 1);
  page.OnChangeCardViewAll(items);
  // Called in the same frame as the list change: the flight is held back until the slide is
  // through.
  page.ToDeck(items[0]);
  bool slid = false;
  bool flewAfterOpen = false;
  ASSERT_TRUE(w.host.RunUntil(
      [&] {
        const auto s = static_cast<DeckEditCardListPresenter::State>(page.selectState()->GetState());
        const bool sliding = s == DeckEditCardListPresenter::State::SlideIn || s == DeckEditCardListPresenter::State::Open;
        if (sliding) slid = true;
        if (cell.childCount() <= before) return false;
        // Evaluated once, in the first frame with an extra child. It is true if a slide was seen
        // earlier and the state has left both SlideIn and Open; a copy that appears during the
        // slide makes it false.
        flewAfterOpen = slid && !sliding;
        return true;
      },
      kPageFrames));
  EXPECT_TRUE(flewAfterOpen);
  EXPECT_TRUE(EditorTakesInput(w));
}

TEST(DeckEditCardListPage, TheOldPageClosesItselfAtTheEndOfItsExit) {
  EditorWorld w;
  w.OpenEditor();
  DeckEditCardListPresenter& page = w.OpenPage(ListItems(1));
  Vantor::NodeRef<DeckEditCardListPresenter> ref(&page);
  ASSERT_TRUE(w.host.RunUntil([&] { return ref->uiState() == Vantor::UIPresenterState::SELECT && !ref->IsWait(); },
                              kPageFrames));
  page.Next();
  // The page destroys itself, which turns ref null. The plain reference dangles from then on and
  // isn't used again.
  ASSERT_TRUE(w.host.RunUntil([&] { return !ref; }, kPageFrames));
}

TEST(DeckEditAddToast, ARefusedAddShowsAFailureToastWithItsTexts) {
  EditorWorld w;
  w.texts->texts["DeckEdit_AddCard_Error_LimitOverSameCard"] = "Too many";
  w.texts->texts["DeckEdit_AddCard_Error_LimitOverSameCardDescription"] = "{0} at most";
  Vantor::DeckEditSession::ShowAddCardError(*w.vm, Vantor::DeckEditViewModel::ErrorCode::LimitOverSameCard);
  // The toast is shown as a presenter at the front of the controller; the cast gives null for any
  // other kind. The 3 in the expected text is the same-card limit.
  auto* toast = dynamic_cast<Vantor::ToastPresenter*>(w.controller->GetFront());
  ASSERT_TRUE(toast);
  ASSERT_TRUE(toast->data);
  EXPECT_EQ(toast->data->titleText, "Too many");
  EXPECT_EQ(toast->data->subText, "3 at most");
}

// ---- the side panel ---------------------------------------------------------------------------------------------------

std::shared_ptr<MasterData::MCardSkill> PanelSkill(int32_t id, MasterData::SkillType type) {
  auto skill = std::make_shared<MasterData::MCardSkill>();
  skill->id = id;
  skill->skill_type = static_cast<int32_t>(type);
  skill->name = "skill" + std::to_string(id);
  return skill;
}

std::shared_ptr<DeckEditCardDetailViewItemModel> PanelModel(std::shared_ptr<MasterData::MCard> card, EditPlace place,
                                                            int32_t dust = 0) {
  auto model = std::make_shared<DeckEditCardDetailViewItemModel>();
  model->card = Vantor::DeckCardViewModel::Build(std::move(card), 0, false);
  model->num = 2;
  model->place = place;
  model->dust = dust;
  return model;
}

std::string Row(std::string_view set) { return Vantor::PathUtility::GetUIPrefabPartsPath(std::string(set)); }

TEST(DeckEditCardPanel, MinionRowsGoPassiveThenActiveThenCounter) {
  EditorWorld w;
  w.OpenEditor();
  DeckEditCardDetaillViewItem& panel = *w.View().m_DeckEditCardDetaillViewItem;
  using MasterData::SkillType;
  using Vantor::CardSkillSet;
  auto model = PanelModel(EditCard(101), EditPlace::DECK_EDIT_INDECK);
  model->cardSkillList = {PanelSkill(1, SkillType::Active), PanelSkill(2, SkillType::Passive),
                          PanelSkill(3, SkillType::Counter), PanelSkill(4, SkillType::Passive)};
  // Rows are grouped by kind and keep the given order within a group: skills 1 to 4 come out as 2,
  // 4, 1, 3, which is why row 1 reads "skill4".
  panel.Setup(w.editor.get(), *model);
  EXPECT_EQ(panel.skillRowPaths(), (std::vector<std::string>{Row(CardSkillSet::DeckPassive), Row(CardSkillSet::DeckPassive),
                                                             Row(CardSkillSet::DeckActive), Row(CardSkillSet::DeckUnique)}));
  // The paths are known as soon as Setup returns, but the rows are created over later frames, so
  // their texts are read after all four are there.
  ASSERT_TRUE(w.host.RunUntil([&] { return panel.m_SkillArea->childCount() == 4; }, kPageFrames));
  EXPECT_EQ(panel.skillRows()[1]->entity()->m_skillNameText->text(), "skill4");

  auto spell = EditCard(103);
  // A card of type 2 uses the spell row for both kinds of skill. Setup replaces the earlier rows,
  // so two paths are left, not six.
  spell->card_type = 2;
  auto spellModel = PanelModel(spell, EditPlace::DECK_EDIT_INDECK);
  spellModel->cardSkillList = {PanelSkill(1, SkillType::Active), PanelSkill(2, SkillType::Passive)};
  panel.Setup(w.editor.get(), *spellModel);
  EXPECT_EQ(panel.skillRowPaths(), (std::vector<std::string>{Row(CardSkillSet::DeckSpell), Row(CardSkillSet::DeckSpell)}));
  EXPECT_FALSE(panel.m_cardTribeObj->activeSelf());
}

TEST(DeckEditCardPanel, TribesJoinWithACommaAndOnlyMinionsShowThem) {
  EditorWorld w;
  w.OpenEditor();
  DeckEditCardDetaillViewItem& panel = *w.View().m_DeckEditCardDetaillViewItem;
  auto twice = EditCard(101);
  twice->tribe = std::vector<int32_t>{1, 1};
  panel.Setup(w.editor.get(), *PanelModel(twice, EditPlace::DECK_EDIT_INDECK));
  EXPECT_TRUE(panel.m_cardTribeObj->activeSelf());
  EXPECT_EQ(panel.m_cardTribeText->text(), "Dragon,Dragon");
  // The panel still holds "Dragon,Dragon" here. A minion without tribes keeps its tribe area and
  // gets an empty text, so nothing of the previous card remains; type 3 below hides the area.
  panel.Setup(w.editor.get(), *PanelModel(EditCard(102), EditPlace::DECK_EDIT_INDECK));
  EXPECT_TRUE(panel.m_cardTribeObj->activeSelf());
  EXPECT_EQ(panel.m_cardTribeText->text(), "");
  auto relic = EditCard(104);
  relic->card_type = 3;
  panel.Setup(w.editor.get(), *PanelModel(relic, EditPlace::DECK_EDIT_INDECK));
  EXPECT_FALSE(panel.m_cardTribeObj->activeSelf());
}

TEST(DeckEditCardPanel, OnlyAListCardShowsTheCraftingMaterial) {
  EditorWorld w;
  w.OpenEditor();
  w.texts->texts["Common_HasSoulNum"] = "Dust";
  DeckEditCardDetaillViewItem& panel = *w.View().m_DeckEditCardDetaillViewItem;
  auto& craft = *panel.m_DeckEditCardDetailCardGenerateViewItem;
  panel.Setup(w.editor.get(), *PanelModel(EditCard(101), EditPlace::DECK_EDIT_CARDLIST, 250));
  EXPECT_TRUE(craft.sceneObject().activeSelf());
  EXPECT_EQ(craft.m_soulLabelText->text(), "Dust");
  EXPECT_EQ(craft.m_soulNumLabelText->text(), "250");
  // Same dust as before; the place alone hides the area.
  panel.Setup(w.editor.get(), *PanelModel(EditCard(101), EditPlace::DECK_EDIT_INDECK, 250));
  EXPECT_FALSE(craft.sceneObject().activeSelf());
}

TEST(DeckEditCardPanel, TheSameCardKeepsItsFaceAndAnotherReplacesIt) {
  EditorWorld w;
  w.OpenEditor();
  DeckEditCardDetaillViewItem& panel = *w.View().m_DeckEditCardDetaillViewItem;
  auto& image = *panel.m_deckEditCardDetailCardViewItem;
  std::vector<int32_t> pressed;
  panel.onPressCard.AddListener([&](Vantor::CardDetailViewModel& m) { pressed.push_back(m.cardId); });
  panel.Setup(w.editor.get(), *PanelModel(EditCard(101), EditPlace::DECK_EDIT_CARDLIST));
  ASSERT_TRUE(w.host.RunUntil([&] { return image.cardView() != nullptr; }, kPageFrames));
  Vantor::CardView* first = image.cardView();
  EXPECT_FALSE(first->m_cardCountObject->sceneObject().activeSelf());
  // A new model with the same card id: the loaded face stays the same object, not just one that
  // looks alike. The single press reported below shows that the second Setup didn't subscribe
  // again.
  panel.Setup(w.editor.get(), *PanelModel(EditCard(101), EditPlace::DECK_EDIT_INDECK));
  EXPECT_EQ(image.cardView(), first);
  first->OnPressCard();
  EXPECT_EQ(pressed, (std::vector<int32_t>{101}));
  panel.Setup(w.editor.get(), *PanelModel(EditCard(103), EditPlace::DECK_EDIT_CARDLIST));
  // The old face has to be gone by the time Setup returns, or this wait would end on it at once.
  // The pointer first is not to be used from here on. The id and the single child below confirm
  // the swap.
  ASSERT_TRUE(w.host.RunUntil([&] { return image.cardView() != nullptr; }, kPageFrames));
  EXPECT_EQ(image.cardView()->model().card->GetId(), 103);
  EXPECT_EQ(image.m_cardAnchor->childCount(), 1);
}

TEST(DeckEditCardPanel, PreloadingTwiceLoadsEachRowOnce) {
  EditorWorld w;
  w.OpenEditor();
  DeckEditCardDetaillViewItem& panel = *w.View().m_DeckEditCardDetaillViewItem;
  panel.Preload();
  ASSERT_EQ(panel.preloadMap().size(), 5u);
  std::vector<const Vantor::ManagedResource*> handles;
  for (const auto& [path, handle] : panel.preloadMap()) handles.push_back(handle.get());
  // A path already in the map keeps its handle; equal pointers show that nothing was loaded anew.
  // The map fills at once while the loading itself ends later, hence the wait at the end.
  panel.Preload();
  std::vector<const Vantor::ManagedResource*> again;
  for (const auto& [path, handle] : panel.preloadMap()) again.push_back(handle.get());
  EXPECT_EQ(again, handles);
  EXPECT_TRUE(panel.preloadMap().count(Row(Vantor::CardSkillSet::DeckPassiveShort)));
  ASSERT_TRUE(w.host.RunUntil(
      [&] {
        for (const auto& [path, handle] : panel.preloadMap())
          if (!handle->IsLoadingDone()) return false;
        return true;
      },
      kPageFrames));
}

}  // namespace
