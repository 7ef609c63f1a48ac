/*
 * Carries one selection from the area select screen to its listeners: the kind of event and the
 * world, area and stage chosen when it was sent.
 */
#pragma once

#include <cstdint>
#include <string>

#include "core/korvet/Format.h"

namespace Vantor {

// One story map command of the area select screen.
struct MapControllData {
  enum class Event : int32_t { ReturnWorldSelect = 0, OnSelectStage = 1, OnSelectStageDetail = 2 };
  friend KORVET_ENUM_NAMES(Event, {Event::ReturnWorldSelect, "ReturnWorldSelect"},
                           {Event::OnSelectStage, "OnSelectStage"}, {Event::OnSelectStageDetail, "OnSelectStageDetail"})

  Event mapEvent = Event::ReturnWorldSelect;
  // ReturnWorldSelect is sent with all three numbers at 0, so they name a real selection only for
  // the two stage events.
  int32_t selectWorldId = 0;
  int32_t selectAreaIndex = 0;
  int32_t selectStageIndex = 0;

  // "<color=yellow>[MapControll]</color>  World:{0}, Area:{1}, stage:{2}".
  std::string ToString() const {
    return Korvet::Format("<color=yellow>[MapControll]</color>  World:{0}, Area:{1}, stage:{2}", selectWorldId,
                          selectAreaIndex, selectStageIndex);
  }
  bool operator==(const MapControllData&) const = default;
};

}  // namespace Vantor
