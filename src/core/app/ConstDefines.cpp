/*
 * Answers the address getters from one process-wide DeploymentSettings and the table getters from
 * maps built on first use. The address getters go through Deployment(), so the first call made
 * with an engine running fixes the addresses for the rest of the process. The tables are
 * function-local statics, which avoids depending on the order of static initialisation and lets
 * callers keep the returned references.
 */
#include "core/app/ConstDefines.h"

#include <filesystem>
#include <optional>
#include <utility>

#include "core/app/DeploymentSettings.h"
#include "core/korvet/Debug.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/core/Engine.h"

namespace Vantor {

namespace {

// Read once, with the first engine that asks; without an engine the defaults answer and nothing is kept.
const DeploymentSettings& Deployment() {
  // Two objects, so that a call made before an engine exists can be answered without fixing the
  // result: defaults is returned, loaded stays empty, and a later call still reads the file. A
  // reference kept from the early call goes on showing the default address, so ask the getter
  // again instead of storing it.
  static const DeploymentSettings defaults;
  static std::optional<DeploymentSettings> loaded;
  if (loaded) return *loaded;
  if (!eng::Engine::HasCurrent()) return defaults;
  if (auto asset = DeploymentSettings::Load()) {
    // Filled before bases is built, since those pointers lead into the object held by loaded.
    // Clearing a refused base changes this object, not the asset.
    loaded = asset->value();
    // A base that is neither https nor plain http to this machine is not used at all.
    const std::pair<const char*, std::string*> bases[] = {
        {"GameUrl", &loaded->GameUrl},
        {"TwitterUrl", &loaded->TwitterUrl},
        {"AnnouncementUrl", &loaded->AnnouncementUrl},
        {"HarwickIdUrl", &loaded->HarwickIdUrl},
        {"HolidayUrl", &loaded->HolidayUrl}};
    for (const auto& [name, base] : bases) {
      // For a refused address the getter later returns an empty string, not the local default, so
      // callers must be ready for an empty base.
      if (std::string refusal = DeploymentSettings::CheckBase(*base); !refusal.empty()) {
        Debug::LogError(std::string("ConstDefines: ") + name + " of Settings/Deployment is refused: " + refusal);
        base->clear();
      }
    }
  } else {
    // The defaults are stored in loaded here, so the failed read is not tried again and the
    // warning appears once.
    Debug::LogWarning("ConstDefines: Settings/Deployment could not be read; the local peers are used");
    loaded = defaults;
  }
  return *loaded;
}

using Place = ConstDefines::DeckSelectPlace;

}  // namespace

const std::string& ConstDefines::GameUrl() { return Deployment().GameUrl; }
const std::string& ConstDefines::PublicUrl() { return Deployment().PublicUrl; }
const std::string& ConstDefines::OBTQuestionnaireUrl() { return Deployment().OBTQuestionnaireUrl; }

const std::string& ConstDefines::HarwickIdUrl() { return Deployment().HarwickIdUrl; }

const std::string& ConstDefines::TwitterUrl() { return Deployment().TwitterUrl; }
const std::string& ConstDefines::AnnouncementUrl() { return Deployment().AnnouncementUrl; }
const std::string& ConstDefines::HolidayUrl() { return Deployment().HolidayUrl; }

const std::map<CardType, std::string>& ConstDefines::cardTypeTextDict() {
  // UNKNOWN is left out, so use find() where the type may be unknown.
  static const std::map<CardType, std::string> table = {{CardType::MINION, "Card_Type_Minion"},
                                                        {CardType::SPELL, "Card_Type_Spell"},
                                                        {CardType::RELIC, "Card_Type_Relic"}};
  return table;
}

const std::map<Org, std::string>& ConstDefines::influenceTextDict() {
  static const std::map<Org, std::string> table = {
      {Org::ZUZADA, "Influence_ZuzAda"}, {Org::REZA_ZUVAV, "Influence_RezaZuvav"}, {Org::RAZEVUR, "Influence_Razevur"}};
  return table;
}

const std::map<ConstDefines::DeckSelectPlace, std::string>& ConstDefines::deckSelectTitleText() {
  static const std::map<Place, std::string> table = {
      {Place::PRACTICE, "DeckSelect_Title_Practice"},
      {Place::RANK, "DeckSelect_Title_RankBattle"},
      {Place::FREE, "DeckSelect_Title_FreeBattle"},
      {Place::ROOM, "DeckSelect_Title_RoomBattle"},
      {Place::STORY, "DeckSelect_Title_StoryBattle"},
      {Place::DECK_EDIT, "DeckSelect_Title_Edit"},
      {Place::DECK_COPY, "DeckSelect_Title_Copy"},
      {Place::DECK_SHARE, "DeckSelect_Title_Share"},
      {Place::WEEKEND_CHALLENGE, "DeckSelect_Title_WeekEndChallenge"},
  };
  return table;
}

const std::map<ConstDefines::DeckSelectPlace, std::string>& ConstDefines::deckSelectIcon() {
  // DECK_EDIT, DECK_COPY and DECK_SHARE share one icon, so an icon name cannot be turned back into
  // a place.
  static const std::map<Place, std::string> table = {
      {Place::PRACTICE, "ui_common_btn_menuicon_practice"},
      {Place::RANK, "ui_common_btn_menuicon_rankbattle"},
      {Place::FREE, "ui_common_btn_menuicon_freebattle"},
      {Place::ROOM, "ui_common_btn_menuicon_roombattle"},
      {Place::STORY, "ui_common_btn_menuicon_story"},
      {Place::DECK_EDIT, "ui_common_btn_menuicon_deckorganization"},
      {Place::DECK_COPY, "ui_common_btn_menuicon_deckorganization"},
      {Place::DECK_SHARE, "ui_common_btn_menuicon_deckorganization"},
      {Place::WEEKEND_CHALLENGE, "ui_common_btn_menuicon_weekendchallenge"},
  };
  return table;
}

const std::map<ConstDefines::DeckSelectPlace, std::string>& ConstDefines::deckSelectMainText() {
  static const std::map<Place, std::string> table = {
      {Place::PRACTICE, "DeckSelect_TitleSub_Practice"},      {Place::RANK, "DeckSelect_TitleSub_RankBattle"},
      {Place::FREE, "DeckSelect_TitleSub_FreeBattle"},        {Place::ROOM, "DeckSelect_TitleSub_RoomBattle"},
      {Place::STORY, "DeckSelect_TitleSub_StoryBattle"},      {Place::DECK_EDIT, "DeckSelect_TitleSub_Edit"},
      {Place::DECK_COPY, "DeckSelect_TitleSub_Copy"},         {Place::DECK_SHARE, "DeckSelect_TitleSub_Share"},
      {Place::WEEKEND_CHALLENGE, "DeckSelect_TitleSub_Edit"},
  };
  return table;
}

const std::map<ConstDefines::DeckSelectPlace, SubTutorialType>& ConstDefines::deckSelectSubTutorial() {
  // Places without a sub tutorial are listed as None instead of being left out, so at() works for
  // the nine real places and throws for UNKNOWN.
  static const std::map<Place, SubTutorialType> table = {
      {Place::PRACTICE, SubTutorialType::Practice},
      {Place::RANK, SubTutorialType::RankBattle},
      {Place::FREE, SubTutorialType::FreeBattle},
      {Place::ROOM, SubTutorialType::None},
      {Place::STORY, SubTutorialType::None},
      {Place::DECK_EDIT, SubTutorialType::None},
      {Place::DECK_COPY, SubTutorialType::None},
      {Place::DECK_SHARE, SubTutorialType::None},
      {Place::WEEKEND_CHALLENGE, SubTutorialType::None},
  };
  return table;
}

std::string ConstDefines::kBattleRecordAssetPath() {
  // The path operator adds a separator only where one is lacking: "/data" and "/data/" both give
  // "/data/battlerecord". The folder is not created here.
  return (std::filesystem::path(eng::Application::persistentDataPath()) / "battlerecord").string();
}

}  // namespace Vantor
