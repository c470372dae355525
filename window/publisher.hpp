// The publisher's web address: the caption and the link label show it as is,
// the link opens it with the trailing slash that names the site's root page.
#pragma once

#include <QString>
#include <QUrl>

#include "quillaro_config.hpp"

namespace quillaro {

inline QString PublisherAddressText() {
    return QString::fromLatin1(kPublisherAddress);
}

inline QUrl PublisherLinkTarget() {
    return QUrl(PublisherAddressText() + QLatin1Char('/'));
}

}  // namespace quillaro
