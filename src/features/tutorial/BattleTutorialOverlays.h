#pragma once
// The screens tutorial commands open over the battle: the description panel with its pages and progress
// marks, the explanations with their highlight masks, the message box, the two manual pages and the guide
// character's speech, each closing on its button; the hand cursor that acts a navigation out; and the guide
// menu's tutorial battle replay screen. Their views come from the local tutorial assets.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/screen/BattleOverlayPresenters.h"
#include "core/korvet/MaskFlag.h"
#include "features/tutorial/TutorialBattleCommand.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tween.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/view/AnimatorView.h"
#include "ui/view/ViewBase.h"

namespace eng {
class PrefabRegistry;
}

namespace Vantor {

class BattleCommandViewManager;

// True for an empty text or one of white space only.
bool IsBlankText(const std::string& text);

// The common button of the overlays.
class BattleTutorialButtonView : public eng::ComponentT<BattleTutorialButtonView, AnimatorView> {
 public:
  virtual void OnPressDecide() { m_OnPressDecide.Invoke(); }
  eng::ui::Event<> m_OnPressDecide;
};

class BattleTutorialDescriptionView : public eng::ComponentT<BattleTutorialDescriptionView, BattleTutorialButtonView> {
 public:
  void Setup(const TutorialBattleDescriptionCommand& command);
  // The next page while pages remain; else the decide event.
  void OnPressDecide() override;
  // Shows the next content with the one before it; false (nothing changes) after the last.
  bool NextContent();

  eng::Ref<eng::ui::Text> m_Title;
  std::vector<eng::Ref<eng::ui::Image>> m_ProgressImages;
  eng::Ref<eng::ui::Text> m_ContentsTitle;
  std::vector<eng::Ref<eng::SceneObject>> m_Contents;
  eng::Ref<eng::ui::Text> m_ContentsDescription;
  eng::Ref<eng::ui::Text> m_NextBtnText;
  std::vector<std::string> messageList;
  int32_t messageIndex = 0;
  int32_t contentIndex = 0;
};

class BattleTutorialExplanationView : public eng::ComponentT<BattleTutorialExplanationView, BattleTutorialButtonView> {
 public:
  void Setup(const TutorialBattleExplanationCommand& command);

  eng::Ref<eng::ui::Text> m_Description;
  eng::Ref<eng::Transform> m_Anchor;
  eng::Ref<eng::SceneObject> m_Focus;
  eng::Ref<eng::Transform> m_PlayerMask;
  eng::Ref<eng::Transform> m_OpponentMask;
  eng::Ref<eng::Transform> m_ManaMask;
  std::vector<eng::Ref<eng::Transform>> m_TileMask;
};

class BattleTutorialMessageView : public eng::ComponentT<BattleTutorialMessageView, BattleTutorialButtonView> {
 public:
  eng::Ref<eng::ui::Text> m_Message;
};

// Both manual pages: the animator's bool "item{n}" brings up page n.
class BattleTutorialManualView : public eng::ComponentT<BattleTutorialManualView, BattleTutorialButtonView> {
 public:
  void Setup(int32_t prefabNo);
  eng::Ref<eng::anim::Animator> m_ManualAnimator;
};

class BattleTutorialCharacterSpeakView
    : public eng::ComponentT<BattleTutorialCharacterSpeakView, BattleTutorialButtonView> {
 public:
  void Setup(const TutorialBattleCharacterSpeakCommand& command);
  eng::Ref<eng::ui::Text> m_Description;
  eng::Ref<eng::Transform> m_Anchor;
  eng::Ref<eng::ui::Text> m_BtnText;
};

// One button overlay over its view and its typed command: opened by Setup, closed (forced) by its button.
template <class View, class Command>
class BattleTutorialOverlayPresenter : public UIPresenter<View> {
 public:
  using UIPresenter<View>::UIPresenter;

  BattleCommandViewManager* manager = nullptr;
  std::optional<Command> command;

