// The core's texts are UTF-8; Qt's are QStrings.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <string>
#include <string_view>

namespace quillaro {

inline QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
}

inline std::string ToUtf8(const QString& text) {
    return text.toStdString();
}

}  // namespace quillaro
