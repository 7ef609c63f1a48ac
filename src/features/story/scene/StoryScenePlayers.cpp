#include "features/story/scene/StoryScenePlayers.h"

#include "core/korvet/ext/nsNumExtension.h"
#include "platform/engine/anim/TimelinePlayer.h"
#include "platform/engine/ui/Graphic.h"

namespace Vantor::Story {

void SequencePlayer::Start(tw::Sequence sequence) {
  sequence_ = std::move(sequence);
  std::shared_ptr<bool> done = done_;
  sequence_.OnComplete([done] { *done = true; });
  sequence_.Play();
}

std::unique_ptr<SequencePlayer> SequencePlayer::CreateSequence(tw::Sequence sequence) {
  std::unique_ptr<SequencePlayer> player(new SequencePlayer());
  player->Start(std::move(sequence));
  return player;
}

std::unique_ptr<SequencePlayer> SequencePlayer::CreateSequence(tw::Tween tween) {
  tw::Sequence sequence = tw::NewSequence();
  sequence.Append(std::move(tween));
  return CreateSequence(std::move(sequence));
}

std::unique_ptr<SequencePlayer> SequencePlayer::CreateDone() {
  std::unique_ptr<SequencePlayer> player(new SequencePlayer());
  *player->done_ = true;
  return player;
}

std::unique_ptr<SequencePlayer> SequencePlayer::CreateColorFadeSequence(eng::ui::Graphic* target,
                                                                        eng::Color toColor, float duration) {
  if (!target) return CreateDone();
  if (Korvet::nsNumExtension::IsZero(duration)) {
    target->SetColor(toColor);
    return CreateDone();
  }
  const eng::Color current = target->color();
  target->SetColor(eng::Color(toColor.r, toColor.g, toColor.b, current.a));
  eng::Ref<eng::ui::Graphic> image(target);
  tw::Tween fade = tw::To<eng::Color>([image] { return image ? image->color() : eng::Color(0, 0, 0, 0); },
                                      [image](eng::Color c) {
                                        if (image) image->SetColor(c);
                                      },
                                      toColor, duration);
  return CreateSequence(std::move(fade));
}

void SequencePlayer::Dispose() {
  if (sequence_.IsActive()) sequence_.Kill(true);
  sequence_ = {};
}

std::unique_ptr<TimelinePlayer> TimelinePlayer::Create(eng::anim::TimelinePlayer* director) {
  std::unique_ptr<TimelinePlayer> player(new TimelinePlayer());
  player->player_ = director;
  if (director) director->Play();
  return player;
}

bool TimelinePlayer::IsDone() { return !player_ || !player_->isPlaying(); }

void TimelinePlayer::Dispose() {
  if (player_) player_->Stop();
  player_ = nullptr;
}

}  // namespace Vantor::Story
