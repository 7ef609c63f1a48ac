/*
 * Builds the maintenance, announcement and support windows in code and registers them as prefabs
 * under their UI paths. Each builder makes a root, adds the view to it, places a modal window,
 * then fills it with texts and buttons wired to the view's handlers. Positions are offsets from
 * the window's centre with y pointing up, so a window 900 high reaches from 450 to -450. The input
 * field, caption and modal window helpers have external linkage, so other title layouts can use
 * them too.
 */
#include <string>
#include <string_view>

#include "assets/PathUtility.h"
#include "features/title/TitleInfoScreens.h"
#include "core/korvet/nsInputFieldView.h"
#include "features/title/TitleScreenParts.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/kits/loc/LocalizedText.h"
#include "ui/layouts/DialogLayouts.h"
#include "ui/layouts/WindowLayouts.h"
#include "ui/widgets/CommonButtonViewItem.h"

namespace Vantor {

namespace {

eng::ui::Text& InfoText(eng::PrefabNode parent, std::string name, eng::Vector2 position, eng::Vector2 size,
                        int fontSize = 28) {
  eng::PrefabNode node = parent.Child(std::move(name));
  node.Rect(eng::Anchor::MiddleCenter, position, size);
  auto& text = node.Add<eng::ui::Text>();
  // A caption must not catch pointer events meant for the controls around it.
  text.raycastTarget = false;
  text.SetFontSize(fontSize);
  return text;
}

}  // namespace

// Builds the field and its two text lines, then hands the same lines to both the engine's
// InputField and the nsInputFieldView, so the two work on one hint and one text.
Korvet::nsInputFieldView& TitleInputField(eng::PrefabNode parent, std::string name, eng::Vector2 position) {
  eng::PrefabNode node = parent.Child(std::move(name));
  node.Rect(eng::Anchor::MiddleCenter, position, {520, 72});
  node.Add<eng::ui::Image>().SetColor(eng::Color(1, 1, 1, 1));
  auto& input = node.Add<eng::ui::InputField>();
  // Dark type on the white field, a margin in from its edges and centred on its height: the hint in grey, what
  // is typed in near black (the hint stood in small type in the corner, its first letter cut by the frame).
  const auto fieldText = [&](const char* part, eng::Color color) -> eng::ui::Text& {
    eng::PrefabNode line = node.Child(part);
    // Stretched to the field but 32 narrower: in a field 520 wide the line gets 488, which leaves
    // 16 on either side.
    line.Rect(eng::Anchor::StretchAll, {0, 0}, {-32, 0});
    auto& t = line.Add<eng::ui::Text>();
    t.raycastTarget = false;
    t.SetFontSize(26);
    t.SetAlignment(eng::ui::TextAnchor::MiddleLeft);
    t.SetColor(color);
    return t;
  };
  auto& hint = fieldText("Placeholder", eng::Color(0.35f, 0.36f, 0.4f, 1));
  auto& text = fieldText("Text", eng::Color(0.08f, 0.08f, 0.1f, 1));
  input.textComponent = &text;
  input.placeholder = &hint;
  auto& view = node.Add<Korvet::nsInputFieldView>();
  view.InputField = &input;
  view.Placeholder = &hint;
  view.InputText = &text;
  return view;
}

// Sets the English words first, so a button without a phrase keeps them. Only a given phrase adds
// the LocalizedText, and a button without a label is left alone.
void TitleButtonCaption(CommonButtonViewItem& button, const char* english, const char* phrase) {
  eng::ui::Text* label = button.m_Label.get();
  if (!label) return;
  label->SetText(english);
  if (phrase) eng::PrefabNode(label->sceneObject()).Add<kit::loc::LocalizedText>().SetPhraseName(phrase);
}

eng::PrefabNode TitleModalWindow(eng::PrefabNode root, eng::Vector2 size) {
  eng::PrefabNode dim = root.Child("ClickArea");
  dim.Rect(eng::Anchor::StretchAll);
  dim.Add<eng::ui::Image>().SetColor(eng::Color(0, 0, 0, 0.6f));
  // This button has no listener here: it covers the screen to take presses beside the window, so
  // they do not reach what lies behind. The window is created after it and so lies on top.
  dim.Add<eng::ui::Button>();
  eng::PrefabNode window = root.Child("Window");
  window.Rect(eng::Anchor::MiddleCenter, {0, 0}, size);
  window.Add<eng::ui::Image>().SetColor(eng::Color(0.12f, 0.14f, 0.22f, 1));
  return window;
}

namespace {

// Both maintenance variants share this body and differ in the name and the extra button.
void BuildMaintenance(eng::PrefabBuilder& b, const std::string& name, bool obt) {
  eng::PrefabNode root = layouts::WindowRoot(b, name);
  auto& view = root.Add<MaintenanceView>();
  eng::PrefabNode window = TitleModalWindow(root, {660, 900});
  view.m_NoticeText = &InfoText(window, "NoticeText", {0, 180}, {600, 400});
  view.m_StartText = &InfoText(window, "StartText", {0, -80}, {600, 40});
  view.m_EndText = &InfoText(window, "EndText", {0, -130}, {600, 40});
  view.m_PeriodText = &InfoText(window, "PeriodText", {0, -180}, {600, 40});
  CommonButtonViewItem& twitter = layouts::LabelledButton(window, "TwitterButton", {-160, -300}, {240, 72});
  twitter.m_Label->SetText("SNS");
  twitter.m_Button->onClick.AddPersistentListener(view, &MaintenanceView::OnPressTwitter);
  CommonButtonViewItem& close = layouts::LabelledButton(window, "CloseButton", {160, -300}, {240, 72});
  close.m_Label->SetText("OK");
  close.m_Button->onClick.AddPersistentListener(view, &MaintenanceView::OnPressClose);
  if (obt) {
    // Sits below the other two: centred at -390 and 72 high, it ends at -426, inside the window's
    // lower edge at -450.
    CommonButtonViewItem& questionnaire = layouts::LabelledButton(window, "QuestionnaireButton", {0, -390}, {400, 72});
    questionnaire.m_Label->SetText("Questionnaire");
    questionnaire.m_Button->onClick.AddPersistentListener(view, &MaintenanceView::OnPressQuestionnaire);
  }
}

void BuildAnnouncement(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, AnnouncementPresenter::kViewAsset);
  auto& view = root.Add<AnnouncementView>();
  eng::PrefabNode window = TitleModalWindow(root, {660, 1000});
  view.m_Title = &InfoText(window, "Title", {0, 440}, {600, 60}, 34);
  // At 740 high around 20 the text spans 390 to -350, between the title's lower edge at 410 and
  // the close button's upper edge at -384.
  view.m_Content = &InfoText(window, "Content", {0, 20}, {600, 740});
  CommonButtonViewItem& close = layouts::LabelledButton(window, "CloseButton", {0, -420}, {240, 72});
  close.m_Label->SetText("OK");
  close.m_Button->onClick.AddPersistentListener(view, &AnnouncementView::OnPressClose);
}

void BuildSupport(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, CustomerSupportPresenter::kViewAsset);
  auto& view = root.Add<CustomerSupportView>();
  eng::PrefabNode window = TitleModalWindow(root, {600, 960});
  struct Row {
    const char* name;
    const char* label;
    void (CustomerSupportView::*press)();
  };
  // The order here is the order on screen, from top to bottom. Each row ties a node name and a
  // fallback caption to the view method its button calls.
  const Row rows[] = {
      {"CacheDeleteButton", "Cache", &CustomerSupportView::OnPressCacheDelete},
      {"ReacquisitionButton", "Re-download", &CustomerSupportView::OnPressReacquisition},
      {"AccountSwitchButton", "Account", &CustomerSupportView::OnPressAccountSwitch},
      {"ContactButton", "Contact", &CustomerSupportView::OnPressContact},
      {"LanguageButton", "Language", &CustomerSupportView::OnPressLanguage},
      {"TwitterButton", "SNS", &CustomerSupportView::OnPressTwitter},
      {"CancelButton", "Close", &CustomerSupportView::OnPressCancel},
  };
  // The rows whose words the language package has.
  const auto phraseOf = [](const Row& row) -> const char* {
    // Compared as string_view, so the characters decide and not the pointers. The other rows get
    // null and keep their English caption.
    return std::string_view(row.name) == "CancelButton" ? "Common_Close" : nullptr;
  };
  // Seven rows 120 apart run from 360 down to -360, centred in a window that ends at -480. An
  // eighth would be centred on that lower edge, so adding one means changing the step or the
  // height.
  float y = 360;
  for (const Row& row : rows) {
    CommonButtonViewItem& button = layouts::LabelledButton(window, row.name, {0, y}, {420, 80});
    TitleButtonCaption(button, row.label, phraseOf(row));
    button.m_Button->onClick.AddPersistentListener(view, row.press);
    y -= 120;
  }
}

}  // namespace

void RegisterTitleInfoLayouts(eng::PrefabRegistry& registry) {
  auto add = [&registry](const std::string& name, eng::PrefabRegistry::Builder builder) {
    const std::string path = PathUtility::GetLocalUIPrefabPath(name);
    // A path already present keeps its layout, so calling this again changes nothing and a layout
    // registered earlier takes precedence.
    if (!registry.Contains(path)) registry.Add(path, std::move(builder));
  };
  add("UIMaintenance", [](eng::PrefabBuilder& b) { BuildMaintenance(b, "UIMaintenance", false); });
  add("UIMaintenance_OBT", [](eng::PrefabBuilder& b) { BuildMaintenance(b, "UIMaintenance_OBT", true); });
  add(AnnouncementPresenter::kViewAsset, BuildAnnouncement);
  add(CustomerSupportPresenter::kViewAsset, BuildSupport);
}

}  // namespace Vantor
