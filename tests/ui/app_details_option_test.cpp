// SPDX-License-Identifier: MIT
// ZorvexCalc --details: read with the program's other options, and the
// window it asks for opened as the program opens it.
#include <gtest/gtest.h>

#include "CommandLine.h"

TEST(AppDetailsOption, OpensTheWindowWithItsDetails) {
  const command_line::CommandLine read = command_line::Read({"--details"}, ".");
  EXPECT_EQ(read.request, command_line::Request::Window);
  EXPECT_TRUE(read.details);
  EXPECT_FALSE(command_line::Read({}, ".").details);
  EXPECT_EQ(command_line::Read({"--details", "--help"}, ".").request, command_line::Request::Help);
  EXPECT_EQ(command_line::Read({"--details=yes"}, ".").request, command_line::Request::Refused);
  EXPECT_TRUE(command_line::HelpText("ZorvexCalc").contains("--details"));
}
