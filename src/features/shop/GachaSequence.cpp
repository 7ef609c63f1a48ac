/*
 * Runs one draw in two states: state 0 reads the order and polls the server call, state 1 shows
 * the opening. State 0 fills `gachaCache` and `result`, which state 1 and its close listener read.
 * The listener stores the finished draw in the cache and changes to the results.
 */
#include "features/shop/GachaSequence.h"

#include "core/app/VM.h"
#include "core/korvet/CacheManager.h"
#include "core/korvet/Debug.h"
#include "sequence/SequenceManager.h"
#include "features/shop/gacha/GachaPresenter.h"
#include "ui/screens/UIController.h"

namespace Vantor {

GachaSequence::GachaSequence(IBehaviour* parent, eng::Transform* transform) : SequenceBase(parent, transform) {
  constexpr uint32_t hidden = static_cast<uint32_t>(HeaderFlag::Disable) | static_cast<uint32_t>(HeaderFlag::Immediate);
  UpdateFooter(static_cast<FooterFlag>(hidden));
  UpdateHeader(static_cast<HeaderFlag>(hidden));
  UpdateHeaderItem(static_cast<HeaderFlag>(hidden));
}

void GachaSequence::ChangeTo(SequenceType type) {
  if (VM* owner = vm(); owner && owner->sequence)
    owner->sequence->ChangeSequence(type, owner->sequence->GetSequenceChangeScreenEffectType(type), false);
}

void GachaSequence::OnUpdateSequence(SubState& state) {
  // The close listener has no SubState to end, so it sets this flag and the next step ends the
  // machine here.
  if (m_Closed) {
    state.Term();
    return;
  }
  switch (state.GetState()) {
    case 0: UpdateDraw(state); break;
    case 1: UpdateOpening(state); break;
    default: break;
  }
}

void GachaSequence::UpdateDraw(SubState& state) {
  if (state.IsOnEnter()) {
    VM* owner = vm();
    gachaCache = owner && owner->cache ? owner->cache->GetOnce<GachaCache>(CacheKey::Gacha) : nullptr;
    if (!gachaCache) {
      // Nothing to draw: back to the shop menu as after a failed draw.
      Debug::LogError("ガチャの情報が見つかりません");
      ChangeTo(SequenceType::Shop);
      state.Term();
      return;
    }
    fetchGachaSpinData =
        MakeNode<FetchGachaSpinData>(*this, gachaCache->gachaId, gachaCache->amount, gachaCache->consumeId);
    return;
  }
  FetchGachaSpinData* fetch = fetchGachaSpinData.get();
  if (!fetch) return;
  if (fetch->IsSucceed()) {
    // The reply is taken before the node is killed and its reference dropped. While the call has
    // neither succeeded nor failed, this state simply runs again.
    result = fetch->data;
    fetch->Kill();
    fetchGachaSpinData.Reset();
    state.SetState(1, true);
  } else if (fetch->IsFailed()) {
    fetch->Kill();
    fetchGachaSpinData.Reset();
    ChangeTo(SequenceType::Shop);
    state.Term();
  }
}

void GachaSequence::UpdateOpening(SubState& state) {
  // The opening is created once, on entry; from then on its close listener drives the sequence.
  if (!state.IsOnEnter()) return;
  VM* owner = vm();
  UIController* controller = owner ? owner->uiController.get() : nullptr;
  IUIPresenter* opening = controller ? controller->Create(UIType::Shop_Gacha, false) : nullptr;
  if (!opening) return;
  if (auto* typed = dynamic_cast<GachaPresenter*>(opening)) typed->Setup(gachaCache ? gachaCache->gachaId : 0, result);
  NodeRef<GachaSequence> self(this);
  opening->onClose().AddListener([self](const UIAnswerPtr&) {
    GachaSequence* sequence = self.get();
    // A repeated close finds m_Closed set and stops here, so the result is stored and the sequence
    // changed only once.
    if (!sequence || sequence->IsKilled() || sequence->m_Closed) return;
    if (VM* vm = sequence->vm(); vm && vm->cache) {
      auto done = std::make_shared<GachaResultCache>();
      done->gachaId = sequence->gachaCache ? sequence->gachaCache->gachaId : 0;
      done->result = sequence->result;
      // Stored before the change of sequence, since GachaResultSequence fills its screen from this
      // entry.
      vm->cache->Set(CacheKey::GachaResult, done);
    }
    sequence->ChangeTo(SequenceType::GachaResult);
    sequence->m_Closed = true;
  });
}

}  // namespace Vantor
