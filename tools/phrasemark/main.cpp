// gv_phrasemark IN OUT [IN OUT ...]: writes each IN to OUT (the same path
// rewrites it in place) with phrase marks in its Japanese texts. A ".strings"
// file is marked in the quoted value of each line, a ".plist" in every
// string it holds; nothing else changes. A file that cannot be read or
// written stops the build with its name.
#include <plist/plist.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#include "PhraseMarks.h"

namespace {

std::optional<std::string> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream data;
    data << in.rdbuf();
    return data.str();
}

bool writeFile(const std::string& path, const std::string& data) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << data;
    return static_cast<bool>(out.flush());
}

// "key" = "value"; — the value between the first quote after "=" and the
// last quote of the line.
std::string markStrings(const std::string& data) {
    std::string out;
    std::istringstream in(data);
    for (std::string line; std::getline(in, line);) {
        const auto equals = line.find('=');
        const auto open = equals == std::string::npos ? equals : line.find('"', equals);
        const auto close = line.rfind('"');
        if (open != std::string::npos && close > open) {
            line = line.substr(0, open + 1) +
                   gv::tools::markPhrases(line.substr(open + 1, close - open - 1)) +
                   line.substr(close);
        }
        out += line;
        if (!in.eof()) out += '\n';
    }
    return out;
}

void markNode(plist_t node) {
    switch (plist_get_node_type(node)) {
        case PLIST_STRING: {
            char* text = nullptr;
            plist_get_string_val(node, &text);
            if (text) {
                const std::string marked = gv::tools::markPhrases(text);
                if (marked != text) plist_set_string_val(node, marked.c_str());
                std::free(text);
            }
            break;
        }
        case PLIST_ARRAY:
            for (uint32_t i = 0; i < plist_array_get_size(node); ++i)
                markNode(plist_array_get_item(node, i));
            break;
        case PLIST_DICT: {
            plist_dict_iter it = nullptr;
            plist_dict_new_iter(node, &it);
            for (;;) {
                char* key = nullptr;
                plist_t value = nullptr;
                plist_dict_next_item(node, it, &key, &value);
                if (!value) break;
                std::free(key);
                markNode(value);
            }
            std::free(it);
            break;
        }
        default:
            break;
    }
}

std::optional<std::string> markPlist(const std::string& data) {
    plist_t root = nullptr;
    plist_from_memory(data.data(), static_cast<uint32_t>(data.size()), &root);
    if (!root) return std::nullopt;
    markNode(root);
    char* xml = nullptr;
    uint32_t length = 0;
    plist_to_xml(root, &xml, &length);
    std::string out(xml, length);
    plist_to_xml_free(xml);
    plist_free(root);
    return out;
}

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || argc % 2 == 0) {
        std::cerr << "usage: gv_phrasemark IN OUT [IN OUT ...]\n";
        return 2;
    }
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string in = argv[i], out = argv[i + 1];
        const auto data = readFile(in);
        if (!data) {
            std::cerr << in << ": cannot be read\n";
            return 1;
        }
        std::optional<std::string> marked;
        if (endsWith(in, ".strings")) {
            marked = markStrings(*data);
        } else if (endsWith(in, ".plist")) {
            marked = markPlist(*data);
            if (!marked) {
                std::cerr << in << ": not a property list\n";
                return 1;
            }
        } else {
            marked = data;
        }
        if (!writeFile(out, *marked)) {
            std::cerr << out << ": cannot be written\n";
            return 1;
        }
    }
    return 0;
}
