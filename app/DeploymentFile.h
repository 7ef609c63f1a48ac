#pragma once
// The deployment settings file of a run: the API, web, public and download bases of the servers, read in
// place of the built-in "Settings/Deployment" and "Settings/MasterDataDownload" assets.
//   {"GameUrl": "...", "PublicUrl": "...", "OBTQuestionnaireUrl": "...", "DownloadHostUrl": "..."}
// and, when given, "TwitterUrl" (the social-network page) and "AnnouncementUrl" (the announcement texts).

#include <filesystem>
#include <string>
#include <typeindex>
#include <vector>

namespace eng {
class Engine;
}

namespace app {

// Reads the file and makes the engine's resource store answer both settings assets from it. False with the
// reason when the file cannot be read, is not one JSON object of the four strings, or names a base that is
// neither https nor plain http on a loopback host. A plain http download base lets the asset download take a
// plain http asset URL on a loopback host as well.
bool InstallDeploymentFile(eng::Engine& engine, const std::filesystem::path& file, std::string* error);

// The file's text checked as above; false with the reason.
bool CheckDeploymentText(const std::string& text, std::string* why);

// https, or plain http whose host is localhost, ::1 or 127.x.x.x (no user information, a port of
// digits only).
bool AllowedBase(const std::string& url);

// Makes the engine's resource store answer the settings assets of `types` from the JSON `text`.
void AnswerSettings(eng::Engine& engine, std::vector<std::type_index> types, std::string text, std::string sourceName);

// The run's channel adapter in place of the build's "Settings/SDKSettings": `name` is an SDKType name ("None",
// "Bridge", "QuillonSDK", ...). False with the reason for any other name.
bool InstallSdkType(eng::Engine& engine, const std::string& name, std::string* error);

}  // namespace app
