/*
 * Builds the node trees of the story screen, title card, narration, backlog and reward block in
 * code, and registers them with the presenters of the story screens. RegisterStoryScreens is the
 * entry point; it hands the Build functions to the prefab registry under their paths, and the
 * registry supplies the builder when one is run. A Build function creates nodes, adds components
 * and stores pointers to them in the fields of its view component, which is how other code reaches
 * the parts. Siblings are created back to front, so moving a block changes what covers what.
 */
#include "features/story/scene/StoryScreens.h"

#include "features/story/orn/OrnActions.h"

#include <string>
#include <utility>

#include "assets/PathUtility.h"
#include "sequence/SequenceBase.h"
#include "features/story/scene/StoryCache.h"
#include "features/story/scene/StoryLogPresenter.h"
#include "features/story/scene/StoryPresenter.h"
#include "features/story/scene/StoryRewardView.h"
#include "features/story/scene/StoryTitlePresenter.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/anim/ParticleSystem.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Layout.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Text.h"
#include "ui/layouts/DialogLayouts.h"
#include "ui/layouts/ItemLayouts.h"
#include "ui/layouts/ReadableLayouts.h"
#include "ui/layouts/WindowLayouts.h"
#include "ui/screens/UIPresenterFactory.h"

namespace Vantor {

namespace {

eng::ui::Text& StoryTextNode(eng::PrefabNode parent, std::string name, eng::Anchor anchor, eng::Vector2 position,
                             eng::Vector2 size) {
  eng::PrefabNode node = parent.Child(std::move(name));
  node.Rect(anchor, position, size);
  // The title card and narration lie over the story screen's tap area: their words must not catch the taps.
  auto& text = node.Add<eng::ui::Text>();
  text.raycastTarget = false;
  return text;
}

// The image is stretched or placed by its anchor alone and ignores taps, so full-screen tints made
// here can lie over the tap area without blocking it. A caller that wants taps caught must turn
// raycastTarget back on, as the backlog does.
eng::ui::Image& StoryImageNode(eng::PrefabNode parent, std::string name, eng::Anchor anchor, eng::Color color) {
  eng::PrefabNode node = parent.Child(std::move(name));
  node.Rect(anchor);
  auto& image = node.Add<eng::ui::Image>();
  image.SetColor(color);
  image.raycastTarget = false;
  return image;
}

// A text written by a story text player.
UIStoryTextPlayer& StoryTextPlayerNode(eng::PrefabNode parent, std::string name, eng::Vector2 position,
                                       eng::Vector2 size, int fontSize,
                                       eng::ui::TextAnchor alignment = eng::ui::TextAnchor::UpperLeft) {
  // Label and player share one node, and the label is added first. The returned player is what
  // views keep; font size and alignment are set only here on the label.
  eng::PrefabNode node = parent.Child(std::move(name));
  node.Rect(eng::Anchor::MiddleCenter, position, size);
  auto& label = node.Add<UIStoryTextUGUI>();
  label.SetFontSize(fontSize);
  label.SetAlignment(alignment);
  label.raycastTarget = false;
  return node.Add<UIStoryTextPlayer>();
}

// Templated on the view so that a member function of any view class can be the handler. The size
// is fixed at 160 by 64, which the spacing of the callers relies on.
template <class View>
CommonButtonViewItem& StoryButton(eng::PrefabNode parent, View& view, std::string name, eng::Vector2 position,
                                  void (View::*press)()) {
  CommonButtonViewItem& button = layouts::LabelledButton(parent, std::move(name), position, {160, 64});
  if (button.m_Button) button.m_Button->onClick.AddPersistentListener(view, press);
  return button;
}

void BuildStory(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, "UIStory");
  root.Add<eng::anim::Animator>().SetController(layouts::StandardWindowAnimator());
  auto& view = root.Add<StoryView>();

  // The three filters start fully transparent and differ by depth: BgFilter lies behind the
  // characters, CharacterFilter over them but under the effects and the talk window, and
  // ScreenFilter over the talk window, narration and cursor.
  view.m_BgFilter = &StoryImageNode(root, "BgFilter", eng::Anchor::StretchAll, eng::Color(0, 0, 0, 0));
  eng::PrefabNode characters = root.Child("CharacterAnchor");
  characters.Rect(eng::Anchor::StretchAll);
  view.m_CharacterAnchor = &characters.transform();
  view.m_CharacterFilter = &StoryImageNode(root, "CharacterFilter", eng::Anchor::StretchAll, eng::Color(0, 0, 0, 0));
  eng::PrefabNode effects = root.Child("EffectLayer");
  effects.Rect(eng::Anchor::StretchAll);
  view.m_EffectLayer = &effects.transform();

