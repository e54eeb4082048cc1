#pragma once

#include "conversion/TextBlocks.h"
#include "description/Expansion.h"
#include "description/MarketplaceChecker.h"
#include "description/MarketplaceDescription.h"
#include "description/SectionLayout.h"
#include "form/AuctionForm.h"
#include "net/qt/QtTransport.h"
#include "sectioneditor/EditorState.h"
#include "sectioneditor/HistoryTexts.h"
#include "sectioneditor/LiveConversion.h"
#include "storage/ProjectFile.h"

#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QUndoStack>
#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QPushButton;
class QVBoxLayout;

namespace lotrix {

class MessageSink;
class BlockFrame;
class DescriptionPreview;
class FieldTable;
class FindingList;
class ItemEditors;
class StatusReport;

// "Opis dla Allegro": the description the marketplace accepts, edited in
// sections of the site's five layouts beside the form. Until the seller
// edits it, it follows the form, converted off the window's thread; then
// it is the project's own, with undo and redo over every edit. Shows the
// counters and findings, copies the description and exports it.
class CMarketplaceDlg final : public QDialog {
    Q_OBJECT
public:
    // The form as the window shows it at the moment.
    using FormSource = std::function<AuctionForm()>;

    // Follows every edit, check box, radio button and list below `form`;
    // reports of its commands go to `status`.
    CMarketplaceDlg(FormSource source, QWidget& form, MessageSink& messages, StatusReport& status,
                    QWidget* parent = nullptr,
                    LiveConversion::Conversion conversion = defaultConversion());

    // The project's file, after which exports are named; none names them
    // "opis-allegro.json".
    void nameExportsAfter(std::function<QString()> projectPath) {
        m_projectPath = std::move(projectPath);
    }
    // The project's offer, whose gallery the photo items offer; empty
    // while the project has none.
    void offerPhotosOf(std::function<std::string()> offerId) { m_offerId = std::move(offerId); }
    // A field of the window the dialog never covers when it places itself.
    void keepInView(const QWidget& field) { m_keepInView = &field; }
    // Shows the dialog, not modal, with the form's present state.
    void showBeside();

    const marketplace::MarketplaceDescription& description() const { return m_description; }
    // The edited description, none while it follows the form.
    std::optional<marketplace::MarketplaceDescription> storedDescription() const;
    void setStoredDescription(const std::optional<marketplace::MarketplaceDescription>& stored);
    std::size_t currentSection() const { return m_selected; }
    // The description as the site gets it: the blocks' sections in place
    // and the fields filled.
    const marketplace::MarketplaceDescription& expanded() const { return m_expanded; }

    // The project's fields, filling {{name}} in the texts.
    const ProjectFields& fields() const;
    void setFields(const ProjectFields& fields);

    // The block's sections in an editor of their own, saved to its file.
    void editBlock(const std::string& name);
    // Reads the blocks again: they were made, renamed or deleted.
    void refreshBlocks();

signals:
    void storedDescriptionChanged();
    void fieldsChanged();
    // A block was saved to its file; every editor that shows it reads it again.
    void blockSaved();
    // "Wyślij do oferty…": the window publishes what the editor shows.
    void publishRequested();

protected:
    // Keeps its place and size for the next run.
    void hideEvent(QHideEvent* event) override;
    // A block's editor asks before its unsaved changes are dropped.
    void closeEvent(QCloseEvent* event) override;

private:
    static LiveConversion::Conversion defaultConversion();
    // Said in the editor's status line and the main window's.
    void report(const std::string& text);

    void buildParts();
    void followChanges(QWidget& form);
    void scheduleUpdate();
    void converted(const marketplace::MarketplaceDescription& description);
    void setState(EditorState state, bool showInEditor);
    EditorState state() const;

    // One step of the history, named for the buttons; the typing in one
    // item merges into one step.
    void edit(const char* name, std::vector<marketplace::Section> sections, std::size_t selected,
              int typedItem = -1);
    void push(const char* name, EditorState after, int typedItem = -1);
    void editList(const char* name,
                  const std::function<bool(std::vector<marketplace::Section>&)>& change,
                  std::size_t selected);
    void addSection(marketplace::Layout layout);
    void moveSelected(int by);
    void changeSelectedLayout(int index);
    void textEdited(const char* step);
    void reportPaste(const marketplace::Paste& paste);
    void setPhoto(std::size_t item, marketplace::Item photo,
                  const char* step = historytexts::kPhotoChange);
    void choosePhotoFromGallery(std::size_t item);
    void choosePhotoFile(std::size_t item);
    void recreate();
    void fillBlockMenu(QMenu& menu);
    void insertBlock(const std::string& name);
    void saveBlock();
    marketplace::DirectoryBlocks& blocks();
    void expand();
    // The expanded sections that stored section `index` stands for.
    std::vector<marketplace::Section> expandedOf(std::size_t index) const;

    void showAll(bool showInEditor);
    void showList();
    void showRow(std::size_t index);
    void showEditor();
    void showCounters();
    void showFindings();
    void showPreview();
    void select(std::size_t index);
    void focusItem(std::size_t item);
    void placeBeside(const QWidget& window);

    void copy(const std::vector<marketplace::Section>& sections, const QString& said);
    void save();
    void saveToFinish(const std::string& project);

    FormSource m_source;
    QPointer<QWidget> m_form;
    // The block this editor edits, empty when it edits the project's description.
    std::string m_blockName;
    std::optional<marketplace::DirectoryBlocks> m_blocks;
    marketplace::MarketplaceDescription m_expanded;
    // For each expanded section, the stored section it comes from.
    std::vector<std::size_t> m_storedOf;
    std::function<QString()> m_projectPath;
    std::function<std::string()> m_offerId;
    MessageSink& m_messages;
    StatusReport& m_status;
    LiveConversion m_live;
    QTimer m_updateTimer;
    QTimer m_previewTimer;
    QUndoStack m_undo;
    net::QtTransport m_photos; // web photos of IMAGE items
    QPointer<const QWidget> m_keepInView;
    bool m_placed = false;
    bool m_edited = false;
    bool m_gaveUp = false;
    bool m_showing = false;
    bool m_taking = false; // in setStoredDescription
    // The status line says a long paste goes on.
    bool m_longPaste = false;
    std::size_t m_selected = 0;
    marketplace::MarketplaceDescription m_description;
    std::vector<marketplace::Finding> m_findings;

    QLabel* m_stateLabel = nullptr;
    QWidget* m_formChanged = nullptr;
    // The form's description when the edited one was made or opened.
    std::string m_formAtEdit;
    QLabel* m_statusLine = nullptr;
    QPushButton* m_recreate = nullptr;
    QListWidget* m_sectionList = nullptr;
    QComboBox* m_layoutList = nullptr;
    ItemEditors* m_items = nullptr;
    BlockFrame* m_blockFrame = nullptr;
    FieldTable* m_fieldTable = nullptr;
    QWidget* m_insertBlock = nullptr;
    QPushButton* m_saveBlock = nullptr;
    DescriptionPreview* m_preview = nullptr;
    QPushButton* m_phonePreview = nullptr;
    QLabel* m_sectionCount = nullptr;
    QLabel* m_photoCount = nullptr;
    QLabel* m_byteCount = nullptr;
    QLabel* m_summary = nullptr;
    FindingList* m_findingList = nullptr;
    QListWidget* m_leftOutList = nullptr;
    QListWidget* m_photoList = nullptr;
};

} // namespace lotrix
