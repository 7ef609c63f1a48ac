/*
 * Shows the panels a scripted tutorial battle lays over the field, the pointing hand and the
 * guide's list of battles to replay. For a command's panel, the presenter's Setup keeps the
 * command and starts the load, then OnLoaded fills the view from it and Listen ties the decide
 * button to closing. The hand has no presenter here: Setup leaves it hidden and Play shows it. The
 * rest builds the prefab templates in code, under the same paths the presenters load, and links
 * presenters to their UI types.
 */
#include "features/tutorial/BattleTutorialOverlays.h"

#include <algorithm>
#include <cctype>

#include "assets/PathUtility.h"
#include "assets/T.h"
#include "battle/rules/TargetCursor.h"
#include "battle/screen/BattleOverlayPresenters.h"
#include "battle/tutorial/TutorialBattleCache.h"
#include "core/app/Core.h"
#include "core/app/VM.h"
#include "core/korvet/CacheManager.h"
#include "core/korvet/Format.h"
#include "sequence/SequenceManager.h"
#include "features/home/menu/MenuCache.h"
#include "features/tutorial/BattleCommandViewManager.h"
#include "features/tutorial/TutorialManager.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/RectTransform.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/TransformTweens.h"
#include "ui/layouts/HelpLayouts.h"
#include "ui/layouts/WindowLayouts.h"
#include "ui/screens/UIPresenterFactory.h"

