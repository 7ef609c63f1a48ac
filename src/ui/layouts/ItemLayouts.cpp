/*
 * Creates reward items and player plates as scene objects directly under a given parent. Two base
 * functions make the object, its parts and the component whose fields point to them; the other
 * variants call a base function and then move, restyle or hide those parts. A change to a base
 * function therefore reaches its variants, except where they set the same property again.
 * eng::PrefabNode serves here as a wrapper round an existing object, to set its rect. No words or
 * pictures are filled in.
 */
#include "ui/layouts/ItemLayouts.h"

#include <string>

#include "core/korvet/nsCircleOutline.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "ui/widgets/CommonPlayerViewItem.h"
#include "ui/widgets/CommonRewardViewItem.h"

namespace Vantor::layouts {

namespace {

// A bare object with no graphic, for content that is hung under it.
eng::Transform* Anchor(eng::Transform& parent, std::string name) {
  return &eng::CreateObject(std::move(name), &parent, true).transform();
}

eng::ui::Image* ImageChild(eng::Transform& parent, std::string name) {
  return &eng::CreateObject(std::move(name), &parent, true).AddComponent<eng::ui::Image>();
}

// The text gets neither a rect nor a style here; the caller sets both.
eng::ui::Text* TextChild(eng::Transform& parent, std::string name) {
  return &eng::CreateObject(std::move(name), &parent, true).AddComponent<eng::ui::Text>();
}

// A text of the reward under its picture or on its corner: readable at its size, never catching a press.
eng::ui::Text* PlacedText(eng::Transform& parent, std::string name, eng::Anchor anchor, eng::Vector2 position,
                          eng::Vector2 size, int fontSize, eng::ui::TextAnchor alignment) {
  eng::ui::Text* text = TextChild(parent, std::move(name));
  eng::PrefabNode(text->sceneObject()).Rect(anchor, position, size);
  text->SetFontSize(fontSize);
  text->SetAlignment(alignment);
  text->raycastTarget = false;
  return text;
}

}  // namespace

// The item fills the place it is given: every picture over the whole of it, the count on its lower right
// corner (outlined, as it lies on the picture), the name and then the description in lines under it, wider
// than the picture so that a long name is not cut.
CommonRewardViewItem& CreateRewardItem(eng::Transform* parent, bool withSleeveAnchor) {
  eng::SceneObject& root = eng::CreateObject("CommonRewardViewItem", parent, true);
  eng::PrefabNode(root).Rect(eng::Anchor::StretchAll);
  eng::Transform& t = root.transform();
  auto& item = root.AddComponent<CommonRewardViewItem>();
  // Children are drawn in the order they are created, so the picture slots come first and the
  // texts, count and mark after them. Moving a slot below the count would let its picture cover
  // the number.
  item.m_ItemImage.m_Image = ImageChild(t, "ItemImage");
  item.m_CardAnchor = Anchor(t, "CardAnchor");
  item.m_IconAnchor = Anchor(t, "IconAnchor");
  item.m_SleeveImage.m_Image = ImageChild(t, "SleeveImage");
  // Without the flag m_SleeveAnchor is not set, and the null check in the loop below passes over
  // it.
  if (withSleeveAnchor) item.m_SleeveAnchor = Anchor(t, "SleeveAnchor");
  item.m_SpecialAnchor = Anchor(t, "SpecialAnchor");
  item.m_TitleImage.m_Image = ImageChild(t, "TitleImage");
  item.m_AvatarAnchor = Anchor(t, "AvatarAnchor");
  for (eng::Transform* slot : {item.m_ItemImage.m_Image ? &item.m_ItemImage.m_Image->transform() : nullptr,
                                item.m_CardAnchor.get(), item.m_IconAnchor.get(),
                                item.m_SleeveImage.m_Image ? &item.m_SleeveImage.m_Image->transform() : nullptr,
                                item.m_SleeveAnchor.get(), item.m_SpecialAnchor.get(),
                                item.m_TitleImage.m_Image ? &item.m_TitleImage.m_Image->transform() : nullptr,
                                item.m_AvatarAnchor.get()})
    if (slot) eng::PrefabNode(slot->sceneObject()).Rect(eng::Anchor::StretchAll);
  // On a stretched side the size is added to the parent's: under an item 100 wide the name is 180
  // wide and the description 220. The name covers 3 to 33 below the item's foot and the
  // description 35 to 61, so the parent needs free room there.
  item.m_ItemName = PlacedText(t, "ItemName", eng::Anchor::StretchBottom, {0, -18}, {80, 30}, 18,
                               eng::ui::TextAnchor::MiddleCenter);
  // The count frame has no graphic of its own. The number stretches over it, so moving or hiding
  // the frame does the same to the number, which the variants below rely on. At {-40, 16} and 80
  // by 32 it lies flush with the item's right and lower edges.
  item.m_Count = Anchor(t, "Count");
  eng::PrefabNode(item.m_Count->sceneObject()).Rect(eng::Anchor::BottomRight, {-40, 16}, {80, 32});
  item.m_Num = PlacedText(*item.m_Count, "Num", eng::Anchor::StretchAll, {0, 0}, {0, 0}, 20,
                          eng::ui::TextAnchor::MiddleRight);
  item.m_Num->sceneObject().AddComponent<Korvet::nsCircleOutline>().SetParam(1, 8);
  item.m_Description = PlacedText(t, "Description", eng::Anchor::StretchBottom, {0, -48}, {120, 26}, 16,
                                  eng::ui::TextAnchor::MiddleCenter);
  // The mark starts hidden and is created last, so it lies over the other parts once it is
  // activated.
  eng::SceneObject& got = eng::CreateObject("Got", &t, true);
  got.SetActive(false);
  item.m_GotObject = &got;
  return item;
}

// Builds the plain item without a sleeve anchor, then overwrites its rects. The texts move from
// below the item to inside it: the description covers 0 to 28 above the foot and the name 30 to
// 58, each as wide as the tile.
CommonRewardViewItem& CreateLabelledRewardItem(eng::Transform* parent) {
  CommonRewardViewItem& item = CreateRewardItem(parent, false);
  // Accepts null, so a part that the item lacks is passed over.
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
      // Replaces the separate sizes and alignments of the base item; the number, right aligned
      // there, is now centred in its frame.
      text->SetFontSize(18);
      text->SetAlignment(eng::ui::TextAnchor::MiddleCenter);
      text->raycastTarget = false;
    }
  return item;
}

