/*
 * Holds the title card's data, the view that shows it, and the narration's view, which only gives
 * its presenter a text player.
 */
#pragma once
// The chapter title card: nation, section, title, region and the faction's crest.

#include <memory>
#include <string>

#include "assets/ManagedPrefab.h"
#include "features/story/scene/UIStoryTextPlayer.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/RectTransform.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Text.h"
#include "ui/view/AnimatorView.h"

namespace Vantor {

struct StoryTitleViewModel {
  std::string national;
  std::string section;
  std::string title;
  std::string region;
  std::string emblemAssetPath;  // empty: no crest
};

class StoryTitleView : public eng::ComponentT<StoryTitleView, AnimatorView> {
 public:
  StoryTitleView() = default;
  // Written out because the unique_ptr member cannot be copied: the copy takes the references but
  // no loaded crest, and makes its own ManagedPrefab on its first Setup with a path.
  StoryTitleView(const StoryTitleView& other)
      : ComponentT(other), m_NationalName(other.m_NationalName), m_SectionText(other.m_SectionText),
        m_Title(other.m_Title), m_Field(other.m_Field), m_EmblemLayer(other.m_EmblemLayer) {}

  void Setup(const StoryTitleViewModel& model);
  ManagedPrefab<>* emblemPrefab() const { return m_EmblemPrefab.get(); }

  eng::Ref<eng::ui::Text> m_NationalName;
  eng::Ref<eng::ui::Text> m_SectionText;
  eng::Ref<eng::ui::Text> m_Title;
  eng::Ref<eng::ui::Text> m_Field;
  eng::Ref<eng::RectTransform> m_EmblemLayer;

 private:
  // Null until Setup first gets a crest path and has a layer to put it in; built with this view
  // and that layer.
  std::unique_ptr<ManagedPrefab<>> m_EmblemPrefab;
};

class StoryNarrationView : public eng::ComponentT<StoryNarrationView, AnimatorView> {
 public:
  eng::Ref<UIStoryTextPlayer> m_StoryTextPlayer;
};

}  // namespace Vantor
