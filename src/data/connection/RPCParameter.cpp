/*
 * Keeps the SUCCESS callbacks of a request and turns a decoded reply into player-data changes. The
 * constructor installs a binding to the record itself, and copying or moving retargets that
 * binding so it does not point at the source. When the binding runs, it finds the reply's "result"
 * member, passes its parts to PlayerDataManager and then notifies subscribers. Caller actions and
 * this handler share one ordered list per status.
 */
#include "data/connection/RPCParameter.h"

#include <utility>

#include "core/app/Core.h"
#include "core/app/SubscriptionManager.h"
#include "core/korvet/Debug.h"
#include "data/player/PlayerDataManager.h"
#include "net/HKWWW.h"

namespace Vantor::ConnectionDatas {

// Binds without asking IsPlayerDataModifie(), because a derived override cannot be reached from a
// base constructor.
RPCParameter::RPCParameter() { Callbacks[ResponseStatus::SUCCESS] = CallbackList{Binding{this}}; }

RPCParameter::RPCParameter(const RPCParameter& other) : Parameter(other) { Rebind(&other); }

RPCParameter::RPCParameter(RPCParameter&& other) noexcept : Parameter(std::move(other)) { Rebind(&other); }

RPCParameter& RPCParameter::operator=(const RPCParameter& other) {
  Parameter::operator=(other);
  Rebind(&other);
  return *this;
}

RPCParameter& RPCParameter::operator=(RPCParameter&& other) noexcept {
  Parameter::operator=(std::move(other));
  Rebind(&other);
  return *this;
}

// Only bindings whose self equals the source are changed; other callbacks stay as they are. The
// source pointer is compared and not dereferenced, so a moved-from record is acceptable.
void RPCParameter::Rebind(const RPCParameter* from) {
  for (auto& [status, list] : Callbacks)
    for (Callback& callback : list)
      if (auto* binding = callback.target<Binding>(); binding != nullptr && binding->self == from) binding->self = this;
}

void RPCParameter::SetCallbackResult(ResponseStatus status, Callback callback) {
  // The list is replaced, not extended. With IsPlayerDataModifie() false, SUCCESS becomes
  // [callback] and the constructor's binding is dropped; a later PlayerDataModified() makes it
  // [callback, binding]. Calling those two in reverse order loses the binding.
  if (status == ResponseStatus::SUCCESS && IsPlayerDataModifie()) {
    Callbacks[status] = CallbackList{std::move(callback), Binding{this}};
  } else {
    Callbacks[status] = CallbackList{std::move(callback)};
  }
}

void RPCParameter::PlayerDataModified() { Callbacks[ResponseStatus::SUCCESS].push_back(Binding{this}); }

void RPCParameter::PlayerDataModifiedHandler(WWWKit::HKWWW& reply, ResponseStatus) const {
  Debug::Log("Enter PlayerDataModifiedHandler");
  // A reply carrying this header leaves player data untouched and notifies nobody.
  if (reply.Data() && reply.Data()->IsResponseHeader("X-ERR")) return;

  // Usually the caller's action, which ran first, has decoded the body already.
  const ReplyObject decoded = reply.AlreadyUnpacked() ? reply.UnpackedData() : GetData(reply);
  if (!decoded) return;  // a nil body carries nothing
  const std::optional<ReplyObject> member =
      decoded.record() ? decoded.record()->GetMember("result") : std::optional<ReplyObject>();
  if (!member) {
    Debug::Log("resultField is null");
    return;
  }
  const std::shared_ptr<ModifiablePlayerResult> result = member->As<ModifiablePlayerResult>();
  if (!result) {
    Debug::Log("result is null");
    return;
  }

  PlayerDataManager* manager = PlayerDataManager::Instance();
  // Updates go in before deletions, and missions are queued last. Each part is optional, so a
  // reply may carry deletions alone.
  if (result->updated) {
    if (manager) manager->UpdatePlayerData(*result->updated);
    Debug::Log("Player Data Updated");
  } else {
    Debug::Log("updated is null");
  }
  if (result->deleted && manager) manager->DeletePlayerData(*result->deleted);
  if (result->updated_missions && manager)
    for (const auto& mission : *result->updated_missions) manager->AddUpdatedMissonQueue(mission);

  // Always, once a diff record was found: the subscribers see the merged state.
  const std::shared_ptr<PlayerData::PlayerDataSet> set = PlayerDataManager::GetPlayerDataSet();
  if (set && Core::vm() != nullptr)
    if (SubscriptionManager* hub = Core::subscription()) hub->Notify(*set);
}

}  // namespace Vantor::ConnectionDatas
