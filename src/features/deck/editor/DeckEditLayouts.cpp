/*
 * Builds the deck editor's screen, its card list page and its list cell in code, and registers the
 * three builders under their prefab paths. The builders create nodes, add components and store
 * references in the view's fields, so that the views find their parts already wired. DeckEditCell
 * is shared: the list item and the deck cell template differ only in size and face scale.
 * TriggerStatesAnimator supplies the small state machines that the cell, the page and the deck
 * area use. Positions are fixed numbers on a 720-unit-wide screen, and neighbouring rows depend on
 * one another's sizes.
 */
#include "features/deck/editor/DeckEditLayouts.h"

#include <algorithm>
#include <string>
#include <utility>

#include "assets/PathUtility.h"
#include "cards/DeckDetailWidgets.h"
#include "features/deck/card/DeckEditCardListFilterViewItem.h"
#include "features/deck/detail/CardDetailLayoutParts.h"
#include "features/deck/editor/DeckEditCardListPresenter.h"
#include "features/deck/editor/DeckEditView.h"
#include "ui/common/StandInFrames.h"
#include "ui/layouts/ReadableLayouts.h"
#include "platform/engine/anim/AnimationClip.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/anim/AnimatorController.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/LayerMask.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Layout.h"
#include "platform/engine/ui/gesture/Gesture.h"
#include "ui/layouts/WindowLayouts.h"

