/*
 * Walks the format once, copying plain characters and using up one argument for each conversion it
 * fills in.
 */
#include "Classes/Screens/Widgets/CopyTextFormat.h"

std::string formatCopyText(const std::string& format, const std::vector<CopyTextArgument>& arguments) {
    std::string shown;
    size_t next = 0;
    size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        // A percent sign at the very end has no conversion letter after it and is copied as it is.
        if (c != '%' || i + 1 >= format.size()) {
            shown += c;
            ++i;
            continue;
        }
        const char conversion = format[i + 1];
        if (conversion == '%') {
            shown += '%';
            i += 2;
            continue;
        }
        const bool wantsText = conversion == 's';
        const bool wantsNumber = conversion == 'd' || conversion == 'i' || conversion == 'u';
        // "%s: %d" with "Cash" and 5 gives "Cash: 5"; with "Cash" alone it gives "Cash: %d".
        if (next >= arguments.size() || (!wantsText && !wantsNumber) || arguments[next].isText != wantsText) {
            // A mismatch: nothing after it can be trusted to line up.
            shown.append(format, i, std::string::npos);
            return shown;
        }
        const CopyTextArgument& argument = arguments[next++];
        shown += wantsText ? argument.text : std::to_string(argument.number);
        i += 2;
    }
    return shown;
}
