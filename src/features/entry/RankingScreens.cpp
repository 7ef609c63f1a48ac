/*
 * Builds the season ranking window and the rank list window node by node, and registers them along
 * with the presenters that open them. Small helpers make a child node, place its rect, add a
 * component and return a reference to it; the two builders chain these and store the addresses in
 * the view's fields, so the view has to be added before the nodes it points to.
 * RegisterRankingScreens is the start-up entry, and it calls RegisterRankingLayouts when the
 * running engine's registry lacks the season ranking template.
 */
#include "features/entry/RankingScreens.h"

#include <string>

#include "assets/PathUtility.h"
#include "features/entry/RankPresenter.h"
#include "features/home/RankingMenuScrollView.h"
#include "features/entry/SeasonRankingPresenter.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Layout.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Text.h"
#include "ui/layouts/ReadableLayouts.h"
#include "ui/layouts/WindowLayouts.h"
#include "ui/screens/UIPresenterFactory.h"

namespace Vantor {

namespace {

// The number of grade blocks the rank list shows, grades 1 upwards.
constexpr int kRankGrades = 6;
// Given to the row's rect and to its LayoutElement alike, because a Column sizes its children by
// their preferred height.
constexpr float kRowHeight = 240;

eng::ui::Text& TextNode(eng::PrefabNode parent, std::string name, eng::Anchor anchor, eng::Vector2 position,
                        eng::Vector2 size, const std::string& text = "") {
  eng::PrefabNode node = parent.Child(std::move(name));
  node.Rect(anchor, position, size);
  auto& label = node.Add<eng::ui::Text>();
  // An empty text leaves the label as the component makes it. Such labels are the ones whose
  // returned reference is kept, so that a view can fill them later.
  if (!text.empty()) label.SetText(text);
  return label;
}

eng::ui::Image& ImageNode(eng::PrefabNode parent, std::string name, eng::Anchor anchor, eng::Vector2 position,
                          eng::Vector2 size) {
  eng::PrefabNode node = parent.Child(std::move(name));
  node.Rect(anchor, position, size);
  return node.Add<eng::ui::Image>();
}

// Works with a view type that has an accessible OnPressClose. The listener is bound to the view
// object itself, so the view has to exist before this is called.
template <class View>
void CloseButton(eng::PrefabNode parent, View& view) {
  eng::PrefabNode node = parent.Child("CloseButton");
  node.Rect(eng::Anchor::TopLeft, {70, -70}, {100, 100});
  node.Add<eng::ui::Image>();
  node.Add<eng::ui::Button>().onClick.AddPersistentListener(view, &View::OnPressClose);
  TextNode(node, "Label", eng::Anchor::StretchAll, {0, 0}, {0, 0}, "X");
}

Korvet::nsGuageSlider& GaugeNode(eng::PrefabNode parent, std::string name, eng::Vector2 position, eng::Vector2 size) {
  eng::PrefabNode node = parent.Child(std::move(name));
  node.Rect(eng::Anchor::MiddleCenter, position, size);
  node.Add<eng::ui::Image>().SetColor(eng::Color(0.2f, 0.2f, 0.2f, 1));
  auto& slider = node.Add<eng::ui::Slider>();
  eng::PrefabNode fill = node.Child("FillArea").Child("Fill");
  fill.Rect(eng::Anchor::StretchAll);
  fill.Add<eng::ui::Image>().SetColor(eng::Color(1, 0.8f, 0.2f, 1));
  // The slider shows its value by resizing this rect, so the Fill node has to be made and placed
  // first.
  slider.fillRect = &fill.rect();
  auto& gauge = node.Add<Korvet::nsGuageSlider>();
  gauge.slider = &slider;
  return gauge;
}

// Stacks children by their own preferred heights and leaves spare room empty: two rows of 80 in a
// column of 300 take 80 each, not 150 each.
eng::ui::VerticalLayoutGroup& Column(eng::PrefabNode node) {
  auto& column = node.Add<eng::ui::VerticalLayoutGroup>();
  column.childForceExpandHeight = false;
  column.childControlHeight = true;
  return column;
}

// One milestone row: reached rating, rank image and plate, and either an item reward or a title.
SeasonRankingScrollViewItem& MilestoneRow(eng::PrefabNode parent) {
  eng::PrefabNode node = parent.Child("SeasonRankingScrollViewItem");
  // Hidden, because this one row is the view's item template and not an entry of the list.
  node.Rect(eng::Anchor::StretchTop, {0, 0}, {0, kRowHeight}).Active(false);
  node.Add<eng::ui::LayoutElement>().preferredHeight = kRowHeight;
  auto& row = node.Add<SeasonRankingScrollViewItem>();
  row.m_RankPoint = &TextNode(node, "RankPoint", eng::Anchor::MiddleLeft, {120, 0}, {200, 60});
  row.m_RankImage.m_Image = &ImageNode(node, "RankImage", eng::Anchor::MiddleLeft, {320, 20}, {160, 160});
  row.m_RankImageName.m_Image = &ImageNode(node, "RankImageName", eng::Anchor::MiddleLeft, {320, -80}, {220, 50});
  eng::PrefabNode reward = node.Child("RewardAnchor");
  reward.Rect(eng::Anchor::MiddleRight, {-220, 0}, {240, 200});
  row.m_RewardAnchor = &reward.object();
  row.m_RewardIcon.m_Image = &ImageNode(reward, "RewardIcon", eng::Anchor::MiddleCenter, {-40, 0}, {120, 120});
  row.m_RewardCount = &TextNode(reward, "RewardCount", eng::Anchor::MiddleCenter, {70, -40}, {120, 48});
  eng::PrefabNode title = node.Child("TitleAnchor");
  // Reward and title share the right-hand side at the same offset, so showing both would overlap
  // them; the template starts with the item reward visible.
  title.Rect(eng::Anchor::MiddleRight, {-220, 0}, {320, 100}).Active(false);
  row.m_TitleAnchor = &title.object();
  row.m_RewardTitle = &TextNode(node, "RewardTitle", eng::Anchor::MiddleRight, {-60, 80}, {160, 44});
  return row;
}

// Lays the window out from the top: the menu carousel, the player's own area, then the scroll list
// over the remaining height. The close button comes last, so it is drawn over its earlier
// siblings.
void BuildSeasonRanking(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, "UISeasonRanking");
  root.Add<eng::anim::Animator>().SetController(layouts::StandardWindowAnimator());
  auto& view = root.Add<SeasonRankingView>();
  ImageNode(root, "Back", eng::Anchor::StretchAll, {0, 0}, {0, 0}).SetColor(eng::Color(0.08f, 0.1f, 0.16f, 1));

