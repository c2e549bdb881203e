/*
 * Maps a measure and the miles choice to a text number; an unlisted measure falls back to 1113.
 */
#include "protocol/units.h"

namespace kv {

int UnitWordText(Measure measure, bool miles) {
  switch (measure) {
    case Measure::Distance:
      return miles ? 1114 : 1113;
    case Measure::Height:
      return miles ? 1116 : 1115;
    case Measure::Speed:
      return miles ? 1118 : 1117;
  }
  return 1113;
}

}  // namespace kv
