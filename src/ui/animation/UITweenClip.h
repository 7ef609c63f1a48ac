#pragma once
// The base of named tween clips. A subclass puts its start values in Initialize and appends its tweens to the
// sequence handed to Play(sequence); onNext is raised once per play, before onComplete.

#include <cstdint>
#include <optional>
#include <string>

#include "core/korvet/MaskFlag.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Event.h"
#include "platform/tween/Tween.h"

namespace Vantor {

class UITweenClip : public eng::ComponentT<UITweenClip, eng::Behaviour> {
 public:
  enum class Flag : int32_t { None = 0, Next = 1 };

  // A word of Flag bits.
  using UITweenClipFlag = Korvet::MaskFlag<Flag>;

  UITweenClip() = default;
  UITweenClip(const UITweenClip& other);
  ~UITweenClip() override;

  const std::string& clipName() const { return m_ClipName; }
  bool playOnEnable() const { return m_PlayOnEnable; }
  eng::ui::Event<>& onNext() { return m_OnNext; }
  eng::ui::Event<>& onComplete() { return m_OnComplete; }

  virtual void Initialize() {}
  virtual void Play(tw::Sequence& sequence) { (void)sequence; }

  // (Re)starts the clip; a running play is killed without its events.
  void Play();
  // Raises onNext now, unless this play raised it already.
  void Next();
  // The end of the clip's sequence.
  void Complete();

  std::string m_ClipName;
  bool m_PlayOnEnable = false;
  eng::ui::Event<> m_OnNext;
  eng::ui::Event<> m_OnComplete;
  eng::Transient<std::optional<tw::Sequence>> sequence;
  eng::Transient<UITweenClipFlag> flag;

 protected:
  void OnEnabled() override;
  void OnDestroyed() override;

 private:
  void KillSequence();
};

}  // namespace Vantor
