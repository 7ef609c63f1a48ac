#pragma once
// The start scene's entry: builds the scene-independent objects, the singletons and, once per process,
// the VM and its Core, then runs the VM's Setup; when that ends, the display roots, the load report and
// the first sequence.

#include <memory>

#include "core/app/Core.h"
#include "core/korvet/BaseBehaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"

namespace Vantor {

class BaseBgCanvas;
class Core;
class VM;

class Main : public eng::ComponentT<Main, Korvet::BaseBehaviour> {
 public:
  // Set once per process, by the first start.
  static inline std::unique_ptr<Core> core;

  // The start background, shown until the client runs (bound in the start scene).
  eng::Ref<BaseBgCanvas> baseBgCanvas;

 protected:
  void OnStart() override;

 private:
  // The end of Setup: display roots, tap effect, the load report, the start background hidden, Begin.
  static void Finished(eng::Ref<Main> self, eng::Ref<VM> vm);
};

}  // namespace Vantor
