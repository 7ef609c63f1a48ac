#pragma once
// The card loading test screen: it times loading every premium signed card of the master data, once by
// the card's own template path and once through the card pool, and shows both totals and averages.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "assets/ManagedCard.h"
#include "assets/ManagedPrefab.h"
#include "core/korvet/StopWatch.h"
#include "core/korvet/nsFlag.h"
#include "core/tree/NUIBehaviour.h"
#include "data/master/ICard.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/Text.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/view/ViewBase.h"

namespace eng {
class PrefabRegistry;
class Transform;
}  // namespace eng

namespace Vantor {

class TestCardLoadingView : public eng::ComponentT<TestCardLoadingView, ViewBase> {
 public:
  static constexpr const char* kViewAsset = "Test_UICardLoading";

  // Bound to the view's run buttons: the mode to start first (0 plain, 1 pooled).
  void OnPressRun(int32_t index) { m_OnPressRun.Invoke(index); }

  eng::Ref<eng::ui::Text> m_ResultText;
  eng::Ref<eng::Transform> m_CardAnchor;
  eng::Ref<eng::Transform> m_CardAnchor2;
  eng::Ref<eng::Transform> m_CardAnchor3;
  eng::ui::Event<int32_t> m_OnPressRun;
};

// The asset loading test's view: its result text only.
class TestAssetLoadingView : public eng::ComponentT<TestAssetLoadingView, ViewBase> {
 public:
  eng::Ref<eng::ui::Text> m_ResultText;
};

class TestCardLoadingRunner : public NUIBehaviour {
 public:
  enum class State : int32_t { FromDefault = 0, FromPool = 1, Complete = 2 };
  static constexpr int32_t kSlots = 3;

  // Starts in `start` (FromDefault or FromPool), then runs the other mode.
  TestCardLoadingRunner(IBehaviour* parent, eng::Transform* transform, eng::Ref<TestCardLoadingView> view,
                        std::vector<std::shared_ptr<const ICard>> tests, State start);
  ~TestCardLoadingRunner() override;

  void OnUpdateState() override;
  bool IsComplete() { return state().IsState(static_cast<int32_t>(State::Complete)); }

  eng::Ref<TestCardLoadingView> view;
  std::vector<std::shared_ptr<const ICard>> tests;
  int32_t index = 0;
  std::unique_ptr<Korvet::StopWatch> watch;
  std::unique_ptr<Korvet::StopWatch> watch2;
  std::array<std::unique_ptr<ManagedPrefab<>>, kSlots> cardPrefabs;
  std::array<std::unique_ptr<ManagedCard>, kSlots> poolCardPrefabs;
  double totalTime = 0;
  double aveTime = 0;
  double totalTimeByPool = 0;
  double aveTimeByPool = 0;
  bool defaultComp = false;
  bool poolComp = false;
  // Cards skipped because their load failed (a missing template would otherwise stop the run for good).
  int32_t failedCount = 0;

 private:
  void EnterMode(bool pool);
  void UpdateMode(bool pool);
  void StartLoad(bool pool);
  bool LoadFailed(bool pool);
  void NextCard();
  void FinishMode(bool pool);
  eng::Transform* Anchor(int32_t slot) const;

  bool m_Loading = false;
  bool m_Loaded = false;
};

class TestCardLoadingPresenter : public UIPresenter<TestCardLoadingView> {
 public:
  enum class Flag : int32_t { Run = 0 };
  enum class State : int32_t { Wait = 0, Run = 1 };

  using UIPresenter::UIPresenter;
  ~TestCardLoadingPresenter() override;

  // Loads "Test_UICardLoading" and opens.
  void Setup();
  void OnLoaded(TestCardLoadingView& view) override;
  void OnUpdateSelect(SubState& state) override;
  // The runner lives under the fixed-step root, not under the screen: it goes with the screen.
  void OnKill() override;

  // Every master card whose signed id is the special sign, in master order.
  static std::vector<std::shared_ptr<const ICard>> GetTestCards();
  // "結果\n合計時間(s){0}\n1枚あたり平均時間(ms){1}\nプール\n合計時間(s){2}\n1枚あたり平均時間(ms){3}".
  static std::string ResultText(const TestCardLoadingRunner& runner);

  NodeRef<TestCardLoadingRunner> _runner;
  Korvet::nsFlag<Flag> flag;
  int32_t testIndex = 0;
};

// The development view "Test_UICardLoading": the result text, three card places and two run buttons.
void RegisterTestCardLoadingLayouts(eng::PrefabRegistry& registry);

}  // namespace Vantor
