#include "testsupport/font_set.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace testsupport {

const pc98::video::FontSet& shared_fonts() {
    static std::string error;
    static std::unique_ptr<pc98::video::FontSet> set = pc98::video::FontSet::load(error);
    if (!set) ADD_FAILURE() << error;
    return *set;
}

}  // namespace testsupport