namespace Vantor {

namespace {

using namespace detail_layouts;

constexpr float kEditCellClipSeconds = 0.2f;
constexpr float kEditPageClipSeconds = 0.25f;

// The portrait screen: 720 units wide. The header item strip (dust, gold, crystals) lies over 120..200 from the
// top, so the editor's own rows sit above and below it.
constexpr float kEditScreenWidth = 720;

// A card list cell holds its face (display type 04, 205 x 287) scaled down to four cells across the screen; a deck
// cell its face (type 05, 190 x 266) at a size that leaves five of them in view.
const eng::Vector2 kEditCellSize{160, 224};
// About 0.78, which also brings the height from 287 to 224, so the face fills the cell in both
// directions.
constexpr float kEditListFaceScale = 160.0f / 205.0f;
// Five cells and the four gaps of 8 between them take 5 * 130 + 4 * 8 = 682 of the deck area's 700
// units.
const eng::Vector2 kEditDeckCellSize{130, 182};
// About 0.684, which takes the height from 266 to 182, the height of the deck cell.
constexpr float kEditDeckFaceScale = 130.0f / 190.0f;

const eng::Color kEditGroundColor(0.09f, 0.1f, 0.15f, 1);
const eng::Color kEditRowColor(0.15f, 0.17f, 0.24f, 1);
const eng::Color kEditMarkColor(0, 0, 0, 0.6f);

using eng::ui::TextAnchor;

// Builds a mark switched off, as SetupCardNumArea decides when it shows. Pass null for `text` when
// the mark carries no words; otherwise the new label is stored there for the cell to fill.
eng::SceneObject& EditMark(eng::PrefabNode parent, std::string name, eng::Anchor anchor, eng::Vector2 position,
                           eng::Vector2 size, eng::Ref<eng::ui::Text>* text) {
  eng::PrefabNode node = parent.Child(std::move(name));
  node.Rect(anchor, position, size).Active(false);
  // A dark shade: the cover dims a card whose copies are all in the deck (white, it hid the card), and the marks'
  // light words read on it.
  auto& shade = node.Add<eng::ui::Image>();
  // Marks lie over the cell, so they must let touches through to its button and drag gesture.
  shade.raycastTarget = false;
  shade.SetSprite(BuiltInStandInSprite(kPlainSprite));
  shade.SetColor(kEditMarkColor);
  if (text) *text = &Label(node, "Text", eng::Anchor::StretchAll, {0, 0}, {0, 0});
  return node.object();
}

void BuildEditCardListItem(eng::PrefabBuilder& b) {
  eng::PrefabNode root = b.Root(DeckEditCardPresenter::kViewAsset);
  // Takes the size of whatever it is placed under, which suits the 160 x 224 card anchors of the
  // list page; the face scale is chosen for that size.
  root.Rect(eng::Anchor::StretchAll);
  layouts::DeckEditCell(root, kEditListFaceScale);
}

void BuildEditCardList(eng::PrefabBuilder& b) {
  eng::PrefabNode root = b.Root(DeckEditCardListPresenter::kViewAsset);
  root.Rect(eng::Anchor::StretchAll);
  root.Add<eng::ui::CanvasGroup>();
  // LeftIn and RightIn end in Wait, Prev and Next end in Close, and both of those hold because
  // they name themselves as their successor. LoadComplete has no entry and so returns to Idle.
  root.Add<eng::anim::Animator>().SetController(layouts::TriggerStatesAnimator(
      "DeckEditCardList", {"LeftIn", "RightIn", "LoadComplete", "Prev", "Next"},
      {{"LeftIn", "Wait"}, {"RightIn", "Wait"}, {"Wait", "Wait"}, {"Prev", "Close"}, {"Next", "Close"},
       {"Close", "Close"}},
      kEditPageClipSeconds));
  auto& front = root.Add<DeckEditCardListAnimation>();
  auto& view = root.Add<DeckEditCardListView>();
  view.m_Animator = &front;
  // Four to a row and two rows, each cell apart from the next.
  for (int i = 0; i < DeckEditCardListPresenter::displayItemMax; ++i) {
    // Cell 0 sits at (-255, 121), cell 3 at (255, 121) and cell 4 at (-255, -121). Steps of 170
    // and 242 leave gaps of 10 and 18 between cells of 160 x 224.
    const eng::Vector2 at{-255.0f + 170.0f * static_cast<float>(i % 4), 121.0f - 242.0f * static_cast<float>(i / 4)};
    // Sleeve and card anchors share a position and are appended in step, so one index finds both.
    // The sleeve comes first in the hierarchy, which puts it behind the card.
    eng::PrefabNode sleeve = Area(root, "SleeveAnchor" + std::to_string(i + 1), eng::Anchor::MiddleCenter, at, kEditCellSize);
    view.m_cardSleeveAnchors.emplace_back(&sleeve.transform());
    eng::PrefabNode card = Area(root, "CardAnchor" + std::to_string(i + 1), eng::Anchor::MiddleCenter, at, kEditCellSize);
    view.m_cardAnchors.emplace_back(&card.transform());
  }
  eng::PrefabNode none = Area(root, "NoItem", eng::Anchor::StretchAll, {0, 0}, {0, 0});
  // Starts hidden, so an empty-list message does not flash up before the list's content is known.
  none.Active(false);
  auto& noItem = none.Add<ScrollViewNoItem>();
  noItem.m_NoItemText = &Label(none, "Text", eng::Anchor::MiddleCenter, {0, 0}, {600, 60});
  noItem.m_NoItemText->SetFontSize(22);
  noItem.m_NoItemText->SetAlignment(TextAnchor::MiddleCenter);
  view.m_NoItem = &noItem;
}

// The selected card's panel: over the card list, on a ground of its own, with its close button.
DeckEditCardDetaillViewItem& BuildEditCardPanel(eng::PrefabNode parent, DeckEditView& view) {
  // Position and size equal those of CardListArea in BuildDeckEdit, so the panel covers the list
  // exactly; change the two together.
  eng::PrefabNode root = Area(parent, "DeckEditCardDetaillViewItem", eng::Anchor::TopCenter, {0, -900}, {700, 500});
  root.Add<eng::ui::Image>().SetColor(kEditRowColor);
  auto& panel = root.Add<DeckEditCardDetaillViewItem>();
  // Full size for display type 04, so the face needs no scaling here. Centred at (122, -163), it
  // leaves a margin of about 20 units to the panel's left and top edges.
  eng::PrefabNode image = Area(root, "DeckEditCardDetailCardViewItem", eng::Anchor::TopLeft, {122, -163}, {205, 287});
  auto& imageItem = image.Add<DeckEditCardDetailCardViewItem>();
  imageItem.m_cardAnchor = &Area(image, "CardAnchor", eng::Anchor::StretchAll, {0, 0}, {0, 0}).transform();
  panel.m_deckEditCardDetailCardViewItem = &imageItem;
  panel.m_CardName = &layouts::ReadableText(root, "CardName", eng::Anchor::TopLeft, {445, -40}, {330, 40}, 24,
                                          TextAnchor::MiddleLeft);
  // The right-hand column runs from 245 to 685 within the panel's 700. Inside this row the title
  // takes 0 to 100 and the text 110 to 440.
  eng::PrefabNode tribe = Area(root, "CardTribe", eng::Anchor::TopLeft, {465, -85}, {440, 32});
  panel.m_cardTribeObj = &tribe.object();
  panel.m_cardTribeTitle =
      &layouts::ReadableText(tribe, "CardTribeTitle", eng::Anchor::MiddleLeft, {50, 0}, {100, 32}, 18, TextAnchor::MiddleLeft);
  panel.m_cardTribeText =
      &layouts::ReadableText(tribe, "CardTribeText", eng::Anchor::MiddleRight, {-165, 0}, {330, 32}, 18, TextAnchor::MiddleLeft);
  eng::PrefabNode skills = Area(root, "SkillArea", eng::Anchor::TopLeft, {465, -220}, {440, 220});
  // Stacks whatever is placed under the area, so skill entries need no positions of their own.
  skills.Add<eng::ui::VerticalLayoutGroup>();
  panel.m_SkillArea = &skills.transform();
  // Reaches from 5 to 155 units above the panel's foot, which is 345 below its top; the skill area
  // ends at 330, so the two stay 15 apart.
  eng::PrefabNode craft = Area(root, "DeckEditCardDetailCardGenerateViewItem", eng::Anchor::BottomCenter, {0, 80}, {360, 150});
  auto& craftItem = craft.Add<DeckEditCardDetailCardGenerateViewItem>();
  craftItem.m_soulLabelText = &layouts::ReadableText(craft, "SoulLabel", eng::Anchor::TopLeft, {90, -20}, {180, 30}, 18,
                                                   TextAnchor::MiddleLeft);
  craftItem.m_soulNumLabelText = &layouts::ReadableText(craft, "SoulNumLabel", eng::Anchor::TopRight, {-90, -20},
                                                      {180, 30}, 18, TextAnchor::MiddleRight);
  // The two anchors share the 360 width: this one covers 5 to 175 and the other 185 to 355.
  craftItem.m_generateCardAnchor = &Area(craft, "GenerateCardAnchor", eng::Anchor::BottomLeft, {90, 50}, {170, 80}).transform();
  craftItem.m_disassemblyCardAnchor =
      &Area(craft, "DisassemblyCardAnchor", eng::Anchor::BottomRight, {-90, 50}, {170, 80}).transform();
  panel.m_DeckEditCardDetailCardGenerateViewItem = &craftItem;
  // Inside the panel, so it shows and hides with it.
  layouts::StyleLabelledButton(Button(root, "ReleaseAreaButton", eng::Anchor::TopRight, {-55, -35}, {100, 56}, view,
                                      &DeckEditView::OnPressReleaseArea),
                               "Common_Close");
  return panel;
}

// A caption and the number written beside it, on one line.
eng::ui::Text& EditCount(eng::PrefabNode parent, const std::string& name, const char* phrase, float y) {
  // The caption covers 10 to 120 and the number 120 to 190. The number is right-aligned, so its
  // digits end at the same edge whatever their count.
  layouts::ReadableText(parent, name + "Caption", eng::Anchor::TopLeft, {65, y}, {110, 28}, 18, TextAnchor::MiddleLeft,
                      phrase);
  return layouts::ReadableText(parent, name, eng::Anchor::TopLeft, {155, y}, {70, 28}, 18, TextAnchor::MiddleRight);
}

// The press handler is a member of DeckEditView, so the view has to exist before any button is
// built.
CommonButtonViewItem& EditButton(eng::PrefabNode parent, const char* name, eng::Anchor anchor, eng::Vector2 position,
                                 eng::Vector2 size, DeckEditView& view, void (DeckEditView::*press)(),
                                 const std::string& phrase) {
  return layouts::StyleLabelledButton(Button(parent, name, anchor, position, size, view, press), phrase);
}

void BuildDeckEdit(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, "UIDeck_Edit");
  root.Add<eng::anim::Animator>().SetController(layouts::StandardWindowAnimator());
  // Added ahead of the rest because the buttons bind to it and the parts built below are stored in
  // its fields.
  auto& view = root.Add<DeckEditView>();
  // Opens over the deck list: its own opaque ground, taking the taps that would reach the list.
  layouts::Ground(root, "Ground", kEditGroundColor, true);

