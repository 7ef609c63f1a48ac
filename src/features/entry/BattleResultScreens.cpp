/*
 * Builds the node trees of the battle result screen, its point, rank and reward panels, the rank
 * change pop-ups and the reward modal, and registers them with the presenters that show them. Each
 * builder makes a root, adds a view and mostly one or more animation clips to it, then creates
 * child nodes and stores references to them in the fields of both. Views and clips therefore often
 * share a node, one for its content and the other for its movement or fade. Much starts unseen, at
 * alpha 0 or inactive, until something at run time shows it. The builders run only when the
 * registry calls them; registration just stores them under a prefab path.
 */
#include "features/entry/BattleResultScreens.h"

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "assets/PathUtility.h"
#include "features/deck/detail/CardDetailLayoutParts.h"
#include "features/entry/BattleResultPresenter.h"
#include "features/entry/BattleRewardView.h"
#include "features/entry/PlayerPointView.h"
#include "features/entry/RankGauge.h"
#include "ui/layouts/ReadableLayouts.h"
#include "features/story/scene/StoryRewardView.h"
#include "features/story/scene/StoryScreens.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/anim/ParticleSystem.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/kits/loc/LocalizedText.h"
#include "ui/layouts/HelpLayouts.h"
#include "ui/layouts/ItemLayouts.h"
#include "ui/layouts/WindowLayouts.h"
#include "ui/screens/UIPresenterFactory.h"

