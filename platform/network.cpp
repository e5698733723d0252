#include "platform/network.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>

#include <ifaddrs.h>
#include <net/if.h>

namespace pf {

namespace {

struct NetworkState {
    std::mutex m;
    std::optional<std::vector<NetInterface>> simulation;
    std::optional<std::vector<NetInterface>> lastSeen;
    bool reportedFailure = false;
};

NetworkState& state() {
    static NetworkState s;
    return s;
}

// Caller holds the lock. A failing getifaddrs reads as "no interfaces", said
// once on stderr rather than once a second.
std::vector<NetInterface> realInterfaces(NetworkState& s) {
    std::vector<NetInterface> out;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) {
        if (!s.reportedFailure) {
            std::fprintf(stderr, "Network: cannot list interfaces: %s\n", std::strerror(errno));
            s.reportedFailure = true;
        }
        return out;
    }
    // An interface shows once per address family; its flags are the same in
    // each, but OR them so a stray entry cannot hide an up interface.
    for (ifaddrs* a = list; a; a = a->ifa_next) {
        if (!a->ifa_name || (a->ifa_flags & IFF_LOOPBACK)) continue;
        bool up = (a->ifa_flags & IFF_UP) && (a->ifa_flags & IFF_RUNNING);
        auto it = std::find_if(out.begin(), out.end(), [&](const NetInterface& n) { return n.name == a->ifa_name; });
        if (it == out.end())
            out.push_back({a->ifa_name, up});
        else
            it->up = it->up || up;
    }
    freeifaddrs(list);
    return out;
}

std::vector<NetInterface> current(NetworkState& s) { return s.simulation ? *s.simulation : realInterfaces(s); }

}  // namespace

std::vector<NetInterface> Network::interfaces() {
    std::lock_guard lock(state().m);
    return current(state());
}

void Network::simulate(std::optional<std::vector<NetInterface>> list) {
    std::lock_guard lock(state().m);
    state().simulation = std::move(list);
}

bool Network::simulated() {
    std::lock_guard lock(state().m);
    return state().simulation.has_value();
}

void Network::simulateOnline(bool up) { simulate(std::vector<NetInterface>{{"sim0", up}}); }

bool Network::poll() {
    std::lock_guard lock(state().m);
    NetworkState& s = state();
    auto now = current(s);
    bool changed = s.lastSeen && *s.lastSeen != now;
    s.lastSeen = std::move(now);
    return changed;
}

}  // namespace pf
