/*
 * Builds the plug-in's paths from the folder of the process's main module and keeps one
 * process-wide copy. BuildPluginPaths joins every folder and file under hostFolder/Plugins/Orvo
 * and creates the log folder as it goes. EnsurePaths builds the copy on its first call and returns
 * that same object afterwards. Paths only reads it, so it gives null until EnsurePaths has run.
 */
#include "host/plugin_paths.h"

#include "platform/process.h"
#include "support/folders.h"
#include "support/scrambled.h"

namespace orvo {
namespace {

// A heap object that is never deleted; it stays null until the first EnsurePaths call.
PluginPaths* gPaths = nullptr;

}  // namespace

PluginPaths BuildPluginPaths()
{
    PluginPaths p;
    // Zero-filled, so it reads as an empty string if the call writes nothing into it.
    char moduleFile[260] = {};
    platform::MainModuleFileName(moduleFile, sizeof moduleFile);
    p.hostFolder = std::string(ParentOf(moduleFile));
    p.versionText = kVersionText;
    p.dataFolder = JoinPath(JoinPath(p.hostFolder, ORVO_TEXT("Plugins")), ORVO_TEXT("Orvo"));
    p.logFolder = JoinPath(p.dataFolder, ORVO_TEXT("logs"));
    // Creates the log folder on disk; the other entries are only joined strings whose files or
    // folders may be absent.
    EnsureFolder(p.logFolder);
    p.assetFolder = JoinPath(p.dataFolder, ORVO_TEXT("data"));
    const std::string textures = JoinPath(p.assetFolder, ORVO_TEXT("textures"));
    p.bannerImage = JoinPath(textures, ORVO_TEXT("banner.png"));
    p.logoImage = JoinPath(textures, ORVO_TEXT("logo.png"));
    p.overlayTexture = JoinPath(textures, ORVO_TEXT("overlay.png"));
    p.settingsFile = JoinPath(p.dataFolder, ORVO_TEXT("settings.ini"));
    p.textCatalogueFile = JoinPath(p.assetFolder, ORVO_TEXT("texts.toml"));
    p.cameraDataFile = JoinPath(p.dataFolder, ORVO_TEXT("camera_presets.dat"));
    p.hotkeyFile = JoinPath(p.dataFolder, ORVO_TEXT("hotkeys.toml"));
    p.backupFolder = JoinPath(p.dataFolder, ORVO_TEXT("backups"));
    return p;
}

const PluginPaths* Paths() { return gPaths; }

const PluginPaths& EnsurePaths()
{
    // Lives for the process: detours keep calling in after the plug-in object is gone.
    if (!gPaths) gPaths = new PluginPaths(BuildPluginPaths());
    // Every later call returns this same object, so references taken from it stay valid for the
    // whole process.
    return *gPaths;
}

}  // namespace orvo
