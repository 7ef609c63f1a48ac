/*
 * Gives store tests one object that holds the clock, master rows, player, payment SDK and server
 * answers. The constructor prepares them all and routes requests to Answer, which looks up the
 * public maps on each request, so a test can change a reply at any time before it is asked for.
 * Products, first purchases and the crystal amount are different: they take effect only through
 * Apply. The remaining helpers find the newest screen, answer it and run frames so that waiting
 * states can react.
 */
#pragma once
// The crystal store over the home world: its screens made by the factory (system dialogs and toasts real,
// other screens prompts), purchase master rows, a player holding crystals, a channel adapter whose payments
// the test answers, and the API answered through the fake transport on the game clock: the purchase methods
// by the local API peer's purchase state, every other method by a set result or its fixture.

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ApiPeer.h"
#include "PurchaseApiState.h"
#include "core/korvet/TimeData.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "data/player/AccountRecords.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "features/home/HomeWorld.h"
#include "features/shop/CrystalShopState.h"
#include "features/shop/ShopScreens.h"
#include "features/shop/crystal/ShopCrystalStore.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Engine.h"
#include "platform/testing/FakeWebTransport.h"
#include "support/ScriptedPaySdk.h"
#include "ui/toast/ToastPresenter.h"

namespace crystal_test {

using home_test::HomeUIController;
using Vantor::UIType;

// The server time for these tests. CrystalProduct places its sale period around it, so the clock
// and the rows must be changed together.
constexpr int64_t kNow = 1700000000;

inline std::shared_ptr<MasterData::MPurchase> CrystalProduct(int32_t id, const std::string& productId, int32_t crystals,
                                                             int32_t price, int32_t sort = 0) {
  auto row = std::make_shared<MasterData::MPurchase>();
  row->id = id;
  row->os = 2;
  row->crystal_id = id;
  row->crystal_num = crystals;
  row->product_id = productId;
  row->name = "crystal" + std::to_string(crystals);
  row->description = "desc" + std::to_string(id);
  row->price = price;
  // On sale from 100 seconds before the fixed time until one day after it, so a product counts as
  // available without further setup.
  row->start_at = kNow - 100;
  row->end_at = kNow + 86400;
  row->sort = sort;
  return row;
}

struct CrystalWorld : home_test::HomeWorld {
  // The flag goes to the payment SDK and picks the route after a payment: true makes the client
  // post the order, false makes it poll the order's status. The members have their default values
  // before this body runs, so Apply can use them.
  explicit CrystalWorld(bool orderLocalNotice = true) : sdk(orderLocalNotice) {
    // Set before the sequence starts, so that what it reads from the clock already falls within
    // the sale period.
    Vantor::TimeData::SetTimestamp(kNow);
    Vantor::RegisterShopScreens();
    Vantor::RegisterShopLayouts(eng::Engine::Current().Service<eng::PrefabRegistry>());
    ui->factoryTypes = {UIType::Shop_CrystalStore, UIType::Shop_BuyCrystalConfirm, UIType::Shop_CrystalLack,
                        UIType::Shop_CrystalThanks, UIType::AgeVerification, UIType::FirstPurchase};
    // Each text is its key, the places kept, so a test reads what was formatted into it.
    for (const char* key :
         {"CrystalShop_Title", "CrystalShop_BuyCancelDescription", "CrystalShop_BuyFailedDescription",
          "CrystalShop_BuyOutOfTimeDescription", "CrystalShop_BuyCompleteTitle", "CrystalShop_PurchaseSuccess",
          "CrystalShop_Restore_Title", "CrystalShop_Restore_Main", "Download_GetCrystalListFailed", "Common_Decide",
          "Common_Close", "AgeVerification_Title", "AgeVerification_InvalidBirthday", "Download_AgeVerificationFailed",
          "Download_GetShopStatusFailed", "Download_GetFirstPurchaseFailed", "ActionLimit_ShopCrystal"})
      texts->texts[key] = key;
    // Unlike the keys above, these keep a place to fill, so a test can see which value was put in:
    // buying crystal1200 reads "bought crystal1200".
    texts->texts["CrystalShop_BuyCompleteDescription"] = "bought {0}";
    texts->texts["CrystalShop_CrystalPrice"] = "¥{0}";
    texts->texts["CrystalShop_CrystalAmount"] = "x{0}";
    texts->texts["CrystalShop_LimitAmount"] = "left {0}";
    texts->texts["CrystalShop_BuyConfirmCrystalBuyTitle"] = "buy {0}?";
    texts->texts["CrystalShop_BuyConfirmPreAmount"] = "now {0}";
    texts->texts["CrystalShop_BuyConfirmAfterAmount"] = "after {0}";
    texts->texts["AgeVerification_AgeText"] = "age {0}";
    texts->texts["FirstPurchase_ItemName"] = "{0}x{1}";
    sequence = StartProbe(Vantor::SequenceType::Shop);
    // Filled before Apply, which copies the list into the master set. Tests pick products by
    // index, so index 0 is crystal.60 and index 1 is crystal.1200.
    products = {CrystalProduct(1, "crystal.60", 60, 600, 1), CrystalProduct(2, "crystal.1200", 1200, 12000, 2)};
    Apply();
    // The route keeps this, so the world must stay at its address while requests can arrive.
    host.web().Route("*", std::string(seqbase_test::kBase) + "*", [this](const plat::web::FakeRequest& request) {
      return Answer(request);
    });
  }
  // The clock is shared by the whole process; without the reset, later tests would still run at
  // kNow.
  ~CrystalWorld() { Vantor::TimeData::ResetClock(); }

