/*
 * Carries the data of a scenario page and the view component that shows it. Build turns an area
 * and a stage into a shared model, and Setup hands that model to the view. The two press handlers
 * only pass a button press on as an event, so whoever listens decides what follows. The character
 * picture and its shadow are held apart from the public references, in wrappers that the view
 * owns.
 */
#pragma once
// The stage scenario screen's view: a story stage's number, title, its character's story picture over a
// dark copy of it, the reward, the no-battle note and the stamina it costs.

#include <cstdint>
#include <memory>
#include <string>

#include "assets/ManagedPrefab.h"
#include "features/story/map/StageSelectViewModel.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Text.h"
#include "ui/events/UIEvent.h"
#include "ui/view/AnimatorView.h"
#include "ui/widgets/CommonButtonViewItem.h"
#include "ui/widgets/CommonRewardViewItem.h"

namespace Vantor::UI {

struct ScenarioSelectViewModel {
  std::string enemyName;
  int32_t enemyImageId = 0;
  int32_t chapter = 0;
  int32_t stageIndex = 0;
  std::string stageName;
  std::string stageDescription;
  int32_t stamina = 0;
  std::shared_ptr<CommonRewardViewItemModel> rewardViewModel;
  bool isClear = false;

  static std::shared_ptr<ScenarioSelectViewModel> Build(const AreaViewModel& area, const StageViewModel& stage);
  // Reads the stamina points at the time of the call, not when the model was built, while the cost
  // is the one stored in the model.
  std::string GetStaminaConfirmation() const { return StaminaConfirmation(StoryStaminaPoint(), stamina); }
};

class ScenarioSelectView : public eng::ComponentT<ScenarioSelectView, AnimatorView> {
 public:
  // The alpha of 0.6 leaves the shadow partly see-through, so the ground still shows behind it.
  static inline const eng::Color kShadowColor{0.2f, 0.2f, 0.2f, 0.6f};

  void Setup(std::shared_ptr<ScenarioSelectViewModel> model);
  // Made on first use under their anchors.
  ManagedPrefab<eng::SceneObject>& characterImage();
  ManagedPrefab<eng::SceneObject>& shadowImage();

  // Bound to the buttons on the asset.
  void OnPressDecide() { m_OnPressDecide.Invoke(); }
  void OnPressBack() { m_OnPressCancel.Invoke(); }

  std::shared_ptr<ScenarioSelectViewModel> viewModel;
  eng::Ref<eng::ui::Text> m_Section;
  eng::Ref<eng::ui::Text> m_StageName;
  eng::Ref<eng::ui::Text> m_CharacterName;
  eng::Ref<eng::Transform> m_CharacterAnchor;
  eng::Ref<eng::Transform> m_CharacterShadowAnchor;
  eng::Ref<eng::ui::Text> m_RewardTitle;
  eng::Ref<CommonRewardViewItem> m_RewardViewItem;
  eng::Ref<eng::SceneObject> m_RewardGetIcon;
  eng::Ref<eng::ui::Text> m_Notes;
  eng::Ref<CommonButtonViewItem> m_DecideButton;
  eng::Ref<CommonButtonViewItem> m_BackButton;
  UIEvent::OnPressDecide m_OnPressDecide;
  UIEvent::OnPressCancel m_OnPressCancel;

 private:
  void ShadeShadow();

  // Empty until the accessor is called. Asking through the accessor creates the wrapper, so a mere
  // check for a picture should look at this pointer instead.
  eng::Transient<std::unique_ptr<ManagedPrefab<eng::SceneObject>>> m_CharacterImage;
  eng::Transient<std::unique_ptr<ManagedPrefab<eng::SceneObject>>> m_ShadowImage;
};

}  // namespace Vantor::UI
