/*
 * Builds the four profile windows in code and registers them, together with their presenters, for
 * the UI to find. Each Build function creates the nodes of one window, stores their addresses in
 * the view's fields and binds the buttons to the view's handlers, so the views themselves search
 * for nothing. The two pickers share the functions for their list and their cell.
 * RegisterMenuProfileScreen is the entry point: it ties the presenters to their UIType and, if an
 * engine is running, hands the builders to its prefab registry under the paths that the
 * presenters' asset names lead to.
 */
#include <string>

#include "assets/PathUtility.h"
#include "core/korvet/nsGuageSlider.h"
#include "features/home/MenuProfilePresenter.h"
#include "features/home/profile/MenuChangeIconPresenters.h"
#include "features/home/profile/MenuChangeUserNamePresenter.h"
#include "features/home/support/SupportLayoutParts.h"
#include "features/title/TitleScreenParts.h"
#include "core/korvet/nsInputFieldView.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/kits/loc/LocalizedText.h"
#include "ui/layouts/DialogLayouts.h"
#include "ui/layouts/ReadableLayouts.h"
#include "ui/layouts/ScrollListLayouts.h"
#include "ui/layouts/WidgetLayouts.h"
#include "ui/layouts/WindowLayouts.h"
#include "ui/screens/UIPresenterFactory.h"
#include "ui/widgets/CommonButtonViewItem.h"

