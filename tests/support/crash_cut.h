#pragma once
// A game killed while it saves: an action runs in a child process on a store file, and the child is
// killed (SIGKILL) once the store's commit of the frame has written a given number of rows. The test
// then reopens the file, as the next start would, and checks that it holds the whole action or none of
// it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/platform/key_value_store.h"
#include "test_world.h"

namespace test_support {

// Removes a store file and the files SQLite keeps beside it.
inline void RemoveStoreFile(const std::filesystem::path& file) {
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        std::filesystem::remove(file.string() + suffix);
}

// A store file of this process's own in the temp folder, removed (with its side files) when made and
// when done; it stands wherever a path is asked for.
class StoreFile {
  public:
    explicit StoreFile(const std::string& name) : path_(testing_support::TempPath(name)) { Remove(); }
    ~StoreFile() { Remove(); }
    StoreFile(const StoreFile&) = delete;
    StoreFile& operator=(const StoreFile&) = delete;

    void Remove() const { RemoveStoreFile(path_); }
    const std::filesystem::path& path() const { return path_; }
    operator const std::filesystem::path&() const { return path_; }

  private:
    std::filesystem::path path_;
};

// Opens the store on `file` in a child process, runs `prepare` and then `action`, and kills the child once
// the frame's commit has written `killAtRow` rows: 0 kills it before the commit begins, a count past the
// commit's last row lets it finish. What `prepare` commits is stored before the cut is armed; it returns
// false when the child cannot go on. A child that is not killed must end well.
inline void CutCommit(
    const std::filesystem::path& file, int killAtRow, const std::function<void()>& action,
    const std::function<bool()>& prepare = [] { return true; }) {
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        auto& store = engine::KeyValueStore::Instance();
        store.Reset();
        if (!store.OpenFile(file)) _exit(3);
        if (!prepare()) _exit(4);
        store.SetRowWrittenHook([killAtRow](int rows) {
            if (rows == killAtRow) raise(SIGKILL);
        });
        action();
        if (killAtRow == 0) raise(SIGKILL);
        store.CommitFrame();
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    if (WIFEXITED(status)) {
        ASSERT_EQ(WEXITSTATUS(status), 0);
    }
}

}  // namespace test_support
