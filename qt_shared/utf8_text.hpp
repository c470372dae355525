// The core's texts are UTF-8 std::strings; Qt's are QStrings.
#pragma once

#include <QString>
#include <string>

namespace quillaro {

inline QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string ToUtf8(const QString& text) {
    return text.toStdString();
}

}  // namespace quillaro
