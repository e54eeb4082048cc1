/*
 * Compares the window's present size with its screen and, when it is too large, swaps the form for
 * a scroll area holding it. The window must already have its layout and final size, as both are
 * read here.
 */
#include "widgets/ScreenFit.h"

#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QWidget>
#include <algorithm>

namespace lotrix {

void fitIntoScreen(QWidget& window, QWidget& form) {
    const QScreen* screen = window.screen();
    if (screen == nullptr || window.layout() == nullptr) {
        return;
    }
    const QRect area = screen->availableGeometry();
    // The title bar of the window manager's frame needs room too.
    const int titleBar = window.style()->pixelMetric(QStyle::PM_TitleBarHeight);
    const QSize room(area.width(), area.height() - titleBar);
    const QSize whole = window.size();
    if (whole.width() <= room.width() && whole.height() <= room.height()) {
        return;
    }
    // With a window 900 high, a form of 840 and room for 700, around is 60, the scroll area 640
    // and the window 700.
    const int around = whole.height() - form.height(); // menu bar and status line
    auto* scroll = new QScrollArea(&window);
    scroll->setObjectName(QStringLiteral("formScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    // replaceWidget hands back the form's old layout item to delete; the form itself lives on,
    // owned by the scroll area after setWidget.
    delete window.layout()->replaceWidget(&form, scroll);
    scroll->setWidget(&form);
    scroll->setFixedSize(std::min(whole.width(), room.width()),
                         std::min(form.height(), room.height() - around));
    window.setFixedSize(scroll->width(), scroll->height() + around);
    window.move(area.topLeft());
}

} // namespace lotrix
