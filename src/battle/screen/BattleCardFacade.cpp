/*
 * Loads a card's face under the front anchor or its sleeve under the back anchor, and shows
 * whichever finished loading last. SetupFront and Setup store the view model and start a load.
 * Both loads end in OnFaceLoaded, which sets HasFront, draws the face and switches the anchors.
 * From then on further face requests are ignored and UpdateView can redraw from the model. The
 * marks take a separate path: flags raised during a frame become animator parameters in OnPost.
 * Drag moves turn the root transform, and trigger contacts are passed on as drop-area events.
 */
#include "battle/screen/BattleCardFacade.h"

#include <utility>

#include "assets/PathUtility.h"
#include "battle/screen/BattleCardSettings.h"
#include "cards/CardView.h"
#include "core/app/Core.h"
#include "core/app/VM.h"
#include "core/korvet/Debug.h"
#include "assets/SoundManager.h"
#include "core/app/SharedObject.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "platform/engine/core/RectTransform.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/gesture/Gesture.h"
#include "platform/engine/ui/Text.h"
#include "ui/screens/UICamera.h"

namespace Vantor {

namespace {

// Works on the scene object, so everything loaded under the anchor is shown or hidden with it. An
// anchor that isn't set is skipped.
void ShowFacadeAnchor(const eng::Ref<eng::Transform>& anchor, bool shown) {
  if (eng::Transform* t = anchor.get()) t->sceneObject().SetActive(shown);
}

// +40 or -40 degrees by the sign of a move component (0 without a move).
float TiltBySign(float component, float whenPositive) {
  // Only the sign counts, so a move of 1 pixel and one of 100 give the same angle. A negative
  // `whenPositive` reverses the direction, as the yaw does.
  if (component > 0.0f) return whenPositive;
  if (component < 0.0f) return -whenPositive;
  return 0.0f;
}

// World rotation that the drag tilt is measured from. Without a UI camera the tilt is taken from
// the world axes instead.
eng::Quaternion UICameraRotation() {
  UICamera* ui = SharedObject::uiCamera.get();
  return ui ? ui->transform().rotation() : eng::Quaternion::identity;
}

}  // namespace

// The string is hashed once, on the first call. It must equal the parameter name given to the
// animator controller, or OnPost sets a parameter that isn't there.
int32_t BattleCardFacade::playableAnimeHash() {
  static const int32_t hash = eng::anim::Animator::StringToHash("Playable");
  return hash;
}

int32_t BattleCardFacade::selectableAnimeHash() {
  static const int32_t hash = eng::anim::Animator::StringToHash("Selectable");
  return hash;
}

// Written by hand because the load holders are unique_ptrs and can't be copied; the copy makes its
// own on first use, with itself as owner. A new asset part or event must be added to this list
// too, or copies come out without it.
BattleCardFacade::BattleCardFacade(const BattleCardFacade& other)
    : ComponentT(other),
      eng::physics::TriggerHandler2D(other),
      m_CanvasGroup(other.m_CanvasGroup),
      m_FrontCanvasGroup(other.m_FrontCanvasGroup),
      m_BackCanvasGroup(other.m_BackCanvasGroup),
      m_RigidBody(other.m_RigidBody),
      m_Collider(other.m_Collider),
      m_Animator(other.m_Animator),
      m_LuminousRectTransform(other.m_LuminousRectTransform),
      m_commonCardSizeDataAsset(other.m_commonCardSizeDataAsset),
      m_FrontAnchor(other.m_FrontAnchor),
      m_BackAnchor(other.m_BackAnchor),
      m_TrueSiteAnchor(other.m_TrueSiteAnchor),
      m_OnPressed(other.m_OnPressed),
      m_OnTransformStart(other.m_OnTransformStart),
      m_OnTransform(other.m_OnTransform),
      m_OnTransformComplete(other.m_OnTransformComplete),
      m_OnDropEvent(other.m_OnDropEvent) {}

BattleCardFacade::BattleCardFacade() = default;
BattleCardFacade::~BattleCardFacade() = default;

void BattleCardFacade::OnWake() {
  UIBaseBehaviour::OnWake();
  // Off until the card object places cards in a dialog with drop areas.
  SetActiveCollider(false);
}

// The two parts are checked separately, so if one is missing the other is still switched.
void BattleCardFacade::SetActiveCollider(bool active) {
  if (eng::physics::BoxCollider2D* box = m_Collider.get()) box->SetEnabled(active);
  if (eng::physics::Rigidbody2D* body = m_RigidBody.get()) body->simulated = active;
}

CardView* BattleCardFacade::cardView() const { return m_CardView.get(); }

// Doesn't set HasFront, so UpdateView ignores a face given here until a load has set the flag.
void BattleCardFacade::SetCardView(CardView* view) { m_CardView = view; }

// The front anchor is read only when the holder is made; changing m_FrontAnchor later doesn't move
// an existing holder.
ManagedCard& BattleCardFacade::card() {
  if (!m_Card) m_Card = std::make_unique<ManagedCard>(this, false, m_FrontAnchor.get());
  return *m_Card;
}

ManagedPrefab<CardView>& BattleCardFacade::specialCard() {
  if (!m_SpecialCard) m_SpecialCard = std::make_unique<ManagedPrefab<CardView>>(this, false, m_FrontAnchor.get());
  return *m_SpecialCard;
}

ManagedPrefab<>& BattleCardFacade::sleeve() {
  if (!m_Sleeve) m_Sleeve = std::make_unique<ManagedPrefab<>>(this, false, m_BackAnchor.get());
  return *m_Sleeve;
}

// HasFront is set when the load ends, not here, so a call made during loading still replaces the
// model. When a face is already there, the call returns without running `onLoad`.
void BattleCardFacade::SetupFront(CardViewModel viewModel, Callback onLoad) {
  if (flags.HasFlag(Flag::HasFront)) return;
  model = std::move(viewModel);
  // Only one of the two faces exists at a time.
  if (m_SpecialCard && m_SpecialCard->IsLoadingDone()) m_SpecialCard->Release();
  // The callback holds a Ref instead of `this`, and does nothing if the facade is gone when the
  // load ends.
  eng::Ref<BattleCardFacade> self(this);
  // The entity is read inside the callback, once the load has ended. A missing holder yields null,
  // which OnFaceLoaded treats as a failed load.
  card().LoadAsync(*this, model.card, [self, onLoad] {
    if (BattleCardFacade* facade = self.get()) facade->OnFaceLoaded(facade->m_Card ? facade->m_Card->entity() : nullptr, onLoad);
  });
}

// Same course as SetupFront, but the face comes from an asset path instead of the card, and the
// pooled face is the one released.
void BattleCardFacade::Setup(CardViewModel viewModel, const std::string& cardPath, Callback onLoad) {
  if (flags.HasFlag(Flag::HasFront)) return;
  model = std::move(viewModel);
  if (m_Card && m_Card->IsLoadingDone()) m_Card->Release();
  eng::Ref<BattleCardFacade> self(this);
  specialCard().LoadAsync(*this, cardPath, [self, onLoad] {
    if (BattleCardFacade* facade = self.get())
      facade->OnFaceLoaded(facade->m_SpecialCard ? facade->m_SpecialCard->entity() : nullptr, onLoad);
  });
}

// With a null face HasFront stays unset, so a later setup call can try again; the anchors keep
// their state and `onLoad` isn't run.
void BattleCardFacade::OnFaceLoaded(CardView* face, const Callback& onLoad) {
  m_CardView = face;
  if (!face) {
    Debug::LogAssertion("カードの読み込みに失敗");
    return;
  }
  flags.AddFlag(Flag::HasFront);
  // Set before the face is drawn, because Setup receives the size inside the model.
  // GetCurrentCardSize reads the same field.
  model.size = BattleCardSettings::Size::handCard;
  face->Setup(ConstDefines::CardDetailPlace::BATTLE, model);
  ShowFacadeAnchor(m_FrontAnchor, true);
  ShowFacadeAnchor(m_BackAnchor, false);
  SizeGlow(RootSize(BattleCardSettings::Size::handCard));
  // Runs last, so the callback finds the face drawn, the front shown and the glow sized.
  if (onLoad) onLoad();
}

// The back and the glow get their size at once, before the sleeve is looked up, so they are sized
// even when no sleeve is found.
void BattleCardFacade::SetupSleeve(int32_t sleeveId) {
  const eng::Vector2 size = RootSize(BattleCardSettings::Size::handCard);
  if (auto* back = dynamic_cast<eng::RectTransform*>(m_BackAnchor.get())) back->SetSizeDelta(size);
  SizeGlow(size);
  const auto master = MasterDataManager::MasterDataSet();
  auto found = master ? master->GetSleeve(sleeveId) : nullptr;
  // With id 7 missing from the master, sleeve 1 is tried. Without a master both lookups are
  // skipped and the warning is logged.
  if (!found && master) found = master->GetSleeve(1);
  if (!found) {
    Debug::LogWarningFormat("BattleCardFacade: no sleeve {0} and no sleeve 1", sleeveId);
    return;
  }
  eng::Ref<BattleCardFacade> self(this);
  // The face flag stays as it is: a face loading later (a secret revealed) turns the front on again.
  sleeve().LoadAsync(*this, PathUtility::GetUIPrefabSleevePath(found->asset_id), [self] {
    if (BattleCardFacade* facade = self.get()) {
      ShowFacadeAnchor(facade->m_FrontAnchor, false);
      ShowFacadeAnchor(facade->m_BackAnchor, true);
    }
  });
}

void BattleCardFacade::UpdateView() {
  CardView* face = m_CardView.get();
  if (!flags.HasFlag(Flag::HasFront) || !face || !model.card) return;
  face->Setup(ConstDefines::CardDetailPlace::BATTLE, model);
}

// Replays whichever state is current by its own hash, at time 0. Without a controller there is no
// state to ask for.
void BattleCardFacade::ResetAnimator() {
  eng::anim::Animator* anim = m_Animator.get();
  if (!anim || !anim->controller()) return;
  anim->Play(anim->GetCurrentStateInfo(0).shortNameHash, 0, 0.0f);
}

const eng::Settings<CommonCardSizeDataAsset>* BattleCardFacade::commonCardSizeDataAsset() const {
  // The asset's own table wins. The VM is asked for only while Core is enabled.
  if (m_commonCardSizeDataAsset) return m_commonCardSizeDataAsset.get();
  const VM* vm = Core::IsEnable() ? Core::vm() : nullptr;
  return vm ? vm->cardSizeData.get() : nullptr;
}

eng::Vector2 BattleCardFacade::RootSize(ConstDefines::CardDisplayType type) const {
  const eng::Settings<CommonCardSizeDataAsset>* sizes = commonCardSizeDataAsset();
  const size_t index = static_cast<size_t>(type);
  // A negative type turns into a huge index in the cast, so this one comparison rejects values off
  // both ends of the table.
  if (!sizes || index >= sizes->value().cardSizeData().size()) return {};
  return sizes->value().cardSizeData()[index].rootSize;
}

eng::Vector2 BattleCardFacade::GetCurrentCardSize() const { return RootSize(model.size); }

void BattleCardFacade::SizeGlow(eng::Vector2 size) {
  if (eng::RectTransform* glow = m_LuminousRectTransform.get()) glow->SetSizeDelta(size);
}

// Changes the text alone and not the model, so the next UpdateView draws from the model's values
// again.
void BattleCardFacade::SetManaText(int32_t mana) {
  CardView* face = m_CardView.get();
  if (eng::ui::Text* text = face ? face->m_manaText.get() : nullptr) text->SetText(std::to_string(mana));
}

void BattleCardFacade::UpdateDragRotation(kit::gesture::Gesture* gesture) {
  if (!gesture) return;
  UpdateDragRotation(gesture->screenPosition() - gesture->previousScreenPosition());
}

void BattleCardFacade::UpdateDragRotation(eng::Vector2 screenDelta) {
  const eng::Vector2 d = screenDelta.normalized();
  // The yaw takes the opposite sign of the horizontal move, the pitch the same sign as the
  // vertical one: a move of (30, -5) gives yaw -40 and pitch -40.
  const float yaw = TiltBySign(d.x, -40.0f);
  const float pitch = TiltBySign(d.y, 40.0f);
  const eng::Quaternion target = UICameraRotation() * eng::Quaternion::Euler(pitch, yaw, 0.0f);
  // Covers a fraction of the remaining angle per call. At 60 frames a second that is 0.8 / 60,
  // about 1.3 percent, so a card 40 degrees away turns by roughly half a degree in the first
  // frame.
  transform().SetRotation(eng::Quaternion::Slerp(transform().rotation(), target, eng::Time::deltaTime() * 0.8f));
}

// Without a move the card eases back to face the UI camera, at the slightly higher rate of 0.9.
void BattleCardFacade::UpdateDragRotation() {
  transform().SetRotation(
      eng::Quaternion::Slerp(transform().rotation(), UICameraRotation(), eng::Time::deltaTime() * 0.9f));
}

eng::Transform* BattleCardFacade::FaceTransform() const {
  CardView* face = m_CardView.get();
  return face ? &face->transform() : nullptr;
}

// Saves the root's position and the face's z angle for SetupHand to restore. Both must be read
// first: the position is overwritten below, and ChangeSizeField zeroes the face's angles.
void BattleCardFacade::SetStartTransform(eng::Transform* parentAnchor, eng::Vector3 startPosition, bool /*borderActive*/) {
  defaultPosition = transform().localPosition();
  if (eng::Transform* face = FaceTransform()) handInAngle = face->localEulerAngles().z;
  if (parentAnchor) transform().SetParent(parentAnchor, false);
  transform().SetLocalPosition(startPosition);
  ChangeSizeField();
  transform().SetLocalRotation(eng::Quaternion::identity);
  if (eng::Transform* face = FaceTransform()) face->SetLocalEulerAngles({});
  VM* owner = vm();
  if (SoundManager* sound = owner ? owner->soundManager.get() : nullptr) sound->PlaySe(BattleCardSettings::SE::beginDrag);
}

// Undoes SetStartTransform with the values saved there. If that never ran, the card goes to the
// initial default position with a face angle of 0.
void BattleCardFacade::SetupHand(eng::Transform* parentAnchor, bool /*borderActive*/) {
  if (parentAnchor) transform().SetParent(parentAnchor, false);
  transform().SetLocalPosition(defaultPosition);
  ChangeSizeHand();
  transform().SetLocalRotation(eng::Quaternion::identity);
  if (eng::Transform* face = FaceTransform()) face->SetLocalEulerAngles({0.0f, 0.0f, handInAngle});
}

void BattleCardFacade::ChangeSizeHand() {
  transform().SetLocalScale({1.0f, 1.0f, 1.0f});
  model.size = BattleCardSettings::Size::handCard;
  UpdateView();
}

// Halves the card by scale alone. `model.size` is left as it is, so GetCurrentCardSize still
// reports the unscaled size.
void BattleCardFacade::ChangeSizeField() {
  transform().SetLocalScale({0.5f, 0.5f, 1.0f});
  if (eng::Transform* face = FaceTransform()) face->SetLocalEulerAngles({});
}

void BattleCardFacade::UpdatePosition(eng::Vector3 position) { transform().SetLocalPosition(position); }

// Both marks are taken and cleared before the animator is checked, so none is left over when there
// is no animator. A mark set in one frame and not in the next gives true, then false.
void BattleCardFacade::OnPost() {
  const bool selectable = flags.OneTimeFlag(Flag::OnSelectable);
  const bool playable = flags.OneTimeFlag(Flag::OnPlayable);
  eng::anim::Animator* anim = m_Animator.get();
  if (!anim) return;
  anim->SetBool(selectableAnimeHash(), selectable);
  anim->SetBool(playableAnimeHash(), playable);
}

// Colliders without a drop area are ignored. The exit handler sends the same identifier, so a
// listener can pair the two events by name.
void BattleCardFacade::OnTriggerEnter2D(eng::physics::Collider2D& other) {
  if (auto* area = other.sceneObject().GetComponent<BattleCardDropArea>())
    m_OnDropEvent.Invoke(area->identifier(), DragAndDropState::Enter);
}

void BattleCardFacade::OnTriggerExit2D(eng::physics::Collider2D& other) {
  if (auto* area = other.sceneObject().GetComponent<BattleCardDropArea>())
    m_OnDropEvent.Invoke(area->identifier(), DragAndDropState::Exit);
}

}  // namespace Vantor
