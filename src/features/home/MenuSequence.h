#pragma once
// The menu ("Other") sequence: one state that opens the menu screen; the change ends once the menu is set
// up, or, coming back from a tutorial battle chosen in the guide, once the guide's list is open again.

#include "sequence/SequenceBase.h"

namespace Vantor {

class MenuPresenter;

class MenuSequence : public SequenceBase {
 public:
  MenuSequence(IBehaviour* parent, eng::Transform* transform);

  // The change waits until the menu says it is ready.
  void OnCreate() override;
  void OnUpdateSequence(SubState& state) override;

  NodeRef<MenuPresenter> menuPresenter;

 private:
  void OpenMenu();
};

}  // namespace Vantor
