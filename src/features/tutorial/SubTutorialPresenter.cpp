#include "features/tutorial/SubTutorialPresenter.h"

#include <string>

#include "assets/PathUtility.h"
#include "features/deck/detail/CardDetailLayoutParts.h"
#include "features/tutorial/TutorialManager.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Engine.h"
#include "ui/layouts/WindowLayouts.h"
#include "ui/screens/UIPresenterFactory.h"

namespace Vantor {

void SubTutorialPresenter::Setup(SubTutorialType type) {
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
  view.m_OnPressClose.AddListener([self] {
    if (SubTutorialPresenter* presenter = self.get()) presenter->Close(nullptr, false);
  });
}

void RegisterSubTutorialLayouts(eng::PrefabRegistry& registry) {
  for (int32_t t = kSubTutorialTypeFirst; t <= kSubTutorialTypeLast; ++t) {
    const std::string name = SubTutorialTypeExtension::GetPrefabName(static_cast<SubTutorialType>(t));
    const std::string path = PathUtility::GetUIPrefabPath(name);
    if (registry.Contains(path)) continue;
    registry.Add(path, [name](eng::PrefabBuilder& b) {
      eng::PrefabNode root = layouts::WindowRoot(b, name);
      root.Add<eng::anim::Animator>().SetController(layouts::StandardWindowAnimator());
      auto& view = root.Add<SubTutorialView>();
      detail_layouts::Button(root, "CloseButton", eng::Anchor::BottomCenter, {0, 60}, {240, 80}, view,
                             &SubTutorialView::OnPressClose);
    });
  }
}

void RegisterSubTutorialScreen() {
  UIPresenterFactory::Register<SubTutorialPresenter>(UIType::SubTutorial);
  if (eng::Engine::HasCurrent()) RegisterSubTutorialLayouts(eng::Engine::Current().Service<eng::PrefabRegistry>());
}

}  // namespace Vantor
