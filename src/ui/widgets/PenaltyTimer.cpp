/*
 * Draws the time left and switches the object off at the end, which is also what makes
 * IsPenaltyRunning turn false.
 */
#include "ui/widgets/PenaltyTimer.h"

#include <algorithm>

#include "core/korvet/Format.h"
#include "core/korvet/TimeData.h"
#include "platform/engine/core/SceneObject.h"
#include "ui/widgets/CommonActionLimitViewItem.h"

namespace Vantor {

// For example, 90061 seconds read "25:01:01"; negative input reads "00:00:00".
std::string PenaltyTimer::FormatRemaining(int64_t seconds) {
  seconds = std::max<int64_t>(0, seconds);
  // Total hours: a penalty of more than a day must not read as its last day only.
  return Korvet::Format("{0:00}:{1:00}:{2:00}", seconds / 3600, (seconds / 60) % 60, seconds % 60);
}

void PenaltyTimer::OnEnded() { sceneObject().SetActive(false); }

void PenaltyTimer::Refresh() {
  const int64_t now = TimeData::NowTimestamp();
  eng::ui::Text* label = m_Text.get();
  // At the exact end second the text still becomes zero; after it, the last text stays.
  if (m_TimeAtUnix < now || !label) return;
  label->SetText(Korvet::Format(m_TextFormat, FormatRemaining(m_TimeAtUnix - now)));
}

bool IsPenaltyRunning(const PenaltyTimer* timer) { return timer && timer->isActiveAndEnabled(); }

void GreyWhilePenalty(const PenaltyTimer* timer, CommonActionLimitViewItem* button) {
  if (!button) return;
  // A null timer counts as not running, so the grey is then switched off.
  if (UIGrayScaleCanvasGroup* grey = button->m_GrayScaleGroup.get()) grey->SetEnable(IsPenaltyRunning(timer));
}

}  // namespace Vantor
