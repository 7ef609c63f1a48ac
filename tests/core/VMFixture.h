#pragma once
// A headless start-up: a host, the shared task runner, the application manager and "VM1" with its Core.
// Start-up timing lines are kept with the frame they were written in.

#include <memory>
#include <string>
#include <vector>

#include "assets/PathUtility.h"
#include "cards/CardPoolManager.h"
#include "core/app/ApplicationManager.h"
#include "core/app/Core.h"
#include "core/app/VM.h"
#include "core/korvet/CoroutineObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/World.h"
#include "platform/testing/Host.h"

namespace vm_test {

struct TimedLine {
  std::string text;  // the line without its colour tags, e.g. "VM HttpManager: 0.5"
  int frame = 0;
};

inline eng::testing::HostOptions Screen(int w, int h) {
  eng::testing::HostOptions options;
  options.screen = {w, h};
  return options;
}

class VMHarness {
 public:
  explicit VMHarness(eng::testing::HostOptions options = Screen(1080, 2160)) : host(options) {
    Vantor::PathUtility::definition = "sd";
    Vantor::CardLoadAsyncJob::usePremiumCardEffect = false;
    listener_ = eng::Log::AddListener([this](const std::string& message, const std::string&, eng::LogType) {
      static const std::string open = "<color=#0088FF>", close = "</color>";
      if (message.rfind(open, 0) == 0 && message.size() >= open.size() + close.size())
        lines.push_back({message.substr(open.size(), message.size() - open.size() - close.size()),
                         eng::Time::frameCount()});
    });
    CoroutineObject::Create();
    eng::CreateObject("ApplicationManager").AddComponent<Vantor::ApplicationManager>();
    vm = &eng::CreateObject("VM1").AddComponent<Vantor::VM>();
    core = std::make_unique<Vantor::Core>(*vm);
  }
  ~VMHarness() {
    core.reset();
    eng::Log::RemoveListener(listener_);
  }

  void StartSetup() {
    CoroutineObject::Instance()->StartCoroutine(vm->Setup([this] { ++finished; }));
  }
  // Setup to its end; false when it did not end within the frames.
  bool RunSetup(int maxFrames = 30) {
    StartSetup();
    return host.RunUntil([this] { return finished > 0; }, maxFrames);
  }

  eng::testing::Host host;
  Vantor::VM* vm = nullptr;
  std::unique_ptr<Vantor::Core> core;
  std::vector<TimedLine> lines;
  int finished = 0;

 private:
  int listener_ = 0;
};

}  // namespace vm_test
