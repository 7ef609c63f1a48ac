#pragma once
// What a story scene shows besides its screens: the background picture, the speaking characters, their
// talk effects and bubbles, and the background stage. Each is a node owning a template handle (made on
// first use) whose instance it works on once loaded; before that, or after a failed load, an operation
// does nothing and a step it returns is done at once.

#include <memory>
#include <string>

#include "assets/ManagedPrefab.h"
#include "core/tree/NUIBehaviour.h"
#include "features/story/orn/OrnAction.h"
#include "features/story/scene/IStoryCharacter.h"
#include "features/story/scene/StoryScenePlayers.h"
#include "platform/engine/anim/TimelinePlayer.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Camera.h"
#include "platform/engine/ui/Image.h"
#include "platform/tween/Tween.h"

namespace kit::skel {
class SkeletonGraphic;
}

namespace Vantor {

class ManagedSkeleton;

// ---- components carried by the templates

class StoryTalkBackGroundViewItem : public eng::ComponentT<StoryTalkBackGroundViewItem, eng::Behaviour> {
 public:
  eng::Ref<eng::ui::Image> m_Image;
  eng::Ref<eng::anim::TimelinePlayer> m_Timeline;
};

class StoryTalkCharacterViewItem : public eng::ComponentT<StoryTalkCharacterViewItem, eng::Behaviour> {
 public:
  // Searched among the children when unset.
  kit::skel::SkeletonGraphic* skeletonGraphic();

  eng::Ref<kit::skel::SkeletonGraphic> m_SkeletonGraphic;
  std::shared_ptr<ManagedSkeleton> m_ManagedSkeleton;
};

class StoryTalkEffect : public eng::ComponentT<StoryTalkEffect, eng::Behaviour> {
 public:
  // Every particle system below, inactive ones too, is switched on and played.
  void Play();
  float duration() const { return m_Duration; }
  bool loop() const { return m_Loop; }

  float m_Duration = 0.5f;
  bool m_Loop = false;
};

class StoryBgView : public eng::ComponentT<StoryBgView, eng::Behaviour> {
 public:
  eng::Ref<eng::Camera> m_Camera;
  eng::Ref<eng::Transform> m_BgLayer;
  eng::Ref<eng::ui::Image> m_BgFilter;
  eng::Ref<eng::Transform> m_CharacterAnchor;
  eng::Ref<eng::Transform> m_EffectLayer;
};

// ---- scene nodes

class OrnObject : public NUIBehaviour {
 public:
  OrnObject(IBehaviour* parent, eng::Transform* transform) : NUIBehaviour(parent, transform) {}
};

class BackGround : public OrnObject {
 public:
  // Loads the template at `assetPath`; the loaded picture starts invisible (1, 1, 1, 0).
  BackGround(IBehaviour* parent, eng::Transform* transform, const std::string& assetPath);

  std::unique_ptr<Story::SequencePlayer> CreateColorFadeSequence(const Orn::BackGroundColorFade& fade);
  std::unique_ptr<Story::TimelinePlayer> CreateTimelinePlayer();

  ManagedPrefab<StoryTalkBackGroundViewItem>& backGroundPrefab();
  // The loaded instance's view item, else null.
  StoryTalkBackGroundViewItem* item() const;

 private:
  std::unique_ptr<ManagedPrefab<StoryTalkBackGroundViewItem>> m_BackGroundPrefab;
};

class Bubble : public OrnObject {
 public:
  Bubble(IBehaviour* parent, eng::Transform* transform, const std::string& name);
  ManagedPrefab<>& bubblePrefab();

 private:
  std::unique_ptr<ManagedPrefab<>> m_BubblePrefab;
};

class Effect : public OrnObject {
 public:
  // Loads the effect of `name` (its id); the loaded instance is switched off.
  Effect(IBehaviour* parent, eng::Transform* transform, const std::string& name);

  void Play();
  void Stop();
  bool IsLoop() const;
  // A one-shot step: on for the effect's duration; killing the step switches it off.
  std::unique_ptr<Story::SequencePlayer> CreateSequence();

  ManagedPrefab<StoryTalkEffect>& talkEffectPrefab();
  StoryTalkEffect* talkEffect() const;

  float dummy = 0;

 private:
  std::unique_ptr<ManagedPrefab<StoryTalkEffect>> m_TalkEffectPrefab;
};

class Character : public OrnObject, public IStoryCharacter {
 public:
  Character(IBehaviour* parent, eng::Transform* transform, const std::string& assetName);

  std::unique_ptr<Story::SequencePlayer> CreateMoveSequence(const Orn::CharacterMove& move);
  std::unique_ptr<Story::SequencePlayer> CreateSerifSequence(const Orn::CharacterSerif& serif);
  void SetDir(Orn::CharaDir dir);
  tw::Sequence BuildAnimation(Orn::CharaAnimation animation, tw::Sequence sequence);
  void BuildAnimation(tw::Sequence& sequence, Orn::CharaAnimation animation) override;
  static eng::Color GetColor(Orn::CharaColor color);
  void SetColor(eng::Color color);
  // Remembers the effect (not owned) and plays it.
  void PlayEffect(Effect* effect);
  // Stops the remembered effect; the reference stays.
  void StopEffect();

  ManagedPrefab<>& characterPrefab();
  eng::SceneObject* instance() const;
  // The first image among the instance's children, else null.
  eng::ui::Image* image() const;
  Effect* effect() const { return m_Effect.get(); }

  float dummy = 0;

 private:
  std::unique_ptr<ManagedPrefab<>> m_CharacterPrefab;
  NodeRef<Effect> m_Effect;
};

// The story background stage: state 0 loads "itemstorybgbase", then it stays in state 1.
class StoryBgController : public NUIBehaviour {
 public:
  StoryBgController(IBehaviour* parent, eng::Transform* transform) : NUIBehaviour(parent, transform) {}

  void OnUpdateState() override;
  ManagedPrefab<StoryBgView>& storyBgView();
  StoryBgView* view() const;

 private:
  std::unique_ptr<ManagedPrefab<StoryBgView>> m_StoryBgView;
};

namespace Story {

// A map object the map camera can focus, with the camera size to use.
class CameraTarget : public eng::ComponentT<CameraTarget, eng::Behaviour> {
 public:
  float size() const { return m_Size; }
  void set_size(float value) { m_Size = value; }
  bool autoLayout() const { return m_AutoLayout; }

  float m_Size = 3.0f;
  bool m_AutoLayout = false;
};

}  // namespace Story

}  // namespace Vantor