  view.m_MenuScrollView = &layouts::RankingMenuCarousel(root, {0, -70}, {600, 100});

  // The player's own standing.
  eng::PrefabNode mine = root.Child("MyRankingArea");
  mine.Rect(eng::Anchor::TopCenter, {0, -300}, {680, 320});
  view.m_MyRankingArea = &mine.object();
  view.m_RankImage.m_Image = &ImageNode(mine, "RankImage", eng::Anchor::MiddleLeft, {100, 40}, {160, 160});
  view.m_RankName.m_Image = &ImageNode(mine, "RankName", eng::Anchor::MiddleLeft, {100, -80}, {220, 50});
  TextNode(mine, "PlayerPointLabel", eng::Anchor::MiddleCenter, {60, 100}, {240, 44}, "PP");
  view.m_playerPointText = &TextNode(mine, "PlayerPoint", eng::Anchor::MiddleRight, {-110, 100}, {200, 44});
  TextNode(mine, "RatingPointLabel", eng::Anchor::MiddleCenter, {60, 40}, {240, 44}, "Rating");
  view.m_ratingPointText = &TextNode(mine, "RatingPoint", eng::Anchor::MiddleRight, {-110, 40}, {200, 44});
  view.m_rankingGuageSlider = &GaugeNode(mine, "RankingGuageSlider", {110, -30}, {400, 24});
  eng::PrefabNode button = mine.Child("MyRankingButton");
  button.Rect(eng::Anchor::BottomRight, {-110, 50}, {200, 72});
  button.Add<eng::ui::Image>();
  button.Add<eng::ui::Button>().onClick.AddPersistentListener(view, &SeasonRankingView::OnPressMyRanking);
  TextNode(button, "Label", eng::Anchor::StretchAll, {0, 0}, {0, 0}, "My Rank");

  // The milestones, the highest on top.
  eng::PrefabNode scroll = root.Child("RankPointScrollView");
  scroll.Rect(eng::Anchor::StretchAll);
  scroll.rect().SetOffsetMin({20, 120});
  // Negative values count inwards from the top right corner. With a centred pivot MyRankingArea,
  // 320 high at -300, ends 460 below the top, so a list starting at 480 leaves a gap of 20.
  scroll.rect().SetOffsetMax({-20, -480});
  auto& scrollRect = scroll.Add<eng::ui::ScrollRect>();
  scrollRect.horizontal = false;
  scrollRect.movementType = eng::ui::ScrollRect::MovementType::Clamped;
  view.m_RankPointScrollView = &scrollRect;
  eng::PrefabNode content = scroll.Child("Content");
  // The top pivot pins the upper edge, so the content grows downwards as its height increases.
  content.Rect(eng::Anchor::StretchTop, {0, 0}, {0, 0}).Pivot({0.5f, 1});
  Column(content);
  scrollRect.content = &content.rect();
  view.m_ScrollViewRoot = &content.rect();
  // Made under the root and not under Content, so the template does not sit among the list's rows.
  view.m_PrefabScrollViewItem = &MilestoneRow(root);