// The texts are deactivated, not removed, so the item's fields still point to live objects. The
// number has no line of its own here because it goes with its parent, the count frame.
CommonRewardViewItem& CreatePictureOnlyRewardItem(eng::Transform* parent) {
  CommonRewardViewItem& reward = CreateRewardItem(parent, false);
  for (eng::ui::Text* text : {reward.m_ItemName.get(), reward.m_Description.get()})
    if (text) text->sceneObject().SetActive(false);
  if (reward.m_Count) reward.m_Count->sceneObject().SetActive(false);
  return reward;
}

// No rects are set, so a caller that shows the plate has to lay out the parts itself, as
// CreatePlayerLine does.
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
  // Takes references, and the fields below are dereferenced unchecked: this relies on
  // CreatePlayerPlate having filled every one of them.
  const auto place = [](eng::SceneObject& part, eng::Anchor anchor, eng::Vector2 position, eng::Vector2 size) {
    eng::PrefabNode(part).Rect(anchor, position, size);
  };
  place(plate.sceneObject(), eng::Anchor::StretchAll, {0, 0}, {0, 0});
  place(plate.m_AvatarAnchor->sceneObject(), eng::Anchor::MiddleLeft, {38, 0}, {72, 72});
  place(plate.m_TitleAnchor->sceneObject(), eng::Anchor::BottomLeft, {0, 0}, {0, 0});
  // A rect of zero size leaves the rank picture no area to draw in, while m_RankImage still points
  // to a live image.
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
  // The rank ends at 185 and the rating starts at 190; a wider rank text needs the rating moved
  // right.
  place(plate.m_RatingText->sceneObject(), eng::Anchor::BottomLeft, {240, 22}, {100, 30});
  return plate;
}

}  // namespace Vantor::layouts
