// SPDX-License-Identifier: MIT
// Names each case of a parameterised test by its `name` member, so that test
// listings and ctest show a short readable name instead of the case's bytes.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace zorvex::testing {

struct CaseName {
  template <class Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
    return info.param.name;
  }
};

}  // namespace zorvex::testing
