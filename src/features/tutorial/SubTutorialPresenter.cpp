/*
 * Runs a help page from opening to closing and registers the page templates. Setup picks the
 * prefab by type, the close button raises a flag, and OnUpdateSelect moves through three states: 0
 * waits for that flag, 1 reports the page as read if needed, 2 is closing. The report lives in
 * connectionStateBase while state 1 polls it.
 */
#include "features/tutorial/SubTutorialPresenter.h"

#include <string>

#include "assets/PathUtility.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "features/tutorial/TutorialManager.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/WeakListener.h"
#include "ui/layouts/HelpLayouts.h"
#include "ui/layouts/WindowLayouts.h"
#include "ui/screens/UIPresenterFactory.h"

namespace Vantor {

void SubTutorialPresenter::Setup(SubTutorialType type) {
  // The first type wins; a later call is ignored, so the view is loaded and opened just once.
  if (m_SetupCalled) return;
  m_SetupCalled = true;
  subTutorialType = type;
  LoadViewAsync(PathUtility::GetUIPrefabPath(SubTutorialTypeExtension::GetPrefabName(type)));
  Open(false);
}

void SubTutorialPresenter::OnUpdateState() {
  if (!m_SetupCalled) Setup(SubTutorialType::None);
  UIPresenter::OnUpdateState();
}

void SubTutorialPresenter::OnLoaded(SubTutorialView& view) {
  view.Setup();
  NodeRef<SubTutorialPresenter> self(this);
  // The press only raises the flag. OnUpdateSelect takes it later, so closing stays inside the
  // state machine.
  view.m_OnPressClose.AddListener(eng::WeakRelay(self, &SubTutorialPresenter::flag, Flag::OnPressClose));
}

bool SubTutorialPresenter::IsRead() const {
  if (subTutorialType == SubTutorialType::None) return true;
  auto player = PlayerDataManager::PlayerDataSet();
  // With no player data the page counts as unread, so the report is still sent.
  return player && player->IsReadSubTutorial(static_cast<int32_t>(subTutorialType));
}

void SubTutorialPresenter::OnUpdateSelect(SubState& state) {
  if (state.IsState(0)) {
    if (flag.OneTimeFlag(Flag::OnPressClose)) state.SetState(1, true);
    return;
  }
  if (!state.IsState(1)) return;  // closing
  if (state.IsOnEnter()) {
    // A page already read closes in this same update and sends nothing.
    if (IsRead()) {
      Close(nullptr, false);
      state.SetState(2);
      return;
    }
    connectionStateBase = MakeNode<SubTutorialReadState>(*this, static_cast<int32_t>(subTutorialType));
    return;
  }
  SubTutorialReadState* report = connectionStateBase.get();
  // Polled on each update until the report has ended one way or another. A missing report falls
  // through and closes the page, so the screen can't hang here.
  if (report && !report->IsSucceed() && !report->IsFailed() && !report->IsCanceled()) return;
  if (report) report->Kill();
  connectionStateBase.Reset();
  Close(nullptr, false);
  state.SetState(2);
}

void RegisterSubTutorialLayouts(eng::PrefabRegistry& registry) {
  for (int32_t t = kSubTutorialTypeFirst; t <= kSubTutorialTypeLast; ++t) {
    const std::string name = SubTutorialTypeExtension::GetPrefabName(static_cast<SubTutorialType>(t));
    const std::string path = PathUtility::GetUIPrefabPath(name);
    // A path already registered keeps its template, so a repeated call adds nothing.
    if (registry.Contains(path)) continue;
    // The page's texts are named by its template: "<name>_Title" and "<name>_Text".
    registry.Add(path, [name](eng::PrefabBuilder& b) {
      eng::PrefabNode root = layouts::WindowRoot(b, name);
      root.Add<eng::anim::Animator>().SetController(layouts::StandardWindowAnimator());
      auto& view = root.Add<SubTutorialView>();
      eng::PrefabNode panel = layouts::TitledPanel(root, name + "_Title", {660, 900});
      layouts::Explanation(panel, "Explanation", 130, 600, name + "_Text");
      layouts::CaptionedButton(panel, "CloseButton", {0, -370}, {280, 84}, view, &SubTutorialView::OnPressClose,
                               "Common_Close");
    });
  }
}

void RegisterSubTutorialScreen() {
  UIPresenterFactory::Register<SubTutorialPresenter>(UIType::SubTutorial);
  if (eng::Engine::HasCurrent()) RegisterSubTutorialLayouts(eng::Engine::Current().Service<eng::PrefabRegistry>());
}

}  // namespace Vantor
