#pragma once

#include "app/WindowTestSupport.h"
#include "sectioneditor/CMarketplaceDlg.h"

#include <QApplication>
#include <QString>
#include <QtTest>
#include <vector>

namespace lotrix::test {

// A control of the editor by its object name.
template <class T> T* part(CMarketplaceDlg* dialog, const QString& name) {
    return dialog->findChild<T*>(name);
}

// The editor opened on a description of its own, its window active.
inline CMarketplaceDlg* openEdited(WindowFixture& fixture,
                                   std::vector<marketplace::Section> sections) {
    marketplace::MarketplaceDescription stored;
    stored.sections = std::move(sections);
    marketplace::followPhotos(stored);
    fixture.window->setMarketplaceDescription(stored);
    CMarketplaceDlg* dialog = fixture.openMarketplace();
    // Its keys are shortcuts of its window, which takes them only when active.
    QApplication::setActiveWindow(dialog);
    return QTest::qWaitForWindowActive(dialog) ? dialog : nullptr;
}

} // namespace lotrix::test
