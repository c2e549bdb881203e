/*
 * Keeps each map kind's opener in a static array indexed by the kind; registering again replaces
 * it, and an unregistered kind yields an empty function.
 */
#include "shell/map_windows.h"

#include <array>

namespace kv {
namespace {

std::array<MapWindowOpener, kMapKindCount>& Openers() {
  static std::array<MapWindowOpener, kMapKindCount> openers;
  return openers;
}

}  // namespace

void RegisterMapWindow(MapKind kind, MapWindowOpener opener) {
  Openers()[static_cast<size_t>(kind)] = std::move(opener);
}

const MapWindowOpener& MapWindowOpenerFor(MapKind kind) {
  return Openers()[static_cast<size_t>(kind)];
}

}  // namespace kv