  CloseButton(root, view);
}

// One rank of a grade: its plate and rating range.
RankViewItem& RankRow(eng::PrefabNode parent) {
  eng::PrefabNode node = parent.Child("RankViewItem");
  node.Rect(eng::Anchor::StretchTop, {0, 0}, {0, 80});
  node.Add<eng::ui::LayoutElement>().preferredHeight = 80;
  auto& row = node.Add<RankViewItem>();
  row.m_RankName.m_Image = &ImageNode(node, "RankName", eng::Anchor::MiddleLeft, {130, 0}, {220, 50});
  row.m_Range = &TextNode(node, "Range", eng::Anchor::MiddleRight, {-160, 0}, {300, 44});
  return row;
}

// Shares the season window's frame but has no scrolling: a fixed set of grade blocks is built
// here, and each gets its own parent and template for its rows.
void BuildRankList(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, "UIMenu_RankList_FullScreen");
  root.Add<eng::anim::Animator>().SetController(layouts::StandardWindowAnimator());
  auto& view = root.Add<RankView>();
  ImageNode(root, "Back", eng::Anchor::StretchAll, {0, 0}, {0, 0}).SetColor(eng::Color(0.08f, 0.1f, 0.16f, 1));
  layouts::ReadableText(root, "Title", eng::Anchor::TopCenter, {0, -50}, {440, 60}, 32, eng::ui::TextAnchor::MiddleCenter,
                        "Info_Rank_Title");

  eng::PrefabNode mine = root.Child("PlayerRank");
  mine.Rect(eng::Anchor::TopCenter, {0, -220}, {680, 260});
  view.m_RankIcon.m_Image = &ImageNode(mine, "RankIcon", eng::Anchor::MiddleLeft, {100, 20}, {160, 160});
  view.m_RankName.m_Image = &ImageNode(mine, "RankName", eng::Anchor::MiddleLeft, {100, -90}, {220, 50});
  view.m_Point = &TextNode(mine, "Point", eng::Anchor::MiddleRight, {-140, 50}, {240, 56});
  view.m_Slider = &GaugeNode(mine, "Slider", {110, -30}, {400, 24});

  eng::PrefabNode list = root.Child("GradeList");
  list.Rect(eng::Anchor::StretchAll);
  list.rect().SetOffsetMin({20, 40});
  list.rect().SetOffsetMax({-20, -380});
  Column(list);
  // The block carries its grade number, which is one more than its place in the list: grade 1 is
  // m_GradeList[0] and grade 6 is m_GradeList[5].
  for (int grade = 1; grade <= kRankGrades; ++grade) {
    eng::PrefabNode node = list.Child("RankGradeView" + std::to_string(grade));
    node.Rect(eng::Anchor::StretchTop, {0, 0}, {0, 300});
    auto& block = node.Add<RankGradeView>();
    block.m_Grade = grade;
    // A grade's icon beside its ranks' rows: the block is as tall as its rows (or its icon), so the grades
    // stand one below the other.
    auto& side = node.Add<eng::ui::HorizontalLayoutGroup>();
    side.childForceExpandHeight = false;
    side.childControlHeight = true;
    side.childForceExpandWidth = false;
    side.childControlWidth = true;
    side.spacing = 20;
    block.m_Icon.m_Image = &ImageNode(node, "Icon", eng::Anchor::TopLeft, {70, -50}, {100, 100});
    // The horizontal group controls its children's sizes and would override the rect above, so the
    // icon states its 100 by 100 again as a preferred size.
    auto& iconSize = eng::PrefabNode(block.m_Icon.m_Image->sceneObject()).Add<eng::ui::LayoutElement>();
    iconSize.preferredWidth = 100;
    iconSize.preferredHeight = 100;
    eng::PrefabNode content = node.Child("Content");
    content.Rect(eng::Anchor::StretchAll);
    auto& rowsSize = content.Add<eng::ui::LayoutElement>();
    // Takes the width left over: in a block 680 wide the rows get 680 - 100 - 20 = 560, since the
    // icon asks for no flexible width.
    rowsSize.flexibleWidth = 1;
    Column(content);
    block.m_Content = &content.transform();
    block.m_RankViewItemPrefab = &RankRow(content);
    view.m_GradeList.emplace_back(&block);
  }

  CloseButton(root, view);
}

}  // namespace

// Adds without checking whether the paths are taken; RegisterRankingScreens makes that check
// before it calls.
void RegisterRankingLayouts(eng::PrefabRegistry& registry) {
  registry.Add(PathUtility::GetUIPrefabPath("UISeasonRanking"), BuildSeasonRanking);
  registry.Add(PathUtility::GetUIPrefabPath("UIMenu_RankList_FullScreen"), BuildRankList);
  layouts::RegisterRankingMenuBanners(registry);
}

void RegisterRankingScreens() {
  UIPresenterFactory::Register<SeasonRankingPresenter>(UIType::SeasonRanking);
  UIPresenterFactory::Register<RankPresenter>(UIType::Info_Rank);
  // Without a running engine just the presenter rows are registered. The templates are added
  // together, so the season ranking path stands for the whole set.
  if (eng::Engine::HasCurrent()) {
    auto& registry = eng::Engine::Current().Service<eng::PrefabRegistry>();
    if (!registry.Contains(PathUtility::GetUIPrefabPath("UISeasonRanking"))) RegisterRankingLayouts(registry);
  }
}

}  // namespace Vantor
