#include "debug/tools/DebugToolsSetup.h"

#include "core/korvet/nsAssert.h"
#include "debug/DebugMasterDataSetDownloader.h"
#include "debug/tools/DebugPlayerRecords.h"

namespace Vantor {

std::vector<FormatterRow> DebugToolsFormatterRows() {
  using namespace MessagePack;
  using namespace ConnectionDatas;
  return {RecordRow<DebugMasterDataSetDownloader>(),
          RecordRow<DebugPlayerHealStamina>(),
          RecordRow<DebugPlayerTutorialReset>(),
          RecordRow<DebugMasterDataSetDownloader::ResponseData>(), RecordRow<DebugMasterDataSetDownloader::Result>(),
          RecordRow<DebugPlayerHealStamina::ResponseData>(),       RecordRow<DebugPlayerHealStamina::Result>(),
          RecordRow<DebugPlayerTutorialReset::ResponseData>(),     RecordRow<DebugPlayerTutorialReset::Result>()};
}

void DebugToolsSetup::AddFormatterRows() {
  static const bool added = (GeneratedResolverGetFormatterHelper::AddRowList(&DebugToolsFormatterRows), true);
  (void)added;
}

void DebugToolsSetup::Install() {
  AddFormatterRows();
  Korvet::nsAssert::Register();
}

}  // namespace Vantor
