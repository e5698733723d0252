// Whether the device is online, as the game sees it: the list of network
// interfaces and whether each is up, with a way to fake it in tests and in
// the headless runner.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace pf {

struct NetInterface {
    std::string name;
    bool up = false;
    bool operator==(const NetInterface&) const = default;
};

class Network {
public:
    // The simulated list when one is set; else the device's interfaces
    // (getifaddrs), loopback left out, one entry per name in the order the
    // system lists them, up when IFF_UP and IFF_RUNNING are both set.
    static std::vector<NetInterface> interfaces();

    // nullopt: back to the real list; else interfaces() returns exactly `list`.
    static void simulate(std::optional<std::vector<NetInterface>> list);
    static bool simulated();
    // Shorthand for simulate({{"sim0", up}}).
    static void simulateOnline(bool up);

    // Compares interfaces() with the list the previous poll saw and answers
    // true when it differs. The first poll only takes the list in and answers
    // false. The window polls once a second; the headless runner dispatches
    // networkChange itself after each simulate().
    static bool poll();
};

}  // namespace pf