  // The master rows and the player's crystals take effect.
  void Apply() {
    // Call Apply again after changing products, firstPurchases or crystals. It works on a copy of
    // the master set, so the rows of the home world stay.
    auto set = std::make_shared<MasterData::MasterDataSet>(*master);
    set->m_purchase_list = products;
    set->m_first_purchase_list = firstPurchases;
    set->Setup();
    master = set;
    Vantor::MasterDataManager::SetMasterDataSet(set);
    // The player set is built anew, so a second call also discards whatever API answers have been
    // merged into the old one.
    auto player = std::make_shared<PlayerData::PlayerDataSet>();
    player->t_player = std::make_shared<PlayerData::TPlayer>();
    player->t_player->name = "Mika";
    auto crystal = std::make_shared<PlayerData::TItem>();
    crystal->m_item_id = 1001;
    crystal->num = crystals;
    player->t_item_list = std::vector<std::shared_ptr<PlayerData::TItem>>{crystal};
    player->Setup();
    Vantor::PlayerDataManager::SetPlayerDataSet(player);
  }

  // Picks the result in a fixed order: a result set by the test, then the purchase state, then the
  // fixture. Status and delay are looked up separately, so they apply to whichever of the three
  // supplied the result.
  plat::web::FakeReply Answer(const plat::web::FakeRequest& request) {
    std::string method, id = "1", params;
    for (const auto& [name, value] : request.FormFields()) {
      if (name == "method") method = value;
      if (name == "id") id = value;
      if (name == "params") params = value;
    }
    std::map<std::string, std::string> headers;
    for (const auto& [name, value] : request.headers) {
      // Header names are lower-cased so that the purchase state can find them whatever case the
      // sender used. The cast to unsigned char is needed because tolower is undefined for negative
      // values.
      std::string lower = name;
      for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      headers[lower] = value;
    }
    // Recorded before the answer is chosen, so Count includes refused and delayed requests as
    // well.
    methods.push_back(method);
    nlohmann::json result;
    std::optional<std::string> status, err;
    // A set result bypasses the purchase state completely: an order answered this way is not
    // recorded in purchaseApi.
    if (auto set = results.find(method); set != results.end()) {
      result = set->second;
    } else if (auto purchase = api_peer::AnswerPurchaseApi(purchaseApi, method, params, headers)) {
      result = purchase->result;
      status = purchase->status;
      err = purchase->err;
    } else {
      // A method without a fixture gets a null result and no error.
      result = api_peer::ApiPeer::Fixture(method).value_or(nullptr);
    }
    // Applied last, so a status set by the test overrides the one from the purchase state while
    // the result stays as it was.
    if (auto s = statuses.find(method); s != statuses.end()) status = s->second;
    plat::web::FakeReply reply = plat::web::FakeReply::Text(200, api_peer::ApiPeer::Envelope(id, result));
    // Failures also travel as HTTP 200; the client learns of them from this header, and a default
    // is sent when nothing sets a status.
    reply.headers.Add("X-APP-STATUS", status.value_or("10000"));
    if (err) reply.headers.Add("X-ERR", *err);
    if (auto d = delays.find(method); d != delays.end()) reply.After(d->second);
    return reply;
  }

