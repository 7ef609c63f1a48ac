// The settings files of the build (Settings/*.json), the first byte picking which: each either reads into
// its record or throws the settings error that names the file; never another exception, never a crash.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>

#include "assets/LocalizeManager.h"
#include "battle/direction/DirectionSettings.h"
#include "battle/flow/BattleConnectionSettings.h"
#include "core/app/DeploymentSettings.h"
#include "core/korvet/InflateLimits.h"
#include "sequence/SequenceSetting.h"
#include "data/master/MasterDataSetDownloader.h"
#include "features/sdk/ChannelSettings.h"
#include "features/sdk/SDKSettings.h"
#include "features/title/TitleScreenSettingDataAsset.h"
#include "net/AuthClient.h"
#include "net/Encrypt.h"
#include "platform/engine/assets/Settings.h"
#include "ui/dialog/SystemDialogSettingDataAsset.h"
#include "ui/screens/UISettingDataAsset.h"
#include "ui/toast/ToastSettingDataAsset.h"
#include "ui/widgets/CommonCardSizeDataAsset.h"

namespace {

// Runs one reader for its outcome alone: the record it returns is dropped, and a settings error is
// accepted once its message passes the check below. Only that error type is caught, so anything
// else thrown leaves the fuzz entry point uncaught and ends the run as a finding.
template <class T>
void ReadOne(std::string_view text, const char* file) {
  try {
    (void)eng::ReadSettings<T>(text, file);
  } catch (const eng::SettingsError& error) {
    // A plain substring search: the name may stand anywhere in the message, but must be spelled
    // exactly as the switch below passes it.
    if (std::string_view(error.what()).find(file) == std::string_view::npos) {
      std::fprintf(stderr, "settings_json: an error that names no file: %s\n", error.what());
      std::abort();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Without a first byte there is no reader to pick, and size - 1 would wrap to a huge length.
  if (size == 0) return 0;
  // The view borrows the fuzzer's buffer and has no terminating zero. A one-byte input gives an
  // empty text, which still goes to the reader.
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  // The modulus must equal the number of branches, default included: byte 20 picks case 3, byte 16
  // the default. A new case needs a larger modulus, which also moves saved inputs whose first byte
  // is 17 or more.
  switch (data[0] % 17) {
    case 0: ReadOne<WWWKit::AuthSettings>(text, "AuthSettings.json"); break;
    case 1: ReadOne<Vantor::BattleConnectionSettings>(text, "BattleConnection.json"); break;
    case 2: ReadOne<Vantor::BiliBiliSettings>(text, "BiliBiliSettings.json"); break;
    case 3: ReadOne<Vantor::CommonCardSizeDataAsset>(text, "CardSizeSettings.json"); break;
    case 4: ReadOne<WWWKit::CipherSettings>(text, "CipherSettings.json"); break;
    case 5: ReadOne<Vantor::TitleScreenSettingDataAsset>(text, "DefaultTitleScreenSettings.json"); break;
    case 6: ReadOne<Vantor::DeploymentSettings>(text, "Deployment.json"); break;
    case 7: ReadOne<Vantor::DirectionSettings>(text, "DirectionSettings.json"); break;
    case 8: ReadOne<Korvet::InflateLimits>(text, "InflateLimits.json"); break;
    case 9: ReadOne<Vantor::MasterDataDownloadSettings>(text, "MasterDataDownload.json"); break;
    case 10: ReadOne<Vantor::SDKSettings>(text, "SDKSettings.json"); break;
    case 11: ReadOne<Vantor::SequenceSettingDataAsset>(text, "SequenceSettings.json"); break;
    case 12: ReadOne<Vantor::SystemDialogSettingDataAsset>(text, "SystemDialogSettings.json"); break;
    case 13: ReadOne<Vantor::TallowSettings>(text, "TallowSettings.json"); break;
    case 14: ReadOne<Vantor::TextSettingDataAsset>(text, "TextSettings.json"); break;
    case 15: ReadOne<Vantor::ToastSettingDataAsset>(text, "ToastSettings.json"); break;
    default: ReadOne<Vantor::UISettingDataAsset>(text, "UISettings.json"); break;
  }
  return 0;
}
