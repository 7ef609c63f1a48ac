#include "features/deck/editor/DeckEditLayouts.h"

#include <algorithm>
#include <string>
#include <utility>

#include "assets/PathUtility.h"
#include "features/deck/card/DeckEditCardListFilterViewItem.h"
#include "features/deck/decks/DeckDetailWidgets.h"
#include "features/deck/detail/CardDetailLayoutParts.h"
#include "features/deck/editor/DeckEditCardListPresenter.h"
#include "features/deck/editor/DeckEditView.h"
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
const eng::Vector2 kEditCellSize{150, 210};

eng::SceneObject& EditMark(eng::PrefabNode parent, std::string name, eng::Anchor anchor, eng::Vector2 position,
                           eng::Vector2 size, eng::Ref<eng::ui::Text>* text) {
  eng::PrefabNode node = parent.Child(std::move(name));
  node.Rect(anchor, position, size).Active(false);
  node.Add<eng::ui::Image>().raycastTarget = false;
  if (text) *text = &Label(node, "Text", eng::Anchor::StretchAll, {0, 0}, {0, 0});
  return node.object();
}

void BuildEditCardListItem(eng::PrefabBuilder& b) {
  eng::PrefabNode root = b.Root(DeckEditCardPresenter::kViewAsset);
  root.Rect(eng::Anchor::StretchAll);
  layouts::DeckEditCell(root);
}

void BuildEditCardList(eng::PrefabBuilder& b) {
  eng::PrefabNode root = b.Root(DeckEditCardListPresenter::kViewAsset);
  root.Rect(eng::Anchor::StretchAll);
  root.Add<eng::ui::CanvasGroup>();
  root.Add<eng::anim::Animator>().SetController(layouts::TriggerStatesAnimator(
      "DeckEditCardList", {"LeftIn", "RightIn", "LoadComplete", "Prev", "Next"},
      {{"LeftIn", "Wait"}, {"RightIn", "Wait"}, {"Wait", "Wait"}, {"Prev", "Close"}, {"Next", "Close"},
       {"Close", "Close"}},
      kEditPageClipSeconds));
  auto& front = root.Add<DeckEditCardListAnimation>();
  auto& view = root.Add<DeckEditCardListView>();
  view.m_Animator = &front;
  for (int i = 0; i < DeckEditCardListPresenter::displayItemMax; ++i) {
    const eng::Vector2 at{-240.0f + 160.0f * static_cast<float>(i % 4), 115.0f - 230.0f * static_cast<float>(i / 4)};
    eng::PrefabNode sleeve = Area(root, "SleeveAnchor" + std::to_string(i + 1), eng::Anchor::MiddleCenter, at, kEditCellSize);
    view.m_cardSleeveAnchors.emplace_back(&sleeve.transform());
    eng::PrefabNode card = Area(root, "CardAnchor" + std::to_string(i + 1), eng::Anchor::MiddleCenter, at, kEditCellSize);
    view.m_cardAnchors.emplace_back(&card.transform());
  }
  eng::PrefabNode none = Area(root, "NoItem", eng::Anchor::StretchAll, {0, 0}, {0, 0});
  none.Active(false);
  auto& noItem = none.Add<ScrollViewNoItem>();
  noItem.m_NoItemText = &Label(none, "Text", eng::Anchor::MiddleCenter, {0, 0}, {600, 60});
  view.m_NoItem = &noItem;
}

