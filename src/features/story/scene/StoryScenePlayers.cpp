/*
 * Wraps tweens, timelines, talk lines and child screens as steps that are polled with IsDone and
 * ended with Dispose. The factories start playback before they return, so a step needs no separate
 * start call. Engine objects and nodes are held through Ref or NodeRef and tested before use,
 * because they can be destroyed while a step runs. A talk line passes two gates: the text player's
 * completion event sets completed, then a later Next starts the leave, whose end sets done_.
 */
#include "features/story/scene/StoryScenePlayers.h"

#include "core/korvet/ext/nsNumExtension.h"
#include "platform/engine/anim/TimelinePlayer.h"
#include "features/story/scene/IStoryPresenter.h"
#include "features/story/scene/StoryTitlePresenter.h"
#include "features/story/scene/StoryViewItems.h"
#include "features/story/scene/UIStoryTextPlayer.h"
#include "features/story/scene/UIStoryTextUGUI.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/tween/UiTweens.h"

namespace Vantor::Story {

void SequencePlayer::Start(tw::Sequence sequence) {
  sequence_ = std::move(sequence);
  std::shared_ptr<bool> done = done_;
  // The callback is attached before Play, and sequence_ keeps the handle that Dispose needs to end
  // the run early.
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
  // Only alpha is left to animate after this line. From (1, 0, 0, 0) to (0, 0, 1, 1) the picture
  // turns (0, 0, 1, 0) here, so it fades in blue without passing through purple.
  target->SetColor(eng::Color(toColor.r, toColor.g, toColor.b, current.a));
  // The tween may outlive the graphic. With the graphic gone the getter returns transparent black
  // and the setter does nothing.
  eng::Ref<eng::ui::Graphic> image(target);
  tw::Tween fade = tw::To<eng::Color>([image] { return image ? image->color() : eng::Color(0, 0, 0, 0); },
                                      [image](eng::Color c) {
                                        if (image) image->SetColor(c);
                                      },
                                      toColor, duration);
  return CreateSequence(std::move(fade));
}

void SequencePlayer::Dispose() {
  // Completing the kill also runs the callback from Start, so a step cut short still reports done.
  if (sequence_.IsActive()) sequence_.Kill(true);
  sequence_ = {};
}

std::unique_ptr<TimelinePlayer> TimelinePlayer::Create(eng::anim::TimelinePlayer* director) {
  std::unique_ptr<TimelinePlayer> player(new TimelinePlayer());
  player->player_ = director;
  if (director) director->Play();
  return player;
}

// Being stopped from elsewhere counts as done too, since only the playing state is looked at.
bool TimelinePlayer::IsDone() { return !player_ || !player_->isPlaying(); }

void TimelinePlayer::Dispose() {
  if (player_) player_->Stop();
  player_ = nullptr;
}

std::unique_ptr<TextPlayer> TextPlayer::Create(UIStoryTextPlayer* player, StoryNextButtonViewItem* nextButton,
                                               const std::optional<std::string>& text, IStoryCharacter* chara) {
  std::unique_ptr<TextPlayer> made(new TextPlayer());
  made->m_Player = player;
  made->nextButton_ = nextButton;
  if (player) {
    TextPlayer* self = made.get();
    // The listener holds a bare pointer to this step, so it must be removed before the step dies;
    // the destructor does that. It is added before Setup so that a completion raised inside Setup
    // is not lost.
    made->completedToken_ = player->onCompleted().AddListener([self] { self->OnCompleted(); });
    player->Setup(text, false, chara);
  }
  if (nextButton) nextButton->Reset();
  return made;
}

TextPlayer::~TextPlayer() { Unsubscribe(); }

void TextPlayer::Unsubscribe() {
  // A token of -1 means not subscribed, which makes a second call, such as the destructor's after
  // Dispose, do nothing.
  if (completedToken_ >= 0 && m_Player) m_Player->onCompleted().RemoveListener(completedToken_);
  completedToken_ = -1;
}

void TextPlayer::OnCompleted() {
  completed = true;
  if (nextButton_) nextButton_->PlayTapWait();
}

bool TextPlayer::IsPlayerComplete() const { return m_Player && m_Player->IsComplete(); }

void TextPlayer::Next() {
  if (!completed) {
    if (m_Player) m_Player->OnTapSkip();
    return;
  }
  // Further taps during or after the leave must not build a second sequence.
  if (textDisappearSequence_.IsActive() || *done_) return;
  std::shared_ptr<bool> done = done_;
  // The text was written but its player has since been destroyed: nothing is left to fade, so the
  // step ends now.
  if (!m_Player) {
    *done = true;
    return;
  }
  eng::Ref<eng::RectTransform> rect(m_Player->rectTransform());
  tw::Sequence sequence = tw::NewSequence();
  if (UIStoryTextUGUI* text = m_Player->textComponent()) {
    tw::Tween fade = tw::Fade(eng::Ref<eng::ui::Graphic>(text), 0, textDisappearDuration);
    fade.SetEase(tw::Ease::Linear);
    sequence.Join(fade);
  }
  // The target 30 is an absolute y, not an offset: a line resting at y 0 rises by 30, one at y 10
  // by 20. Join runs the rise beside the fade, so both end after 0.225 seconds.
  tw::Tween rise = tw::To<float>([rect] { return rect ? rect->anchoredPosition().y : 0.0f; },
                                 [rect](float y) {
                                   if (rect) rect->SetAnchoredPosition(eng::Vector2(rect->anchoredPosition().x, y));
                                 },
                                 30.0f, textDisappearDuration);
  rise.SetEase(tw::Ease::Linear);
  sequence.Join(rise);
  sequence.OnComplete([done] { *done = true; });
  textDisappearSequence_ = sequence;
  sequence.Play();
  if (nextButton_) nextButton_->PlayNext(textDisappearDuration);
}

void TextPlayer::Dispose() {
  Unsubscribe();
  // The completion callback does not run here, so a leave cut short leaves done_ false.
  if (textDisappearSequence_.IsActive()) textDisappearSequence_.Kill(false);
  textDisappearSequence_ = {};
}

std::unique_ptr<UIPlayer> UIPlayer::Create(StoryTitlePresenter* presenter, const Orn::Title& title) {
  if (presenter) presenter->Setup(title);
  // The presenter goes in twice, as the interface to call and as the node whose life is watched. A
  // null presenter gives a null node, which IsDone reports as done.
  return std::make_unique<UIPlayer>(presenter, presenter);
}

std::unique_ptr<UIPlayer> UIPlayer::Create(StoryNarrationPresenter* presenter, StoryNextButtonViewItem* nextButton,
                                           const Orn::Narration& narration) {
  if (presenter) presenter->Setup(narration, nextButton);
  return std::make_unique<UIPlayer>(presenter, presenter);
}

UIPlayer::UIPlayer(IStoryPresenter* presenter, IBehaviour* node) : uiPresenter_(presenter), node_(node) {}

bool UIPlayer::IsDone() { return !node_ || node_->killed(); }

bool UIPlayer::IsCompleted() { return node_ && uiPresenter_ && uiPresenter_->IsCompleted(); }

void UIPlayer::Next() {
  // uiPresenter_ is a bare pointer that does not notice the screen's death, so node_ has to be
  // tested first.
  if (node_ && uiPresenter_) uiPresenter_->OnTapNext();
}

void UIPlayer::Dispose() {
  if (node_ && !node_->killed()) node_->Kill();
  node_ = nullptr;
  uiPresenter_ = nullptr;
}

}  // namespace Vantor::Story
