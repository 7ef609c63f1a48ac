/*
 * Builds the layouts of the language menu, the main menu and the configuration panel in code, and
 * registers them together with the presenters that show them. Each Build function creates a node
 * tree, adds the view component to its root, stores the controls in the view's fields and binds
 * their events to the view's handlers. A layout is registered under the path its presenter loads,
 * and only where the registry has nothing for that path. RegisterMenuScreens is the entry point;
 * it reaches the layouts only when an engine is current, while RegisterMenuLayouts can be called
 * on its own with a registry.
 */
#include "features/home/menu/MenuScreens.h"

#include <initializer_list>
#include <string>

#include "assets/PathUtility.h"
#include "features/home/menu/ConfigPresenter.h"
#include "features/home/menu/MenuLanguagePresenter.h"
#include "features/home/menu/MenuPresenter.h"
#include "features/home/support/SupportScreens.h"
#include "features/tutorial/GuidePresenter.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "ui/layouts/DialogLayouts.h"
#include "ui/layouts/ScrollListLayouts.h"
#include "ui/layouts/WindowLayouts.h"
#include "platform/kits/loc/LocalizedText.h"
#include "ui/layouts/WidgetLayouts.h"
#include "ui/screens/UIPresenterFactory.h"
#include "ui/widgets/UIGrayScaleCanvasGroup.h"
#include "ui/widgets/CommonButtonViewItem.h"