DeckEditCardDetaillViewItem& BuildEditCardPanel(eng::PrefabNode parent) {
  eng::PrefabNode root = Area(parent, "DeckEditCardDetaillViewItem", eng::Anchor::MiddleRight, {-220, 40}, {400, 760});
  root.Add<eng::ui::Image>();
  auto& panel = root.Add<DeckEditCardDetaillViewItem>();
  eng::PrefabNode image = Area(root, "DeckEditCardDetailCardViewItem", eng::Anchor::TopCenter, {0, -130}, {160, 224});
  auto& imageItem = image.Add<DeckEditCardDetailCardViewItem>();
  imageItem.m_cardAnchor = &Area(image, "CardAnchor", eng::Anchor::StretchAll, {0, 0}, {0, 0}).transform();
  panel.m_deckEditCardDetailCardViewItem = &imageItem;
  panel.m_CardName = &Label(root, "CardName", eng::Anchor::TopCenter, {0, -260}, {360, 36});
  eng::PrefabNode tribe = Area(root, "CardTribe", eng::Anchor::TopCenter, {0, -300}, {360, 30});
  panel.m_cardTribeObj = &tribe.object();
  panel.m_cardTribeTitle = &Label(tribe, "CardTribeTitle", eng::Anchor::MiddleLeft, {50, 0}, {100, 30});
  panel.m_cardTribeText = &Label(tribe, "CardTribeText", eng::Anchor::MiddleRight, {-130, 0}, {260, 30});
  eng::PrefabNode skills = Area(root, "SkillArea", eng::Anchor::TopCenter, {0, -460}, {360, 260});
  skills.Add<eng::ui::VerticalLayoutGroup>();
  panel.m_SkillArea = &skills.transform();
  eng::PrefabNode craft = Area(root, "DeckEditCardDetailCardGenerateViewItem", eng::Anchor::BottomCenter, {0, 90}, {360, 160});
  auto& craftItem = craft.Add<DeckEditCardDetailCardGenerateViewItem>();
  craftItem.m_soulLabelText = &Label(craft, "SoulLabel", eng::Anchor::TopLeft, {90, -20}, {180, 30});
  craftItem.m_soulNumLabelText = &Label(craft, "SoulNumLabel", eng::Anchor::TopRight, {-90, -20}, {180, 30});
  craftItem.m_generateCardAnchor = &Area(craft, "GenerateCardAnchor", eng::Anchor::BottomLeft, {90, 50}, {170, 80}).transform();
  craftItem.m_disassemblyCardAnchor =
      &Area(craft, "DisassemblyCardAnchor", eng::Anchor::BottomRight, {-90, 50}, {170, 80}).transform();
  panel.m_DeckEditCardDetailCardGenerateViewItem = &craftItem;
  return panel;
}

