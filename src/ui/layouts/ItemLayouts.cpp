#include "ui/layouts/ItemLayouts.h"

#include <string>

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

}  // namespace Vantor::layouts
