/*
 * Shows received login bonuses and urgent notices as a chain of screens. The constructor sorts the
 * server's answer into three lists, and OnUpdateState walks them in State order, with index as the
 * position in the current list and m_Waiting set while a screen is open. The close listener made
 * in OpenScreen only sets m_Closed, so the step to the next entry is taken in a later update and
 * not inside the screen's own close event.
 */
#include "features/home/LoginBonusState.h"

#include <utility>

#include "core/app/VM.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "features/home/LoginBonusPresenter.h"
#include "features/home/UrgentInformationPresenter.h"
#include "ui/screens/CreateScreen.h"

namespace Vantor {

LoginBonusState::LoginBonusState(IBehaviour* parent, eng::Transform* transform,
                                 std::shared_ptr<ConnectionDatas::LoginBonus::Result> data)
    : NUIBehaviour(parent, transform) {
  if (!data) return;
  if (data->received_bonus_list) {
    auto master = MasterDataManager::MasterDataSet();
    loginBonusDatas.emplace();
    loginBonusSpecialDatas.emplace();
    // The server's order is kept within each list. An entry whose campaign has a ui_type other
    // than 1 or 2 lands in neither and is not shown.
    for (const auto& entry : *data->received_bonus_list) {
      if (!entry || !master) continue;
      auto campaign = master->GetLoginBonus(entry->m_login_bonus_id);
      if (!campaign) continue;
      if (campaign->ui_type == 1) {
        loginBonusDatas->push_back(entry);
      } else if (campaign->ui_type == 2) {
        loginBonusSpecialDatas->push_back(entry);
      }
    }
  }
  if (data->urgent_information_list) {
    urgentInformationDatas.emplace();
    for (const auto& notice : *data->urgent_information_list)
      if (notice && notice->path && !notice->path->empty()) urgentInformationDatas->push_back(notice);
  }
}

size_t LoginBonusState::CountOf(State s) const {
  switch (s) {
    case State::LoginBonus: return loginBonusDatas ? loginBonusDatas->size() : 0;
    case State::LoginBonusSpecial: return loginBonusSpecialDatas ? loginBonusSpecialDatas->size() : 0;
    case State::UrgentInformation: return urgentInformationDatas ? urgentInformationDatas->size() : 0;
    case State::End: return 0;
  }
  return 0;
}

// Call it only with index below CountOf(s), as the list is read at that position without another
// check.
bool LoginBonusState::OpenScreen(State s) {
  const auto at = static_cast<size_t>(index);
  const UIType type = s == State::UrgentInformation ? UIType::Home_UrgentInformation : UIType::Home_LoginBonus;
  IUIPresenter* screen = CreateScreen(vm(), type);
  if (!screen) return false;
  m_Screen = screen;
  m_Waiting = true;
  // Cleared before Setup runs, so that a close raised during Setup stays recorded for the next
  // update.
  m_Closed = false;
  // Listening first: a screen that refuses its asset closes in its set-up.
  NodeRef<LoginBonusState> self(this);
  screen->onClose().AddListener([self](const UIAnswerPtr&) {
    if (LoginBonusState* flow = self.get()) flow->m_Closed = true;
  });
  if (s == State::UrgentInformation) {
    if (auto* notice = dynamic_cast<UrgentInformationPresenter*>(screen)) notice->Setup((*urgentInformationDatas)[at]);
  } else {
    const auto& list = s == State::LoginBonus ? *loginBonusDatas : *loginBonusSpecialDatas;
    if (auto* bonus = dynamic_cast<LoginBonusPresenter*>(screen)) bonus->Setup(list[at]);
  }
  return true;
}

void LoginBonusState::OnUpdateState() {
  SubState& s = state();
  const auto current = static_cast<State>(s.GetState());
  if (current == State::End || s.IsTerm()) return;
  if (m_Waiting) {
    // A screen gone without its close event counts as closed.
    if (!m_Closed && m_Screen && !m_Screen.killed()) return;
    m_Waiting = false;
    m_Screen.Reset();
    ++index;
  }
  // One screen at a time: the next entry opens in the frame the last one closed; a screen that cannot be
  // made counts as closed at once.
  while (static_cast<size_t>(index) < CountOf(current)) {
    if (OpenScreen(current)) return;
    ++index;
  }
  // The three lists share index, so it starts again at 0. An absent or empty list counts 0 and
  // comes straight here; after UrgentInformation, 2 + 1 gives End.
  index = 0;
  s.SetState(static_cast<int>(current) + 1, true);
}

}  // namespace Vantor
