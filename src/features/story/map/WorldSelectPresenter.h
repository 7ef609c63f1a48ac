#pragma once
// The world select screen of the main story (UIType World_Select): a tap on an open world closes it with
// that world, a closed world only shows its locked toast, the help button opens the story help pages and
// the close button closes it with no answer. Each world closes it with its own animation.

#include <cstdint>
#include <memory>

#include "core/korvet/MaskFlag.h"
#include "features/story/map/WorldSelectView.h"
#include "ui/presenter/UIPresenter.h"

namespace Vantor::UI {

class MapViewModel;

class WorldSelectPresenter : public UIPresenter<WorldSelectView> {
 public:
  enum class Flag : uint32_t { None = 0, OnSelectWorld = 1, OnPressSubTutorial = 2 };
  enum class State : int32_t { WaitSelect = 0, SubTutorial = 1, Story = 2 };
  using WorldSelectPresenterFlag = Korvet::MaskFlag<Flag>;

  using UIPresenter::UIPresenter;

  // Keeps the model, loads "map/ui/prefabs/uiworldselector" and opens.
  void Setup(std::shared_ptr<MapViewModel> model);
  void OnLoaded(WorldSelectView& view) override;
  void OnUpdateSelect(SubState& state) override;
  // The view's close animation type is the answer's world id (0 for any other answer).
  using UIPresenterBase::Close;
  void Close(UIAnswerPtr answer, bool force) override;

  // A closed world of the model: the locked toast only. Otherwise the world is chosen.
  void OnSelectWorld(const UIEvent::WorldInfo& info);

  std::shared_ptr<MapViewModel> mapViewModel;
  int32_t selectId = 0;
  WorldSelectPresenterFlag flag;

 private:
  void OpenSubTutorial();
};

}  // namespace Vantor::UI
