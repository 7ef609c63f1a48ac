/*
 * Runs the friend screens over real HTTP against a local API peer, where the other friend tests
 * use simulated replies. The fixture starts the peer and points the web service and the host URL
 * at it before a screen opens. Waits go through `RunReal`, because replies arrive from an actual
 * connection. The peer's request log then proves which calls were made and in which order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/home/friend/FriendWorld.h"
#include "platform/services/web/CurlTransport.h"
#include "platform/services/web/WebService.h"

namespace {

using friend_test::FriendWorld;
using Vantor::FriendListType;
using Vantor::FriendPresenter;
using Vantor::UIType;
using Answer = Vantor::UIAnswer::SystemDialog::AnswerType;

// The friend screens over real HTTP to the local API peer.
struct PeerFriendWorld : FriendWorld {
  // The peer has to be running before its base URL is passed on, and both the transport and the
  // URL must be set before the first fetch.
  PeerFriendWorld() {
    api.Start();
    host.engine().Service<plat::web::WebService>().SetTransport(std::make_shared<plat::web::CurlTransport>());
    Vantor::HttpManager::SetHostUrl(api.BaseUrl());
  }
  ~PeerFriendWorld() { api.Stop(); }

  // True once the open tab has the given list type and its inner state waits for a selection. Both
  // are needed: the type alone already matches while the list is still loading. The presenter and
  // its state are tested for null since this runs on every frame.
  bool WaitingOn(FriendListType type) {
    return RunReal([&] {
      FriendPresenter* p = friends.get();
      return p && p->selectState() &&
             FriendPresenter::ListTypeOf(static_cast<FriendPresenter::State>(p->selectState()->GetState())) == type &&
             p->selectState()->GetChild().IsState(static_cast<int>(FriendPresenter::FriendSubState::WaitSelect));
    });
  }
  // Method names in the order the peer received them, so a test can compare the whole conversation
  // and not just single calls.
  std::vector<std::string> PeerMethods() const {
    std::vector<std::string> out;
    for (const auto& call : api.Requests()) out.push_back(call.method);
    return out;
  }

  api_peer::ApiPeer api;
};

// Opens the screen, changes tab and accepts a request, using the peer's default data throughout.
TEST(FriendOverPeer, EachTabGetsItsListAndAnAcceptedRequestRefetches) {
  PeerFriendWorld w;
  w.OpenFriends(true);
  ASSERT_TRUE(w.WaitingOn(FriendListType::FRIEND));
  ASSERT_EQ(w.friends->model->friends.size(), 2u);
  EXPECT_EQ(w.friends->model->friends[0]->player_info->name, "リオ");

  w.friends->OnChangedFriendMenuType(FriendListType::REQUEST_WAITING);
  ASSERT_TRUE(w.WaitingOn(FriendListType::REQUEST_WAITING));
  ASSERT_EQ(w.friends->model->friends.size(), 1u);
  EXPECT_EQ(w.friends->model->friends[0]->id, 601);
  EXPECT_TRUE(w.View()->m_RequestWaitingBadge->activeSelf());

  w.View()->m_FriendScrollView->items().at(0)->OnPressApproval();
  ASSERT_TRUE(w.RunReal([&] { return w.Toast() != nullptr; }));
  EXPECT_EQ(w.TakeToast().second, "Common_Complete");
  ASSERT_TRUE(w.WaitingOn(FriendListType::REQUEST_WAITING));
  // The first fetch comes from opening, the second from the change of tab, then the acceptance,
  // then the fetch that follows a success. A doubled or missing fetch breaks this comparison.
  EXPECT_EQ(w.PeerMethods(), (std::vector<std::string>{"friend/list", "friend/list", "friend/accept", "friend/list"}));
}

TEST(FriendOverPeer, ASearchWithoutAResultShowsTheNotFoundDialog) {
  PeerFriendWorld w;
  // The reply is chosen before the screen opens, so it is in place when the search is sent.
  w.api.UseFixture("friend/search", "not_found");
  w.OpenFriends(false);
  ASSERT_TRUE(w.WaitingOn(FriendListType::FRIEND));
  w.friends->OnPressFriendMenu(Vantor::FriendView::FriendMenuEvent::SearchUserId);
  Vantor::FriendSearchByIdPresenter* search = nullptr;
  ASSERT_TRUE(w.RunReal([&] {
    search = w.Live<Vantor::FriendSearchByIdPresenter>(UIType::Friend_SearchById);
    return search && search->selectState() != nullptr;
  }));
  // The text has to be entered before the decide button is pressed, as the search takes the id
  // from it.
  search->view()->OnEndEditUserId("200200200");
  search->view()->OnPressDecide();
  ASSERT_TRUE(w.RunReal([&] { return w.Dialog() != nullptr; }));
  EXPECT_EQ(w.Dialog()->model->messageLabel, "Friend_NotFoundUser");
  w.AnswerDialog(Answer::OK);
  // After the dialog the search returns to its first state and stays open, so the player can enter
  // another id.
  ASSERT_TRUE(w.RunReal([&] { return search->selectState()->IsState(0); }));
  EXPECT_FALSE(search->IsClosing());
  EXPECT_EQ(w.PeerMethods().back(), "friend/search");
}

}  // namespace
