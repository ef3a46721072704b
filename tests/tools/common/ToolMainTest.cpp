// The tools' shared entry point: what a tool throws is told on the error
// stream and ends with the status of every error, 2.
#include <stdexcept>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "common/ToolMain.h"

TEST(ToolMain, WhatAToolThrowsEndsWithTheErrorStatus) {
  ::testing::internal::CaptureStderr();
  const int status = tools::RunCaught(
      "jgtool", [](const std::vector<std::u16string>&) -> int { throw std::runtime_error("out of room"); },
      {u"a"});
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "jgtool: out of room\n");
  EXPECT_EQ(status, 2);
  EXPECT_EQ(tools::RunCaught("jgtool", [](const std::vector<std::u16string>& args) {
              return static_cast<int>(args.size());
            }, {u"a"}),
            1);
}
