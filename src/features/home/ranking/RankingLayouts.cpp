/*
 * Builds the rankings window's template in code and registers it with its presenter. BuildRanking
 * makes the root and its RankingView first, then adds the gestures, the menu carousel, the kind
 * and period toggles, the four lists, the faction gauge and the bottom buttons. As parts are made,
 * they are stored in the view's fields or bound to its methods, so input reaches the screen
 * through the view. The small helpers above it place nodes, labels and pictures, and RankPlayerRow
 * fills the row template shared by the three player lists. The fields filled here are what the row
 * and gauge classes read when data arrives.
 */
#include "features/home/ranking/RankingLayouts.h"

#include <string>

#include "assets/PathUtility.h"
#include "features/home/RankingMenuScrollView.h"
#include "features/home/ranking/RankingPresenter.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/anim/AnimatorController.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/gesture/Gesture.h"
#include "ui/layouts/DialogLayouts.h"
#include "ui/layouts/HelpLayouts.h"
#include "ui/layouts/ScrollListLayouts.h"
#include "ui/layouts/WidgetLayouts.h"
#include "ui/layouts/WindowLayouts.h"
#include "ui/screens/UIPresenterFactory.h"
#include "ui/widgets/CommonButtonViewItem.h"
#include "ui/widgets/ScrollViewNoItem.h"

