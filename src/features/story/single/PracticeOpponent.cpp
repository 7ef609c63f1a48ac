/*
 * Finds the master record behind a faction and difficulty pair and tells whether it can be played.
 */
#include "features/story/single/PracticeOpponent.h"

#include "core/korvet/Format.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"

namespace Vantor::UIEvent {

std::string PracticeOpponent::ToString() const { return Korvet::Format("勢力{0} 難易度{1}", m_Org, m_Difficulty); }

std::shared_ptr<MasterData::MPractice> FindPractice(Org org, PracticeDefine::Difficulty difficulty) {
  if (org == Org::NONE || difficulty == PracticeDefine::Difficulty::Unknown) return nullptr;
  const auto master = MasterDataManager::MasterDataSet();
  return master ? master->GetPractice(org, difficulty) : nullptr;
}

// Null counts as not available, so the result of FindPractice can be passed in without a test of
// its own.
bool IsPracticeAvailable(const MasterData::MPractice* practice) { return practice && practice->available; }

}  // namespace Vantor::UIEvent
