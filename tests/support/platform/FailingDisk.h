#pragma once

#include <filesystem>
#include <vector>

struct sqlite3_vfs;

namespace Testing {

/// The disk under every store opened while this lives, as the store's database library reaches it. Once full, it
/// refuses every write and every new file as a full disk does, and takes them again once it is not.
class FullDisk {
public:
    FullDisk();
    FullDisk(const FullDisk&) = delete;
    ~FullDisk();

    void SetFull(bool full);

private:
    sqlite3_vfs* _previous;
};

/// A folder and its files, or a single file, that the program may read and not write, as on a read-only medium. Even
/// a program run by the administrator, who may otherwise write anywhere, is refused while this lives.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::filesystem::path folder);
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ~ReadOnlyFolder();

private:
    std::filesystem::path _folder;
    std::vector<std::pair<std::filesystem::path, std::filesystem::perms>> _modes;
    bool _droppedPower = false;
};

}  // namespace Testing
