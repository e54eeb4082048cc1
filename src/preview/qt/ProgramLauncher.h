#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

namespace lotrix {

// Starts outside programs; tests put a recorder in its place.
class ProgramLauncher {
public:
    virtual ~ProgramLauncher() = default;
    // Starts the program with these arguments, without a shell and without
    // waiting for it. False when it could not be started.
    virtual bool startDetached(const QString& program, const QStringList& arguments) = 0;
    // Opens the address with the desktop's default program for it.
    virtual bool openUrl(const QUrl& url) = 0;
};

class DesktopLauncher final : public ProgramLauncher {
public:
    bool startDetached(const QString& program, const QStringList& arguments) override;
    bool openUrl(const QUrl& url) override;
};

} // namespace lotrix
