#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/korvet/FieldTable.h"

// The name tables behind a card's numbers: faction, tribes, set, artist and voice performer.
namespace MasterData {

// One row of m_org_list; id is an Org value.
struct MOrg {
  int32_t id = 0;
  std::optional<std::string> name;
  std::optional<std::string> name_en;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<MOrg>(Field("i", &MOrg::id), Field("n", &MOrg::name), Field("ne", &MOrg::name_en));
  }
};

// One row of m_tribe_list; id is a Tribe value.
struct MTribe {
  int32_t id = 0;
  std::optional<std::string> name;
  std::optional<std::string> name_en;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<MTribe>(Field("i", &MTribe::id), Field("n", &MTribe::name), Field("ne", &MTribe::name_en));
  }
};

// One row of m_expansion_list: a card set, listed by ascending sort.
struct MExpansion {
  int32_t id = 0;
  std::optional<std::string> name;
  std::optional<std::string> name_en;
  int32_t sort = 0;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<MExpansion>(Field("i", &MExpansion::id), Field("n", &MExpansion::name),
                                  Field("ne", &MExpansion::name_en), Field("s", &MExpansion::sort));
  }
};

// One row of m_illustrator_list.
struct MIllustrator {
  int32_t id = 0;
  std::optional<std::string> name;
  std::optional<std::string> name_en;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<MIllustrator>(Field("i", &MIllustrator::id), Field("n", &MIllustrator::name),
                                    Field("ne", &MIllustrator::name_en));
  }

  // The name, then the English name (the one search that looks at an English text); ordinal, case-sensitive.
  bool ContainsName(std::string_view text) const;
};

// One row of m_voice_actor_list.
struct MVoiceActor {
  int32_t id = 0;
  std::optional<std::string> name;
  std::optional<std::string> name_en;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<MVoiceActor>(Field("i", &MVoiceActor::id), Field("n", &MVoiceActor::name),
                                   Field("ne", &MVoiceActor::name_en));
  }
};

}  // namespace MasterData