namespace Vantor {

namespace {

// A panel of one row per language, the mark on the left of the name, decide and close below.
void BuildMenuLanguage(eng::PrefabBuilder& b) {
  // The root carries the asset name that the presenter uses to load this layout.
  eng::PrefabNode root = layouts::WindowRoot(b, MenuLanguagePresenter::kViewAsset);
  root.Add<eng::anim::Animator>().SetController(layouts::StandardWindowAnimator());
  auto& view = root.Add<MenuLanguageView>();
  // A stretched, 60 percent black image behind the panel. It is created before the panel so that
  // the panel is drawn over it.
  eng::PrefabNode dim = root.Child("Backdrop");
  dim.Rect(eng::Anchor::StretchAll);
  dim.Add<eng::ui::Image>().SetColor(eng::Color(0, 0, 0, 0.6f));
  eng::PrefabNode panel = root.Child("Panel");
  panel.Rect(eng::Anchor::MiddleCenter, {0, 0}, {560, 520});
  panel.Add<eng::ui::Image>().SetColor(eng::Color(0.12f, 0.12f, 0.16f, 1));

  eng::PrefabNode listNode = panel.Child("ScrollView");
  listNode.Rect(eng::Anchor::MiddleCenter, {0, 40}, {500, 280});
  layouts::ScrollListOptions options;
  options.dispNum = 3;
  options.itemSize = {500, 90};
  options.margin = {0, 10};
  auto made = layouts::ScrollListWithItem<MenuLanguageScrollView, MenuLanguageScrollViewItem>(listNode, options);
  eng::PrefabNode row = made.parts.itemTemplate;
  using RowBase = ScrollItemBase<MenuLanguageCell>;
  // The press handler belongs to the item base class, so the base type is named explicitly for the
  // binding; the row reports its press through the scroll list machinery, not through the view.
  row.Add<eng::ui::Button>().onClick.AddPersistentListener<RowBase>(made.item, &RowBase::OnPressItem);
  eng::PrefabNode mark = row.Child("Select");
  // Starts inactive, so a row shows no mark until something activates it.
  mark.Rect(eng::Anchor::MiddleLeft, {40, 0}, {40, 40}).Active(false);
  mark.Add<eng::ui::Image>().SetColor(eng::Color(1, 0.8f, 0.2f, 1));
  // The item keeps references to its own mark and name objects; these two fields are how a row's
  // contents are reached later.
  made.item.m_SelectObject = &mark.object();
  eng::PrefabNode name = row.Child("LanguageName");
  name.Rect(eng::Anchor::MiddleCenter, {30, 0}, {380, 60});
  made.item.m_LanguageName = &name.Add<eng::ui::Text>();
  view.m_ScrollView = &made.list;

  // Decide sits on the right at x 130 and close on the left at -130, both 190 below the panel's
  // centre. Their captions are fixed text, unlike the main menu's buttons, which use text keys.
  CommonButtonViewItem& decide = layouts::LabelledButton(panel, "DecideButton", {130, -190});
  decide.m_Label->SetText("OK");
  decide.m_Button->onClick.AddPersistentListener(view, &MenuLanguageView::OnPressDecide);
  CommonButtonViewItem& close = layouts::LabelledButton(panel, "CloseButton", {-130, -190});
  close.m_Label->SetText("x");
  close.m_Button->onClick.AddPersistentListener(view, &MenuLanguageView::OnPressClose);
}

// The menu's entries in a grid of two columns, each labelled by its text key; the ranking entry carries
// its action-limit overlay.
void BuildMenu(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, MenuPresenter::kViewAsset);
  root.Add<eng::anim::Animator>().SetController(layouts::StandardWindowAnimator());
  auto& view = root.Add<MenuView>();
  // One button of the grid: node name, text key and the view method its click calls. The handler
  // also identifies the entry, as the ranking test in the loop shows.
  struct Entry {
    const char* name;
    const char* key;
    void (MenuView::*handler)();
  };
  // Array order is display order, left to right and then down; it is independent of the order in
  // which MenuPresenter tests its flags.
  const Entry entries[] = {
      {"ProfileButton", "Menu_Profile", &MenuView::OnPressProfile},
      {"SettingButton", "Menu_Setting", &MenuView::OnPressSetting},
      {"RankingButton", "Menu_Ranking", &MenuView::OnPressRanking},
      {"EntertainmentButton", "Menu_Entertainment", &MenuView::OnPressEntertainment},
      {"GuideButton", "Menu_Guide", &MenuView::OnPressGuide},
      {"ItemListButton", "Menu_ItemList", &MenuView::OnPressItemList},
      {"AccountSettingButton", "Menu_AccountSetting", &MenuView::OnPressAccountSetting},
      {"AccountSwitchButton", "Menu_AccountSwitch", &MenuView::OnPressAccountSwitch},
      {"HelpButton", "Menu_Help", &MenuView::OnPressHelp},
      {"ContactUsButton", "Menu_ContactUs", &MenuView::OnPressContactUs},
      {"TermsofserviceButton", "Menu_Termsofservice", &MenuView::OnPressTermsofservice},
      {"PrivacyPolicyButton", "Menu_PrivacyPolicy", &MenuView::OnPressPrivacyPolicy},
      {"VariousNotationButton", "Menu_VariousNotation", &MenuView::OnPressVariousNotation},
      {"ReacquisitionButton", "Menu_Reacquisition", &MenuView::OnPressReacquisition},
      {"BackToTitleButton", "Menu_BackToTitle", &MenuView::OnPressBackToTitle},
  };
  eng::PrefabNode grid = root.Child("Buttons");
  grid.Rect(eng::Anchor::MiddleCenter, {0, 0}, {640, 880});
  int index = 0;
  for (const Entry& entry : entries) {
    // Even indices go left, odd ones right, and each pair moves down by 110. Index 3 lands at
    // (160, 270); the last of the 15 entries, index 14, stands alone at (-160, -390), where its 90
    // high button ends at -435, just inside the 880 high grid. A further row would need a taller
    // grid or a smaller step.
    const eng::Vector2 position{index % 2 == 0 ? -160.0f : 160.0f, 380.0f - 110.0f * static_cast<float>(index / 2)};
    CommonButtonViewItem& button = layouts::LabelledButton(grid, entry.name, position, {300, 90});
    button.m_Button->onClick.AddPersistentListener(view, entry.handler);
    // The component goes on the label's own object, next to the text it fills from the key; no
    // caption is set directly.
    eng::PrefabNode(button.m_Label->sceneObject()).Add<kit::loc::LocalizedText>().SetPhraseName(entry.key);
    // Pointers to members can be compared, so the ranking entry is recognised by its handler and
    // needs no extra field in Entry.
    if (entry.handler == &MenuView::OnPressRanking) {
      eng::PrefabNode node(button.sceneObject());
      // The limit component sits on the button's object itself, so the gray-scale group beside it
      // covers the button and everything below it.
      auto& limit = node.Add<CommonActionLimitViewItem>();
      limit.m_Button = button.m_Button;
      limit.m_GrayScaleGroup = &node.Add<UIGrayScaleCanvasGroup>();
      eng::PrefabNode limitText = node.Child("LimitText");
      // Hidden at first; the text belongs to the limit display and lies along the bottom edge of
      // the button.
      limitText.Rect(eng::Anchor::BottomCenter, {0, 12}, {300, 32}).Active(false);
      limit.m_Text = &limitText.Add<eng::ui::Text>();
      // MenuView::Setup sets up the ranking limit through this reference and does nothing when it
      // is empty.
      view.m_RankingButton = &limit;
    }
    ++index;
  }
}

using ToggleField = eng::Ref<eng::ui::Toggle> ConfigView::*;
using LabelField = eng::Ref<eng::ui::Text> ConfigView::*;
using ToggleHandler = void (ConfigView::*)(bool);

// One row of the configuration: a toggle bound to `handler` and kept in `field`, with its label when
// `label` names one.
eng::ui::Toggle& ConfigToggle(eng::PrefabNode parent, ConfigView& view, const char* name, float y, ToggleField field,
                              LabelField label = nullptr) {
  // `y` is the offset from the parent's top edge, so values are zero or negative. The row is 56
  // high and callers step by 60, which leaves a gap of 4.
  eng::PrefabNode row = parent.Child(name);
  row.Rect(eng::Anchor::TopCenter, {0, y}, {560, 56});
  eng::PrefabNode box = row.Child("Box");
  box.Rect(eng::Anchor::MiddleRight, {-40, 0}, {48, 48});
  auto& check = box.Add<eng::ui::Image>();
  check.SetColor(eng::Color(1, 0.8f, 0.2f, 1));
  auto& toggle = box.Add<eng::ui::Toggle>();
  // The image on the toggle's own node is also its check graphic, so the same square takes the
  // click and shows the on state.
  toggle.graphic = &check;
  // The field is named by a pointer to member, which lets one function fill any toggle field of
  // the view.
  view.*field = &toggle;
  // Rows without a label field get no text node at all.
  if (label) {
    eng::PrefabNode text = row.Child("Label");
    text.Rect(eng::Anchor::MiddleLeft, {180, 0}, {340, 48});
    view.*label = &text.Add<eng::ui::Text>();
  }
  // No listener is added here. The caller binds one to the returned toggle, which lets
  // HighFrameRate use a different kind of handler from the other rows.
  return toggle;
}

// Describes one toggle row for ConfigToggleRows. `label` may be null, while `handler` and `field`
// are used unconditionally and must be set.
struct ConfigToggleRow {
  const char* name;
  ToggleHandler handler;
  ToggleField field;
  LabelField label;
};

// Rows one under the other from `y` down.
void ConfigToggleRows(eng::PrefabNode parent, ConfigView& view, float& y, std::initializer_list<ConfigToggleRow> rows) {
  // `y` is taken by reference and left at the next free row, so calls can be chained: three rows
  // from -40 are placed at -40, -100 and -160 and leave `y` at -220.
  for (const ConfigToggleRow& row : rows) {
    ConfigToggle(parent, view, row.name, y, row.field, row.label).onValueChanged.AddPersistentListener(view, row.handler);
    y -= 60;
  }
}

// One row of the configuration: a whole-number slider of 0 to 100 with its label.
eng::ui::Slider& ConfigSlider(eng::PrefabNode parent, const char* name, float y, eng::ui::Text** label) {
  // The slider is returned and its text is handed back through `label`, which is written without a
  // check and so must not be null. Binding and storing both are left to the caller.
  eng::PrefabNode row = parent.Child(name);
  row.Rect(eng::Anchor::TopCenter, {0, y}, {560, 56});
  eng::PrefabNode text = row.Child("Label");
  text.Rect(eng::Anchor::MiddleLeft, {110, 0}, {200, 48});
  *label = &text.Add<eng::ui::Text>();
  eng::PrefabNode bar = row.Child("Slider");
  bar.Rect(eng::Anchor::MiddleRight, {-170, 0}, {320, 24});
  bar.Add<eng::ui::Image>().SetColor(eng::Color(0.2f, 0.2f, 0.2f, 1));
  auto& slider = bar.Add<eng::ui::Slider>();
  slider.SetMaxValue(100);
  // Whole numbers make the slider move in steps of one, although the handlers receive a float.
  slider.SetWholeNumbers(true);
  eng::PrefabNode fill = bar.Child("Fill");
  fill.Rect(eng::Anchor::StretchAll);
  fill.Add<eng::ui::Image>().SetColor(eng::Color(1, 1, 1, 1));
  // The slider resizes this rectangle to show its value; the gray image on the bar itself stays as
  // the empty track.
  slider.fillRect = &fill.rect();
  return slider;
}

// The configuration panel. `full`: the menu's and the tutorial's asset (every control); the battle's
// leaves out the notification switches and the gacha shortcut.
void BuildConfig(eng::PrefabBuilder& b, const std::string& name, bool full) {
  eng::PrefabNode root = layouts::WindowRoot(b, name);
  root.Add<eng::anim::Animator>().SetController(layouts::StandardWindowAnimator());
  auto& view = root.Add<ConfigView>();
  eng::PrefabNode dim = root.Child("Backdrop");
  dim.Rect(eng::Anchor::StretchAll);
  dim.Add<eng::ui::Image>().SetColor(eng::Color(0, 0, 0, 0.6f));
  eng::PrefabNode panel = root.Child("Panel");
  panel.Rect(eng::Anchor::MiddleCenter, {0, 0}, {640, 1200});
  panel.Add<eng::ui::Image>().SetColor(eng::Color(0.12f, 0.12f, 0.16f, 1));

  // `y` is the running offset from the panel's top. Everything stacked below takes its place from
  // it, so a row added or left out moves all later rows.
  float y = -40;
  // Returns the current offset and steps to the next row, for rows that are not built by
  // ConfigToggleRows.
  auto next = [&y] {
    const float at = y;
    y -= 60;
    return at;
  };
  // Receives the text made by each ConfigSlider call; it has to be copied into the view before the
  // next call overwrites it.
  eng::ui::Text* label = nullptr;
  ConfigToggleRows(panel, view, y,
                   {{"AutoAttack", &ConfigView::OnChangedAutoAttackSetting, &ConfigView::m_AutoAttackToggle,
                     &ConfigView::m_AutoAttackLabel},
                    {"DispGuide", &ConfigView::OnChangedDispGuideSetting, &ConfigView::m_DispGuideToggle,
                     &ConfigView::m_DispGuideLabel},
                    {"CombatSpeed", &ConfigView::OnChangedCombatSpeedSetting, &ConfigView::m_CombatSpeedToggle, nullptr}});
  // In the battle layout the shortcut toggle and label are never assigned, so code working with
  // this view must expect those references to be empty. The same goes for the notification rows
  // further down.
  if (full)
    ConfigToggleRows(panel, view, y,
                     {{"GachaShortcut", &ConfigView::OnChangedSkipCardSetting, &ConfigView::m_ShortcutToggle,
                       &ConfigView::m_ShortcutLabel}});

  // The four presets share a group; the custom group holds the controls only Custom unlocks.
  eng::PrefabNode presets = panel.Child("RenderQuality");
  presets.Rect(eng::Anchor::TopCenter, {0, next()}, {560, 56});
  auto& group = presets.Add<eng::ui::ToggleGroup>();
  struct Preset {
    const char* name;
    void (ConfigView::*handler)(bool);
    eng::Ref<eng::ui::Toggle> ConfigView::*field;
  };
  const Preset quality[] = {
      {"Low", &ConfigView::OnChangedRenderSettingLow, &ConfigView::m_RenderQualityLowToggle},
      {"Middle", &ConfigView::OnChangedRenderSettingMiddle, &ConfigView::m_RenderQualityMiddleToggle},
      {"High", &ConfigView::OnChangedRenderSettingHigh, &ConfigView::m_RenderQualityHighToggle},
      {"Custom", &ConfigView::OnChangedRenderSettingCustom, &ConfigView::m_RenderQualityCustomToggle},
  };
  // Four buttons 120 wide at a step of 140 stand at -210, -70, 70 and 210, centred in the 560 wide
  // row with gaps of 20.
  float x = -210;
  for (const Preset& preset : quality) {
    eng::PrefabNode node = presets.Child(preset.name);
    node.Rect(eng::Anchor::MiddleCenter, {x, 0}, {120, 48});
    auto& check = node.Add<eng::ui::Image>();
    auto& toggle = node.Add<eng::ui::Toggle>();
    toggle.graphic = &check;
    // Sharing the group makes the presets exclusive: switching one on switches the previous one
    // off, and that one's onValueChanged fires as well, with false.
    toggle.SetGroup(&group);
    toggle.onValueChanged.AddPersistentListener(view, preset.handler);
    view.*preset.field = &toggle;
    x += 140;
  }
  eng::PrefabNode custom = panel.Child("CustomGroup");
  custom.Rect(eng::Anchor::TopCenter, {0, next()}, {600, 300});
  // A canvas group on the parent lets the view change all the custom controls together instead of
  // one by one.
  view.m_CustomGroup = &custom.Add<eng::ui::CanvasGroup>();
  float customY = 0;
  // The power setting takes a number rather than a bool, so a small adapter turns on into 1 and
  // off into 0. The cast holds because the object bound with it is this same view.
  ConfigToggle(custom, view, "HighFrameRate", customY, &ConfigView::m_HighFrameRateToggle)
      .onValueChanged.AddPersistentListener(eng::Ref<eng::Object>(&view), [](eng::Object& o, bool on) {
        static_cast<ConfigView&>(o).OnChangedPowerSetting(on ? 1 : 0);
      });
  // Offsets inside the group start again at 0. The assignment in the argument moves to -60 before
  // the slider is placed; after the next step the three toggles stand at -120, -180 and -240, so
  // five rows of 60 fill the group's height of 300.
  auto& dpi = ConfigSlider(custom, "TargetDPI", customY -= 60, &label);
  dpi.onValueChanged.AddPersistentListener(view, &ConfigView::OnChangedTargetDPIValue);
  view.m_TargetDPISlider = &dpi;
  view.m_TargetDPILabel = label;
  customY -= 60;
  ConfigToggleRows(custom, view, customY,
                   {{"HighTextureQuality", &ConfigView::OnChangedDefinitionSetting,
                     &ConfigView::m_HighTextureQualityToggle, nullptr},
                    {"PremiumCardEffect", &ConfigView::OnChangedPremiumCardEffectSetting,
                     &ConfigView::m_PremiumCardEffectToggle, nullptr},
                    {"PreloadBattleMemory", &ConfigView::OnChangedPreloadBattleMemory,
                     &ConfigView::m_PreloadBattleMemoryToggle, nullptr}});
  // next() has already moved 60 for the group, so this makes 320 in total: the group's 300 and a
  // gap of 20. A row added to the group needs both its height and this step enlarged.
  y -= 260;

  if (full)
    ConfigToggleRows(panel, view, y,
                     {{"InviteLobby", &ConfigView::OnChangedInviteLobbySetting, &ConfigView::m_InviteLobbyToggle,
                       &ConfigView::m_InviteLobbyLabel},
                      {"EventInformation", &ConfigView::OnChangedEventNotificationSetting,
                       &ConfigView::m_EventInformationToggle, &ConfigView::m_EventInformationLabel},
                      {"OtherInformation", &ConfigView::OnChangedOtherNotificationSetting,
                       &ConfigView::m_OtherInformationToggle, &ConfigView::m_OtherInformationLabel}});
  // Present in both layouts, but at different heights: -840 in the full one and -600 in the battle
  // one, which lacks four rows of 60.
  ConfigToggleRows(panel, view, y, {{"Sound", &ConfigView::OnChangedSoundSetting, &ConfigView::m_SoundToggle, nullptr}});
  // One volume slider: node name, handler, and the two view fields that receive the slider and its
  // text.
  struct Volume {
    const char* name;
    void (ConfigView::*handler)(float);
    eng::Ref<eng::ui::Slider> ConfigView::*slider;
    eng::Ref<eng::ui::Text> ConfigView::*label;
  };
  const Volume volumes[] = {
      {"MasterVolume", &ConfigView::OnChangedMasterVolume, &ConfigView::m_MasterVolumeSlider,
       &ConfigView::m_MasterVolumeLabel},
      {"BGMVolume", &ConfigView::OnChangedBGMVolume, &ConfigView::m_BGMVolumeSlider, &ConfigView::m_BGMVolumeLabel},
      {"SEVolume", &ConfigView::OnChangedSEVolume, &ConfigView::m_SEVolumeSlider, &ConfigView::m_SEVolumeLabel},
      {"VoiceVolume", &ConfigView::OnChangedVoiceVolume, &ConfigView::m_VoiceVolumeSlider,
       &ConfigView::m_VoiceVolumeLabel},
  };
  for (const Volume& volume : volumes) {
    // The call fills `label` as it builds the row, so the text stored at the end of this pass
    // belongs to this slider.
    auto& slider = ConfigSlider(panel, volume.name, next(), &label);
    slider.onValueChanged.AddPersistentListener(view, volume.handler);
    view.*volume.slider = &slider;
    view.*volume.label = label;
  }
  // The two test buttons and the close button use fixed positions on the panel instead of `y`, so
  // they stand in the same place in both layouts.
  CommonButtonViewItem& seTest = layouts::LabelledButton(panel, "SETestButton", {-150, -465}, {220, 64});
  seTest.m_Button->onClick.AddPersistentListener(view, &ConfigView::OnPressSETest);
  view.m_SETestButton = &seTest;
  CommonButtonViewItem& voiceTest = layouts::LabelledButton(panel, "VoiceTestButton", {150, -465}, {220, 64});
  voiceTest.m_Button->onClick.AddPersistentListener(view, &ConfigView::OnPressVoiceTest);
  view.m_VoiceTestButton = &voiceTest;
  CommonButtonViewItem& close = layouts::LabelledButton(panel, "CloseButton", {0, -560});
  close.m_Button->onClick.AddPersistentListener(view, &ConfigView::OnPressClose);
  view.m_CloseButton = &close;
}

// An entry already registered for the path wins and the builder is dropped, so repeated
// registration changes nothing.
void AddLayoutIfMissing(eng::PrefabRegistry& registry, const std::string& path, eng::PrefabRegistry::Builder builder) {
  if (!registry.Contains(path)) registry.Add(path, std::move(builder));
}

}  // namespace

