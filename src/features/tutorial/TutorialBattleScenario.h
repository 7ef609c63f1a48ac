#pragma once
// Which canned files answer which request of a scripted tutorial battle: group n answers the n-th request
// the client sends (message relays not counted), its files sent in list order.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/player/AccountRecords.h"

namespace Vantor {

class ITutorialBattleScenario {
 public:
  virtual ~ITutorialBattleScenario() = default;
  virtual int32_t messageIndex() const = 0;
  virtual void SetMessageIndex(int32_t value) = 0;
  // The group at messageIndex; empty past the last group.
  virtual std::vector<std::string> GetMessageFileList() const = 0;
  virtual void SetNextMessageIndex() = 0;
  // The player id of the tutorial record the scenario was made with.
  virtual int64_t GetPlayerId() const = 0;
};

// The groups of one battle, filled by each battle's constructor.
class TutorialBattleScenario : public ITutorialBattleScenario {
 public:
  int32_t messageIndex() const override { return m_MessageIndex; }
  void SetMessageIndex(int32_t value) override { m_MessageIndex = value; }
  std::vector<std::string> GetMessageFileList() const override;
  void SetNextMessageIndex() override { ++m_MessageIndex; }
  int64_t GetPlayerId() const override { return tutorial.t_player_id; }

  PlayerData::TTutorial tutorial;
  std::map<int32_t, std::vector<std::string>> messageFiles;

 protected:
  TutorialBattleScenario(PlayerData::TTutorial tutorial, std::map<int32_t, std::vector<std::string>> files)
      : tutorial(std::move(tutorial)), messageFiles(std::move(files)) {}

 private:
  int32_t m_MessageIndex = 0;
};

class TutorialBattleScenario1 : public TutorialBattleScenario {
 public:
  explicit TutorialBattleScenario1(PlayerData::TTutorial tutorial);
};
class TutorialBattleScenario2 : public TutorialBattleScenario {
 public:
  explicit TutorialBattleScenario2(PlayerData::TTutorial tutorial);
};
class TutorialBattleScenario3 : public TutorialBattleScenario {
 public:
  explicit TutorialBattleScenario3(PlayerData::TTutorial tutorial);
};
class TutorialBattleScenario4 : public TutorialBattleScenario {
 public:
  explicit TutorialBattleScenario4(PlayerData::TTutorial tutorial);
};

// The scenario of battle 1 to 4; none for any other index.
std::shared_ptr<TutorialBattleScenario> MakeTutorialBattleScenario(int32_t battleIndex, PlayerData::TTutorial tutorial);

}  // namespace Vantor
