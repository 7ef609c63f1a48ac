#include "ui/loading/LoadingScreens.h"

#include "assets/PathUtility.h"
#include "ui/common/LocalizeLoadingCanvas.h"
#include "ui/layouts/WidgetLayouts.h"
#include "ui/layouts/WindowLayouts.h"
#include "ui/loading/SimpleNowloadingPresenter.h"
#include "ui/screens/UIPresenterFactory.h"

namespace Vantor {

void RegisterLoadingScreens() { UIPresenterFactory::Register<SimpleNowloadingPresenter>(UIType::NowLoading_Simple); }

namespace layouts {

namespace {

// An empty window: the root's canvas group is what blocks the touches beneath it.
void BuildSimpleNowloading(eng::PrefabBuilder& b) {
  eng::PrefabNode root = WindowRoot(b, "UILoading_Simple");
  root.Add<SimpleNowloadingView>();
}

}  // namespace

void RegisterLoadingLayouts(eng::PrefabRegistry& registry) {
  registry.Add(PathUtility::GetLocalUIPrefabPath("UILoading_Simple"), BuildSimpleNowloading);
  registry.Add(PathUtility::GetLocalUIPrefabPath(LocalizeLoadingCanvas::kViewName), BuildLocalizeLoadingCanvas);
}

}  // namespace layouts
}  // namespace Vantor
