/*
 * Builds replay records from a bare id and sets up a world in which the replay screens can list,
 * download and save them. The helpers that take an id call Entry(id) again instead of keeping
 * records, so the route, the request count and the path on disk for one id agree. Favourites go
 * through the save file in both directions, which lets a test seed them before a screen opens and
 * read them back afterwards. Answer and CloseToast step frames themselves, so a test calls them
 * straight after the action that raises the dialog or toast.
 */
#pragma once
// The replay screens over their code-built templates: the battle match world (fake API server, dialogs,
// toasts, a sequence manager that records the change asked) with the replay screens registered, a battle
// version of 2, a favourites limit of 2, and record files served from https://records.test/.

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "battle/flow/ReplayListRecords.h"
#include "core/app/ConstDefines.h"
#include "core/app/RemoteConfigDataAsset.h"
#include "features/entry/BattleMatchWorld.h"
#include "features/entry/ReplayDetailPresenter.h"
#include "features/entry/ReplayPresenter.h"
#include "features/entry/ReplayRecordFiles.h"
#include "features/entry/ReplaySearchPresenters.h"
#include "platform/engine/assets/Settings.h"
#include "platform/engine/core/Engine.h"
#include "ui/loading/LoadingScreens.h"
#include "ui/screens/UIPresenterFactory.h"

namespace replay_test {

using namespace battlematch_test;
namespace fs = std::filesystem;

// Used both as the default version of an Entry and as the server's battle_version, so an entry
// mismatches only when a test passes another version.
inline constexpr int32_t kBattleVersion = 2;

// The text, date and file name follow from the id: Entry(7) has players "me7" and "you7" and a
// file 7.brd, and a larger id also gets a later date.
inline ReplayBattleData Entry(int64_t id, int32_t matchId = 1, int32_t version = kBattleVersion, bool win = true) {
  ReplayBattleData e;
  e.m_Id = id;
  e.m_MatchId = matchId;
  e.m_Version = version;
  e.m_Win = win;
  e.m_Turn = 8;
  e.m_Date = 1700000000 + id;
  e.m_Url = "https://records.test/" + std::to_string(id) + ".brd";
  e.m_PlayerData = std::make_shared<ReplayPlayerData>();
  e.m_PlayerData->m_Name = "me" + std::to_string(id);
  e.m_OpponentData = std::make_shared<ReplayPlayerData>();
  e.m_OpponentData->m_Name = "you" + std::to_string(id);
  return e;
}

inline std::string ListReply(const std::vector<ReplayBattleData>& entries) {
  ReplayMyList::ResponseData reply;
  reply.result = std::make_shared<ReplayMyList::Result>();
  // Creates the list before the loop, so that no entries gives a present but empty list instead of
  // a missing one.
  reply.result->records.emplace();
  for (const auto& e : entries) reply.result->records->push_back(std::make_shared<ReplayBattleData>(e));
  const std::vector<uint8_t> bytes = Serializer::Serialize(reply);
  // Copied by iterator range, which keeps zero bytes inside the serialized data.
  return std::string(bytes.begin(), bytes.end());
}

struct ReplayWorld : MatchWorld {
  ReplayWorld() {
    RegisterReplayScreens();
    // The list fetches show the loading indicator.
    layouts::RegisterLoadingLayouts(eng::Engine::Current().Service<eng::PrefabRegistry>());
    RegisterLoadingScreens();
    auto constants = std::make_shared<ServerConstDefine>();
    constants->battle_version = kBattleVersion;
    http->SetServerConstDefine(constants);
    RemoteConfigDataAsset remote;
    remote.m_LimitReplayNum = 2;
    vm->remoteSettings = std::make_shared<eng::Settings<RemoteConfigDataAsset>>("RemoteConfig", remote);
    // Each of these texts is its own key, so a test can compare a label with the key name.
    for (const char* key :
         {"Common_Win2", "Common_Lose2", "Home_Replay_Do", "Common_Copy", "Home_Replay_NoItem", "Home_Replay_Favorite_Title",
          "Home_Replay_Favorite_Done", "Home_Replay_Favorite_Failed", "Home_Replay_Limit_Title",
          "Home_Replay_NotFavorite_Title", "Home_Replay_NotFavorite_Main", "Home_Replay_NotFavorite_Done",
          "Home_Replay_Begin", "Home_Replay_Download_Failed", "Home_Replay_Invalid_Id", "Home_Replay_NotFound",
          "Home_Replay_Version_Alert_Title", "Home_Replay_Version_Alert_Text", "Home_Replay_Regist_Favorite",
          "Home_Replay_Unregist_Favorite", "Common_Copyed"})
      texts->texts[key] = key;
    // Texts with a placeholder need a real format, so that the number put in can be checked: with
    // the limit of 2 this one reads "limit 2".
    texts->texts["Home_Replay_Limit_Text"] = "limit {0}";
    texts->texts["Home_Replay_Favorite_Main"] = "keep up to {0}";
    texts->texts["Home_Replay_BattleID"] = "ID {0}";
    texts->texts["Home_Replay_Turn"] = "{0} turns";
  }
  // The factory is reached through static calls and not through this world, so the screens are
  // taken out here to keep them from carrying over into the next test.
  ~ReplayWorld() {
    for (UIType t : {UIType::Replay, UIType::ReplayDetail, UIType::ReplaySearchById, UIType::ReplaySearchResult,
                     UIType::NowLoading_Simple})
      UIPresenterFactory::Unregister(t);
  }

