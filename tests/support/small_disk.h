#pragma once
// Real filesystems for the tests of what a full or read-only disk does to a save. A SmallDisk is a
// folder of the test's own with a small tmpfs mounted on it (when the process may mount; otherwise it
// stays a plain folder and `mounted()` is false with the reason), which can be filled to its last byte
// and freed again. Read-only is made the way that really stops this process: a file mode for a normal
// user, a read-only mount for root (whom file modes do not stop).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace test_support {

class SmallDisk {
  public:
    explicit SmallDisk(const std::string& name, size_t bytes = 512 * 1024)
        : dir_(std::filesystem::temp_directory_path() /
               ("brawl-disk-" + name + "-" + std::to_string(::getpid()))) {
        ::umount2(dir_.c_str(), MNT_DETACH);  // a run that crashed may have left its disk behind
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
        std::filesystem::create_directories(dir_);
        const std::string options = "size=" + std::to_string(bytes);
        if (::mount("tmpfs", dir_.c_str(), "tmpfs", 0, options.c_str()) == 0)
            mounted_ = true;
        else
            whyNot_ = "cannot mount a small tmpfs on " + dir_.string() + " (" + std::strerror(errno) +
                      "): a full disk needs the right to mount";
    }
    ~SmallDisk() {
        for (auto it = boundFiles_.rbegin(); it != boundFiles_.rend(); ++it)
            ::umount2(it->c_str(), MNT_DETACH);
        if (readOnlyByMode_) std::filesystem::permissions(dir_, std::filesystem::perms::owner_all);
        if (mounted_) ::umount2(dir_.c_str(), MNT_DETACH);
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    const std::filesystem::path& dir() const { return dir_; }
    bool mounted() const { return mounted_; }
    const std::string& whyNot() const { return whyNot_; }

    // Writes a filler file until not one more byte fits.
    void Fill() {
        ASSERT_TRUE(mounted_);
        const int fd = ::open(Filler().c_str(), O_CREAT | O_WRONLY | O_APPEND, 0600);
        ASSERT_GE(fd, 0) << std::strerror(errno);
        const std::vector<char> block(64 * 1024, 'x');
        for (size_t chunk : {block.size(), size_t{4096}, size_t{512}, size_t{1}})
            while (::write(fd, block.data(), chunk) > 0) {
            }
        ::close(fd);
        ASSERT_EQ(SpaceLeft(), 0u) << "the disk is not full";
    }
    // Takes the filler away again.
    void Free() {
        std::error_code ec;
        std::filesystem::remove(Filler(), ec);
    }

    // Whether the folder can be made read-only for this process, and why not.
    std::string ReadOnlyWhyNot() const {
        if (::geteuid() != 0 || mounted_) return {};
        return "root writes through file modes and the small disk could not be mounted: " + whyNot_;
    }
    // Makes the whole folder read-only (or writable again).
    void SetReadOnly(bool readOnly) {
        if (mounted_) {
            const unsigned long flags = MS_REMOUNT | (readOnly ? MS_RDONLY : 0);
            ASSERT_EQ(::mount("tmpfs", dir_.c_str(), "tmpfs", flags, nullptr), 0) << std::strerror(errno);
            return;
        }
        ASSERT_NE(::geteuid(), 0u) << ReadOnlyWhyNot();
        using std::filesystem::perms;
        std::filesystem::permissions(dir_,
                                     readOnly ? perms::owner_read | perms::owner_exec : perms::owner_all);
        readOnlyByMode_ = readOnly;
    }
    // Makes one file in the folder read-only while the folder stays writable: its mode for a normal user,
    // a read-only mount of the file onto itself for root.
    void SetFileReadOnly(const std::filesystem::path& file) {
        if (::geteuid() != 0) {
            std::filesystem::permissions(file, std::filesystem::perms::owner_read);
            return;
        }
        ASSERT_EQ(::mount(file.c_str(), file.c_str(), nullptr, MS_BIND, nullptr), 0) << std::strerror(errno);
        boundFiles_.push_back(file);
        ASSERT_EQ(::mount(nullptr, file.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr), 0)
            << std::strerror(errno);
    }
    // Undoes SetFileReadOnly.
    void SetFileWritable(const std::filesystem::path& file) {
        if (::geteuid() != 0) {
            std::filesystem::permissions(
                file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
            return;
        }
        ASSERT_EQ(::umount2(file.c_str(), 0), 0) << std::strerror(errno);
        std::erase(boundFiles_, file);
    }

  private:
    size_t SpaceLeft() const {
        std::error_code ec;
        return std::filesystem::space(dir_, ec).available;
    }
    std::filesystem::path Filler() const { return dir_ / "filler"; }

    std::filesystem::path dir_;
    bool mounted_ = false;
    bool readOnlyByMode_ = false;
    std::string whyNot_;
    std::vector<std::filesystem::path> boundFiles_;
};

// Skips the test, printing why, when the disk could not be mounted.
#define SKIP_WITHOUT_SMALL_DISK(disk) \
    if (!(disk).mounted()) GTEST_SKIP() << (disk).whyNot()

}  // namespace test_support