namespace Vantor {

namespace {

using eng::PrefabNode;
using eng::Vector2;

// The other placing helpers go through this one. With the default anchor a position is an offset
// from the parent's centre with y upwards, so the title at y 880 sits near the top of the
// 1920-high frame.
PrefabNode RankNode(PrefabNode parent, const std::string& name, Vector2 position, Vector2 size,
                    eng::Anchor anchor = eng::Anchor::MiddleCenter) {
  PrefabNode node = parent.Child(name);
  node.Rect(anchor, position, size);
  return node;
}

// Returns the label by reference, so a caller can set its text at once or store its address in a
// component's field.
eng::ui::Text& RankText(PrefabNode parent, const std::string& name, Vector2 position, Vector2 size) {
  return layouts::OutlinedLabel(RankNode(parent, name, position, size));
}

// White is the default for pictures whose image is loaded later, such as rank pictures and the
// faction picture; the others get a flat colour here.
eng::ui::Image& RankPicture(PrefabNode parent, const std::string& name, Vector2 position, Vector2 size,
                            eng::Color color = {1, 1, 1, 1}) {
  auto& image = RankNode(parent, name, position, size).Add<eng::ui::Image>();
  image.SetColor(color);
  return image;
}

// The position badges: the top three by picture, the rest by number.
std::vector<eng::Ref<RankingIconViewItem>> RankBadges(PrefabNode row) {
  std::vector<eng::Ref<RankingIconViewItem>> badges;
  // Both bounds are inclusive and the ranges meet without a gap or overlap, so a position from 1
  // to 999999 has exactly one badge: 3 picks the third, 4 and 57 the fourth. Position 0 matches
  // none, and the row then shows no badge.
  const std::pair<int32_t, int32_t> ranges[] = {{1, 1}, {2, 2}, {3, 3}, {4, 999999}};
  const eng::Color colours[] = {{1, 0.85f, 0.2f, 1}, {0.8f, 0.8f, 0.85f, 1}, {0.8f, 0.5f, 0.3f, 1}, {0.3f, 0.3f, 0.4f, 1}};
  for (size_t i = 0; i < 4; ++i) {
    // The four badges lie on the same spot. They rely on SetupRankingBadges to leave active just
    // the one that serves the row's position.
    PrefabNode node = RankNode(row, "RankingIcon" + std::to_string(i + 1), {-430, 0}, {120, 120});
    auto& badge = node.Add<RankingIconViewItem>();
    badge.m_MinRanking = ranges[i].first;
    badge.m_MaxRanking = ranges[i].second;
    // The icon and the number form one look of the badge, the rank picture and the rank name the
    // other. RankingIconViewItem::Setup switches between the two.
    badge.m_Icon.m_Image = &RankPicture(node, "Icon", {}, {100, 100}, colours[i]);
    badge.m_Ranking = &RankText(node, "Ranking", {}, {120, 60});
    badge.m_RankImageBig.m_Image = &RankPicture(node, "RankImageBig", {0, 10}, {100, 100});
    badge.m_RankImageName.m_Image = &RankPicture(node, "RankImageName", {0, -45}, {120, 30});
    badges.push_back(&badge);
  }
  return badges;
}

// Row is one of the three player row types. They share these fields through their base, but each
// has its own field for the points label, so the caller passes that field by reference as `points`
// and it is assigned here.
template <class Row>
void RankPlayerRow(PrefabNode row, Row& item, eng::Ref<eng::ui::Text>& points) {
  row.Add<eng::ui::Image>().SetColor({0.15f, 0.17f, 0.25f, 1});
  item.m_RankingItems = RankBadges(row);
  // An empty node: the player's avatar is placed under it when the row is set up. TitleAnchor does
  // the same for the title.
  item.m_AvatarAnchor = &RankNode(row, "AvatarAnchor", {-300, 0}, {110, 110}).transform();
  item.m_UserName = &RankText(row, "UserName", {-40, 25}, {380, 50});
  item.m_TitleAnchor = &RankNode(row, "TitleAnchor", {-40, -30}, {380, 44}).transform();
  item.m_RankImage.m_Image = &RankPicture(row, "RankImage", {230, 0}, {90, 90});
  points = &RankText(row, "Points", {380, 0}, {200, 60});
  auto& animation = row.Add<RankingScrollViewItemAnimation>();
  auto& animator = row.Add<eng::anim::Animator>();
  // The triggers only: the call-outs' motion belongs to the row's art.
  auto controller = eng::anim::AnimatorController::Create("RankingRow");
  // These names must equal the ones RankingScrollViewItemAnimation hashes, because Play sets
  // triggers by hash. A name changed on one side alone would no longer find its parameter.
  for (const char* trigger : {"player", "other", "my_rank"})
    controller->AddParameter(trigger, eng::anim::AnimatorControllerParameterType::Trigger);
  controller->baseLayer().AddState("Idle");
  animator.SetController(controller);
  animation.m_Animator = &animator;
  item.m_Animator = &animation;
}

// Shared by the four lists so that their rows match. Rows are as wide as the list node, and nine
// of them at 140 come to 1260, more than the node's height of 1100.
layouts::ScrollListOptions RankListOptions() {
  layouts::ScrollListOptions options;
  options.dispNum = 9;
  options.itemSize = {1000, 140};
  options.margin = {0, 10};
  options.noItemPanel = true;
  return options;
}

// The four lists take the same rectangle and so lie on top of each other; only one can usefully be
// visible at a time.
PrefabNode RankListNode(PrefabNode root, const std::string& name) {
  return RankNode(root, name, {0, -120}, {1000, 1100});
}

// The order of the steps matters in two ways: the view must exist before anything is bound to it,
// and children made earlier are drawn beneath later ones.
void BuildRanking(eng::PrefabBuilder& b) {
  using V = RankingView;
  // The window takes its name from the same constant that RegisterRankingsLayout turns into the
  // registry path.
  PrefabNode root = layouts::WindowRoot(b, RankingPresenter::kViewAsset);
  // Laid out on a 1080 x 1920 frame, shown at two thirds so that it fills the 720 x 1280 canvas.
  root.Rect(eng::Anchor::MiddleCenter, {0, 0}, {1080, 1920}).LocalScale({2.0f / 3.0f, 2.0f / 3.0f, 1});
  root.Add<eng::anim::Animator>().SetController(layouts::StandardWindowAnimator());
  auto& view = root.Add<RankingView>();
  // Made before the other children so that it lies behind them.
  PrefabNode back = root.Child("Back");
  back.Rect(eng::Anchor::StretchAll);
  back.Add<eng::ui::Image>().SetColor({0.07f, 0.08f, 0.14f, 1});
  RankText(root, "Title", {0, 880}, {600, 70}).SetText("RANKING");

  // Horizontal strokes page the kinds; the drag gesture tells them from scrolling.
  auto& drag = root.Add<kit::gesture::TransformGesture>();
  // Ties a gesture event to a view method. The stored listener keeps only the method pointer and
  // receives its target as an argument; the cast back to V holds because the target given here is
  // the view itself.
  auto bind = [&view](kit::gesture::Gesture::GestureEvent& event, void (V::*method)(kit::gesture::Gesture&)) {
    event.AddPersistentListener(eng::Ref<eng::Object>(&view),
                                [method](eng::Object& o, kit::gesture::Gesture& g, const kit::gesture::GestureEventArgs&) {
                                  (static_cast<V&>(o).*method)(g);
                                });
  };
  bind(drag.transformStarted, &V::OnTransformStart);
  bind(drag.transformCompleted, &V::OnTransformComplete);
  bind(root.Add<kit::gesture::FlickGesture>().flicked, &V::OnFlick);

  RankingMenuScrollView& menu = layouts::RankingMenuCarousel(root, {0, -160}, {600, 140});
  // Both menu events lead to the same view method, so choosing a kind by press and by making it
  // the active one share a path.
  menu.m_OnPressRankingMenuType.AddPersistentListener(view, &V::OnChangeRankingMenuType);
  menu.m_OnActiveRankingMenuType.AddPersistentListener(view, &V::OnChangeRankingMenuType);
  view.m_MenuScrollView = &menu;

  // The kind toggles, one group.
  PrefabNode kinds = RankNode(root, "KindToggles", {0, 660}, {1000, 80});
  // The group keeps one kind on at a time: turning one on turns the others off.
  auto& kindGroup = kinds.Add<eng::ui::ToggleGroup>();
  // Each text serves twice, as the end of the node's name ("ToggleRP") and as the label.
  const std::pair<const char*, void (V::*)(bool)> kindRows[] = {{"RP", &V::OnChangeMenuRankPoint},
                                                                 {"PP", &V::OnChangeMenuPlayerPoint},
                                                                 {"Card", &V::OnChangeMenuCardUseRate},
                                                                 {"Deck", &V::OnChangeMenuDeckShareNum},
                                                                 {"Power", &V::OnChangeMenuOrgWinRate}};
  for (size_t i = 0; i < 5; ++i) {
    // The centres run from -400 to 400 in steps of 200. With a width of 180 this leaves gaps of
    // 20, and the outer edges at -490 and 490 stay inside the 1000-wide parent.
    PrefabNode node = RankNode(kinds, std::string("Toggle") + kindRows[i].first, {-400.0f + 200 * i, 0}, {180, 70});
    node.Add<eng::ui::Image>().SetColor({0.25f, 0.3f, 0.45f, 1});
    auto& mark = RankPicture(node, "On", {0, -30}, {160, 8}, {1, 0.8f, 0.2f, 1});
    // The mark is decoration and must not catch touches meant for the toggle beneath it.
    mark.raycastTarget = false;
    RankText(node, "Label", {}, {180, 60}).SetText(kindRows[i].first);
    auto& toggle = node.Add<eng::ui::Toggle>();
    toggle.graphic = &mark;
    // The first kind starts on. Setting it without notification keeps the build from raising a
    // change before the screen is in use.
    toggle.SetIsOnWithoutNotify(i == 0);
    toggle.SetGroup(&kindGroup);
    // The handlers take the new value, so they can tell being switched on from being switched off.
    toggle.onValueChanged.AddPersistentListener(view, kindRows[i].second);
  }

  // The period toggles: daily alone, weekly and monthly in their areas.
  PrefabNode periods = RankNode(root, "PeriodToggles", {0, 560}, {1000, 80});
  auto& periodGroup = periods.Add<eng::ui::ToggleGroup>();
  const std::pair<const char*, void (V::*)(bool)> periodRows[] = {
      {"Daily", &V::OnChangePeriodDaily}, {"Weekly", &V::OnChangePeriodWeekly}, {"Monthly", &V::OnChangePeriodMonthly}};
  for (size_t i = 0; i < 3; ++i) {
    // The toggle sits on the area node itself, so hiding an area hides its picture, label and
    // toggle together.
    PrefabNode area = RankNode(periods, std::string(periodRows[i].first) + "Area", {-300.0f + 300 * i, 0}, {260, 70});
    // The indices follow the order of periodRows: 1 is weekly and 2 is monthly. Reordering that
    // table means changing these two lines and the starting toggle below.
    if (i == 1) view.m_WeeklyArea = &area.object();
    if (i == 2) view.m_MonthlyArea = &area.object();
    area.Add<eng::ui::Image>().SetColor({0.25f, 0.3f, 0.45f, 1});
    auto& mark = RankPicture(area, "On", {0, -30}, {240, 8}, {1, 0.8f, 0.2f, 1});
    mark.raycastTarget = false;
    RankText(area, "Label", {}, {260, 60}).SetText(periodRows[i].first);
    auto& toggle = area.Add<eng::ui::Toggle>();
    toggle.graphic = &mark;
    // Weekly is the period that starts on.
    toggle.SetIsOnWithoutNotify(i == 1);
    toggle.SetGroup(&periodGroup);
    toggle.onValueChanged.AddPersistentListener(view, periodRows[i].second);
  }

  // The four lists.
  {
    auto made = layouts::ScrollListWithItem<RankingRankPointScrollView, RankingRankPointScrollViewItem>(
        RankListNode(root, "RankPointScrollView"), RankListOptions());
    // The row template is filled once here; the last argument names the field that gets the points
    // label.
    RankPlayerRow(made.parts.itemTemplate, made.item, made.item.m_RankPoint);
    made.list.m_ScrollRect = made.parts.scrollRect;
    view.m_RankPointScrollView = &made.list;
  }
  {
    auto made = layouts::ScrollListWithItem<RankingPlayerPointScrollView, RankingPlayerPointScrollViewItem>(
        RankListNode(root, "PlayerPointScrollView"), RankListOptions());
    RankPlayerRow(made.parts.itemTemplate, made.item, made.item.m_PlayerPoint);
    made.list.m_ScrollRect = made.parts.scrollRect;
    view.m_PlayerPointScrollView = &made.list;
  }
  {
    auto made = layouts::ScrollListWithItem<RankingDeckShareNumScrollView, RankingDeckShareNumScrollViewItem>(
        RankListNode(root, "DeckShareNumScrollView"), RankListOptions());
    RankPlayerRow(made.parts.itemTemplate, made.item, made.item.m_DeckShareNum);
    // The button is on the row's root, so the whole row can be pressed. A press goes to the item's
    // OnPressDeckRecipe, from its event to the list's event, and from there to the view.
    made.parts.itemTemplate.Add<eng::ui::Button>().onClick.AddPersistentListener<RankingDeckShareNumScrollViewItem>(
        made.item, &RankingDeckShareNumScrollViewItem::OnPressDeckRecipe);
    made.list.m_ScrollRect = made.parts.scrollRect;
    made.list.m_OnPressDeckRecipe.AddPersistentListener(view, &V::OnPressDeckRecipe);
    view.m_DeckShareNumScrollView = &made.list;
  }
  {
    auto made = layouts::ScrollListWithItem<RankingCardUseRateScrollView, RankingCardUseRateScrollViewItem>(
        RankListNode(root, "CardUseRateScrollView"), RankListOptions());
    // Built by hand rather than with RankPlayerRow, since a card row has no avatar, user name or
    // title fields to fill.
    PrefabNode row = made.parts.itemTemplate;
    row.Add<eng::ui::Image>().SetColor({0.15f, 0.17f, 0.25f, 1});
    made.item.m_RankingItems = RankBadges(row);
    made.item.m_CardAnchor = &RankNode(row, "CardAnchor", {-300, 0}, {90, 126}).transform();
    made.item.m_CardName = &RankText(row, "CardName", {-20, 30}, {360, 50});
    made.item.m_InfoText = &RankText(row, "InfoText", {-20, -30}, {360, 60});
    made.item.m_InfluenceImage.m_Image = &RankPicture(row, "InfluenceImage", {220, 0}, {70, 70});
    made.item.m_CardUseRate = &RankText(row, "CardUseRate", {380, 0}, {200, 60});
    // A press takes the same way as on a deck row, from item to list to view, but carries a card
    // detail model instead of a player id.
    row.Add<eng::ui::Button>().onClick.AddPersistentListener<RankingCardUseRateScrollViewItem>(
        made.item, &RankingCardUseRateScrollViewItem::OnPressCard);
    made.list.m_ScrollRect = made.parts.scrollRect;
    made.list.m_OnPressCard.AddPersistentListener<V>(view, &V::OnPressCard);
    view.m_CardUseRateScrollView = &made.list;
  }

  // The faction gauge: three stacked layers, the rate text and its no-item panel.
  {
    PrefabNode node = RankNode(root, "OrgWinRateViewItem", {0, -100}, {1000, 600});
    auto& gauge = node.Add<RankingOrgWinRateViewItem>();
    PrefabNode bar = RankNode(node, "Gauge", {0, 150}, {900, 80});
    // m_DispItems collects what is shown when there are rates, here the bar and below the rate
    // text. Setup shows them and hides the no-item panel; Reset does the reverse.
    gauge.m_DispItems.push_back(&bar.object());
    const eng::Color colours[] = {{0.2f, 0.5f, 1, 1}, {0.9f, 0.3f, 0.3f, 1}, {0.3f, 0.8f, 0.4f, 1}};
    const Org orgs[] = {Org::ZUZADA, Org::REZA_ZUVAV, Org::RAZEVUR};
    // The last layer is drawn first, so each layer's own share shows beyond the ones before it.
    for (int i = 2; i >= 0; --i) {
      auto& layer = RankPicture(bar, "Layer" + std::to_string(i + 1), {}, {900, 80}, colours[i]);
      // A filled image shows only a part of its width, set by the fill amount. With shares of 50,
      // 30 and 20 percent the fills are 0.5, 0.8 and 1.0, so 450, 270 and 180 of the 900 units
      // stay visible.
      layer.SetType(eng::ui::Image::Type::Filled);
      layer.SetFillMethod(eng::ui::Image::FillMethod::Horizontal);
      layer.SetFillAmount(0);
      // The loop runs backwards for the drawing order, so inserting at the front restores the
      // order 1, 2, 3. Setup pairs m_GaugeImages and m_DispOrgs by index and needs this.
      gauge.m_GaugeImages.insert(gauge.m_GaugeImages.begin(), &layer);
    }
    gauge.m_DispOrgs = {orgs[0], orgs[1], orgs[2]};
    auto& rates = RankText(node, "RateText", {0, -60}, {900, 240});
    gauge.m_RateText = &rates;
    gauge.m_DispItems.push_back(&rates.sceneObject());
    PrefabNode noItem = RankNode(node, "NoItem", {0, 0}, {900, 200});
    auto& panel = noItem.Add<ScrollViewNoItem>();
    panel.m_NoItemText = &RankText(noItem, "Text", {}, {900, 100});
    // Starts hidden; Reset turns it on when there are no rates to show.
    noItem.Active(false);
    gauge.m_NoItem = &panel;
    view.m_OrgWinRateViewItem = &gauge;
  }

  // This button gets an area node of its own, which the view keeps so that it can show or hide the
  // button as a whole.
  PrefabNode mine = RankNode(root, "MyRankingArea", {-380, -830}, {300, 100});
  view.m_MyRankingArea = &mine.object();
  layouts::Captioned(layouts::LabelledButton(mine, "MyRankingButton", {0, 0}, {280, 90}), "Ranking_MyRankingButton")
      .Button()
      ->onClick.AddPersistentListener(view, &V::OnPressMyRanking);
  layouts::Captioned(layouts::LabelledButton(root, "SubTutorialButton", {0, -830}, {200, 90}), "Common_Help")
      .Button()
      ->onClick.AddPersistentListener(view, &V::OnPressSubTutorial);
  layouts::Captioned(layouts::LabelledButton(root, "CloseButton", {380, -830}, {280, 90}), "Common_Close")
      .Button()
      ->onClick.AddPersistentListener(view, &V::OnPressClose);
}

}  // namespace

// Lets the factory find RankingPresenter for UIType::Ranking.
void RegisterRankingsScreen() { UIPresenterFactory::Register<RankingPresenter>(UIType::Ranking); }

// Hands over the build function under the template's path. A path that is already present is left
// as it is, so a repeated call does not add the window twice; the banner registration is outside
// that check and runs on each call.
void RegisterRankingsLayout(eng::PrefabRegistry& registry) {
  const std::string path = PathUtility::GetUIPrefabPath(RankingPresenter::kViewAsset);
  if (!registry.Contains(path)) registry.Add(path, BuildRanking);
  layouts::RegisterRankingMenuBanners(registry);
}

}  // namespace Vantor
