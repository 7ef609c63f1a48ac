#pragma once
// Stored file names ("t" of the asset lists, sound file names) come from servers and files: each one is
// joined onto a local root and onto a download URL, so only a plain relative name may pass.

#include <optional>
#include <string>
#include <string_view>

namespace Vantor::AssetRelativeName {

// A relative name of '/'-separated segments, each of ASCII letters, digits, '_', '-' or '.': not empty, no
// leading separator or drive, no empty, "." or ".." segment, no backslash, NUL or other character. On
// refusal `why` says what is wrong.
bool IsValid(std::string_view name, std::string* why = nullptr);

// The platform's join: a '/' goes between the parts unless the first already ends with one; a second part
// that begins with a separator replaces the first. No check: callers join checked names only.
std::string Join(std::string_view first, std::string_view second);

// `root` joined with a valid `name`, made normal and checked to lie under `root`; nullopt (with `why`) for an
// invalid name or an empty root.
std::optional<std::string> Resolve(std::string_view root, std::string_view name, std::string* why = nullptr);

// `baseUrl` joined with a valid `name`; nullopt (with `why`) otherwise.
std::optional<std::string> JoinUrl(std::string_view baseUrl, std::string_view name, std::string* why = nullptr);

}  // namespace Vantor::AssetRelativeName
