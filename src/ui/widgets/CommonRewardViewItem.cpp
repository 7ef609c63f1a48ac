/*
 * Shows one reward by lighting a single picture slot and filling the texts. Setup stores the
 * model, hides the slots, then switches on the reward kind to start an asynchronous load into the
 * matching slot. A card takes a longer path: SetupCard waits for the face, checks that the model
 * is still the current one, fills the face and listens for its presses. Those presses and the
 * direct OnPressCard call both leave through m_OnPressCard. The prefab loaders are made on first
 * use.
 */
#include "ui/widgets/CommonRewardViewItem.h"

#include <utility>

#include "assets/PathUtility.h"
#include "cards/CardDetailViewModel.h"
#include "cards/CardView.h"
#include "cards/CardViewModel.h"
#include "data/master/MCard.h"
#include "data/master/MItem.h"
#include "data/master/MSpecial.h"
#include "data/master/ProfileRecords.h"

namespace Vantor {

namespace {

// A slot that is not wired is skipped, so a layout may leave out kinds it does not show.
void ShowAnchor(const eng::Ref<eng::Transform>& anchor, bool on) {
  if (anchor) anchor->sceneObject().SetActive(on);
}

// Switches the image's whole scene object, so anything parented under it appears and disappears
// with it.
void ShowImage(ManagedAtlasSprite& slot, bool on) {
  if (slot.m_Image) slot.m_Image->sceneObject().SetActive(on);
}

}  // namespace

// Copies the wired references only. The model, the loaders, the press listeners and the
// subscription start empty, so a copy needs its own Setup and never removes the original's
// listener. A new wired field must be added to this list by hand, or copies will have it at its
// default.
CommonRewardViewItem::CommonRewardViewItem(const CommonRewardViewItem& other)
    : ComponentT(other),
      m_ItemImage(other.m_ItemImage),
      m_CardAnchor(other.m_CardAnchor),
      m_IconAnchor(other.m_IconAnchor),
      m_SleeveImage(other.m_SleeveImage),
      m_SleeveAnchor(other.m_SleeveAnchor),
      m_SpecialAnchor(other.m_SpecialAnchor),
      m_TitleImage(other.m_TitleImage),
      m_AvatarAnchor(other.m_AvatarAnchor),
      m_ItemName(other.m_ItemName),
      m_Num(other.m_Num),
      m_Count(other.m_Count),
      m_Description(other.m_Description),
      m_GotObject(other.m_GotObject) {}

// The listener captures `this`, so it must not stay on a face that outlives the item. Token 0
// means there is no subscription.
CommonRewardViewItem::~CommonRewardViewItem() {
  if (pressSource_ && pressToken_) pressSource_->m_OnPressCard.RemoveListener(pressToken_);
}

// Built at the first call with the anchor of that moment, so m_CardAnchor has to be wired before
// then; a later change does not reach the existing loader.
ManagedCard& CommonRewardViewItem::CardPrefab() {
  if (!m_CardPrefab) m_CardPrefab = std::make_unique<ManagedCard>(this, false, m_CardAnchor.get());
  return *m_CardPrefab;
}

// Defines a getter that creates its loader on first use, under the same anchor rule as CardPrefab.
#define VANTOR_REWARD_PREFAB_SLOT(Getter, member, anchor)                                               \
  ManagedPrefab<eng::SceneObject>& CommonRewardViewItem::Getter() {                                  \
    if (!member) member = std::make_unique<ManagedPrefab<eng::SceneObject>>(this, false, anchor.get()); \
    return *member;                                                                                     \
  }
VANTOR_REWARD_PREFAB_SLOT(Icon, m_Icon, m_IconAnchor)
VANTOR_REWARD_PREFAB_SLOT(Sleeve, m_Sleeve, m_SleeveAnchor)
VANTOR_REWARD_PREFAB_SLOT(Special, m_Special, m_SpecialAnchor)
VANTOR_REWARD_PREFAB_SLOT(Avatar, m_Avatar, m_AvatarAnchor)
#undef VANTOR_REWARD_PREFAB_SLOT

void CommonRewardViewItem::HideAll() {
  // Setup may run again with another kind, so the slots go dark before one is lit. A new slot must
  // be hidden here too, or it would stay visible beside the next reward.
  ShowImage(m_ItemImage, false);
  ShowAnchor(m_CardAnchor, false);
  ShowAnchor(m_IconAnchor, false);
  ShowImage(m_SleeveImage, false);
  ShowAnchor(m_SleeveAnchor, false);
  ShowAnchor(m_SpecialAnchor, false);
  ShowImage(m_TitleImage, false);
  ShowAnchor(m_AvatarAnchor, false);
}

void CommonRewardViewItem::Setup(IBehaviour* _parent, std::shared_ptr<CommonRewardViewItemModel> _model) {
  Attach(_parent);
  model_ = std::move(_model);
  // Build returns null for a kind out of range; here that null is stored and the call ends, with
  // pictures and texts left as they were.
  if (!model_) return;
  const CommonRewardViewItemModel& m = *model_;
  if (m.rewardType < RewardType::ITEM || m.rewardType > RewardType::AVATAR) return;

  HideAll();
  // A reward whose record the master data lacks shows no picture, only its count and description.
  if (m.HasRecord()) {
    // HasRecord has confirmed the record of this very kind, which is why the cases below
    // dereference it without a test.
    switch (m.rewardType) {
      case RewardType::ITEM:
        ShowImage(m_ItemImage, true);
        // The atlas comes from the item's own record, while sleeve and title images use the shared
        // parts atlas.
        m_ItemImage.LoadAsync(*this, m.rewardItem->GetAtlasPath(), PathUtility::GetItemIconPath(m.rewardItem->id),
                              false);
        break;
      case RewardType::CARD:
        ShowAnchor(m_CardAnchor, true);
        SetupCard();
        break;
      case RewardType::ICON:
        ShowAnchor(m_IconAnchor, true);
        // The path is built from the record's icon_id, which is a separate field from the reward
        // id used for the lookup.
        Icon().LoadAsync(*this, PathUtility::GetUserIconPrefabPath(m.rewardIcon->icon_id), nullptr);
        break;
      case RewardType::SLEEVE:
        // A sleeve has two forms: with an anchor wired it is a loaded prefab, without one a flat
        // sprite.
        if (!m_SleeveAnchor) {
          ShowImage(m_SleeveImage, true);
          m_SleeveImage.LoadAsync(*this, PathUtility::UIAtlasPartsItemPath,
                                  PathUtility::GetSleeveIconPath(m.rewardSleeve->asset_id), false);
        } else {
          ShowAnchor(m_SleeveAnchor, true);
          Sleeve().LoadAsync(*this, PathUtility::GetUIPrefabSleevePath(m.rewardSleeve->asset_id), nullptr);
        }
        break;
      case RewardType::SPECIAL:
        ShowAnchor(m_SpecialAnchor, true);
        Special().LoadAsync(*this, PathUtility::GetUIPrefabSpecialIconPath(m.rewardSpecial->asset_id), nullptr);
        break;
      case RewardType::TITLE:
        ShowImage(m_TitleImage, true);
        m_TitleImage.LoadAsync(*this, PathUtility::UIAtlasPartsItemPath,
                               PathUtility::GetTitleIconPath(m.rewardTitle->asset_id), false);
        break;
      case RewardType::AVATAR:
        ShowAnchor(m_AvatarAnchor, true);
        Avatar().LoadAsync(*this, PathUtility::GetCharaStandPrefabPath(m.rewardAvatar->asset_id), nullptr);
        break;
      default: break;
    }
  }
  // Runs for a missing record as well; the name is then empty, which clears the one left by an
  // earlier reward.
  if (m_ItemName) m_ItemName->SetText(m.GetRewardName());
  if (m_Num) m_Num->SetText(m.numStr());
  if (m_Description) m_Description->SetText(m.description);
}

void CommonRewardViewItem::SetupCard() {
  // Held weakly, so a pending load does not keep a replaced model alive.
  std::weak_ptr<CommonRewardViewItemModel> wanted = model_;
  CardPrefab().LoadAsync(*this, model_->rewardCard, [this, wanted] {
    std::shared_ptr<CommonRewardViewItemModel> m = wanted.lock();
    CardView* face = m_CardPrefab ? m_CardPrefab->entity() : nullptr;
    // Drops a late result. If Setup switches from card A to card B while A is loading, A's
    // callback finds its model expired or different from model_ and leaves the face to B.
    if (!m || m != model_ || !face) return;
    CardViewModel faceModel;
    faceModel.card = m->rewardCard;
    faceModel.num = m->num;
    faceModel.size = m->cardSizeType;
    faceModel.ignoreCardBack = true;
    face->Setup(m->cardDetailPlace, faceModel);
    // One subscription at a time, whichever face it was on.
    if (pressSource_ && pressToken_) pressSource_->m_OnPressCard.RemoveListener(pressToken_);
    pressSource_ = face;
    pressToken_ = face->m_OnPressCard.AddListener([this](CardDetailViewModel& detail) { OnPressCard(detail); });
  });
}

void CommonRewardViewItem::OnPressCard() {
  // Needs the model but not the loaded face, so the event can be raised before the card picture
  // arrives.
  if (!model_ || model_->rewardType != RewardType::CARD) return;
  CardDetailViewModel detail =
      CardDetailViewModel::Build(model_->rewardId, ConstDefines::CardDisplayType::Type_03, false);
  // `detail` is a local passed by reference; a listener that needs it after the call must copy it.
  m_OnPressCard.Invoke(detail);
}

// Relays the detail model built by the card face without changing it.
void CommonRewardViewItem::OnPressCard(CardDetailViewModel& _model) { m_OnPressCard.Invoke(_model); }

}  // namespace Vantor
