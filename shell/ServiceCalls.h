// What the shell asks of the platform services, at its fixed points. The
// services sit above the shell (they read and write its shared state), so
// the shell names only these calls and the services layer defines them.
#pragma once

namespace game::services {

// Start-up, in order: banner and interstitial network, push, rating prompt,
// video network, an interstitial preloaded and a video advert requested.
void startAll();
// Hub set-up: the connectivity gate wired and tested, the hint dialog wired.
void wireHub();
void showPendingInterstitial();
void showRatingsPage();
void showVideoAd();    // the overlay's video advert, when one is held and the network is up
void showBanner();

}  // namespace game::services
