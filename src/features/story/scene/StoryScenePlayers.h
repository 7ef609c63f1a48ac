#pragma once
// The running presentation steps of a story scene. The interpreter polls each with IsDone and disposes it
// exactly once; every Create... plays what it builds.

#include <memory>
#include <optional>
#include <string>

#include "core/tree/IBehaviour.h"
#include "features/story/orn/OrnAction.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/Ref.h"
#include "platform/tween/Tween.h"

namespace eng::ui {
class Graphic;
}
namespace eng::anim {
class TimelinePlayer;
}

namespace Vantor {
class IStoryCharacter;
class IStoryPresenter;
class StoryNarrationPresenter;
class StoryNextButtonViewItem;
class StoryTitlePresenter;
class UIStoryTextPlayer;
}  // namespace Vantor

namespace Vantor::Story {

class IOrnPlayer {
 public:
  virtual ~IOrnPlayer() = default;
  virtual bool IsDone() = 0;
  virtual void Dispose() = 0;
};

class SequencePlayer : public IOrnPlayer {
 public:
  static std::unique_ptr<SequencePlayer> CreateSequence(tw::Sequence sequence);
  static std::unique_ptr<SequencePlayer> CreateSequence(tw::Tween tween);
  // Zero duration sets the colour and is done at once; otherwise the hue changes at once and the alpha
  // is tweened. A missing target is a step done at once.
  static std::unique_ptr<SequencePlayer> CreateColorFadeSequence(eng::ui::Graphic* target, eng::Color toColor,
                                                                  float duration);
  // A step with nothing to play (its object has not loaded): done at once.
  static std::unique_ptr<SequencePlayer> CreateDone();

  bool IsDone() override { return *done_; }
  // Kills the sequence with completion: its targets take their end values and its callbacks run.
  void Dispose() override;

  const tw::Sequence& sequence() const { return sequence_; }

 private:
  SequencePlayer() = default;
  void Start(tw::Sequence sequence);

  tw::Sequence sequence_;
  // Shared with the completion callback, which may outlive a player dropped without Dispose.
  std::shared_ptr<bool> done_ = std::make_shared<bool>(false);
};

class TimelinePlayer : public IOrnPlayer {
 public:
  // The director starts playing; a missing director is a step done at once.
  static std::unique_ptr<TimelinePlayer> Create(eng::anim::TimelinePlayer* director);

  bool IsDone() override;
  void Dispose() override;

 private:
  eng::Ref<eng::anim::TimelinePlayer> player_;
};

// One line of speech in the talk window: writing, waiting for the tap, leaving.
class TextPlayer : public IOrnPlayer {
 public:
  static constexpr float textDisappearDuration = 0.225f;

  // Starts writing the line (`chara` may be null) and resets the next button.
  static std::unique_ptr<TextPlayer> Create(UIStoryTextPlayer* player, StoryNextButtonViewItem* nextButton,
                                            const std::optional<std::string>& text, IStoryCharacter* chara);
  ~TextPlayer() override;

  void OnCompleted();
  // Writing: shows the rest at once; written out: starts the leave; leaving: nothing.
  void Next();
  bool IsDone() override { return completed && *done_; }
  // The whole line is shown.
  bool IsPlayerComplete() const;
  // Kills the leave without completing it.
  void Dispose() override;

  const tw::Sequence& textDisappearSequence() const { return textDisappearSequence_; }

  bool completed = false;

 private:
  TextPlayer() = default;
  void Unsubscribe();

  tw::Sequence textDisappearSequence_;
  eng::Ref<UIStoryTextPlayer> m_Player;
  eng::Ref<StoryNextButtonViewItem> nextButton_;
  int completedToken_ = -1;
  std::shared_ptr<bool> done_ = std::make_shared<bool>(false);
};

// A child screen of the story screen; done once its node has been killed.
class UIPlayer : public IOrnPlayer {
 public:
  static std::unique_ptr<UIPlayer> Create(StoryTitlePresenter* presenter, const Orn::Title& title);
  static std::unique_ptr<UIPlayer> Create(StoryNarrationPresenter* presenter, StoryNextButtonViewItem* nextButton,
                                          const Orn::Narration& narration);
  // `node` is the presenter's node.
  UIPlayer(IStoryPresenter* presenter, IBehaviour* node);

  bool IsDone() override;
  bool IsCompleted();
  void Next();
  // Closes the screen.
  void Dispose() override;

 private:
  IStoryPresenter* uiPresenter_ = nullptr;
  NodeRef<IBehaviour> node_;
};

}  // namespace Vantor::Story
