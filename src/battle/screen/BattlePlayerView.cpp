/*
 * Draws one side's panel and builds its layout in code. Setup gives the panel its starting look
 * and subscribes handlers to the model, so changes to the bound numbers reach the texts, the mana
 * gauge and the deck animator without passing through the presenter. The special's look is shared
 * by OnSpecialChanged, which loads its art, and SetSpecialUsed, which marks it spent; they meet in
 * usedSpecial. BuildPanelView creates the objects and fills the references that the view's methods
 * use. The two panels hold different parts, so those methods test a reference before using it.
 */
#include "battle/screen/BattlePlayerView.h"

#include <string>

#include "assets/PathUtility.h"
#include "battle/flow/BattleHost.h"
#include "battle/rules/BattleData.h"
#include "battle/screen/BattlePlayerModel.h"
#include "core/app/Core.h"
#include "core/app/VM.h"
#include "core/korvet/nsCircleOutline.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "data/player/PlayerLocalDataManager.h"
#include "platform/engine/anim/AnimationClip.h"
#include "platform/engine/anim/AnimatorController.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "ui/layouts/WidgetLayouts.h"

namespace Vantor {

namespace {

constexpr float kFastCombatTimeScale = 1.5f;

PlayerLocalData::SystemConfig* PanelSystemConfig() {
  // Core is asked whether it is enabled before its VM is fetched. The result is null when the
  // core, the VM, the player data or the config is absent, and callers must check it.
  VM* vm = Core::IsEnable() ? Core::vm() : nullptr;
  return vm && vm->playerLocalData ? vm->playerLocalData->m_SystemConfig.get() : nullptr;
}

void ShowPanelNumber(const eng::Ref<eng::ui::Text>& text, int32_t value) {
  // A panel without this text simply shows no number.
  if (eng::ui::Text* t = text.get()) t->SetText(std::to_string(value));
}

template <class T>
void SetPanelPartActive(const eng::Ref<T>& part, bool on) {
  // Lets shared code name a part that one panel lacks, such as the turn-end button on the
  // opponent's panel.
  if (T* p = part.get()) p->sceneObject().SetActive(on);
}

}  // namespace

ManagedPrefab<>& BattlePlayerView::cardBack() {
  // Created on first use rather than with the view, because the deck card anchor has to be filled
  // in by then. The anchor read at that moment is the one the prefab keeps.
  if (!*m_cardBack) *m_cardBack = std::make_unique<ManagedPrefab<>>(this, false, m_DeckCardAnchor.get());
  return **m_cardBack;
}

void BattlePlayerView::Setup(const std::shared_ptr<BattlePlayerModel>& model, const BattleData& battleData) {
  const auto master = MasterDataManager::MasterDataSet();
  auto sleeve = master ? master->GetSleeve(battleData.roomPlayer().SleeveId) : nullptr;
  // A sleeve ID with no master row falls back to sleeve 1. If that is missing too, or there is no
  // master data, no card back is loaded.
  if (!sleeve && master) sleeve = master->GetSleeve(1);
  if (sleeve && m_DeckCardAnchor) cardBack().LoadAsync(*this, PathUtility::GetUIPrefabSleevePath(sleeve->asset_id), nullptr);

  // Both parts start hidden: the turn-end button waits for the presenter's request, and the
  // special area for the first OnSpecialChanged with a new ID.
  SetPanelPartActive(m_TurnEndButton, false);
  SetPanelPartActive(m_SpecialArea, false);
  if (eng::ui::Text* name = m_SpecialName.get()) name->SetText("-");

  VM* vm = Core::IsEnable() ? Core::vm() : nullptr;
  // The cemetery button is taken away in a tutorial battle, except in a free tutorial battle,
  // where it stays.
  if (BattleHost().IsTutorialRunning(vm) && !BattleHost().IsFreeTutorialBattle(vm)) SetPanelPartActive(cemetoryButton, false);

  if (Korvet::nsGuageSlider* gauge = m_SpecialSlider.get()) {
    gauge->Setup();
    gauge->SetMaxValue(sliderMaxValue);
    gauge->SetMinValue(sliderMinValue);
    gauge->SetValue(0);
  }

  if (model) {
    // These four are drawn directly, so they are right before a subscription delivers its first
    // value.
    OnManaChanged(model->mana.Value());
    OnHandCountChanged(model->handCount.Value());
    OnDeckCountChanged(model->deckCount.Value());
    OnCemeteryCountChanged(model->cemeteryCount.Value());
    // A second Setup must not leave the old model driving this view. The composite is also
    // replaced, not just emptied: in Rx a disposed composite disposes whatever is added to it
    // later, which would end the new bindings at once.
    m_ModelBindings->Dispose();
    *m_ModelBindings = rx::CompositeDisposable();
    // The model is shared and can outlive the view, so the handlers hold an engine reference and
    // check it on each value instead of capturing `this`.
    eng::Ref<BattlePlayerView> target(this);
    // Pairs one stream with one member handler and stores the subscription in the composite, so
    // that a single Dispose ends them all.
    auto bind = [&](rx::ReactiveProperty<int32_t>& stream, void (BattlePlayerView::*handler)(int32_t)) {
      m_ModelBindings->Add(stream.AsObservable().Subscribe([target, handler](int32_t value) {
        if (BattlePlayerView* v = target.get()) (v->*handler)(value);
      }));
    };
    bind(model->hp, &BattlePlayerView::OnHPChanged);
    bind(model->mana, &BattlePlayerView::OnManaChanged);
    bind(model->maxMana, &BattlePlayerView::OnMaxManaChanged);
    bind(model->reserveMana, &BattlePlayerView::OnReserveManaChanged);
    bind(model->handCount, &BattlePlayerView::OnHandCountChanged);
    bind(model->deckCount, &BattlePlayerView::OnDeckCountChanged);
    bind(model->cemeteryCount, &BattlePlayerView::OnCemeteryCountChanged);
  }

  const PlayerLocalData::SystemConfig* config = PanelSystemConfig();
  // Sets the label alone, with a missing config shown as normal speed; the time scale is changed
  // in OnPressSpeed.
  ShowSpeed(config && config->combatSpeed);
}

void BattlePlayerView::OnDestroyed() {
  // The subscriptions end before the base class tears down, so a model change during teardown no
  // longer reaches the handlers.
  m_ModelBindings->Dispose();
  ViewBase::OnDestroyed();
}

void BattlePlayerView::OnManaChanged(int32_t mana) {
  ShowPanelNumber(manaText, mana);
  if (BattleManaGauge* gauge = manaGauge.get()) gauge->SetMana(mana);
}

void BattlePlayerView::OnMaxManaChanged(int32_t maxMana) {
  ShowPanelNumber(maxManaText, maxMana);
  if (BattleManaGauge* gauge = manaGauge.get()) gauge->SetMaxMana(maxMana);
}

void BattlePlayerView::OnReserveManaChanged(int32_t mana) {
  BattleManaGauge* gauge = manaGauge.get();
  // Zero means that no cost is being weighed and clears the preview; another value, say 3, is
  // previewed on the gauge as that much mana.
  if (!gauge) return;
  if (mana != 0)
    gauge->UseManaPreview(mana);
  else
    gauge->CancelManaPreview();
}

void BattlePlayerView::OnHandCountChanged(int32_t count) { ShowPanelNumber(handCountText, count); }

void BattlePlayerView::OnCemeteryCountChanged(int32_t count) { ShowPanelNumber(cemeteryCountText, count); }

void BattlePlayerView::OnDeckCountChanged(int32_t count) {
  // Without the count text the animator is not touched either, so the number and its blinking go
  // together.
  if (!deckCountText) return;
  ShowPanelNumber(deckCountText, count);
  // The limit itself counts as low: with the built layout's 5, a deck of 6 is steady and a deck of
  // 5 blinks. The value is set on each change, so a deck that grows past the limit stops blinking.
  if (eng::anim::Animator* animator = m_DeckCountAnimator.get())
    animator->SetBool(kDeckCountBlinkParameter, count <= m_DeckCountBlinkNum);
}

void BattlePlayerView::OnSpecialChanged(int32_t id) {
  // The same ID again returns early, which spares reloading the art when the presenter reports an
  // unchanged special.
  if (id == specialId) return;
  specialId = id;
  const auto master = MasterDataManager::MasterDataSet();
  const auto special = master ? master->GetSpecial(id) : nullptr;
  // An ID without a master row uses asset 0. The area is still shown then, and the name keeps the
  // text it had.
  const int32_t assetId = special ? special->asset_id : 0;
  SetPanelPartActive(m_SpecialArea, true);
  if (eng::ui::Text* name = m_SpecialName.get(); name && special) name->SetText(special->name.value_or(""));
  const std::string sprite = PathUtility::GetUIPrefabSpecialBgSpriteName(assetId);
  // The normal and the grey image take the same sprite; an entry whose image is not set is
  // skipped.
  for (ManagedAtlasSprite* image : {&m_SpecialImage, &m_SpecialGlayImage})
    if (image->m_Image) image->LoadAsync(*this, PathUtility::UIAtlasBattlePath, sprite, true);
  // A used special is drawn without its material, so none is loaded for it.
  if (!usedSpecial && m_SpecialMaterial.m_Image)
    m_SpecialMaterial.LoadAsync(*this, PathUtility::GetUIPrefabSpecialBgMaterialName(assetId), true);
}

void BattlePlayerView::SetSpecialUsed(bool used) {
  usedSpecial = used;
  if (eng::ui::Button* button = m_SpecialButton.get()) {
    Korvet::nsCircleOutline* outline =
        m_SpecialName ? m_SpecialName->sceneObject().GetComponent<Korvet::nsCircleOutline>() : nullptr;
    if (outline) outline->SetEnabled(!used);
    if (used) {
      eng::ui::ColorBlock colors = button->colors;
      // The block is copied, changed and written back. Giving the normal state the disabled colour
      // makes the button look spent while it still takes presses, because the button itself is not
      // disabled.
      colors.normalColor = colors.disabledColor;
      button->colors = colors;
    }
  }
  if (eng::ui::Image* image = m_SpecialMaterial.image()) {
    const auto material = m_SpecialMaterial.material();
    // The image gets a bare pointer, or null for the plain look once used. As the field is
    // assigned directly, the image then has to be told that its material changed.
    image->material = used ? nullptr : material.get();
    image->SetMaterialDirty();
  }
  if (eng::anim::Animator* animator = m_SpecialAnimator.get()) {
    // Using the special just raises a flag here; OnLatePass carries it to the animator's Disable
    // parameter.
    if (used)
      flag.AddFlag(Flag::Used);
    else
      animator->Play(kSpecialIdleState);
  }
}

void BattlePlayerView::PlaySpecialReadyEffect() {
  // The Ready state can be entered from any state, Disable included, so triggering it for a used
  // special would break into the spent look.
  if (eng::anim::Animator* animator = m_SpecialAnimator.get(); animator && !usedSpecial)
    animator->SetTrigger(kSpecialTurnChangeParameter);
}

void BattlePlayerView::PlayTurnStandEffect() {
  if (FieldEffectParticle* glow = m_TurnEndStandEffect.get()) glow->Play();
}

void BattlePlayerView::StopTurnStandEffect() {
  if (FieldEffectParticle* glow = m_TurnEndStandEffect.get()) glow->Stop();
}

void BattlePlayerView::PlayTurnEndEffect() {
  if (FieldEffectParticle* tap = m_TurnEndTapEffect.get()) tap->Play();
  // The presenter starts the glow on entering its NothingCanDo state, so once stopped here it
  // stays off until that state is entered anew.
  StopTurnStandEffect();
}

void BattlePlayerView::OnPressSpeed() {
  // Listeners run before the setting is flipped, so one that reads the config still sees the old
  // speed. They are called even when there is no config to change.
  m_OnPressSpeed.Invoke();
  PlayerLocalData::SystemConfig* config = PanelSystemConfig();
  if (!config) return;
  config->combatSpeed = !config->combatSpeed;
  ShowSpeed(config->combatSpeed);
  eng::Time::SetTimeScale(config->combatSpeed ? kFastCombatTimeScale : 1.0f);
}

void BattlePlayerView::ShowSpeed(bool fast) {
  if (eng::ui::Text* label = m_TextSpeed.get()) label->SetText(fast ? "x2" : "x1");
}

void BattlePlayerView::OnLatePass() {
  ViewBase::OnLatePass();
  // Written on each late pass, so the parameter keeps following the flag whatever state the
  // animator was put into.
  if (eng::anim::Animator* animator = m_SpecialAnimator.get())
    animator->SetBool(kSpecialDisableParameter, flag.HasFlag(Flag::Used));
}

// ---- the stand-in assets

namespace {

using eng::anim::AnimationClip;
using eng::anim::AnimatorConditionMode;
using eng::anim::AnimatorControllerParameterType;

// The special button: Idle, a one-shot Ready on "Turnchange", and Disable held while "Disable" is on.
std::shared_ptr<eng::anim::AnimatorController> PanelSpecialAnimator() {
  auto controller = eng::anim::AnimatorController::Create("BattlePlayerSpecial");
  controller->AddParameter(BattlePlayerView::kSpecialTurnChangeParameter, AnimatorControllerParameterType::Trigger);
  controller->AddParameter(BattlePlayerView::kSpecialDisableParameter, AnimatorControllerParameterType::Bool);
  auto& layer = controller->baseLayer();
  layer.AddState(BattlePlayerView::kSpecialIdleState, AnimationClip::Create("SpecialIdle", 1.0f, true));
  layer.AddState("Ready", AnimationClip::Create("SpecialReady", 0.5f));
  layer.AddState("Disable", AnimationClip::Create("SpecialDisable", 1.0f, true));
  layer.defaultState = BattlePlayerView::kSpecialIdleState;
  // The Disable parameter stays on, so the condition holds on each evaluation. Without this
  // setting the state would keep re-entering itself and its clip would never get past the start.
  layer.AddAnyStateTransition("Disable").When(AnimatorConditionMode::If, BattlePlayerView::kSpecialDisableParameter).canTransitionToSelf =
      false;
  layer.AddAnyStateTransition("Ready").When(AnimatorConditionMode::If, BattlePlayerView::kSpecialTurnChangeParameter);
  // Exit time 1 is the end of the clip, so Ready plays its half second once and returns to Idle
  // with no further condition.
  layer.AddTransition("Ready", BattlePlayerView::kSpecialIdleState).ExitTime(1.0f);
  return controller;
}

std::shared_ptr<eng::anim::AnimatorController> PanelDeckAnimator() {
  auto controller = eng::anim::AnimatorController::Create("BattlePlayerDeck");
  controller->AddParameter(BattlePlayerView::kDeckCountBlinkParameter, AnimatorControllerParameterType::Bool);
  auto& layer = controller->baseLayer();
  layer.AddState("Normal", AnimationClip::Create("DeckNormal", 1.0f, true));
  auto blink = AnimationClip::Create("DeckBlink", 0.6f, true);
  // Alpha falls from 1 to 0.3 over 0.6 seconds and the clip loops, so the number fades and then
  // jumps back to full.
  blink->SetCurve("", eng::anim::AnimatedProperty::ColorA, eng::anim::AnimationCurve::Linear(0, 1, 0.6f, 0.3f));
  layer.AddState("Blink", blink);
  // The two transitions test the same parameter in opposite senses, so the state follows it both
  // ways and one SetBool is enough to start or stop the blinking.
  layer.AddTransition("Normal", "Blink").When(AnimatorConditionMode::If, BattlePlayerView::kDeckCountBlinkParameter);
  layer.AddTransition("Blink", "Normal").When(AnimatorConditionMode::IfNot, BattlePlayerView::kDeckCountBlinkParameter);
  return controller;
}

// The panels cover the whole canvas and keep to their band: the opponent's along the top (under the HUD's
// own buttons at the top right), the own one along the bottom, below its hand. Buttons are dark, so their
// white counts and the stand-in names of missing art read on them.
constexpr eng::Color kPanelButtonColour{0.16f, 0.2f, 0.3f, 1.0f};

// Shorthands for adding parts to one panel. It holds the view by reference and binds buttons to
// it, so it is meant to live no longer than the BuildPanelView call that makes it.
struct PanelBuilder {
  eng::PrefabNode root;
  BattlePlayerView& view;

