// A text written with CR LF line ends as a Linux editor would keep it: every CR dropped, so
// the readers' tests can show that LF alone ends a line too.
#pragma once

#include <string>

namespace testsupport {

inline std::string with_lf_line_ends(const std::string& text) {
    std::string lf;
    for (char ch : text)
        if (ch != '\r') lf += ch;
    return lf;
}

}  // namespace testsupport
