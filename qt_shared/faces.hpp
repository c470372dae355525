// The faces that the window's and the report's texts are set in.
#pragma once

#include <QString>
#include <QStringList>

namespace quillaro {

// The faces that the window's and the report's texts are set in, first
// choice first: they have the widths of the common Windows sans-serif, which
// the layout was measured in. The generic sans-serif (DejaVu Sans on Debian)
// is much wider and would clip the window's texts; fontconfig falls back to
// it when none of these is installed.
inline QStringList LayoutFaceFamilies() {
    return {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Nimbus Sans")};
}

}  // namespace quillaro
