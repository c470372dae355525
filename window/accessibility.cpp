#include "accessibility.hpp"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAbstractItemView>
#include <QGroupBox>
#include <QKeySequence>
#include <utility>

#include "controls.hpp"

namespace quillaro {

namespace {

// Qt presents a plain label as static text; this one says it is a link and
// offers the press action, which follows the link as a click does.
class LinkLabelAccessible : public QAccessibleWidget {
public:
    explicit LinkLabelAccessible(LinkLabel* label) : QAccessibleWidget(label, QAccessible::Link) {}

    QString text(QAccessible::Text kind) const override {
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
    LinkLabel* link() const { return static_cast<LinkLabel*>(widget()); }
};

// Qt's own drop-down list relates every control in a group frame to the
// frame's title as well as to its label, so a screen reader may announce a
// list by "Loan Parameters". This one keeps what Qt's list offers (named by
// its selected item on Linux, the popup as its child, the press and show-menu
// actions) and is labelled only by the labels whose buddy it is: beside it,
// or hidden inside it.
class PickListAccessible : public QAccessibleWidget {
public:
    explicit PickListAccessible(PickList* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

    int childCount() const override { return 1; }

    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(list()->view()) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && child->object() == list()->view() ? 0 : -1;
    }

    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text kind) const override {
        QString text;
        // AT-SPI readers take a list's name from its label relation and
        // expect the name to say what is selected, as Qt's own list does.
        if (kind == QAccessible::Name || kind == QAccessible::Value) text = list()->currentText();
        if (kind == QAccessible::Accelerator) text = QKeySequence(Qt::Key_Down).toString(QKeySequence::NativeText);
        return text.isEmpty() ? QAccessibleWidget::text(kind) : text;
    }

    QList<std::pair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override {
        QList<std::pair<QAccessibleInterface*, QAccessible::Relation>> related;
        for (const auto& relation : QAccessibleWidget::relations(match))
            if (!(relation.second & QAccessible::Label) || !qobject_cast<QGroupBox*>(relation.first->object()))
                related.append(relation);
        if (match & QAccessible::Label) {
            for (QLabel* own : list()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
                if (own->buddy() == list())
                    related.append({QAccessible::queryAccessibleInterface(own), QAccessible::Label});
        }
        return related;
    }

    QStringList actionNames() const override {
        return {QAccessibleActionInterface::showMenuAction(), QAccessibleActionInterface::pressAction()};
    }

    void doAction(const QString& action) override {
        if (action != QAccessibleActionInterface::showMenuAction() &&
            action != QAccessibleActionInterface::pressAction())
            return;
        if (list()->view()->isVisible())
            list()->hidePopup();
        else
            list()->showPopup();
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    PickList* list() const { return static_cast<PickList*>(widget()); }
};

QAccessibleInterface* ControlAccessibleFactory(const QString& /*className*/, QObject* object) {
    if (auto* label = qobject_cast<LinkLabel*>(object)) return new LinkLabelAccessible(label);
    if (auto* list = qobject_cast<PickList*>(object)) return new PickListAccessible(list);
    return nullptr;
}

}  // namespace

QString AccessibleNameFromLabel(const QString& labelText) {
    QString name = labelText.trimmed();
    if (name.endsWith(QLatin1Char(':'))) name.chop(1);
    return name.trimmed();
}

void NameAfterLabel(QLabel& label, QWidget& control) {
    label.setBuddy(&control);
    control.setAccessibleName(AccessibleNameFromLabel(label.text()));
}

void LabelForScreenReaders(QComboBox& list, const QString& text) {
    auto* label = new QLabel(text, &list);
    label->setObjectName(list.objectName() + QStringLiteral("Label"));
    label->setBuddy(&list);
    label->hide();
}

void InstallControlAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(ControlAccessibleFactory);
        return true;
    }();
    (void)installed;
}

}  // namespace quillaro
