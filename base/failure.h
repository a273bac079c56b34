// The libraries' way of reporting a failure: a function returns false and, when the caller
// asked for it, says why in *error. A function whose result may be missing returns a
// std::optional instead.
#pragma once

#include <string>
#include <string_view>

namespace talvera {

// Sets *error to the reason (when error is not null) and gives false, for
// "return Fail(error, ...);".
inline bool Fail(std::string* error, std::string_view reason) {
    if (error != nullptr)
        error->assign(reason);
    return false;
}

}  // namespace talvera
