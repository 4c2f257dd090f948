// The game's strings table of a language, as the host's text lookup.
#pragma once

#include <memory>

#include "GameServices.h"
#include "app/StringsTable.h"
#include "support/TempDir.h"

namespace glintvale::desktop::testing {

inline TextLookup gameTexts(const std::string& language) {
    auto table = std::make_shared<StringsTable>(
        StringsTable::parse(gv::testing::readBytes(std::string(GV_TEST_RESOURCES) + "/" + language +
                                                   ".lproj/Localizable.strings"),
                            language));
    return [table](const std::string& key) { return table->lookup(key, key); };
}

}  // namespace glintvale::desktop::testing