namespace Vantor {

namespace {

using detail_layouts::Area;
using detail_layouts::Button;
using detail_layouts::Label;

// Colour slots and stamps of one reward set; stars of a weekend challenge set.
constexpr int kResultRewardSlots = 3;
constexpr int kResultWecStars = 7;

// The result's ground and the width of its panels, which stand on the portrait screen.
const eng::Color kResultGroundColor(0.06f, 0.07f, 0.11f, 0.94f);
constexpr float kResultPanelWidth = 680;

// Passes no phrase, unlike the call that makes the result word in BuildBattleResult, so these
// texts are filled through the view or clip that holds the returned reference.
eng::ui::Text& ResultText(eng::PrefabNode parent, std::string name, eng::Anchor anchor, eng::Vector2 position,
                          eng::Vector2 size, int fontSize, eng::ui::TextAnchor alignment) {
  return layouts::ReadableText(parent, std::move(name), anchor, position, size, fontSize, alignment);
}

// Root for panels that are placed under an anchor of the result screen. Screens that open on their
// own start from layouts::WindowRoot instead.
eng::PrefabNode ResultPanelRoot(eng::PrefabBuilder& b, const char* asset, eng::Vector2 size) {
  eng::PrefabNode root = b.Root(asset);
  root.Rect(eng::Anchor::MiddleCenter, {0, 0}, size);
  return root;
}

// The default alpha of 0 keeps a node unseen until a clip raises it, so a group that no clip
// drives has to be given 1.
eng::ui::CanvasGroup& ResultFadeGroup(eng::PrefabNode node, float alpha = 0) {
  auto& group = node.Add<eng::ui::CanvasGroup>();
  group.alpha = alpha;
  return group;
}

// Neither starts by itself nor repeats: the effect runs once each time code plays it. The returned
// reference has to be stored in a clip, or nothing could start it.
eng::anim::ParticleSystem& ResultEffect(eng::PrefabNode parent, const std::string& name) {
  eng::PrefabNode node = Area(parent, name, eng::Anchor::MiddleCenter, {0, 0}, {100, 100});
  auto& particles = node.Add<eng::anim::ParticleSystem>();
  particles.playOnAwake = false;
  particles.loop = false;
  return particles;
}

// Returns the scene object rather than the image, because views switch these marks on and off as a
// whole. The image ignores raycasts so that a mark never takes a press meant for something else.
eng::SceneObject& ResultMark(eng::PrefabNode parent, const std::string& name, eng::Vector2 position, bool active) {
  eng::PrefabNode node = Area(parent, name, eng::Anchor::MiddleLeft, position, {50, 50});
  node.Add<eng::ui::Image>().raycastTarget = false;
  node.Active(active);
  return node.object();
}

// Creates only the frame of the screen: anchors, effects and buttons. The panels are prefabs of
// their own, which the presenter loads and places under the anchors, so moving an anchor moves its
// panel.
void BuildBattleResult(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, BattleResultPresenter::kViewAsset);
  auto& view = root.Add<BattleResultView>();
  using V = BattleResultView;
  // Its own ground over the ended battle, whose field and buttons would run through the result.
  layouts::Ground(root, "Back", kResultGroundColor);
  view.m_CharacterAnchor = &Area(root, "CharacterAnchor", eng::Anchor::MiddleLeft, {400, 0}, {600, 1000}).transform();
  eng::PrefabNode blackOut = Area(root, "CharBlack", eng::Anchor::MiddleLeft, {400, 0}, {600, 1000});
  blackOut.Add<eng::ui::Image>().SetColor(eng::Color(0, 0, 0, 0.5f));
  blackOut.Active(false);
  view.m_CharBlackObject = &blackOut.object();
  // The panels in a column as wide as the portrait screen less its margins.
  eng::PrefabNode area = Area(root, "ResultArea", eng::Anchor::MiddleCenter, {0, 60}, {kResultPanelWidth, 800});
  // All four panel anchors are children of this one object, so switching it off hides every panel
  // placed under them.
  view.m_ResultArea = &area.object();
  // The two point anchors are 120 high and 140 apart (-80 and -220), which leaves a gap of 20
  // between the player point and rating point panels.
  view.m_PlayerPointAnchor =
      &Area(area, "PlayerPointAnchor", eng::Anchor::TopCenter, {0, -80}, {kResultPanelWidth, 120}).transform();
  view.m_RatingPointAnchor =
      &Area(area, "RatingPointAnchor", eng::Anchor::TopCenter, {0, -220}, {kResultPanelWidth, 120}).transform();
  view.m_RankAnchor = &Area(area, "RankAnchor", eng::Anchor::MiddleCenter, {0, 0}, {kResultPanelWidth, 200}).transform();
  view.m_RewardAnchor =
      &Area(area, "RewardAnchor", eng::Anchor::BottomCenter, {0, 180}, {kResultPanelWidth, 320}).transform();
  // A child of the root, not of ResultArea, though at the same offset (0, 60). It can stay visible
  // while the panel column is switched off.
  eng::ui::Text& storyLose = Label(root, "StoryLoseText", eng::Anchor::MiddleCenter, {0, 60}, {kResultPanelWidth, 60});
  storyLose.SetFontSize(26);
  storyLose.SetAlignment(eng::ui::TextAnchor::MiddleCenter);
  view.m_StoryLoseText = &storyLose;
  // Each pair joins a node name to the view field that receives the node, written through
  // view.*field. std::pair turns both literals into const char*, so the two pairs have the same
  // type and can stand in one list. The name is wrapped in std::string below so that the text is
  // compared and not the pointer.
  for (auto [name, field] : {std::pair{"WinEffect", &V::m_WinEffectObject}, std::pair{"LoseEffect", &V::m_LoseEffectObject}}) {
    eng::PrefabNode effect = Area(root, name, eng::Anchor::StretchAll, {0, 0}, {0, 0});
    effect.Add<eng::anim::ParticleSystem>().playOnAwake = false;
    // The result word is a child of the effect node, so it too stays hidden until the view
    // activates the winning or losing side.
    effect.Active(false);
    view.*field = &effect.object();
    // The result in one word over the panels, shown with its effect.
    layouts::ReadableText(effect, "ResultWord", eng::Anchor::TopCenter, {0, -70}, {600, 80}, 52,
                          eng::ui::TextAnchor::MiddleCenter,
                          std::string(name) == "WinEffect" ? "BattleResult_Win" : "BattleResult_Lose");
  }
  // Three buttons 210 wide at -230, 0 and 230 leave gaps of 20 and span 670, just inside the panel
  // width of 680. A wider button or a fourth one needs new positions. The view has to exist before
  // this point, since each button is bound to one of its methods.
  view.m_SelectDeckButton = &layouts::StyleLabelledButton(Button(root, "SelectDeckButton", eng::Anchor::BottomCenter,
                                                                  {-230, 90}, {210, 90}, view, &V::OnPressDeckSelect));
  view.m_BattleButton = &layouts::StyleLabelledButton(
      Button(root, "BattleButton", eng::Anchor::BottomCenter, {0, 90}, {210, 90}, view, &V::OnPressRetry));
  view.m_HomeButton = &layouts::StyleLabelledButton(
      Button(root, "HomeButton", eng::Anchor::BottomCenter, {230, 90}, {210, 90}, view, &V::OnPressGoHome));
}

// One layout for points gained and points lost; only the clip type differs. Clip must offer root,
// changePoint and particle. The title is left empty here because the same panel serves player
// points and rating points.
template <class Clip>
void BuildPlayerPoint(eng::PrefabBuilder& b, const char* asset) {
  eng::PrefabNode root = ResultPanelRoot(b, asset, {kResultPanelWidth, 120});
  auto& view = root.Add<PlayerPointView>();
  auto& clip = root.Add<Clip>();
  clip.root = &ResultFadeGroup(root);
  view.m_Title = &ResultText(root, "Title", eng::Anchor::MiddleLeft, {150, 0}, {280, 50}, 24, eng::ui::TextAnchor::MiddleLeft);
  view.m_Point = &ResultText(root, "Point", eng::Anchor::MiddleCenter, {40, 0}, {160, 60}, 28, eng::ui::TextAnchor::MiddleRight);
  // The view writes the change into this text while the clip holds the transform of the same node,
  // so the text has to stay on the node that the clip moves.
  eng::PrefabNode change = Area(root, "ChangePoint", eng::Anchor::MiddleRight, {-100, 0}, {180, 60});
  view.m_ChangePoint = &change.Add<eng::ui::Text>();
  view.m_ChangePoint->SetFontSize(24);
  view.m_ChangePoint->SetAlignment(eng::ui::TextAnchor::MiddleCenter);
  clip.changePoint = &change.transform();
  clip.particle = &ResultEffect(root, "Particle");
}

// Puts three alternative clips on one panel, all wired to the same nodes. Playing two at once
// would make them fight over the same alphas.
void BuildBattleReward(eng::PrefabBuilder& b) {
  eng::PrefabNode root = ResultPanelRoot(b, BattleResultPresenter::kBattleReward, {kResultPanelWidth, 320});
  auto& view = root.Add<BattleRewardView>();
  auto& first = root.Add<BattleRewardAnimation1>();
  auto& second = root.Add<BattleRewardAnimation2>();
  auto& third = root.Add<BattleRewardAnimation3>();
  auto& fade = ResultFadeGroup(root);
  view.m_Title = &ResultText(root, "Title", eng::Anchor::TopCenter, {0, -30}, {620, 44}, 24, eng::ui::TextAnchor::MiddleCenter);
  // "Win streak" and its count side by side, at the size of the panel's other lines.
  view.m_WinStreak = &ResultText(root, "WinStreak", eng::Anchor::TopLeft, {150, -80}, {260, 36}, 22,
                                 eng::ui::TextAnchor::MiddleRight);
  view.m_WinStreakNum = &ResultText(root, "WinStreakNum", eng::Anchor::TopLeft, {330, -80}, {80, 36}, 24,
                                    eng::ui::TextAnchor::MiddleLeft);
  view.m_LootBoxDescription = &ResultText(root, "LootBoxDescription", eng::Anchor::BottomCenter, {0, 70}, {620, 36}, 18,
                                          eng::ui::TextAnchor::MiddleCenter);
  view.m_RewardTodayNum = &ResultText(root, "RewardTodayNum", eng::Anchor::BottomCenter, {0, 30}, {620, 36}, 18,
                                      eng::ui::TextAnchor::MiddleCenter);
  eng::PrefabNode stamps = Area(root, "Stamps", eng::Anchor::MiddleLeft, {250, 0}, {420, 120});
  std::vector<eng::Ref<eng::ui::CanvasGroup>> stampGroups;
  // Slots stand at 80, 210 and 340: a step of 130 for a width of 120 leaves a gap of 10. Index i
  // means the same slot in m_RewardImageColors and in stampGroups, so both lists must grow
  // together.
  for (int i = 0; i < kResultRewardSlots; ++i) {
    // A framed slot in the battle's reward colour, its stamp set on it once that battle is done.
    eng::PrefabNode slot = Area(stamps, "Slot" + std::to_string(i) + "Frame", eng::Anchor::MiddleLeft,
                                {80.0f + 130 * i, 0}, {120, 120});
    view.m_RewardImageColors.emplace_back(&slot.Add<eng::ui::Image>());
    eng::PrefabNode stamp = Area(slot, "Stamp", eng::Anchor::StretchAll, {0, 0}, {0, 0});
    stamp.Add<eng::ui::Image>().raycastTarget = false;
    // The fade group sits on the stamp and not on the slot, so the coloured frame shows while its
    // stamp is still at alpha 0.
    stampGroups.emplace_back(&ResultFadeGroup(stamp));
  }
  // The loot box and the reward item below share the same place and size, and both start at alpha
  // 0. Only one of them should be visible at a time, or they cover each other.
  eng::PrefabNode box = Area(root, "LootBox", eng::Anchor::MiddleRight, {-110, 0}, {180, 180});
  auto& boxFade = ResultFadeGroup(box);
  std::vector<eng::Ref<UIGrayScaleCanvasGroup>> icons;
  // The list order is the index order in m_LootBoxIcons. All three icons fill the same box and
  // start inactive, so one is to be switched on at a time.
  for (const char* grade : {"Green", "Silver", "Gold"}) {
    eng::PrefabNode icon = Area(box, grade, eng::Anchor::StretchAll, {0, 0}, {0, 0});
    icon.Add<eng::ui::Image>();
    icons.emplace_back(&icon.Add<UIGrayScaleCanvasGroup>());
    icon.Active(false);
  }
  std::vector<eng::Ref<eng::anim::ParticleSystem>> bonus;
  for (const char* color : {"BonusRed", "BonusGreen", "BonusGold"}) bonus.emplace_back(&ResultEffect(root, color));
  // Three grades have two changes between them, so this list is one shorter than the icons: index
  // 0 leads to silver, index 1 to gold.
  std::vector<eng::Ref<eng::anim::ParticleSystem>> changes = {&ResultEffect(box, "ToSilver"), &ResultEffect(box, "ToGold")};
  eng::PrefabNode item = Area(root, "RewardItem", eng::Anchor::MiddleRight, {-110, 0}, {180, 180});
  auto& itemFade = ResultFadeGroup(item);
  view.m_RewardItem = &layouts::CreateRewardItem(&item.transform(), false);
  eng::PrefabNode icon = Area(item, "RewardIcon", eng::Anchor::MiddleCenter, {0, 0}, {0, 0});
  // Icon, name and description start at 1 because they lie inside the item's group, which starts
  // at 0. Raising the item alone reveals all three, and a clip can still fade each one separately.
  auto& iconFade = ResultFadeGroup(icon, 1);
  eng::PrefabNode name = Area(item, "RewardName", eng::Anchor::BottomCenter, {0, -20}, {200, 36});
  auto& nameFade = ResultFadeGroup(name, 1);
  eng::PrefabNode description = Area(item, "RewardDescription", eng::Anchor::BottomCenter, {0, -56}, {200, 36});
  auto& descriptionFade = ResultFadeGroup(description, 1);
  auto& got = ResultEffect(item, "RewardGetEffect");
  // The casts give every element the same pointer type, which a braced list in a range-for needs.
  // The fields set here are those of BattleRewardAnimation1, so a field added to just one of the
  // other clips has to be wired outside this loop.
  for (BattleRewardAnimation1* clip : {&first, static_cast<BattleRewardAnimation1*>(&second),
                                       static_cast<BattleRewardAnimation1*>(&third)}) {
    clip->m_Root = &fade;
    clip->m_RewardItem = &itemFade;
    clip->m_RewardIcon = &iconFade;
    clip->m_RewardName = &nameFade;
    clip->m_RewardDescription = &descriptionFade;
    clip->m_LootBox = &boxFade;
    // The lists are copied, not moved, since the loop needs them again for the next clip.
    clip->m_LootBoxIcons = icons;
    clip->m_BonusEffects = bonus;
    clip->m_BonusStamps = stampGroups;
    clip->m_RewardChangeEffects = changes;
    clip->m_RewardGetEffect = &got;
  }
}

// The view holds the rank images and names, while the clip holds the slider, the next rating text
// and the effects, so the changing parts of the gauge are reached through the clip.
void BuildRankGauge(eng::PrefabBuilder& b) {
  eng::PrefabNode root = ResultPanelRoot(b, RankGaugeState::kGaugeAsset, {kResultPanelWidth, 200});
  auto& view = root.Add<RankGaugeView>();
  auto& clip = root.Add<RankGaugeAnimation>();
  clip.m_Root = &ResultFadeGroup(root);
  eng::PrefabNode image = Area(root, "RankImage", eng::Anchor::MiddleLeft, {90, 0}, {160, 160});
  view.m_RankImage.m_Image = &image.Add<eng::ui::Image>();
  eng::PrefabNode next = Area(root, "RankImageNext", eng::Anchor::MiddleRight, {-90, 0}, {120, 120});
  view.m_RankImageNext.m_Image = &next.Add<eng::ui::Image>();
  view.m_RankText = &ResultText(root, "RankText", eng::Anchor::TopCenter, {0, -24}, {300, 40}, 24, eng::ui::TextAnchor::MiddleCenter);
  view.m_RankName.m_Image = &Area(root, "RankName", eng::Anchor::TopLeft, {300, -24}, {200, 44}).Add<eng::ui::Image>();
  view.m_RankNameNext.m_Image =
      &Area(root, "RankNameNext", eng::Anchor::TopRight, {-200, -24}, {200, 44}).Add<eng::ui::Image>();
  eng::PrefabNode bar = Area(root, "Slider", eng::Anchor::MiddleCenter, {0, -10}, {300, 28});
  bar.Add<eng::ui::Image>().SetColor(eng::Color(0.2f, 0.2f, 0.2f, 1));
  auto& slider = bar.Add<eng::ui::Slider>();
  // The fill area spans the bar, so that the fill grows along it at the bar's height.
  eng::PrefabNode area = bar.Child("FillArea");
  area.Rect(eng::Anchor::StretchAll);
  eng::PrefabNode fill = area.Child("Fill");
  fill.Rect(eng::Anchor::StretchAll);
  fill.Add<eng::ui::Image>().SetColor(eng::Color(1, 0.8f, 0.2f, 1));
  // The slider shows its value by resizing this rect. Without it the value would change and the
  // bar would look the same.
  slider.fillRect = &fill.rect();
  clip.m_Slider = &slider;
  // A child of the bar, so its position is measured from the bar and it stays with it if the bar
  // is moved.
  clip.m_HandleEffect = &ResultEffect(bar, "HandleEffect");
  clip.m_NextRating = &ResultText(root, "NextRating", eng::Anchor::BottomCenter, {0, 30}, {400, 36}, 18, eng::ui::TextAnchor::MiddleCenter);
  clip.m_RankDownEffect = &ResultEffect(root, "RankDownEffect");
  clip.m_RankUpEffect = &ResultEffect(root, "RankUpEffect");
}

// The rank-up pop-up moves six labels, the rank-down one eight.
template <class Anim>
void BuildRankChange(eng::PrefabBuilder& b, const char* asset, int labels) {
  eng::PrefabNode root = layouts::WindowRoot(b, asset);
  auto& view = root.Add<RankChangeView>();
  auto& anim = root.Add<Anim>();
  eng::PrefabNode panel = Area(root, "Root", eng::Anchor::StretchAll, {0, 0}, {0, 0});
  // The fade group is on the inner panel, leaving the window root without one from here. Icon,
  // text and title have their own groups, also at 0, so raising the panel alone reveals just the
  // background and the labels.
  anim.m_Root = &ResultFadeGroup(panel);
  eng::PrefabNode bg = Area(panel, "BG", eng::Anchor::MiddleCenter, {0, 0}, {720, 460});
  bg.Add<eng::ui::Image>().SetColor(kResultGroundColor);
  anim.m_BG = &bg.transform();
  eng::PrefabNode icon = Area(panel, "Icon", eng::Anchor::MiddleCenter, {0, 40}, {220, 220});
  anim.m_Icon = &ResultFadeGroup(icon);
  view.m_Rank.m_Image = &icon.Add<eng::ui::Image>();
  eng::PrefabNode text = Area(panel, "Text", eng::Anchor::MiddleCenter, {0, -120}, {600, 50});
  anim.m_Text = &ResultFadeGroup(text);
  view.m_RankText = &text.Add<eng::ui::Text>();
  view.m_RankText->SetFontSize(32);
  view.m_RankText->SetAlignment(eng::ui::TextAnchor::MiddleCenter);
  eng::PrefabNode title = Area(panel, "Title", eng::Anchor::MiddleCenter, {0, 175}, {600, 60});
  eng::ui::Text& titleText = title.Add<eng::ui::Text>();
  titleText.SetFontSize(36);
  titleText.SetAlignment(eng::ui::TextAnchor::MiddleCenter);
  // The title's phrase depends only on the animation type, so it is fixed here. The rank text
  // above depends on the player's rank and is left to the view.
  title.Add<kit::loc::LocalizedText>().SetPhraseName(std::is_same_v<Anim, RankDownAnimation> ? "BattleResult_RankDown"
                                                                                               : "BattleResult_RankUp");
  auto& titleFade = ResultFadeGroup(title);
  auto& effect = ResultEffect(panel, "Effect");
  // The branch has to be chosen at compile time: the discarded one is not compiled for this type,
  // so each animation needs only its own pair of fields.
  if constexpr (std::is_same_v<Anim, RankDownAnimation>) {
    anim.m_RankDownText = &titleFade;
    anim.m_RankDownEffect = &effect;
  } else {
    anim.m_RankUpText = &titleFade;
    anim.m_RankUpEffect = &effect;
  }
  // Centres the row for any count, with a step of 90. Six labels run from -225 to 225 and eight
  // from -315 to 315; with a width of 70, eight span 700 of the background's 720. Nine would span
  // 790 and stick out. They are stored from left to right.
  for (int i = 0; i < labels; ++i) {
    // Spread across the screen's width whatever their number.
    eng::PrefabNode label = Area(panel, "Label" + std::to_string(i), eng::Anchor::MiddleCenter,
                                 {-45.0f * static_cast<float>(labels - 1) + 90.0f * static_cast<float>(i), 120}, {70, 24});
    label.Add<eng::ui::Image>().raycastTarget = false;
    anim.m_Labels.emplace_back(&label.transform());
  }
}

void BuildWeeklyReward(eng::PrefabBuilder& b) {
  eng::PrefabNode root = ResultPanelRoot(b, BattleResultPresenter::kWeeklyReward, {800, 300});
  auto& view = root.Add<BattleWeekEndChallengeResultView>();
  auto& clip = root.Add<StoryRewardAnimation>();
  // StoryRewardAnimation takes its root as an object and not as a group, so the returned reference
  // is not kept. The panel still starts at alpha 0.
  ResultFadeGroup(root);
  clip.m_Root = &root.object();
  eng::PrefabNode item = Area(root, "ItemView", eng::Anchor::MiddleRight, {-120, 0}, {180, 180});
  view.m_ItemView = &layouts::CreateRewardItem(&item.transform(), false);
  eng::ui::Text& record = Label(root, "NewRecordText", eng::Anchor::TopLeft, {140, -30}, {240, 40});
  // Hidden by default, so the line appears only when the view switches it on for a new record.
  record.sceneObject().SetActive(false);
  view.m_NewRecordText = &record;
  view.m_BattleCountText = &Label(root, "BattleCountText", eng::Anchor::TopLeft, {140, -80}, {240, 40});
  view.m_WinCountText = &Label(root, "WinCountText", eng::Anchor::TopLeft, {420, -80}, {120, 40});
  view.m_MaxWinCountText = &Label(root, "MaxWinCountText", eng::Anchor::TopLeft, {140, -130}, {300, 40});
  eng::PrefabNode stars = Area(root, "Stars", eng::Anchor::BottomLeft, {300, 60}, {560, 60});
  // Stars stand at 30, 105 and so on up to 480 in a strip 560 wide. Index i is the same star in
  // m_Stars, m_WinStars and m_LoseStars, while the node names count from 1.
  for (int i = 0; i < kResultWecStars; ++i) {
    eng::SceneObject& star = ResultMark(stars, "Star" + std::to_string(i + 1), {30.0f + 75 * i, 0}, true);
    view.m_Stars.emplace_back(&star);
    // Wraps the finished star as a node again so that children can be built under it. Win and Lose
    // cover the same spot and both start inactive, which leaves a star without a result showing
    // neither.
    eng::PrefabNode starNode(star);
    view.m_WinStars.emplace_back(&ResultMark(starNode, "Win", {25, 0}, false));
    view.m_LoseStars.emplace_back(&ResultMark(starNode, "Lose", {25, 0}, false));
  }
  clip.m_RewardGetEffect = &ResultEffect(root, "RewardGetEffect");
}

// The view goes on the root and is added before the button that calls its OnPressClose, while the
// visible parts hang under the titled frame and move with it.
void BuildResultRewardModal(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, BattleResultRewardPresenter::kViewAsset);
  root.Add<eng::anim::Animator>().SetController(layouts::StandardWindowAnimator());
  auto& view = root.Add<BattleResultRewardView>();
  // A titled dark panel over the dimmed result: the reward as a labelled tile, the note about where it went, close.
  eng::PrefabNode frame = layouts::TitledPanel(root, "BattleReward_Title", {660, 560});
  eng::PrefabNode item = Area(frame, "RewardViewItem", eng::Anchor::MiddleCenter, {0, 50}, {200, 200});
  view.m_RewardViewItem = &layouts::CreateLabelledRewardItem(&item.transform());
  view.m_Notes = &layouts::ReadableText(frame, "Notes", eng::Anchor::MiddleCenter, {0, -100}, {600, 60}, 22,
                                        eng::ui::TextAnchor::MiddleCenter);
  view.m_CloseButton = &layouts::StyleLabelledButton(Button(frame, "CloseButton", eng::Anchor::BottomCenter, {0, 70},
                                                            {260, 90}, view, &BattleResultRewardView::OnPressClose));
}

}  // namespace

