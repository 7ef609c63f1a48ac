/*
 * Prepares the master and player data that the profile tests run against and opens the profile
 * screen over it. The constructor puts both data sets in their global managers and expects `Base`
 * to bring `ui`, `vm`, `host` and a filled `master`. `OpenProfile` then makes the screen and
 * records its closing in `closes` and `closeAnswer`, which `SwitchedAnswer` reads. `UntilIn` and
 * `Newest` run the host until a screen reaches a state or a new one appears.
 */
#pragma once
// The profile screen and its pickers over their templates: master icons, titles and ranks, a player who
// owns some of them, and the screen factory making the profile's own screens; `Base` is the home world,
// alone or over the local API peer.

#include <memory>
#include <string>
#include <vector>

#include "core/app/SubscriptionManager.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "data/master/ProfileRecords.h"
#include "data/player/AccountRecords.h"
#include "data/player/CollectionRecords.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "features/home/MenuProfilePresenter.h"
#include "features/home/profile/MenuChangeIconPresenters.h"
#include "features/home/profile/MenuChangeUserNamePresenter.h"
#include "features/home/support/SupportScreens.h"

namespace profile_test {

using Vantor::UIType;

// The row id and the picture's id are separate numbers (1 and 101 in the world below), so a mix-up
// of the two can't pass by chance.
inline std::shared_ptr<MasterData::MIcon> Icon(int32_t id, int32_t asset, int32_t sort) {
  auto row = std::make_shared<MasterData::MIcon>();
  row->id = id;
  row->icon_id = asset;
  row->sort = sort;
  row->name = "icon" + std::to_string(id);
  return row;
}

// Both texts are made from the row id: title 2 is named "title2" and its requirement reads "how to
// earn 2".
inline std::shared_ptr<MasterData::MTitle> Title(int32_t id, int32_t asset, int32_t sort, int32_t category) {
  auto row = std::make_shared<MasterData::MTitle>();
  row->id = id;
  row->asset_id = asset;
  row->sort = sort;
  row->category = category;
  row->name = "title" + std::to_string(id);
  row->requirements_text = "how to earn " + std::to_string(id);
  return row;
}

inline std::shared_ptr<MasterData::MRank> Rank(int32_t id, int32_t asset, int32_t rangeMax) {
  auto row = std::make_shared<MasterData::MRank>();
  row->id = id;
  row->asset_id = asset;
  row->range_max = rangeMax;
  row->name = "rank" + std::to_string(id);
  return row;
}

// `Base` is a template parameter, so its members are reached through `this->`; a bare name would
// not be looked up in the base.
template <class Base>
struct ProfileWorld : Base {
  // Passes its arguments on to `Base`, so one world fits bases with different constructors.
  template <class... A>
  explicit ProfileWorld(A&&... args) : Base(std::forward<A>(args)...) {
    Vantor::RegisterMenuProfileScreen();
    Vantor::RegisterSupportScreens();
    this->ui->factoryTypes = {UIType::Menu_Profile, UIType::Menu_Change_UserIcon, UIType::Menu_Change_TitleIcon,
                              UIType::Menu_Change_UserName, UIType::MenuGiftPackage};
    this->vm->uiController = this->ui;
    // Starts from a copy, so the base's other lists stay available and its own set keeps its old
    // icons, titles and ranks.
    auto set = std::make_shared<MasterData::MasterDataSet>(*this->master);
    // Icons 2 and 3 share sort 1 while icon 1 has 2, so an order by sort differs from the order by
    // id and contains a tie.
    set->m_icon_list = std::vector<std::shared_ptr<MasterData::MIcon>>{Icon(1, 101, 2), Icon(2, 102, 1), Icon(3, 103, 1)};
    // By sort the titles run 3, 1, 2. Title 2 is the one row of category 1.
    set->m_title_list =
        std::vector<std::shared_ptr<MasterData::MTitle>>{Title(1, 201, 1, 0), Title(2, 202, 2, 1), Title(3, 203, 0, 0)};
    set->m_rank_list = std::vector<std::shared_ptr<MasterData::MRank>>{Rank(1, 301, 100), Rank(2, 302, 300)};
    // Runs once the lists are replaced, so that it works on the new rows.
    set->Setup();
    this->master = set;
    // The world's pointer and the global manager hold the same set; otherwise code reading from
    // one would see other rows than code reading from the other.
    Vantor::MasterDataManager::SetMasterDataSet(set);

    auto data = std::make_shared<PlayerData::PlayerDataSet>();
    player = std::make_shared<PlayerData::TPlayer>();
    player->id = 1001;
    player->display_id = 123456789;
    player->name = "Player";
    player->m_icon_id = 1;
    player->m_title_id = 1;
    player->m_rank_id = 2;
    // 150 lies above rank 1's upper end of 100 and below rank 2's 300, in line with `m_rank_id` 2.
    player->rating_point = 150;
    player->player_point = 300;
    data->t_player = player;
    data->t_player_status = std::make_shared<PlayerData::TPlayerStatus>();
    data->t_player_status->change_user_name_cost = 500;
    auto owned = [](int32_t id) {
      auto icon = std::make_shared<PlayerData::TIcon>();
      icon->m_icon_id = id;
      return icon;
    };
    // Icon 3 exists in the master data but is not owned, and of the three titles just title 1 is.
    data->t_icon_list = std::vector<std::shared_ptr<PlayerData::TIcon>>{owned(1), owned(2)};
    auto title = std::make_shared<PlayerData::TTitle>();
    title->m_title_id = 1;
    data->t_title_list = std::vector<std::shared_ptr<PlayerData::TTitle>>{title};
    Vantor::PlayerDataManager::SetPlayerDataSet(data);
  }

