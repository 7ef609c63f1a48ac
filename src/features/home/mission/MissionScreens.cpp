#include "features/home/mission/MissionScreens.h"

#include <string>

#include "features/deck/detail/CardDetailLayoutParts.h"
#include "features/home/ItemScreens.h"
#include "features/home/mission/MissionDialogs.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "ui/layouts/DialogLayouts.h"
#include "ui/layouts/ItemLayouts.h"
#include "ui/layouts/ScrollListLayouts.h"
#include "ui/layouts/WidgetLayouts.h"
#include "ui/layouts/WindowLayouts.h"
#include "ui/screens/UIPresenterFactory.h"
#include "ui/widgets/CommonButtonViewItem.h"

namespace Vantor {

namespace {

using detail_layouts::Area;
using detail_layouts::Label;

template <class T>
void PressInto(CommonButtonViewItem& button, T& target, void (T::*handler)()) {
  if (button.m_Button) button.m_Button->onClick.AddPersistentListener(target, handler);
}

// A reward picture whose press raises `handler` of `target`.
template <class T>
CommonRewardViewItem& PressableReward(eng::PrefabNode parent, eng::Vector2 position, T& target, void (T::*handler)()) {
  eng::PrefabNode anchor = Area(parent, "RewardAnchor", eng::Anchor::MiddleLeft, position, {100, 100});
  anchor.Add<eng::ui::Image>().SetColor(eng::Color(0, 0, 0, 0));
  anchor.Add<eng::ui::Button>().onClick.AddPersistentListener(target, handler);
  return layouts::CreateRewardItem(&anchor.transform(), false);
}

void BuildChangeConfirm(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, MissionChangeConfirmScreenModalPresenter::kViewAsset);
  auto& view = root.Add<MissionChangeConfirmScreenModalView>();
  eng::PrefabNode panel = Area(root, "Panel", eng::Anchor::MiddleCenter, {0, 0}, {660, 520});
  panel.Add<eng::ui::Image>();
  eng::PrefabNode row = Area(panel, "DispData", eng::Anchor::MiddleCenter, {0, 60}, {620, 260});
  view.m_DispData = &BuildMissionRowPresentation(row);
  PressInto(layouts::LabelledButton(panel, "CancelButton", {-150, -190}), view,
            &MissionChangeConfirmScreenModalView::OnPressCancel);
  PressInto(layouts::LabelledButton(panel, "DecideButton", {150, -190}), view,
            &MissionChangeConfirmScreenModalView::OnPressDecide);
}

void BuildReceiveAllConfirm(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, MissionReceiveAllConfirmScreenModalPresenter::kViewAsset);
  auto& view = root.Add<MissionReceiveAllConfirmScreenModalView>();
  eng::PrefabNode panel = Area(root, "Panel", eng::Anchor::MiddleCenter, {0, 0}, {640, 640});
  panel.Add<eng::ui::Image>();
  view.m_Title = &Label(panel, "Title", eng::Anchor::TopCenter, {0, -40}, {580, 56});
  view.m_ReceiveText = &Label(panel, "ReceiveText", eng::Anchor::TopCenter, {0, -110}, {580, 60});
  view.m_ReceiveItemsText = &Label(panel, "ReceiveItemsText", eng::Anchor::MiddleCenter, {0, 10}, {560, 300});
  PressInto(layouts::LabelledButton(panel, "CancelButton", {-150, -250}), view,
            &MissionReceiveAllConfirmScreenModalView::OnPressCancel);
  CommonButtonViewItem& decide = layouts::LabelledButton(panel, "DecideButton", {150, -250});
  PressInto(decide, view, &MissionReceiveAllConfirmScreenModalView::OnPressDecide);
  view.m_DecideButtonText = decide.m_Label;
}

