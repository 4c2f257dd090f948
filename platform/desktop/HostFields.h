// Splitting a host command into its fields. Fields are "@"-separated and not
// escaped, so a command's free text (a share message, a notification) is the
// one field that takes whatever "@" remain.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace glintvale::desktop {

struct CommandParts {
    std::string name;  // up to the first "@"
    std::string rest;  // after it; empty when there is none
};
CommandParts splitCommand(const std::string& command);

// Exactly `count` fields, or nullopt.
std::optional<std::vector<std::string>> exactFields(const std::string& rest, std::size_t count);
// `count` fields before a free text that takes every remaining "@":
// {fields…, text}; nullopt when there are fewer.
std::optional<std::vector<std::string>> fieldsThenText(const std::string& rest, std::size_t count);
// A free text followed by `count` fields taken from the end: {text, fields…};
// nullopt when there are fewer.
std::optional<std::vector<std::string>> textThenFields(const std::string& rest, std::size_t count);

}  // namespace glintvale::desktop
