/*
 * Cuts a host command at its "@" marks, from the front or from the back depending on where the
 * free text sits. Empty fields count as fields.
 */
#include "HostFields.h"

namespace glintvale::desktop {

CommandParts splitCommand(const std::string& command) {
    auto at = command.find('@');
    if (at == std::string::npos) return {command, {}};
    return {command.substr(0, at), command.substr(at + 1)};
}

std::optional<std::vector<std::string>> exactFields(const std::string& rest, std::size_t count) {
    auto fields = fieldsThenText(rest, count - 1);
    // With count 2, "a@b@c" splits into "a" and "b@c"; the "@" left in the last piece means a
    // third field, so it is refused.
    if (!fields || fields->back().find('@') != std::string::npos) return std::nullopt;
    return fields;
}

std::optional<std::vector<std::string>> fieldsThenText(const std::string& rest, std::size_t count) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t i = 0; i < count; ++i) {
        auto at = rest.find('@', start);
        if (at == std::string::npos) return std::nullopt;
        fields.push_back(rest.substr(start, at - start));
        start = at + 1;
    }
    fields.push_back(rest.substr(start));
    return fields;
}

std::optional<std::vector<std::string>> textThenFields(const std::string& rest, std::size_t count) {
    std::vector<std::string> fields(count + 1);
    std::size_t end = rest.size();
    for (std::size_t i = count; i >= 1; --i) {
        // Once end is 0 the search must stop: end - 1 would wrap round and rfind would find the
        // last "@" again.
        auto at = end == 0 ? std::string::npos : rest.rfind('@', end - 1);
        if (at == std::string::npos) return std::nullopt;
        fields[i] = rest.substr(at + 1, end - at - 1);
        end = at;
    }
    fields[0] = rest.substr(0, end);
    return fields;
}

}  // namespace glintvale::desktop
