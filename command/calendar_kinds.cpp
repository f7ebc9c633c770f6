#include "command/calendar_kinds.hpp"

#include "command/label_names.hpp"
#include "command/typed_text.hpp"

namespace command {

std::optional<CalendarKind> kindNamed(std::string_view name)
{
    // Folded as a label's romaji is: any case, full-width letters.
    const auto folded = foldedSpelling(asTyped(name));
    if (!folded) return std::nullopt;
    for (const KindSpec& spec : kindSpecs) {
        if (*folded == spec.key || *folded == spec.ja) return spec.kind;
        for (const std::string_view other : spec.otherNames)
            if (!other.empty() && *folded == other) return spec.kind;
    }
    return std::nullopt;
}

KindSet kindsWritten(const KindSet& asked)
{
    KindSet written = asked;
    if (asked[static_cast<std::size_t>(CalendarKind::senjitsu)])
        for (const KindSpec& spec : kindSpecs)
            if (spec.alone) written[static_cast<std::size_t>(spec.kind)] = false;
    return written;
}

std::string_view senjitsuKey(almanac::Senjitsu senjitsu)
{
    for (const KindSpec& spec : kindSpecs)
        if (spec.alone == senjitsu) return spec.key;
    return {};
}

std::string fileStemOf(const KindSpec& spec)
{
    return spec.kind == CalendarKind::labels ? "rokuyo" : "rokuyo-" + std::string(spec.key);
}

}  // namespace command