  Vantor::MenuProfilePresenter& OpenProfile() {
    auto* screen = dynamic_cast<Vantor::MenuProfilePresenter*>(this->ui->Create(UIType::Menu_Profile, false));
    // Added before `Setup`, so no close can be missed. The listener captures the world, which must
    // therefore outlive the screen.
    screen->onClose().AddListener([this](const Vantor::UIAnswerPtr& answer) {
      ++closes;
      closeAnswer = answer;
    });
    screen->Setup(player);
    profile = Vantor::NodeRef<Vantor::MenuProfilePresenter>(screen);
    return *screen;
  }
  template <class T>
  bool UntilIn(T& screen, typename T::State s) {
    // The view and the select state are tested before `IsState`, as they may not exist in the
    // first frames. The result is false if the state isn't reached within the limit.
    Vantor::NodeRef<T> ref(&screen);
    return this->host.RunUntil(
        [&] { return ref && ref->view() && ref->selectState() && ref->selectState()->IsState(static_cast<int>(s)); },
        600);
  }
  // The newest screen of the type, once made.
  template <class T>
  T* Newest(UIType type, int before) {
    // `before` is the count taken before the action under test: with 1 screen already made, this
    // waits for a second. Null means none came in time.
    if (!this->host.RunUntil([&] { return this->ui->Count(type) > before; }, 600)) return nullptr;
    // Searches from the back, where the newest screens are, and skips empty entries. A screen of
    // the right type but another class gives null from the cast.
    for (auto it = this->ui->screens.rbegin(); it != this->ui->screens.rend(); ++it)
      if (auto* s = it->get(); s && s->uiType() == type) return dynamic_cast<T*>(s);
    return nullptr;
  }
  bool SwitchedAnswer() const {
    // Before the first close the answer is empty, and casting a null pointer gives null, so the
    // result is false then, as it is for any other kind of answer.
    auto* switched = dynamic_cast<Vantor::UIAnswer::ProfileSwitched*>(closeAnswer.get());
    return switched && switched->isSwitched;
  }

  std::shared_ptr<PlayerData::TPlayer> player;
  Vantor::NodeRef<Vantor::MenuProfilePresenter> profile;
  int closes = 0;
  Vantor::UIAnswerPtr closeAnswer;
};

}  // namespace profile_test