  // The top row, above the header item strip: leave, the deck's name and factions, rename, factions, help.
  EditButton(root, "EditDiscardButton", eng::Anchor::TopLeft, {60, -60}, {100, 64}, view,
             &DeckEditView::OnPressEditDiscard, "Common_Back");
  view.m_DeckName = &layouts::ReadableText(root, "DeckName", eng::Anchor::TopLeft, {230, -35}, {220, 36}, 22,
                                         TextAnchor::MiddleLeft);
  view.m_OrgViewItem = &layouts::BuildOrgEmblems(Area(root, "Org", eng::Anchor::TopLeft, {220, -88}, {200, 64}));
  // The emblems get a fixed rect and are shrunk to 140 x 45 units. That ends them about 110 from
  // the top, clear of the item strip that starts at 120.
  eng::PrefabNode(view.m_OrgViewItem->sceneObject()).Rect(eng::Anchor::MiddleCenter, {0, 0}, {200, 64}).LocalScale({0.7f, 0.7f, 1});
  EditButton(root, "NameEditButton", eng::Anchor::TopLeft, {400, -60}, {100, 64}, view, &DeckEditView::OnPressNameEdit,
             "DeckEdit_ButtonNameEdit");
  EditButton(root, "ChangeInfluenceButton", eng::Anchor::TopLeft, {520, -60}, {120, 64}, view,
             &DeckEditView::OnPressChangeInfluence, "DeckEdit_ButtonChangeInfluence");
  EditButton(root, "SubTutorialButton", eng::Anchor::TopRight, {-40, -60}, {70, 64}, view,
             &DeckEditView::OnPressSubTutorial, "Common_Help");

