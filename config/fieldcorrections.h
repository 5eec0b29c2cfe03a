#pragma once

#include <QString>

#include <optional>
#include <vector>

// The values the pages put in place of a value the tracker holds: the only
// corrections a write may carry that the user did not type in that field.
// Each says when it is made; the hooks that make it take the rule from here.
struct FieldCorrection
{
    enum class When {
        Typed,        // a value the user brought (typed, or a file's) once the typing is over
        GroupRebuilt, // the group is rebuilt for an edit of any of its fields
        Shown,        // the fill shows it corrected (held and marked from the read on)
        Written,      // the group's line to the tracker carries it so (the page shows it as held)
    };

    const char *group; // the key, or with `numbered` the prefix of the keys ("mdb_param_" + row)
    const char *field;
    When when;
    bool numbered;
    // What the value becomes; nothing when it stands.
    std::optional<QString> (*corrected)(const QString &value);

    bool covers(const QString &groupKey, const QString &fieldName) const;
};

namespace FieldCorrections {

const std::vector<FieldCorrection> &table();

// The correction of a field, or nullptr.
const FieldCorrection *of(const QString &group, const QString &field);

// The value corrected by the field's rule (the value itself where none applies).
QString applied(const QString &group, const QString &field, const QString &value);

} // namespace FieldCorrections
