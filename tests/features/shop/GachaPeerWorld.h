#pragma once
// A shop sequence stand-in (the sequence base's defaults) over real HTTP to the local API peer, with the texts of
// the gacha requests' dialogs, over the home world or one made from it.

#include <functional>

#include "ApiPeer.h"
#include "features/home/HomeWorld.h"
#include "platform/services/web/CurlTransport.h"
#include "platform/services/web/WebService.h"

namespace shop_test {

using Vantor::UIType;

template <class World>
struct GachaPeerWorldOf : World {
  GachaPeerWorldOf() {
    api.Start();
    this->host.engine().template Service<plat::web::WebService>().SetTransport(std::make_shared<plat::web::CurlTransport>());
    Vantor::HttpManager::SetHostUrl(api.BaseUrl());
    this->texts->texts = {{"Shop_EndOfSale_Description", "販売終了"},
                          {"CardShop_BuyLimitAmountDescription", "購入上限"},
                          {"Download_GetGachaSpinDataFailed", "ガチャ失敗"},
                          {"Download_GetGachaCardListFailed", "リスト失敗"},
                          {"Common_Connection_Error_TimeOut", "時間切れ"},
                          {"Common_Close", "閉じる"}};
    sequence = this->StartProbe(Vantor::SequenceType::Gacha);
  }
  ~GachaPeerWorldOf() { api.Stop(); }

  bool RunUntil(const std::function<bool()>& done) { return this->RunReal(done); }
  Vantor::SystemDialogPresenter* Dialog() const {
    return this->ui->template Last<Vantor::SystemDialogPresenter>(UIType::SystemDialog);
  }

  api_peer::ApiPeer api;
  Vantor::NodeRef<seqbase_test::Probe> sequence;
};

using GachaPeerWorld = GachaPeerWorldOf<home_test::HomeWorld>;

}  // namespace shop_test
