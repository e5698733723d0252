// What the shell asks of the platform services, at its fixed points. The
// services sit above the shell (they read and write its shared state), so
// the shell owns this interface and the services layer fills it in at
// start-up (game::installServices, services/ServiceCalls.h). Until then
// every call does nothing, as on a device without the services.
#pragma once

namespace game {

class ServiceCalls {
public:
    virtual ~ServiceCalls() = default;
    // Start-up, in order: banner and interstitial network, push, rating
    // prompt, video network, an interstitial preloaded and a video advert
    // requested.
    virtual void startAll() {}
    // Hub set-up: the connectivity gate wired and tested, the hint dialog wired.
    virtual void wireHub() {}
    virtual void showPendingInterstitial() {}
    virtual void showRatingsPage() {}
    // The overlay's video advert, when one is held and the network is up.
    virtual void showVideoAd() {}
    virtual void showBanner() {}
};

// The calls the shell makes now: the installed ones, or the do-nothing set.
ServiceCalls& services();
// Installs the calls (kept, not owned: they live as long as the process);
// nullptr puts the do-nothing set back.
void setServices(ServiceCalls* calls);

}  // namespace game
