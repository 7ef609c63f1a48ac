/*
 * Prepares and shows the screen of a story stage. Build copies what the screen needs out of the
 * area and stage models into one view model. Setup then writes the texts and loads one character
 * picture twice, as the portrait and as its shadow, which ShadeShadow tints once it has loaded.
 */
#include "features/story/map/ScenarioSelectView.h"

#include <utility>

#include "assets/PathUtility.h"
#include "assets/T.h"
#include "features/story/map/MapViewModel.h"
#include "platform/engine/ui/Image.h"
#include "ui/effects/UIGrayScale.h"

namespace Vantor::UI {

std::shared_ptr<ScenarioSelectViewModel> ScenarioSelectViewModel::Build(const AreaViewModel& area,
                                                                        const StageViewModel& stage) {
  auto model = std::make_shared<ScenarioSelectViewModel>();
  // Without a navigator or an enemy card, the name and image id keep their defaults.
  if (stage.navi) {
    model->enemyName = stage.navi->characterName;
    if (stage.navi->enemyCard) model->enemyImageId = stage.navi->enemyCard->GetImageId();
  }
  model->chapter = area.areaIndex;
  model->stageIndex = stage.stageIndex;
  model->stageName = stage.stageName;
  model->stageDescription = stage.description;
  model->stamina = stage.stamina;
  model->rewardViewModel = StageRewardViewModel(stage);
  model->isClear = stage.stageState == StageState::Clear;
  return model;
}

// Created on first use, then reused by later Setup calls. Setup tests the anchor before calling,
// since the holder is made with it.
ManagedPrefab<eng::SceneObject>& ScenarioSelectView::characterImage() {
  if (!*m_CharacterImage)
    *m_CharacterImage = std::make_unique<ManagedPrefab<eng::SceneObject>>(this, false, m_CharacterAnchor.get());
  return **m_CharacterImage;
}

ManagedPrefab<eng::SceneObject>& ScenarioSelectView::shadowImage() {
  if (!*m_ShadowImage)
    *m_ShadowImage = std::make_unique<ManagedPrefab<eng::SceneObject>>(this, false, m_CharacterShadowAnchor.get());
  return **m_ShadowImage;
}

void ScenarioSelectView::ShadeShadow() {
  eng::SceneObject* loaded = shadowImage().instance();
  auto* image = loaded ? loaded->GetComponentInChildren<eng::ui::Image>(true) : nullptr;
  // Nothing is tinted if there is no instance or it holds no image.
  if (!image) return;
  image->sceneObject().AddComponent<UIGrayScale>();
  image->SetColor(kShadowColor);
}

void ScenarioSelectView::Setup(std::shared_ptr<ScenarioSelectViewModel> model) {
  viewModel = std::move(model);
  if (!viewModel) return;
  const ScenarioSelectViewModel& m = *viewModel;
  if (m_Section) m_Section->SetText(T::_("WorldStage_StageIndex", {m.chapter, m.stageIndex}));
  if (m_StageName) m_StageName->SetText(m.stageDescription);
  if (m_CharacterName) m_CharacterName->SetText(m.enemyName);
  const std::string picture = PathUtility::GetCharaStoryPrefabPath(m.enemyImageId);
  if (m_CharacterAnchor) characterImage().LoadAsync(*this, picture, nullptr);
  if (m_CharacterShadowAnchor) {
    eng::Ref<ScenarioSelectView> self(this);
    // The load may finish after this view is gone, so the callback holds a Ref and tests it before
    // use. The tint waits for the callback because ShadeShadow needs the loaded instance to find
    // the image.
    shadowImage().LoadAsync(*this, picture, [self] {
      if (self) self->ShadeShadow();
    });
  }
  if (m_RewardTitle) m_RewardTitle->SetText(T::_("WorldStage_Reward"));
  if (m_RewardViewItem) m_RewardViewItem->Setup(this, m.rewardViewModel);
  if (m_RewardGetIcon) m_RewardGetIcon->SetActive(m.isClear);
  if (m_Notes) m_Notes->SetText(T::_("WorldStage_NoBattle"));
  if (m_DecideButton) m_DecideButton->Setup(T::_("Common_Decide"), m.GetStaminaConfirmation());
  if (m_BackButton) m_BackButton->Setup(T::_("Common_Back"));
}

}  // namespace Vantor::UI
