#pragma once
// The dialog world with a back-key manager, a sequence manager that only holds its current sequence, and
// the UI event system made on request (a world starts without one).

#include <fstream>
#include <string>

#include "sequence/SequenceBase.h"
#include "sequence/SequenceManager.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/ui/EventSystem.h"
#include "ui/common/BackKeyManager.h"
#include "ui/dialog/DialogWorld.h"
#include "ui/dialog/SystemDialogPresenter.h"

namespace backkey_test {

// Counts the back key handed to the sequence.
class CountingSequence : public Vantor::SequenceBase {
 public:
  using SequenceBase::SequenceBase;
  void OnUpdateState() override {}
  void OnPressBackKey() override { ++pressed; }
  int pressed = 0;
};

// Holds a sequence without running any change.
class StillSequenceManager : public Vantor::SequenceManager {
 public:
  using SequenceManager::SequenceManager;
  void OnUpdateState() override {}
};

inline const char* kExitDialogRows = R"({"settings": [
  {"systemDialogTypeStr": "YesNoNegative", "systemDialogType": 4, "selectSprite": "negative", "cancelSprite": "no"}
]})";

struct BackKeyWorld : dialog_test::DialogWorld {
  BackKeyWorld() : DialogWorld(kExitDialogRows) {
    texts->texts["Common_ExitConfirmTitle"] = "終了確認";
    texts->texts["Common_ExitConfirmDescription"] = "ゲームを終了しますか？";
    eng::Transform* own = &vm->transform();
    vm->backKeyManager = manager = Vantor::MakeNode<Vantor::BackKeyManager>(*vm, own);
    vm->sequence = sequences = Vantor::MakeNode<StillSequenceManager>(*vm, own);
  }

  void EnableEvents() { eng::Engine::Current().Service<eng::ui::EventSystem>(); }

  // A current sequence of `type`.
  CountingSequence& Sequence(Vantor::SequenceType type) {
    Vantor::NodeRef<CountingSequence> s = Vantor::MakeNode<CountingSequence>(*sequences, &vm->transform());
    s->sequenceType = type;
    sequences->SetCurrentSequence(s);
    return *s;
  }

  // The dialog in front, or null.
  Vantor::SystemDialogPresenter* FrontDialog() const {
    return dynamic_cast<Vantor::SystemDialogPresenter*>(controller->GetFront());
  }
  int StackSize() const {
    int n = 0;
    for (const auto& p : controller->presenters())
      if (p) ++n;
    return n;
  }

  Vantor::NodeRef<Vantor::BackKeyManager> manager;
  Vantor::NodeRef<StillSequenceManager> sequences;
};

}  // namespace backkey_test
