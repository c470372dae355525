/*
 * Gives controls their spoken names and presents LinkLabel widgets to assistive technology as
 * links. Once the factory is installed, Qt calls it when it needs an object's accessible
 * interface, and a press action then emits the same clicked signal that the window connects to.
 * Naming is separate: it takes the label's text at the time of the call, so a later change of text
 * needs another call.
 */
#include "accessibility.hpp"

#include <QAccessible>
#include <QAccessibleWidget>

#include "controls.hpp"

namespace quillaro {

namespace {

// Qt presents a plain label as static text; this one says it is a link and
// offers the press action, which follows the link as a click does.
class LinkLabelAccessible : public QAccessibleWidget {
public:
    explicit LinkLabelAccessible(LinkLabel* label) : QAccessibleWidget(label, QAccessible::Link) {}

    QString text(QAccessible::Text kind) const override {
        // A name set explicitly on the widget wins over the link's text.
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) return link()->text();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.linked = true;
        return state;
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString& action) override {
        if (action == pressAction()) emit link()->clicked();
    }

private:
    // The cast holds because the constructor accepts only a LinkLabel.
    LinkLabel* link() const { return static_cast<LinkLabel*>(widget()); }
};

QAccessibleInterface* LinkLabelAccessibleFactory(const QString& /*className*/, QObject* object) {
    if (auto* label = qobject_cast<LinkLabel*>(object)) return new LinkLabelAccessible(label);
    // Null leaves other objects to Qt's remaining factories.
    return nullptr;
}

}  // namespace

QString AccessibleNameFromLabel(const QString& labelText) {
    QString name = labelText.trimmed();
    // The first trim exposes a colon followed by blanks; the last removes blanks before it.
    if (name.endsWith(QLatin1Char(':'))) name.chop(1);
    return name.trimmed();
}

void NameAfterLabel(QLabel& label, QWidget& control) {
    label.setBuddy(&control);
    control.setAccessibleName(AccessibleNameFromLabel(label.text()));
}

void InstallLinkAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(LinkLabelAccessibleFactory);
        return true;
    }();
    (void)installed;
}

}  // namespace quillaro
