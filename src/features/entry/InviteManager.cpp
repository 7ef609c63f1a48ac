/*
 * Takes in invitations from key-value messages, the server's list and direct calls, all of which
 * end in the OnMessageReceived overload that stores an InviteData. That one files it in list by
 * display id and, when direct, also in directList, so both tables can point at the same object.
 * Changes to the tables end in Publish, which sends the hub a fresh copy of the held list.
 */
#include "features/entry/InviteManager.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <utility>

#include "core/app/Core.h"
#include "core/app/SubscriptionManager.h"
#include "core/app/VM.h"
#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"
#include "platform/engine/core/MainThreadQueue.h"

namespace Vantor {

namespace {

// The whole text must be one decimal number that fits T: "12" parses, while "12a", " 12", "+12"
// and an empty text fail, as does a value out of range.
template <class T>
bool ParseInt(const std::string& text, T& out) {
  const char* begin = text.data();
  const char* end = begin + text.size();
  auto [ptr, ec] = std::from_chars(begin, end, out);
  return ec == std::errc() && ptr == end && !text.empty();
}

bool ParseBool(const std::string& text, bool& out) {
  std::string lower;
  // Folds ASCII capitals only, independent of locale: 'T' is 84 and becomes 116, 't'. So "True"
  // parses, but "1" doesn't.
  for (char c : text) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
  if (lower == "true") {
    out = true;
    return true;
  }
  if (lower == "false") {
    out = false;
    return true;
  }
  return false;
}

// The pointer leads into the message's map and is good only as long as that entry exists.
const std::string* Find(const std::map<std::string, std::string>& message, const char* key) {
  auto it = message.find(key);
  return it == message.end() ? nullptr : &it->second;
}

}  // namespace

// Unlike the log line written on receipt, this text contains the inviter's name and public id.
std::string InviteData::ToString() const {
  return Korvet::Format("ID:{0} Direct:{1} InviteId:{2} DisplayId:{3} UserName:{4} AvatarId:{5} TitleId:{6} Rank:{7}",
                        id, direct, invite_id, display_id, user_name, avatar_id, title_id, rank);
}

void InviteManager::OnMessageReceived(std::shared_ptr<InviteData> data) {
  if (!data) return;
  // The id only: the inviter's name and public id stay out of the log.
  Debug::Log(Korvet::Format("招待を受け取りました:{0}", data->invite_id));
  // Only this table is limited to one entry per player; directList can hold several from the same
  // one.
  list[data->display_id] = data;
  if (data->direct) {
    // Checked before the push, so the limit holds: with 16 waiting, the oldest goes and the new
    // one makes 16 again. The dropped one leaves only the queue; list isn't touched here.
    if (directList.size() >= kMaxDirectInvites) {
      Debug::LogWarning(Korvet::Format("招待が多すぎるため古い招待を破棄:{0}", directList.front()->invite_id));
      directList.erase(directList.begin());
    }
    directList.push_back(data);
  }
  Publish();
}

void InviteManager::OnMessageReceived(const std::map<std::string, std::string>& message) {
  if (!eng::MainThreadQueue::IsMainThread()) {
    Debug::LogError("key-value invitation off the main thread refused");
    throw std::logic_error("invitations are read on the main thread only");
  }
  auto data = std::make_shared<InviteData>();
  data->id = id++;
  // Has to throw, not return: the lines after each missing-key check dereference v without testing
  // it again.
  auto fail = [](const std::string& text) { throw std::invalid_argument(text); };
  const std::string* v = Find(message, "direct");
  if (!v) fail("[direct]:ダイレクトモードが指定されていません");
  if (!ParseBool(*v, data->direct)) fail("[direct]:ダイレクトモードのパースに失敗:" + *v);
  v = Find(message, "invite_id");
  if (!v) fail("[invite_id]:招待IDが指定されていません");
  if (!ParseInt(*v, data->invite_id)) fail("[invite_id]:招待IDのパースに失敗:" + *v);
  v = Find(message, "user_name");
  if (!v) fail("[user_name]:ユーザー名の取得に失敗");
  data->user_name = *v;
  v = Find(message, "display_id");
  if (!v) fail("[display_id]:表示用IDの取得に失敗");
  data->display_id = *v;
  v = Find(message, "avatar_id");
  if (!v) fail("[avatar_id]:アバターIDが指定されていません");
  if (!ParseInt(*v, data->avatar_id)) fail("[avatar_id]:アバターIDのパースに失敗:" + *v);
  v = Find(message, "title_id");
  if (!v) fail("[title_id]:称号IDが指定されていません");
  if (!ParseInt(*v, data->title_id)) fail("[title_id]:称号IDのパースに失敗:" + *v);
  v = Find(message, "rank");
  if (!v) fail("[rank]:rankが指定されていません");
  if (!ParseInt(*v, data->rank)) fail("[rank]:rankのパースに失敗:" + *v);
  OnMessageReceived(std::move(data));
}

void InviteManager::OnListReceived(const std::vector<std::shared_ptr<BattleInviteList::RoomInvite>>& invites) {
  for (const auto& invite : invites) {
    // Null entries are skipped. One without player_info is still held, under the default display
    // id, so several such entries share one slot.
    if (!invite) continue;
    auto data = std::make_shared<InviteData>();
    data->invite_id = invite->invite_id;
    if (const auto& info = invite->player_info) {
      data->display_id = std::to_string(info->display_id);
      data->user_name = info->name.value_or("");
      data->avatar_id = info->m_icon_id;
      data->title_id = info->m_title_id;
      data->rank = info->m_rank_id;
    }
    // direct is still false here, so these never join the prompt queue. Each entry publishes on
    // its own: three invitations send three updates. Entries already held under other display ids
    // stay.
    OnMessageReceived(std::move(data));
  }
}

std::shared_ptr<InviteData> InviteManager::GetDirectInvite() {
  return directList.empty() ? nullptr : directList.back();
}

void InviteManager::RemoveDirectInvite(const InviteData& data) {
  // Matched by local number, not by player, so other queued invitations from the same player stay
  // queued.
  auto it = std::find_if(directList.begin(), directList.end(),
                         [&](const std::shared_ptr<InviteData>& entry) { return entry && entry->id == data.id; });
  if (it == directList.end()) return;
  (*it)->direct = false;
  // data may be the very object released here, and its display_id is read on the next line. The
  // caller must hold its own reference, as the invitation prompt does with its shared pointer.
  directList.erase(it);
  list.erase(data.display_id);
  Publish();
}

void InviteManager::AddDirectInvite(std::shared_ptr<InviteData> invite) {
  if (!invite) return;
  // Sets the mark on the caller's own object, which is then stored as it is. Its local number
  // isn't assigned here, and RemoveDirectInvite later finds it by that number.
  invite->direct = true;
  OnMessageReceived(std::move(invite));
}

void InviteManager::ClearInvite() {
  list.clear();
  directList.clear();
  Publish();
}

std::vector<std::shared_ptr<InviteData>> InviteManager::Invites() const {
  std::vector<std::shared_ptr<InviteData>> out;
  out.reserve(list.size());
  // The keys are compared as text, so "10" comes before "9".
  for (const auto& [key, value] : list) out.push_back(value);
  return out;
}

bool HoldsInvitation(VM* vm) {
  InviteManager* invites = vm ? vm->inviteManager.get() : nullptr;
  return invites && invites->HasInvite();
}

// Called after the tables have changed, so the list sent is the new state. Without a VM or hub the
// change is kept but not announced.
void InviteManager::Publish() const {
  VM* owner = const_cast<InviteManager*>(this)->vm();
  SubscriptionManager* hub = owner ? owner->subscription.get() : nullptr;
  if (hub) hub->Notify(Invites());
}

}  // namespace Vantor