  eng::PrefabNode Node(const eng::PrefabNode& parent, const char* name, eng::Anchor anchor, eng::Vector2 position,
                       eng::Vector2 size) const {
    eng::PrefabNode node = parent.Child(name);
    node.Rect(anchor, position, size);
    return node;
  }
  eng::Transform* Anchor(const char* name, eng::Anchor anchor, eng::Vector2 position = {0, 0},
                         eng::Vector2 size = {0, 0}) const {
    // The node handle is a temporary that ends with this statement; the returned pointer is to the
    // transform in the panel's tree.
    return &Node(root, name, anchor, position, size).transform();
  }
  eng::ui::Text* Text(const eng::PrefabNode& parent, const char* name, eng::Anchor anchor, eng::Vector2 position,
                      eng::Vector2 size = {80, 36}, int fontSize = 26) const {
    auto& text = layouts::OutlinedLabel(Node(parent, name, anchor, position, size));
    text.SetFontSize(fontSize);
    return &text;
  }
  // A fixed caption naming the number beside it.
  void Caption(const eng::PrefabNode& parent, const char* name, eng::Anchor anchor, eng::Vector2 position,
               const char* caption) const {
    Text(parent, name, anchor, position, {90, 26}, 18)->SetText(caption);
  }
  // A button bound to `press`; the node, for its children.
  eng::PrefabNode Button(const char* name, eng::Anchor anchor, eng::Vector2 position, eng::Vector2 size,
                         void (BattlePlayerView::*press)(), eng::Ref<eng::ui::Button>* button = nullptr) const {
    eng::PrefabNode node = Node(root, name, anchor, position, size);
    node.Add<eng::ui::Image>().SetColor(kPanelButtonColour);
    auto& made = node.Add<eng::ui::Button>();
    made.onClick.AddPersistentListener(view, press);
    // Callers pass a reference when the view has to reach the button later, as for the turn-end
    // and cemetery buttons; the avatar and speed buttons need none.
    if (button) *button = &made;
    return node;
  }
  FieldEffectParticle* Effect(const eng::PrefabNode& parent, const char* name, bool loop) const {
    eng::PrefabNode node = Node(parent, name, eng::Anchor::StretchAll, {0, 0}, {0, 0});
    auto& particles = node.Add<eng::anim::ParticleSystem>();
    // The effect must wait for the view to call Play. The turn-end glow asks for a loop and lasts
    // until stopped, while the tap effect runs once.
    particles.playOnAwake = false;
    particles.loop = loop;
    particles.startLifetime = 0.5f;
    return &node.Add<FieldEffectParticle>();
  }
};

// Where a panel's parts sit: the own panel's along the bottom row (x from the left edge), the opponent's in
// the two rows of the top band.
struct PanelPlaces {
  eng::Anchor left, right, centre;
  // Offsets from the anchors above, pointing into the screen: y is positive on the bottom panel
  // and negative on the top one, and x is negative for parts on the right. The turnEnd offset is
  // the exception in its anchor: right on the own panel, centre on the opponent's.
  eng::Vector2 avatar, mana, handCount, special, cemetery, deck, hand, turnEnd;
  eng::Vector2 handSize;
};

const PanelPlaces& PlacesOf(bool own) {
  // The values are matched to the fields by position, so reordering PanelPlaces means reordering
  // both tables. The first pair is the avatar, and the last is the hand's size, not an offset.
  static const PanelPlaces bottom{eng::Anchor::BottomLeft, eng::Anchor::BottomRight, eng::Anchor::BottomCenter,
                                  {60, 70},   {175, 92},  {175, 36},  {300, 70},
                                  {-305, 70}, {-215, 70}, {0, 305},   {-85, 70},
                                  {720, 250}};
  static const PanelPlaces top{eng::Anchor::TopLeft, eng::Anchor::TopRight, eng::Anchor::TopCenter,
                               {58, -58},   {166, -44},   {166, -92},   {70, -170},
                               {-145, -170}, {-50, -170}, {0, -184},    {0, -170},
                               {380, 100}};
  return own ? bottom : top;
}

void BuildPanelView(eng::PrefabBuilder& b, const char* name, bool own) {
  eng::PrefabNode root = b.Root(name);
  root.Rect(eng::Anchor::StretchAll);
  root.Add<eng::ui::CanvasGroup>();
  // The view is added before the parts, since the builder and the button listeners need a
  // reference to it.
  auto& view = root.Add<BattlePlayerView>();
  const PanelBuilder p{root, view};
  const PanelPlaces& at = PlacesOf(own);
  view.m_DeckCountBlinkNum = 5;

  view.m_HandViewAnchor = p.Anchor("HandViewAnchor", at.centre, at.hand, at.handSize);
  eng::PrefabNode deck = p.Node(root, "Deck", at.right, at.deck, {80, 100});
  view.m_DeckViewAnchor = &deck.transform();
  view.m_DeckCardAnchor = &p.Node(deck, "DeckCardAnchor", eng::Anchor::StretchAll, {0, 0}, {0, 0}).transform();
  p.Caption(deck, "DeckCaption", eng::Anchor::TopCenter, {0, -16}, "Deck");
  eng::PrefabNode deckCount = p.Node(deck, "DeckCount", eng::Anchor::BottomCenter, {0, 24}, {80, 36});
  view.deckCountText = &layouts::OutlinedLabel(deckCount);
  view.deckCountText->SetFontSize(26);
  view.m_DeckCountAnimator = &deckCount.Add<eng::anim::Animator>();
  view.m_DeckCountAnimator->SetController(PanelDeckAnimator());
  view.m_CemeteryAnchors.emplace_back(p.Anchor("CemeteryAnchor", at.right, at.cemetery));
  eng::PrefabNode cemetery = p.Button("CemeteryButton", at.right, at.cemetery, {90, 100},
                                      &BattlePlayerView::OnPressCemetery, &view.cemetoryButton);
  view.cemeteryCountText = p.Text(cemetery, "CemeteryCount", eng::Anchor::MiddleCenter, {0, 6});
  // The number and its caption share one place and are moved apart from it: on the own panel, 175
  // puts the number at x 199 and the caption at x 149, both at y 36.
  view.handCountText = p.Text(root, "HandCount", at.left, at.handCount + eng::Vector2(24, 0), {50, 32}, 22);
  p.Caption(root, "HandCaption", at.left, at.handCount - eng::Vector2(26, 0), "Hand");
  p.Button("AvatarButton", at.left, at.avatar, {96, 100}, &BattlePlayerView::OnPressAvatar);

  eng::PrefabNode mana = p.Node(root, "ManaDisplay", at.left, at.mana, {110, 44});
  view.m_ManaDisplayAnchor = &mana.transform();
  // The gauge component sits on the mana node itself, so the presenter's mana-down effect, placed
  // on the gauge's transform, appears at the mana display.
  view.manaGauge = &mana.Add<BattleManaGauge>();
  view.manaText = p.Text(mana, "Mana", eng::Anchor::MiddleCenter, {-28, -4}, {50, 36});
  view.maxManaText = p.Text(mana, "MaxMana", eng::Anchor::MiddleCenter, {28, -4}, {50, 36});
  p.Caption(mana, "ManaSlash", eng::Anchor::MiddleCenter, {0, -4}, "/");
  p.Caption(mana, "ManaCaption", eng::Anchor::TopCenter, {0, 8}, "Mana");

  eng::PrefabNode special = p.Node(root, "SpecialArea", at.left, at.special, {120, 100});
  view.m_SpecialArea = &special.transform();
  // The button's image, button and animator share one node stretched over the whole special area,
  // so the area responds to presses as a whole.
  eng::PrefabNode specialButton = p.Node(special, "SpecialButton", eng::Anchor::StretchAll, {0, 0}, {0, 0});
  view.m_SpecialMaterial.m_Image = &specialButton.Add<eng::ui::Image>();
  view.m_SpecialMaterial.m_Image->SetColor(kPanelButtonColour);
  view.m_SpecialButton = &specialButton.Add<eng::ui::Button>();
  // The special button uses the avatar's handler, so pressing either reaches the controller as the
  // same avatar press.
  view.m_SpecialButton->onClick.AddPersistentListener(view, &BattlePlayerView::OnPressAvatar);
  view.m_SpecialAnimator = &specialButton.Add<eng::anim::Animator>();
  view.m_SpecialAnimator->SetController(PanelSpecialAnimator());
  view.m_SpecialImage.m_Image = &p.Node(special, "SpecialImage", eng::Anchor::StretchAll, {0, 0}, {0, 0}).Add<eng::ui::Image>();
  view.m_SpecialGlayImage.m_Image =
      &p.Node(special, "SpecialGlayImage", eng::Anchor::StretchAll, {0, 0}, {0, 0}).Add<eng::ui::Image>();
  eng::PrefabNode specialName = p.Node(special, "SpecialName", eng::Anchor::TopCenter, {0, -22}, {116, 36});
  view.m_SpecialName = &layouts::OutlinedLabel(specialName);
  view.m_SpecialName->SetFontSize(22);
  eng::PrefabNode gauge = p.Node(special, "SpecialGauge", eng::Anchor::BottomCenter, {0, 12}, {104, 12});
  gauge.Add<eng::ui::Slider>();
  view.m_SpecialSlider = &gauge.Add<Korvet::nsGuageSlider>();
  eng::PrefabNode particles = p.Node(special, "SpecialParticles", eng::Anchor::StretchAll, {0, 0}, {0, 0});
  view.m_SpecialParticleSystem = &particles.Add<eng::anim::ParticleSystem>();
  // With automatic play off, activating the object is not enough to start the particles; the
  // presenter's helper activates it and then calls Play.
  view.m_SpecialParticleSystem->playOnAwake = false;
  particles.object().SetActive(false);

  if (own) {
    view.m_TurnEndAnchor = p.Anchor("TurnEndAnchor", at.right, at.turnEnd);
    eng::PrefabNode turnEnd = p.Button("TurnEndButton", at.right, at.turnEnd, {150, 100},
                                       &BattlePlayerView::OnPressTurnEnd, &view.m_TurnEndButton);
    view.m_TurnEndStandEffect = p.Effect(turnEnd, "TurnEndStandEffect", true);
    view.m_TurnEndTapEffect = p.Effect(turnEnd, "TurnEndTapEffect", false);
    // Has the same anchor, offset and size as the mana display above, so the position given to the
    // guide matches it.
    view.m_ManaMaskAnchor = p.Anchor("ManaMaskAnchor", at.left, at.mana, {110, 44});
    // In the top row, left of the HUD's help button.
    eng::PrefabNode speed =
        p.Button("SpeedButton", eng::Anchor::TopLeft, {264, -58}, {80, 80}, &BattlePlayerView::OnPressSpeed);
    view.m_TextSpeed = p.Text(speed, "SpeedText", eng::Anchor::MiddleCenter, {0, 8}, {70, 36});
  } else {
    view.m_TurnEndAnchor = p.Anchor("TurnEndAnchor", at.centre, at.turnEnd);
    eng::PrefabNode slider = p.Node(root, "OpponentTimer", eng::Anchor::TopCenter, {0, -228}, {400, 12});
    // This reference is what makes the presenter create the opponent timer; the own panel leaves
    // it empty and gets none.
    view.m_OpponentSlider = &slider.Add<eng::ui::Slider>();
    // Starts hidden, and the timer activates it once its wait is over.
    slider.object().SetActive(false);
  }
}

}  // namespace

void RegisterBattlePlayerLayouts(eng::PrefabRegistry& registry) {
  for (bool own : {true, false}) {
    // These names must stay equal to the presenter's view asset names, because both sides turn
    // them into a path with the same function and a mismatch would leave the load without its
    // layout.
    const char* name = own ? "battle_uiplayer" : "battle_uiplayeropponent";
    const std::string path = PathUtility::GetUIPrefabPath(name);
    // A layout already registered under the path is kept, so a second call adds nothing.
    if (registry.Contains(path)) continue;
    // The builder captures the name as a pointer; it points to a string literal, so it is still
    // valid whenever the registry runs the builder.
    registry.Add(path, [name, own](eng::PrefabBuilder& b) { BuildPanelView(b, name, own); });
  }
}

}  // namespace Vantor
