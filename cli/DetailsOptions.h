// SPDX-License-Identifier: MIT
// The options of the details sections: --details itself, the move and the
// travel per revolution they describe, and the requests in millimetres,
// which are typed into the revolution fields as the window's Details does.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Action.h"
#include "Details.h"

namespace CLI {
class App;
}

namespace zorvex::cli {

struct DetailsSettings {
  bool shown = false;  // --details, or any of the details' inputs
  DetailsInputs inputs;
};

// A value of these options that cannot be used; the message quotes it.
struct DetailsOptionProblem {
  std::string message;
};

class DetailsOptions {
 public:
  // The names of the two request options, recorded as actions in their place
  // among the others.
  static constexpr const char* kVelocityRequest = "--mm-s";
  static constexpr const char* kAccelerationRequest = "--mm-s2";
  static bool IsLinearRequest(std::string_view option);

  // Adds the options to the parser; `add_action` records an action option.
  void AddTo(CLI::App& app, std::vector<std::string>& option_names,
             const std::function<void(const std::string& name)>& add_action);

  // Back to none given, for the next command line.
  void Clear();

  // The settings, checked once the decimal separator is known. Throws
  // DetailsOptionProblem.
  DetailsSettings Resolve(std::string_view separator) const;

  // --mm-s=V or --mm-s2=A as the edit of Revolutions per sec. or
  // Acceleration [RPS/s] it stands for. Throws DetailsOptionProblem.
  static Action LinearRequest(const std::string& option, const std::string& value,
                              const DetailsSettings& settings, bool as_typed,
                              std::string_view separator);

 private:
  // A setting as given last, with the option that gave it.
  struct Given {
    std::string option;  // empty: not given
    std::string value;
  };
  void AddSetting(CLI::App& app, std::vector<std::string>& option_names, const char* name,
                  Given& given);
  // Throws DetailsOptionProblem, naming the option, when there is no travel.
  void CheckTravel(const DetailsSettings& settings, std::string_view separator) const;

  bool details_ = false;
  Given move_, lead_, belt_pitch_, pulley_teeth_;
};

}  // namespace zorvex::cli