  // The whole screen takes the advance tap.
  eng::PrefabNode next = root.Child("NextArea");
  next.Rect(eng::Anchor::StretchAll);
  // Invisible, yet needed: the button has no other graphic to receive the tap. This image keeps
  // raycastTarget on, unlike those from StoryImageNode. Layers created later lie above it, so
  // their graphics must let taps through unless they are controls themselves.
  next.Add<eng::ui::Image>().SetColor(eng::Color(0, 0, 0, 0));
  next.Add<eng::ui::Button>().onClick.AddPersistentListener(view, &StoryView::OnPressNext);

  // The talk window: bubble frames by type, the name plate with its rule and the line.
  eng::PrefabNode talk = root.Child("StoryTalkViewItem");
  talk.Rect(eng::Anchor::BottomCenter, {0, 220}, {680, 360});
  auto& talkItem = talk.Add<StoryTalkViewItem>();
  // The group sits on the window's root, so its alpha covers the blur, the frames, the name and
  // the line together.
  talkItem.m_TalkBubbleCanvasGroup = &talk.Add<eng::ui::CanvasGroup>();
  talkItem.m_TalkBlurImage = &StoryImageNode(talk, "TalkBlur", eng::Anchor::StretchAll, eng::Color(0, 0, 0, 0.4f));
  talkItem.m_TalkBlurImage->sceneObject().SetActive(false);
  eng::PrefabNode bubbles = talk.Child("TalkBubbleAnchor");
  bubbles.Rect(eng::Anchor::StretchAll);
  talkItem.m_TalkBubbleAnchor = &bubbles.transform();
  // Dark frames, each of its own tint, under the light line: it reads over any background.
  const std::pair<const char*, eng::Color> frames[] = {
      {"Default", eng::Color(0.08f, 0.09f, 0.14f, 0.95f)}, {"Think", eng::Color(0.17f, 0.13f, 0.27f, 0.95f)},
      {"Narration", eng::Color(0, 0, 0, 0.8f)},          {"Loud", eng::Color(0.33f, 0.08f, 0.08f, 0.95f)},
      {"Shout", eng::Color(0.4f, 0.19f, 0.02f, 0.95f)}};
  // The frames start inactive and enter the list in array order: index 0 is Default, 2 is
  // Narration and 4 is Shout. Code that picks a frame by index depends on this order, so a new one
  // belongs at the end.
  for (const auto& [bubble, color] : frames) {
    eng::PrefabNode frame = bubbles.Child(std::string("TalkBubble") + bubble);
    frame.Rect(eng::Anchor::StretchAll).Active(false);
    StoryImageNode(frame, "Frame", eng::Anchor::StretchAll, color);
    talkItem.m_TalkBubbleList.emplace_back(&frame.transform());
  }
  // The name plate sits on the window's top edge on a backing of its own, which fades with the name.
  eng::PrefabNode name = talk.Child("CharacterName");
  // The plate is 280 wide around x 160, so it spans 20 to 300 from the window's left edge, and 5
  // to 55 above its top edge. The name text is 260 wide, which leaves 10 on either side.
  name.Rect(eng::Anchor::TopLeft, {160, 30}, {280, 50});
  talkItem.m_CharacterNameCanvasGroup = &name.Add<eng::ui::CanvasGroup>();
  StoryImageNode(name, "NamePlate", eng::Anchor::StretchAll, eng::Color(0.08f, 0.09f, 0.14f, 0.9f));
  talkItem.m_CharacterNameTextPlayer =
      &StoryTextPlayerNode(name, "NameText", {0, 0}, {260, 50}, 28, eng::ui::TextAnchor::MiddleLeft);
  eng::PrefabNode line = name.Child("Line");
  line.Rect(eng::Anchor::BottomCenter, {0, 0}, {280, 4});
  line.Add<eng::ui::Image>().raycastTarget = false;
  talkItem.m_Line = &line.rect();
  // In the 680 by 360 window a 620 by 260 text lowered by 20 leaves 30 at the sides and the bottom
  // and 70 at the top.
  talkItem.m_SerifTextPlayer =
      &StoryTextPlayerNode(talk, "SerifText", {0, -20}, {620, 260}, 30, eng::ui::TextAnchor::UpperLeft);
  view.m_StoryTalkViewItem = &talkItem;

