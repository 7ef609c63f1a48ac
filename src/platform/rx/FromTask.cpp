/*
 * Wraps a task factory as a stream; the factory runs at each subscription, so subscribers don't
 * share a task, and Run's end notice becomes Error or Completed.
 */
#include "platform/rx/FromTask.h"

#include "platform/rx/MainThreadRunner.h"

namespace rx {

Observable<Unit> FromTask(std::function<eng::Task()> factory) {
  return Observable<Unit>([factory](detail::SinkPtr<Unit> sink) {
    auto& runner = MainThreadRunner::Instance();
    return runner.Run(factory ? factory() : eng::Task(), [sink](std::exception_ptr error) {
      if (error) {
        sink->Error(error);
      } else {
        sink->Completed();
      }
    });
  });
}

}  // namespace rx
