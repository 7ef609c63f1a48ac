/*
 * Builds the templates of the owned-items list and the item toast in code and registers them under
 * their UI asset paths. Each builder lays out nodes, stores the widgets it makes in the fields of
 * the view or row, and binds the buttons to methods of those components. The presenters later load
 * the templates by the same asset names.
 */
#include "features/home/ItemScreens.h"

#include <string>

#include "assets/PathUtility.h"
#include "features/deck/detail/CardDetailLayoutParts.h"
#include "features/home/ItemListPresenter.h"
#include "features/home/ItemToastPresenter.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "ui/layouts/DialogLayouts.h"
#include "ui/layouts/HelpLayouts.h"
#include "ui/layouts/ItemLayouts.h"
#include "ui/layouts/ScrollListLayouts.h"
#include "ui/layouts/WidgetLayouts.h"
#include "ui/layouts/WindowLayouts.h"
#include "ui/widgets/CommonButtonViewItem.h"

namespace Vantor {

namespace {

using detail_layouts::Area;
using detail_layouts::Label;

void BuildItemList(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, ItemListPresenter::kViewAsset);
  auto& view = root.Add<ItemListView>();
  auto made = RewardRowList<ItemListScrollView, ItemListScrollViewItem>(root);
  view.m_ScrollView = &made.list;
  // The middle link of a press: the row reaches the list through the listener added in
  // OnCreateUIItem, the list reaches the view here, and the presenter joins the view's event in
  // OnLoaded.
  made.list.m_OnPressSequence.AddPersistentListener(view, &ItemListView::OnPressSequence);

  // One row: the icon, the name with the count, and the jump button with its text.
  ItemListScrollViewItem& item = made.item;
  // The parts go into the template row, whose component holds the references that OnSetup later
  // fills.
  eng::PrefabNode row = made.parts.itemTemplate;
  eng::PrefabNode icon = Area(row, "RewardAnchor", eng::Anchor::MiddleLeft, {70, 0}, {100, 100});
  item.m_RewardItem = &layouts::CreateRewardItem(&icon.transform(), false);
  item.m_ItemName = &Label(row, "ItemName", eng::Anchor::MiddleLeft, {300, 0}, {320, 48});
  // The helper makes and binds the button but returns its label, which is the text OnSetup writes.
  item.m_ChangeSequence = &RowJumpButton(row, item, &ItemListScrollViewItem::OnPressSequence);

  CommonButtonViewItem& close =
      layouts::Captioned(layouts::LabelledButton(root, "CloseButton", {0, -560}, {240, 72}), "Common_Close");
  close.m_Button->onClick.AddPersistentListener(view, &ItemListView::OnPressClose);
}

void BuildItemToast(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, ItemToastPresenter::kViewAsset);
  auto& view = root.Add<ItemToastView>();
  eng::PrefabNode touch = root.Child("TouchArea");
  touch.Rect(eng::Anchor::StretchAll);
  // Alpha 0 keeps the image out of sight while the stretched node gives the close button the whole
  // screen as its area.
  touch.Add<eng::ui::Image>().SetColor(eng::Color(0, 0, 0, 0));
  touch.Add<eng::ui::Button>().onClick.AddPersistentListener(view, &ItemToastView::OnPressClose);

  eng::PrefabNode panel = Area(root, "Panel", eng::Anchor::MiddleCenter, {0, 0}, {600, 160});
  panel.Add<eng::ui::Image>().SetColor(eng::Color(0, 0, 0, 0.75f));
  eng::PrefabNode image = Area(panel, "ItemImage", eng::Anchor::MiddleLeft, {80, 0}, {110, 110});
  // Just the target image is set here; the sprite is loaded into it by ItemToastView::Setup.
  view.m_ItemImage.m_Image = &image.Add<eng::ui::Image>();
  view.m_TitleText = &Label(panel, "Title", eng::Anchor::MiddleCenter, {60, 28}, {440, 48});
  view.m_SubText = &Label(panel, "SubText", eng::Anchor::MiddleCenter, {60, -30}, {440, 40});
}

}  // namespace

CommonRewardViewItem& RowRewardItem(eng::Transform* anchor) { return layouts::CreatePictureOnlyRewardItem(anchor); }

void RegisterUILayoutIfMissing(eng::PrefabRegistry& registry, const std::string& name,
                               eng::PrefabRegistry::Builder builder) {
  // The presenters turn kViewAsset into a path with this same call, so both sides must keep using
  // it for the load to find the template.
  const std::string path = PathUtility::GetUIPrefabPath(name);
  // The first registration of a path wins; a later builder for it is dropped.
  if (!registry.Contains(path)) registry.Add(path, std::move(builder));
}

void RegisterItemLayouts(eng::PrefabRegistry& registry) {
  RegisterUILayoutIfMissing(registry, ItemListPresenter::kViewAsset, BuildItemList);
  RegisterUILayoutIfMissing(registry, ItemToastPresenter::kViewAsset, BuildItemToast);
}

}  // namespace Vantor
