/*
 * Runs the pick from the hand: cards fly into a row, are dragged out, and the dialog answers once
 * enough are gone. Setup stores the cards and the choice and starts the view load; OnLoaded
 * computes the slots and sends each card to its own. OnDrop then flies a card either back to its
 * slot or on to the discard anchor, and OnPicked works out what is left after each landing. Slots
 * and targets share one index, so targets must keep its order while the dialog is open. Callbacks
 * that outlive a call check that the dialog and its view still exist.
 */
#include "battle/screen/dialogs/BattlePickFromHandPresenter.h"

#include <algorithm>

#include "assets/PathUtility.h"
#include "battle/direction/BattleCardActionManager.h"
#include "battle/rules/SelectCardData.h"
#include "battle/screen/BattleCardFacade.h"
#include "battle/screen/BattleCardSettings.h"
#include "core/korvet/Debug.h"
#include "core/korvet/ext/nsLayoutUtility.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/tween/TransformTweens.h"

namespace Vantor {

// ---- view

void BattlePickFromHandView::Setup(const std::string& skillText, int32_t selectCount, bool enableCancel) {
  if (eng::ui::Text* text = m_SkillText.get()) text->SetText(skillText);
  if (eng::ui::Text* count = m_SelectCount.get()) count->SetText(std::to_string(selectCount));
  if (CommonButtonViewItem* cancel = m_CancelButton.get()) cancel->sceneObject().SetActive(enableCancel);
}

void BattlePickFromHandView::OnPressScreen() {
  Debug::Log("OnPressScreen");
  m_OnPressScreen.Invoke();
}

// ---- presenter

int32_t BattlePickFromHandPresenter::animationHash() {
  // The name is hashed on the first call and the static keeps the result for later ones.
  static const int32_t hash = eng::anim::Animator::StringToHash("Trash");
  return hash;
}

void BattlePickFromHandPresenter::Setup(BattleCardActionManager* actionManager, eng::Transform* anchor,
                                        std::vector<BattleCardControllPtr> cards, std::shared_ptr<ISelectCard> choice) {
  // Cards and choice are stored before the load starts, because OnLoaded reads both and must find
  // them even if the view arrives at once.
  Hold(actionManager, anchor, std::move(cards));
  selectCard = std::move(choice);
  LoadViewAsync(PathUtility::GetUIPrefabPath(BattlePickFromHandView::kViewAsset));
  Open(false);
}

int32_t BattlePickFromHandPresenter::RequiredCount() const {
  const int32_t asked = selectCard ? selectCard->selectNum() : 1;
  // Capped so that the count can run down to zero: asked for 3 with 2 cards offered, the player
  // picks 2. Without a choice object one card is asked for.
  return std::min(asked, static_cast<int32_t>(targets.size()));
}

std::string BattlePickFromHandPresenter::SkillText() const {
  const auto master = MasterDataManager::MasterDataSet();
  if (!master || !selectCard) return {};
  auto skill = selectCard->sid() != 0 ? master->GetCardSkill(selectCard->sid()) : nullptr;
  // A choice with sid 0, or one whose skill is not in the master data, falls back to the first
  // skill of the card that triggered it. If that fails too, the text is empty.
  if (!skill)
    if (const auto card = master->GetCard(selectCard->triggerCardId())) skill = master->GetCardSkill(card->skill_1);
  return skill ? skill->description.value_or("") : std::string();
}

void BattlePickFromHandPresenter::OnLoaded(BattlePickFromHandView& view) {
  m_SkillText = SkillText();
  view.Setup(m_SkillText, RequiredCount(), selectCard && selectCard->enableCancel());
  NodeRef<BattlePickFromHandPresenter> self(this);
  view.onPressScreen().AddListener([self] {
    if (self) BattleCardChoice::CloseDetail(self->hud());
  });
  // Nothing to lay out or pick: the only meaningful answer is an empty one.
  if (targets.empty()) return CloseWithAnswer();
  // The slots must exist before the loop below, which reads m_SlotPositions[i] for each flight.
  LayoutRow(view);
  BattleCardChoice::PlaySe(*this, BattleCardSettings::SE::draw);
  m_GestureEvents.clear();
  for (size_t i = 0; i < targets.size(); ++i) {
    BattleCardControllPtr control = targets[i];
    BattleCard* card = control ? control->card.get() : nullptr;
    if (!card) continue;
    // Set before the facade check, so a card without a view carries the flag as well.
    card->flags.AddFlag(BattleCard::Flag::Keep);
    BattleCardFacade* facade = card->view();
    if (!facade) continue;
    // The card travels under the view's root and moves under the card anchor only when it lands.
    BattleCardChoice::Reparent(*control, &view.transform());
    std::weak_ptr<BattleCardControll> weak = control;
    tw::Sequence flight = BattleCardChoice::Fly(*control, m_SlotPositions[i], kMoveSeconds);
    flight.Join(BattleCardSettings::DoCardLocalRotate(eng::Ref<eng::Transform>(&facade->transform()), eng::Vector3(),
                                                      kMoveSeconds));
    flight.OnComplete([self, weak] {
      BattleCardControllPtr arrived = weak.lock();
      BattlePickFromHandView* v = self ? self->view() : nullptr;
      if (!arrived || !v) return;
      arrived->isSequenceDone = true;
      BattleCardChoice::Reparent(*arrived, v->cardAnchor());
    });
    flight.Play();
    TakeOverCard(i);
  }
}

void BattlePickFromHandPresenter::LayoutRow(BattlePickFromHandView& view) {
  m_SlotPositions.clear();
  float width = 0.0f;
  // The first card with a facade gives the width for the whole row; with none it stays 0.
  for (const BattleCardControllPtr& control : targets)
    if (BattleCardFacade* facade = control ? BattleCardChoice::Facade(*control) : nullptr) {
      width = facade->RootSize(BattleCardSettings::Size::handCard).x;
      break;
    }
  float start = 0.0f;
  float pitch = 0.0f;
  Korvet::nsLayoutUtility::CalcLayoutCenter(kSpacing, width, view.width(), static_cast<int32_t>(targets.size()), start,
                                            pitch);
  // UI units to world units.
  start *= 0.01f;
  pitch *= 0.01f;
  const eng::Vector3 centre = view.cardAnchor() ? view.cardAnchor()->position() : view.transform().position();
  // Each target gets a slot, even a null one, so that the indexes match. With the centre at x 1,
  // start -2 and pitch 1, three cards stand at x -1, 0 and 1.
  for (size_t i = 0; i < targets.size(); ++i)
    m_SlotPositions.emplace_back(centre.x + start + pitch * static_cast<float>(i), centre.y, centre.z);
}

bool BattlePickFromHandPresenter::AcceptsGestures(size_t index) const {
  // A picked card is on its way out and takes no more gestures.
  return BattleCardChoice::IsKept(*targets[index]);
}

void BattlePickFromHandPresenter::OnDrop(size_t index) {
  BattleCardControllPtr control = targets[index];
  BattlePickFromHandView* v = view();
  BattleCardFacade* facade = control ? BattleCardChoice::Facade(*control) : nullptr;
  if (!v || !facade || index >= m_SlotPositions.size()) return;
  // The drop is applied first, because the IsKept test below decides by its outcome whether the
  // card returns to its slot or leaves.
  BattleCardChoice::ApplyDrop(*control->card);
  NodeRef<BattlePickFromHandPresenter> self(this);
  std::weak_ptr<BattleCardControll> weak = control;
  if (BattleCardChoice::IsKept(*control)) {
    BattleCardChoice::Fly(*control, m_SlotPositions[index], kMoveSeconds).OnComplete([self, weak] {
      BattleCardControllPtr arrived = weak.lock();
      BattlePickFromHandView* view = self ? self->view() : nullptr;
      if (!arrived || !view) return;
      arrived->isSequenceDone = true;
      BattleCardChoice::Reparent(*arrived, view->cardAnchor());
    }).Play();
    return;
  }
  control->card->SetupCollision(false);
  // Without a discard anchor the card shrinks to nothing where it is.
  const eng::Vector3 bin = v->destroyAnchor() ? v->destroyAnchor()->position() : facade->transform().position();
  tw::Sequence flight = BattleCardChoice::Fly(*control, bin, kMoveSeconds);
  flight.Join(tw::Scale(eng::Ref<eng::Transform>(&facade->transform()), eng::Vector3(), kMoveSeconds));
  flight.OnComplete([self, index] {
    if (self) self->OnPicked(index);
  });
  flight.Play();
}

int32_t BattlePickFromHandPresenter::PickedCount() const {
  int32_t picked = 0;
  for (const BattleCardControllPtr& control : targets)
    if (control && control->card && !BattleCardChoice::IsKept(*control)) ++picked;
  return picked;
}

void BattlePickFromHandPresenter::OnPicked(size_t index) {
  BattlePickFromHandView* v = view();
  if (!v || index >= targets.size() || !targets[index]) return;
  BattleCardChoice::PlaySe(*this, kPickedSe, true);
  targets[index]->isSequenceDone = true;
  BattleCardChoice::Reparent(*targets[index], v->destroyAnchor());
  // PickedCount includes cards still in flight. With 2 required and both dropped quickly, the
  // first landing already finds 0 left and starts the closing sequence; the second then stops at
  // m_Trashing, so the sequence starts once.
  const int32_t left = RequiredCount() - PickedCount();
  v->Setup(m_SkillText, left, selectCard && selectCard->enableCancel());
  if (left > 0 || m_Trashing) return;
  m_Trashing = true;
  NodeRef<BattlePickFromHandPresenter> self(this);
  // Kept in a member so that OnKill can stop it. The animation flag is set first, and the answer
  // follows kTrashSeconds later.
  m_TrashSequence = tw::NewSequence();
  m_TrashSequence.AppendCallback([self] {
    BattlePickFromHandView* view = self ? self->view() : nullptr;
    if (eng::anim::Animator* animator = view ? view->animator() : nullptr) animator->SetBool(animationHash(), true);
  });
  m_TrashSequence.AppendInterval(kTrashSeconds);
  m_TrashSequence.AppendCallback([self] {
    if (self) self->CloseWithAnswer();
  });
  m_TrashSequence.Play();
}

void BattlePickFromHandPresenter::OnKill() {
  // Killed before the base class cleans up, so the pending callback does not close a dialog that
  // is already going away.
  m_TrashSequence.Kill();
  BattleCardChoicePresenter::OnKill();
}

}  // namespace Vantor