namespace Vantor {

namespace {

// Returns the transform of the new child, which belongs to the prefab and not to the local handle,
// so callers may keep its address.
eng::Transform& ProfileAnchor(eng::PrefabNode parent, std::string name, eng::Vector2 position, eng::Vector2 size) {
  eng::PrefabNode node = parent.Child(std::move(name));
  node.Rect(eng::Anchor::MiddleCenter, position, size);
  return node.rect();
}

// The player's face on the left, the numbers on the right, the shortcuts in three columns below.
void BuildProfile(eng::PrefabBuilder& b) {
  auto [view, window] = SupportWindow<MenuProfileView>(b, MenuProfilePresenter::kViewAsset, {700, 1100}, "Menu_Profile");
  view.m_AvatarAnchor = &ProfileAnchor(window, "AvatarAnchor", {-230, 380}, {160, 160});
  view.m_TitleAnchor = &ProfileAnchor(window, "TitleAnchor", {100, 440}, {360, 60});
  view.m_UserName = &SupportText(window, "UserName", {100, 380}, {360, 48});
  // Each number on a line of its own after its caption, centred on the line in type that reads at a glance.
  const auto row = [&](const char* name, float y, const char* phrase, float x) -> eng::ui::Text& {
    // Captions pass a phrase and ignore the returned text; values pass nullptr and are kept in the
    // view, which fills them in.
    eng::ui::Text& text = SupportText(window, name, {x, y}, {180, 40}, phrase);
    text.SetFontSize(20);
    text.SetAlignment(eng::ui::TextAnchor::MiddleLeft);
    return text;
  };
  // Captions sit at x 0 and values at x 200, both 180 wide, so the caption ends at 90 and the
  // value starts at 110. Both share a y, and the lines are 50 apart.
  row("UserIdLabel", 330, "Profile_UserId", 0);
  view.m_userIdText = &row("UserId", 330, nullptr, 200);
  SupportButton(window, "CopyUserIdButton", {-230, 270}, "Common_Copy", view, &MenuProfileView::OnPressCopyUserId,
                {160, 56});
  row("PlayerPointLabel", 280, "Profile_PlayerPoint", 0);
  view.m_playerPointText = &row("PlayerPoint", 280, nullptr, 200);
  row("RatingPointLabel", 230, "Profile_RatingPoint", 0);
  view.m_ratingPointText = &row("RatingPoint", 230, nullptr, 200);
  eng::PrefabNode rank = window.Child("RankImage");
  rank.Rect(eng::Anchor::MiddleCenter, {-230, 170}, {100, 100});
  // The view's member is a wrapper with an image reference inside; just that inner reference is
  // bound here, and likewise for the rank name.
  view.m_RankImage.m_Image = &rank.Add<eng::ui::Image>();
  eng::PrefabNode rankLabel = window.Child("RankName");
  rankLabel.Rect(eng::Anchor::MiddleCenter, {-80, 170}, {160, 40});
  view.m_RankName.m_Image = &rankLabel.Add<eng::ui::Image>();
  view.m_rankingNameText = &SupportText(window, "RankingName", {120, 170}, {220, 40});
  eng::PrefabNode gauge = window.Child("RankingGuageSlider");
  gauge.Rect(eng::Anchor::MiddleCenter, {60, 120}, {440, 20});
  // The dark image lies on the gauge's own node as its ground, and GaugeOn then works on that same
  // node with the light blue.
  gauge.Add<eng::ui::Image>().SetColor(eng::Color(0.2f, 0.2f, 0.2f, 1));
  view.m_rankingGuageSlider = &layouts::GaugeOn(gauge, eng::Color(0.3f, 0.7f, 1, 1));

  // Handlers are stored as member pointers, which lets one loop create and bind all the buttons
  // that differ in nothing but name, phrase and handler.
  struct Entry {
    const char* name;
    const char* phrase;
    void (MenuProfileView::*handler)();
  };
  // The order here is the order on screen, row by row from the left; inserting an entry shifts all
  // the buttons after it, including the two added below the loop.
  const Entry entries[] = {
      {"ChangeUserIconButton", "Profile_ChangeIcon", &MenuProfileView::OnPressChangeUserIcon},
      {"ChangeUserTitleButton", "Profile_ChangeTitle", &MenuProfileView::OnPressChangeUserTitle},
      {"ChangeUserNameButton", "Profile_ChangeName", &MenuProfileView::OnPressChangeUserName},
      {"RankingListButton", "Profile_RankList", &MenuProfileView::OnPressRankingList},
      {"GuideButton", "Menu_Guide", &MenuProfileView::OnPressGuide},
      {"ItemListButton", "Menu_ItemList", &MenuProfileView::OnPressItemList},
      {"ReacquisitionButton", "Menu_Reacquisition", &MenuProfileView::OnPressReacquisition},
      {"SettingButton", "Menu_Setting", &MenuProfileView::OnPressSetting},
      {"GiftPackageButton", "Gift_Package_Title", &MenuProfileView::OnPressGiftPackage},
      {"PrivacyButton", "Menu_PrivacyPolicy", &MenuProfileView::OnPressPrivacy},
      {"BackToTitleButton", "Menu_BackToTitle", &MenuProfileView::OnPressBackToTitle},
  };
  int index = 0;
  // Each call hands out the next place in the grid and advances the shared index, so it must be
  // called exactly once per button. Index 4, the guide, gives column 1 and row 1: x = -220 + 220 =
  // 0 and y = 20 - 90 = -70.
  auto next = [&index] {
    const eng::Vector2 position{-220.0f + 220.0f * static_cast<float>(index % 3),
                                20.0f - 90.0f * static_cast<float>(index / 3)};
    ++index;
    return position;
  };
  // Buttons of 200 by 72 on steps of 220 and 90 leave gaps of 20 and 18 between them.
  for (const Entry& entry : entries) SupportButton(window, entry.name, next(), entry.phrase, view, entry.handler, {200, 72});
  // Kept out of the table because the view needs a reference to this button and to the next one.
  // With eleven entries before it, this one gets index 11: x 220, y -250.
  view.m_ShareButton = &SupportButton(window, "ShareButton", next(), "Profile_Share", view, &MenuProfileView::OnPressShare,
                                      {200, 72});
  // Index 12 opens the fifth row at y -340, which still has two places free. A sixth row would
  // land at -430, only 50 above the centre of the close button.
  view.m_AccountCancelButton = &SupportButton(window, "AccountCancelButton", next(), "Menu_AccountCancelTitle", view,
                                              &MenuProfileView::OnPressAccountCancel, {200, 72});
  SupportButton(window, "CloseButton", {0, -480}, "Common_Close", view, &MenuProfileView::OnPressClose);
}

// A picker's cell: the picture on its anchor, the text below, the frame and the "equipped" badge.
template <class Cell, class Item>
void BuildPickerCell(eng::PrefabNode row, Item& item, eng::Transform*& anchor, eng::Ref<eng::ui::Text>& text,
                     eng::Ref<eng::ui::Button>& button) {
  using Base = ScrollItemBase<Cell>;
  auto& press = row.Add<eng::ui::Button>();
  // Bound to the handler of the common base class, so the same code serves both kinds of item.
  press.onClick.template AddPersistentListener<Base>(item, &Base::OnPressItem);
  button = &press;
  eng::PrefabNode frame = row.Child("SelectFrame");
  // Starts hidden, as the badge below does; otherwise a cell would look picked and equipped before
  // OnSetup has set its marks.
  frame.Rect(eng::Anchor::StretchAll).Active(false);
  auto& frameImage = frame.Add<eng::ui::Image>();
  frameImage.SetColor(eng::Color(1, 0.8f, 0.2f, 0.5f));
  // The frame and badge fields have the same names in both item classes and are set through
  // `item`; the anchor, text and button fields are named differently, so the caller passes those
  // in.
  item.m_selectFrameImage = &frameImage;
  // Handed back through a raw pointer, which the caller then stores in its own item's anchor
  // field.
  anchor = &ProfileAnchor(row, "Anchor", {0, 20}, {120, 120});
  text = &SupportText(row, "Text", {0, -60}, {200, 32});
  eng::PrefabNode badge = row.Child("SelectBadge");
  badge.Rect(eng::Anchor::TopRight, {-30, -20}, {60, 30}).Active(false);
  badge.Add<eng::ui::Image>().SetColor(eng::Color(0.2f, 0.8f, 0.3f, 1));
  item.m_selectBadgeIcon = &badge.object();
  item.m_selectBadgeText = &SupportText(badge, "BadgeText", {0, 0}, {60, 30});
}

// The pickers' list of three rows under their preview.
template <class List, class Item>
layouts::ScrollListOf<List, Item> PickerScrollList(eng::PrefabNode window) {
  eng::PrefabNode listNode = window.Child("ScrollView");
  // The height fits the three rows exactly: 3 * (170 + 10) = 540. A change to dispNum, itemSize or
  // margin needs a matching height here. Centred at -80, the list reaches from 190 down to -350,
  // below the preview and above the buttons at -460.
  listNode.Rect(eng::Anchor::MiddleCenter, {0, -80}, {640, 540});
  layouts::ScrollListOptions options;
  options.dispNum = 3;
  options.itemSize = {620, 170};
  options.margin = {0, 10};
  auto made = layouts::ScrollListWithItem<List, Item>(listNode, options);
  // Dark rows on a dark list, under the cells' light names.
  if (auto* ground = listNode.object().GetComponent<eng::ui::Image>()) ground->SetColor(layouts::kWindowColor);
  // The colour is set on the row template, not on single rows, so it belongs to the layout and no
  // cell has to set it.
  made.parts.itemTemplate.template Get<eng::ui::Image>().SetColor(layouts::kRowColor);
  return made;
}

void BuildIconPicker(eng::PrefabBuilder& b) {
  auto [view, window] = SupportWindow<MenuChangeUserIconFullScreenView>(b, MenuChangeUserIconPresenter::kViewAsset,
                                                                       {700, 1100}, "Profile_ChangeIcon");
  view.m_IconAnchor = &ProfileAnchor(window, "IconAnchor", {0, 360}, {160, 160});
  view.m_IconName = &SupportText(window, "IconName", {0, 250}, {400, 40});
  auto made = PickerScrollList<MenuChangeUserIconScrollView, MenuChangeUserIconScrollViewItem>(window);
  // Filled in by BuildPickerCell, so the assignment to the item has to come after that call.
  eng::Transform* anchor = nullptr;
  BuildPickerCell<MenuChangeUserIconCell>(made.parts.itemTemplate, made.item, anchor, made.item.m_UserIconName, made.item.m_selectUserIconButton);
  made.item.m_AvatarAnchor = anchor;
  view.m_ScrollView = &made.list;
  SupportButton(window, "ApplyButton", {140, -460}, "Profile_Apply", view, &MenuChangeUserIconFullScreenView::OnPressApply);
  SupportButton(window, "CloseButton", {-140, -460}, "Common_Close", view, &MenuChangeUserIconFullScreenView::OnPressClose);
}

void BuildTitlePicker(eng::PrefabBuilder& b) {
  auto [view, window] = SupportWindow<MenuChangeTitleIconFullScreenView>(b, MenuChangeTitleIconPresenter::kViewAsset,
                                                                        {700, 1100}, "Profile_ChangeTitle");
  view.m_TitleAnchor = &ProfileAnchor(window, "TitleAnchor", {0, 380}, {360, 60});
  view.m_titleNameText = &SupportText(window, "TitleName", {0, 320}, {500, 40});
  view.m_titleDescriptionText = &SupportText(window, "TitleDescription", {0, 270}, {600, 40});
  eng::PrefabNode lock = window.Child("TitleLock");
  // Hidden until the view shows a locked title. It stands to the right of the title's anchor,
  // which ends at x 180, while the lock covers 230 to 290.
  lock.Rect(eng::Anchor::MiddleCenter, {260, 380}, {60, 60}).Active(false);
  lock.Add<eng::ui::Image>().SetColor(eng::Color(0.1f, 0.1f, 0.1f, 0.8f));
  view.m_titleLockObject = &lock.object();
  auto made = PickerScrollList<MenuChangeTitleIconScrollView, MenuChangeTitleIconScrollViewItem>(window);
  eng::Transform* anchor = nullptr;
  BuildPickerCell<MenuChangeTitleIconCell>(made.parts.itemTemplate, made.item, anchor, made.item.m_TitleIconText, made.item.m_selectTitleIconButton);
  made.item.m_TitleAnchor = anchor;
  // Only title cells have this mark, so it is added here and not in BuildPickerCell. It sits in
  // the top left corner, away from the "equipped" badge at the top right.
  eng::PrefabNode locked = made.parts.itemTemplate.Child("Locked");
  locked.Rect(eng::Anchor::TopLeft, {30, -20}, {40, 40}).Active(false);
  locked.Add<eng::ui::Image>().SetColor(eng::Color(0.1f, 0.1f, 0.1f, 0.8f));
  made.item.m_LockedObject = &locked.object();
  view.m_ScrollView = &made.list;
  SupportButton(window, "ApplyButton", {140, -460}, "Profile_Apply", view, &MenuChangeTitleIconFullScreenView::OnPressApply);
  SupportButton(window, "CloseButton", {-140, -460}, "Common_Close", view, &MenuChangeTitleIconFullScreenView::OnPressClose);
}

void BuildRename(eng::PrefabBuilder& b) {
  auto [view, window] = SupportWindow<MenuChangeUserNameView>(b, MenuChangeUserNamePresenter::kViewAsset, {640, 520},
                                                              "Profile_ChangeName");
  view.m_SubText = &SupportText(window, "SubText", {0, 110}, {580, 80});
  Korvet::nsInputFieldView& field = TitleInputField(window, "InputField", {0, 0});
  // This binding is what brings typed text into the view's inputName. Without it the decide button
  // would pass on an empty string, and the presenter would refuse that as blank.
  field.InputField->onEndEdit.AddPersistentListener(view, &MenuChangeUserNameView::OnEndEditName);
  view.m_nameChangeInputFieldView = &field;
  // Passes on the last accepted name, not the raw content of the field.
  SupportButton(window, "DecideButton", {140, -160}, "Common_Decide", view, &MenuChangeUserNameView::OnPressDecide);
  SupportButton(window, "CancelButton", {-140, -160}, "Common_Cancel", view, &MenuChangeUserNameView::OnPressCancel);
}

// A path already present keeps its builder, so registering twice does no harm and the first
// builder wins.
void AddProfileLayout(eng::PrefabRegistry& registry, const std::string& path, eng::PrefabRegistry::Builder builder) {
  if (!registry.Contains(path)) registry.Add(path, std::move(builder));
}

}  // namespace

// The paths come from the same GetUIPrefabPath call that the rename presenter uses to load its
// view; a path composed in another way would not match the registered layout.
void RegisterMenuProfileLayouts(eng::PrefabRegistry& registry) {
  AddProfileLayout(registry, PathUtility::GetUIPrefabPath(MenuProfilePresenter::kViewAsset), BuildProfile);
  AddProfileLayout(registry, PathUtility::GetUIPrefabPath(MenuChangeUserIconPresenter::kViewAsset), BuildIconPicker);
  AddProfileLayout(registry, PathUtility::GetUIPrefabPath(MenuChangeTitleIconPresenter::kViewAsset), BuildTitlePicker);
  AddProfileLayout(registry, PathUtility::GetUIPrefabPath(MenuChangeUserNamePresenter::kViewAsset), BuildRename);
}

void RegisterMenuProfileScreen() {
  UIPresenterFactory::Register<MenuProfilePresenter>(UIType::Menu_Profile);
  UIPresenterFactory::Register<MenuChangeUserIconPresenter>(UIType::Menu_Change_UserIcon);
  UIPresenterFactory::Register<MenuChangeTitleIconPresenter>(UIType::Menu_Change_TitleIcon);
  UIPresenterFactory::Register<MenuChangeUserNamePresenter>(UIType::Menu_Change_UserName);
  // Without a current engine there is no registry to fill, so only the presenters are registered.
  // RegisterMenuProfileLayouts can then be called on its own with a registry, before or after this
  // function, since known paths are skipped.
  if (eng::Engine::HasCurrent()) RegisterMenuProfileLayouts(eng::Engine::Current().Service<eng::PrefabRegistry>());
}

}  // namespace Vantor
