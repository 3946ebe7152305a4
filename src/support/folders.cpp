/*
 * Path helpers that accept either slash, folder creation, and a backup that copies a file under a
 * local-date stamp and then removes the original. DatedBackup builds its target name from
 * JoinPath, FileNameOf and LocalDateStamp. Its failures are logged and end the call early.
 */
#include "support/folders.h"

#include "platform/clock.h"
#include "platform/files.h"
#include "support/log.h"
#include "support/scrambled.h"

namespace orvo {

std::string JoinPath(std::string_view folder, std::string_view name)
{
    std::string path(folder);
    // An empty folder gets no separator, so JoinPath("", "a") is "a". A folder ending in a
    // separator, such as "dir/", gives "dir/a".
    if (!path.empty() && path.back() != '\\' && path.back() != '/') path += platform::kPathSeparator;
    path += name;
    return path;
}

std::string_view FileNameOf(std::string_view path)
{
    const size_t slash = path.find_last_of("\\/");
    // With no separator the whole path is the name; "a\b.txt" gives "b.txt".
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string_view ParentOf(std::string_view path)
{
    const size_t slash = path.find_last_of("\\/");
    // With no separator the parent is empty. "/x" also gives an empty parent, because the slash at
    // index 0 is cut off.
    return slash == std::string_view::npos ? std::string_view{} : path.substr(0, slash);
}

bool EnsureFolder(const std::string& path)
{
    if (platform::PathExists(path) || platform::CreateFolderTree(path)) return true;
    LogWrite(ORVO_TEXT("Could not create the folder; files there are off: %s"), path.c_str());
    return false;
}

std::string LocalDateStamp()
{
    // The buffer is zeroed and FormatLocalDate's result is not checked, so the stamp is empty if
    // nothing is written.
    char text[16] = {};
    platform::FormatLocalDate(text, sizeof text);
    return text;
}

void DatedBackup(const std::string& file, const std::string& backupFolder)
{
    std::string error;
    // Only one folder level is created here, unlike EnsureFolder, so the backup folder's parent
    // must already exist.
    if (!platform::PathExists(backupFolder) && !platform::CreateOneFolder(backupFolder)) {
        LogWrite(ORVO_TEXT("Backup skipped, the backup folder could not be made: %s"), backupFolder.c_str());
        return;
    }
    const std::string target = JoinPath(backupFolder, LocalDateStamp() + "_" + std::string(FileNameOf(file)));
    if (!platform::CopyFileOver(file, target, error)) {
        LogWrite(ORVO_TEXT("Backup of %s failed: %s"), file.c_str(), error.c_str());
        return;
    }
    // The file is removed only after the copy has succeeded, so a failed copy leaves the original
    // in place.
    if (!platform::RemoveFile(file, error)) {
        LogWrite(ORVO_TEXT("Backed up %s but could not remove it: %s"), file.c_str(), error.c_str());
        return;
    }
    LogWrite(ORVO_TEXT("Backed up %s to %s"), file.c_str(), target.c_str());
}

}  // namespace orvo