  static fs::path RecordPath(int64_t id) { return ReplayBattleDataExtension::GetAssetPath(Entry(id)); }
  static void WriteRecord(int64_t id, const std::string& bytes = "record") {
    // An ofstream does not create directories, so the parent has to exist before the write.
    fs::create_directories(RecordPath(id).parent_path());
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // on return.
    std::ofstream(RecordPath(id), std::ios::binary) << bytes;
  }
  void ServeRecord(int64_t id, FakeReply reply) { host.web().Route("GET", *Entry(id).m_Url, std::move(reply)); }
  // Counts requests whose URL matches exactly, whatever was replied; 0 shows that no download was
  // tried.
  size_t RecordRequests(int64_t id) {
    size_t n = 0;
    for (const auto& r : host.web().requests())
      if (r.url == *Entry(id).m_Url) ++n;
    return n;
  }
  // The favourites file as saved.
  static std::vector<int64_t> SavedFavorites() {
    // Loads into a new file object, so the ids come from what was saved and not from a list a
    // screen holds in memory.
    auto file = MakeReplayFavoriteFile();
    LoadReplayFavorites(*file);
    std::vector<int64_t> ids;
    for (const auto& e : file->data->list()) ids.push_back(e.m_Id);
    return ids;
  }
  static void SaveFavorites(const std::vector<ReplayBattleData>& entries) {
    auto file = MakeReplayFavoriteFile();
    // The data has to exist before its list can be assigned; the saved list is then exactly
    // `entries`, with nothing merged in.
    file->data.emplace();
    file->data->list() = entries;
    file->Save();
  }

  // The open dialog answered with its first button (Yes) or Cancel.
  bool Answer(bool yes) {
    if (!StepUntil([&] { return Dialog() != nullptr; }, 60)) return false;
    SystemDialogPresenter* dialog = Dialog();
    if (!UntilSelect(*dialog)) return false;
    // The dialog can be destroyed while frames run, so the wait below asks this reference and not
    // the raw pointer.
    NodeRef<SystemDialogPresenter> held(dialog);
    dialog->Close(Testing::DialogAnswer(yes ? UIAnswer::SystemDialog::AnswerType::Select01
                                            : UIAnswer::SystemDialog::AnswerType::Cancel),
                  false);
    // The answer reaches the screen once the dialog has gone.
    StepUntil([&] { return !held.get() || held->IsKilled(); }, 120);
    Step();
    return true;
  }
  ToastPresenter* Toast() const { return Open<ToastPresenter>(UIType::Toast); }
  // The toast now up, closed; its text.
  std::string CloseToast() {
    // The marker tells a toast that never came from one without data, which gives an empty string.
    if (!StepUntil([&] { return Toast() != nullptr; }, 400)) return "(no toast)";
    ToastPresenter* toast = Toast();
    // Copied before the close, since the toast may be gone afterwards.
    const std::string text = toast->data ? toast->data->subText : "";
    UntilSelect(*toast);
    NodeRef<ToastPresenter> held(toast);
    toast->Close(nullptr, false);
    StepUntil([&] { return !held.get() || held->IsKilled(); }, 120);
    Step();
    return text;
  }
};

}  // namespace replay_test
