#include "platform/services.h"

namespace pf {

namespace {

// One slot per service, never empty: null installs the default back.
template <class T>
std::unique_ptr<T>& slot() {
    static std::unique_ptr<T> s = std::make_unique<T>();
    return s;
}

template <class T>
void install(std::unique_ptr<T> s) {
    slot<T>() = s ? std::move(s) : std::make_unique<T>();
}

}  // namespace

AdNetwork& Services::ads() { return *slot<AdNetwork>(); }
void Services::setAds(std::unique_ptr<AdNetwork> s) { install(std::move(s)); }
VideoAdNetwork& Services::videoAds() { return *slot<VideoAdNetwork>(); }
void Services::setVideoAds(std::unique_ptr<VideoAdNetwork> s) { install(std::move(s)); }
PushService& Services::push() { return *slot<PushService>(); }
void Services::setPush(std::unique_ptr<PushService> s) { install(std::move(s)); }
RatingPrompt& Services::rating() { return *slot<RatingPrompt>(); }
void Services::setRating(std::unique_ptr<RatingPrompt> s) { install(std::move(s)); }

}  // namespace pf
