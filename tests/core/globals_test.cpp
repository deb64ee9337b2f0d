#include "core/globals.h"

#include <gtest/gtest.h>

TEST(CoreGlobals, ResetClearsProgramFolder) {
    kel::ProgramFolderPath = "/somewhere/";
    kel::ResetCoreGlobals();
    EXPECT_TRUE(kel::ProgramFolderPath.empty());
}
