#pragma once
// What the card list cells share: a cell shows its back, then turns its face in over 0.24 s (after one
// frame in the lists that wait for the face's first draw); a cell given new data first stops its turn, so a
// fast scroll never leaves a half-turned card. Also the sleeve back behind a face.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "assets/ManagedCard.h"
#include "assets/ManagedPrefab.h"
#include "cards/CardView.h"
#include "cards/CardViewModel.h"
#include "core/app/ConstDefines.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Task.h"
#include "platform/engine/core/Transform.h"
#include "platform/tween/Tween.h"
#include "ui/widgets/ScrollItemBase.h"
#include "platform/engine/core/WeakListener.h"

namespace Vantor {

class IManagedResourceUser;

class CardCellTurn {
 public:
  static constexpr float kTurnSeconds = 0.24f;

  // Stops the pending wait and kills the running turn where it is.
  void Stop();
  // Back to the player.
  static void ShowBack(eng::Transform& cell);
  // Turns the cell to its face the short way; `done` when the turn has finished.
  void Turn(eng::Behaviour& host, eng::Transform& cell, bool afterOneFrame, std::function<void()> done = {});
  bool IsTurning() const { return tween.IsActive() || !delay.Done(); }

  tw::Tween tween;
  eng::CoroutineHandle delay;
};

// The back of sleeve `sleeveId` (0 is sleeve 1) into `slot`; a sleeve the master data lacks shows none.
void LoadSleeveBack(ManagedPrefab<>& slot, IManagedResourceUser& user, int32_t sleeveId);

// A list cell of one card face over a sleeve back that turns in a frame after the face is drawn (the
// owned-card browser's, the deck contents' and the missing cards' cells); a tap on the face presses the cell.
template <class DATA>
class CardFaceCell : public ScrollItemBase<DATA> {
 public:
  CardFaceCell() = default;
  CardFaceCell(const CardFaceCell& other)
      : ScrollItemBase<DATA>(other), m_CardAnchor(other.m_CardAnchor), m_SleeveAnchor(other.m_SleeveAnchor) {}

  // Made on first use, owned by the cell.
  ManagedCard& cardPrefab() {
    if (!m_CardPrefab) m_CardPrefab = std::make_unique<ManagedCard>(this, false, m_CardAnchor.get());
    return *m_CardPrefab;
  }
  ManagedPrefab<>& sleevePrefab() {
    if (!m_SleevePrefab) m_SleevePrefab = std::make_unique<ManagedPrefab<>>(this, false, m_SleeveAnchor.get());
    return *m_SleevePrefab;
  }
  CardView* cardView() const { return m_CardView.get(); }
  const CardCellTurn& turn() const { return turn_; }

  eng::Ref<eng::Transform> m_CardAnchor;
  eng::Ref<eng::Transform> m_SleeveAnchor;

 protected:
  // Stops the turn (dropping the face's material copies with `releaseMaterials`), shows the back and loads
  // the card; once loaded the face is drawn at `place` and turns in a frame later.
  void ShowCard(ConstDefines::CardDetailPlace place, CardViewModel face, int32_t sleeveId, bool releaseMaterials) {
    turn_.Stop();
    if (CardView* old = m_CardView.get(); old && releaseMaterials) old->Release();
    CardCellTurn::ShowBack(this->transform());
    face_ = std::move(face);
    place_ = place;
    if (m_CardAnchor && face_.card) {
      eng::Ref<CardFaceCell> self(this);
      cardPrefab().LoadAsync(*this, face_.card, eng::WeakListener(self, &CardFaceCell::OnCardLoaded));
    }
    if (m_SleeveAnchor) LoadSleeveBack(sleevePrefab(), *this, sleeveId);
  }

 private:
  void OnCardLoaded() {
    CardCellTurn::ShowBack(this->transform());
    m_CardView = m_CardPrefab ? m_CardPrefab->entity() : nullptr;
    CardView* face = m_CardView.get();
    if (!face) return;
    face->Setup(place_, face_);
    // The face's own button lies over the cell and takes its taps: they are the cell's press.
    eng::Ref<CardFaceCell> self(this);
    face->onPressCard().RemoveAllListeners();
    face->onPressCard().AddListener(eng::WeakListener(self, &CardFaceCell::OnPressItem));
    turn_.Turn(*this, this->transform(), true);
  }

  CardCellTurn turn_;
  CardViewModel face_;  // what the next loaded face draws
  ConstDefines::CardDetailPlace place_ = ConstDefines::CardDetailPlace::HOME;
  eng::Ref<CardView> m_CardView;
  std::unique_ptr<ManagedCard> m_CardPrefab;
  std::unique_ptr<ManagedPrefab<>> m_SleevePrefab;
};

}  // namespace Vantor