  // Under the strip: the counts with their captions and the expansions used on the left, the cost curve on the right.
  eng::PrefabNode header = Area(root, "Header", eng::Anchor::StretchTop, {0, -275}, {0, 150});
  // The blocks are stacked by hand from the top: header 200 to 350, deck area 355 to 555, filter
  // bar 565 to 635, card list 650 to 1150. Making one taller means moving those below it.
  layouts::Ground(header, "HeaderGround", kEditRowColor);
  // The count rows step down by 28, which is also their height, so they touch without overlapping.
  view.m_CardNum = &EditCount(header, "CardNum", "DeckEdit_CardNum", -20);
  // Starts at 190, where the right-aligned card count ends, so the count and its maximum read as a
  // pair.
  view.m_CardNumMax = &layouts::ReadableText(header, "CardNumMax", eng::Anchor::TopLeft, {225, -20}, {70, 28}, 18,
                                           TextAnchor::MiddleLeft);
  view.m_MinionNum = &EditCount(header, "MinionNum", "Card_Type_Minion", -48);
  view.m_SpellNum = &EditCount(header, "SpellNum", "Card_Type_Spell", -76);
  view.m_RericNum = &EditCount(header, "RericNum", "Card_Type_Relic", -104);
  view.m_UseExpansionImages =
      &layouts::BuildExpansionStrip(Area(header, "UseExpansion", eng::Anchor::TopLeft, {140, -134}, {260, 26}), 6);
  eng::PrefabNode(view.m_UseExpansionImages->sceneObject()).LocalScale({0.45f, 0.45f, 1});
  view.m_CostGraf = &layouts::BuildCostGauge(Area(header, "CostGraf", eng::Anchor::TopRight, {-210, -75}, {410, 140}));
  // Makes the gauge fill the area created for it, whatever rect it was built with.
  eng::PrefabNode(view.m_CostGraf->sceneObject()).Rect(eng::Anchor::StretchAll);