namespace Vantor {

// An empty text counts as blank, because all_of is true for an empty range. The characters are
// taken as unsigned because isspace is undefined for negative values, which the bytes of UTF-8
// text can give.
bool IsBlankText(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

namespace {

// An empty reference is skipped, so a prefab that lacks a node still works; the other helpers here
// do the same.
void SetShown(const eng::Ref<eng::SceneObject>& object, bool on) {
  if (eng::SceneObject* o = object.get()) o->SetActive(on);
}

void SetShown(const eng::Ref<eng::Transform>& transform, bool on) {
  if (eng::Transform* t = transform.get()) t->sceneObject().SetActive(on);
}

void SetText(const eng::Ref<eng::ui::Text>& text, const std::string& value) {
  if (eng::ui::Text* t = text.get()) t->SetText(value);
}

// Splits at each '#', which is dropped. "a#b" gives "a" and "b", "a#" gives "a" and an empty page,
// and an empty text gives one empty page. The list therefore has at least one entry, and the
// description view's Setup relies on that when it reads the first page unchecked.
std::vector<std::string> Pages(const std::string& text) {
  std::vector<std::string> pages;
  std::string::size_type from = 0;
  for (;;) {
    const std::string::size_type at = text.find('#', from);
    pages.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) return pages;
    from = at + 1;
  }
}

std::string ButtonLabel(bool item) { return UI::T::_(item ? "Tutorial_GetRewards" : "Tutorial_Next"); }

}  // namespace

// ---- views

void BattleTutorialDescriptionView::Setup(const TutorialBattleDescriptionCommand& command) {
  SetText(m_Title, command.progressTitle);
  for (size_t i = 0; i < m_Contents.size(); ++i) SetShown(m_Contents[i], i == 0);
  // Clamped at both ends: with four marks, progress 2 lights the first two, 7 lights all four and
  // -1 lights none. Without the max, a negative progress would become a huge size_t and light them
  // all.
  const size_t lit = std::min(m_ProgressImages.size(), static_cast<size_t>(std::max(command.progress, 0)));
  for (size_t i = 0; i < m_ProgressImages.size(); ++i)
    if (eng::ui::Image* image = m_ProgressImages[i].get()) image->sceneObject().SetActive(i < lit);
  if (eng::ui::Text* title = m_ContentsTitle.get()) {
    // A blank title hides the whole node instead of showing an empty line.
    const bool blank = IsBlankText(command.contentsTitle);
    title->sceneObject().SetActive(!blank);
    if (!blank) title->SetText(command.contentsTitle);
  }
  messageList = Pages(command.contentsDescription);
  // messageIndex is the page to show next, so it stands at 1 once the first page is up.
  messageIndex = 0;
  SetText(m_ContentsDescription, messageList[static_cast<size_t>(messageIndex++)]);
  SetText(m_NextBtnText, ButtonLabel(command.item));
}

// Text pages come before anything else a press can do. With three pages, the first two presses
// show pages two and three, and the third goes on to the base class.
void BattleTutorialDescriptionView::OnPressDecide() {
  if (messageIndex < static_cast<int32_t>(messageList.size())) {
    SetText(m_ContentsDescription, messageList[static_cast<size_t>(messageIndex++)]);
    return;
  }
  BattleTutorialButtonView::OnPressDecide();
}

// Returns true while there was another block to show, which makes the handler in Listen keep the
// panel open. False means the index has run past the last block, and the panel then closes.
bool BattleTutorialDescriptionView::NextContent() {
  ++contentIndex;
  if (contentIndex >= static_cast<int32_t>(m_Contents.size())) return false;
  for (int32_t i = 0; i < contentIndex - 1; ++i) SetShown(m_Contents[static_cast<size_t>(i)], false);
  SetShown(m_Contents[static_cast<size_t>(contentIndex)], true);
  return true;
}

void BattleTutorialExplanationView::Setup(const TutorialBattleExplanationCommand& command) {
  SetText(m_Description, command.description);
  if (eng::Transform* anchor = m_Anchor.get())
    anchor->SetLocalPosition({static_cast<float>(command.x), static_cast<float>(command.y), 0});
  // A prefab without a focus node has no masks to switch, so the text and its place are all there
  // is to set.
  if (!m_Focus) return;
  // Hiding the focus node covers the masks below it, so their own states are left as they are.
  if (command.mask == TutorialMask::None) {
    SetShown(m_Focus, false);
    return;
  }
  SetShown(m_PlayerMask, command.mask == TutorialMask::PlayerAvatar);
  SetShown(m_OpponentMask, command.mask == TutorialMask::OpponentAvatar);
  SetShown(m_ManaMask, command.mask == TutorialMask::Mana);
  // The highest of the n bits is the first tile.
  const size_t n = m_TileMask.size();
  for (size_t i = 0; i < n; ++i) {
    // With four tiles, maskTile 8 (binary 1000) shows only the first, 1 only the fourth, and 5
    // (0101) the second and fourth. The limit on bit keeps the shift small; a tile whose bit would
    // lie beyond it stays hidden.
    const size_t bit = n - 1 - i;
    SetShown(m_TileMask[i], bit < 31 && ((command.maskTile >> bit) & 1) != 0);
  }
  SetShown(m_Focus, true);
}

// Number 3 switches on "item3". Nothing switches the others off, so a view is meant to be set up
// for one page only; a second call would leave both on.
void BattleTutorialManualView::Setup(int32_t prefabNo) {
  if (eng::anim::Animator* a = m_ManualAnimator.get()) a->SetBool(Korvet::Format("item{0}", prefabNo), true);
}

void BattleTutorialCharacterSpeakView::Setup(const TutorialBattleCharacterSpeakCommand& command) {
  SetText(m_Description, command.description);
  if (eng::Transform* anchor = m_Anchor.get())
    anchor->SetLocalPosition({static_cast<float>(command.x), static_cast<float>(command.y), 0});
  SetText(m_BtnText, ButtonLabel(command.item));
}

// ---- presenters

template <class View, class Command>
void BattleTutorialOverlayPresenter<View, Command>::LoadAndOpen(const std::string& asset) {
  // Both calls come after the caller has kept its command, since OnLoaded reads it when the view
  // arrives.
  this->LoadViewAsync(PathUtility::GetLocalUIPrefabTutorialPath(asset));
  this->Open(false);
}

// Plays the voice, if there is one, and decides what a press does. onDecide gets the press first:
// true means it was used up and the panel stays, while false, or no onDecide at all, closes the
// panel.
template <class View, class Command>
void BattleTutorialOverlayPresenter<View, Command>::Listen(View& view, const std::string& voice,
                                                           std::function<bool(View&)> onDecide) {
  if (manager && !IsBlankText(voice)) manager->PlayNavigationVoice(voice);
  // The listener holds a NodeRef and not this, because the button's event can still fire when the
  // presenter is gone; get() is then null and the press is ignored.
  NodeRef<BattleTutorialOverlayPresenter> self(this);
  view.m_OnPressDecide.AddListener([self, onDecide] {
    BattleTutorialOverlayPresenter* presenter = self.get();
    // Presses during the closing are dropped, so a quick double press can't close the panel twice
    // or turn another page on its way out.
    if (!presenter || presenter->IsKilled() || presenter->IsClosing()) return;
    View* shown = presenter->view();
    if (onDecide && shown && onDecide(*shown)) return;
    presenter->Close(true);
  });
}

// End with progress 3 gives "uitutorial_battledescriptionend3". Start has a single prefab and
// ignores progress, and a type not listed falls back to the first opening panel. The template
// registration uses this function too, so a name changed here changes in both places.
std::string BattleTutorialDescriptionPresenter::PrefabName(DescriptionType type, int32_t progress) {
  switch (type) {
    case DescriptionType::End: return Korvet::Format("uitutorial_battledescriptionend{0}", progress);
    case DescriptionType::Start: return "uitutorial_battledescriptionstart";
    case DescriptionType::Opening: return Korvet::Format("uitutorial_battledescriptionopening{0}", progress);
    default: return "uitutorial_battledescriptionopening1";
  }
}

void BattleTutorialDescriptionPresenter::Setup(BattleCommandViewManager* owner,
                                               const TutorialBattleDescriptionCommand& typed) {
  // The first battle's opening and closing panels are never shown: the command ends in the next frame.
  if (typed.progress == 1) Close(true);
  // Keep has to come before the load, because OnLoaded dereferences command and Listen reads
  // manager. A presenter that is already killed stops after it and loads nothing.
  Keep(owner, typed);
  if (IsKilled()) return;
  LoadAndOpen(PrefabName(typed.type, typed.progress));
}

void BattleTutorialDescriptionPresenter::OnLoaded(BattleTutorialDescriptionView& view) {
  view.Setup(*command);
  // NextContent is asked before the panel may close, so the panel stays up until its contents
  // blocks run out.
  Listen(view, command->voice, [](BattleTutorialDescriptionView& shown) { return shown.NextContent(); });
}

// RegisterBattleTutorialLayouts walks this same map, so a type added here gets its template as
// well as its loading. The static is built on first use and then shared.
const std::map<ExplanationType, std::string>& BattleTutorialExplanationPresenter::prefabNames() {
  static const std::map<ExplanationType, std::string> names = {
      {ExplanationType::Main, "uitutorial_battleexplanationmain"},
      {ExplanationType::Sub, "uitutorial_battleexplanationsub"},
  };
  return names;
}

void BattleTutorialExplanationPresenter::Setup(BattleCommandViewManager* owner,
                                               const TutorialBattleExplanationCommand& typed) {
  Keep(owner, typed);
  const auto asset = prefabNames().find(typed.type);
  // With no prefab there would be no button to press and so no way to end the panel; it is closed
  // at once instead.
  if (asset == prefabNames().end()) {
    Close(true);
    return;
  }
  LoadAndOpen(asset->second);
}

void BattleTutorialExplanationPresenter::OnLoaded(BattleTutorialExplanationView& view) {
  view.Setup(*command);
  if (manager) {
    // view.Setup has already chosen which mask is visible; this moves that mask to where the
    // manager says its target is. Tile masks are not moved and keep the places their prefab gives
    // them.
    eng::Transform* moved = nullptr;
    switch (command->mask) {
      case TutorialMask::Mana: moved = view.m_ManaMask.get(); break;
      case TutorialMask::OpponentAvatar: moved = view.m_OpponentMask.get(); break;
      case TutorialMask::PlayerAvatar: moved = view.m_PlayerMask.get(); break;
      default: break;
    }
    if (moved) moved->SetLocalPosition(manager->GetMaskPosition(command->mask));
  }
  Listen(view, command->voice);
}

void BattleTutorialMessagePresenter::Setup(BattleCommandViewManager* owner, const TutorialBattleMessageCommand& typed) {
  Keep(owner, typed);
  LoadAndOpen(kViewAsset);
}

void BattleTutorialMessagePresenter::OnLoaded(BattleTutorialMessageView& view) {
  SetText(view.m_Message, command->message);
  // An empty voice counts as blank in Listen, so this panel stays silent and a press simply closes
  // it.
  Listen(view, "");
}

void BattleTutorialManualPresenter::Setup(BattleCommandViewManager* owner, const TutorialBattleManualCommand& typed) {
  Keep(owner, typed);
  LoadAndOpen(kViewAsset);
}

void BattleTutorialManualPresenter::OnLoaded(BattleTutorialManualView& view) {
  // The full and the mini manual share one view class, so both pick their page through the same
  // animator switch.
  view.Setup(command->prefabNo);
  Listen(view, "");
}

void BattleTutorialManualMiniPresenter::Setup(BattleCommandViewManager* owner,
                                              const TutorialBattleManualMiniCommand& typed) {
  Keep(owner, typed);
  LoadAndOpen(kViewAsset);
}

void BattleTutorialManualMiniPresenter::OnLoaded(BattleTutorialManualView& view) {
  view.Setup(command->prefabNo);
  Listen(view, "");
}

void BattleTutorialCharacterSpeakPresenter::Setup(BattleCommandViewManager* owner,
                                                  const TutorialBattleCharacterSpeakCommand& typed) {
  Keep(owner, typed);
  LoadAndOpen(kViewAsset);
}

void BattleTutorialCharacterSpeakPresenter::OnLoaded(BattleTutorialCharacterSpeakView& view) {
  // The view sets text, position and button label; the voice is left to Listen, which needs the
  // manager to play it.
  view.Setup(*command);
  Listen(view, command->voice);
}

// ---- hand cursor

BattleTutorialNavigationView::BattleTutorialNavigationView() = default;
// Of this class's own fields only the animator is copied. Command, manager and sequence start as
// in a new view, so a copy made while the hand is moving doesn't take over the running tween and
// needs its own Setup.
BattleTutorialNavigationView::BattleTutorialNavigationView(const BattleTutorialNavigationView& other)
    : ComponentT(other), m_Animator(other.m_Animator) {}
// The move loop has no end of its own, so it must be killed here or it would go on driving a
// transform that no longer exists.
BattleTutorialNavigationView::~BattleTutorialNavigationView() { sequence.Kill(); }

// Ends with the hand hidden and any earlier loop stopped; nothing is seen until Play is called.
void BattleTutorialNavigationView::Setup(BattleCommandViewManager* owner,
                                         std::shared_ptr<const TutorialBattleNavigationCommand> navigation) {
  manager = owner;
  command = std::move(navigation);
  Stop();
}

void BattleTutorialNavigationView::Stop() {
  sequence.Kill();
  // The killed sequence is swapped for an empty one, so later Kill calls have nothing old to act
  // on.
  sequence = tw::Sequence();
  sceneObject().SetActive(false);
}

// Does nothing before Setup has given a command and a manager. A move or tap command that lacks
// its matching data returns early, without hand or voice; a command of another type shows no hand,
// but its voice still plays.
void BattleTutorialNavigationView::Play() {
  if (!command || !manager) return;
  if (command->type == NavigationType::Move) {
    const NavigationMove* move = command->move();
    if (!move) return;
    // The positions are asked for at Play and not in Setup, so they fit the field as it stands
    // when the hand appears.
    const eng::Vector3 start = manager->GetNavigationPosition(move->start);
    const eng::Vector3 end = manager->GetNavigationPosition(move->end);
    // For a move, the action position is where the drag ends; for a tap, it is the spot itself.
    m_ActionPosition = end;
    PlayMove(start, end);
  } else if (command->type == NavigationType::Tap) {
    const NavigationTarget* target = command->target();
    if (!target) return;
    m_ActionPosition = manager->GetNavigationPosition(*target);
    PlayTap(m_ActionPosition);
  }
  if (!IsBlankText(command->voice)) manager->PlayNavigationVoice(command->voice);
}

// Leaves sequence alone, so a move loop has to be stopped beforehand or it would pull the hand
// away; Setup does that through Stop. The hand is placed before it is turned on, so it never shows
// at its former spot.
void BattleTutorialNavigationView::PlayTap(eng::Vector3 position) {
  transform().SetLocalPosition(position);
  sceneObject().SetActive(true);
  if (eng::anim::Animator* a = m_Animator.get()) a->SetTrigger(animeTapTriggerId);
}

void BattleTutorialNavigationView::PlayMove(eng::Vector3 start, eng::Vector3 end) {
  // An earlier loop must end before the hand is put at its new start, or two tweens would move the
  // same transform.
  sequence.Kill();
  transform().SetLocalPosition(start);
  sceneObject().SetActive(true);
  sequence = tw::NewSequence();
  sequence.Append(tw::Move(eng::Ref<eng::Transform>(&transform()), end, kMoveDuration, true));
  // -1 repeats without end. Restart puts the hand back at the start each round, so the drag is
  // shown in one direction only and never played backwards.
  sequence.SetLoops(-1, tw::LoopType::Restart).Play();
  if (eng::anim::Animator* a = m_Animator.get()) a->SetTrigger(animeMoveTriggerId);
}

void BattleTutorialNavigationView::OnBehaviourDestroy() {
  // Killed before the base class tears the view down, while the transform the tween moves is still
  // there.
  sequence.Kill();
  ViewBase::OnBehaviourDestroy();
}

// ---- guide replays

void GuideTutorialBattlePresenter::Setup() {
  LoadViewAsync(PathUtility::GetUIPrefabPath(GuideTutorialBattleView::kViewAsset));
  Open(false);
}

void GuideTutorialBattlePresenter::OnLoaded(GuideTutorialBattleView& view) {
  view.Setup();
  // Marks the view as ready. OnUpdateSelect waits for this flag, because the screen can reach
  // Select before the prefab has loaded.
  flag.AddFlag(Flag::OnLoad);
  NodeRef<GuideTutorialBattlePresenter> self(this);
  view.m_OnTutorialBattle.AddListener([self](int32_t index) {
    if (GuideTutorialBattlePresenter* presenter = self.get(); presenter && !presenter->IsKilled())
      presenter->OnTutorialBattle(index);
  });
  view.m_OnPressClose.AddListener([self] {
    if (GuideTutorialBattlePresenter* presenter = self.get(); presenter && !presenter->IsKilled())
      presenter->Close(false);
  });
}

// Raises m_OnGuideTutorialBattle once, when the screen is in Select and the view has loaded,
// whichever comes last. Clearing the flag and moving to state 1 both keep later frames from
// raising it again.
void GuideTutorialBattlePresenter::OnUpdateSelect(SubState& state) {
  // Select runs once the screen is open.
  if (state.GetState() != 0 || !flag.HasFlag(Flag::OnLoad)) return;
  m_OnGuideTutorialBattle.Invoke();
  flag.DelFlag(Flag::OnLoad);
  state.SetState(1);
}

// Starts a replay of one tutorial battle. The Running flag and both cache entries are set before
// the sequence changes, so they are in place when the battle sequence begins; changing the
// sequence first could let it start without them.
void GuideTutorialBattlePresenter::OnTutorialBattle(int32_t battleIndex) {
  VM* owner = vm();
  if (!owner) return;
  if (TutorialManager* tutorial = owner->tutorialManager.get()) tutorial->flag.AddFlag(TutorialManager::Flag::Running);
  if (owner->cache) {
    auto battle = std::make_shared<TutorialBattleCache>();
    battle->battleIndex = battleIndex;
    battle->isGuide = true;
    owner->cache->Set(CacheKey::TutorialBattle, battle);
    // A new menu entry with just this flag set, not a change to the one already cached.
    auto menu = std::make_shared<MenuCache>();
    menu->isGuideTutorialBattle = true;
    owner->cache->Set(CacheKey::Menu, menu);
  }
  if (owner->sequence)
    owner->sequence->ChangeSequence(SequenceType::TutorialBattle,
                                    owner->sequence->GetSequenceChangeScreenEffectType(SequenceType::TutorialBattle),
                                    false);
}

// ---- registration and templates

namespace {

// The first builder for a path wins, so registering the layouts again does no harm and a template
// added earlier under the same path is kept.
void AddTemplate(eng::PrefabRegistry& registry, const std::string& path, eng::PrefabRegistry::Builder builder) {
  if (!registry.Contains(path)) registry.Add(path, std::move(builder));
}

// Returns the text component and not its node, so callers can store its address in the view or go
// on styling it.
eng::ui::Text& TextNode(const eng::PrefabNode& parent, const char* name, eng::Vector2 at, eng::Vector2 size) {
  eng::PrefabNode node = parent.Child(name);
  node.Rect(eng::Anchor::MiddleCenter, at, size);
  return node.Add<eng::ui::Text>();
}

// A full-screen overlay root with its animator, the view, and the decide button.
template <class View>
View& OverlayRoot(eng::PrefabBuilder& b, const std::string& name) {
  eng::PrefabNode root = layouts::WindowRoot(b, name);
  root.Add<eng::anim::Animator>().SetController(layouts::StandardWindowAnimator());
  View& view = root.template Add<View>();
  eng::PrefabNode button = root.Child("DecideButton");
  button.Rect(eng::Anchor::BottomCenter, {0, 80}, {280, 88});
  button.Add<eng::ui::Image>();
  // The listener names the base class's method, so one setup serves all overlay views. The paging
  // in the description view therefore depends on OnPressDecide being virtual.
  button.Add<eng::ui::Button>().onClick.AddPersistentListener(static_cast<BattleTutorialButtonView&>(view),
                                                               &BattleTutorialButtonView::OnPressDecide);
  return view;
}

// The manual pages' switches "item1" to "item9", or the hand's triggers.
std::shared_ptr<eng::anim::AnimatorController> ParameterAnimator(const char* name, bool manual) {
  using eng::anim::AnimatorControllerParameterType;
  auto controller = eng::anim::AnimatorController::Create(name);
  if (manual) {
    // The names must match those BattleTutorialManualView::Setup builds from its page number; a
    // number outside 1 to 9 has no switch here.
    for (int i = 1; i <= 9; ++i)
      controller->AddParameter(Korvet::Format("item{0}", i), AnimatorControllerParameterType::Bool);
  } else {
    controller->AddParameter("Tap", AnimatorControllerParameterType::Trigger);
    controller->AddParameter("Move", AnimatorControllerParameterType::Trigger);
  }
  // The one state has no transitions, so the parameters can be set but don't lead to another
  // state.
  controller->baseLayer().AddState("Idle");
  controller->baseLayer().defaultState = "Idle";
  return controller;
}

eng::PrefabNode NodeOf(eng::Component& component) { return eng::PrefabNode(component.sceneObject()); }

void AddDescription(eng::PrefabRegistry& registry, const std::string& name) {
  // The name is captured by copy, because the registry keeps the builder after this function and
  // its argument are gone.
  AddTemplate(registry, PathUtility::GetLocalUIPrefabTutorialPath(name), [name](eng::PrefabBuilder& b) {
    auto& view = OverlayRoot<BattleTutorialDescriptionView>(b, name);
    eng::PrefabNode root = NodeOf(view);
    view.m_Title = &TextNode(root, "Title", {0, 420}, {800, 80});
    // The marks sit at x = -150, -50, 50 and 150. They are added from left to right because Setup
    // lights them by index, and they start hidden so that none shows before Setup has run.
    for (int i = 0; i < 4; ++i) {
      eng::PrefabNode mark = root.Child(Korvet::Format("Progress{0}", i + 1));
      mark.Rect(eng::Anchor::MiddleCenter, {-150.0f + 100.0f * static_cast<float>(i), 340}, {64, 64}).Active(false);
      view.m_ProgressImages.push_back(&mark.Add<eng::ui::Image>());
    }
    view.m_ContentsTitle = &TextNode(root, "ContentsTitle", {0, 240}, {800, 64});
    // The blocks share one place on the panel, so only the first starts active; NextContent brings
    // in the later ones in the order they are added here.
    for (int i = 0; i < 3; ++i) {
      eng::PrefabNode content = root.Child(Korvet::Format("Contents{0}", i + 1));
      content.Rect(eng::Anchor::MiddleCenter, {0, 40}, {800, 300}).Active(i == 0);
      view.m_Contents.push_back(&content.object());
    }
    view.m_ContentsDescription = &TextNode(root, "ContentsDescription", {0, -200}, {800, 160});
    view.m_NextBtnText = &TextNode(root.Child("NextButtonLabel"), "Label", {0, 0}, {280, 88});
  });
}

void AddExplanation(eng::PrefabRegistry& registry, const std::string& name) {
  AddTemplate(registry, PathUtility::GetLocalUIPrefabTutorialPath(name), [name](eng::PrefabBuilder& b) {
    auto& view = OverlayRoot<BattleTutorialExplanationView>(b, name);
    eng::PrefabNode root = NodeOf(view);
    eng::PrefabNode anchor = root.Child("Anchor");
    anchor.Rect(eng::Anchor::MiddleCenter, {0, 0}, {600, 200});
    view.m_Anchor = &anchor.transform();
    view.m_Description = &TextNode(anchor, "Description", {0, 0}, {600, 200});
    eng::PrefabNode focus = root.Child("Focus");
    focus.Rect(eng::Anchor::StretchAll);
    view.m_Focus = &focus.object();
    view.m_PlayerMask = &focus.Child("PlayerMask").Rect(eng::Anchor::MiddleCenter, {0, -400}, {200, 200}).transform();
    view.m_OpponentMask = &focus.Child("OpponentMask").Rect(eng::Anchor::MiddleCenter, {0, 400}, {200, 200}).transform();
    view.m_ManaMask = &focus.Child("ManaMask").Rect(eng::Anchor::MiddleCenter, {300, -400}, {160, 160}).transform();
    // The tiles sit at x = -240, -80, 80 and 240. The order they are added in gives maskTile its
    // meaning: the highest of the four bits belongs to the leftmost tile, so 8 lights the one at
    // -240.
    for (int i = 0; i < 4; ++i)
      view.m_TileMask.push_back(
          &focus.Child(Korvet::Format("TileMask{0}", i + 1))
               .Rect(eng::Anchor::MiddleCenter, {-240.0f + 160.0f * static_cast<float>(i), 0}, {140, 140})
               .transform());
  });
}

}  // namespace

void RegisterBattleTutorialLayouts(eng::PrefabRegistry& registry) {
  // Progress 1 to 4 gives eight panels, and the start panel makes nine. The names come from the
  // function the presenter loads with. "uitutorial_battledescriptionopening1" is among them, so
  // the fallback for an unlisted type has a template too.
  for (int32_t progress = 1; progress <= 4; ++progress) {
    AddDescription(registry, BattleTutorialDescriptionPresenter::PrefabName(DescriptionType::End, progress));
    AddDescription(registry, BattleTutorialDescriptionPresenter::PrefabName(DescriptionType::Opening, progress));
  }
  // PrefabName ignores progress for Start, so the 0 has no effect.
  AddDescription(registry, BattleTutorialDescriptionPresenter::PrefabName(DescriptionType::Start, 0));
  for (const auto& [type, name] : BattleTutorialExplanationPresenter::prefabNames()) AddExplanation(registry, name);
  AddTemplate(registry, PathUtility::GetLocalUIPrefabTutorialPath(BattleTutorialMessagePresenter::kViewAsset),
              [](eng::PrefabBuilder& b) {
                auto& view = OverlayRoot<BattleTutorialMessageView>(b, BattleTutorialMessagePresenter::kViewAsset);
                // A dark box inside the portrait canvas's width, so the whole line reads over the field.
                eng::PrefabNode box = NodeOf(view).Child("MessageBox");
                box.Rect(eng::Anchor::MiddleCenter, {0, -300}, {660, 200});
                auto& backing = box.Add<eng::ui::Image>();
                backing.SetColor(eng::Color(0.08f, 0.09f, 0.14f, 0.92f));
                // Neither the box nor its text takes touches, so they can't block a press meant
                // for something beneath them.
                backing.raycastTarget = false;
                eng::ui::Text& message = TextNode(box, "Message", {0, 0}, {620, 180});
                message.SetFontSize(26);
                message.SetAlignment(eng::ui::TextAnchor::MiddleCenter);
                message.raycastTarget = false;
                view.m_Message = &message;
              });
  for (const char* name : {BattleTutorialManualPresenter::kViewAsset, BattleTutorialManualMiniPresenter::kViewAsset}) {
    // Copied into a string so the builder owns its name and doesn't rely on the loop variable.
    const std::string asset = name;
    AddTemplate(registry, PathUtility::GetLocalUIPrefabTutorialPath(asset), [asset](eng::PrefabBuilder& b) {
      auto& view = OverlayRoot<BattleTutorialManualView>(b, asset);
      eng::PrefabNode pages = NodeOf(view).Child("Pages");
      pages.Rect(eng::Anchor::StretchAll);
      // This animator sits on the Pages node, apart from the one OverlayRoot puts on the root for
      // the window, so page switches don't touch the opening and closing.
      view.m_ManualAnimator = &pages.Add<eng::anim::Animator>();
      view.m_ManualAnimator->SetController(ParameterAnimator("Manual", true));
    });
  }
  AddTemplate(registry, PathUtility::GetLocalUIPrefabTutorialPath(BattleTutorialCharacterSpeakPresenter::kViewAsset),
              [](eng::PrefabBuilder& b) {
                auto& view =
                    OverlayRoot<BattleTutorialCharacterSpeakView>(b, BattleTutorialCharacterSpeakPresenter::kViewAsset);
                eng::PrefabNode root = NodeOf(view);
                eng::PrefabNode anchor = root.Child("Anchor");
                anchor.Rect(eng::Anchor::MiddleCenter, {0, 0}, {600, 240});
                view.m_Anchor = &anchor.transform();
                view.m_Description = &TextNode(anchor, "Description", {0, 0}, {600, 200});
                view.m_BtnText = &TextNode(root, "ButtonLabel", {0, -440}, {280, 88});
              });
  AddTemplate(registry, PathUtility::GetLocalUIPrefabTutorialPath(BattleTutorialNavigationView::kViewAsset),
              [](eng::PrefabBuilder& b) {
                eng::PrefabNode root = b.Root(BattleTutorialNavigationView::kViewAsset);
                root.Rect(eng::Anchor::MiddleCenter, {0, 0}, {120, 120});
                // The hand shows where to touch and lies over that very spot: the touch must go through it.
                root.Add<eng::ui::Image>().raycastTarget = false;
                auto& animator = root.Add<eng::anim::Animator>();
                // Creates the "Tap" and "Move" triggers, one for each way the view can play the
                // hand.
                animator.SetController(ParameterAnimator("TutorialHand", false));
                auto& view = root.Add<BattleTutorialNavigationView>();
                view.m_Animator = &animator;
              });
  AddTemplate(registry, PathUtility::GetLocalUIPrefabTutorialPath(BattleCommandViewManager::kTargetCursorAsset),
              [](eng::PrefabBuilder& b) {
                eng::PrefabNode root = b.Root(BattleCommandViewManager::kTargetCursorAsset);
                root.Rect(eng::Anchor::MiddleCenter, {0, 0}, {120, 120});
                auto& view = root.Add<TargetCursorView>();
                view.m_Animator = &root.Add<eng::anim::Animator>();
                // Both marks start hidden, so a new cursor shows neither until something turns one
                // on.
                view.m_DeathBrow = &root.Child("DeathBrow").Active(false).object();
                view.m_FriendlyFire = &root.Child("FriendlyFire").Active(false).object();
              });
  AddTemplate(registry, PathUtility::GetLocalUIPrefabTutorialPath("UITutorial_BattleSetupProgress"),
              [](eng::PrefabBuilder& b) {
                eng::PrefabNode root = b.Root("UITutorial_BattleSetupProgress");
                root.Rect(eng::Anchor::BottomRight, {-160, 60}, {300, 60});
                auto& view = root.Add<BattleSetupProgress>();
                view.progress = &root.Add<eng::ui::Text>();
              });
  AddTemplate(registry, PathUtility::GetUIPrefabPath(GuideTutorialBattleView::kViewAsset), [](eng::PrefabBuilder& b) {
    eng::PrefabNode root = layouts::WindowRoot(b, GuideTutorialBattleView::kViewAsset);
    root.Add<eng::anim::Animator>().SetController(layouts::StandardWindowAnimator());
    auto& view = root.Add<GuideTutorialBattleView>();
    // The five tutorial battles, each captioned "GuideTutorialBattle_<n>", on a titled panel.
    eng::PrefabNode panel = layouts::TitledPanel(root, "UIMenu_Guide_TutorialBattle_Title", {660, 1100});
    for (int32_t index = 1; index <= 5; ++index) {
      eng::PrefabNode button = panel.Child(Korvet::Format("TutorialBattle{0}", index));
      // Index 1 to 5 puts the buttons at y = 250, 100, -50, -200 and -350. They are 110 high, so
      // there is a gap of 40 between them and the last one ends above the close button at -480.
      button.Rect(eng::Anchor::MiddleCenter, {0, 400.0f - 150.0f * static_cast<float>(index)}, {600, 110});
      button.Add<eng::ui::Image>();
      layouts::CaptionOn(button, Korvet::Format("GuideTutorialBattle_{0}", index));
      eng::Ref<GuideTutorialBattleView> target(&view);
      // The handler gets the view as its argument and casts it back, capturing just the index; the
      // cast is valid because the view is the target registered with it.
      button.Add<eng::ui::Button>().onClick.AddPersistentListener(
          eng::Ref<eng::Object>(static_cast<eng::Object*>(&view)),
          [index](eng::Object& o) { static_cast<GuideTutorialBattleView&>(o).OnPressTutorialBattle(index); });
    }
    layouts::CaptionedButton(panel, "CloseButton", {0, -480}, {280, 84}, view, &GuideTutorialBattleView::OnPressClose,
                             "Common_Close");
  });
}

// Command and position are stored before the load because OnLoaded needs both. The command is
// copied, so the caller's own need not outlive this call. No decide button is wired up here; the
// panel is opened as one that closes itself.
void BattleTutorialReactionPresenter::Setup(BattleCommandViewManager* commandViews,
                                            const TutorialBattleReactionCommand& reaction, eng::Vector3 at) {
  manager = commandViews;
  command = std::make_shared<const TutorialBattleReactionCommand>(reaction);
  position = at;
  LoadViewAsync(PathUtility::GetLocalUIPrefabTutorialPath(BattleTutorialReactionView::kViewAsset));
  OpenSelfClosing(*this);
}

void BattleTutorialReactionPresenter::OnLoaded(BattleTutorialReactionView& view) {
  // A UI element keeps its place through its anchored position; a plain transform takes it as is.
  if (eng::RectTransform* rect = view.sceneObject().rectTransform())
    rect->SetAnchoredPosition3D(position);
  else
    view.transform().SetLocalPosition(position);
  // The view is placed even without a command; only the voice needs one.
  if (!command) return;
  const std::string& voice = command->voice;
  // An empty voice never enters the loop and stays blank, so nothing is played for it, nor for one
  // made of spaces alone.
  bool blank = true;
  for (unsigned char c : voice)
    if (!std::isspace(c)) blank = false;
  if (!blank && manager) manager->PlayNavigationVoice(voice);
}

void RegisterBattleTutorialScreens() {
  UIPresenterFactory::Register<BattleTutorialDescriptionPresenter>(UIType::Battle_TutorialDescription);
  UIPresenterFactory::Register<BattleTutorialExplanationPresenter>(UIType::Battle_TutorialExplanation);
  UIPresenterFactory::Register<BattleTutorialMessagePresenter>(UIType::Battle_TutorialMessage);
  UIPresenterFactory::Register<BattleTutorialManualPresenter>(UIType::Battle_TutorialManual);
  UIPresenterFactory::Register<BattleTutorialManualMiniPresenter>(UIType::Battle_TutorialManualMini);
  UIPresenterFactory::Register<BattleTutorialCharacterSpeakPresenter>(UIType::Battle_TutorialCharacterSpeak);
  UIPresenterFactory::Register<GuideTutorialBattlePresenter>(UIType::Menu_Guide_TutorialBattle);
  // Linking presenters to UI types needs no engine, but the templates go into a service the engine
  // owns, so without a current engine they are left out.
  if (eng::Engine::HasCurrent()) RegisterBattleTutorialLayouts(eng::Engine::Current().Service<eng::PrefabRegistry>());
}

}  // namespace Vantor
