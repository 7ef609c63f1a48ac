#include "battle/screen/BattleCardFacade.h"

namespace Vantor {

void BattleCardFacade::OnPost() {
  static const int32_t playableAnimeHash = eng::anim::Animator::StringToHash("Playable");
  static const int32_t selectableAnimeHash = eng::anim::Animator::StringToHash("Selectable");
  const bool selectable = flags.OneTimeFlag(Flag::OnSelectable);
  const bool playable = flags.OneTimeFlag(Flag::OnPlayable);
  eng::anim::Animator* animator = m_Animator.get();
  if (!animator) return;
  animator->SetBool(selectableAnimeHash, selectable);
  animator->SetBool(playableAnimeHash, playable);
}

}  // namespace Vantor
