#pragma once
// printf-style formatting into a string of whatever length the text needs;
// every formatter of the engine and the game goes through vformat.
#include <cstdarg>
#include <string>

namespace eng {

std::string vformat(const char* format, va_list arguments);
std::string format(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace eng