  // The deck area: a horizontal scroll of cells, covered by the collider a dragged card is tested against.
  eng::PrefabNode area = Area(root, "DeckCardArea", eng::Anchor::StretchTop, {0, -455}, {-20, 200});
  // With no successors given, both triggers play once and fall back to Idle.
  area.Add<eng::anim::Animator>().SetController(layouts::TriggerStatesAnimator(
      "DeckCardArea", {"DeckArea_In", "CardArea_In"}, {}, kEditCellClipSeconds));
  view.m_DeckCardAreaAnimation = &area.Add<DeckCardAreaAnimation>();
  eng::PrefabNode scrollNode = Area(area, "DeckScrollRect", eng::Anchor::StretchAll, {0, 0}, {0, 0});
  // Its ground is a part of its own, so that it draws as a plain ground (and takes the drags), not as a box naming
  // the scroll.
  layouts::Ground(scrollNode, "DeckScrollGround", kEditRowColor, true);
  auto& scroll = scrollNode.Add<DeckScrollRect>();
  // Sideways movement scrolls the deck, while an upright start is what
  // DeckEditCardView::TransformStart accepts as a card drag.
  scroll.vertical = false;
  eng::PrefabNode viewport = Area(scrollNode, "Viewport", eng::Anchor::StretchAll, {0, 0}, {0, 0});
  viewport.Pivot({0, 1});
  // Clips the row to the deck area; without it, cells scrolled past the edge would be drawn over
  // the rest of the screen.
  viewport.Add<eng::ui::RectMask2D>();
  eng::PrefabNode content = viewport.Child("Content");
  // The pivot on the left edge makes the content grow to the right as cells are added, so the
  // first cell keeps its place.
  content.Rect(eng::Anchor::StretchLeft, {0, 0}, {0, 0}).Pivot({0, 0.5f});
  auto& row = content.Add<eng::ui::HorizontalLayoutGroup>();
  row.spacing = 8;
  // The content's width follows the row. Five cells need 682 units and fit into 700; a sixth makes
  // it 820, and there is something to scroll.
  content.Add<eng::ui::ContentSizeFitter>().horizontalFit = eng::ui::ContentSizeFitter::FitMode::PreferredSize;
  scroll.content = &content.rect();
  scroll.viewport = &viewport.rect();
  view.m_DeckScrollRect = &scroll;
  view.m_DeckContentAnchor = &content.transform();
  eng::PrefabNode drop = Area(area, "DeckCardListArea", eng::Anchor::StretchAll, {0, 0}, {0, 0});
  // Uses the cell's own constants because Transformed casts its ray on this layer and accepts only
  // this tag. With either one different, a dropped card would never count as inside the deck.
  drop.Layer(eng::physics::LayerMask::NameToLayer(DeckEditCardView::kDeckAreaLayer)).Tag(DeckEditCardView::kDeckAreaTag);
  // The collider does not stretch with its rect, so its size repeats the area's by hand: 720 - 20
  // = 700 wide and 200 high. If the area is resized without it, the drop zone no longer matches
  // what the player sees.
  drop.Add<eng::physics::BoxCollider>().size = {kEditScreenWidth - 20, 200, 1};
  eng::PrefabNode cell = Area(root, "DeckCardPrefab", eng::Anchor::MiddleCenter, {0, 0}, kEditDeckCellSize);
  // The row takes its width from preferred widths, so the cell has to state its own.
  cell.Add<eng::ui::LayoutElement>().preferredWidth = kEditDeckCellSize.x;
  layouts::DeckEditCell(cell, kEditDeckFaceScale);
  // This is a template, kept off so that it is not seen in the middle of the screen. A cell is
  // switched on by DeckEditCardView::Setup.
  cell.Active(false);
  view.m_DeckCardPrefab = &cell.object();
  view.m_ContentsArea = &Area(root, "ContentsArea", eng::Anchor::StretchAll, {0, 0}, {0, 0}).transform();

  // The filter bar, the card list page under the flick area, and the page controls in the bottom row.
  view.m_DeckEditCardListFilterViewItem = &layouts::DeckEditCardListFilterBar(
      Area(root, "DeckEditCardListFilterViewItem", eng::Anchor::TopCenter, {0, -600}, {700, 70}));
  eng::PrefabNode listArea = Area(root, "CardListArea", eng::Anchor::TopCenter, {0, -900}, {700, 500});
  // The ground takes touches, which gives the flick gesture on this area a surface also in the
  // gaps between cards.
  layouts::Ground(listArea, "CardListGround", kEditRowColor, true);
  view.m_FlickGesture = &listArea.Add<kit::gesture::FlickGesture>();
  view.m_CardListAnchor = &Area(listArea, "CardListAnchor", eng::Anchor::StretchAll, {0, 0}, {0, 0}).transform();
  // The page controls fill 10 to 300 from the left without overlap: previous 10 to 90, current
  // page 100 to 150, slash 150 to 170, last page 170 to 220, next 220 to 300.
  view.m_PrevObj = &EditButton(root, "PrevButton", eng::Anchor::BottomLeft, {50, 60}, {80, 64}, view,
                               &DeckEditView::OnPressPrev, "DeckEdit_PagePrev").sceneObject();
  view.m_CurrentPageText = &layouts::ReadableText(root, "CurrentPageText", eng::Anchor::BottomLeft, {125, 60}, {50, 40},
                                                22, TextAnchor::MiddleRight);
  layouts::ReadableText(root, "PageSlash", eng::Anchor::BottomLeft, {160, 60}, {20, 40}, 22, TextAnchor::MiddleCenter)
      .SetText("/");
  view.m_MaxPageText = &layouts::ReadableText(root, "MaxPageText", eng::Anchor::BottomLeft, {195, 60}, {50, 40}, 22,
                                            TextAnchor::MiddleLeft);
  view.m_NextObj = &EditButton(root, "NextButton", eng::Anchor::BottomLeft, {260, 60}, {80, 64}, view,
                               &DeckEditView::OnPressNext, "DeckEdit_PageNext").sceneObject();

