#pragma once
// The keep-alive component: while running it posts to the heartbeat endpoint every 3 seconds; an error
// header in a reply stops the current screen flow and, after a dialog, quits the application. Nothing in
// the client creates or starts it. Main thread only.

#include "core/korvet/SingletonComponent.h"
#include "core/tree/IBehaviour.h"
#include "ui/dialog/SystemDialogPresenter.h"
#include "net/ResponseStatus.h"

namespace WWWKit {
class HKWWW;
}

namespace Vantor {

class HeartBeat : public SingletonComponent<HeartBeat> {
 public:
  static constexpr float Interval = 3.0f;

  void SetRun() { running = true; }
  void SetStop() { running = false; }
  bool IsRunning() const { return running; }
  // One authenticated post to the heartbeat endpoint with the account headers.
  void MakeOneBeat();

  // The reply of a beat (none when the request found no login).
  void OnBeat(WWWKit::HKWWW* reply, ResponseStatus status);

  float timer = 0.0f;
  bool running = false;
  // The open error dialog, absent once it is gone.
  NodeRef<SystemDialogPresenter> dialogPresenter;

 protected:
  // The timer runs while stopped, so a started heartbeat beats within one interval.
  void OnFrameUpdate() override;
};

}  // namespace Vantor
