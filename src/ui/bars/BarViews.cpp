/*
 * Fills the header, header item and footer views from the data passed to Setup, and turns show and
 * hide requests into animator triggers. The views share one set of trigger hashes. Presses and
 * toggle changes are not acted on here: they leave through the views' events for a listener to
 * handle. The footer's tabs are described by one table, which serves both the labelling and the
 * lookup of a toggle.
 */
#include <string>

#include "assets/PathUtility.h"
#include "assets/T.h"
#include "core/korvet/Format.h"
#include "platform/engine/core/SceneObject.h"
#include "ui/bars/FooterView.h"
#include "ui/bars/HeaderItemView.h"
#include "ui/bars/HeaderView.h"

namespace Vantor {

namespace {

// Initialised in order of definition within this file, so the class keys further down copy
// finished hashes. A static initialiser in another source file has no such guarantee and could
// read a key while it is still 0.
const int32_t kOpen = eng::anim::Animator::StringToHash("Open");
const int32_t kClose = eng::anim::Animator::StringToHash("Close");
const int32_t kOpenImmediate = eng::anim::Animator::StringToHash("OpenImmediate");
const int32_t kCloseImmediate = eng::anim::Animator::StringToHash("CloseImmediate");

// Clears a pending hide before asking for the show, since a close trigger not yet consumed could
// otherwise close the bar again afterwards. The two open triggers are not cleared.
void ShowTwo(eng::anim::Animator* animator, bool immediate) {
  if (!animator) return;
  animator->ResetTrigger(kClose);
  animator->ResetTrigger(kCloseImmediate);
  animator->SetTrigger(immediate ? kOpenImmediate : kOpen);
}

// The mirror of ShowTwo: a pending open of either kind is withdrawn before one close trigger is
// set.
void HideTwo(eng::anim::Animator* animator, bool immediate) {
  if (!animator) return;
  animator->ResetTrigger(kOpen);
  animator->ResetTrigger(kOpenImmediate);
  animator->SetTrigger(immediate ? kCloseImmediate : kClose);
}

void SetText(eng::ui::Text* text, const std::string& value) {
  if (text) text->SetText(value);
}

}  // namespace

// ---- header

const int32_t HeaderView::openAnimationKey = kOpen;
const int32_t HeaderView::closeAnimationKey = kClose;
const int32_t HeaderView::openImmediateAnimationKey = kOpenImmediate;
const int32_t HeaderView::closeImmediateAnimationKey = kCloseImmediate;

// The avatar handle is the copy's own; it is made again on first use.
HeaderView::HeaderView(const HeaderView&) = default;

// The handle gets the anchor as it is at the first call; a later change of m_AvatarAnchor does not
// reach a handle already made.
ManagedPrefab<eng::SceneObject>& HeaderView::Avatar() {
  if (!m_Avatar) m_Avatar = std::make_unique<ManagedPrefab<eng::SceneObject>>(this, false, m_AvatarAnchor.get());
  return *m_Avatar;
}

// May be called again with new data. An asset id of 0 means there is nothing to show: the avatar
// anchor or rank image is switched off and no load is started. Any other id switches the object on
// and loads the path built from that id. A part the layout lacks is skipped.
void HeaderView::Setup(const HeaderViewModel& viewModel) {
  model = viewModel;
  if (m_AvatarAnchor) {
    const bool shown = model.iconAssetId != 0;
    m_AvatarAnchor->sceneObject().SetActive(shown);
    if (shown) Avatar().LoadAsync(*this, PathUtility::GetUserIconPrefabPath(model.iconAssetId), nullptr);
  }
  SetText(m_UserName.get(), model.userName);
  SetText(m_PlayerPoint.get(), Korvet::Format("{0}", model.playerPoint));
  if (m_RankImage.m_Image) {
    const bool shown = model.rankAssetId != 0;
    m_RankImage.m_Image->sceneObject().SetActive(shown);
    if (shown) m_RankImage.LoadAsync(*this, PathUtility::GetRankImagePath(model.rankAssetId), false);
  }
}

void HeaderView::Show(bool immediate) { ShowTwo(animator(), immediate); }
void HeaderView::Hide(bool immediate) { HideTwo(animator(), immediate); }
void HeaderView::OnPressAvatarIcon() { m_OnPressAvatarIcon.Invoke(); }

// ---- header item

const int32_t HeaderItemView::openAnimationKey = kOpen;
const int32_t HeaderItemView::closeAnimationKey = kClose;
const int32_t HeaderItemView::openImmediateAnimationKey = kOpenImmediate;
const int32_t HeaderItemView::closeImmediateAnimationKey = kCloseImmediate;

// The three amounts go through the text table as arguments, with dust shown under the
// "Header_SoulCount" key, while the stamina point is printed as a bare number.
void HeaderItemView::Setup(const HeaderItemViewModel& viewModel) {
  model = viewModel;
  if (m_DustAmount) m_DustAmount->SetText(UI::T::_("Header_SoulCount", {model.dust}));
  if (m_GoldAmount) m_GoldAmount->SetText(UI::T::_("Header_GoldCount", {model.gold}));
  if (m_CrystalAmount) m_CrystalAmount->SetText(UI::T::_("Header_CrystalCount", {model.crystal}));
  SetText(m_StaminaPoint.get(), Korvet::Format("{0}", model.staminaPoint));
}

void HeaderItemView::Show(bool immediate) { ShowTwo(animator(), immediate); }
void HeaderItemView::Hide(bool immediate) { HideTwo(animator(), immediate); }
void HeaderItemView::OnPressBuyCrystal() { m_OnPressBuyCrystal.Invoke(); }

// ---- footer

const int32_t FooterView::openAnimationKey = kOpen;
const int32_t FooterView::closeAnimationKey = kClose;
const int32_t FooterView::openImmediateAnimationKey = kOpenImmediate;
const int32_t FooterView::closeImmediateAnimationKey = kCloseImmediate;

namespace {

// One row per tab. The toggle is a pointer to member, so the same constant table works for any
// FooterView through this->*.
struct FooterTab {
  UIEvent::FooterSelectType select;
  eng::Ref<CommonToggleViewItem> FooterView::*toggle;
  const char* labelKey;
};

// Setup and ToggleOf both walk this table, so a new tab needs a row here as well as its
// value-changed handler and its case in FooterPresenter::SequenceOf. Names do not match in every
// row: Multi uses the battle toggle, and Other is labelled with the menu key.
const FooterTab kFooterTabs[] = {
    {UIEvent::FooterSelectType::Home, &FooterView::m_HomeToggle, "Footer_ButtonHome"},
    {UIEvent::FooterSelectType::Single, &FooterView::m_SingleToggle, "Footer_ButtonSingle"},
    {UIEvent::FooterSelectType::Multi, &FooterView::m_BattleToggle, "Footer_ButtonBattle"},
    {UIEvent::FooterSelectType::Deck, &FooterView::m_DeckToggle, "Footer_ButtonDeck"},
    {UIEvent::FooterSelectType::Shop, &FooterView::m_ShopToggle, "Footer_ButtonShop"},
    {UIEvent::FooterSelectType::Other, &FooterView::m_OtherToggle, "Footer_ButtonMenu"},
};

}  // namespace

CommonToggleViewItem* FooterView::ToggleOf(UIEvent::FooterSelectType select) const {
  for (const FooterTab& tab : kFooterTabs)
    if (tab.select == select) return (this->*tab.toggle).get();
  return nullptr;
}

void FooterView::Setup(UIEvent::FooterSelectType select, bool invite) {
  for (const FooterTab& tab : kFooterTabs)
    if (CommonToggleViewItem* toggle = (this->*tab.toggle).get()) toggle->Setup(UI::T::_(tab.labelKey));
  if (CommonBadgeIcon* badge = m_InviteBadge.get()) badge->DispExclamation(invite);
  // A notifying switch would look like a tap to the presenter. On the current tab that could run
  // the cancel callbacks, and while sequence changes are blocked the presenter answers a selection
  // by calling Setup again, which could loop.
  if (CommonToggleViewItem* toggle = ToggleOf(select)) toggle->SetIsOnWithoutNotify(true);
}

void FooterView::ResetTriggerAll() {
  eng::anim::Animator* a = animator();
  if (!a) return;
  a->ResetTrigger(kOpen);
  a->ResetTrigger(kOpenImmediate);
  a->ResetTrigger(kClose);
  a->ResetTrigger(kCloseImmediate);
}

// Clearing the open triggers too leaves a single request pending: Show(false) followed at once by
// Show(true) keeps just "OpenImmediate", where ShowTwo would leave "Open" set beside it.
void FooterView::Show(bool immediate) {
  ResetTriggerAll();
  if (eng::anim::Animator* a = animator()) a->SetTrigger(immediate ? kOpenImmediate : kOpen);
}

void FooterView::Hide(bool immediate) {
  ResetTriggerAll();
  if (eng::anim::Animator* a = animator()) a->SetTrigger(immediate ? kCloseImmediate : kClose);
}

// Moving between tabs can turn one toggle off and another on; dropping the off half leaves one
// event for the tap.
void FooterView::Select(bool isOn, UIEvent::FooterSelectType select) {
  if (isOn) m_OnSelectFooterMenu.Invoke(select);
}

void FooterView::OnHomeValueChanged(bool isOn) { Select(isOn, UIEvent::FooterSelectType::Home); }
void FooterView::OnSingleValueChanged(bool isOn) { Select(isOn, UIEvent::FooterSelectType::Single); }
// The battle toggle reports Multi, the same pairing as in kFooterTabs.
void FooterView::OnBattleValueChanged(bool isOn) { Select(isOn, UIEvent::FooterSelectType::Multi); }
void FooterView::OnDeckValueChanged(bool isOn) { Select(isOn, UIEvent::FooterSelectType::Deck); }
void FooterView::OnShopValueChanged(bool isOn) { Select(isOn, UIEvent::FooterSelectType::Shop); }
void FooterView::OnOtherValueChanged(bool isOn) { Select(isOn, UIEvent::FooterSelectType::Other); }

}  // namespace Vantor
