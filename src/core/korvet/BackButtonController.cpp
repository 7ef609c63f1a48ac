/*
 * Runs the last registered callback when Escape goes down. Callers register through
 * nsBackButtonControllerUtility, which looks up the live controller on each call and forwards to
 * it. Entries belong to the controller but the id counter is static, so Awake resets both
 * together. Running a callback leaves its entry listed; it has to be removed separately, for
 * instance with the id AddAction returned.
 */
#include "core/korvet/BackButtonController.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

#include "core/korvet/Format.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/input/Input.h"

namespace Korvet {

namespace back_detail {

std::string DemangledName(const std::type_info& type) {
  int status = 0;
  char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  // On failure the raw type name is used. The demangled buffer is allocated with malloc, hence the
  // free below, which accepts null.
  std::string out = status == 0 && name ? name : type.name();
  std::free(name);
  return out;
}

// As the engine names objects: a component by its scene object's name.
std::string ObjectText(const eng::Object& object) {
  const auto* component = dynamic_cast<const eng::Component*>(&object);
  const std::string& name = component ? component->sceneObject().name() : object.name();
  return name + " (" + eng::TypeName(object) + ")";
}

}  // namespace back_detail

int32_t BackButtonController::AddAction(BackButtonAction action, bool isLock) {
  // Counting up first makes 1 the first id. No listed id exceeds the counter, so the new one is
  // unused.
  ++s_backButtonId;
  dataList_.push_back({s_backButtonId, std::move(action), isLock});
  return s_backButtonId;
}

void BackButtonController::RemoveAction() {
  // Matches by id, not by position. With ids 1, 2 and 3, removing 2 by id leaves the counter at 3;
  // this call then removes 3 and sets it to 2, and a further call finds no entry 2 and changes
  // nothing.
  auto it = std::find_if(dataList_.begin(), dataList_.end(),
                         [](const BackButtonData& d) { return d.id == s_backButtonId; });
  if (it == dataList_.end()) return;
  dataList_.erase(it);
  --s_backButtonId;
}

void BackButtonController::RemoveAction(int32_t _removeIndex) {
  auto it = std::find_if(dataList_.begin(), dataList_.end(),
                         [&](const BackButtonData& d) { return d.id == _removeIndex; });
  if (it == dataList_.end()) return;
  dataList_.erase(it);
  if (_removeIndex == s_backButtonId) --s_backButtonId;
}

void BackButtonController::ClearAction() {
  std::erase_if(dataList_, [](const BackButtonData& d) { return !d.isLock; });
  // The locked entries keep their ids, so counting goes on above them.
  int32_t largest = 0;
  for (const BackButtonData& d : dataList_) largest = std::max(largest, d.id);
  // If only entry 2 of 1, 2 and 3 is locked, the counter becomes 2 and the next registration gets
  // 3.
  s_backButtonId = largest;
}

void BackButtonController::Awake() {
  SingletonComponent::Awake();
  dataList_.clear();
  isEnable_ = true;
  s_backButtonId = 0;
}

bool BackButtonController::IsBackButtonPress() const {
  return IsExistBackButtonPlatform() && eng::Input::GetKeyDown(eng::KeyCode::Escape) && isEnable_;
}

void BackButtonController::OnFrameUpdate() {
  if (dataList_.empty() || !IsBackButtonPress()) return;
  // A copy: the callback may change the list (most remove their own entry).
  BackButtonAction action = dataList_.back().action;
  // Only the last entry is considered: if its owner is gone, the press runs nothing and older
  // entries are not tried.
  if (!action.IsBound()) return;
  // The owner is named before the call because the callback may destroy it.
  eng::Log::Info(Format("backbutton name = {0}", action.OwnerText()));
  action();
}

namespace {
BackButtonController* Live() { return BackButtonController::Instance(); }
}  // namespace

int32_t nsBackButtonControllerUtility::AddAction(BackButtonAction action, bool isLock) {
  BackButtonController* c = Live();
  return c ? c->AddAction(std::move(action), isLock) : -1;
}

void nsBackButtonControllerUtility::RemoveAction() {
  if (BackButtonController* c = Live()) c->RemoveAction();
}

void nsBackButtonControllerUtility::RemoveAction(int32_t _removeIndex) {
  // Real ids start at 1, so -1 cannot belong to an entry.
  if (_removeIndex == -1) return;
  if (BackButtonController* c = Live()) c->RemoveAction(_removeIndex);
}

void nsBackButtonControllerUtility::ClearAction() {
  if (BackButtonController* c = Live()) c->ClearAction();
}

void nsBackButtonControllerUtility::Enable() {
  if (BackButtonController* c = Live()) c->Enable();
}

void nsBackButtonControllerUtility::Disable() {
  if (BackButtonController* c = Live()) c->Disable();
}

}  // namespace Korvet
