// The publisher's web address: the caption and the link label show it as is,
// the link opens it with the trailing slash that names the site's root page.
#pragma once

#include <QString>
#include <QUrl>

namespace quillaro {

inline constexpr char kPublisherAddress[] = "https://quillaro.example";

inline QString PublisherAddressText() {
    return QString::fromLatin1(kPublisherAddress);
}

inline QUrl PublisherLinkTarget() {
    return QUrl(PublisherAddressText() + QLatin1Char('/'));
}

}  // namespace quillaro
