// The cap on open connections: the connection idle the longest makes room, busy ones never do,
// and connections on their way out still count.
#include <gtest/gtest.h>

#include <vector>

#include "services/web/ConnectionLimiter.h"

namespace {

using web::ConnectionLimiter;
using Room = web::ConnectionLimiter::Room;

// A connection counts from Add until Remove. Closing only runs its callback, which here notes the
// connection's number, so the test calls Remove itself, as the owner would once the socket is
// gone.
TEST(ConnectionLimiter, OldestIdleConnectionMakesRoomAndBusyOnesAreKept) {
    ConnectionLimiter limiter(3);
    std::vector<int> closed;
    std::vector<std::uint64_t> ids;
    auto add = [&](int i) { ids.push_back(limiter.Add([&closed, i] { closed.push_back(i); })); };
    add(0);
    add(1);
    EXPECT_EQ(limiter.MakeRoom(), Room::Made) << "under the cap";
    add(2);
    EXPECT_EQ(limiter.MakeRoom(), Room::None) << "at the cap, every connection busy";

    // They fall idle in the order 2, 0, 1. When 2 turns busy it loses its place, so 0 is now the
    // longest idle and is the one closed.
    limiter.SetIdle(ids[2], true);
    limiter.SetIdle(ids[0], true);
    limiter.SetIdle(ids[1], true);
    limiter.SetIdle(ids[2], false);  // a request came in: busy again
    EXPECT_EQ(limiter.MakeRoom(), Room::Made);
    EXPECT_EQ(closed, std::vector<int>{0});
    add(3);
    EXPECT_EQ(limiter.Open(), 4u) << "a closing connection holds its descriptor until it is gone";
    limiter.Remove(ids[0]);
    EXPECT_EQ(limiter.Open(), 3u);

    // Connections 1, 2 and 3 fill the cap again, and 1 is the only idle one left.
    EXPECT_EQ(limiter.MakeRoom(), Room::Made);
    EXPECT_EQ(closed, (std::vector<int>{0, 1}));
    limiter.Remove(ids[1]);
    add(4);
    EXPECT_EQ(limiter.MakeRoom(), Room::None) << "what is left is busy";
    EXPECT_EQ(closed, (std::vector<int>{0, 1}));
}

// Nothing is removed here, so closes pile up until MakeRoom answers Wait, although idle
// connections remain.
TEST(ConnectionLimiter, ClosesOnTheirWayOutAreBounded) {
    ConnectionLimiter limiter(1);
    int closes = 0;
    for (int i = 0; i < 100; ++i) limiter.SetIdle(limiter.Add([&closes] { ++closes; }), true);
    int made = 0;
    for (int i = 0; i < 100 && limiter.MakeRoom() == Room::Made; ++i) ++made;
    EXPECT_EQ(closes, made);
    EXPECT_GT(closes, 0);
    EXPECT_LT(closes, 100);
    EXPECT_EQ(limiter.MakeRoom(), Room::Wait) << "more closes wait until these are gone";
}

// The larger limits keep 64 descriptors back. For 100 that would leave 36, and half is expected
// instead.
TEST(ConnectionLimiter, CapLeavesDescriptorsForTheRest) {
    EXPECT_EQ(ConnectionLimiter::CapFor(1024), 960u);
    EXPECT_EQ(ConnectionLimiter::CapFor(256), 192u);
    EXPECT_EQ(ConnectionLimiter::CapFor(100), 50u);
}

}  // namespace
