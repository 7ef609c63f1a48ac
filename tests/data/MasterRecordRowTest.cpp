/*
 * Ties the short keys of the master data rows to the C++ members they fill, one checker for each
 * record type, and then reads the same types as whole tables. A checker is made with the record's
 * name, takes key and member pairs through chained Field calls, and is closed by ExpectComplete
 * after the last pair. The closing test hands the same names to ExpectTableReads, which packs a
 * sample row and a nil into an array and compares the bytes after a round trip. Keys belong to
 * their record alone, so the same letters can mean different members in two tests. The tests share
 * no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/MasterTableCheck.h"
#include "data/master/CardCatalogue.h"
#include "data/master/MCard.h"
#include "data/master/MCardSkill.h"
#include "data/master/MCondition.h"
#include "data/master/MEffect.h"
#include "data/master/MItem.h"
#include "data/master/MMessage.h"
#include "data/master/MRange.h"
#include "data/master/MSpecial.h"
#include "data/master/MTarget.h"
#include "data/master/ProfileRecords.h"

namespace Vantor::Tests {
namespace {

using namespace MasterData;

TEST(MasterRecordRowTest, MCard) {
  RecordRowCheck<MCard> c("MCard");
  // The member pointer is checked by the compiler, the key string is not. Swapping the keys of two
  // members of the same type still builds, so a wrong pair can only show when the test runs.
  c.Field("i", &MCard::id).Field("n", &MCard::name).Field("ne", &MCard::name_en).Field("c", &MCard::card_type);
  // Several keys here begin with the same letter and differ only in what follows: "s" is sort,
  // "st" size_type, "si" size, "se" sell_point and "sig" signed_id.
  c.Field("r", &MCard::rare).Field("s", &MCard::sort).Field("o", &MCard::org).Field("t", &MCard::tribe);
  c.Field("co", &MCard::cost).Field("st", &MCard::size_type).Field("si", &MCard::size);
  c.Field("to", &MCard::toughness).Field("p", &MCard::power).Field("se", &MCard::sell_point);
  // The skill keys run from "s1" to "s10" without padding, so the tenth is three characters long
  // while the others have two.
  c.Field("b", &MCard::buy_point).Field("s1", &MCard::skill_1).Field("s2", &MCard::skill_2);
  c.Field("s3", &MCard::skill_3).Field("s4", &MCard::skill_4).Field("s5", &MCard::skill_5);
  c.Field("s6", &MCard::skill_6).Field("s7", &MCard::skill_7).Field("s8", &MCard::skill_8);
  c.Field("s9", &MCard::skill_9).Field("s10", &MCard::skill_10).Field("g", &MCard::gender);
  c.Field("d", &MCard::description).Field("de", &MCard::description_en).Field("v", &MCard::voice_id);
  c.Field("ba", &MCard::basic_m_card_id).Field("sig", &MCard::signed_id).Field("im", &MCard::image_id);
  c.Field("u", &MCard::unlock_card_id).Field("pr", &MCard::pr_no).Field("ex", &MCard::expansion);
  c.Field("il", &MCard::illustrator_id).Field("at", &MCard::atk_type).Field("ae", &MCard::atk_effect);
  // "di" is the display flag, not a variant of the description keys "d" and "de". The sale flags
  // are "is" and "ib", apart from the prices under "se" and "b".
  c.Field("va", &MCard::m_voice_actor_id).Field("di", &MCard::is_display).Field("is", &MCard::is_sell);
  c.Field("ib", &MCard::is_buy);
  c.ExpectComplete();
}

TEST(MasterRecordRowTest, MCardSkill) {
  using S = MCardSkill;
  RecordRowCheck<S> c("MCardSkill");
  // "s" is the skill type and "c" the cost, whereas a card uses "s" for sort, "c" for its type and
  // "co" for its cost.
  c.Field("i", &S::id).Field("s", &S::skill_type).Field("n", &S::name).Field("ne", &S::name_en);
  c.Field("c", &S::cost).Field("h", &S::hidden).Field("d", &S::description).Field("de", &S::description_en);
  // The six effect slots are separate members with numbered keys, not one array. The bare "e"
  // further down is the short description flag and not a seventh slot.
  c.Field("e1", &S::effect1).Field("e2", &S::effect2).Field("e3", &S::effect3).Field("e4", &S::effect4);
  c.Field("e5", &S::effect5).Field("e6", &S::effect6).Field("te", &S::target_sets);
  c.Field("e", &S::enable_short_description).Field("mr", &S::m_range).Field("b", &S::battle_log_ids);
  c.Field("r", &S::rendering_id).Field("t", &S::select_type);
  c.ExpectComplete();
}

TEST(MasterRecordRowTest, MEffect) {
  RecordRowCheck<MEffect> c("MEffect");
  // "to" is the target id here, but toughness in a card row.
  c.Field("i", &MEffect::id).Field("to", &MEffect::target_id).Field("et", &MEffect::effect_type);
  c.Field("ett", &MEffect::effect_target_type).Field("v", &MEffect::value);
  // Two groups of three mirror each other: event type, condition type and condition parameters,
  // first with "a" for affect and then with "d" for disable. Exchanging the first letter would
  // fill the opposite group.
  c.Field("aet", &MEffect::affect_event_type).Field("act", &MEffect::affect_cond_type);
  c.Field("acp", &MEffect::affect_cond_params).Field("det", &MEffect::disable_event_type);
  c.Field("dct", &MEffect::disable_cond_type).Field("dcp", &MEffect::disable_cond_params);
  c.ExpectComplete();
}

TEST(MasterRecordRowTest, MTargetAndMCondition) {
  // Two record types share this test, so each gets its own checker, and the first is closed before
  // the second begins.
  RecordRowCheck<MTarget> t("MTarget");
  t.Field("i", &MTarget::id).Field("tl", &MTarget::target_legion).Field("tt", &MTarget::target_type);
  // Three condition ids go with two operators, so there is a "ci3" but no "co3".
  t.Field("ci1", &MTarget::condition_id1).Field("co1", &MTarget::condition_op1);
  t.Field("ci2", &MTarget::condition_id2).Field("co2", &MTarget::condition_op2);
  t.Field("ci3", &MTarget::condition_id3).Field("u", &MTarget::use_m_range).Field("e", &MTarget::use_select_type);
  t.ExpectComplete();

  RecordRowCheck<MCondition> c("MCondition");
  c.Field("i", &MCondition::id).Field("t", &MCondition::target_type).Field("o", &MCondition::operation_type);
  c.Field("v", &MCondition::value);
  c.ExpectComplete();
}

TEST(MasterRecordRowTest, MRange) {
  RecordRowCheck<MRange> c("MRange");
  c.Field("i", &MRange::id).Field("s", &MRange::shape_type).Field("p", &MRange::position_type);
  // "s1" and "s2" are sizes in this record, while the same keys name skills in a card.
  c.Field("x", &MRange::x_pos).Field("y", &MRange::y_pos).Field("s1", &MRange::size1).Field("s2", &MRange::size2);
  c.Field("a", &MRange::active_skill_range_asset).Field("pa", &MRange::passive_skill_asset);
  c.Field("o", &MRange::other_skill_asset);
  c.ExpectComplete();
}

TEST(MasterRecordRowTest, MSpecialAndVoicePattern) {
  RecordRowCheck<MSpecial> s("MSpecial");
  // This record departs from the usual English name key: "nee" is name_en, because "ne" is taken
  // by need_get_point. Copying the "n" and "ne" pair from another record would put the name into
  // the wrong member.
  s.Field("i", &MSpecial::id).Field("n", &MSpecial::name).Field("nee", &MSpecial::name_en);
  s.Field("d", &MSpecial::description).Field("de", &MSpecial::description_en).Field("c", &MSpecial::category);
  s.Field("p", &MSpecial::parent_id).Field("ne", &MSpecial::need_get_point).Field("s", &MSpecial::m_skill_id);
  // "a" is the activation turn and "e" the asset id, although the title, rank, avatar and sleeve
  // records keep their asset id under "a".
  s.Field("a", &MSpecial::activate_turn).Field("e", &MSpecial::asset_id);
  s.ExpectComplete();

  using P = MSpecialVoicePattern;
  RecordRowCheck<P> v("MSpecialVoicePattern");
  v.Field("i", &P::id).Field("b", &P::base_id).Field("c", &P::condition).Field("v", &P::voice_index);
  // The eight target ids are separate members too, so each numbered key needs a pair of its own.
  v.Field("t1", &P::target_id1).Field("t2", &P::target_id2).Field("t3", &P::target_id3);
  v.Field("t4", &P::target_id4).Field("t5", &P::target_id5).Field("t6", &P::target_id6);
  v.Field("t7", &P::target_id7).Field("t8", &P::target_id8);
  v.ExpectComplete();
}

TEST(MasterRecordRowTest, CatalogueRecords) {
  // The five records of this test have "i", "n" and "ne" in common. Only the expansion adds a
  // fourth key, "s" for its sort order.
  RecordRowCheck<MOrg> org("MOrg");
  org.Field("i", &MOrg::id).Field("n", &MOrg::name).Field("ne", &MOrg::name_en);
  org.ExpectComplete();

  RecordRowCheck<MTribe> tribe("MTribe");
  tribe.Field("i", &MTribe::id).Field("n", &MTribe::name).Field("ne", &MTribe::name_en);
  tribe.ExpectComplete();

  RecordRowCheck<MExpansion> expansion("MExpansion");
  expansion.Field("i", &MExpansion::id).Field("n", &MExpansion::name).Field("ne", &MExpansion::name_en);
  expansion.Field("s", &MExpansion::sort);
  expansion.ExpectComplete();

  RecordRowCheck<MIllustrator> illustrator("MIllustrator");
  illustrator.Field("i", &MIllustrator::id).Field("n", &MIllustrator::name).Field("ne", &MIllustrator::name_en);
  illustrator.ExpectComplete();

  RecordRowCheck<MVoiceActor> actor("MVoiceActor");
  actor.Field("i", &MVoiceActor::id).Field("n", &MVoiceActor::name).Field("ne", &MVoiceActor::name_en);
  actor.ExpectComplete();
}

TEST(MasterRecordRowTest, ItemRecords) {
  RecordRowCheck<MItem> item("MItem");
  item.Field("i", &MItem::id).Field("n", &MItem::name).Field("ne", &MItem::name_en).Field("t", &MItem::item_type);
  item.Field("m", &MItem::max_num).Field("d", &MItem::description).Field("de", &MItem::description_en);
  // "is" is the item list flag here and is_sell in a card; the sort order keeps the plain "s".
  item.Field("ap", &MItem::atlas_path).Field("s", &MItem::sort).Field("is", &MItem::is_show_item_list);
  item.Field("r", &MItem::redirect).Field("p", &MItem::param).Field("bt", &MItem::button_text);
  item.ExpectComplete();

  RecordRowCheck<MItemSet> set("MItemSet");
  // "m" holds the item id in a set but max_num in an item, and the row's own id stays under "i".
  set.Field("i", &MItemSet::id).Field("m", &MItemSet::item_id).Field("rt", &MItemSet::reward_type);
  set.Field("ri", &MItemSet::reward_id).Field("rn", &MItemSet::reward_num);
  set.ExpectComplete();

  RecordRowCheck<MMessage> message("MMessage");
  message.Field("i", &MMessage::id).Field("t", &MMessage::text).Field("te", &MMessage::text_en);
  message.ExpectComplete();
}

TEST(MasterRecordRowTest, ProfileRecords) {
  RecordRowCheck<MIcon> icon("MIcon");
  // "i" is the row's id and "c" the icon_id member, two different numbers that are easy to
  // exchange.
  icon.Field("i", &MIcon::id).Field("n", &MIcon::name).Field("ne", &MIcon::name_en).Field("b", &MIcon::battle_img);
  icon.Field("c", &MIcon::icon_id).Field("s", &MIcon::sort);
  icon.ExpectComplete();

  RecordRowCheck<MTitle> title("MTitle");
  title.Field("i", &MTitle::id).Field("c", &MTitle::category).Field("n", &MTitle::name);
  // "r" and "re" are the requirement text and its English form; in a rank row "r" is range_max.
  title.Field("ne", &MTitle::name_en).Field("r", &MTitle::requirements_text);
  title.Field("re", &MTitle::requirements_text_en).Field("s", &MTitle::sort).Field("a", &MTitle::asset_id);
  title.ExpectComplete();

  RecordRowCheck<MRank> rank("MRank");
  rank.Field("i", &MRank::id).Field("g", &MRank::grade).Field("n", &MRank::name).Field("r", &MRank::range_max);
  rank.Field("a", &MRank::asset_id);
  rank.ExpectComplete();

  RecordRowCheck<MAvatar> avatar("MAvatar");
  avatar.Field("i", &MAvatar::id).Field("a", &MAvatar::asset_id).Field("n", &MAvatar::name);
  avatar.Field("ne", &MAvatar::name_en).Field("d", &MAvatar::description).Field("de", &MAvatar::description_en);
  avatar.Field("v", &MAvatar::voice_id).Field("s", &MAvatar::sort);
  avatar.ExpectComplete();

  RecordRowCheck<MSleeve> sleeve("MSleeve");
  sleeve.Field("i", &MSleeve::id).Field("n", &MSleeve::name).Field("ne", &MSleeve::name_en);
  sleeve.Field("s", &MSleeve::sort).Field("a", &MSleeve::asset_id);
  sleeve.ExpectComplete();
}

TEST(MasterRecordRowTest, EveryTableReadsAsAnArrayWithNilRows) {
  // The type and the name are passed separately and nothing in the call ties them together, so
  // they must be kept in step by hand. The ASSERT checks inside the helper leave only the helper
  // when they fail, so the tables listed after a failing one are still tried. A record type added
  // above needs its own line here to be read as a table.
  ExpectTableReads<MCard>("MCard");
  ExpectTableReads<MCardSkill>("MCardSkill");
  ExpectTableReads<MEffect>("MEffect");
  ExpectTableReads<MTarget>("MTarget");
  ExpectTableReads<MCondition>("MCondition");
  ExpectTableReads<MRange>("MRange");
  ExpectTableReads<MSpecial>("MSpecial");
  ExpectTableReads<MSpecialVoicePattern>("MSpecialVoicePattern");
  ExpectTableReads<MOrg>("MOrg");
  ExpectTableReads<MTribe>("MTribe");
  ExpectTableReads<MExpansion>("MExpansion");
  ExpectTableReads<MIllustrator>("MIllustrator");
  ExpectTableReads<MVoiceActor>("MVoiceActor");
  ExpectTableReads<MItem>("MItem");
  ExpectTableReads<MItemSet>("MItemSet");
  ExpectTableReads<MIcon>("MIcon");
  ExpectTableReads<MTitle>("MTitle");
  ExpectTableReads<MRank>("MRank");
  ExpectTableReads<MAvatar>("MAvatar");
  ExpectTableReads<MSleeve>("MSleeve");
  ExpectTableReads<MMessage>("MMessage");
}

}  // namespace
}  // namespace Vantor::Tests
