/*
 * Adds two component types, Appwarp and OfflineServer, to the caller's registry under their own
 * class names.
 */
#include "room/components.h"

#include "room/client/appwarp.h"
#include "room/server/offline_server.h"

namespace bingo::room {

void RegisterComponents(ComponentRegistry& registry) {
  registry.Add<Appwarp>("Appwarp");
  registry.Add<OfflineServer>("OfflineServer");
}

}  // namespace bingo::room
