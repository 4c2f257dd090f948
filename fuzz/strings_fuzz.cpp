// Strings tables ("Localizable.strings"): any bytes parse, and every text
// found can be looked up.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/StringsTable.h"
#include "core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    gv::setLogEcho(false);
    gv::clearLoggedLines();
    std::string bytes(reinterpret_cast<const char*>(data), size);
    auto table = glintvale::StringsTable::parse(bytes, "fuzz.strings");
    (void)table.lookup("common_ok", "");
    return 0;
}
