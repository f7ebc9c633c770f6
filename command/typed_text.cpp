#include "command/typed_text.hpp"

namespace command {

namespace {

constexpr std::string_view ideographicSpace = "\u3000";

// "０" to "９": EF BC 90 to EF BC 99; "－" EF BC 8D; "／" EF BC 8F.
bool isFullWidth(std::string_view text, std::size_t at)
{
    return at + 2 < text.size() && static_cast<unsigned char>(text[at]) == 0xEF &&
           static_cast<unsigned char>(text[at + 1]) == 0xBC;
}

}  // namespace

std::string asTyped(std::string_view text)
{
    for (;;) {
        if (text.starts_with(' ')) text.remove_prefix(1);
        else if (text.ends_with(' ')) text.remove_suffix(1);
        else if (text.starts_with(ideographicSpace)) text.remove_prefix(ideographicSpace.size());
        else if (text.ends_with(ideographicSpace)) text.remove_suffix(ideographicSpace.size());
        else break;
    }
    std::string plain;
    for (std::size_t at = 0; at < text.size();) {
        if (isFullWidth(text, at)) {
            const auto last = static_cast<unsigned char>(text[at + 2]);
            if (last >= 0x90 && last <= 0x99) plain += static_cast<char>('0' + (last - 0x90));
            else if (last == 0x8D) plain += '-';
            else if (last == 0x8F) plain += '/';
            else plain.append(text.substr(at, 3));
            at += 3;
            continue;
        }
        plain += text[at++];
    }
    return plain;
}

std::string dateAsTyped(std::string_view text)
{
    std::string date = asTyped(text);
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    // YYYY, a separator, 1 or 2 digits, the same separator, 1 or 2 digits.
    if (date.size() < 8 || date.size() > 10 || !isDigit(date[0]) || !isDigit(date[1]) || !isDigit(date[2]) ||
        !isDigit(date[3]) || (date[4] != '-' && date[4] != '/'))
        return date;
    const char separator = date[4];
    const std::size_t second = date.find(separator, 5);
    if (second == std::string::npos) return date;
    const std::string month = date.substr(5, second - 5);
    const std::string day = date.substr(second + 1);
    const auto shortNumber = [&](const std::string& part) {
        return (part.size() == 1 || part.size() == 2) && isDigit(part.front()) && isDigit(part.back());
    };
    if (!shortNumber(month) || !shortNumber(day)) return date;
    return date.substr(0, 5) + (month.size() == 1 ? "0" : "") + month + separator + (day.size() == 1 ? "0" : "") + day;
}

}  // namespace command
