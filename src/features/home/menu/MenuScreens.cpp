#include "features/home/menu/MenuScreens.h"

#include <string>

#include "assets/PathUtility.h"
#include "features/home/menu/MenuLanguagePresenter.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "ui/layouts/DialogLayouts.h"
#include "ui/layouts/ScrollListLayouts.h"
#include "ui/layouts/WindowLayouts.h"
#include "ui/screens/UIPresenterFactory.h"
#include "ui/widgets/CommonButtonViewItem.h"

namespace Vantor {

namespace {

// A panel of one row per language, the mark on the left of the name, decide and close below.
void BuildMenuLanguage(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, MenuLanguagePresenter::kViewAsset);
  root.Add<eng::anim::Animator>().SetController(layouts::StandardWindowAnimator());
  auto& view = root.Add<MenuLanguageView>();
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
  row.Add<eng::ui::Button>().onClick.AddPersistentListener<RowBase>(made.item, &RowBase::OnPressItem);
  eng::PrefabNode mark = row.Child("Select");
  mark.Rect(eng::Anchor::MiddleLeft, {40, 0}, {40, 40}).Active(false);
  mark.Add<eng::ui::Image>().SetColor(eng::Color(1, 0.8f, 0.2f, 1));
  made.item.m_SelectObject = &mark.object();
  eng::PrefabNode name = row.Child("LanguageName");
  name.Rect(eng::Anchor::MiddleCenter, {30, 0}, {380, 60});
  made.item.m_LanguageName = &name.Add<eng::ui::Text>();
  view.m_ScrollView = &made.list;

  CommonButtonViewItem& decide = layouts::LabelledButton(panel, "DecideButton", {130, -190});
  decide.m_Label->SetText("OK");
  decide.m_Button->onClick.AddPersistentListener(view, &MenuLanguageView::OnPressDecide);
  CommonButtonViewItem& close = layouts::LabelledButton(panel, "CloseButton", {-130, -190});
  close.m_Label->SetText("x");
  close.m_Button->onClick.AddPersistentListener(view, &MenuLanguageView::OnPressClose);
}

}  // namespace

void RegisterMenuLayouts(eng::PrefabRegistry& registry) {
  const std::string path = PathUtility::GetLocalUIPrefabPath(MenuLanguagePresenter::kViewAsset);
  if (!registry.Contains(path)) registry.Add(path, BuildMenuLanguage);
}

void RegisterMenuScreens() {
  UIPresenterFactory::Register<MenuLanguagePresenter>(UIType::Menu_Language);
  if (eng::Engine::HasCurrent()) RegisterMenuLayouts(eng::Engine::Current().Service<eng::PrefabRegistry>());
}

}  // namespace Vantor
