#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>
#include <memory>

namespace lotrix::test {

// Runs `step` on the modal dialog of type D as soon as it shows. A dialog
// that never shows ends the wait after two seconds; a step that leaves its
// dialog open has it rejected then, so a failing test cannot hang.
template <class D> void whenShown(std::function<void(D*)> step) {
    auto* timer = new QTimer(qApp);
    timer->setObjectName(QStringLiteral("whenShown"));
    auto ticks = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, ticks, step] {
        auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            if (++*ticks > 400) {
                timer->deleteLater();
                timer->stop();
            }
            return;
        }
        timer->stop();
        timer->deleteLater();
        step(dialog);
        QTimer::singleShot(2000, dialog, [dialog] {
            if (dialog->isVisible() && QApplication::activeModalWidget() == dialog) {
                dialog->reject();
            }
        });
    });
    timer->start(5);
}

// Drops the steps whose dialog has not shown, so they cannot act on a
// later test's dialog.
inline void cancelPendingSteps() {
    for (QTimer* timer : qApp->findChildren<QTimer*>(QStringLiteral("whenShown"))) {
        delete timer;
    }
}

// A control of a dialog by its number, among the dialog's own controls.
template <class W = QAbstractButton> W* control(QWidget* dialog, int id) {
    return dialog->findChild<W*>(QString::number(id), Qt::FindDirectChildrenOnly);
}

} // namespace lotrix::test
