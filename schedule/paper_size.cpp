#include "paper_size.hpp"

#include <langinfo.h>
#include <locale.h>

#include <cstdint>

namespace quillaro {

namespace {

constexpr unsigned kLetterHeight = 279;
constexpr unsigned kLetterWidth = 216;

// glibc gives the paper dimensions as numbers in the place of the text pointer.
unsigned PaperDimension(nl_item item, locale_t locale) {
    return static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(nl_langinfo_l(item, locale)));
}

}  // namespace

PaperSize PaperSizeFromMillimetres(unsigned height, unsigned width) {
    return height == kLetterHeight && width == kLetterWidth ? PaperSize::Letter : PaperSize::A4;
}

PaperSize RegionalPaperSize() {
    // LC_PAPER alone: a locale missing for another category must not hide it.
    const locale_t locale = newlocale(LC_PAPER_MASK, "", static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr)) return PaperSize::A4;
    const PaperSize size =
        PaperSizeFromMillimetres(PaperDimension(_NL_PAPER_HEIGHT, locale), PaperDimension(_NL_PAPER_WIDTH, locale));
    freelocale(locale);
    return size;
}

}  // namespace quillaro