  // The editor's buttons, side by side at the right of the bottom row; the save button's label comes with the deck.
  EditButton(root, "ConfirmButton", eng::Anchor::BottomRight, {-350, 60}, {130, 64}, view, &DeckEditView::OnPressConfirm,
             "DeckSelect_Detail_ButtonCheck");
  // At a width of 720 the three buttons cover 305 to 435, 445 to 585 and 595 to 705. The first
  // begins only 5 units after the next-page button ends, so there is no room to widen one without
  // moving others.
  EditButton(root, "AutoEditButton", eng::Anchor::BottomRight, {-205, 60}, {140, 64}, view,
             &DeckEditView::OnPressAutoEdit, "DeckEdit_AutoEdit_Title");
  view.m_StorageButton = &EditButton(root, "SaveButton", eng::Anchor::BottomRight, {-70, 60}, {110, 64}, view,
                                     &DeckEditView::OnPressSaveDeck, {});

  // Built last, so the panel lies above the card list that it covers.
  view.m_DeckEditCardDetaillViewItem = &BuildEditCardPanel(root, view);
}

}  // namespace

namespace layouts {

// Builds a controller in which each trigger starts the state of the same name from anywhere.
// `after` names the state that follows once a clip ends: no entry means Idle, and a state that
// names itself holds. A successor must be Idle, a trigger or a key of `after`, because a name that
// appears only as a value gets no state; that is why the card list page lists Close with itself.
std::shared_ptr<eng::anim::AnimatorController> TriggerStatesAnimator(const std::string& name,
                                                                     const std::vector<std::string>& triggers,
                                                                     const std::map<std::string, std::string>& after,
                                                                     float seconds) {
  using eng::anim::AnimationClip;
  using eng::anim::AnimatorConditionMode;
  using eng::anim::AnimatorControllerParameterType;
  auto controller = eng::anim::AnimatorController::Create(name);
  auto& layer = controller->baseLayer();
  layer.AddState("Idle", AnimationClip::Create(name + "Idle", seconds));
  // The controller rests here until a trigger fires, and states without a successor come back
  // here.
  layer.defaultState = "Idle";
  // Adds the states reached only by succession, such as Wait and Close. Triggers and Idle are
  // skipped because they get their states elsewhere, and adding them here would make duplicates.
  for (const auto& [state, next] : after)
    if (state != "Idle" && std::find(triggers.begin(), triggers.end(), state) == triggers.end())
      layer.AddState(state, AnimationClip::Create(name + state, seconds));
  for (const std::string& trigger : triggers) {
    controller->AddParameter(trigger, AnimatorControllerParameterType::Trigger);
    layer.AddState(trigger, AnimationClip::Create(name + trigger, seconds));
    // The transition starts from any state, so a trigger can cut into a clip that is still
    // playing.
    layer.AddAnyStateTransition(trigger).When(AnimatorConditionMode::If, trigger);
  }
  // Collects each state name once, triggers first, so that no state receives two exit transitions.
  std::vector<std::string> states = triggers;
  for (const auto& [state, next] : after)
    if (std::find(states.begin(), states.end(), state) == states.end()) states.push_back(state);
  for (const std::string& state : states) {
    auto it = after.find(state);
    const std::string next = it == after.end() ? "Idle" : it->second;
    // Exit time 1 is the end of the clip, so the change comes after `seconds`. A state that
    // follows itself gets no transition and stays until a trigger fires.
    if (next != state) layer.AddTransition(state, next).ExitTime(1.0f);
  }
  return controller;
}

DeckEditCardView& DeckEditCell(eng::PrefabNode node, float faceScale) {
  // DeckEditCardView::IgnoreRaycast finds this group on a copied cell and turns off its input.
  node.Add<eng::ui::CanvasGroup>();
  node.Add<eng::ui::Image>();
  // SelectOn keeps its pose until another trigger; SelectOff, In and Out return to Idle after
  // their clip.
  node.Add<eng::anim::Animator>().SetController(TriggerStatesAnimator(
      "DeckEditCard", {"SelectOn", "SelectOff", "In", "Out"}, {{"SelectOn", "SelectOn"}}, kEditCellClipSeconds));
  // The front has to sit on the same node as the animator, because it finds it with GetComponent.
  auto& front = node.Add<DeckCardAnimation>();
  auto& cell = node.Add<DeckEditCardView>();
  cell.m_Animator = &front;
  node.Add<eng::ui::Button>().onClick.AddPersistentListener(cell, &DeckEditCardView::OnPressCard);
  // The gesture reaches only the methods that re-raise it; nothing is dragged until SetDragEvent
  // connects the handlers to those events.
  auto& drag = node.Add<kit::gesture::TransformGesture>();
  drag.transformStarted.AddPersistentListener(cell, &DeckEditCardView::OnTransformStart);
  drag.transformed.AddPersistentListener(cell, &DeckEditCardView::OnTransform);
  drag.transformCompleted.AddPersistentListener(cell, &DeckEditCardView::OnTransformComplete);
  // The face keeps the size of its display type; the anchor scales it into the cell.
  eng::PrefabNode anchor = Area(node, "CardAnchor", eng::Anchor::StretchAll, {0, 0}, {0, 0});
  // With the list scale of 160 / 205, a face 205 wide comes out at 160, the width of the cell.
  anchor.LocalScale({faceScale, faceScale, 1});
  cell.m_CardAnchor = &anchor.transform();
  cell.m_BannedTypeObject = &EditMark(node, "BannedTypeObject", eng::Anchor::TopLeft, {30, -30}, {50, 50}, nullptr);
  // Over the art, clear of the name along the face's foot.
  cell.m_AddTypeObject =
      &EditMark(node, "AddTypeObject", eng::Anchor::MiddleCenter, {0, 0}, {120, 36}, &cell.m_AddTypeText);
  // Shares its place with AddTypeObject, which works because SetupCardNumArea never shows both at
  // once.
  cell.m_AddLimitTypeObject =
      &EditMark(node, "AddLimitTypeObject", eng::Anchor::MiddleCenter, {0, 0}, {120, 36}, &cell.m_AddLimitTypeText);
  // Stretched over the whole cell, so it fits both cell sizes without numbers of its own.
  cell.m_CardCover = &EditMark(node, "CardCover", eng::Anchor::StretchAll, {0, 0}, {0, 0}, nullptr);
  cell.m_HaveObjects.emplace_back(&EditMark(node, "HaveObject", eng::Anchor::TopRight, {-30, -30}, {40, 40}, nullptr));
  // Covers 50 to 90 below the top edge, directly under HaveObject at 10 to 50, so the two can show
  // together.
  cell.m_NotOrgObject = &EditMark(node, "NotOrgObject", eng::Anchor::TopRight, {-30, -70}, {40, 40}, nullptr);
  return cell;
}

}  // namespace layouts

// Stores the builders under their paths. A path that is already registered keeps its entry, so
// calling this again changes nothing and a layout registered earlier takes precedence.
void RegisterDeckEditLayouts(eng::PrefabRegistry& registry) {
  const std::string edit = PathUtility::GetUIPrefabPath("UIDeck_Edit");
  if (!registry.Contains(edit)) registry.Add(edit, BuildDeckEdit);
  const std::string item = PathUtility::GetUIPrefabPath(DeckEditCardPresenter::kViewAsset);
  if (!registry.Contains(item)) registry.Add(item, BuildEditCardListItem);
  // The list page is registered under the parts path, unlike the screen and the cell; a lookup has
  // to use the same path function.
  const std::string list = PathUtility::GetUIPrefabPartsPath(DeckEditCardListPresenter::kViewAsset);
  if (!registry.Contains(list)) registry.Add(list, BuildEditCardList);
}

}  // namespace Vantor
