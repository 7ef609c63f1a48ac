/*
 * Carries out sequence changes as a state machine driven from OnUpdateState. ChangeSequence only
 * leaves a request in m_ReserveChangeSequence; UpdateWait checks it and either drops it or enters
 * the change state, where UpdateChangeSequence moves it to m_ProgressChangeSequence and works
 * through the values of Step in order. A step that has to wait returns and is asked again on a
 * later update, so the waiting is spread over updates instead of blocking. StartBackground and
 * CreateSequence do the work of two of the steps, guided by the settings row of the next type.
 */
#include "sequence/SequenceManager.h"

#include "assets/SoundManager.h"
#include "core/app/VM.h"
#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"
#include "sequence/SequenceClasses.h"
#include "net/HttpManager.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/core/AsyncOperation.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/assets/Prefab.h"
#include "ui/bars/FooterPresenter.h"
#include "ui/common/BackGroundController.h"
#include "ui/screens/UIController.h"

namespace Vantor {

namespace {

// Sub-states of a change in running order. The steps advance with step.Next, so the numbers have
// to follow the order in which the work must happen.
enum Step { EffectIn = 0, Abort = 1, Background = 2, Create = 3, EffectOut = 4 };

}  // namespace

SequenceManager::SequenceManager(IBehaviour* parent, eng::Transform* transform) : NUIBehaviour(parent, transform) {
  // Load returns an object even when the asset cannot be read; its table is then empty, Find gives
  // null and UpdateWait drops each request.
  data = SequenceSettingDataAsset::Load();
}

SequenceManager::~SequenceManager() = default;

void SequenceManager::ChangeSequence(SequenceType type, ScreenEffectType screenEffectType, bool force) {
  const SequenceBase* current = m_CurrentSequence.get();
  // With no current sequence Title stands in for the origin. As it is not Home, the wait for
  // closing screens then depends on the target type alone.
  const SequenceType from = current ? current->sequenceType : SequenceType::Title;
  m_ReserveChangeSequence = SequenceChangeInfo{type, screenEffectType, force, CheckWaitUIClose(from, type)};
}

ScreenEffectType SequenceManager::GetSequenceChangeScreenEffectType(SequenceType type) const {
  const SequenceSetting* setting = data ? data->Find(type) : nullptr;
  return setting ? setting->changeScreenEffectType : ScreenEffectType::None;
}

bool SequenceManager::IsChangeSequence() const {
  return const_cast<SequenceManager*>(this)->state().IsState(static_cast<int>(State::ChangeSequence));
}

ISequence* SequenceManager::Current() { return m_CurrentSequence.get(); }

ISequenceManager* ISequenceManager::Of(const VM* vm) { return vm ? vm->sequence.get() : nullptr; }

// The listed targets wait wherever the change comes from; for other targets only leaving Home
// does. Home to Gacha and Home to any unlisted type give true, Title to Home gives false.
bool SequenceManager::CheckWaitUIClose(SequenceType from, SequenceType to) {
  switch (to) {
    case SequenceType::Startup:
    case SequenceType::Title:
    case SequenceType::Gacha:
    case SequenceType::GachaResult:
    case SequenceType::BattleMatch:
    case SequenceType::Battle:
    case SequenceType::Roulette:
    case SequenceType::SupplyGacha:
      return true;
    default:
      return from == SequenceType::Home;
  }
}

NodeRef<SequenceBase> SequenceManager::MakeSequence(SequenceType type) {
  const SequenceClassRow* row = FindSequenceClass(type);
  return row ? row->make(*this) : NodeRef<SequenceBase>{};
}

bool SequenceManager::HasSequenceClass(SequenceType type) { return FindSequenceClass(type) != nullptr; }

void SequenceManager::OnUpdateState() {
  switch (static_cast<State>(state().GetState())) {
    case State::Wait:
      UpdateWait();
      break;
    case State::ChangeSequence:
      UpdateChangeSequence();
      break;
  }
}

void SequenceManager::UpdateWait() {
  if (!m_ReserveChangeSequence) return;
  const SequenceChangeInfo& request = *m_ReserveChangeSequence;
  const SequenceBase* current = m_CurrentSequence.get();
  // A request for the type already running is dropped unless forced; with force the same type is
  // torn down and made again.
  if (current && !request.force && request.nextSequenceType == current->sequenceType) {
    m_ReserveChangeSequence.reset();
    return;
  }
  // Checked before anything is torn down: a type that cannot be made must not cost the current sequence.
  if (!HasSequenceClass(request.nextSequenceType) || !data || !data->Find(request.nextSequenceType)) {
    // `request` refers into m_ReserveChangeSequence, so the type's name has to be read before the
    // reset below.
    Debug::LogError(Korvet::Format("Sequence change to {0} dropped: it has no sequence class or no settings row",
                                   SequenceTypeExtension::GetName(request.nextSequenceType)));
    m_ReserveChangeSequence.reset();
    return;
  }
  state().SetState(static_cast<int>(State::ChangeSequence), true);
}

// The range check relies on Fader being the lowest and TransitionTitle the highest effect value.
// An empty result is valid: UpdateChangeSequence then changes without a cover. An effect that is
// no IScreenEffect is returned without being set up.
UIPresenterRef SequenceManager::SetupScreenEffect(ScreenEffectType type) {
  const int value = static_cast<int>(type);
  if (value < static_cast<int>(ScreenEffectType::Fader) || value > static_cast<int>(ScreenEffectType::TransitionTitle))
    return {};
  VM* owner = vm();
  UIController* ui = owner ? owner->uiController.get() : nullptr;
  if (!ui) return {};
  UIPresenterRef effect = ui->CreateScreenEffect(type);
  if (auto* setup = dynamic_cast<IScreenEffect*>(effect.get())) {
    if (type == ScreenEffectType::Fader) setup->Setup(0.3f, 0.2f);
    else setup->Setup();
  }
  return effect;
}

void SequenceManager::UpdateChangeSequence() {
  if (state().IsOnEnter()) {
    // Moving the request out frees the reserve slot. A ChangeSequence call made during this change
    // is kept there for UpdateWait and cannot alter the change under way.
    m_ProgressChangeSequence = m_ReserveChangeSequence;
    m_ReserveChangeSequence.reset();
    if (!m_ProgressChangeSequence) {  // entered without a request: nothing to carry out
      state().SetState(static_cast<int>(State::Wait));
      return;
    }
    eng::Log::Info(Korvet::Format("シーケンス切り替え序列切换{0}", SequenceTypeExtension::GetName(m_ProgressChangeSequence->nextSequenceType)));
  }
  const SequenceChangeInfo& change = *m_ProgressChangeSequence;
  SubState& step = state().GetChild();
  switch (step.GetState()) {
    case EffectIn:
      if (step.IsOnEnter()) {
        Debug::Log("フェードイン淡入淡出");
        m_ScreenEffect = SetupScreenEffect(change.screenEffectType);
      }
      // An effect that is gone before it opened cannot hold the change up.
      if (IUIPresenter* effect = m_ScreenEffect.get(); effect && !m_ScreenEffect.killed() && !effect->IsOpened())
        return;
      // Reached with an open effect, with a killed one, or at once when the change has none.
      step.Next(true);
      return;

    case Abort: {
      SequenceBase* current = m_CurrentSequence.get();
      // Nothing to abort, as on a first change.
      if (!current) {
        step.Next(true);
        return;
      }
      if (step.IsOnEnter()) {
        Debug::Log("中断リクエスト");
        // The flag is set ahead of AbortRequest so that the sequence already knows, when it is
        // asked to abort, whether its closed screens must be waited for.
        current->SetSequenceFlag(SequenceFlag::WaitUIClosed, change.waitUIClose);
        current->AbortRequest();
      }
      // Asked on each update. The sequence decides when it may go, and until then it is neither
      // killed nor released.
      if (!current->IsEnableAbort()) return;
      current->Kill();
      m_CurrentSequence.Reset();
      step.Next(true);
      return;
    }

    case Background:
      if (step.IsOnEnter()) {
        Debug::Log("背景ロード - リソース開放");
        // Unused assets are freed only behind a screen effect; a change without one skips both the
        // unloading and the wait for it.
        unloadOperation = m_ScreenEffect ? eng::Resources::UnloadUnusedAssets() : nullptr;
        m_BgWaiting = false;
        // On false StartBackground has already advanced the step. Going on from here could call
        // Next a second time and pass over Create.
        if (!StartBackground(data ? data->Find(change.nextSequenceType) : nullptr)) return;
      }
      if (unloadOperation) {
        if (!unloadOperation->isDone()) return;
        unloadOperation.reset();
      }
      if (m_BgWaiting) {
        // The probe's verdict first: the handle's job reads as done for a moment after each failed try, so
        // a missing background must not pass as loaded when the step happens to look then.
        if (m_BgProbe && !m_BgProbe->isDone()) return;
        if (m_BgProbe && !m_BgProbe->asset()) {
          Debug::LogError(Korvet::Format("The background {0} could not be loaded; going on without it",
                                         m_BgProbe->path()));
          // Releasing the handle gives up the failed background, and clearing the flag lets the
          // change finish instead of waiting for good.
          if (m_Bg) m_Bg->Release();
          m_BgWaiting = false;
        } else if (m_Bg && m_Bg->IsLoadingDone()) {
          m_BgWaiting = false;
        } else {
          return;
        }
        // Both outcomes end here, so the probe does not outlive the wait it was made for.
        m_BgProbe.reset();
      }
      step.Next(true);
      return;

    case Create:
      if (step.IsOnEnter()) {
        Debug::Log("新画面作成とReady待ち");
        m_CurrentSequence = CreateSequence(change.nextSequenceType);
        // OnCreate runs after the assignment, so Current() already returns the new sequence while
        // it is being set up.
        if (SequenceBase* created = m_CurrentSequence.get()) created->OnCreate();
      }
      // CreateSequence hands the sequence over with Ready set. The wait therefore lasts only if
      // the flag is taken away again, and it ends when the flag is back. If no sequence was made,
      // there is nothing to wait for.
      if (SequenceBase* created = m_CurrentSequence.get(); created && !created->HasSequenceFlag(SequenceFlag::Ready))
        return;
      step.Next(true);
      return;

    case EffectOut:
      if (m_ScreenEffect) {
        if (step.IsOnEnter()) {
          Debug::Log("フェードアウト淡入淡出");
          // Closing is asked for once, on entry; the updates after it only look whether the effect
          // has been killed.
          m_ScreenEffect->Close(false);
        }
        if (!m_ScreenEffect.killed()) return;
      }
      m_ScreenEffect.Reset();
      state().SetState(static_cast<int>(State::Wait), true);
      return;

    default:
      return;
  }
}

bool SequenceManager::StartBackground(const SequenceSetting* setting) {
  VM* owner = vm();
  BackGroundController* background = owner ? owner->backGroundController.get() : nullptr;
  // Without a controller or a settings row the background stays as it is, and true lets the step
  // go on to wait for the unloading alone.
  if (!background || !setting) return true;
  if (setting->bgPrefabType == PathUtility::BackgroundPrefabType::None) {
    if (m_Bg) m_Bg->Release();
    state().GetChild().Next(true);  // the unloading is not waited for
    background->SetEnableCamera(false);
    return false;
  }
  const std::string path = PathUtility::GetBackgroundPrefabPath(setting->bgPrefabType);
  if (path.empty()) {
    // A type without an object of its own: nothing to load, and the previous one must not stay.
    if (m_Bg) m_Bg->Release();
  } else {
    if (!m_Bg) m_Bg = std::make_unique<ManagedPrefab<eng::SceneObject>>(this, false, background->backGroundTransform());
    // Two sequences may share a background. If the handle already holds this path fully loaded,
    // m_BgWaiting stays false, no probe is made and the step does not wait for a load.
    const bool held = m_Bg->path() == path && m_Bg->IsLoadingDone();
    m_BgWaiting = !held;
    m_Bg->LoadAsync(*this, path, [] {});
    // The handle says nothing of a load that found nothing; a request of its own for the same path does.
    if (m_BgWaiting) m_BgProbe = eng::Resources::LoadAsync<eng::Prefab>(path);
  }
  background->SetEnableCamera(true);
  return true;
}

NodeRef<SequenceBase> SequenceManager::CreateSequence(SequenceType type) {
  const SequenceSetting* setting = data ? data->Find(type) : nullptr;
  // A missing row is reported but does not end the creation, which is why `setting` is tested
  // again below. A missing class does end it.
  Debug::Assert(setting != nullptr, "忘记添加序列数据SequenceSettingDataAsset");
  const SequenceClassRow* row = FindSequenceClass(type);
  if (!row) {
    Debug::Assert(false, "シーケンスの追加を忘れています(忘记添加序列)");
    return {};
  }
  NodeRef<SequenceBase> sequence = MakeSequence(type);
  if (!sequence) return {};
  VM* owner = vm();
  // A row with null for its bgm leaves the music alone here; it does not stop what is playing.
  if (row->bgm)
    if (SoundManager* sound = owner ? owner->soundManager.get() : nullptr) sound->PlayBgm(row->bgm, false, 0.0f);
  if (setting) {
    // None means that the sequence has no tab of its own, so the footer keeps its selection.
    if (setting->footerSelectType != FooterSelectType::None)
      if (FooterPresenter* footer = owner && owner->uiController ? owner->uiController->GetFooter() : nullptr)
        footer->Update(setting->footerSelectType);
    sequence->SetSequenceFlag(SequenceFlag::EnableInviteRoom, setting->enableInviteBattle);
  }
  // These flags are set before OnCreate is called by the Create step, so a sequence that needs
  // time to load can clear Ready there and set it later.
  sequence->AddSequenceFlag(SequenceFlag::Ready | SequenceFlag::EnableAbort);
  sequence->sequenceType = type;
  if (HttpManager* http = owner ? owner->httpManager.get() : nullptr) http->SetErrorHandler(sequence.get());
  return sequence;
}

}  // namespace Vantor
