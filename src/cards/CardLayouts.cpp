/*
 * Builds the card face and the skill rows in code, as templates that RegisterCardLayouts files
 * under the paths the loaders ask for. Each builder makes a root with its view component first,
 * then adds child nodes and stores a reference to each part in that component's fields. The face
 * goes through helpers that also enter its images and texts in the CardView's lists, so a part
 * made without them is missing there. Rows are separate templates, stacked at run time under the
 * face's SkillArea.
 */
#include "cards/CardLayouts.h"

#include <string>
#include <vector>

#include "assets/PathUtility.h"
#include "cards/CardPoolManager.h"
#include "cards/CardSkillViewItem.h"
#include "cards/CardView.h"
#include "core/korvet/nsCircleOutline.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/ui/Assets.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Layout.h"
#include "platform/engine/ui/Text.h"
#include "ui/effects/UIGrayScale.h"

namespace Vantor {

namespace {

// The face's own units: the centre is 125 from the sides and 175 from the top and bottom, so a
// number at {-100, 150} sits 25 in from the left and top edges.
constexpr eng::Vector2 kCardFaceSize{250, 350};

// Makes a picture part and enters it in m_images, in the order of the calls. It takes no raycasts,
// so that a press falls through to the root's press area.
eng::ui::Image& FaceImage(CardView& view, eng::PrefabNode parent, std::string name, eng::Anchor anchor,
                          eng::Vector2 position, eng::Vector2 size) {
  eng::PrefabNode node = parent.Child(std::move(name));
  node.Rect(anchor, position, size);
  auto& image = node.Add<eng::ui::Image>();
  image.raycastTarget = false;
  view.m_images.emplace_back(&image);
  return image;
}

// Makes a text part at its parent's centre and enters it in m_texts; a caller that wants it
// elsewhere moves it afterwards. A null `outline` means that no outline component is added,
// otherwise the new one is stored through the pointer.
eng::ui::Text& FaceText(CardView& view, eng::PrefabNode parent, std::string name, eng::Vector2 size,
                        eng::Ref<Korvet::nsCircleOutline>* outline, eng::Color color = eng::Color::white) {
  eng::PrefabNode node = parent.Child(std::move(name));
  node.Rect(eng::Anchor::MiddleCenter, {0, 0}, size);
  auto& text = node.Add<eng::ui::Text>();
  text.SetAlignment(eng::ui::TextAnchor::MiddleCenter);
  text.SetColor(color);
  text.raycastTarget = false;
  if (outline) *outline = &node.Add<Korvet::nsCircleOutline>();
  view.m_texts.emplace_back(&text);
  return text;
}

// A bare rectangle with no graphic, for content that is put in later. It enters neither of the
// view's lists.
eng::RectTransform& CardArea(eng::PrefabNode parent, std::string name, eng::Anchor anchor, eng::Vector2 position,
                         eng::Vector2 size) {
  eng::PrefabNode node = parent.Child(std::move(name));
  node.Rect(anchor, position, size);
  return node.rect();
}

const eng::Color kFaceUp{0.4f, 1.0f, 0.4f, 1};
const eng::Color kFaceDown{1.0f, 0.4f, 0.4f, 1};
const eng::Color kFaceDamage{1.0f, 0.6f, 0.2f, 1};

// One number block: its icon and the unchanged, raised, lowered (and damaged) texts.
struct NumberSlots {
  // Points at the view's own fields, which NumberBlock fills. The order of `texts` picks each
  // one's name and colour. The list's backing array lives only as long as the calling expression,
  // so a NumberSlots must not be kept.
  eng::Ref<eng::ui::Image>* icon;
  std::initializer_list<std::pair<eng::Ref<eng::ui::Text>*, eng::Ref<Korvet::nsCircleOutline>*>> texts;
};

// The icon goes into the block but the texts go straight into the group. Both still land on the
// same spot, because the block is centred in the group and `position` counts from that centre. At
// most four texts fit, the length of the two tables below.
void NumberBlock(CardView& view, eng::PrefabNode group, const std::string& name, eng::Vector2 position,
                 const NumberSlots& slots) {
  // The block stays at the centre: the size settings place the icon and its texts from the face's centre.
  eng::PrefabNode block = group.Child(name);
  block.Rect(eng::Anchor::MiddleCenter, {0, 0}, {60, 60});
  *slots.icon = &FaceImage(view, block, name + "Image", eng::Anchor::MiddleCenter, position, {60, 60});
  // No art of its own: the number reads on its outline, with no stand-in box over the face.
  (*slots.icon)->SetColor(eng::Color(1, 1, 1, 0));
  // Read by the same index as `suffixes`, so both tables must keep the order unchanged, raised,
  // lowered, damaged. For "mana" the third text becomes "manaChangeDownText" in the kFaceDown
  // colour.
  const eng::Color colors[] = {eng::Color::white, kFaceUp, kFaceDown, kFaceDamage};
  const char* suffixes[] = {"Text", "ChangeUpText", "ChangeDownText", "ChangeDamageText"};
  int i = 0;
  for (const auto& [text, outline] : slots.texts) {
    *text = &FaceText(view, group, name + suffixes[i], {60, 40}, outline, colors[i]);
    (*text)->rectTransform().SetAnchoredPosition(position);
    ++i;
  }
}

}  // namespace

// Children are added from back to front: back anchor, frame, body, then detail. Moving a block
// changes what covers what. The view has to exist before the first helper call, since the helpers
// write into its lists.
void BuildCardFace(eng::PrefabBuilder& b) {
  eng::PrefabNode root = b.Root("char_card");
  root.Rect(eng::Anchor::MiddleCenter, {0, 0}, kCardFaceSize);
  auto& view = root.Add<CardView>();
  view.m_rootObject = &root.rect();
  // The press area over the whole face.
  root.Add<eng::ui::Image>().SetColor(eng::Color(1, 1, 1, 0));
  // The button shares its node with the transparent image above, whose raycasts are left on,
  // unlike those of the parts made by the helpers.
  root.Add<eng::ui::Button>().onClick.AddPersistentListener(view, &CardView::OnPressCard);
  // Pictures and texts need a material each, since glyphs are drawn with a font shader of their
  // own.
  view.m_imageMaterial = eng::Material::Create(std::string(UIGrayScale::shaderName), "UICardGrayScale");
  view.m_textMaterial = eng::Material::Create(std::string(UIGrayScale::fontShaderName), "UICardFontGrayScale");
  view.m_OverrideColor = eng::Color(0, 0, 0, 1);

  // Left empty here. As the first child it lies under everything else on the face.
  eng::PrefabNode back = root.Child("BackAnchor");
  back.Rect(eng::Anchor::StretchAll);
  view.m_BackAnchor = &back.transform();

  // The frame is sized in the face's own units too, so it lies beside the body, under it.
  view.m_frameImage.m_Image = &FaceImage(view, root, "FrameImage", eng::Anchor::MiddleCenter, {0, 0}, kCardFaceSize);

  // Holds what scales with the picture: the card image, the sign anchor and, further down, the
  // skill panel.
  eng::PrefabNode body = root.Child("CharCard");
  body.Rect(eng::Anchor::StretchAll);
  view.m_charCard = &body.rect();
  view.m_cardImage.m_Image = &FaceImage(view, body, "CardImage", eng::Anchor::MiddleCenter, {0, 20}, {230, 230});
  view.m_signAnchor = &CardArea(body, "SignAnchor", eng::Anchor::StretchAll, {0, 0}, {0, 0});

  // Beside the scaled body, not in it: the size settings give the name, numbers and marks in the face's own
  // units, at the font sizes meant for each face size.
  eng::PrefabNode detail = root.Child("CardDetail");
  detail.Rect(eng::Anchor::StretchAll);
  view.m_cardDetail = &detail.rect();
  view.m_rareImage.m_Image = &FaceImage(view, detail, "RareImage", eng::Anchor::TopCenter, {0, -20}, {40, 40});
  view.m_skillMapAnchor = &CardArea(detail, "SkillMapAnchor", eng::Anchor::MiddleCenter, {0, -70}, {80, 80});
  view.m_expansionAnchor = &CardArea(detail, "ExpansionAnchor", eng::Anchor::BottomRight, {-30, 30}, {40, 40});
  eng::ui::Image& promotion = FaceImage(view, detail, "PromotionImage", eng::Anchor::TopRight, {-30, -30}, {40, 40});
  // The mark starts hidden, and m_promotionImage is the way to reach it and switch it on.
  promotion.sceneObject().SetActive(false);
  view.m_promotionImage = &promotion;

  // Fills the detail, so its centre is the face's centre and the number positions can be given
  // from there. All icons and number texts are below it, so switching this one object off hides
  // them together.
  eng::PrefabNode icons = detail.Child("IconGroup");
  icons.Rect(eng::Anchor::StretchAll);
  view.m_iconGroupObject = &icons.object();
  NumberBlock(view, icons, "mana", {-100, 150},
              {&view.m_manaImage,
               {{&view.m_manaText, &view.m_manaTextOutline},
                {&view.m_manaChangeUpText, &view.m_manaChangeUpTextOutline},
                {&view.m_manaChangeDownText, &view.m_manaChangeDownTextOutline}}});
  // The only block with a fourth text, so the only one that uses the damage suffix and colour.
  NumberBlock(view, icons, "toughness", {100, -150},
              {&view.m_toughnessImage,
               {{&view.m_toughnessText, &view.m_toughnessTextOutline},
                {&view.m_toughnessChangeUpText, &view.m_toughnessChangeUpTextOutline},
                {&view.m_toughnessChangeDownText, &view.m_toughnessChangeDownTextOutline},
                {&view.m_toughnessChangeDamageText, &view.m_toughnessChangeDamageTextOutline}}});
  NumberBlock(view, icons, "power", {-100, -150},
              {&view.m_powerImage,
               {{&view.m_powerText, &view.m_powerTextOutline},
                {&view.m_powerChangeUpText, &view.m_powerChangeUpTextOutline},
                {&view.m_powerChangeDownText, &view.m_powerChangeDownTextOutline}}});

  // The name has two places, 120 above the centre with an outline and 120 below it without one.
  // Both are made at the centre and then moved.
  view.m_cardNameText = &FaceText(view, detail, "CardNameText", {180, 40}, &view.m_cardNameTextOutline);
  view.m_cardNameText->rectTransform().SetAnchoredPosition({0, 120});
  view.m_cardNameTextDown = &FaceText(view, detail, "CardNameTextDown", {180, 40}, nullptr);
  view.m_cardNameTextDown->rectTransform().SetAnchoredPosition({0, -120});

  // Hangs below the face: centred 30 under the bottom edge and 40 tall, it covers 10 to 50 units
  // beneath it.
  eng::PrefabNode count = detail.Child("CardCount");
  count.Rect(eng::Anchor::BottomCenter, {0, -30}, {80, 40});
  view.m_cardCountObject = &count.rect();
  view.m_cardNumText = &FaceText(view, count, "CardNumText", {80, 40}, nullptr);

  // A child of the body, not of the detail, so the panel follows the body's scale. It is 160 tall
  // and centred 90 above the bottom edge, and so reaches from 10 to 170.
  eng::PrefabNode skills = body.Child("SkillDetail");
  skills.Rect(eng::Anchor::BottomCenter, {0, 90}, {230, 160});
  view.m_skillDetail = &skills.rect();
  view.m_tribeText = &FaceText(view, skills, "TribeText", {230, 30}, nullptr);
  view.m_tribeText->rectTransform().SetAnchoredPosition({0, 65});
  eng::PrefabNode area = skills.Child("SkillArea");
  // On a stretched anchor the size is added to the parent's: 160 - 30 leaves 130, and the shift of
  // -15 puts the whole gap at the top. The tribe text, 30 tall at 65 above the centre, fills
  // exactly that gap, so a change to one needs the other.
  area.Rect(eng::Anchor::StretchAll, {0, -15}, {0, -30});
  auto& column = area.Add<eng::ui::VerticalLayoutGroup>();
  // Rows keep the preferred height from their LayoutElement instead of sharing out the spare
  // space. With rows of 48, two take 96 of the 130 units.
  column.childForceExpandHeight = false;
  column.childControlHeight = true;
  view.m_SkillArea = &area.transform();
}

namespace {

// A row's text belongs to its CardSkillViewItem, so unlike FaceText it enters no CardView list.
// The position is the text's centre, measured from the middle of the row's left edge.
eng::ui::Text& SkillRowText(eng::PrefabNode parent, std::string name, eng::Vector2 position, eng::Vector2 size) {
  eng::PrefabNode node = parent.Child(std::move(name));
  node.Rect(eng::Anchor::MiddleLeft, position, size);
  auto& text = node.Add<eng::ui::Text>();
  text.raycastTarget = false;
  return text;
}

void BuildSkillRow(eng::PrefabBuilder& b, std::string_view name) {
  eng::PrefabNode root = b.Root(std::string(name));
  root.Rect(eng::Anchor::StretchTop, {0, 0}, {0, 48});
  // The column that stacks the rows takes the height from here, so it must match the height in the
  // Rect above.
  root.Add<eng::ui::LayoutElement>().preferredHeight = 48;
  auto& row = root.Add<CardSkillViewItem>();
  eng::PrefabNode category = root.Child("SkillCategoryImage");
  category.Rect(eng::Anchor::MiddleLeft, {14, 0}, {24, 24});
  row.m_skillCategoryImage.m_Image = &category.Add<eng::ui::Image>();
  eng::PrefabNode icon = root.Child("SkillIconAnchor");
  icon.Rect(eng::Anchor::MiddleLeft, {44, 0}, {32, 32});
  row.m_skillIconAnchor = &icon.transform();
  row.m_manaCostText = &SkillRowText(root, "ManaCostText", {78, 0}, {28, 32});
  row.m_skillNameText = &SkillRowText(root, "SkillNameText", {150, 10}, {120, 24});
  row.m_skillDescriptionText = &SkillRowText(root, "SkillDescriptionText", {150, -12}, {180, 24});
  eng::PrefabNode range = root.Child("SkillRangeIconAnchor");
  range.Rect(eng::Anchor::MiddleRight, {-20, 0}, {32, 32});
  row.m_SkillRangeIconAnchor = &range.transform();
}

// The card detail's row: the name line (category, skill icon, cost, name and range) over the whole description,
// wrapped in type that reads on the detail's dark ground; the detail stacks its rows one under another.
void BuildDetailSkillRow(eng::PrefabBuilder& b, std::string_view name) {
  // Covers the title line, centred 22 below the top, and the description, 60 tall and centred at
  // 70. The description ends at 100, which leaves a margin of 4.
  constexpr float kRowHeight = 104;
  eng::PrefabNode root = b.Root(std::string(name));
  root.Rect(eng::Anchor::StretchTop, {0, 0}, {0, kRowHeight});
  root.Add<eng::ui::LayoutElement>().preferredHeight = kRowHeight;
  auto& row = root.Add<CardSkillViewItem>();
  // Places a part by its centre, measured from the row's top left corner, so y is negative going
  // down. It returns the node for the caller to add a component or take the transform.
  const auto at = [&root](const char* part, eng::Vector2 position, eng::Vector2 size) {
    eng::PrefabNode node = root.Child(part);
    node.Rect(eng::Anchor::TopLeft, position, size);
    return node;
  };
  row.m_skillCategoryImage.m_Image = &at("SkillCategoryImage", {16, -22}, {24, 24}).Add<eng::ui::Image>();
  row.m_skillIconAnchor = &at("SkillIconAnchor", {48, -22}, {32, 32}).transform();
  const auto text = [&at](const char* part, eng::Vector2 position, eng::Vector2 size, int fontSize) {
    auto& t = at(part, position, size).Add<eng::ui::Text>();
    t.raycastTarget = false;
    t.SetFontSize(fontSize);
    t.SetAlignment(eng::ui::TextAnchor::MiddleLeft);
    return &t;
  };
  row.m_manaCostText = text("ManaCostText", {82, -22}, {28, 32}, 20);
  row.m_skillNameText = text("SkillNameText", {204, -22}, {200, 32}, 20);
  row.m_skillDescriptionText = text("SkillDescriptionText", {170, -70}, {328, 60}, 16);
  // Replaces the middle alignment set by the helper, so that a short description starts right
  // under the title line instead of floating in its box.
  row.m_skillDescriptionText->SetAlignment(eng::ui::TextAnchor::UpperLeft);
  // Not made with `at`, which pins to the left: anchored on the right, the picture keeps its
  // distance from that edge at any row width.
  eng::PrefabNode range = root.Child("SkillRangeIconAnchor");
  range.Rect(eng::Anchor::TopRight, {-20, -22}, {32, 32});
  row.m_SkillRangeIconAnchor = &range.transform();
}

}  // namespace

// Each path is tested before it is added, so a template registered earlier wins and a second call
// adds nothing.
void RegisterCardLayouts(eng::PrefabRegistry& registry) {
  if (!registry.Contains(CardLoadAsyncJob::cardTemplatePath))
    registry.Add(CardLoadAsyncJob::cardTemplatePath, BuildCardFace);
  std::vector<std::string_view> sets(CardSkillSet::All.begin(), CardSkillSet::All.end());
  sets.insert(sets.end(), CardSkillSet::DeckAll.begin(), CardSkillSet::DeckAll.end());
  // The lambda keeps a string_view beyond the life of `sets`. That holds because the views point
  // at string literals, so names built at run time would have to be captured as strings.
  for (std::string_view set : sets) {
    const std::string path = PathUtility::GetUIPrefabPartsPath(std::string(set));
    if (!registry.Contains(path))
      registry.Add(path, [set](eng::PrefabBuilder& b) { BuildSkillRow(b, set); });
  }
  // A loop of its own because these names need the larger row builder; the path is formed in the
  // same way.
  for (std::string_view set : CardSkillSet::DetailAll) {
    const std::string path = PathUtility::GetUIPrefabPartsPath(std::string(set));
    if (!registry.Contains(path)) registry.Add(path, [set](eng::PrefabBuilder& b) { BuildDetailSkillRow(b, set); });
  }
}

}  // namespace Vantor
