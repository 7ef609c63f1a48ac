/*
 * Crafts and dismantles cards through the confirmation modals against a peer that plays the
 * server, with its own cards, prices and dust. CraftWorld gives both sides the same holdings, so a
 * test can compare them after a call. A test opens the card detail, presses the craft or dismantle
 * part, waits for the modal, presses decide and runs until the call has ended and its toast is
 * gone. Subclasses registered in the presenter factory put the analytics events into a static
 * list, which each new CraftWorld clears.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "ApiPeer.h"
#include "CollectionWorld.h"
#include "core/korvet/CoroutineObject.h"
#include "data/master/MCard.h"
#include "features/deck/CollectionPeerWorld.h"
#include "features/deck/detail/CardDetailWorld.h"
#include "features/deck/detail/CardDisassembly.h"
#include "features/deck/detail/CardGenerate.h"
#include "net/HttpManager.h"
#include "net/Serializer.h"
#include "net/ServerConstDefine.h"
#include "platform/services/web/CurlTransport.h"
#include "platform/services/web/WebService.h"
#include "support/ScriptedAuthClient.h"
#include "ui/loading/LoadingScreens.h"
#include "ui/toast/ToastData.h"
#include "ui/toast/ToastPresenter.h"

namespace {

using namespace Vantor::DetailTests;
using Vantor::NodeRef;
using Vantor::UIType;
namespace CardTests = Vantor::CardTests;

constexpr int32_t kCraftable = CardTests::kMinion;  // buy 100, sell 30
constexpr int32_t kRetired = CardTests::kRelic;     // not craftable, sell 100
constexpr int32_t kUnknownToServer = CardTests::kNoTribe;

// The modals as the tests see them: their analytics events are recorded, and a call's refusal (-1) goes to its error
// step.
struct Recorded {
  static inline std::vector<std::vector<Vantor::SDKEventValue>> events;
};

// The craft call with one more rule: a reply with the status ERROR_UNHANDLE goes to the call's
// error step. The base class fills in the record first and the rule is added on top.
class RoutedCreate : public Vantor::CardCreateState {
 public:
  using CardCreateState::CardCreateState;
  void ModifyParameter(ConnectionBase& record) override {
    CardCreateState::ModifyParameter(record);
    SetErrorAction(record, Vantor::ResponseStatus::ERROR_UNHANDLE);
  }
};

// The craft modal with two hooks replaced: the call it starts and the event it sends.
class RecordingGenerateConfirm : public Vantor::CardGenerateConfirmPresenter {
 public:
  using CardGenerateConfirmPresenter::CardGenerateConfirmPresenter;

 protected:
  // The call is made as a child node of this modal, for the card the modal shows. It is passed on
  // through get() to turn the reference into one of the base type.
  NodeRef<Vantor::ConnectionStateBase> MakeCreateState() override {
    return NodeRef<Vantor::ConnectionStateBase>(Vantor::MakeNode<RoutedCreate>(*this, model.cardId).get());
  }
  // Does not call the base class, so the event is only recorded.
  void SendEvent(Vantor::DataEventType type, const std::vector<Vantor::SDKEventValue>& values) override {
    EXPECT_EQ(type, Vantor::DataEventType::player_compose_card);
    Recorded::events.push_back(values);
  }
};

// Replaces the event alone; the dismantle call is the one the modal makes by itself.
class RecordingDisassemblyConfirm : public Vantor::CardDisassemblyConfirmPresenter {
 public:
  using CardDisassemblyConfirmPresenter::CardDisassemblyConfirmPresenter;

 protected:
  void SendEvent(Vantor::DataEventType type, const std::vector<Vantor::SDKEventValue>& values) override {
    EXPECT_EQ(type, Vantor::DataEventType::player_decompose_card);
    Recorded::events.push_back(values);
  }
};

// The test master data with craft prices on three cards. Cards from GetCard are const, so each is
// copied, changed and put in the place of the original.
std::shared_ptr<MasterData::MasterDataSet> CraftMaster() {
  auto set = CardTests::CardWorld::BuildMaster();
  auto craftable = std::make_shared<MasterData::MCard>(
      *std::dynamic_pointer_cast<const MasterData::MCard>(set->GetCard(kCraftable)));
  craftable->is_buy = craftable->is_sell = true;
  craftable->buy_point = 100;
  craftable->sell_point = 30;
  // Can be sold but not bought, which is what brings up the NotGenerated warning.
  auto retired =
      std::make_shared<MasterData::MCard>(*std::dynamic_pointer_cast<const MasterData::MCard>(set->GetCard(kRetired)));
  retired->is_sell = true;
  retired->sell_point = 100;
  auto plain = std::make_shared<MasterData::MCard>(
      *std::dynamic_pointer_cast<const MasterData::MCard>(set->GetCard(kUnknownToServer)));
  plain->is_buy = true;
  plain->buy_point = 10;
  std::vector<std::shared_ptr<MasterData::MCard>> cards;
  // Goes through the old list and swaps single entries, so order and length stay as they were.
  for (const auto& card : *set->m_card_list) {
    if (card->id == kCraftable)
      cards.push_back(craftable);
    else if (card->id == kRetired)
      cards.push_back(retired);
    else if (card->id == kUnknownToServer)
      cards.push_back(plain);
    else
      cards.push_back(card);
  }
  set->m_card_list = cards;
  // Run after the list is replaced, so that what the set derives from its cards matches the new
  // ones.
  set->Setup();
  return set;
}

// The server's view of the same cards; card 50 is unknown to it.
const nlohmann::json kServerCards = nlohmann::json::parse(R"([
  {"i": 10, "b": 100, "se": 30, "ib": true, "is": true, "sig": 1, "u": 0},
  {"i": 30, "b": 0, "se": 100, "ib": false, "is": true, "sig": 1, "u": 0}
])");

// The server's player data: a fixture whose cards and items are replaced as a whole. Dust is the
// amount of item 3001. The card list starts as an explicit array, so a player without cards sends
// an empty list and not null.
nlohmann::json PlayerSet(std::vector<std::pair<int, int>> cards, int64_t dust) {
  nlohmann::json set = api_peer::ApiPeer::PlayerDataSetFixture();
  set["t_card_list"] = nlohmann::json::array();
  for (const auto& [id, n] : cards) set["t_card_list"].push_back({{"i", id}, {"n", n}});
  set["t_item_list"] = nlohmann::json::array({{{"m", 3001}, {"n", dust}}});
  return set;
}

// The client and the peer side by side. The base class gets the server's player, cards and limit;
// the constructor body sets up the same for the client. Only the client learns of `deckCards`, as
// the server's player is built from cards and dust.
struct CraftWorld : Vantor::PeerTests::CollectionPeerWorld<DetailWorld> {
  CraftWorld(std::vector<std::pair<int, int>> cards, int32_t dust, std::vector<int32_t> deckCards = {})
      : CollectionPeerWorld(PlayerSet(cards, dust), kServerCards, {{"max_card_possessed", 3}}) {
    // The list outlives a world, so events of an earlier test have to go first.
    Recorded::events.clear();
    Vantor::MasterDataManager::SetMasterDataSet(CraftMaster());
    SetPlayer(cards, dust, deckCards);
    // From here on the factory makes the recording classes for these two screens, so this must
    // come before a modal is opened.
    Vantor::UIPresenterFactory::Register<RecordingGenerateConfirm>(UIType::Card_GenerateConfirm);
    Vantor::UIPresenterFactory::Register<RecordingDisassemblyConfirm>(UIType::Card_DisassemblyConfirm);
    auto constants = std::make_shared<Vantor::ServerConstDefine>();
    // The same limit of 3 that the peer was given, so both sides agree on when a card is full.
    constants->max_card_possessed = 3;
    http->SetServerConstDefine(constants);
    texts->texts["Card_Generate_Failed"] = "作成失敗";
    texts->texts["Card_Generate_Success"] = "作成成功";
    texts->texts["Card_Disassembly_Success"] = "分解成功";
  }

  // The detail in the deck card list, and the modal its part `press` opens.
  template <class Confirm>
  Confirm& OpenModal(int32_t cardId, int32_t num, bool craft) {
    // Confirm and `craft` must fit together: `craft` decides which part is pressed, while
    // FindConfirm picks the part by the type. The wait before the press is needed because both
    // parts and their views are made some time after the detail opens.
    Vantor::CardDetailPresenter& detail = Open(Place::DECK_CARDLIST, Model(cardId, num));
    EXPECT_TRUE(Run([&] {
      return detail.cardGeneratePresenter && detail.cardGeneratePresenter->view() && detail.cardDisassemblyPresenter &&
             detail.cardDisassemblyPresenter->view();
    }));
    if (craft)
      detail.cardGeneratePresenter->view()->OnPressButton();
    else
      detail.cardDisassemblyPresenter->view()->OnPressButton();
    Confirm* modal = nullptr;
    EXPECT_TRUE(Run([&] {
      modal = FindConfirm<Confirm>();
      // Found is not enough: the modal takes presses only once it has reached SELECT.
      return modal && modal->uiState() == Vantor::UIPresenterState::SELECT;
    }));
    return *modal;
  }
  template <class Confirm>
  Confirm* FindConfirm() {
    // Null at any step that does not exist yet, so it can be polled while the modal opens.
    Vantor::CardDetailPresenter* detail = presenter.get();
    if (!detail) return nullptr;
    // Both branches are cast to the shared base class, because the two sides of the choice have to
    // be of one type.
    Vantor::CardPointPartPresenter* part =
        std::is_same_v<Confirm, RecordingGenerateConfirm>
            ? static_cast<Vantor::CardPointPartPresenter*>(detail->cardGeneratePresenter.get())
            : static_cast<Vantor::CardPointPartPresenter*>(detail->cardDisassemblyPresenter.get());
    return part ? dynamic_cast<Confirm*>(part->confirmPresenter.get()) : nullptr;
  }
  static std::string Text(const eng::Ref<eng::ui::Text>& text) { return text ? text->text() : ""; }
  static eng::Color Color(const eng::Ref<eng::ui::Text>& text) { return text ? text->color() : eng::Color(); }
  static bool Decidable(Vantor::CardCountConfirmPresenter& modal) {
    return modal.view()->m_DecideButton->Button()->interactable();
  }
  // Presses decide and runs until the call has ended and its toast has gone.
  bool Decide(Vantor::CardCountConfirmPresenter& modal) {
    // Taken before the press, so that toasts of earlier calls are not mistaken for the new one.
    const size_t seen = toasts.size();
    modal.view()->OnPressDecideButton();
    // Waits for three things: a new toast, the call's state gone and the toast screen closed.
    // Going on earlier could put the next press under a toast or into a running call.
    const bool ended =
        Run([&] { return toasts.size() > seen && !modal.connectionStateBase && !Front<Vantor::ToastPresenter>(); });
    // On a timeout the state of the call and the requests seen so far are printed; -1 means that
    // no call was running.
    if (!ended)
      ADD_FAILURE() << "toasts " << toasts.size() << " calls " << api.RequestCount() << " running "
                    << (modal.connectionStateBase ? modal.connectionStateBase->state().GetState() : -1) << "\n"
                    << api_peer::ApiPeer::DescribeRequests(api.Requests());
    return ended;
  }
};

// Each craft costs 100. From 250 dust the preview reads 150, then 50, then -50, at which point
// decide is disabled. The card count previews one step ahead in the same way: 0 to 1, 1 to 2, 2 to
// 3.
TEST(CardCraftOverPeer, TwoCraftsStepTheCountsTakeTheDustAndCancelAnswersTwo) {
  CraftWorld w({}, 250);
  std::vector<std::pair<int32_t, int32_t>> raised;
  auto& modal = w.OpenModal<RecordingGenerateConfirm>(kCraftable, 0, true);
  // Can be added only now, as OpenModal is what creates the detail presenter.
  w.presenter->onGenerateCard.AddListener([&](int32_t id, int32_t count) { raised.emplace_back(id, count); });
  Vantor::CardCountConfirmView& view = *modal.view();
  using TC = Vantor::TextColor;
  EXPECT_EQ(w.Text(view.m_BeforeCardNumText), "0");
  EXPECT_EQ(w.Text(view.m_AfterCardNumText), "1");
  EXPECT_EQ(w.Text(view.m_BeforeDustNumText), "250");
  EXPECT_EQ(w.Text(view.m_AfterDustNumText), "150");
  EXPECT_EQ(w.Color(view.m_AfterDustNumText), TC::Get(TC::Type::Attention));
  EXPECT_TRUE(w.Decidable(modal));

  ASSERT_TRUE(w.Decide(modal));
  EXPECT_EQ(w.world.CardCount(kCraftable), 1);
  EXPECT_EQ(w.world.Dust(), 150);
  EXPECT_EQ(w.Text(view.m_BeforeCardNumText), "1");
  EXPECT_EQ(w.Text(view.m_AfterDustNumText), "50");
  ASSERT_TRUE(w.Decide(modal));
  EXPECT_EQ(w.world.CardCount(kCraftable), 2);
  EXPECT_EQ(w.world.Dust(), 50);
  EXPECT_EQ(w.Text(view.m_BeforeCardNumText), "2");
  EXPECT_EQ(w.Text(view.m_AfterCardNumText), "3");
  EXPECT_EQ(w.Text(view.m_BeforeDustNumText), "50");
  // The preview is not cut off at zero: 50 - 100 is shown as it is, in the warning colour.
  EXPECT_EQ(w.Text(view.m_AfterDustNumText), "-50");
  EXPECT_EQ(w.Color(view.m_AfterDustNumText), TC::Get(TC::Type::Warning));
  // Three copies would still be within the limit of 3, so the missing dust alone blocks the craft.
  EXPECT_FALSE(w.Decidable(modal));
  EXPECT_EQ(w.toasts, (std::vector<std::string>{"作成成功", "作成成功"}));
  // One event for each successful craft, holding the card and the price of a single copy.
  ASSERT_EQ(Recorded::events.size(), 2u);
  for (const auto& values : Recorded::events)
    EXPECT_EQ(values, (std::vector<Vantor::SDKEventValue>{int64_t{kCraftable}, int64_t{100}}));
  // The client merged each reply: the player data holds what the world holds.
  EXPECT_EQ(Vantor::PlayerDataManager::PlayerDataSet()->HasCardNum(kCraftable), 2);
  EXPECT_EQ(Vantor::PlayerDataManager::PlayerDataSet()->GetItem(3001)->num, 50);

  // Decide while the dust is short is refused without a call.
  const size_t calls = w.api.RequestCount();
  // Calls the view's handler directly, which a disabled button would not do, so the refusal has to
  // come from the code behind it.
  view.OnPressDecideButton();
  // The condition is never true, so this just lets 0.3 seconds pass in which a wrong call would
  // show up.
  w.Run([&] { return false; }, 0.3);
  EXPECT_EQ(w.api.RequestCount(), calls);
  EXPECT_EQ(modal.count, 2);

  view.OnPressCancelButton();
  ASSERT_TRUE(w.Run([&] { return !raised.empty(); }));
  // Raised once, on leaving the modal, with the final count of 2 and not once for each craft.
  EXPECT_EQ(raised, (std::vector<std::pair<int32_t, int32_t>>{{kCraftable, 2}}));
}

TEST(CardCraftOverPeer, ARefusedCallShowsTheFailureAndKeepsTheCount) {
  // The client thinks card 50 craftable; the server does not know it and refuses with -1.
  CraftWorld w({}, 250);
  auto& modal = w.OpenModal<RecordingGenerateConfirm>(kUnknownToServer, 0, true);
  ASSERT_TRUE(w.Decide(modal));
  EXPECT_EQ(w.toasts, (std::vector<std::string>{"作成失敗"}));
  // The count moves only on success, so after the refusal the modal offers the same craft again
  // and no event is recorded.
  EXPECT_EQ(modal.count, 0);
  EXPECT_TRUE(w.Decidable(modal));
  EXPECT_EQ(w.Text(modal.view()->m_BeforeCardNumText), "0");
  EXPECT_TRUE(Recorded::events.empty());
  // The server's own dust, which shows that the refused call charged nothing.
  EXPECT_EQ(w.world.Dust(), 250);
}

// One card set up to need all three warnings: it cannot be crafted again, it is in a deck, and its
// 100 dust would lift 999999950 above the cap of 999999999.
TEST(CardDisassemblyOverPeer, ThreeWarningsInOrderARefusalSendsNothingTheLastCopyEndsEqual) {
  CraftWorld w({{kRetired, 1}}, 999999950, {kRetired});
  auto& modal = w.OpenModal<RecordingDisassemblyConfirm>(kRetired, 1, false);
  Vantor::CardCountConfirmView& view = *modal.view();
  // The texts may be set after the modal has opened, because they are read only when a warning
  // appears.
  w.texts->texts["Card_DisassemblyConfirm_NotGenerated"] = "NotGenerated";
  w.texts->texts["Card_DisassemblyConfirm_InDeck"] = "InDeck";
  w.texts->texts["Card_DisassemblyConfirm_SoulOver"] = "SoulOver";
  // Empty until the warning takes input, so waiting for a text also means that its buttons can be
  // pressed.
  auto alertText = [&]() -> std::string {
    auto* alert = dynamic_cast<Vantor::CardDisassemblyAlertPresenter*>(modal.alertPresenter.get());
    return alert && alert->uiState() == Vantor::UIPresenterState::SELECT ? alert->model.mainText : "";
  };
  // Presses a button of the warning in front. A failed ASSERT in here leaves only the lambda, and
  // the test itself goes on.
  auto answer = [&](bool decide) {
    auto* alert = dynamic_cast<Vantor::CardDisassemblyAlertPresenter*>(modal.alertPresenter.get());
    ASSERT_TRUE(alert);
    // Keeps hold of the answered warning, since modal.alertPresenter may already point at the next
    // one while this one closes.
    Vantor::UIPresenterRef answered = modal.alertPresenter;
    decide ? alert->view()->OnPressDecideButton() : alert->view()->OnPressCancelButton();
    // Gone or closing both count as answered; the next warning does not wait for the old one to be
    // destroyed.
    ASSERT_TRUE(w.Run([&] { return !answered || answered->IsClosing(); }));
  };
  auto commons = [&] {
    int n = 0;
    // Counts the sound requests that end in ":Common", which is 7 characters. The length is tested
    // first, because size() - 7 would wrap around for a shorter string.
    for (const auto& r : w.sound->requests) n += r.size() >= 7 && r.compare(r.size() - 7, 7, ":Common") == 0;
    return n;
  };
  const size_t calls = w.api.RequestCount();

  // Refusing the second warning goes back to the modal without a call.
  view.OnPressDecideButton();
  ASSERT_TRUE(w.Run([&] { return alertText() == "NotGenerated"; }));
  EXPECT_EQ(commons(), 1);
  answer(true);
  ASSERT_TRUE(w.Run([&] { return alertText() == "InDeck"; }));
  EXPECT_EQ(commons(), 2);
  answer(false);
  w.Run([&] { return false; }, 0.3);
  // The modal is back in its first state, where decide can be pressed again.
  EXPECT_EQ(modal.selectState()->GetState(), 0);
  EXPECT_EQ(w.api.RequestCount(), calls);

  // Accepting all three sends one call.
  view.OnPressDecideButton();
  // After the refusal the warnings start over from the first, so accepting "NotGenerated" earlier
  // is not remembered.
  for (const char* text : {"NotGenerated", "InDeck", "SoulOver"}) {
    ASSERT_TRUE(w.Run([&] { return alertText() == text; })) << text;
    answer(true);
  }
  // Two sounds from the first round and three from the second, one for each warning shown.
  EXPECT_EQ(commons(), 5);
  ASSERT_TRUE(
      w.Run([&] { return !w.toasts.empty() && !modal.connectionStateBase && !w.Front<Vantor::ToastPresenter>(); }));
  EXPECT_EQ(w.api.RequestCount(), calls + 1);
  EXPECT_EQ(w.toasts, (std::vector<std::string>{"分解成功"}));
  EXPECT_EQ(w.world.CardCount(kRetired), 0);
  // 999999950 + 100 would be 1000000050, so the server stops at the cap.
  EXPECT_EQ(w.world.Dust(), 999999999);
  ASSERT_EQ(Recorded::events.size(), 1u);
  // The event reports the full sell price of 100, although the cap let only 49 dust through.
  EXPECT_EQ(Recorded::events[0], (std::vector<Vantor::SDKEventValue>{int64_t{kRetired}, int64_t{100}}));
  // The last copy: before and after equal, in Primary, and decide disabled.
  using TC = Vantor::TextColor;
  EXPECT_EQ(w.Text(view.m_BeforeCardNumText), "0");
  EXPECT_EQ(w.Text(view.m_AfterCardNumText), "0");
  // With no copy left there is nothing to preview, so the dust after equals the dust before
  // instead of adding another 100.
  EXPECT_EQ(w.Text(view.m_BeforeDustNumText), w.Text(view.m_AfterDustNumText));
  EXPECT_EQ(w.Color(view.m_AfterCardNumText), TC::Get(TC::Type::Primary));
  EXPECT_EQ(w.Color(view.m_AfterDustNumText), TC::Get(TC::Type::Primary));
  EXPECT_FALSE(w.Decidable(modal));
  bool dust = false;
  // Searches all requests, as the dust sound may lie anywhere among those of the warnings.
  for (const auto& r : w.sound->requests) dust = dust || r.find(":CardDust") != std::string::npos;
  EXPECT_TRUE(dust);
}

}  // namespace
