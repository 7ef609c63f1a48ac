/*
 * Looks up a title record and uses its asset id for both the emblem sprite and the phrase key.
 */
#include "ui/widgets/CommonTitleViewItem.h"

#include "core/korvet/Format.h"
#include "data/master/MasterDataSet.h"
#include "data/master/ProfileRecords.h"
#include "ui/widgets/ViewItemData.h"

namespace Vantor {

void CommonTitleViewItem::Setup(bool _disable, int _titleID, IManagedResourceUser& _user) {
  if (m_DisableObject) m_DisableObject->SetActive(_disable);
  // Id 0 means no lookup: the disable object has been switched, and sprite and name keep their
  // state.
  if (_titleID == 0) return;
  const auto master = ViewItemData::Master();
  std::shared_ptr<MasterData::MTitle> title = master ? master->GetTitle(_titleID) : nullptr;
  if (!title) return;  // the lookup has logged the missing id
  // Asset id 12 gives the sprite "item_titlename_12" and the phrase "Emblem12".
  const int32_t a = title->asset_id;
  if (ManagedAtlasSpriteExtension::IsEnable(&m_BackgroundSprite)) {
    m_BackgroundSprite.m_Image->sceneObject().SetActive(true);
    m_BackgroundSprite.LoadAsync(_user, "Atlas/UIPartsEmblem/UIPartsEmblem", Korvet::Format("item_titlename_{0}", a),
                                 false);
  }
  if (m_PhraseName) m_PhraseName->SetPhraseName(Korvet::Format("Emblem{0}", a));
}

}  // namespace Vantor
