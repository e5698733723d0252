/*
 * Resolves the current calls through one pointer on every lookup, so a swap takes effect
 * immediately.
 */
#include "shell/ServiceCalls.h"

namespace game {
namespace {

ServiceCalls& none() {
    // Built on first use, so lookups work even during static initialisation.
    static ServiceCalls calls;
    return calls;
}

ServiceCalls* installed = nullptr;

}  // namespace

ServiceCalls& services() { return installed ? *installed : none(); }
void setServices(ServiceCalls* calls) { installed = calls; }

}  // namespace game
