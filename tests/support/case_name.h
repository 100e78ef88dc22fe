// The name of a case of a parameterised test: the name column of its row.
#pragma once

#include <string>

namespace numora::test {

struct CaseName {
  template <typename Info>
  std::string operator()(const Info& info) const {
    if constexpr (requires { info.param.rowName; })
      return std::string(info.param.rowName);
    else
      return std::string(info.param.name);
  }
};

}  // namespace numora::test
