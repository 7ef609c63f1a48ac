#include "ui/layouts/ItemLayouts.h"

#include <string>

#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "ui/widgets/CommonPlayerViewItem.h"
#include "ui/widgets/CommonRewardViewItem.h"

namespace Vantor::layouts {

namespace {

eng::Transform* Anchor(eng::Transform& parent, std::string name) {
  return &eng::CreateObject(std::move(name), &parent, true).transform();
}

eng::ui::Image* ImageChild(eng::Transform& parent, std::string name) {
  return &eng::CreateObject(std::move(name), &parent, true).AddComponent<eng::ui::Image>();
}

eng::ui::Text* TextChild(eng::Transform& parent, std::string name) {
  return &eng::CreateObject(std::move(name), &parent, true).AddComponent<eng::ui::Text>();
}

}  // namespace

CommonRewardViewItem& CreateRewardItem(eng::Transform* parent, bool withSleeveAnchor) {
  eng::SceneObject& root = eng::CreateObject("CommonRewardViewItem", parent, true);
  eng::Transform& t = root.transform();
  auto& item = root.AddComponent<CommonRewardViewItem>();
  item.m_ItemImage.m_Image = ImageChild(t, "ItemImage");
  item.m_CardAnchor = Anchor(t, "CardAnchor");
  item.m_IconAnchor = Anchor(t, "IconAnchor");
  item.m_SleeveImage.m_Image = ImageChild(t, "SleeveImage");
  if (withSleeveAnchor) item.m_SleeveAnchor = Anchor(t, "SleeveAnchor");
  item.m_SpecialAnchor = Anchor(t, "SpecialAnchor");
  item.m_TitleImage.m_Image = ImageChild(t, "TitleImage");
  item.m_AvatarAnchor = Anchor(t, "AvatarAnchor");
  item.m_ItemName = TextChild(t, "ItemName");
  item.m_Count = Anchor(t, "Count");
  item.m_Num = TextChild(*item.m_Count, "Num");
  item.m_Description = TextChild(t, "Description");
  eng::SceneObject& got = eng::CreateObject("Got", &t, true);
  got.SetActive(false);
  item.m_GotObject = &got;
  return item;
}

CommonRewardViewItem& CreateLabelledRewardItem(eng::Transform* parent) {
  CommonRewardViewItem& item = CreateRewardItem(parent, false);
  const auto place = [](eng::Component* part, eng::Anchor anchor, eng::Vector2 position, eng::Vector2 size) {
    if (part) eng::PrefabNode(part->sceneObject()).Rect(anchor, position, size);
  };
  place(&item, eng::Anchor::StretchAll, {0, 0}, {0, 0});
  place(item.m_Count.get(), eng::Anchor::TopRight, {-40, -18}, {80, 30});
  place(item.m_Num.get(), eng::Anchor::StretchAll, {0, 0}, {0, 0});
  place(item.m_ItemName.get(), eng::Anchor::StretchBottom, {0, 44}, {0, 28});
  place(item.m_Description.get(), eng::Anchor::StretchBottom, {0, 14}, {0, 28});
  for (eng::ui::Text* text : {item.m_Num.get(), item.m_ItemName.get(), item.m_Description.get()})
    if (text) {
      text->SetFontSize(18);
      text->SetAlignment(eng::ui::TextAnchor::MiddleCenter);
      text->raycastTarget = false;
    }
  return item;
}

CommonPlayerViewItem& CreatePlayerPlate(eng::Transform* parent) {
  eng::SceneObject& root = eng::CreateObject("CommonPlayerViewItem", parent, true);
  eng::Transform& t = root.transform();
  auto& plate = root.AddComponent<CommonPlayerViewItem>();
  plate.m_AvatarAnchor = Anchor(t, "AvatarAnchor");
  plate.m_RankImage.m_Image = ImageChild(t, "RankImage");
  plate.m_RankText = TextChild(t, "RankText");
  plate.m_RatingText = TextChild(t, "RatingText");
  plate.m_TitleAnchor = Anchor(t, "TitleAnchor");
  plate.m_UserName = TextChild(t, "UserName");
  return plate;
}

CommonPlayerViewItem& CreatePlayerLine(eng::Transform* parent) {
  using eng::ui::TextAnchor;
  CommonPlayerViewItem& plate = CreatePlayerPlate(parent);
  const auto place = [](eng::SceneObject& part, eng::Anchor anchor, eng::Vector2 position, eng::Vector2 size) {
    eng::PrefabNode(part).Rect(anchor, position, size);
  };
  place(plate.sceneObject(), eng::Anchor::StretchAll, {0, 0}, {0, 0});
  place(plate.m_AvatarAnchor->sceneObject(), eng::Anchor::MiddleLeft, {38, 0}, {72, 72});
  place(plate.m_TitleAnchor->sceneObject(), eng::Anchor::BottomLeft, {0, 0}, {0, 0});
  place(plate.m_RankImage.m_Image->sceneObject(), eng::Anchor::BottomLeft, {0, 0}, {0, 0});
  for (eng::ui::Text* text : {plate.m_UserName.get(), plate.m_RankText.get(), plate.m_RatingText.get()}) {
    text->SetAlignment(TextAnchor::MiddleLeft);
    text->raycastTarget = false;
  }
  plate.m_UserName->SetFontSize(22);
  place(plate.m_UserName->sceneObject(), eng::Anchor::TopLeft, {185, -22}, {200, 36});
  plate.m_RankText->SetFontSize(16);
  place(plate.m_RankText->sceneObject(), eng::Anchor::BottomLeft, {135, 22}, {100, 30});
  plate.m_RatingText->SetFontSize(16);
  place(plate.m_RatingText->sceneObject(), eng::Anchor::BottomLeft, {240, 22}, {100, 30});
  return plate;
}

}  // namespace Vantor::layouts
