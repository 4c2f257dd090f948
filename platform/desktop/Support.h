// fandq@link@subject@body on a desktop: the FAQ page opens in the browser,
// and the mail composer opens on a message to the support address of the
// address file (the command carries none) with the subject and body.
#pragma once

#include <string>

#include "DesktopEffects.h"

namespace glintvale::desktop {

class Support {
public:
    Support(DesktopEffects& effects, std::string supportMail)
        : effects_(effects), supportMail_(std::move(supportMail)) {}

    // The fields after "fandq@"; the body takes any "@" left.
    void open(const std::string& fields);

private:
    DesktopEffects& effects_;
    std::string supportMail_;
};

}  // namespace glintvale::desktop
