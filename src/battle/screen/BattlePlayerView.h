#pragma once
// One player panel's view: the side's numbers, the deck with its card back, the special with its gauge,
// name, artwork and used look, and on the own panel the turn-end and speed buttons; on the opponent panel
// the opponent's remaining-time slider. Every part is optional.

#include <cstdint>
#include <memory>
#include <vector>

#include "assets/ManagedAtlasSprite.h"
#include "assets/ManagedMaterial.h"
#include "assets/ManagedPrefab.h"
#include "battle/direction/effects/FieldEffectParticle.h"
#include "battle/rules/BattleFieldStatusView.h"
#include "core/korvet/MaskFlag.h"
#include "core/korvet/nsGuageSlider.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/anim/ParticleSystem.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Text.h"
#include "platform/rx/Disposable.h"
#include "ui/events/UIEvent.h"
#include "ui/view/ViewBase.h"

namespace eng {
class PrefabRegistry;
}

namespace Vantor {

class BattleData;
class BattlePlayerModel;

enum class BattlePlayerViewFlag : uint32_t { None = 0, Used = 1 };

class BattlePlayerView : public eng::ComponentT<BattlePlayerView, ViewBase> {
 public:
  using Flag = BattlePlayerViewFlag;
  static constexpr const char* kSpecialTurnChangeParameter = "Turnchange";
  static constexpr const char* kSpecialDisableParameter = "Disable";
  static constexpr const char* kDeckCountBlinkParameter = "Blink";
  static constexpr const char* kSpecialIdleState = "Idle";

  void Setup(const std::shared_ptr<BattlePlayerModel>& model, const BattleData& battleData);

  void OnManaChanged(int32_t mana);
  void OnMaxManaChanged(int32_t maxMana);
  void OnReserveManaChanged(int32_t mana);
  void OnHandCountChanged(int32_t count);
  void OnCemeteryCountChanged(int32_t count);
  void OnDeckCountChanged(int32_t count);
  void OnHPChanged(int32_t /*hp*/) {}
  // Shows the special's name and artwork; the id already shown reloads nothing.
  void OnSpecialChanged(int32_t id);
  void SetSpecialUsed(bool used);
  void PlaySpecialReadyEffect();
  void PlayTurnStandEffect();
  void StopTurnStandEffect();
  // The tap burst; the glow stops.
  void PlayTurnEndEffect();

  // Bound to the asset's buttons.
  void OnPressCemetery() { m_OnPressCemetery.Invoke(); }
  void OnPressAvatar() { m_OnPressAvatar.Invoke(); }
  void OnPressTurnEnd() { m_OnPressTurnEnd.Invoke(); }
  // Flips the local copy of the fast combat setting (unsaved), its label and the time scale.
  void OnPressSpeed();

  bool IsUsedSpecial() const { return usedSpecial; }
  // The card back's slot under m_DeckCardAnchor, made on first use.
  ManagedPrefab<>& cardBack();

  float sliderDuration = 0.4f;
  float sliderMaxValue = 1.0f;
  float sliderMinValue = 0.0f;
  eng::Ref<eng::ui::Text> manaText;
  eng::Ref<eng::ui::Text> maxManaText;
  eng::Ref<eng::ui::Text> handCountText;
  eng::Ref<eng::ui::Text> deckCountText;
  eng::Ref<eng::ui::Text> cemeteryCountText;
  int32_t m_DeckCountBlinkNum = 0;
  eng::Ref<eng::anim::Animator> m_DeckCountAnimator;
  eng::Ref<eng::ui::Button> cemetoryButton;
  eng::Ref<eng::Transform> m_HandViewAnchor;
  eng::Ref<eng::Transform> m_DeckViewAnchor;
  eng::Ref<eng::Transform> m_DeckCardAnchor;
  std::vector<eng::Ref<eng::Transform>> m_CemeteryAnchors;
  eng::Ref<eng::Transform> m_TurnEndAnchor;
  eng::Ref<eng::Transform> m_ManaDisplayAnchor;
  eng::Ref<BattleManaGauge> manaGauge;
  eng::Ref<Korvet::nsGuageSlider> m_SpecialSlider;
  eng::Ref<eng::Transform> m_SpecialArea;
  eng::Ref<eng::ui::Text> m_SpecialName;
  ManagedAtlasSprite m_SpecialImage;
  ManagedAtlasSprite m_SpecialGlayImage;
  ManagedMaterial m_SpecialMaterial;
  eng::Ref<eng::ui::Button> m_SpecialButton;
  eng::Ref<eng::anim::Animator> m_SpecialAnimator;
  eng::Ref<eng::anim::ParticleSystem> m_SpecialParticleSystem;
  eng::Ref<eng::ui::Button> m_TurnEndButton;
  eng::Ref<FieldEffectParticle> m_TurnEndStandEffect;
  eng::Ref<FieldEffectParticle> m_TurnEndTapEffect;
  eng::Ref<eng::Transform> m_ManaMaskAnchor;
  eng::Ref<eng::ui::Slider> m_OpponentSlider;
  UIEvent::OnPressDecide m_OnPressCemetery;
  UIEvent::OnPressDecide m_OnPressAvatar;
  UIEvent::OnPressDecide m_OnPressTurnEnd;
  UIEvent::OnPressDecide m_OnPressSpeed;
  eng::Ref<eng::ui::Text> m_TextSpeed;
  bool usedSpecial = false;
  int32_t specialId = 0;
  Korvet::MaskFlag<Flag> flag;

 protected:
  void OnLatePass() override;
  void OnDestroyed() override;

 private:
  void ShowSpeed(bool fast);

  eng::Transient<std::unique_ptr<ManagedPrefab<>>> m_cardBack;
  eng::Transient<rx::CompositeDisposable> m_ModelBindings;
};

// "battle_uiplayer" and "battle_uiplayeropponent" under the UI asset path.
void RegisterBattlePlayerLayouts(eng::PrefabRegistry& registry);

}  // namespace Vantor
