/*
 * Renders a pack and a payment option as readable text by appending one formatted line after
 * another in a fixed order. Both methods only read the record, and fields without a line here,
 * such as the English texts, do not appear in the result.
 */
#include "data/master/GachaRecords.h"

#include "core/korvet/Format.h"

namespace MasterData {

// Every label is padded to 19 characters before its bracketed value.

std::string MGacha::ToString() const {
  std::string text;
  // An id of 7 gives "id:", sixteen spaces and then "[7]".
  text += Korvet::Format("id:                [{0}]\n", id);
  // The optional itself is handed over, so Format decides how an absent name looks.
  text += Korvet::Format("name:              [{0}]\n", name);
  text += Korvet::Format("sort:              [{0}]\n", sort);
  text += Korvet::Format("pickup_group_id:   [{0}]\n", pickup_group_id);
  text += Korvet::Format("normal_sleeve_id:  [{0}]\n", normal_sleeve_id);
  text += Korvet::Format("rare_sleeve_id:    [{0}]\n", rare_sleeve_id);
  text += Korvet::Format("legend_sleeve_id:  [{0}]\n", legend_sleeve_id);
  text += Korvet::Format("pack_num:          [{0}]\n", pack_num);
  text += Korvet::Format("stock_count:       [{0}]\n", stock_count);
  // The rarities and the limit type are printed as their raw integers, not as enumeration names.
  text += Korvet::Format("stock_over_rarity: [{0}]\n", stock_over_rarity);
  text += Korvet::Format("fix_rarity:        [{0}]\n", fix_rarity);
  text += Korvet::Format("limit_type:        [{0}]\n", limit_type);
  text += Korvet::Format("limit_amount:      [{0}]\n", limit_amount);
  // The text ends with a line break, so another record can be appended directly.
  return text;
}

std::string MGachaConsumption::ToString() const {
  std::string text;
  text += Korvet::Format("id:                [{0}]\n", id);
  text += Korvet::Format("m_gacha_id:        [{0}]\n", m_gacha_id);
  text += Korvet::Format("description:       [{0}]\n", description);
  text += Korvet::Format("consumption_sort:  [{0}]\n", consumption_sort);
  text += Korvet::Format("sort:              [{0}]\n", sort);
  text += Korvet::Format("consumption_id:    [{0}]\n", consumption_id);
  text += Korvet::Format("consumption_num:   [{0}]\n", consumption_num);
  text += Korvet::Format("is_fix_pack:       [{0}]\n", is_fix_pack);
  // This label fills 18 characters with its colon; a longer one would mean padding all the others
  // again.
  text += Korvet::Format("fix_pack_spin_num: [{0}]\n", fix_pack_spin_num);
  text += Korvet::Format("limit_type:        [{0}]\n", limit_type);
  text += Korvet::Format("limit_amount:      [{0}]\n", limit_amount);
  text += Korvet::Format("asset_path:        [{0}]\n", asset_path);
  return text;
}

}  // namespace MasterData
