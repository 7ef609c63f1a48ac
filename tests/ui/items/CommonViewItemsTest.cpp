/*
 * Tests the small shared widgets: slider, toggle with its animation, action limit, badge, modal
 * panel and player plates. Instead of loading layouts, most tests create a bare scene object, add
 * the component, wire its public fields by hand and then call Setup. Where a widget hooks up on
 * enabling, the object is kept inactive until the wiring is done. An ItemWorld stands first in the
 * tests that create objects and supplies the host, texts, owner and master data they use.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/player/AccountRecords.h"
#include "data/player/TPlayer.h"
#include "platform/engine/anim/AnimationClip.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/anim/AnimatorController.h"
#include "platform/engine/core/World.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Text.h"
#include "ui/animation/UIAnimationToggle.h"
#include "ui/items/ItemWorld.h"
#include "ui/layouts/ItemLayouts.h"
#include "ui/widgets/CommonActionLimitViewItem.h"
#include "ui/widgets/CommonBadgeIcon.h"
#include "ui/widgets/CommonPlayerViewItem.h"
#include "ui/widgets/CommonScreenModalViewItem.h"
#include "ui/widgets/CommonSliderViewItem.h"
#include "ui/widgets/CommonToggleViewItem.h"

namespace items_test {
namespace {

using namespace Vantor;

// The text sits on its own child object, which the scene owns; callers only store the reference in
// a widget field.
eng::ui::Text& TextOn(eng::SceneObject& parent, const char* name) {
  return eng::CreateObject(name, &parent.transform(), true).AddComponent<eng::ui::Text>();
}

TEST(CommonSliderViewItemTest, ValueText) {
  struct Case {
    float value;
    bool integer;
    std::string text;
  };
  // The integer form cuts toward zero instead of rounding, so 3.9 gives 3 and -2.5 gives -2. The
  // other form pads a whole number to three digits, 7 to "007", and writes a fraction as it is.
  const std::vector<Case> cases = {
      {3.9f, true, "3"}, {-2.5f, true, "-2"}, {0.0f, true, "0"}, {120.0f, true, "120"},
      {7.0f, false, "007"}, {2.5f, false, "2.5"}, {-0.25f, false, "-0.25"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CommonSliderViewItem::ValueText(c.value, c.integer), c.text) << c.value << (c.integer ? " int" : "");
}

TEST(CommonSliderViewItemTest, FollowsTheSliderWhileEnabled) {
  ItemWorld w;
  eng::SceneObject& root = eng::CreateObject("Slider", nullptr, true);
  // Inactive until the fields are wired, because the item reads the slider and starts listening
  // when it is enabled.
  root.SetActive(false);
  auto& slider = root.AddComponent<eng::ui::Slider>();
  // The range has to contain the values used below, or the slider would clamp them before the
  // label sees them.
  slider.SetMinValue(-10);
  slider.SetMaxValue(10);
  auto& item = root.AddComponent<CommonSliderViewItem>();
  item.m_Slider = &slider;
  item.m_Label = &TextOn(root, "Label");
  item.m_Value = &TextOn(root, "Value");
  item.Setup("音量", 4);
  root.SetActive(true);
  EXPECT_EQ(item.m_Value->text(), "4");  // the current value at once
  EXPECT_EQ(item.m_Label->text(), "音量");
  slider.SetValue(-2.5f);
  EXPECT_EQ(item.m_Value->text(), "-2");
  root.SetActive(false);
  slider.SetValue(3.9f);
  EXPECT_EQ(item.m_Value->text(), "-2");  // not listening while disabled
}

TEST(CommonToggleViewItemTest, LabelsAndActiveObject) {
  ItemWorld w;
  eng::SceneObject& root = eng::CreateObject("Toggle", nullptr, true);
  root.SetActive(false);
  auto& toggle = root.AddComponent<eng::ui::Toggle>();
  auto& item = root.AddComponent<CommonToggleViewItem>();
  item.m_Toggle = &toggle;
  item.m_Label = &TextOn(root, "L1");
  item.m_Label2 = &TextOn(root, "L2");
  item.m_ActiveObject = &eng::CreateObject("Active", &root.transform(), true);
  item.m_ActiveObject->SetActive(false);

  // With one argument the second label takes the same text; an explicit nullopt leaves the second
  // label as it was, hence "A" after the second call.
  item.Setup("A");
  EXPECT_EQ(item.m_Label2->text(), "A");
  item.Setup("B", std::nullopt);
  EXPECT_EQ(item.m_Label->text(), "B");
  EXPECT_EQ(item.m_Label2->text(), "A");

  // Changed silently while inactive, so no event can show the object; only the enabling step that
  // follows can.
  toggle.SetIsOnWithoutNotify(true);
  root.SetActive(true);
  EXPECT_TRUE(item.m_ActiveObject->activeSelf());  // enabled while on: shown at once
  toggle.SetIsOn(false);
  EXPECT_FALSE(item.m_ActiveObject->activeSelf());
}

// A single one-second state that is also the default, so the animator has a clip whose frame can
// be chosen by normalized time.
std::shared_ptr<eng::anim::AnimatorController> ToggleController() {
  auto controller = eng::anim::AnimatorController::Create("Toggle");
  auto clip = eng::anim::AnimationClip::Create("toggle", 1.0f);
  controller->baseLayer().AddState("toggle", clip);
  controller->baseLayer().defaultState = "toggle";
  return controller;
}

TEST(UIAnimationToggleTest, PositionShowsTheClipFrameAndTweensOnChange) {
  ItemWorld w;
  eng::SceneObject& root = eng::CreateObject("Toggle", nullptr, true);
  auto& toggle = root.AddComponent<eng::ui::Toggle>();
  auto& animator = root.AddComponent<eng::anim::Animator>();
  animator.SetController(ToggleController());
  auto& anim = root.AddComponent<UIAnimationToggle>();
  EXPECT_FLOAT_EQ(anim.position(), 0.0f);

  anim.SetPosition(1.0f);
  // Speed 0 stops the animator from playing on by itself; the frame is chosen by position alone.
  // Position 1 maps to 0.999, just short of the clip's end.
  EXPECT_FLOAT_EQ(animator.speed, 0.0f);
  EXPECT_NEAR(animator.GetCurrentStateInfo(0).normalizedTime, 0.999f, 1e-6f);
  // Used as a marker: had the repeated SetPosition done any work, the speed would be back at 0.
  animator.speed = 1;
  anim.SetPosition(1.0f);  // the same value touches nothing
  EXPECT_FLOAT_EQ(animator.speed, 1.0f);

  // The toggle is on by default, so this counts as a change and starts the tween from the current
  // position 1.
  toggle.SetIsOn(false);  // a change tweens back to 0 over 0.3 s
  w.host.Seconds(0.15);
  EXPECT_GT(anim.position(), 0.0f);
  // At half time OutCirc has covered sqrt(1 - 0.25), about 0.87 of the way, which leaves the
  // position near 0.13.
  EXPECT_LT(anim.position(), 0.5f);  // OutCirc is past half way by half time
  // Brings the total to 0.35 s, past the end of the tween.
  w.host.Seconds(0.2);
  EXPECT_FLOAT_EQ(anim.position(), 0.0f);

  anim.SetPosition(0.6f);
  root.SetActive(false);
  root.SetActive(true);
  EXPECT_FLOAT_EQ(anim.position(), 0.0f);  // enabling goes back to the off frame
}

TEST(UIAnimationToggleTest, TheToggleItemHandsItsStateToTheAnimation) {
  ItemWorld w;
  eng::SceneObject& root = eng::CreateObject("Toggle", nullptr, true);
  auto& toggle = root.AddComponent<eng::ui::Toggle>();
  // Starts from off without an event, so that the call on the item below is a real change of
  // state.
  toggle.SetIsOnWithoutNotify(false);
  auto& anim = root.AddComponent<UIAnimationToggle>();
  auto& item = root.AddComponent<CommonToggleViewItem>();
  item.m_Toggle = &toggle;
  // The toggle raises no event for this call, so the item has to tell the animation itself;
  // otherwise the position would stay at 0.
  item.SetIsOnWithoutNotify(true);
  w.host.Seconds(0.4);
  EXPECT_FLOAT_EQ(anim.position(), 1.0f);
  EXPECT_TRUE(toggle.isOn());
}

TEST(CommonActionLimitViewItemTest, OnlyALimitInForceGreysTheButton) {
  ItemWorld w;
  struct Case {
    int type;
    bool limited;
    std::string text;
  };
  // Only the first row has a limit in force. An ended limit and a kind without any row must lead
  // to the same unrestricted look.
  const std::vector<Case> cases = {
      {4, true, "休止中"},  // in force now
      {9, false, ""},       // ended one second before now
      {1, false, ""},       // no row of that kind
  };
  for (const Case& c : cases) {
    eng::SceneObject& root = eng::CreateObject("Limit", nullptr, true);
    auto& item = root.AddComponent<CommonActionLimitViewItem>();
    item.m_GrayScaleGroup = &root.AddComponent<UIGrayScaleCanvasGroup>();
    item.m_Text = &TextOn(root, "Text");
    // Old content shows that Setup clears the text in the unrestricted rows and does not merely
    // hide it.
    item.m_Text->SetText("old");
    item.m_Animator = &root.AddComponent<eng::anim::Animator>();
    item.Setup(c.type);
    // The limit drives four things together: full grey, text content, text visibility and,
    // inverted, the animator, which runs only while the button is usable.
    EXPECT_FLOAT_EQ(item.m_GrayScaleGroup->rate(), c.limited ? 1.0f : 0.0f) << c.type;
    EXPECT_EQ(item.m_Text->text(), c.text) << c.type;
    EXPECT_EQ(item.m_Text->sceneObject().activeSelf(), c.limited) << c.type;
    EXPECT_EQ(item.m_Animator->enabled(), !c.limited) << c.type;
  }
}

TEST(CommonBadgeIconTest, ShowAndHide) {
  ItemWorld w;
  eng::SceneObject& root = eng::CreateObject("Badge", nullptr, true);
  auto& badge = root.AddComponent<CommonBadgeIcon>();
  badge.Text = &TextOn(root, "Text");
  badge.DispText("3");
  EXPECT_TRUE(root.activeSelf());
  EXPECT_EQ(badge.Text->text(), "3");
  // Shares the text object with DispText, so "!" overwrites the "3".
  badge.DispExclamation(true);
  EXPECT_EQ(badge.Text->text(), "!");
  badge.DispExclamation(false);
  // Hiding switches off the badge's own object; the text becomes inactive through its parent.
  EXPECT_FALSE(root.activeSelf());
  EXPECT_FALSE(badge.Text->sceneObject().activeInHierarchy());
}

TEST(CommonScreenModalViewItemTest, CancelAlwaysShowsTheCommonText) {
  ItemWorld w;
  w.texts->texts["Common_Cancel"] = "キャンセル";
  eng::SceneObject& root = eng::CreateObject("Modal", nullptr, true);
  auto& modal = root.AddComponent<CommonScreenModalViewItem>();
  modal.m_titleText = &TextOn(root, "Title");
  // Builds a button with its own label and returns a pointer the scene object owns, so it stays
  // valid as long as root does.
  auto makeButton = [&](const char* name) {
    eng::SceneObject& b = eng::CreateObject(name, &root.transform(), true);
    auto& button = b.AddComponent<CommonButtonViewItem>();
    button.m_Label = &TextOn(b, "Label");
    return &button;
  };
  modal.m_decideButton = makeButton("Decide");
  modal.m_cancelButton = makeButton("Cancel");
  CommonScreenModalViewModel model;
  EXPECT_TRUE(model.emphasisWarning);
  model.titleText = "確認";
  model.decideButtonText = "OK";
  // Set on purpose to something else than the common text; the check below shows that the model's
  // cancel text is not used.
  model.cancelButtonText = "やめる";
  // Only the title and the two buttons were wired, so Setup also has to cope with the panel's
  // other texts being unset.
  modal.Setup(w.owner.get(), model);
  EXPECT_EQ(modal.m_titleText->text(), "確認");
  EXPECT_EQ(modal.m_decideButton->m_Label->text(), "OK");
  EXPECT_EQ(modal.m_cancelButton->m_Label->text(), "キャンセル");
  EXPECT_EQ(modal.parent(), w.owner.get());
}

TEST(CommonPlayerViewItemTest, PlateLoadsOnlyThePartsWithAnAsset) {
  ItemWorld w;
  w.AddPrefab("character/icon/prefab/usericon12");
  w.AddPrefab("interface/prefab/itemtitlename3");
  w.host.AddTestAsset("interface/textures/item_icon_rank_9", eng::Sprite::Create(std::make_shared<eng::Texture2D>(2, 2)));

  PlayerData::TPlayer player;
  // Twelve digits do not fit in 32 bits, so this also checks that the id is kept wide on its way
  // to text.
  player.display_id = 123456789012;
  player.name = "ハル";
  // The player holds record ids, not asset numbers: icon record 30 leads to usericon12, title 60
  // to itemtitlename3 and rank 80 to the picture ending in 9.
  player.m_icon_id = 30;
  player.m_rank_id = 80;
  player.m_title_id = 60;
  player.rating_point = 1500;
  CommonPlayerViewItemModel model(player);
  EXPECT_EQ(model.displayId, "123456789012");

  CommonPlayerViewItem& plate = layouts::CreatePlayerPlate(w.holder ? &w.holder->transform() : nullptr);
  plate.Setup(w.owner.get(), model);
  w.host.Frames(3);
  EXPECT_EQ(plate.m_UserName->text(), "ハル");
  EXPECT_EQ(plate.m_RankText->text(), "Gold III");
  EXPECT_EQ(plate.m_RatingText->text(), "1500");
  EXPECT_TRUE(plate.m_AvatarAnchor->sceneObject().activeSelf());
  EXPECT_EQ(plate.m_AvatarAnchor->childCount(), 1);
  EXPECT_EQ(plate.m_TitleAnchor->childCount(), 1);
  EXPECT_NE(plate.m_RankImage.m_Image->sprite(), nullptr);

  // Icon record 31 has icon id 0; an unknown title id counts as asset 0.
  model.avatarId = 31;
  model.titleId = 999;
  // A second plate rather than a second Setup, so its empty anchors cannot be the result of
  // clearing earlier content.
  CommonPlayerViewItem& bare = layouts::CreatePlayerPlate(&w.holder->transform());
  bare.Setup(w.owner.get(), model);
  w.host.Frames(3);
  // Asset number 0 means there is nothing to load: the anchor is hidden and gets no child.
  EXPECT_FALSE(bare.m_AvatarAnchor->sceneObject().activeSelf());
  EXPECT_EQ(bare.m_AvatarAnchor->childCount(), 0);
  EXPECT_FALSE(bare.m_TitleAnchor->sceneObject().activeSelf());
  EXPECT_EQ(bare.m_TitleAnchor->childCount(), 0);

  // The plate's loads go with it.
  eng::Ref<eng::Transform> avatar(plate.m_AvatarAnchor->GetChild(0));
  // Destroys the whole plate object; the loaded avatar must be gone after the next frames, as the
  // reference taken above shows.
  eng::Destroy(plate.sceneObject());
  w.host.Frames(2);
  EXPECT_FALSE(avatar);
}

TEST(CommonPlayerTextViewItemTest, LastLoginShownOnlyWhenThereIsOne) {
  ItemWorld w;
  w.texts->texts["Friend_LoginHours"] = "{0}時間前";
  PlayerData::PlayerInfo info;
  info.name = "ミナ";
  info.player_point = 42;
  info.rating_point = 1200;
  // 7205 seconds before now. Five seconds past two full hours still gives "2時間前", because the
  // hours are cut and not rounded up.
  info.logined_at_unix = static_cast<int32_t>(kNow - 2 * 3600 - 5);

  struct Case {
    const char* name;
    CommonPlayerTextViewItemModel model;
    bool areaShown;
    std::string lastLogin;
  };
  PlayerData::TPlayer player;
  player.name = "ミナ";
  player.player_point = 42;
  player.rating_point = 1200;
  // The flag decides for a PlayerInfo: the second row carries the same login time but does not
  // show it. A model built from a TPlayer shows none either.
  const std::vector<Case> cases = {
      {"info with login", CommonPlayerTextViewItemModel(info, true), true, "2時間前"},
      {"info without login", CommonPlayerTextViewItemModel(info, false), false, "old"},
      {"player", CommonPlayerTextViewItemModel(player), false, "old"},
  };
  for (const Case& c : cases) {
    eng::SceneObject& root = eng::CreateObject("Row", nullptr, true);
    auto& row = root.AddComponent<CommonPlayerTextViewItem>();
    row.m_UserName = &TextOn(root, "Name");
    row.m_PlayerPoint = &TextOn(root, "PP");
    row.m_RatingPoint = &TextOn(root, "RP");
    row.m_LastLoginArea = &eng::CreateObject("Area", &root.transform(), true);
    row.m_LastLogin = &eng::CreateObject("LastLogin", &row.m_LastLoginArea->transform(), true)
                           .AddComponent<eng::ui::Text>();
    // In rows without a login the text must still read "old", which shows that Setup hides the
    // area and leaves the text untouched.
    row.m_LastLogin->SetText("old");
    row.Setup(w.owner.get(), c.model);
    EXPECT_EQ(row.m_UserName->text(), "ミナ") << c.name;
    EXPECT_EQ(row.m_PlayerPoint->text(), "42") << c.name;
    EXPECT_EQ(row.m_RatingPoint->text(), "1200") << c.name;
    EXPECT_EQ(row.m_LastLoginArea->activeSelf(), c.areaShown) << c.name;
    EXPECT_EQ(row.m_LastLogin->text(), c.lastLogin) << c.name;
  }
}

}  // namespace
}  // namespace items_test
