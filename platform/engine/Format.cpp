/*
 * Measures the text with one vsnprintf pass, then prints it into a string of that size; a null
 * format, a formatting error or empty output gives an empty string.
 */
#include "engine/Format.h"

#include <cstdio>

namespace eng {

std::string vformat(const char* format, va_list arguments) {
    if (!format) return std::string();
    va_list measure;
    // Measuring uses up a va_list, so it works on a copy and leaves the caller's list for the real
    // print.
    va_copy(measure, arguments);
    const int size = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    if (size <= 0) return std::string();
    std::string text(static_cast<size_t>(size) + 1, '\0');
    std::vsnprintf(&text[0], text.size(), format, arguments);
    text.resize(static_cast<size_t>(size));
    return text;
}

std::string format(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    std::string text = vformat(format, arguments);
    va_end(arguments);
    return text;
}

}  // namespace eng
