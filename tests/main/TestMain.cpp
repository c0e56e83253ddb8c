// The main of every test binary: the tests run with a data home of their own, so that whatever
// a test writes without naming a folder (the default data folder is $XDG_DATA_HOME/marvolt) lands
// in a temporary folder, never in the user's saves, queues or device id. Game processes that
// the tests start inherit it.
#include <gtest/gtest.h>
#include <stdlib.h>

#include "support/TempFolder.h"

int main(int argc, char** argv) {
    testing_support::TempFolder dataHome;
    if (dataHome.Path().empty() || ::setenv("XDG_DATA_HOME", dataHome.Path().c_str(), 1) != 0) return 2;
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