void BuildDeckEdit(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, "UIDeck_Edit");
  root.Add<eng::anim::Animator>().SetController(layouts::StandardWindowAnimator());
  auto& view = root.Add<DeckEditView>();

  // Header: the deck's name, factions and counts.
  eng::PrefabNode header = Area(root, "Header", eng::Anchor::StretchTop, {0, -80}, {0, 160});
  view.m_OrgViewItem = &layouts::BuildOrgEmblems(Area(header, "Org", eng::Anchor::TopLeft, {130, -40}, {220, 64}));
  view.m_DeckName = &Label(header, "DeckName", eng::Anchor::TopLeft, {420, -40}, {340, 44});
  Button(header, "NameEditButton", eng::Anchor::TopLeft, {640, -40}, {80, 60}, view, &DeckEditView::OnPressNameEdit);
  Button(header, "ChangeInfluenceButton", eng::Anchor::TopLeft, {760, -40}, {160, 60}, view,
         &DeckEditView::OnPressChangeInfluence);
  view.m_CardNum = &Label(header, "CardNum", eng::Anchor::TopLeft, {80, -110}, {120, 36});
  view.m_CardNumMax = &Label(header, "CardNumMax", eng::Anchor::TopLeft, {200, -110}, {120, 36});
  view.m_MinionNum = &Label(header, "MinionNum", eng::Anchor::TopLeft, {330, -110}, {120, 36});
  view.m_SpellNum = &Label(header, "SpellNum", eng::Anchor::TopLeft, {460, -110}, {120, 36});
  view.m_RericNum = &Label(header, "RericNum", eng::Anchor::TopLeft, {590, -110}, {120, 36});
  view.m_CostGraf = &layouts::BuildCostGauge(Area(header, "CostGraf", eng::Anchor::TopRight, {-300, -80}, {400, 140}));
  view.m_UseExpansionImages =
      &layouts::BuildExpansionStrip(Area(header, "UseExpansion", eng::Anchor::TopRight, {-760, -110}, {300, 56}), 6);

  // The deck area: a horizontal scroll of cells, covered by the collider a dragged card is tested against.
  eng::PrefabNode area = Area(root, "DeckCardArea", eng::Anchor::StretchTop, {0, -330}, {-40, 260});
  area.Add<eng::anim::Animator>().SetController(layouts::TriggerStatesAnimator(
      "DeckCardArea", {"DeckArea_In", "CardArea_In"}, {}, kEditCellClipSeconds));
  view.m_DeckCardAreaAnimation = &area.Add<DeckCardAreaAnimation>();
  eng::PrefabNode scrollNode = Area(area, "DeckScrollRect", eng::Anchor::StretchAll, {0, 0}, {0, 0});
  scrollNode.Add<eng::ui::Image>();
  auto& scroll = scrollNode.Add<DeckScrollRect>();
  scroll.vertical = false;
  eng::PrefabNode viewport = Area(scrollNode, "Viewport", eng::Anchor::StretchAll, {0, 0}, {0, 0});
  viewport.Pivot({0, 1});
  viewport.Add<eng::ui::RectMask2D>();
  eng::PrefabNode content = viewport.Child("Content");
  content.Rect(eng::Anchor::StretchLeft, {0, 0}, {0, 0}).Pivot({0, 0.5f});
  auto& row = content.Add<eng::ui::HorizontalLayoutGroup>();
  row.spacing = 8;
  content.Add<eng::ui::ContentSizeFitter>().horizontalFit = eng::ui::ContentSizeFitter::FitMode::PreferredSize;
  scroll.content = &content.rect();
  scroll.viewport = &viewport.rect();
  view.m_DeckScrollRect = &scroll;
  view.m_DeckContentAnchor = &content.transform();
  eng::PrefabNode drop = Area(area, "DeckCardListArea", eng::Anchor::StretchAll, {0, 0}, {0, 0});
  drop.Layer(eng::physics::LayerMask::NameToLayer(DeckEditCardView::kDeckAreaLayer)).Tag(DeckEditCardView::kDeckAreaTag);
  drop.Add<eng::physics::BoxCollider>().size = {1880, 260, 1};
  eng::PrefabNode cell = Area(root, "DeckCardPrefab", eng::Anchor::MiddleCenter, {0, 0}, kEditCellSize);
  cell.Add<eng::ui::LayoutElement>().preferredWidth = kEditCellSize.x;
  layouts::DeckEditCell(cell);
  cell.Active(false);
  view.m_DeckCardPrefab = &cell.object();
  view.m_ContentsArea = &Area(root, "ContentsArea", eng::Anchor::StretchAll, {0, 0}, {0, 0}).transform();

  // The card list: the page anchor under the flick area, the page controls and the filter bar.
  eng::PrefabNode listArea = Area(root, "CardListArea", eng::Anchor::BottomLeft, {660, 330}, {1280, 560});
  listArea.Add<eng::ui::Image>();
  view.m_FlickGesture = &listArea.Add<kit::gesture::FlickGesture>();
  view.m_CardListAnchor = &Area(listArea, "CardListAnchor", eng::Anchor::StretchAll, {0, 0}, {0, 0}).transform();
  view.m_PrevObj = &Button(root, "PrevButton", eng::Anchor::BottomLeft, {40, 330}, {60, 120}, view,
                           &DeckEditView::OnPressPrev).sceneObject();
  view.m_NextObj = &Button(root, "NextButton", eng::Anchor::BottomLeft, {1320, 330}, {60, 120}, view,
                           &DeckEditView::OnPressNext).sceneObject();
  view.m_CurrentPageText = &Label(root, "CurrentPageText", eng::Anchor::BottomLeft, {620, 30}, {60, 36});
  view.m_MaxPageText = &Label(root, "MaxPageText", eng::Anchor::BottomLeft, {700, 30}, {60, 36});
  view.m_DeckEditCardListFilterViewItem = &layouts::DeckEditCardListFilterBar(
      Area(root, "DeckEditCardListFilterViewItem", eng::Anchor::BottomLeft, {660, 640}, {1280, 70}));

  view.m_DeckEditCardDetaillViewItem = &BuildEditCardPanel(root);
  Button(root, "ReleaseAreaButton", eng::Anchor::MiddleRight, {-40, 420}, {60, 60}, view,
         &DeckEditView::OnPressReleaseArea);

  // The editor's buttons.
  view.m_StorageButton = &Button(root, "SaveButton", eng::Anchor::BottomRight, {-120, 60}, {200, 80}, view,
                                 &DeckEditView::OnPressSaveDeck);
  Button(root, "AutoEditButton", eng::Anchor::BottomRight, {-340, 60}, {200, 80}, view, &DeckEditView::OnPressAutoEdit);
  Button(root, "ConfirmButton", eng::Anchor::BottomRight, {-560, 60}, {200, 80}, view, &DeckEditView::OnPressConfirm);
  Button(root, "EditDiscardButton", eng::Anchor::TopRight, {-60, -60}, {80, 80}, view,
         &DeckEditView::OnPressEditDiscard);
  Button(root, "SubTutorialButton", eng::Anchor::TopRight, {-160, -60}, {80, 80}, view,
         &DeckEditView::OnPressSubTutorial);
}

}  // namespace

