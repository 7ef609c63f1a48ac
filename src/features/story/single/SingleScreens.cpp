/*
 * Connects the single-player screen types with their presenters and registers the matching
 * templates. The puzzle mission overlay can also be registered alone.
 */
#include "features/story/single/SingleScreens.h"

#include "features/story/single/PracticeDetailPresenter.h"
#include "features/story/single/PracticeModeSelectPresenter.h"
#include "features/story/single/PracticeSelectPresenter.h"
#include "features/story/single/PuzzleMissionPresenter.h"
#include "features/story/single/PuzzleSelectPresenter.h"
#include "features/story/single/SingleLayouts.h"
#include "features/story/single/SinglePresenter.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Engine.h"
#include "ui/screens/UIPresenterFactory.h"

namespace Vantor {

// Can be called repeatedly: the presenter is guarded by the factory test, the template by the path
// test in AddLayout.
void RegisterPuzzleMissionScreen() {
  if (!UIPresenterFactory::Has(UIType::Puzzle_Mission))
    UIPresenterFactory::Register<UI::PuzzleMissionPresenter>(UIType::Puzzle_Mission);
  // Without a running engine there is no prefab registry, so only the presenter is registered.
  if (eng::Engine::HasCurrent()) layouts::RegisterPuzzleMissionLayout(eng::Engine::Current().Service<eng::PrefabRegistry>());
}

// The overlay's template is registered first through the call below; RegisterSingleLayouts then
// meets the same path and leaves it alone.
void RegisterSingleScreens() {
  UIPresenterFactory::Register<UI::SinglePresenter>(UIType::Single_Top);
  UIPresenterFactory::Register<UI::PracticeSelectPresenter>(UIType::Practice_Select);
  UIPresenterFactory::Register<UI::PracticeDetailPresenter>(UIType::Practice_Detail);
  UIPresenterFactory::Register<UI::PracticeModeSelectPresenter>(UIType::PracticeMode_Select);
  UIPresenterFactory::Register<UI::PuzzleSelectPresenter>(UIType::Puzzle_Select);
  RegisterPuzzleMissionScreen();
  if (eng::Engine::HasCurrent()) layouts::RegisterSingleLayouts(eng::Engine::Current().Service<eng::PrefabRegistry>());
}

}  // namespace Vantor
