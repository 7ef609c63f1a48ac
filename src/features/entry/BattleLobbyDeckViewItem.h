#pragma once
// The deck summary widget: a deck's name and its card counts against the deck size.

#include <memory>

#include "core/tree/UIBaseBehaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Text.h"

namespace Vantor {

class DeckDetailViewModel;

class BattleLobbyDeckViewItem : public eng::ComponentT<BattleLobbyDeckViewItem, UIBaseBehaviour> {
 public:
  // Attaches under `parent` and fills the texts; a null model changes nothing.
  void Setup(IBehaviour* parent, std::shared_ptr<DeckDetailViewModel> model);

  std::shared_ptr<DeckDetailViewModel> model;
  eng::Ref<eng::ui::Text> m_DeckName;
  eng::Ref<eng::ui::Text> m_CardNum;
  eng::Ref<eng::ui::Text> m_CardNumMax;
  eng::Ref<eng::ui::Text> m_MinionNum;
  eng::Ref<eng::ui::Text> m_SpellNum;
  eng::Ref<eng::ui::Text> m_RelicNum;
};

}  // namespace Vantor
