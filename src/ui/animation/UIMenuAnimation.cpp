/*
 * Looks up the menu and support buttons row by row on wake and hides the screen through its canvas
 * group. The entrance shows the group and queues one sequence that slides a named child of each
 * button, leaving the button itself in place.
 */
#include "ui/animation/UIMenuAnimation.h"

#include "core/korvet/ext/nsSceneObjectExtensions.h"
#include "platform/tween/Tw.h"

namespace Vantor {

UIMenuAnimation::UIMenuAnimation(const UIMenuAnimation& other)
    : ComponentT(other), menuNameList(other.menuNameList), supportNameList(other.supportNameList) {}

void UIMenuAnimation::OnWake() {
  AnimationBase::OnWake();
  BaseCanvasGroup = &Korvet::nsSceneObjectExtensions::AddComponentWithCheck<eng::ui::CanvasGroup>(sceneObject());
  BaseCanvasGroup->alpha = 0;
  menuButtonList.clear();
  supportButtonList.clear();
  // A button missing under "Menu/" ends the lookup, so the support rows then stay empty and only
  // the menu rows found so far slide in.
  if (!FindRows("Menu/", menuNameList, menuButtonList)) return;
  FindRows("Support/", supportNameList, supportButtonList);
}

bool UIMenuAnimation::FindRows(const std::string& folder, const NameRows& names, Rows& rows) {
  for (const auto& rowNames : names) {
    std::vector<eng::Ref<eng::SceneObject>> row;
    for (const std::string& name : rowNames) {
      eng::Transform* found = eng::Component::transform().Find(folder + name);
      if (!found) return false;
      row.emplace_back(&found->sceneObject());
    }
    // A row is added only when complete: if the second name of row 1 is missing, row 0 alone is
    // kept.
    rows.push_back(std::move(row));
  }
  return true;
}

void UIMenuAnimation::SetupInAnimation(Callback onComplete) {
  tw::Sequence s = tw::NewSequence();
  *slideInSequence = s;
  if (BaseCanvasGroup) BaseCanvasGroup->alpha = 1;
  // Both lists count their rows from 0, so menu row 1 and support row 1 start together at 0.08 s.
  // The fourth menu row runs from 0.24 to 0.44 s.
  auto slideRows = [&s](const Rows& rows, const char* child) {
    for (size_t i = 0; i < rows.size(); ++i)
      for (const auto& button : rows[i]) {
        if (!button) continue;
        eng::Transform* target = button->transform().Find(child);
        if (!target) continue;
        s.Insert(static_cast<float>(i) * kRowDelay,
                 tw::MoveX(target, kSlideFromX, kSlideSeconds, true).From().SetEase(tw::Ease::OutExpo));
      }
  };
  slideRows(menuButtonList, "MenuBtnOther");
  slideRows(supportButtonList, "CommonBtnLarge");
  if (onComplete)
    s.OnComplete([callback = std::move(onComplete)] {
      if (callback) callback();
    });
  Enqueue(s, WaitMode::WAIT);
}

}  // namespace Vantor