// Not in the unnamed namespace, so a caller that already has a registry can fill it directly. It
// does not check for its own entries; RegisterBattleResultScreens does that before calling.
void RegisterBattleResultLayouts(eng::PrefabRegistry& registry) {
  // Keys are full prefab paths, not bare asset names. A lookup has to go through GetUIPrefabPath
  // as well, or it will not find the entry.
  const auto add = [&](const char* asset, eng::PrefabRegistry::Builder build) {
    registry.Add(PathUtility::GetUIPrefabPath(asset), std::move(build));
  };
  add(BattleResultPresenter::kViewAsset, BuildBattleResult);
  // The lambda fits the builder template, which also takes an asset name, to the registry's
  // one-argument form. The name appears twice, as key and as root name, and both must be changed
  // together.
  add(BattleResultPresenter::kPlayerPointUp,
      [](eng::PrefabBuilder& b) { BuildPlayerPoint<PlayerPointUpAnimation>(b, BattleResultPresenter::kPlayerPointUp); });
  add(BattleResultPresenter::kPlayerPointDown, [](eng::PrefabBuilder& b) {
    BuildPlayerPoint<PlayerPointDownAnimation>(b, BattleResultPresenter::kPlayerPointDown);
  });
  add(BattleResultPresenter::kBattleReward, BuildBattleReward);
  add(RankGaugeState::kGaugeAsset, BuildRankGauge);
  add("UIBattleResult_RankUp", [](eng::PrefabBuilder& b) { BuildRankChange<RankUpAnimation>(b, "UIBattleResult_RankUp", 6); });
  add("UIBattleResult_RankDown",
      [](eng::PrefabBuilder& b) { BuildRankChange<RankDownAnimation>(b, "UIBattleResult_RankDown", 8); });
  add(BattleResultPresenter::kWeeklyReward, BuildWeeklyReward);
  add(BattleResultRewardPresenter::kViewAsset, BuildResultRewardModal);
  // The single key UIStory stands for the whole story set: if it is present, the story layouts
  // count as registered and are not added a second time.
  if (!registry.Contains(PathUtility::GetUIPrefabPath("UIStory"))) RegisterStoryLayouts(registry);
}

// The presenters are registered on every call, the layouts only when an engine is running. After a
// call made before the engine exists, the layouts still have to be added by calling this again or
// by calling RegisterBattleResultLayouts.
void RegisterBattleResultScreens() {
  UIPresenterFactory::Register<BattleResultPresenter>(UIType::Battle_Result);
  UIPresenterFactory::Register<BattleResultRewardPresenter>(UIType::Battle_ResultReward);
  UIPresenterFactory::Register<RankChangePresenter>(UIType::Rank_Change);
  if (eng::Engine::HasCurrent()) {
    auto& registry = eng::Engine::Current().Service<eng::PrefabRegistry>();
    // The main view's path stands for the whole set, so repeated calls add the layouts once per
    // registry. A layout added to the set later needs no check of its own.
    if (!registry.Contains(PathUtility::GetUIPrefabPath(BattleResultPresenter::kViewAsset)))
      RegisterBattleResultLayouts(registry);
  }
}

}  // namespace Vantor
