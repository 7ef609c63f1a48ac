/*
 * Plays a supply draw that has already been made and then shows what it gave. The Slot state turns
 * the cached draw into a SlotModel for the slot machine and waits until the machine reports
 * completion; the Result state opens the result screen, or an error dialog, on entry. The close
 * listener of that screen asks for the supply store and sets m_Closed, which the next update reads
 * to end the state machine. The cache must be filled before this sequence starts, as both states
 * work from it.
 */
#include "features/shop/SlotSequence.h"

#include "assets/T.h"
#include "core/app/VM.h"
#include "core/korvet/CacheManager.h"
#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "features/shop/StoreScreenStep.h"
#include "features/shop/supply/ShopSupplyGachaResult.h"
#include "ui/dialog/SystemDialogPresenter.h"
#include "ui/dialog/SystemDialogViewModel.h"
#include "ui/screens/UIController.h"

namespace Vantor {

namespace {

// Scans the list for the id and skips null rows. Null comes back when the master data, the list or
// the row is absent, which OpenResult takes as the cue for the error dialog.
std::shared_ptr<MasterData::MSupplyGachaReward> SlotMasterReward(int32_t id) {
  auto master = MasterDataManager::MasterDataSet();
  if (!master || !master->m_supply_gacha_reward_list) return nullptr;
  for (const auto& row : *master->m_supply_gacha_reward_list)
    if (row && row->id == id) return row;
  return nullptr;
}

}  // namespace

SlotSequence::SlotSequence(IBehaviour* parent, eng::Transform* transform) : SequenceBase(parent, transform) {
  constexpr uint32_t hidden = static_cast<uint32_t>(HeaderFlag::Disable) | static_cast<uint32_t>(HeaderFlag::Immediate);
  // The header's bits are reused for the footer by a cast, so the two enums must give these bits
  // the same meaning.
  UpdateFooter(static_cast<FooterFlag>(hidden));
  UpdateHeader(static_cast<HeaderFlag>(hidden));
  UpdateHeaderItem(static_cast<HeaderFlag>(hidden));
}

void SlotSequence::BackToStore() {
  Debug::Log("サプライを購入します");
  StoreScreenStep::ChangeTo(*this, SequenceType::SupplyShop);
}

void SlotSequence::OnUpdateSequence(SubState& state) {
  if (*m_Closed) {
    state.Term();
    return;
  }
  switch (static_cast<State>(state.GetState())) {
    case State::Slot: {
      if (state.IsOnEnter()) {
        VM* owner = vm();
        cache = owner && owner->cache ? owner->cache->Get<SlotSequenceCache>(CacheKey::Slot) : nullptr;
        if (!cache) {
          Debug::LogError("SlotSequence: no draw was handed over");
          // An empty cache spares the code below a null test: with no expansion and no entries no
          // reward is found, and the state moves on to Result.
          cache = std::make_shared<SlotSequenceCache>();
        }
        SlotModel model;
        if (cache->expansion) model.type = IExpansionSupplyExtension::GetShopType(*cache->expansion);
        for (const auto& item : cache->slotItems)
          if (item && item->id == cache->rewardId) {
            model.reward = item;
            break;
          }
        // With no reel entries sent the machine lays the drawn entry alone.
        if (!model.reward && cache->slotItems.empty() && cache->expansion)
          model.reward = cache->expansion->FindReward(cache->rewardId);
        model.slotItems = cache->slotItems;
        if (!model.reward) {
          Debug::LogError(Korvet::Format("SlotSequence: the drawn entry {0} is not on the reel", cache->rewardId));
          state.SetState(static_cast<int>(State::Result), true);
          return;
        }
        slot = MakeNode<SlotController>(*this, refTransform());
        slot->Setup(std::move(model));
      }
      if (SlotController* controller = slot.get(); controller && controller->IsComplete())
        state.SetState(static_cast<int>(State::Result), true);
      break;
    }
    case State::Result:
      if (state.IsOnEnter()) OpenResult();
      break;
  }
}

void SlotSequence::OpenResult() {
  VM* owner = vm();
  if (!owner || !cache) return;
  const auto reward = SlotMasterReward(cache->rewardId);
  IUIPresenter* screen = nullptr;
  if (reward) {
    screen = owner->uiController ? owner->uiController->Create(UIType::SupplyGachaResult, false) : nullptr;
    if (auto* typed = dynamic_cast<ShopSupplyGachaResultPresenter*>(screen)) {
      std::vector<SupplyGachaConsumptionPtr> consumptions;
      if (cache->expansion) consumptions = cache->expansion->consumptionList;
      // Only the first compensation item is passed on, or null when the draw brought none.
      typed->Setup(cache->expansion, reward, consumptions, cache->hasItem,
                   cache->compensationItems.empty() ? nullptr : cache->compensationItems.front());
    }
  } else {
    auto dialog = SystemDialogViewModel::Build(std::string(), UI::T::_("Common_Connection_Error_DefaultMessage"));
    dialog->isErrorDialog = true;
    screen = dialog->Presenter(*owner);
  }
  result = screen;
  if (!screen) return;
  NodeRef<SlotSequence> self(this);
  std::weak_ptr<bool> closed = m_Closed;
  screen->onClose().AddListener([self, closed](const UIAnswerPtr&) {
    SlotSequence* sequence = self.get();
    auto flag = closed.lock();
    // Nothing happens for a sequence that is gone or killed, and a flag already raised stops a
    // second change of sequence.
    if (!sequence || sequence->IsKilled() || !flag || *flag) return;
    sequence->BackToStore();
    *flag = true;
  });
}

}  // namespace Vantor