void RegisterMenuLayouts(eng::PrefabRegistry& registry) {
  AddLayoutIfMissing(registry, PathUtility::GetLocalUIPrefabPath(MenuLanguagePresenter::kViewAsset), BuildMenuLanguage);
  // The path must be formed just as MenuPresenter::Setup forms it for loading, otherwise the
  // presenter would ask for a path with no layout behind it.
  AddLayoutIfMissing(registry, PathUtility::GetUIPrefabPath(MenuPresenter::kViewAsset), BuildMenu);
  using From = ConfigPresenter::ActivateFrom;
  // The presenter itself supplies the path for each place it is opened from. The lambdas fit
  // BuildConfig, with its name and `full` arguments, to the builder signature and capture nothing,
  // so they can be kept for as long as the registry needs them.
  AddLayoutIfMissing(registry, ConfigPresenter::ViewPath(From::Menu),
                     [](eng::PrefabBuilder& b) { BuildConfig(b, ConfigPresenter::kMenuViewAsset, true); });
  AddLayoutIfMissing(registry, ConfigPresenter::ViewPath(From::Battle),
                     [](eng::PrefabBuilder& b) { BuildConfig(b, ConfigPresenter::kBattleViewAsset, false); });
  AddLayoutIfMissing(registry, ConfigPresenter::ViewPath(From::Tutorial),
                     [](eng::PrefabBuilder& b) { BuildConfig(b, ConfigPresenter::kTutorialViewAsset, true); });
}

void RegisterMenuScreens() {
  UIPresenterFactory::Register<MenuLanguagePresenter>(UIType::Menu_Language);
  UIPresenterFactory::Register<MenuPresenter>(UIType::Menu);
  // One presenter class serves both configuration types; the place it was opened from is passed to
  // its Setup, as the menu does with ActivateFrom::Menu.
  UIPresenterFactory::Register<ConfigPresenter>(UIType::Menu_Config);
  UIPresenterFactory::Register<ConfigPresenter>(UIType::Battle_Config);
  RegisterSupportScreens();
  RegisterGuideScreens();
  // The registry is a service of the running engine. Without a current engine the presenters are
  // still registered, and the layouts of this menu group are left out.
  if (eng::Engine::HasCurrent()) RegisterMenuLayouts(eng::Engine::Current().Service<eng::PrefabRegistry>());
}

}  // namespace Vantor
