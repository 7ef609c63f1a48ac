/*
 * Posts a heartbeat at intervals and acts on the reply. OnFrameUpdate counts the timer down,
 * MakeOneBeat sends the request and OnBeat receives its result. A timeout or a reply without data
 * is only logged and the beat goes on; an error header kills the current sequence and opens a
 * dialog whose close quits the application.
 */
#include "ui/connection/HeartBeat.h"

#include "assets/T.h"
#include "core/app/Core.h"
#include "core/app/VM.h"
#include "core/korvet/Debug.h"
#include "core/sequence/ISequenceManager.h"
#include "net/HKWWW.h"
#include "net/HttpDefine.h"
#include "net/HttpManager.h"
#include "net/WWWClientResponse.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/core/Time.h"
#include "ui/dialog/SystemDialogViewModel.h"
#include "ui/screens/UIController.h"
#include "platform/engine/core/WeakListener.h"

namespace Vantor {

void HeartBeat::OnFrameUpdate() {
  timer -= eng::Time::deltaTime();
  if (timer > 0.0f) return;
  if (running) MakeOneBeat();
  // Set anew and not added to, so overshoot is dropped: a frame of 7 seconds brings one beat, then
  // a full 3 second wait. The timer starts at 0, so the first update is already due.
  timer = Interval;
}

void HeartBeat::MakeOneBeat() {
  VM* vm = Core::vm();
  HttpManager* http = vm ? vm->httpManager.get() : nullptr;
  if (!http) return;
  // The reply comes later, so the callback goes through a reference and not a raw this.
  eng::Ref<HeartBeat> self(this);
  http->AuthWWW(WWWKit::HttpDefine::AuthUrl::HeartBeat(), HttpManager::Headers{},
                eng::WeakForward(self, &HeartBeat::OnBeat));
}

void HeartBeat::OnBeat(WWWKit::HKWWW* reply, ResponseStatus status) {
  if (status == ResponseStatus::ERROR_TIMEOUT) {
    Debug::LogError("[HeatBeat] TimeOut");
    return;
  }
  if (!reply || !reply->Data()) {
    Debug::LogError("[HeatBeat] InternalServerError");
    return;
  }
  const WWWKit::WWWClientResponse& response = *reply->Data();
  if (response.IsResponseHeader(WWWKit::HttpDefine::Header::HTTP_HEADER_ERR)) {
    const std::string message = response.GetResponseHeader(WWWKit::HttpDefine::Header::HTTP_HEADER_ERR);
    VM* vm = Core::vm();
    if (ISequenceManager* sequences = ISequenceManager::Of(vm))
      if (ISequence* current = sequences->Current()) current->KillSequence();
    UIController* controller = vm ? vm->uiController.get() : nullptr;
    // Beats go on while the dialog is open and each reply may carry the error header again; this
    // test keeps it to one dialog.
    if (!dialogPresenter && controller) {
      auto* presenter = dynamic_cast<SystemDialogPresenter*>(controller->Create(UIType::SystemDialog, true));
      if (presenter) {
        presenter->Setup(SystemDialogViewModel::Build("", message, UI::T::_("Common_Decide")));
        dialogPresenter = NodeRef<SystemDialogPresenter>(presenter);
        eng::Ref<HeartBeat> self(this);
        presenter->onClose().AddListener([self](const UIAnswerPtr&) {
          if (HeartBeat* beat = self.get()) beat->dialogPresenter = nullptr;
          // Outside the check above, so the application quits even if this component is gone by
          // then.
          eng::Application::Quit();
        });
      }
    }
  }
  // Reached by replies with an error header too, so their text is also logged.
  Debug::Log("[HeatBeat] " + response.GetResponseText());
}

}  // namespace Vantor
