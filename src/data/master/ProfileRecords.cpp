/*
 * Builds one-line texts of the icon, title, rank and avatar rows. Arguments fill the placeholders
 * by position, not in field order, so a format and its argument list must change together. The
 * English texts are left out.
 */
#include "data/master/ProfileRecords.h"

namespace MasterData {

std::string MIcon::ToString() const {
  return Korvet::Format("id:{0} icon_id:{1} name:{2} sort:{3}", id, icon_id, name, sort);
}

std::string MTitle::ToString() const {
  // category is passed as its stored integer, so a SPECIAL title prints category:2.
  return Korvet::Format("id:{0} asset_id:{1} name:{2} category:{3} requirements_text:{4} sort:{5}", id, asset_id,
                        name, category, requirements_text, sort);
}

std::string MRank::ToString() const {
  return Korvet::Format("id:{0} asset_id:{1} name:{2} range_max:{3}", id, asset_id, name, range_max);
}

std::string MAvatar::ToString() const {
  return Korvet::Format("id:{0} asset_id:{1} name:{2} description:{3} voice_id:{4} sort:{5}", id, asset_id, name,
                        description, voice_id, sort);
}

}  // namespace MasterData
