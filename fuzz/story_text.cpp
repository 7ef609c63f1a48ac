// A story text as a scene script gives it: command lines, punctuation, rich-text tags, wrapped lines, any
// bytes. The text player lays it out and reveals it with taps at its waits and finishes in bounded time
// once skipped; the backlog form of the same narration holds no command line.

#include <cstdint>
#include <cstdlib>
#include <regex>
#include <string>

#include "core/app/VM.h"
#include "features/story/scene/StoryLog.h"
#include "features/story/scene/UIStoryTextPlayer.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/testing/Host.h"
#include "platform/tween/Tween.h"

namespace {

eng::testing::Host* host = nullptr;
Vantor::UIStoryTextPlayer* player = nullptr;

struct NoAnimation : Vantor::IStoryCharacter {
  void BuildAnimation(tw::Sequence& sequence, Vantor::Orn::CharaAnimation) override { sequence.AppendInterval(0.05f); }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  host = new eng::testing::Host(eng::testing::AtFrameRate(50));
  tw::settings().autoPlay = false;
  eng::SceneObject& canvas = eng::CreateObject("Canvas", nullptr, true);
  canvas.AddComponent<eng::ui::Canvas>();
  eng::SceneObject& o = eng::CreateObject("Serif", &canvas.transform(), true);
  o.rectTransform()->SetSizeDelta({120, 400});
  o.AddComponent<Vantor::UIStoryTextUGUI>().SetFontSize(20);
  player = &o.AddComponent<Vantor::UIStoryTextPlayer>();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 4096) return 0;
  const std::string text(reinterpret_cast<const char*>(data), size);
  NoAnimation chara;
  player->Setup(text, false, &chara);
  const size_t entries = player->characterInfos().size();
  // A few taps at the waits, then a skip: from then on a fifth of the fade time ends it.
  for (int frame = 0; frame < 40 && !player->IsComplete(); ++frame) {
    if (player->IsTapWait()) player->OnTapNext();
    host->Frame();
    if (player->visibleCharacter() > static_cast<int>(entries)) std::abort();
  }
  player->OnTapSkip();
  for (int frame = 0; frame < 12 && !player->IsComplete(); ++frame) host->Frame();
  if (!text.empty() && !player->IsComplete()) std::abort();

  Vantor::Orn::Narration narration;
  narration.text = text;
  const Vantor::StoryLog log = Vantor::StoryLog::Build(narration);
  for (const std::string& line : Vantor::UIStoryTextPlayer::ReadLines(log.serif))
    if (std::regex_search(line, Vantor::UIStoryTextPlayer::lineCommand())) std::abort();
  player->Reset();
  return 0;
}
