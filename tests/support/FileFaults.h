// Real file-system faults for store tests: files and folders that cannot be
// written, and a small disk that can be filled.
#pragma once

#include <gtest/gtest.h>
#include <linux/capability.h>
#include <stdlib.h>
#include <sys/mount.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace gv::testing {

// While it lives, the calling thread obeys file permissions even as root
// (which otherwise writes to read-only files): it drops the rights that
// override them from its effective set, and takes them back at the end.
class ObeyFilePermissions {
public:
    ObeyFilePermissions() { setOverrides(false); }
    ~ObeyFilePermissions() { setOverrides(true); }
    ObeyFilePermissions(const ObeyFilePermissions&) = delete;
    ObeyFilePermissions& operator=(const ObeyFilePermissions&) = delete;

private:
    static void setOverrides(bool on) {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[2]{};
        if (syscall(SYS_capget, &header, data) != 0) return;
        const unsigned rights = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);
        if (on)
            data[0].effective |= rights & data[0].permitted;
        else
            data[0].effective &= ~rights;
        syscall(SYS_capset, &header, data);
    }
};

// A tmpfs of `bytes` of its own. Mounting needs root; where it fails,
// `mounted()` is false and the test skips.
class TinyDisk {
public:
    explicit TinyDisk(std::size_t bytes) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "glintvale-disk-XXXXXX").string();
        if (!mkdtemp(pattern.data())) return;
        path_ = pattern + "/";
        std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
        mounted_ =
            ::mount("tmpfs", pattern.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0;
    }
    ~TinyDisk() {
        if (mounted_) ::umount2(path_.c_str(), MNT_DETACH);
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TinyDisk(const TinyDisk&) = delete;
    TinyDisk& operator=(const TinyDisk&) = delete;

    bool mounted() const { return mounted_; }
    // Ends in "/".
    const std::string& path() const { return path_; }
    // Takes every free byte.
    void fill() const {
        std::ofstream out(path_ + "filler", std::ios::binary | std::ios::app);
        std::string block(4096, 'f');
        while (out.write(block.data(), static_cast<std::streamsize>(block.size())) && out.flush()) {
        }
    }
    void unfill() const { std::filesystem::remove(path_ + "filler"); }

private:
    std::string path_;
    bool mounted_ = false;
};

}  // namespace gv::testing
