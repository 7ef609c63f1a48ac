/*
 * Fills the three world buttons from the map model and turns presses into events. The world id in
 * a button's attribute links both directions: Setup finds the button's world by it, and a tap
 * sends it to the listeners.
 */
#include "features/story/map/WorldSelectView.h"

#include "assets/T.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "features/story/map/MapSettings.h"
#include "features/story/map/MapViewModel.h"
#include "platform/engine/core/SceneObject.h"

namespace Vantor {

// Looks the component up once and keeps it; while none is found, each call searches again.
WorldSelectButtonAttr* WorldSelectButtonViewItem::attr() {
  if (!m_Attr) m_Attr = GetComponent<WorldSelectButtonAttr>();
  return m_Attr.get();
}

void WorldSelectButtonViewItem::SetLastStateClear(bool isClear) {
  if (eng::SceneObject* mark = updateObj()) mark->SetActive(isClear);
  if (eng::ui::Text* text = updateText()) {
    text->SetText(UI::T::_("World_IconUpdateText"));
    text->sceneObject().SetActive(isClear);
  }
}

// Touches only the active-state object. To hide the whole button, Setup switches its scene object
// instead.
void WorldSelectButtonViewItem::SetActive(bool active) {
  if (eng::SceneObject* object = ActiveObject()) object->SetActive(active);
}

}  // namespace Vantor

namespace Vantor::UI {

void WorldSelectView::Setup(const MapViewModel& model) {
  auto player = PlayerDataManager::PlayerDataSet();
  for (WorldSelectButtonViewItem* button : {zuzadaButton(), rezaZuvavButton(), vuzidodButton()}) {
    if (!button) continue;
    WorldSelectButtonAttr* attr = button->attr();
    // A button without an attribute is treated like one whose world the model lacks, and is
    // hidden.
    auto world = attr ? model.worldViewModels().Find(attr->worldId()) : nullptr;
    if (!world) {
      button->sceneObject().SetActive(false);
      continue;
    }
    button->Setup(world->worldName);
    // Event worlds have ids of their own table: only the story's worlds have pictures.
    if (eng::ui::Image* picture = button->m_WorldImage.image()) {
      picture->sceneObject().SetActive(!world->IsEventWorld());
      if (!world->IsEventWorld()) button->m_WorldImage.LoadAsync(*this, MapSettings::GetWorldImagePath(world->worldId), false);
    }
    button->SetGrayScale(!world->isOpened);
    // Stays empty when there is no player or no progress row for this world; IsLastStageClear then
    // has to answer without progress.
    std::optional<StoryProgressModel> progress;
    if (player)
      if (auto row = player->GetStoryProgress(world->worldId)) progress = StoryProgressModel::Build(*row);
    button->SetLastStateClear(world->IsLastStageClear(progress));
  }
}

// Sends the id of closed worlds as well, because grey buttons aren't filtered here; the listener
// has to check whether the world is open.
void WorldSelectView::OnSelectWorld(WorldSelectButtonAttr* attr) {
  if (!attr) return;
  UIEvent::WorldInfo info;
  info.id = attr->worldId();
  m_OnSelectWorld.Invoke(info);
}

void WorldSelectView::OnPressClose() { m_OnPressClose.Invoke(); }

void WorldSelectView::OnPressSubTutorial() { m_OnPressSubTutorial.Invoke(); }

}  // namespace Vantor::UI
