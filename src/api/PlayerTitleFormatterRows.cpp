/*
 * Gathers the formatter rows for the login, account, title and release replies into one list. Each
 * reply type stands next to its result type, and ReversionParameter has a row of its own because
 * the login result holds it as a nested record.
 */
#include "api/PlayerTitleFormatterRows.h"

#include "api/PlayerAdd.h"
#include "api/PlayerGet.h"
#include "api/PlayerLogin.h"
#include "api/ReleaseGetLast.h"
#include "api/ReversionParameter.h"
#include "api/TitleAssetSize.h"
#include "api/TitleInquire.h"
#include "api/TitleMaintenance.h"
#include "api/TitleScreen.h"
#include "data/player/PlayerDataSet.h"

namespace Vantor::ConnectionDatas {

// A reply added to this group needs its header included above and two rows here, one for
// ResponseData and one for Result.
std::vector<FormatterRow> PlayerTitleFormatterRows() {
  using namespace MessagePack;
  return {
      RecordRow<ReversionParameter>(),
      RecordRow<PlayerLogin::ResponseData>(),
      RecordRow<PlayerLogin::Result>(),
      RecordRow<PlayerAdd::ResponseData>(),
      RecordRow<PlayerAdd::Result>(),
      RecordRow<PlayerGet::ResponseData>(),
      RecordRow<PlayerGet::Result>(),
      RecordRow<TitleScreen::ResponseData>(),
      RecordRow<TitleScreen::Result>(),
      RecordRow<TitleMaintenance::ResponseData>(),
      RecordRow<TitleMaintenance::Result>(),
      RecordRow<TitleInquire::ResponseData>(),
      RecordRow<TitleInquire::Result>(),
      RecordRow<TitleAssetSize::ResponseData>(),
      RecordRow<TitleAssetSize::Result>(),
      RecordRow<ReleaseGetLast::ResponseData>(),
      RecordRow<ReleaseGetLast::Result>(),
  };
}

}  // namespace Vantor::ConnectionDatas
