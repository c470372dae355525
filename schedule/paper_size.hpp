// The paper size of the user's region (LC_PAPER), for the pages of a PDF.
#pragma once

namespace quillaro {

enum class PaperSize { A4, Letter };

// Letter for 279 x 216 mm, A4 for everything else (297 x 210 mm, or a size
// that neither of the two matches).
PaperSize PaperSizeFromMillimetres(unsigned height, unsigned width);

// From the environment (LC_ALL, LC_PAPER, LANG) through a locale object of
// its own that holds the paper category alone, never the process-global
// locale; A4 when that category cannot be read.
PaperSize RegionalPaperSize();

}  // namespace quillaro
