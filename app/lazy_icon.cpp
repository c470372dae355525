/*
 * Builds a QIcon around an engine that holds just a file name pattern and a list of sizes, so
 * creating the icon opens no file. A request for a pixmap chooses a file size, puts it into the
 * pattern, loads that file and scales it when the sizes differ; painting takes the same path.
 */
#include "lazy_icon.hpp"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <utility>

namespace quillaro {

namespace {

class LazyPngIconEngine : public QIconEngine {
public:
    LazyPngIconEngine(QString pattern, QList<int> sizes) : pattern_(std::move(pattern)), sizes_(std::move(sizes)) {}

    QIconEngine* clone() const override { return new LazyPngIconEngine(*this); }
    QString key() const override { return QStringLiteral("quillaro.lazy-png"); }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const int size : sizes_) sizes.append(QSize(size, size));
        return sizes;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        // Never larger than asked for, as Qt's own engines answer.
        const int side = std::min({fileSizeFor(size), size.width(), size.height()});
        return QSize(side, side);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        QPixmap whole(pattern_.arg(fileSizeFor(size)), "PNG");
        // A file that cannot be loaded gives a null pixmap, returned without scaling.
        if (whole.isNull() || whole.size() == size) return whole;
        return whole.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

private:
    // The smallest file at least as large as asked for, else the largest.
    int fileSizeFor(const QSize& size) const {
        // The longer side decides. With files of 16, 32 and 48, a request for 20 chooses 32; a
        // request for 64 leaves chosen at 0 and falls through to the largest, 48.
        const int wanted = std::max(size.width(), size.height());
        int chosen = 0;
        for (const int side : sizes_)
            if (side >= wanted && (chosen == 0 || side < chosen)) chosen = side;
        if (chosen != 0) return chosen;
        for (const int side : sizes_) chosen = std::max(chosen, side);
        return chosen;
    }

    QString pattern_;
    QList<int> sizes_;
};

}  // namespace

QIcon LazyPngIcon(const QString& pattern, const QList<int>& sizes) {
    // The QIcon takes ownership of the engine and deletes it.
    return QIcon(new LazyPngIconEngine(pattern, sizes));
}

}  // namespace quillaro