  int Count(const std::string& method) const {
    int n = 0;
    for (const auto& m : methods) n += m == method ? 1 : 0;
    return n;
  }

  // The crystal store as its entry opens it, and the entry.
  Vantor::ShopCrystalStorePresenter* OpenStore() {
    entry = Vantor::MakeNode<Vantor::CrystalShopState>(*sequence, sequence->refTransform());
    // Cleared before the listener is attached, so a store opened a second time does not start out
    // as ended.
    ended = false;
    entry->m_OnEnd.AddListener([this] { ended = true; });
    host.Frames(2);
    return Store();
  }
  Vantor::ShopCrystalStorePresenter* Store() const {
    return ui->Last<Vantor::ShopCrystalStorePresenter>(UIType::Shop_CrystalStore);
  }
  bool InState(Vantor::ShopCrystalStorePresenter::State state) const {
    auto* store = Store();
    // False while the store or its select state does not exist yet, so UntilState can poll from
    // the moment the entry is made.
    return store && store->selectState() && store->selectState()->IsState(static_cast<int>(state));
  }
  bool UntilState(Vantor::ShopCrystalStorePresenter::State state, int frames = 120) {
    return host.RunUntil([&] { return InState(state); }, frames);
  }
  Vantor::SystemDialogPresenter* Dialog() const { return ui->Last<Vantor::SystemDialogPresenter>(UIType::SystemDialog); }
  Vantor::ToastPresenter* Toast() const { return ui->Last<Vantor::ToastPresenter>(UIType::Toast); }
  // The texts of every toast seen so far (live when this or CloseToast looked), in order.
  std::vector<std::string> ToastTexts() {
    // Toasts are told apart by their data object and not by text, so two with equal texts are both
    // listed. Keeping the shared pointers preserves the texts after the screen is gone and
    // prevents a new toast from reusing an old address.
    for (const auto& screen : ui->screens)
      if (auto* toast = dynamic_cast<Vantor::ToastPresenter*>(screen.get());
          toast && toast->data && std::find(seenToasts.begin(), seenToasts.end(), toast->data) == seenToasts.end())
        seenToasts.push_back(toast->data);
    std::vector<std::string> out;
    for (const auto& data : seenToasts) out.push_back(data->titleText + "|" + data->subText);
    return out;
  }
  // Closes the newest toast the way its end does.
  void CloseToast() {
    // Records the toast before it is answered, because a closed one may no longer be among the
    // screens.
    ToastTexts();
    if (Vantor::ToastPresenter* toast = Toast()) HomeUIController::Answer(*toast);
    host.Frames(2);
  }
  // Frames until the payment after the `n` first is asked of the channel.
  bool UntilPayment(size_t n) {
    // With n = 1 this waits for the second payment; pass the count seen before the action that
    // should cause a new one.
    return host.RunUntil([&] { return sdk->payments.size() > n; });
  }
  void AnswerDialog() {
    // With no dialog open this only runs the two frames, so a test that depends on the dialog must
    // check for it first.
    if (Vantor::SystemDialogPresenter* dialog = Dialog()) HomeUIController::Answer(*dialog);
    host.Frames(2);
  }

  Vantor::Testing::BoundPaySdk sdk;
  Vantor::NodeRef<seqbase_test::Probe> sequence;
  Vantor::NodeRef<Vantor::CrystalShopState> entry;
  bool ended = false;
  std::vector<std::shared_ptr<MasterData::MPurchase>> products;
  std::vector<std::shared_ptr<MasterData::MFirstPurchase>> firstPurchases;
  // Apply gives the player this many of item 1001, so 50 is also the amount expected when a
  // purchase credits nothing.
  int32_t crystals = 50;
  api_peer::PurchaseApiState purchaseApi;
  std::map<std::string, nlohmann::json> results;
  std::map<std::string, std::string> statuses;
  std::map<std::string, int> delays;
  std::vector<std::string> methods;
  std::vector<std::shared_ptr<Vantor::ToastData>> seenToasts;
};

}  // namespace crystal_test
