#pragma once

#include <memory>

#include "core/app/ConstDefines.h"
#include "sequence/SequenceBase.h"
#include "ui/presenter/ScreenAnswer.h"

namespace Vantor {

class DeckDetailViewModel;

// The player's own decks: header and footer disabled at once, the deck list in its editing place with the
// deck editor behind it; leaving the list goes back to the deck top menu.
class DeckEditSequence : public SequenceBase {
 public:
  enum class State : int32_t { DeckList = 0, Edit = 1 };

  DeckEditSequence(IBehaviour* parent, eng::Transform* transform);

  void OnUpdateSequence(SubState& state) override;

  std::shared_ptr<DeckDetailViewModel> selectDeckDetailViewModel;
  ConstDefines::DeckEditMode deckEditMode = ConstDefines::DeckEditMode::CREATE;

 private:
  void UpdateDeckList(SubState& state);
  void UpdateEdit(SubState& state);

  ScreenAnswer m_Screen;
};

}  // namespace Vantor