namespace layouts {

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
  layer.defaultState = "Idle";
  for (const auto& [state, next] : after)
    if (state != "Idle" && std::find(triggers.begin(), triggers.end(), state) == triggers.end())
      layer.AddState(state, AnimationClip::Create(name + state, seconds));
  for (const std::string& trigger : triggers) {
    controller->AddParameter(trigger, AnimatorControllerParameterType::Trigger);
    layer.AddState(trigger, AnimationClip::Create(name + trigger, seconds));
    layer.AddAnyStateTransition(trigger).When(AnimatorConditionMode::If, trigger);
  }
  std::vector<std::string> states = triggers;
  for (const auto& [state, next] : after)
    if (std::find(states.begin(), states.end(), state) == states.end()) states.push_back(state);
  for (const std::string& state : states) {
    auto it = after.find(state);
    const std::string next = it == after.end() ? "Idle" : it->second;
    if (next != state) layer.AddTransition(state, next).ExitTime(1.0f);
  }
  return controller;
}

DeckEditCardView& DeckEditCell(eng::PrefabNode node) {
  node.Add<eng::ui::CanvasGroup>();
  node.Add<eng::ui::Image>();
  node.Add<eng::anim::Animator>().SetController(TriggerStatesAnimator(
      "DeckEditCard", {"SelectOn", "SelectOff", "In", "Out"}, {{"SelectOn", "SelectOn"}}, kEditCellClipSeconds));
  auto& front = node.Add<DeckCardAnimation>();
  auto& cell = node.Add<DeckEditCardView>();
  cell.m_Animator = &front;
  node.Add<eng::ui::Button>().onClick.AddPersistentListener(cell, &DeckEditCardView::OnPressCard);
  auto& drag = node.Add<kit::gesture::TransformGesture>();
  drag.transformStarted.AddPersistentListener(cell, &DeckEditCardView::OnTransformStart);
  drag.transformed.AddPersistentListener(cell, &DeckEditCardView::OnTransform);
  drag.transformCompleted.AddPersistentListener(cell, &DeckEditCardView::OnTransformComplete);
  cell.m_CardAnchor = &Area(node, "CardAnchor", eng::Anchor::StretchAll, {0, 0}, {0, 0}).transform();
  cell.m_BannedTypeObject = &EditMark(node, "BannedTypeObject", eng::Anchor::TopLeft, {30, -30}, {50, 50}, nullptr);
  cell.m_AddTypeObject =
      &EditMark(node, "AddTypeObject", eng::Anchor::BottomCenter, {0, 24}, {120, 36}, &cell.m_AddTypeText);
  cell.m_AddLimitTypeObject =
      &EditMark(node, "AddLimitTypeObject", eng::Anchor::BottomCenter, {0, 24}, {120, 36}, &cell.m_AddLimitTypeText);
  cell.m_CardCover = &EditMark(node, "CardCover", eng::Anchor::StretchAll, {0, 0}, {0, 0}, nullptr);
  cell.m_HaveObjects.emplace_back(&EditMark(node, "HaveObject", eng::Anchor::TopRight, {-30, -30}, {40, 40}, nullptr));
  cell.m_NotOrgObject = &EditMark(node, "NotOrgObject", eng::Anchor::TopRight, {-30, -70}, {40, 40}, nullptr);
  return cell;
}

}  // namespace layouts

void RegisterDeckEditLayouts(eng::PrefabRegistry& registry) {
  const std::string edit = PathUtility::GetUIPrefabPath("UIDeck_Edit");
  if (!registry.Contains(edit)) registry.Add(edit, BuildDeckEdit);
  const std::string item = PathUtility::GetUIPrefabPath(DeckEditCardPresenter::kViewAsset);
  if (!registry.Contains(item)) registry.Add(item, BuildEditCardListItem);
  const std::string list = PathUtility::GetUIPrefabPartsPath(DeckEditCardListPresenter::kViewAsset);
  if (!registry.Contains(list)) registry.Add(list, BuildEditCardList);
}

}  // namespace Vantor
