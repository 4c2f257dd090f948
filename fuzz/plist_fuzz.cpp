// Property lists, XML and binary, converted to the game's values.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/Log.h"
#include "io/PropertyList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    gv::setLogEcho(false);
    gv::clearLoggedLines();
    std::string bytes(reinterpret_cast<const char*>(data), size);
    if (auto value = gv::parsePropertyList(bytes, "fuzz.plist")) (void)value->asString();
    return 0;
}
