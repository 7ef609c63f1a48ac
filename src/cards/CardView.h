/*
 * Declares a view whose public fields are the template's parts and whose private fields are the
 * state of the last draw. Setup() stores the place and the model, and the accessors and the press
 * handler read them afterwards. The parts are shared input for the drawing steps, while the loaded
 * prefabs, skill rows and material copies belong to one view and are not copied with it. Before
 * the first Setup() the model holds no data from a caller.
 */
#pragma once
// The card face: one view over the parts of the card object template, drawn from a CardViewModel for the
// place the card is shown in. Every part is optional; an absent one is skipped.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "assets/ManagedAtlasSprite.h"
#include "assets/ManagedImage.h"
#include "assets/ManagedPrefab.h"
#include "cards/CardDetailViewModel.h"
#include "cards/CardSkillViewItem.h"
#include "cards/CardViewModel.h"
#include "core/app/ConstDefines.h"
#include "core/korvet/nsCircleOutline.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/RectTransform.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Assets.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "ui/events/UIEvent.h"
#include "ui/view/ViewBase.h"
#include "ui/widgets/CommonCardSizeDataAsset.h"

namespace Vantor {

class CardView : public eng::ComponentT<CardView, ViewBase> {
 public:
  // Shader properties of the grey-capable materials, shared by every face.
  static constexpr std::string_view GrayscaleRateId = "_GrayscaleRate";
  // These names must match the properties of the shader, as the values are set by string.
  static constexpr std::string_view OverrideColorId = "_OverrideColor";
  static constexpr std::string_view OverrideColorRateId = "_OverrideColorRate";
  // The places where a face without copies is drawn grey.
  static bool IsGrayPlace(ConstDefines::CardDetailPlace place);

  CardView() = default;
  // The template's parts; the run-time state stays with the original.
  CardView(const CardView& other);
  ~CardView() override;

  // Draws the face; every call redoes every step.
  void Setup(ConstDefines::CardDetailPlace place, CardViewModel model);
  // Grey or normal, through fresh copies of the grey-capable materials.
  void SetupGrayScale(bool isEnable);
  // Destroys the material copies the view made.
  void Release();
  // The face has no look of its own for being selected, so both calls do nothing.
  void SetSelectState() {}
  void SetUnSelectState() {}
  // The face's button: raises onPressCard with the detail model of its card.
  void OnPressCard();

  ConstDefines::CardDetailPlace place() const { return place_; }
  const CardViewModel& model() const { return model_; }
  UIEvent::OnPressCard& onPressCard() { return m_OnPressCard; }
  // Not a plain getter: the first call creates the handle.
  ManagedPrefab<>& cardBack();
  ManagedPrefab<>& cardSign();
  eng::Color overrideColor() const { return m_OverrideColor; }
  // Only stores the colour. It reaches the face at the next SetupGrayScale(), when the new copies
  // read it.
  void SetOverrideColor(eng::Color value) { m_OverrideColor = value; }
  const std::vector<std::shared_ptr<eng::Material>>& materials() const { return materials_; }
  const std::vector<std::unique_ptr<ManagedPrefab<CardSkillViewItem>>>& skillItemList() const {
    return skillItemList_;
  }

