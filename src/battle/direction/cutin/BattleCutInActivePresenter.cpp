/*
 * Checks the cut-in name, loads and opens the view, and later hands it the card and skill text.
 * Setup stores those values before the load, because OnLoaded passes them on only when the view
 * arrives. OnLoaded also copies the view's lock time, by which IsCompleted decides whether a
 * leaving screen already counts as over.
 */
#include "battle/direction/cutin/BattleCutInActivePresenter.h"

#include <utility>

#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"
#include "data/master/MCard.h"
#include "ui/screens/UIPresenterFactory.h"

namespace Vantor {

bool BattleCutInActivePresenter::IsPlainAssetName(const std::string& name) {
  if (name.empty() || name.front() == '/' || name.find("..") != std::string::npos) return false;
  // A dot is not among the allowed characters, so "fire/cut_01" passes while "fire.cut" fails.
  for (char c : name) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '/';
    if (!ok) return false;
  }
  return true;
}

void BattleCutInActivePresenter::Setup(const std::string& name, std::shared_ptr<const MasterData::MCard> _card,
                                       std::string _skillName, bool _isSpell) {
  card = std::move(_card);
  skillName = std::move(_skillName);
  isSpell = _isSpell;
  // The name comes from a direction script: it must not reach outside the cut-in folder.
  if (!IsPlainAssetName(name)) {
    Debug::LogError(Korvet::Format("BattleCutInActivePresenter: refused cut-in name \"{0}\"", name));
    Kill();
    return;
  }
  LoadViewAsync(Korvet::Format("battle/cutin/prefabs/{0}", name));
  AddUIFlag(Flag::HaltInitialize);
  AddUIFlag(Flag::HaltEnter);
  Open(false);
}

void BattleCutInActivePresenter::OnLoaded(BattleCutInActiveView& view) {
  controllLockDuration = view.m_ControllLockTime;
  view.Setup(card, skillName, isSpell);
}

bool BattleCutInActivePresenter::IsCompleted() {
  // Until OnLoaded copies the view's lock time this is 0, and only a kill completes the screen.
  if (controllLockDuration > 0 && uiState() == State::LEAVE && state().WaitTime(controllLockDuration)) return true;
  return IsKilled();
}

void RegisterBattleCutInScreens() {
  UIPresenterFactory::Register<BattleCutInActivePresenter>(UIType::Battle_CutInActive);
}

}  // namespace Vantor