  eng::PrefabNode narration = root.Child("NarrationLayer");
  narration.Rect(eng::Anchor::StretchAll);
  view.m_NarrationLayer = &narration.rect();

  eng::PrefabNode cursor = root.Child("StoryNextButtonViewItem");
  cursor.Rect(eng::Anchor::BottomRight, {-60, 60}, {48, 48});
  auto& nextItem = cursor.Add<StoryNextButtonViewItem>();
  // Opacity belongs to the outer node and the rect handed to the item to the inner arrow, so the
  // two can be changed independently. The arrow ignores taps, so one on the cursor still reaches
  // NextArea.
  nextItem.m_CanvasGroup = &cursor.Add<eng::ui::CanvasGroup>();
  eng::PrefabNode arrow = cursor.Child("Cursor");
  arrow.Rect(eng::Anchor::MiddleCenter, {0, 0}, {40, 40});
  arrow.Add<eng::ui::Image>().raycastTarget = false;
  nextItem.m_ButtonRectTransform = &arrow.rect();
  view.m_StoryNextButtonViewItem = &nextItem;

  view.m_ScreenFilter = &StoryImageNode(root, "ScreenFilter", eng::Anchor::StretchAll, eng::Color(0, 0, 0, 0));

  // Created after NextArea, so a press on a button is not taken as an advance tap. Centres 180
  // apart with buttons 160 wide leave gaps of 20; the row takes 520 of the 540 units.
  eng::PrefabNode buttons = root.Child("Buttons");
  buttons.Rect(eng::Anchor::TopRight, {-280, -60}, {540, 64});
  view.m_LogButton = &StoryButton(buttons, view, "LogButton", {-180, 0}, &StoryView::OnPressLog);
  view.m_SkipButton = &StoryButton(buttons, view, "SkipButton", {0, 0}, &StoryView::OnPressSkip);
  view.m_AutoButton = &StoryButton(buttons, view, "AutoButton", {180, 0}, &StoryView::OnPressAuto);

  eng::PrefabNode transition = root.Child("StoryTransitionViewItem");
  transition.Rect(eng::Anchor::StretchAll);
  transition.Add<eng::anim::Animator>();
  auto& transitionItem = transition.Add<StoryTransitionViewItem>();
  // The covers are opaque black and hidden twice over, by being inactive and by a group alpha of
  // 0. A cover must therefore be activated and have its alpha raised to show; at alpha 0.5 it
  // darkens the screen by half. With blocksRaycasts off, taps pass through even while it shows.
  // The list keeps this order, Top at 0 to HardRight at 7. Being the last child, the transition
  // also covers the buttons.
  for (const char* cover : {"Top", "Bottom", "Left", "Right", "HardTop", "HardBottom", "HardLeft", "HardRight"}) {
    eng::PrefabNode node = transition.Child(std::string("Transition") + cover);
    node.Rect(eng::Anchor::StretchAll).Active(false);
    node.Add<eng::ui::Image>().SetColor(eng::Color(0, 0, 0, 1));
    auto& group = node.Add<eng::ui::CanvasGroup>();
    group.alpha = 0;
    group.blocksRaycasts = false;
    transitionItem.m_CanvasGroupList.emplace_back(&group);
  }
  view.m_transitionViewItem = &transitionItem;
}

void BuildStoryTitle(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, "UIStoryTitle");
  root.Add<eng::anim::Animator>().SetController(layouts::StandardWindowAnimator());
  auto& view = root.Add<StoryTitleView>();
  StoryImageNode(root, "Back", eng::Anchor::StretchAll, eng::Color(0, 0, 0, 0.6f));
  eng::PrefabNode emblem = root.Child("EmblemLayer");
  emblem.Rect(eng::Anchor::MiddleCenter, {0, 200}, {240, 240});
  view.m_EmblemLayer = &emblem.rect();
  // A title card: the chapter's lines centred under each other, its title the largest.
  const auto line = [&](const char* name, float y, eng::Vector2 size, int fontSize) -> eng::ui::Text& {
    eng::ui::Text& text = StoryTextNode(root, name, eng::Anchor::MiddleCenter, {0, y}, size);
    text.SetFontSize(fontSize);
    text.SetAlignment(eng::ui::TextAnchor::MiddleCenter);
    return text;
  };
  view.m_NationalName = &line("NationalName", 40, {600, 50}, 28);
  view.m_SectionText = &line("SectionText", -20, {600, 50}, 26);
  view.m_Title = &line("Title", -90, {640, 70}, 44);
  view.m_Field = &line("Field", -160, {600, 50}, 26);
}