  // Template parts. Setup() tests them before use, so a template may leave out what it does not
  // need.
  eng::Ref<eng::RectTransform> m_rootObject;
  eng::Ref<eng::RectTransform> m_charCard;
  ManagedImage m_cardImage;
  eng::Ref<eng::RectTransform> m_signAnchor;
  ManagedImage m_frameImage;
  eng::Ref<eng::SceneObject> m_iconGroupObject;
  ManagedAtlasSprite m_rareImage;
  eng::Ref<eng::ui::Image> m_manaImage;
  // Each number has one text per change kind, with the texts at the same spot; SetupNumbers()
  // shows the one that applies.
  eng::Ref<eng::ui::Text> m_manaText;
  eng::Ref<Korvet::nsCircleOutline> m_manaTextOutline;
  eng::Ref<eng::ui::Text> m_manaChangeUpText;
  eng::Ref<Korvet::nsCircleOutline> m_manaChangeUpTextOutline;
  eng::Ref<eng::ui::Text> m_manaChangeDownText;
  eng::Ref<Korvet::nsCircleOutline> m_manaChangeDownTextOutline;
  eng::Ref<eng::ui::Image> m_toughnessImage;
  eng::Ref<eng::ui::Text> m_toughnessText;
  eng::Ref<Korvet::nsCircleOutline> m_toughnessTextOutline;
  eng::Ref<eng::ui::Text> m_toughnessChangeUpText;
  eng::Ref<Korvet::nsCircleOutline> m_toughnessChangeUpTextOutline;
  eng::Ref<eng::ui::Text> m_toughnessChangeDownText;
  eng::Ref<Korvet::nsCircleOutline> m_toughnessChangeDownTextOutline;
  eng::Ref<eng::ui::Text> m_toughnessChangeDamageText;
  eng::Ref<Korvet::nsCircleOutline> m_toughnessChangeDamageTextOutline;
  eng::Ref<eng::ui::Image> m_powerImage;
  eng::Ref<eng::ui::Text> m_powerText;
  eng::Ref<Korvet::nsCircleOutline> m_powerTextOutline;
  eng::Ref<eng::ui::Text> m_powerChangeUpText;
  eng::Ref<Korvet::nsCircleOutline> m_powerChangeUpTextOutline;
  eng::Ref<eng::ui::Text> m_powerChangeDownText;
  eng::Ref<Korvet::nsCircleOutline> m_powerChangeDownTextOutline;
  eng::Ref<eng::RectTransform> m_skillMapAnchor;
  eng::Ref<eng::RectTransform> m_expansionAnchor;
  eng::Ref<eng::ui::Image> m_promotionImage;
  eng::Ref<eng::RectTransform> m_cardCountObject;
  eng::Ref<eng::ui::Text> m_cardNameText;
  eng::Ref<eng::ui::Text> m_cardNameTextDown;
  eng::Ref<Korvet::nsCircleOutline> m_cardNameTextOutline;
  eng::Ref<eng::RectTransform> m_cardDetail;
  eng::Ref<eng::RectTransform> m_skillDetail;
  eng::Ref<eng::ui::Text> m_tribeText;
  eng::Ref<eng::Transform> m_SkillArea;
  eng::Ref<eng::ui::Text> m_cardNumText;
  eng::Ref<eng::Transform> m_BackAnchor;
  // Sources for the grey and normal copies. The view does not write to them, so other faces can
  // share them.
  std::shared_ptr<eng::Material> m_imageMaterial;
  std::shared_ptr<eng::Material> m_textMaterial;
  eng::Color m_OverrideColor = eng::Color::white;
  // The images and texts that SetupGrayScale() reaches. A part missing from these lists keeps its
  // colours when the face turns grey.
  std::vector<eng::Ref<eng::ui::Image>> m_images;
  std::vector<eng::Ref<eng::ui::Text>> m_texts;

  UIEvent::OnPressCard m_OnPressCard;

 private:
  // In these helpers a null size means that there is no entry: the content is still set, but
  // positions, scales and font sizes stay.
  void SetupNumbers(const CommonCardSizeDataAsset::CardSizeData* size, int32_t cost, int32_t power, int32_t toughness,
                    int32_t costChange, int32_t powerChange, int32_t toughnessChange, bool minion);
  void SetupNames(const CommonCardSizeDataAsset::CardSizeData* size);
  void SetupSkills();
  void AddSkillItem(std::string_view setName, std::string name, std::string cost, std::string description,
                    int32_t rangeAssetId);
  std::shared_ptr<eng::Material> GrayCopy(const eng::Material& source, bool isEnable);

  ConstDefines::CardDetailPlace place_{};
  CardViewModel model_;
  // Null until first needed. Setup() releases the content but keeps the handle for the next card.
  std::unique_ptr<ManagedPrefab<>> m_cardBack;
  std::unique_ptr<ManagedPrefab<>> m_cardSign;
  // Keeps alive the copies that the images and texts point to; each SetupGrayScale() replaces the
  // whole set.
  std::vector<std::shared_ptr<eng::Material>> materials_;
  // Held through unique_ptr so that a handle keeps its address while the list grows; the load
  // callbacks hold that address.
  std::vector<std::unique_ptr<ManagedPrefab<CardSkillViewItem>>> skillItemList_;
};

}  // namespace Vantor
