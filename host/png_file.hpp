#pragma once
// A picture written as a PNG file by GDI+, which needs no display. The
// file appears whole or not at all: the bytes go to a temporary file of a
// short name of its own in the same folder, which then takes its name.

#include <optional>
#include <string>

#include "calendar_picture.hpp"

namespace host {

// Nothing when `path` holds the picture, else what went wrong, naming
// `path` and the reason in words.
std::optional<std::string> writePng(const CalendarPicture& picture, const std::wstring& path);

}  // namespace host
