/*
 * Builds the object trees of the area selector and of the two stage pages in code, and registers
 * their builders by path. A page builder makes a root, adds the view component, then creates the
 * children and stores their addresses in the view's fields, so the view needs no lookup by name.
 * Presses are bound to view methods while the tree is built, which is why the view is added before
 * its buttons. The register functions skip a path that already has a builder, so the first
 * registration wins and a repeated call changes nothing.
 */
#include "features/story/map/StageLayouts.h"

#include <string>

#include "assets/PathUtility.h"
#include "features/deck/detail/CardDetailLayoutParts.h"
#include "features/story/map/AreaSelectScrollView.h"
#include "features/story/map/AreaSelectView.h"
#include "features/story/map/MapSettings.h"
#include "features/story/map/ScenarioSelectPresenter.h"
#include "features/story/map/StageSelectPresenter.h"
#include "platform/engine/anim/AnimationClip.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/anim/AnimatorController.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "ui/layouts/ItemLayouts.h"
#include "ui/layouts/ReadableLayouts.h"
#include "ui/layouts/WindowLayouts.h"

namespace Vantor::layouts {

namespace {

using detail_layouts::Area;
using detail_layouts::Button;
using detail_layouts::Label;

// The rows fill the mission block: the fourth lies at -20 - 38 * 3 = -134 in a block 160 high. A
// fifth would lie at -172, below its edge, so a larger count needs a taller block or a smaller
// step.
constexpr int kStageMissionSlots = 4;
// The slots lie at 80, 40 and 0. A fourth at -40 would run into the special rule title at -60,
// since both rows are over 30 high.
constexpr int kStageEventSlots = 3;

// A stage cell's kind or state as a word on a coloured chip (the chip's ground a child of its own, so that the
// object the view shows or hides carries no image to stand in for missing art).
eng::SceneObject& StageChip(eng::PrefabNode parent, const std::string& name, eng::Anchor anchor, eng::Vector2 position,
                            eng::Color colour, const std::string& phrase) {
  // Hiding the returned node hides the ground and the word together. The ground is made first so
  // that the word is drawn over it.
  eng::PrefabNode node = Area(parent, name, anchor, position, {120, 40});
  layouts::Ground(node, "ChipGround", colour);
  layouts::ReadableText(node, "Word", eng::Anchor::StretchAll, {0, 0}, {0, 0}, 20, eng::ui::TextAnchor::MiddleCenter,
                        phrase);
  return node.object();
}

// A bare image mark, without a word or a sprite of its own from here. It takes no raycasts, so a
// press on it goes to whatever lies below.
eng::SceneObject& StageMark(eng::PrefabNode parent, const std::string& name, eng::Anchor anchor, eng::Vector2 position) {
  eng::PrefabNode node = Area(parent, name, anchor, position, {48, 48});
  node.Add<eng::ui::Image>().raycastTarget = false;
  return node.object();
}

// Builds a toggle row and wires its parts into the item. The item belongs to the new node, so
// callers keep its address and don't copy it.
CommonToggleViewItem& StageToggle(eng::PrefabNode parent, const std::string& name, eng::Vector2 position,
                                  eng::Vector2 size) {
  eng::PrefabNode node = Area(parent, name, eng::Anchor::TopLeft, position, size);
  auto& item = node.Add<CommonToggleViewItem>();
  item.m_Toggle = &node.Add<eng::ui::Toggle>();
  eng::PrefabNode tick = Area(node, "Tick", eng::Anchor::MiddleLeft, {16, 0}, {28, 28});
  tick.Add<eng::ui::Image>().raycastTarget = false;
  item.m_ActiveObject = &tick.object();
  // The label starts past the tick and is narrower than the row to make room for it: a row 360
  // wide gives a label 312 wide, placed at x = 40 + 180 = 220.
  item.m_Label = &Label(node, "Label", eng::Anchor::MiddleLeft, {40 + size.x / 2, 0}, {size.x - 48, size.y});
  return item;
}

// The stage cell: its pose along the strip comes from the "scroll" clip of its animator.
void BuildStageCell(eng::PrefabNode cellNode, UI::AreaSelectScrollView& carousel) {
  // The cell is a template for the carousel to copy, so it stays inactive. Left active, it would
  // show as one more card in the middle of the strip.
  cellNode.Rect(eng::Anchor::MiddleCenter, {0, 0}, {420, 560}).Active(false);
  auto& cell = cellNode.Add<UI::AreaSelectScrollCell>();
  // A dark card under the stage's light name and missions.
  cellNode.Add<eng::ui::Image>().SetColor(layouts::kRowColor);
  // The whole card is the button. Its own image keeps taking raycasts, unlike the picture laid
  // over it, so that there is an area to press.
  cellNode.Add<eng::ui::Button>().onClick.AddPersistentListener(cell, &UI::AreaSelectScrollCell::OnPressCell);
  auto controller = eng::anim::AnimatorController::Create("AreaStageCell");
  // State and clip both take their name from the cell's own trigger field, so changing the name
  // there changes both and they can't drift apart.
  controller->baseLayer().AddState(cell.m_ScrollTrigger, eng::anim::AnimationClip::Create(cell.m_ScrollTrigger, 1.0f));
  auto& animator = cellNode.Add<eng::anim::Animator>();
  animator.SetController(controller);
  cell.m_Animator = &animator;
  cell.m_MainText = &layouts::ReadableText(cellNode, "MainText", eng::Anchor::TopCenter, {0, -90}, {380, 48}, 28,
                                           eng::ui::TextAnchor::MiddleCenter);
  cell.m_SubText = &layouts::ReadableText(cellNode, "SubText", eng::Anchor::TopCenter, {0, -136}, {380, 40}, 20,
                                          eng::ui::TextAnchor::MiddleCenter);
  // The area's picture fills the card between the stage's lines and its missions; a reward card turns over it.
  eng::PrefabNode picture = Area(cellNode, "AreaImage", eng::Anchor::TopCenter, {0, -270}, {380, 200});
  auto& art = picture.Add<eng::ui::Image>();
  // Presses on the picture must fall through to the button of the card, so the picture takes no
  // raycasts.
  art.raycastTarget = false;
  cell.m_AreaImage.m_Image = &art;
  eng::PrefabNode turn = Area(cellNode, "CardTransform", eng::Anchor::MiddleCenter, {0, 20}, {220, 300});
  turn.LocalScale({1, 1, 1});
  cell.m_CardTransform = &turn.transform();
  auto& fade = turn.Add<eng::ui::CanvasGroup>();
  // The card node is in place from the start but fully transparent, so the area picture shows
  // until the fade is raised.
  fade.alpha = 0;
  cell.m_CardFade = &fade;
  // The anchor is a child of the turning, fading node, so a card placed under it turns and fades
  // with it.
  cell.m_CardAnchor = &Area(turn, "CardAnchor", eng::Anchor::StretchAll, {0, 0}, {0, 0}).transform();
  eng::PrefabNode missions = Area(cellNode, "MissionObject", eng::Anchor::BottomCenter, {0, 110}, {380, 160});
  cell.m_MissionObject = &missions.object();
  // Filled from the top down, so index i in m_Missions is the i-th row on the card. The rows are
  // 34 high at steps of 38, which leaves a gap of 4.
  for (int i = 0; i < kStageMissionSlots; ++i)
    cell.m_Missions.emplace_back(&StageToggle(missions, "Mission" + std::to_string(i), {190, -20.0f - 38 * i}, {360, 34}));
  // The four chips share two spots: battle and talk at the top left, new and cleared at the top
  // right. Nothing here hides any of them, so the cell has to show at most one of each pair, or
  // the one built later covers the other.
  cell.m_BattleStageObject =
      &StageChip(cellNode, "BattleStage", eng::Anchor::TopLeft, {76, -32}, eng::Color(0.62f, 0.2f, 0.18f, 1), "World_StageKindBattle");
  cell.m_TalkStageObejct =
      &StageChip(cellNode, "TalkStage", eng::Anchor::TopLeft, {76, -32}, eng::Color(0.2f, 0.4f, 0.62f, 1), "World_StageKindStory");
  cell.m_NewIcon =
      &StageChip(cellNode, "NewIcon", eng::Anchor::TopRight, {-76, -32}, eng::Color(0.6f, 0.36f, 0.05f, 1), "World_StageNew");
  cell.m_ClearIcon =
      &StageChip(cellNode, "ClearIcon", eng::Anchor::TopRight, {-76, -32}, eng::Color(0.2f, 0.5f, 0.28f, 1), "World_StageCleared");
  // The carousel holds a plain pointer to the template, which stays a child of the strip and so
  // must not be removed while the carousel still makes cells from it.
  carousel.m_CellPrefab = &cellNode.object();
}

// Works from the outside in: the view has to exist before the carousel and the buttons, because
// their listeners are bound to it by reference.
void BuildAreaSelectorRoot(eng::PrefabBuilder& b) {
  eng::PrefabNode root = WindowRoot(b, "UIAreaSelector");
  root.Add<eng::anim::Animator>().SetController(StandardWindowAnimator());
  auto& view = root.Add<UI::AreaSelectView>();
  // The area's name, its line and the battles cleared under the header's bar, above the stage cards.
  view.m_ChapterText = &layouts::ReadableText(root, "ChapterText", eng::Anchor::TopCenter, {0, -250}, {680, 50}, 32,
                                              eng::ui::TextAnchor::MiddleCenter);
  view.m_SubTitle = &layouts::ReadableText(root, "SubTitle", eng::Anchor::TopCenter, {0, -300}, {680, 40}, 22,
                                           eng::ui::TextAnchor::MiddleCenter);
  view.m_BattleCount = &layouts::ReadableText(root, "BattleCount", eng::Anchor::TopCenter, {0, -340}, {680, 36}, 20,
                                              eng::ui::TextAnchor::MiddleCenter);

  eng::PrefabNode strip = Area(root, "StageSelectScrollView", eng::Anchor::MiddleCenter, {0, -40}, {1200, 600});
  auto& scroller = strip.Add<kit::scroll::Scroller>();
  auto& carousel = strip.Add<UI::AreaSelectScrollView>();
  // Both values are shares of the strip's length. With the offset at 0.5 the current cell sits in
  // the middle, and the interval of 0.25 puts its neighbours at 0.25 and 0.75 and the next ones at
  // the ends, 0 and 1.
  carousel.cellInterval = 0.25f;
  carousel.scrollOffset = 0.5f;
  carousel.m_Scroller = &scroller;
  // The carousel has no pointer to the view. A selected stage, an active stage and a request for
  // card details reach the view through these three events.
  carousel.m_OnSelectStage.AddPersistentListener(view, &UI::AreaSelectView::OnSelectStage);
  carousel.m_OnActiveStage.AddPersistentListener(view, &UI::AreaSelectView::OnActiveStage);
  carousel.m_OnPressCardDetail.AddPersistentListener(view, &UI::AreaSelectView::OnPressCardDetail);
  // The carousel is passed along because the cell builder stores the finished template in it.
  BuildStageCell(strip.Child("CellTemplate"), carousel);
  view.m_StageSelectScrollView = &carousel;

  // Both paging buttons hang under one stretched object, so the view can show or hide the pair
  // through m_SelectCursor alone.
  eng::PrefabNode cursor = Area(root, "SelectCursor", eng::Anchor::StretchAll, {0, 0}, {0, 0});
  view.m_SelectCursor = &cursor.object();
  Button(cursor, "PrevChapter", eng::Anchor::MiddleLeft, {60, 0}, {90, 120}, view, &UI::AreaSelectView::OnPressPrevChapter);
  Button(cursor, "NextChapter", eng::Anchor::MiddleRight, {-60, 0}, {90, 120}, view, &UI::AreaSelectView::OnPressNextChapter);

  eng::PrefabNode navi = Area(root, "NaviCharacter", eng::Anchor::BottomLeft, {200, 260}, {360, 480});
  auto& item = navi.Add<UI::NaviCharacterViewItem>();
  item.m_CharacterAnchor = &Area(navi, "CharacterAnchor", eng::Anchor::StretchAll, {0, 0}, {0, 0}).transform();
  item.m_CharacterName = &Label(navi, "CharacterName", eng::Anchor::BottomCenter, {0, 20}, {340, 40});
  // Here the card's transform and its anchor are siblings with the same rect, not parent and child
  // as in the stage cell, so moving or turning one leaves the other where it is.
  item.m_CardTransform = &Area(navi, "CardTransform", eng::Anchor::TopRight, {-60, -60}, {100, 140}).transform();
  item.m_CardAnchor = &Area(navi, "CardAnchor", eng::Anchor::TopRight, {-60, -60}, {100, 140}).transform();
  view.m_NaviCharacterViewItem = &item;

  // Button creates the button and binds the press, then StyleLabelledButton dresses it and passes
  // on the item that the view keeps.
  view.m_BackButton = &StyleLabelledButton(Button(root, "BackButton", eng::Anchor::TopLeft, {110, -80}, {180, 90}, view,
                                                  &UI::AreaSelectView::OnPressBack));
  view.m_LatestButton = &StyleLabelledButton(Button(root, "LatestButton", eng::Anchor::BottomRight, {-140, 60}, {240, 80},
                                                    view, &UI::AreaSelectView::OnPressLatest));
}

void BuildStoryDetail(eng::PrefabBuilder& b) {
  // The root is named by the presenter's asset constant, which also gives the path this builder is
  // registered under, so a new name has to be set in one place only.
  eng::PrefabNode root = WindowRoot(b, UI::StageSelectPresenter::kViewAsset);
  root.Add<eng::anim::Animator>().SetController(StandardWindowAnimator());
  auto& view = root.Add<UI::StageSelectView>();
  using V = UI::StageSelectView;
  // Only a place for the picture: no image is added here, and the view gets the transform to put
  // one under.
  view.m_EnemyImageAnchor = &Area(root, "EnemyImageAnchor", eng::Anchor::MiddleLeft, {260, 0}, {480, 720}).transform();
  view.m_StageIndex = &Label(root, "StageIndex", eng::Anchor::TopCenter, {0, -50}, {600, 44});
  view.m_StageName = &Label(root, "StageName", eng::Anchor::TopCenter, {0, -100}, {700, 48});
  view.m_StageRewardTitle = &Label(root, "StageRewardTitle", eng::Anchor::TopRight, {-220, -160}, {300, 36});
  eng::PrefabNode reward = Area(root, "RewardAnchor", eng::Anchor::TopRight, {-220, -280}, {180, 180});
  view.m_RewardViewItem = &CreateRewardItem(&reward.transform(), false);
  // Made after the reward so that it is drawn over it. It lies 100 to the right of the reward's
  // position and 60 above, at the upper right corner.
  view.m_RewardGetIcon = &StageMark(root, "RewardGetIcon", eng::Anchor::TopRight, {-120, -220});
  view.m_BattleEventTitle = &Label(root, "BattleEventTitle", eng::Anchor::MiddleRight, {-260, 120}, {440, 36});
  // Like the missions, the toggles are stored from the top down, so the index in
  // m_BattleEventToggles is the row on the page.
  for (int i = 0; i < kStageEventSlots; ++i) {
    eng::PrefabNode slot = Area(root, "BattleEvent" + std::to_string(i), eng::Anchor::MiddleRight,
                                {-260, 80.0f - 40 * i}, {440, 36});
    // StageToggle places from the top left corner, so 220 and -18, half of the slot's 440 by 36,
    // centre the toggle and make it cover the slot exactly.
    view.m_BattleEventToggles.emplace_back(&StageToggle(slot, "Toggle", {220, -18}, {440, 36}));
  }
  view.m_SpecialRuleTitle = &Label(root, "SpecialRuleTitle", eng::Anchor::MiddleRight, {-260, -60}, {440, 32});
  view.m_SpecialRule = &Label(root, "SpecialRule", eng::Anchor::MiddleRight, {-260, -92}, {440, 32});
  view.m_BannedCardListButton = &Button(root, "BannedCardListButton", eng::Anchor::MiddleRight, {-100, -60}, {160, 56},
                                        view, &V::OnPressBannedCard);
  view.m_VictoryConditionTitle = &Label(root, "VictoryConditionTitle", eng::Anchor::MiddleRight, {-260, -130}, {440, 32});
  view.m_VictoryCondition = &Label(root, "VictoryCondition", eng::Anchor::MiddleRight, {-260, -162}, {440, 32});
  view.m_DefeatConditionTitle = &Label(root, "DefeatConditionTitle", eng::Anchor::MiddleRight, {-260, -200}, {440, 32});
  view.m_DefeatCondition = &Label(root, "DefeatCondition", eng::Anchor::MiddleRight, {-260, -232}, {440, 32});
  eng::PrefabNode deck = Area(root, "DeckViewItem", eng::Anchor::BottomCenter, {0, 220}, {520, 120});
  auto& deckItem = deck.Add<BattleLobbyDeckViewItem>();
  deck.Add<eng::ui::Image>();
  // The whole deck panel acts as the button for looking at the deck, with the image as its area to
  // press. Changing the deck has a button of its own beside it.
  deck.Add<eng::ui::Button>().onClick.AddPersistentListener(view, &V::OnPressDeckCheck);
  deckItem.m_DeckName = &Label(deck, "DeckName", eng::Anchor::TopCenter, {0, -24}, {480, 40});
  deckItem.m_CardNum = &Label(deck, "CardNum", eng::Anchor::BottomLeft, {80, 30}, {140, 32});
  deckItem.m_CardNumMax = &Label(deck, "CardNumMax", eng::Anchor::BottomLeft, {200, 30}, {120, 32});
  deckItem.m_MinionNum = &Label(deck, "MinionNum", eng::Anchor::BottomRight, {-260, 30}, {100, 32});
  deckItem.m_SpellNum = &Label(deck, "SpellNum", eng::Anchor::BottomRight, {-160, 30}, {100, 32});
  deckItem.m_RelicNum = &Label(deck, "RelicNum", eng::Anchor::BottomRight, {-60, 30}, {100, 32});
  view.m_DeckViewItem = &deckItem;
  // The panel ends at 520 / 2 = 260 and this button begins at 340 - 160 / 2 = 260, so they just
  // touch. Widening either one makes them overlap, and the presses with them.
  view.m_EditDeckButton = &Button(root, "EditDeckButton", eng::Anchor::BottomCenter, {340, 220}, {160, 80}, view,
                                  &V::OnPressDeckSelect);
  // The view gets both the holder and the text inside it, so it can hide the whole row without
  // clearing the words.
  eng::PrefabNode notes = Area(root, "Notes", eng::Anchor::BottomCenter, {0, 140}, {600, 36});
  view.m_Notes = &notes.object();
  view.m_NotesText = &Label(notes, "NotesText", eng::Anchor::StretchAll, {0, 0}, {0, 0});
  view.m_StaminaText = &Label(root, "StaminaText", eng::Anchor::BottomRight, {-220, 140}, {360, 32});
  view.m_DecideButton = &Button(root, "DecideButton", eng::Anchor::BottomRight, {-180, 60}, {300, 90}, view,
                                &V::OnPressDecide);
  view.m_BackButton = &Button(root, "BackButton", eng::Anchor::TopLeft, {110, -60}, {180, 80}, view, &V::OnPressBack);
}

// A story stage's page on the portrait screen, over a ground of its own (the area's cards would show through):
// its section and name at the top, the stage's speaker on the left, the reward and the note on the right, the
// buttons captioned.
void BuildStoryScenario(eng::PrefabBuilder& b) {
  eng::PrefabNode root = WindowRoot(b, UI::ScenarioSelectPresenter::kViewAsset);
  root.Add<eng::anim::Animator>().SetController(StandardWindowAnimator());
  auto& view = root.Add<UI::ScenarioSelectView>();
  using V = UI::ScenarioSelectView;
  // Has to be the first child, because later ones are drawn over it. Made last, it would cover the
  // page.
  Ground(root, "Ground", kWindowColor, true);
  view.m_Section = &ReadableText(root, "Section", eng::Anchor::TopCenter, {0, -240}, {680, 40}, 22,
                                 eng::ui::TextAnchor::MiddleCenter);
  view.m_StageName = &ReadableText(root, "StageName", eng::Anchor::TopCenter, {0, -290}, {680, 50}, 32,
                                   eng::ui::TextAnchor::MiddleCenter);
  // The shadow sits behind the picture, a little off to the side.
  view.m_CharacterShadowAnchor =
      &Area(root, "CharacterShadowAnchor", eng::Anchor::MiddleCenter, {-150, -70}, {360, 540}).transform();
  // Made after the shadow so that it lies on top. Both rects are 360 by 540, with the shadow 20
  // further right and 20 lower, so only a rim shows at the right and lower edges.
  view.m_CharacterAnchor = &Area(root, "CharacterAnchor", eng::Anchor::MiddleCenter, {-170, -50}, {360, 540}).transform();
  // The picture's lower edge is at -50 - 270 = -320 and the name's upper edge at -350 + 20 = -330,
  // so a taller picture would run into the name.
  view.m_CharacterName = &ReadableText(root, "CharacterName", eng::Anchor::MiddleCenter, {-170, -350}, {340, 40}, 22,
                                       eng::ui::TextAnchor::MiddleCenter);
  view.m_RewardTitle = &ReadableText(root, "RewardTitle", eng::Anchor::MiddleCenter, {190, 130}, {300, 36}, 22,
                                     eng::ui::TextAnchor::MiddleCenter);
  eng::PrefabNode reward = Area(root, "RewardAnchor", eng::Anchor::MiddleCenter, {190, 20}, {140, 140});
  view.m_RewardViewItem = &CreateRewardItem(&reward.transform(), false);
  // Uses the colour and phrase of the cleared chip in the stage cell, so a finished stage looks
  // the same on both screens. A change to one should be made to the other.
  view.m_RewardGetIcon = &StageChip(root, "RewardGetIcon", eng::Anchor::MiddleCenter, {270, 76},
                                    eng::Color(0.2f, 0.5f, 0.28f, 1), "World_StageCleared");
  view.m_Notes = &ReadableText(root, "Notes", eng::Anchor::MiddleCenter, {190, -150}, {300, 80}, 20,
                               eng::ui::TextAnchor::MiddleCenter);
  view.m_DecideButton = &StyleLabelledButton(Button(root, "DecideButton", eng::Anchor::BottomRight, {-180, 70}, {300, 100},
                                                    view, &V::OnPressDecide));
  view.m_BackButton =
      &StyleLabelledButton(Button(root, "BackButton", eng::Anchor::TopLeft, {110, -80}, {180, 90}, view, &V::OnPressBack));
}

}  // namespace

void BuildAreaSelector(eng::PrefabBuilder& builder, const nlohmann::json&) { BuildAreaSelectorRoot(builder); }

void RegisterAreaSelectorLayout(eng::PrefabRegistry& registry, const std::string& assetName) {
  const std::string path = MapSettings::GetAreaSelectPrefabPath(assetName);
  // Area selectors differ by path but share one builder. Two asset names that lead to the same
  // path are registered once.
  if (!registry.Contains(path)) registry.Add(path, BuildAreaSelectorRoot);
}

void RegisterStageLayouts(eng::PrefabRegistry& registry) {
  // The lambda is needed because the registry calls a builder with one argument, while
  // BuildAreaSelector also takes the parameters.
  if (!registry.Contains("AreaSelector"))
    registry.Add("AreaSelector", [](eng::PrefabBuilder& b) { BuildAreaSelector(b, b.params()); });
  // StageSelectPresenter::Setup asks for this same path, so the registration has to come before
  // that screen is opened.
  const std::string detail = PathUtility::GetUIPrefabPath(UI::StageSelectPresenter::kViewAsset);
  if (!registry.Contains(detail)) registry.Add(detail, BuildStoryDetail);
  const std::string scenario = PathUtility::GetUIPrefabPath(UI::ScenarioSelectPresenter::kViewAsset);
  if (!registry.Contains(scenario)) registry.Add(scenario, BuildStoryScenario);
}

}  // namespace Vantor::layouts
