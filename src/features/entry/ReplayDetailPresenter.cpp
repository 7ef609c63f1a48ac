/*
 * Shows one replay in a window where the player can copy its battle id, mark or unmark it as a
 * favourite, and start it. The view turns presses into events, the presenter's listeners turn the
 * favourite and start presses into flags, and OnUpdateSelect reads those flags in Idle and runs
 * one job at a time. Favourite changes go through a ReplayFavoriteOperation and then Refresh; a
 * start makes sure that the record file is on disk, caches the battle entry and changes the
 * sequence.
 */
#include "features/entry/ReplayDetailPresenter.h"

#include <filesystem>
#include <system_error>

#include "assets/PathUtility.h"
#include "assets/T.h"
#include "battle/flow/BattleMatchCache.h"
#include "core/app/VM.h"
#include "core/korvet/CacheManager.h"
#include "core/korvet/Format.h"
#include "sequence/SequenceManager.h"
#include "features/deck/detail/CardDetailLayoutParts.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/WeakListener.h"
#include "platform/services/device/Device.h"
#include "ui/layouts/WindowLayouts.h"
#include "ui/toast/ToastData.h"

namespace Vantor {

void ReplayDetailView::Setup(const ReplayDetailViewModel& model) {
  if (ReplayPlayerViewItem* item = m_PlayerViewItem.get()) {
    item->Setup(this, model.playerViewModel);
    // Setup runs again after a favourite change; without this guard the listeners would pile up
    // and one press would fire several times.
    if (!*bound_) {
      *bound_ = true;
      eng::Ref<ReplayDetailView> self(this);
      // The id is read at the press and not captured, so it belongs to the model that was set
      // last.
      item->onPressCopy.AddListener([self] {
        if (self && self->m_PlayerViewItem)
          self->m_OnPressCopyBattleId.Invoke(std::to_string(self->m_PlayerViewItem->model.battleId));
      });
      item->onPressReplay.AddListener([self] {
        if (self) self->m_OnPressStartReplay.Invoke();
      });
    }
  }
  // The two favourite buttons lie on the same spot, so exactly one may be active: the add button
  // for a replay that is not marked, the cancel button for one that is.
  const bool isFavorite = model.playerViewModel.favorite;
  if (CommonButtonViewItem* add = m_FavoriteButton.get()) {
    add->sceneObject().SetActive(!isFavorite);
    add->Setup(UI::T::_("Home_Replay_Regist_Favorite"));
  }
  if (CommonButtonViewItem* remove = m_CancelFavoriteButton.get()) {
    remove->sceneObject().SetActive(isFavorite);
    remove->Setup(UI::T::_("Home_Replay_Unregist_Favorite"));
  }
}

void ReplayDetailPresenter::Setup(ReplayBattleData data, bool _favorite,
                                  std::shared_ptr<ReplayFavoriteFile> _favoriteData) {
  // Stored before the view is requested, because OnLoaded builds the view's model from these
  // fields.
  replayBattleData = std::move(data);
  favorite = _favorite;
  favoriteData = std::move(_favoriteData);
  LoadViewAsync(PathUtility::GetUIPrefabPath(ReplayDetailView::kViewAsset));
  Open(false);
}

void ReplayDetailPresenter::OnLoaded(ReplayDetailView& view) {
  view.Setup(ReplayDetailViewModel{ReplayPlayerViewItemModel::BuildForDetail(replayBattleData, favorite)});
  // Listeners hold a node reference and check it at the press, since the view's events may still
  // fire when the presenter is gone or killed.
  NodeRef<ReplayDetailPresenter> self(this);
  view.m_OnPressCopyBattleId.AddListener([self](std::string id) {
    ReplayDetailPresenter* p = self.get();
    if (!p || p->IsKilled()) return;
    plat::device::Clipboard::SetText(id);
    p->ToastOver(ToastType::CommonSuccess, "", UI::T::_("Common_Copyed"));
  });
  view.m_OnPressTwitter.AddListener([self] {
    if (ReplayDetailPresenter* p = self.get(); p && !p->IsKilled()) p->ToastOver(ToastType::CommonSuccess, "未実装", "消し去りたい");
  });
  // Favourite and start presses just raise a flag; the work begins when OnUpdateSelect next finds
  // the state Idle, so a press during a running job cannot start a second one beside it.
  view.m_OnPressFavorite.AddListener(eng::WeakRelay(self, &ReplayDetailPresenter::flag, Flag::OnPressFavorite));
  view.m_OnPressStartReplay.AddListener(eng::WeakRelay(self, &ReplayDetailPresenter::flag, Flag::OnPressStartReplay));
  view.m_OnPressClose.AddListener([self] {
    if (ReplayDetailPresenter* p = self.get(); p && !p->IsKilled()) p->Close(nullptr, false);
  });
}

void ReplayDetailPresenter::ToastOver(ToastType type, const std::string& title, const std::string& text) {
  if (VM* owner = vm()) ToastData::Build(type, title, text)->Presenter(*owner);
}

void ReplayDetailPresenter::OnUpdateSelect(SubState& state) {
  switch (static_cast<State>(state.GetState())) {
    case State::Idle:
      // Start is tested first: if both flags are up, the favourite flag is left raised and is read
      // on the next return to Idle.
      if (flag.OneTimeFlag(Flag::OnPressStartReplay)) {
        GoTo(state, State::StartReplay);
      } else if (flag.OneTimeFlag(Flag::OnPressFavorite)) {
        // One flag serves both favourite buttons, and the current mark decides the direction.
        GoTo(state, favorite ? State::RemoveFavorite : State::AddFavorite);
      }
      break;
    case State::AddFavorite: UpdateFavorite(state, ReplayFavoriteOperation::Kind::Add); break;
    case State::RemoveFavorite: UpdateFavorite(state, ReplayFavoriteOperation::Kind::Remove); break;
    case State::Refresh:
      if (ReplayDetailView* v = view())
        v->Setup(ReplayDetailViewModel{ReplayPlayerViewItemModel::BuildForDetail(replayBattleData, favorite)});
      // Idle does not read this flag, so it stays raised as a sign that the favourite mark was
      // changed.
      flag.AddFlag(Flag::Modified);
      GoTo(state, State::Idle);
      break;
    case State::StartReplay: UpdateStartReplay(state); break;
  }
}

void ReplayDetailPresenter::UpdateFavorite(SubState& state, ReplayFavoriteOperation::Kind kind) {
  using Result = ReplayFavoriteOperation::Result;
  // The operation is created on entry and then advanced once per update until it gives a result
  // other than Running.
  if (state.IsOnEnter()) {
    m_Operation = std::make_unique<ReplayFavoriteOperation>(kind, *this, favoriteData, replayBattleData,
                                                            ReplayFavoriteOperation::Limit(vm()));
    NodeRef<ReplayDetailPresenter> self(this);
    // Adding sets the mark in this callback, while removing sets it in the switch below; Refresh
    // needs it right in both cases because it rebuilds the view from it.
    m_Operation->onDownloaded = [self] {
      if (ReplayDetailPresenter* p = self.get()) p->favorite = true;
    };
  }
  const Result result = ReplayFavoriteOperation::Advance(m_Operation, downloadBattleRecord);
  if (result == Result::Running) return;
  switch (result) {
    case Result::Added: GoTo(state, State::Refresh); break;
    case Result::Removed:
      favorite = false;
      GoTo(state, State::Refresh);
      break;
    // Other results leave the view as it is and skip Refresh, so Modified is not raised.
    default: GoTo(state, State::Idle); break;
  }
}

void ReplayDetailPresenter::UpdateStartReplay(SubState& state) {
  SubState& step = state.GetChild();
  // Worked out anew on each update from the replay data, so the existence test and the download
  // target use the same path.
  const std::string path = ReplayBattleDataExtension::GetAssetPath(replayBattleData);
  switch (step.GetState()) {
    case 0: {
      if (step.IsOnEnter()) {
        std::error_code ec;
        // The error_code overload does not throw; if the check itself fails it returns false and
        // the record is downloaded.
        if (std::filesystem::exists(path, ec)) {
          step.SetState(1, true);
          break;
        }
        downloadBattleRecord = MakeNode<DownloadBattleRecord>(*this, replayBattleData.m_Url.value_or(""), path);
        break;
      }
      DownloadBattleRecord* download = downloadBattleRecord.get();
      if (download && download->IsComplete()) {
        download->Kill();
        downloadBattleRecord = {};
        step.SetState(1, true);
      } else if (!download || download->IsFailed()) {
        if (download) download->Kill();
        downloadBattleRecord = {};
        ToastOver(ToastType::CommonFailed, UI::T::_("Home_Replay_Begin"), UI::T::_("Home_Replay_Download_Failed"));
        step.SetState(2, true);
      }
      break;
    }
    case 1:
      // Runs once on entry, and the step then stays here while the sequence changes.
      if (step.IsOnEnter()) StartReplay();
      break;
    // Reached after a failed download; back in Idle the player can press start again.
    case 2: GoTo(state, State::Idle); break;
  }
}

void ReplayDetailPresenter::StartReplay() {
  VM* owner = vm();
  if (!owner) return;
  auto entry = std::make_shared<BattleMatchCache>();
  entry->battleType = BattleConstDefines::BattleType::Replay;
  // A copy of its own, so the entry stays valid after this presenter is killed.
  entry->replayBattleData = std::make_shared<ReplayBattleData>(replayBattleData);
  // Put in the cache before the sequence change is asked for, so the entry is there when
  // BattleMatch begins.
  if (owner->cache) owner->cache->Set(CacheKey::BattleMatch, entry);
  if (SequenceManager* sequence = owner->sequence.get())
    sequence->ChangeSequence(SequenceType::BattleMatch,
                             sequence->GetSequenceChangeScreenEffectType(SequenceType::BattleMatch), false);
}

void ReplayDetailPresenter::OnKill() {
  // The operation was built with a reference to this presenter, so it goes first, then a download
  // still under way, and the base class clean-up runs last.
  m_Operation.reset();
  if (DownloadBattleRecord* download = downloadBattleRecord.get()) download->Kill();
  UIPresenter::OnKill();
}

namespace layouts {

void RegisterReplayDetailLayout(eng::PrefabRegistry& registry) {
  const std::string path = PathUtility::GetUIPrefabPath(ReplayDetailView::kViewAsset);
  // Makes repeated calls harmless: the first registration stays.
  if (registry.Contains(path)) return;
  registry.Add(path, [](eng::PrefabBuilder& b) {
    using namespace detail_layouts;
    eng::PrefabNode root = WindowRoot(b, ReplayDetailView::kViewAsset);
    auto& view = root.Add<ReplayDetailView>();
    // A half-height window over the dimmed browser, which takes no taps while it is up.
    Ground(root, "Dim", kDimColor, true);
    // With a centred pivot the window spans 20 to 660 above the bottom edge: 340 less and plus
    // half of 640.
    eng::PrefabNode window = Area(root, "Window", eng::Anchor::BottomCenter, {0, 340}, {700, 640});
    window.Add<eng::ui::Image>().SetColor(kWindowColor);
    view.m_CloseButton = &StyleLabelledButton(Button(window, "CloseButton", eng::Anchor::TopRight, {-75, -40}, {130, 56},
                                                   view, &ReplayDetailView::OnPressClose),
                                            "Common_Close");
    // Half the entry's height is taken off so that its top edge stays 90 below the window's top
    // whatever the height: 200 would give a centre of -190.
    eng::PrefabNode entry = Area(window, "PlayerViewItem", eng::Anchor::TopCenter, {0, -90 - kReplayPlayerItemHeight / 2},
                                 {660, kReplayPlayerItemHeight});
    entry.Add<eng::ui::Image>().SetColor(kRowColor);
    // The window's own buttons watch and mark; the entry keeps only its copy button.
    view.m_PlayerViewItem = &BuildReplayPlayerItem(entry, {.watch = false, .favorite = false});
    view.m_ShareTwitterButton =
        &StyleLabelledButton(Button(window, "ShareTwitterButton", eng::Anchor::BottomCenter, {-230, 80}, {200, 64}, view,
                                  &ReplayDetailView::OnPressTwitter),
                           "Home_Replay_Share");
    view.m_FavoriteButton = &StyleLabelledButton(Button(window, "FavoriteButton", eng::Anchor::BottomCenter, {0, 80},
                                                      {220, 64}, view, &ReplayDetailView::OnPressFavorite));
    // Same place, size and handler as the favourite button. Neither gets a label here, because the
    // view's Setup writes both texts.
    view.m_CancelFavoriteButton =
        &StyleLabelledButton(Button(window, "CancelFavoriteButton", eng::Anchor::BottomCenter, {0, 80}, {220, 64}, view,
                                  &ReplayDetailView::OnPressFavorite));
    view.m_ReplayStart = &StyleLabelledButton(Button(window, "ReplayStart", eng::Anchor::BottomCenter, {230, 80}, {200, 64},
                                                   view, &ReplayDetailView::OnPressStartReplay),
                                            "Home_Replay_Do");
  });
}

}  // namespace layouts

}  // namespace Vantor
