// The language that a window test program expects its window to speak: the
// one that its ctest entry names in QUILLARO_EXPECTED_LANGUAGE ("de",
// "pt_BR"), English where it names none. The entry sets LANGUAGE and LC_ALL
// itself; the expectation is stated apart, so that a catalogue that fails to
// load cannot pass for the English one.
#pragma once

#include <QString>
#include <QtGlobal>

namespace quillaro::testing_support {

inline QString ExpectedLanguage() {
    const QString language = qEnvironmentVariable("QUILLARO_EXPECTED_LANGUAGE");
    return language.isEmpty() ? QStringLiteral("en") : language;
}

}  // namespace quillaro::testing_support
