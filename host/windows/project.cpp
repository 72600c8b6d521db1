/*
 * Builds the engine's file paths by appending fixed names to the data folder with a backslash, so
 * "data" gives "data\icudtl.dat".
 */
#include "engine.h"

namespace zawadio::engine {

Project makeProject(const std::wstring& dataFolder) {
    Project project;
    project.dataFolder = dataFolder;
    project.assetsPath = dataFolder + L"\\" + assetsFolderName();
    project.icuDataPath = dataFolder + L"\\icudtl.dat";
    project.appLibraryPath = dataFolder + L"\\app.so";
    return project;
}

} // namespace zawadio::engine