void BuildReceiveAllCompletion(eng::PrefabBuilder& b) {
  eng::PrefabNode root = layouts::WindowRoot(b, MissionReceiveAllCompletionFullScreenPresenter::kViewAsset);
  auto& view = root.Add<MissionReceiveAllCompletionFullScreenView>();
  auto made = RewardRowList<MissionReceiveAllCompletionScrollView, MissionReceiveAllCompletionScrollViewItem>(root);
  view.m_ScrollView = &made.list;
  made.list.m_OnPressReward.AddPersistentListener(view, &MissionReceiveAllCompletionFullScreenView::OnPressReward);
  made.list.m_OnPressCard.AddPersistentListener(view, &MissionReceiveAllCompletionFullScreenView::OnPressCard);

  MissionReceiveAllCompletionScrollViewItem& item = made.item;
  eng::PrefabNode row = made.parts.itemTemplate;
  item.m_RewardItem = &PressableReward(row, {70, 0}, item, &MissionReceiveAllCompletionScrollViewItem::OnPressCard);
  item.m_RewardName = &Label(row, "RewardName", eng::Anchor::MiddleLeft, {290, 18}, {300, 40});
  item.m_RewardNum = &Label(row, "RewardNum", eng::Anchor::MiddleLeft, {290, -24}, {300, 36});
  item.m_ChangeSequence = &RowJumpButton(row, item, &MissionReceiveAllCompletionScrollViewItem::OnPressReward);

  PressInto(layouts::LabelledButton(root, "CloseButton", {0, -560}), view,
            &MissionReceiveAllCompletionFullScreenView::OnPressClose);
}

}  // namespace

MissionScrollViewItemDispData& BuildMissionRowPresentation(eng::PrefabNode node) {
  auto& row = node.Add<MissionScrollViewItemDispData>();
  row.m_Description = &Label(node, "Description", eng::Anchor::TopLeft, {330, -30}, {460, 44});
  row.m_MissionNo = &Label(node, "MissionNo", eng::Anchor::TopLeft, {60, -20}, {120, 28});
  row.m_MissionDate = &Label(node, "MissionDate", eng::Anchor::TopRight, {-70, -20}, {120, 28});
  eng::PrefabNode slider = Area(node, "Slider", eng::Anchor::MiddleLeft, {330, 0}, {460, 20});
  row.m_Slider = &slider.Add<eng::ui::Slider>();
  row.m_Progress = &Label(node, "Progress", eng::Anchor::MiddleRight, {-70, 0}, {120, 28});
  row.m_RewardItem = &PressableReward(node, {60, -40}, row, &MissionScrollViewItemDispData::OnPressCard);
  row.m_RewardName = &Label(node, "RewardName", eng::Anchor::BottomLeft, {230, 60}, {240, 36});
  row.m_RewardNum = &Label(node, "RewardNum", eng::Anchor::BottomLeft, {230, 25}, {240, 30});
  row.m_TimeLimit = &Label(node, "TimeLimit", eng::Anchor::TopRight, {-70, -50}, {140, 28});
  row.m_NewObject = &Area(node, "New", eng::Anchor::TopLeft, {20, -10}, {40, 24}).object();
  eng::PrefabNode alert = Area(node, "Alert", eng::Anchor::BottomCenter, {0, 10}, {400, 30});
  row.m_AlertObject = &alert.object();
  row.m_AlertText = &Label(alert, "AlertText", eng::Anchor::StretchAll, {0, 0}, {0, 0});
  CommonButtonViewItem& sequence = layouts::LabelledButton(node, "SequenceButton", {60, -80}, {150, 60});
  PressInto(sequence, row, &MissionScrollViewItemDispData::OnPressSequence);
  row.m_ChangeSequence = sequence.m_Label;
  PressInto(layouts::LabelledButton(node, "ReceiveButton", {220, -80}, {150, 60}), row,
            &MissionScrollViewItemDispData::OnPressReceive);
  CommonButtonViewItem& change = layouts::LabelledButton(node, "ChangeButton", {220, -20}, {150, 60});
  PressInto(change, row, &MissionScrollViewItemDispData::OnPressChange);
  row.m_ChangeButton = &change;
  return row;
}

void RegisterMissionLayouts(eng::PrefabRegistry& registry) {
  RegisterUILayoutIfMissing(registry, MissionChangeConfirmScreenModalPresenter::kViewAsset, BuildChangeConfirm);
  RegisterUILayoutIfMissing(registry, MissionReceiveAllConfirmScreenModalPresenter::kViewAsset, BuildReceiveAllConfirm);
  RegisterUILayoutIfMissing(registry, MissionReceiveAllCompletionFullScreenPresenter::kViewAsset,
                            BuildReceiveAllCompletion);
}

void RegisterMissionScreens() {
  UIPresenterFactory::Register<MissionReceiveAllConfirmScreenModalPresenter>(UIType::Mission_ReceiveAllConfirm);
  UIPresenterFactory::Register<MissionReceiveAllCompletionFullScreenPresenter>(UIType::Mission_ReceiveAllCompletion);
  UIPresenterFactory::Register<MissionChangeConfirmScreenModalPresenter>(UIType::Mission_ChangeConfirm);
}

}  // namespace Vantor
