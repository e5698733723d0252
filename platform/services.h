// The outside services the game talks to: adverts, video adverts, push
// messages and the rating prompt. Each is an interface whose default answers
// "unsupported": every support test is false and every call does nothing, so
// the game runs the same with none of them. A real one is installed through
// Services.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace pf {

// A banner along one edge of the screen, and a full-screen interstitial that
// is loaded ahead and shown when ready.
class AdNetwork {
public:
    virtual ~AdNetwork() = default;
    virtual bool supported() const { return false; }
    virtual void init(const std::string& /*bannerUnit*/, const std::string& /*interstitialUnit*/) {}
    virtual void showBanner(bool /*top*/) {}
    virtual void hideBanner() {}
    virtual void loadInterstitial() {}
    virtual bool interstitialReady() const { return false; }
    virtual void showInterstitial() {}
    // What the network reports back, e.g. "interstitialLoaded", "interstitialClosed".
    std::function<void(const std::string& event)> onEvent;
};

// A video advert, requested for a zone and shown in it; reports "open" and
// "close" through onEvent.
class VideoAdNetwork {
public:
    virtual ~VideoAdNetwork() = default;
    virtual bool supported() const { return false; }
    virtual void init(const std::string& /*appId*/, const std::string& /*zone*/) {}
    virtual void requestVideo() {}
    virtual bool videoReady() const { return false; }
    virtual void showVideo() {}
    std::function<void(const std::string& event)> onEvent;
};

// Push messages: the device registers with the app's id and sender number.
class PushService {
public:
    virtual ~PushService() = default;
    virtual bool supported() const { return false; }
    virtual void registerDevice(const std::string& /*appId*/, const std::string& /*senderNumber*/) {}
    // E.g. "registered", "message".
    std::function<void(const std::string& event)> onEvent;
};

// Asks for a store rating after enough launches.
class RatingPrompt {
public:
    virtual ~RatingPrompt() = default;
    virtual bool supported() const { return false; }
    virtual void countLaunch() {}
    virtual bool promptDue() const { return false; }
    virtual void openRatingPage() {}
};

// Where the game finds the installed services. Installing null puts the
// unsupported default back. The references stay valid until the next set.
class Services {
public:
    static AdNetwork& ads();
    static void setAds(std::unique_ptr<AdNetwork> s);
    static VideoAdNetwork& videoAds();
    static void setVideoAds(std::unique_ptr<VideoAdNetwork> s);
    static PushService& push();
    static void setPush(std::unique_ptr<PushService> s);
    static RatingPrompt& rating();
    static void setRating(std::unique_ptr<RatingPrompt> s);
};

}  // namespace pf
