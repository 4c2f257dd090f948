// A fresh directory under the system temp directory, removed with its
// contents at the end of the test; plus small file helpers.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/Log.h"

namespace gv::testing {

// A new, empty directory of its own under the system temp directory: suites
// of several worktrees run at once on one machine, so a name made from the
// test's name alone would be shared between them.
inline std::filesystem::path freshTempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "glintvale-XXXXXX").string();
    if (!mkdtemp(pattern.data())) ADD_FAILURE() << "mkdtemp failed";
    return pattern;
}

class TempDir {
public:
    TempDir() : path_(freshTempDir().string() + "/") {}
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // Ends in "/".
    const std::string& path() const { return path_; }
    // Writes `bytes` to path()/relative, creating the directories on the way.
    std::string write(const std::string& relative, const std::string& bytes) const {
        std::filesystem::path full = path_ + relative;
        std::filesystem::create_directories(full.parent_path());
        std::ofstream(full, std::ios::binary) << bytes;
        return full.string();
    }

private:
    std::string path_;
};

inline std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Whether any line logged since the last clear contains every fragment.
inline bool loggedWith(std::initializer_list<std::string> fragments) {
    for (const auto& line : loggedLines()) {
        bool all = true;
        for (const auto& f : fragments) all = all && line.find(f) != std::string::npos;
        if (all) return true;
    }
    return false;
}

}  // namespace gv::testing