 protected:
  void Keep(BattleCommandViewManager* owner, const Command& typed) {
    manager = owner;
    command = typed;
  }
  void LoadAndOpen(const std::string& asset);
  // Plays the command's voice and closes on the decide event; `onDecide` may keep the overlay open.
  void Listen(View& view, const std::string& voice, std::function<bool(View&)> onDecide = {});
};

class BattleTutorialDescriptionPresenter
    : public BattleTutorialOverlayPresenter<BattleTutorialDescriptionView, TutorialBattleDescriptionCommand> {
 public:
  using BattleTutorialOverlayPresenter::BattleTutorialOverlayPresenter;
  // The view asset of a description type and progress.
  static std::string PrefabName(DescriptionType type, int32_t progress);
  // A progress of 1 closes (and kills) the panel at once: it is never shown.
  void Setup(BattleCommandViewManager* owner, const TutorialBattleDescriptionCommand& typed);
  void OnLoaded(BattleTutorialDescriptionView& view) override;
};

class BattleTutorialExplanationPresenter
    : public BattleTutorialOverlayPresenter<BattleTutorialExplanationView, TutorialBattleExplanationCommand> {
 public:
  static const std::map<ExplanationType, std::string>& prefabNames();
  using BattleTutorialOverlayPresenter::BattleTutorialOverlayPresenter;
  void Setup(BattleCommandViewManager* owner, const TutorialBattleExplanationCommand& typed);
  void OnLoaded(BattleTutorialExplanationView& view) override;
};

class BattleTutorialMessagePresenter
    : public BattleTutorialOverlayPresenter<BattleTutorialMessageView, TutorialBattleMessageCommand> {
 public:
  static constexpr const char* kViewAsset = "uitutorial_battlemessage";
  using BattleTutorialOverlayPresenter::BattleTutorialOverlayPresenter;
  void Setup(BattleCommandViewManager* owner, const TutorialBattleMessageCommand& typed);
  void OnLoaded(BattleTutorialMessageView& view) override;
};

class BattleTutorialManualPresenter
    : public BattleTutorialOverlayPresenter<BattleTutorialManualView, TutorialBattleManualCommand> {
 public:
  static constexpr const char* kViewAsset = "uitutorial_setsubject_manualset";
  using BattleTutorialOverlayPresenter::BattleTutorialOverlayPresenter;
  void Setup(BattleCommandViewManager* owner, const TutorialBattleManualCommand& typed);
  void OnLoaded(BattleTutorialManualView& view) override;
};

class BattleTutorialManualMiniPresenter
    : public BattleTutorialOverlayPresenter<BattleTutorialManualView, TutorialBattleManualMiniCommand> {
 public:
  static constexpr const char* kViewAsset = "uitutorial_setsubject_manualsetmini";
  using BattleTutorialOverlayPresenter::BattleTutorialOverlayPresenter;
  void Setup(BattleCommandViewManager* owner, const TutorialBattleManualMiniCommand& typed);
  void OnLoaded(BattleTutorialManualView& view) override;
};

class BattleTutorialCharacterSpeakPresenter
    : public BattleTutorialOverlayPresenter<BattleTutorialCharacterSpeakView, TutorialBattleCharacterSpeakCommand> {
 public:
  static constexpr const char* kViewAsset = "uitutorial_battlecharacterspeak";
  using BattleTutorialOverlayPresenter::BattleTutorialOverlayPresenter;
  void Setup(BattleCommandViewManager* owner, const TutorialBattleCharacterSpeakCommand& typed);
  void OnLoaded(BattleTutorialCharacterSpeakView& view) override;
};

// The hand cursor ("uitutorial_hand"): one view for the battle, reused by every navigation.
class BattleTutorialNavigationView : public eng::ComponentT<BattleTutorialNavigationView, ViewBase> {
 public:
  static constexpr const char* kViewAsset = "uitutorial_hand";
  static constexpr float kMoveDuration = 2.0f;

  BattleTutorialNavigationView();
  BattleTutorialNavigationView(const BattleTutorialNavigationView& other);
  ~BattleTutorialNavigationView() override;

  // Keeps both and stops.
  void Setup(BattleCommandViewManager* owner, std::shared_ptr<const TutorialBattleNavigationCommand> navigation);
  // Kills the move tween and hides.
  void Stop();
  // Acts the kept navigation out (nothing without one) and plays its voice.
  void Play();
  void PlayTap(eng::Vector3 position);
  void PlayMove(eng::Vector3 start, eng::Vector3 end);
  void OnBehaviourDestroy() override;

  eng::Vector3 actionPosition() const { return m_ActionPosition; }
  const tw::Sequence& moveSequence() const { return sequence; }

  int32_t animeTapTriggerId = eng::anim::Animator::StringToHash("Tap");
  int32_t animeMoveTriggerId = eng::anim::Animator::StringToHash("Move");
  eng::Ref<eng::anim::Animator> m_Animator;
  tw::Sequence sequence;
  BattleCommandViewManager* manager = nullptr;
  std::shared_ptr<const TutorialBattleNavigationCommand> command;
  eng::Vector3 m_ActionPosition{0, 0, 0};
};

// The short reaction popup of the tutorial battle.
class BattleTutorialReactionPresenter : public UIPresenter<BattleTutorialReactionView> {
 public:
  using UIPresenter::UIPresenter;
  // The reaction command (its voice, empty or blank: none, is spoken once the popup stands) and where the
  // popup stands.
  void Setup(BattleCommandViewManager* commandViews, const TutorialBattleReactionCommand& reaction, eng::Vector3 at);
  void OnLoaded(BattleTutorialReactionView& view) override;

  BattleCommandViewManager* manager = nullptr;
  // The record as given, with the command it was read from.
  std::shared_ptr<const TutorialBattleReactionCommand> command;
  eng::Vector3 position{0, 0, 0};
};

// The guide menu's tutorial battle replays (Menu_Guide_TutorialBattle): a button per battle.
class GuideTutorialBattleView : public eng::ComponentT<GuideTutorialBattleView, AnimatorView> {
 public:
  static constexpr const char* kViewAsset = "UIMenu_Guide_TutoBattle";
  void Setup() {}
  void OnPressTutorialBattle(int32_t tutorialId) { m_OnTutorialBattle.Invoke(tutorialId); }
  void OnPressClose() { m_OnPressClose.Invoke(); }
  eng::ui::Event<int32_t>& onTutorialBattle() { return m_OnTutorialBattle; }

  eng::ui::Event<int32_t> m_OnTutorialBattle;
  eng::ui::Event<> m_OnPressClose;
};

class GuideTutorialBattlePresenter : public UIPresenter<GuideTutorialBattleView> {
 public:
  enum class Flag : uint32_t { OnLoad = 1 << 0 };
  using GuideTutorialBattlePresenterFlag = Korvet::MaskFlag<Flag>;

  using UIPresenter::UIPresenter;
  void Setup();
  void OnLoaded(GuideTutorialBattleView& view) override;
  void OnUpdateSelect(SubState& state) override;
  // Stores the replay's caches and changes to the tutorial battle.
  void OnTutorialBattle(int32_t battleIndex);
  eng::ui::Event<>& onGuideTutorialBattle() { return m_OnGuideTutorialBattle; }

  GuideTutorialBattlePresenterFlag flag;
  eng::ui::Event<> m_OnGuideTutorialBattle;
};

// The overlay rows of the screen factory and their view templates.
void RegisterBattleTutorialScreens();
void RegisterBattleTutorialLayouts(eng::PrefabRegistry& registry);

}  // namespace Vantor
