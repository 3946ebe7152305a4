#pragma once
// The plug-in's file and folder paths, built once per process by the factory.
#include <string>

namespace orvo {

struct PluginPaths {
    std::string hostFolder;
    std::string versionText;
    std::string dataFolder;
    std::string logFolder;
    std::string assetFolder;
    std::string bannerImage;
    std::string logoImage;
    std::string overlayTexture;
    std::string settingsFile;
    std::string textCatalogueFile;
    std::string cameraDataFile;
    std::string hotkeyFile;
    std::string backupFolder;
};

inline constexpr const char* kDisplayName = "Orvo";
inline constexpr const char* kVersionText = "1.0.0.0";

// Built from the main module's folder; creates the log folder with all missing levels.
[[nodiscard]] PluginPaths BuildPluginPaths();
// The process-wide paths, or null before the first factory call.
[[nodiscard]] const PluginPaths* Paths();
const PluginPaths& EnsurePaths();

}  // namespace orvo
