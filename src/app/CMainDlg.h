#pragma once

#include "app/FormBinding.h"
#include "description/MarketplaceDescription.h"
#include "form/AuctionForm.h"
#include "form/SellerIdNotice.h"
#include "preview/qt/ProgramLauncher.h"
#include "widgets/DialogUnits.h"
#include "widgets/FormHost.h"
#include "widgets/PromptMessageSink.h"

#include <QDialog>
#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QMenuBar;
class QPushButton;

namespace lotrix {

class CAboutDlg;
class CAddressesDlg;
class CBrowserPathDlg;
class CLayoutDlg;
class CMarketplaceDlg;
class OfferDescriptionFetch;
class CSellerIdDlg;
class ColourCommands;
class EditorCommands;
class PreviewCommand;
class ProjectCommands;
class StatusLine;

// The program's one window: owns the form and every secondary
// dialog, fills itself at start-up and routes every command.
class CMainDlg final : public QDialog, public FormHost {
    Q_OBJECT
public:
    // appDir: the data directory with its trailing separator; project: the
    // project file to start with in place of the last one, when not empty.
    explicit CMainDlg(const std::string& appDir, const QString& project = {},
                      QWidget* parent = nullptr);
    ~CMainDlg() override;

    AuctionForm& form() override { return m_form; }
    bool pull() override;
    void push() override;
    std::optional<std::string> createPage() override;
    QWidget* window() override { return this; }
    MessageSink& messages() override { return m_messages; }
    bool maySaveData() override;

    // Another window has the data directory: from now on every save says
    // so instead of writing.
    void openReadOnly() { m_readOnly = true; }

    // The close box, the window menu and the system's close keys: a form
    // with changes since the start, the last save or the last load is
    // closed only when the user says so.
    void reject() override;
    StatusReport& status() override;

    // The open project: its file, its commands and the keys it keeps for
    // the marketplace.
    ProjectCommands& projects() { return *m_projects; }
    // The project's own marketplace description, none while it follows the form.
    std::optional<marketplace::MarketplaceDescription> marketplaceDescription() const;
    void setMarketplaceDescription(std::optional<marketplace::MarketplaceDescription> stored);

protected:
    void showEvent(QShowEvent* event) override;
    // Escape, which a dialog takes for closing, never closes the program's window.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The form as the controls show it, a duration of any length included.
    AuctionForm shownForm() const;
    bool hasUnsavedChanges() const;

    void onSaveAll();
    void onLoadAll();
    void onSaveSellerData();
    void onImportSellerData();
    void onAddresses();
    void onBrowserPath();
    void onSellerId();
    // The unset seller number, told in the status line with the setting at hand.
    void offerSellerId();
    void onAbout();
    void onCustomLayout();
    void onOwnPicture(QComboBox* list, int ownEntry);
    void onMarketplace();
    // The project's stored description into the editor, the editor's into the project.
    void takeStoredDescription();
    void keepEditedDescription();
    void publishToOffer();
    // The open project's description replaced by its offer's, when the seller says so.
    void fetchOfferDescription();

    void buildControls();
    void buildMenu(QMenuBar* menu);
    void connectCommands();
    void createSubsystemCommands();
    void startUp(const std::string& appDir);
    void saveSettings();

    AuctionForm m_form;
    PromptMessageSink m_messages;
    DialogUnits m_du;
    // Holds every control of the form, below the menu bar.
    QWidget* m_client;
    QPushButton* m_create = nullptr;
    FormBinding m_binding;
    StatusLine* m_status;
    SellerIdNotice m_sellerIdNotice;
    bool m_fittedToScreen = false;

    CAboutDlg* m_aboutDlg = nullptr;
    CAddressesDlg* m_addressesDlg = nullptr;
    CBrowserPathDlg* m_browserPathDlg = nullptr;
    CLayoutDlg* m_layoutDlg = nullptr;
    CSellerIdDlg* m_sellerIdDlg = nullptr;
    CMarketplaceDlg* m_marketplaceDlg = nullptr; // made at its first opening
    // Held here until the editor is made, then by the editor.
    std::optional<marketplace::MarketplaceDescription> m_marketplaceDescription;
    // Why the open project's stored description could not be read; empty
    // when it was. Until the seller chooses to start anew it stays as stored.
    std::string m_storedRefusal;
    DesktopLauncher m_desktop;

    std::unique_ptr<ColourCommands> m_colour;
    std::unique_ptr<EditorCommands> m_editors;
    std::unique_ptr<PreviewCommand> m_preview;
    std::unique_ptr<ProjectCommands> m_projects; // made after the start-up
    std::unique_ptr<OfferDescriptionFetch> m_offerFetch;
    bool m_readOnly = false;
};

} // namespace lotrix
