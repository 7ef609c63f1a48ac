#pragma once
// The main menu's entrance: its rows of menu and support buttons slide in from the left, one row after another.

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Canvas.h"
#include "ui/animation/AnimationBase.h"

namespace Vantor {

class UIMenuAnimation : public eng::ComponentT<UIMenuAnimation, AnimationBase> {
 public:
  static constexpr float kRowDelay = 0.08f;
  static constexpr float kSlideSeconds = 0.2f;
  static constexpr float kSlideFromX = -1200.0f;

  using Rows = std::vector<std::vector<eng::Ref<eng::SceneObject>>>;
  using NameRows = std::vector<std::vector<std::string>>;

  UIMenuAnimation() = default;
  UIMenuAnimation(const UIMenuAnimation& other);

  void SetupInAnimation(Callback onComplete) override;

  Rows menuButtonList;
  Rows supportButtonList;
  NameRows menuNameList{{"BtnProfile", "BtnRanking"}, {"BtnHelp", "BtnShotcut"}, {"BtnConfig", "BtnReplay"},
                        {"BtnLibrary", "BtnBook"}};
  NameRows supportNameList{{"BtnInheriting", "BtnReset"}, {"BtnAgreement", "BtnContact"}, {"BtnTitleBack"}};
  eng::Transient<std::optional<tw::Sequence>> slideInSequence;
  eng::Ref<eng::ui::CanvasGroup> BaseCanvasGroup;

 protected:
  void OnWake() override;

 private:
  // False when a named button is missing: the rows found before it are kept.
  bool FindRows(const std::string& folder, const NameRows& names, Rows& rows);
};

}  // namespace Vantor
