#pragma once
// A practice opponent as the opponent buttons name it: a faction and a difficulty.

#include <memory>
#include <string>

#include "core/app/CardEnums.h"
#include "data/master/PracticeDefine.h"
#include "data/master/PracticeRecords.h"

namespace Vantor::UIEvent {

class IPracticeOpponent {
 public:
  virtual ~IPracticeOpponent() = default;
  virtual Org org() const = 0;
  virtual PracticeDefine::Difficulty difficulty() const = 0;
};

class PracticeOpponent : public IPracticeOpponent {
 public:
  PracticeOpponent(Org org, PracticeDefine::Difficulty difficulty) : m_Org(org), m_Difficulty(difficulty) {}

  Org org() const override { return m_Org; }
  PracticeDefine::Difficulty difficulty() const override { return m_Difficulty; }
  // "勢力{0} 難易度{1}" with the members' names.
  std::string ToString() const;

 private:
  Org m_Org;
  PracticeDefine::Difficulty m_Difficulty;
};

// The master record of the opponent; none for a faction or difficulty that names nobody (NONE, Unknown).
std::shared_ptr<MasterData::MPractice> FindPractice(Org org, PracticeDefine::Difficulty difficulty);
// The record exists and is open to play.
bool IsPracticeAvailable(const MasterData::MPractice* practice);

}  // namespace Vantor::UIEvent