void BuildStoryNarration(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, "UIStoryNarration");
  root.Add<eng::anim::Animator>().SetController(layouts::StandardWindowAnimator());
  auto& view = root.Add<StoryNarrationView>();
  StoryImageNode(root, "Back", eng::Anchor::StretchAll, eng::Color(0, 0, 0, 0.7f));
  // The only moving part of this screen: one block of 620 by 900 in the middle, written by the
  // same kind of player as the talk window's line.
  view.m_StoryTextPlayer = &StoryTextPlayerNode(root, "NarrationText", {0, 0}, {620, 900}, 30);
}

// One backlog entry: speaker above, text below.
void BuildStoryLogItem(eng::PrefabNode parent, StoryLogView& view) {
  eng::PrefabNode node = parent.Child("StoryLogViewItem");
  // The entry is a pattern to copy, so it stays inactive, and a copy has to be activated to show.
  // BuildStoryLog parents it to the window root, not to the scroll content, so it never takes up a
  // row itself.
  node.Rect(eng::Anchor::StretchTop, {0, 0}, {0, 180}).Active(false);
  // The content column controls row heights and reads them from here, so this value and the 180 in
  // the rect above should change together. Within the row the speaker spans 5 to 45 from the top
  // and the text 50 to 170, both starting at x 20.
  node.Add<eng::ui::LayoutElement>().preferredHeight = 180;
  auto& item = node.Add<StoryLogViewItem>();
  item.m_Tag = &StoryTextNode(node, "Tag", eng::Anchor::TopLeft, {170, -25}, {300, 40});
  item.m_Tag->SetFontSize(22);
  item.m_Serif = &StoryTextNode(node, "Serif", eng::Anchor::TopLeft, {330, -110}, {620, 120});
  item.m_Serif->SetFontSize(24);
  view.m_LogItemPrefab = &node.object();
}

void BuildStoryLog(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, "UIStory_Log");
  root.Add<eng::anim::Animator>().SetController(layouts::StandardWindowAnimator());
  auto& view = root.Add<StoryLogView>();
  // Unlike other tints this one catches taps, so a tap beside the list does not fall through to
  // the story screen beneath.
  StoryImageNode(root, "Back", eng::Anchor::StretchAll, eng::Color(0, 0, 0, 0.85f)).raycastTarget = true;

  eng::PrefabNode scroll = root.Child("ScrollView");
  scroll.Rect(eng::Anchor::StretchAll);
  scroll.rect().SetOffsetMin({20, 40});
  // The 140 kept free at the top is the strip for the close button, which spans 34 to 106 below
  // the top edge.
  scroll.rect().SetOffsetMax({-20, -140});
  auto& scrollRect = scroll.Add<eng::ui::ScrollRect>();
  scrollRect.horizontal = false;
  view.m_ScrollRect = &scrollRect;
  eng::PrefabNode content = scroll.Child("Content");
  // With the pivot on the top edge the content grows downward as rows are added, and the first
  // entry stays at the top.
  content.Rect(eng::Anchor::StretchTop, {0, 0}, {0, 0}).Pivot({0.5f, 1});
  auto& column = content.Add<eng::ui::VerticalLayoutGroup>();
  // Without this a short backlog would have its rows stretched to fill spare height. The fitter
  // below then sets the content height from the rows' preferred heights: ten entries need at least
  // 1800.
  column.childForceExpandHeight = false;
  column.childControlHeight = true;
  content.Add<eng::ui::ContentSizeFitter>().verticalFit = eng::ui::ContentSizeFitter::FitMode::PreferredSize;
  scrollRect.content = &content.rect();
  view.m_ScrollContent = &content.transform();
  BuildStoryLogItem(root, view);

  CommonButtonViewItem& close = layouts::LabelledButton(root, "CloseButton", {0, 0}, {120, 72});
  // The button helper takes a position but no anchor, so the button is pinned to the top right
  // corner afterwards. The position comes last because it is measured from the anchors. At 120
  // wide and centred 80 from the right, it ends 20 from the edge, in line with the list.
  close.sceneObject().ConvertToRectTransform().SetAnchorMin({1, 1});
  close.sceneObject().ConvertToRectTransform().SetAnchorMax({1, 1});
  close.sceneObject().ConvertToRectTransform().SetAnchoredPosition({-80, -70});
  if (close.m_Button) close.m_Button->onClick.AddPersistentListener(view, &StoryLogView::OnPressClose);
  layouts::StyleLabelledButton(close, "Common_Close");  // it showed as a blank white box
  view.m_CloseButton = &close;
}

