#include "features/entry/BattleResultController.h"

#include <utility>

#include "core/app/VM.h"
#include "core/sequence/SequenceManager.h"
#include "ui/screens/CreateScreen.h"

namespace Vantor {

BattleResultController::BattleResultController(IBehaviour* parent, std::shared_ptr<MasterData::MAvatar> resultAvatar,
                                               int32_t id)
    : NUIBehaviour(parent, parent ? parent->refTransform() : nullptr), avatar(std::move(resultAvatar)), roomId(id) {}

void BattleResultController::OnUpdateState() {
  if (!m_Opened) {
    m_Opened = true;
    resultPresenter = CreateScreen(vm(), UIType::Battle_Result);
    return;
  }
  if (!resultPresenter.killed()) return;
  if (SequenceManager* sequence = vm() ? vm()->sequence.get() : nullptr)
    sequence->ChangeSequence(SequenceType::Home, sequence->GetSequenceChangeScreenEffectType(SequenceType::Home), false);
  Kill();
}

}  // namespace Vantor