// A framed block on the result's ground: the title over the reward's picture, its name and where it went under it.
void BuildStoryReward(eng::PrefabBuilder& b) {
  // This is a block to be placed inside another screen, so it takes a plain root of fixed size and
  // no window animator; its own animation component does the showing.
  eng::PrefabNode root = b.Root("UIBattleResult_StoryReward");
  root.Rect(eng::Anchor::MiddleCenter, {0, 0}, {600, 320});
  auto& view = root.Add<StoryRewardView>();
  auto& clip = root.Add<StoryRewardAnimation>();
  eng::PrefabNode block = root.Child("Root");
  block.Rect(eng::Anchor::StretchAll);
  // The block starts invisible although active. The animation is given this inner node, not the
  // template's root, so the visible content can be changed without touching the placement of the
  // whole.
  block.Add<eng::ui::CanvasGroup>().alpha = 0;
  clip.m_Root = &block.object();
  layouts::Ground(block, "Frame", layouts::kRowColor);
  view.m_Title = &layouts::ReadableText(block, "Title", eng::Anchor::TopCenter, {0, -36}, {560, 50}, 28,
                                        eng::ui::TextAnchor::MiddleCenter);
  eng::PrefabNode anchor = block.Child("RewardAnchor");
  anchor.Rect(eng::Anchor::MiddleCenter, {0, 10}, {140, 140});
  view.m_RewardItem = &layouts::CreateRewardItem(&anchor.transform(), false);
  eng::PrefabNode effect = block.Child("RewardGetEffect");
  effect.Rect(eng::Anchor::MiddleCenter, {0, 10}, {200, 200});
  auto& particles = effect.Add<eng::anim::ParticleSystem>();
  // The burst must wait for an explicit play and then run once. It shares its centre with the
  // reward picture and is 200 wide against 140, so its area reaches 30 past it on each side.
  particles.playOnAwake = false;
  particles.loop = false;
  clip.m_RewardGetEffect = &particles;
}

}  // namespace

// Only function pointers are stored here; no nodes are built yet. The names must match those the
// screens are loaded by, since the path is the key.
void RegisterStoryLayouts(eng::PrefabRegistry& registry) {
  registry.Add(PathUtility::GetUIPrefabPath("UIStory"), BuildStory);
  registry.Add(PathUtility::GetUIPrefabPath("UIStoryTitle"), BuildStoryTitle);
  registry.Add(PathUtility::GetUIPrefabPath("UIStoryNarration"), BuildStoryNarration);
  registry.Add(PathUtility::GetUIPrefabPath("UIStory_Log"), BuildStoryLog);
  registry.Add(PathUtility::GetUIPrefabPath("UIBattleResult_StoryReward"), BuildStoryReward);
}

void RegisterStoryScreens() {
  Orn::RegisterOrnActions();
  // Sequence code finds an event's first stage through this function pointer, so it has to be set
  // before that lookup is used.
  SequenceBaseUtility::findEventFirstStage = StoryCache::FindEventFirstStage;
  UIPresenterFactory::Register<StoryPresenter>(UIType::Story);
  UIPresenterFactory::Register<StoryTitlePresenter>(UIType::Story_Title);
  UIPresenterFactory::Register<StoryNarrationPresenter>(UIType::Story_Narration);
  UIPresenterFactory::Register<StoryLogPresenter>(UIType::Story_Log);
  // Without a running engine there is no registry, so only the actions, the hook and the
  // presenters are registered. The UIStory path stands for the whole group: if it is already
  // present, none of the five layouts is added, which keeps a repeated call from registering them
  // twice.
  if (eng::Engine::HasCurrent()) {
    auto& registry = eng::Engine::Current().Service<eng::PrefabRegistry>();
    if (!registry.Contains(PathUtility::GetUIPrefabPath("UIStory"))) RegisterStoryLayouts(registry);
  }
}

}  // namespace Vantor
