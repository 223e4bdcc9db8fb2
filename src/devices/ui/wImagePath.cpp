/*
 * Edits an image path formula as plain text in which a column tag behaves as one unit, together
 * with the file type and JPEG compression for saving. Options go in through one of the two
 * initialize methods and come back as a fresh object from getImagePathOptions. The insert buttons
 * ask a dialog for a tag or folder and put it at the caret. Code that moves the caret itself holds
 * a clsEventLock on the box's m_eventQueue, because the caret signals otherwise start the tag
 * selection again.
 */
#include "devices/ui/wImagePath.h"

#include "base/modApp.h"
#include "base/modDialogs.h"
#include "devices/modImagePath.h"
#include "document/clsDocument.h"
#include "platform/recordset/clsEventLock.h"
#include "text/modL10.h"
#include "text/modMessages.h"
#include "workstation/clsWorkstation.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTextBlock>
#include <QVBoxLayout>

namespace {
// The code travels as item data, so choices are saved and restored independently of the translated
// caption and the position in the list.
void fill(QComboBox* box, const QList<std::pair<int, const char*>>& items)
{
    box->clear();
    for (const auto& [code, caption] : items)
        box->addItem(modL10::translate(QString::fromLatin1(caption)), code);
}

// A code that is not in the list falls back to the first entry; an empty box gets no selection. A
// stored compression of 300, for instance, selects 128, "Best Quality".
void selectByData(QComboBox* box, int value)
{
    const int index = box->findData(value);
    box->setCurrentIndex(index >= 0 ? index : (box->count() > 0 ? 0 : -1));
}
} // namespace

// ---- the formula box

clsFormulaEdit::clsFormulaEdit(QWidget* parent) : QTextEdit(parent)
{
    setAcceptRichText(false);
    setTabChangesFocus(true);
    // Both signals are needed: a caret move without selection need not change the selection, and a
    // growing selection has to be widened as well. The busy test stops the recursion that
    // setTextCursor in the handler would cause.
    connect(this, &QTextEdit::selectionChanged, this, [this] {
        if (!m_eventQueue.isBusy())
            selectTagsAroundSelection();
    });
    connect(this, &QTextEdit::cursorPositionChanged, this, [this] {
        if (!m_eventQueue.isBusy())
            selectTagsAroundSelection();
    });
}

// Start and end are looked up separately, then moved outwards to the borders of their tags. In
// "a<<b>>c" the tag spans 1 to 6: a caret at 3 selects 1 to 6, and a selection from 0 to 3 becomes
// 0 to 6.
void clsFormulaEdit::selectTagsAroundSelection()
{
    const QString text = toPlainText();
    QTextCursor cursor = textCursor();
    int start = cursor.selectionStart();
    int end = cursor.selectionEnd();
    const auto atStart = modImagePath::findTagAround(text, start);
    const auto atEnd = modImagePath::findTagAround(text, end);
    if (!atStart && !atEnd)
        return;
    if (atStart)
        start = std::min(start, atStart->first);
    if (atEnd)
        end = std::max(end, atEnd->second);
    clsEventLock lock(m_eventQueue);
    // The caret stays at the end the user moved.
    const bool caretAtStart = cursor.position() == cursor.selectionStart() && cursor.hasSelection();
    // The first call sets the anchor, the second moves the caret away from it. Exchanging them
    // would turn the selection's direction, and the next Shift+arrow would move the wrong end.
    cursor.setPosition(caretAtStart ? end : start);
    cursor.setPosition(caretAtStart ? start : end, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

void clsFormulaEdit::keyPressEvent(QKeyEvent* event)
{
    // Only the unmodified keys are handled here; combinations such as Ctrl+Backspace, and any key
    // with a selection present, go straight to QTextEdit.
    const bool plain = (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == 0;
    const bool backspace = event->key() == Qt::Key_Backspace;
    if (plain && (backspace || event->key() == Qt::Key_Delete) && !textCursor().hasSelection()) {
        // One position towards the key's side: inside a tag, the whole tag goes.
        const int probe = textCursor().position() + (backspace ? -1 : 1);
        // In "a<<b>>c" Backspace at 6 probes 5 and Delete at 1 probes 2, both inside the tag,
        // though the caret itself stands at its border. At the ends of the text the probe is -1 or
        // one past the length, so findTagAround has to accept such positions.
        if (const auto tag = modImagePath::findTagAround(toPlainText(), probe)) {
            clsEventLock lock(m_eventQueue);
            QTextCursor cursor = textCursor();
            cursor.setPosition(tag->first);
            cursor.setPosition(tag->second, QTextCursor::KeepAnchor);
            setTextCursor(cursor);
        }
    }
    // With a tag selected above, the base class deletes the selection instead of one character.
    // The lock is released by then, so the caret move that follows is handled as usual.
    QTextEdit::keyPressEvent(event);
}

bool clsFormulaEdit::canInsertFromMimeData(const QMimeData* source) const
{
    // Images count as insertable although none is ever inserted: a dropped one thus reaches
    // insertFromMimeData and its message instead of being turned away without a word.
    return source->hasText() || source->hasImage() || QTextEdit::canInsertFromMimeData(source);
}

void clsFormulaEdit::insertFromMimeData(const QMimeData* source)
{
    // Only plain text enters the formula; an object pasted without text is refused with its type.
    if (source->hasText()) {
        insertPlainText(source->text());
        return;
    }
    const QStringList formats = source->formats();
    modMessages::showMsgOleObjectNotPastable(formats.isEmpty() ? QStringLiteral("unknown") : formats.first());
}

// ---- the control

wImagePath::wImagePath(QWidget* parent) : QWidget(parent)
{
    lblFileType = new QLabel(QStringLiteral("&Save As:"), this);
    cboFileType = new QComboBox(this);
    cboFileType->setProperty("tag", QStringLiteral("DNT"));
    lblFileType->setBuddy(cboFileType);
    fraJpegCompression = new QGroupBox(this);
    fraJpegCompression->setProperty("tag", QStringLiteral("DNT"));
    auto* lblCompression = new QLabel(QStringLiteral("Compression:"), fraJpegCompression);
    cboCompressionMethod = new QComboBox(fraJpegCompression);
    auto* compression = new QHBoxLayout(fraJpegCompression);
    compression->addWidget(lblCompression);
    compression->addWidget(cboCompressionMethod, 1);
    fraImagePath = new QGroupBox(this);
    fraImagePath->setProperty("tag", QStringLiteral("DNT"));
    rtbImagePath = new clsFormulaEdit(fraImagePath);
    cmdInsertDatabaseField = new QPushButton(QStringLiteral("Insert &Database Field"), fraImagePath);
    cmdInsertFolderPath = new QPushButton(QStringLiteral("Insert Folder &Path"), fraImagePath);
    auto* path = new QVBoxLayout(fraImagePath);
    path->addWidget(rtbImagePath, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdInsertDatabaseField);
    buttons->addWidget(cmdInsertFolderPath);
    buttons->addStretch();
    path->addLayout(buttons);
    auto* top = new QHBoxLayout;
    top->addWidget(lblFileType);
    top->addWidget(cboFileType, 1);
    top->addWidget(fraJpegCompression, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(top);
    layout->addWidget(fraImagePath, 1);
    setMinimumSize(292, 113); // 4380 by 1695 twips
    connect(cboFileType, &QComboBox::currentIndexChanged, this, [this] { layOut(); });
    connect(cmdInsertDatabaseField, &QPushButton::clicked, this, &wImagePath::cmdInsertDatabaseField_Click);
    connect(cmdInsertFolderPath, &QPushButton::clicked, this, &wImagePath::cmdInsertFolderPath_Click);
    // The boxes are still empty here, so this first pass hides the compression frame;
    // initializeControl fills them.
    layOut();
}

void wImagePath::setEnabledState(bool enable)
{
    setEnabled(enable);
    // The compression frame is not in this list and simply follows the control's own state.
    for (QWidget* control : std::initializer_list<QWidget*>{lblFileType, cboFileType, fraImagePath, rtbImagePath,
                                                             cmdInsertFolderPath, cmdInsertDatabaseField})
        control->setEnabled(enable);
    emit propertyChanged(QStringLiteral("Enabled"));
}

// Null options leave the formula as it is and the boxes at their first entries, since filling them
// resets both.
void wImagePath::initializeControl(bool lookupMode, bool showDataSourceLink, std::shared_ptr<clsDocument> document,
                                   const clsOptionsImagePath* options)
{
    m_lookupMode = lookupMode;
    m_showDataSourceLink = showDataSourceLink;
    m_document = std::move(document);
    fill(cboFileType, {{0, "Bitmap (.bmp)"}, {1, "JPEG (.jpg)"}, {2, "PNG (.png)"}, {3, "TIFF (.tif)"}});
    fill(cboCompressionMethod, {{128, "Best Quality"},
                                {256, "Good Quality"},
                                {512, "Normal Quality"},
                                {1024, "Average Quality"},
                                {2048, "Worst Quality"}});
    // Must follow the filling: selectByData can only find codes that are already in the boxes.
    loadOptions(options);
    layOut();
}

void wImagePath::initializeControlForLookup(bool showDataSourceLink, std::shared_ptr<clsDocument> document,
                                            const QString& formula)
{
    // The boxes are not filled for a lookup. If they were never filled, loadOptions skips them and
    // getImagePathOptions reports 0 for both codes.
    clsOptionsImagePath options;
    options.setStoredPath(formula);
    m_lookupMode = true;
    m_showDataSourceLink = showDataSourceLink;
    m_document = std::move(document);
    loadOptions(&options);
    layOut();
}

void wImagePath::loadOptions(const clsOptionsImagePath* options)
{
    if (!options)
        return;
    if (cboFileType->count() > 0)
        selectByData(cboFileType, options->getFileType());
    if (cboCompressionMethod->count() > 0)
        selectByData(cboCompressionMethod, options->getCompressionMethod());
    // setPlainText moves the caret; without the lock that would run the tag selection on the
    // formula just loaded.
    clsEventLock lock(rtbImagePath->m_eventQueue);
    rtbImagePath->setPlainText(options->getStoredPath());
}

void wImagePath::layOut()
{
    lblFileType->setVisible(!m_lookupMode);
    cboFileType->setVisible(!m_lookupMode);
    // An empty box yields 0 as its data, so the index is tested too, lest that 0 be taken for a
    // chosen type.
    fraJpegCompression->setVisible(!m_lookupMode && cboFileType->currentData().toInt() == ipfJPEG &&
                                   cboFileType->currentIndex() >= 0);
    fraImagePath->setFlat(m_lookupMode);
}

QString wImagePath::getImagePath() const { return rtbImagePath->toPlainText(); }

std::shared_ptr<clsOptionsImagePath> wImagePath::getImagePathOptions() const
{
    auto options = std::make_shared<clsOptionsImagePath>();
    options->setFileType(cboFileType->currentIndex() >= 0 ? cboFileType->currentData().toInt() : 0);
    // Reported for every file type, also while the frame is hidden; the caller decides by file
    // type whether it matters.
    options->setCompressionMethod(cboCompressionMethod->currentIndex() >= 0 ? cboCompressionMethod->currentData().toInt()
                                                                            : 0);
    options->setStoredPath(getImagePath());
    return options;
}

QList<QWidget*> wImagePath::getControls() const
{
    return {fraImagePath, rtbImagePath, cmdInsertDatabaseField, cmdInsertFolderPath, lblFileType, cboFileType,
            fraJpegCompression, cboCompressionMethod};
}

void wImagePath::insertAtSelection(const QString& text)
{
    // The text replaces whatever is selected, including a tag selected whole, and leaves the caret
    // behind it, so a second insertion follows the first. The lock keeps the tag selection out
    // while the text and the caret change.
    clsEventLock lock(rtbImagePath->m_eventQueue);
    QTextCursor cursor = rtbImagePath->textCursor();
    cursor.insertText(text);
    rtbImagePath->setTextCursor(cursor);
}

void wImagePath::cmdInsertDatabaseField_Click()
{
    bool changed = false;
    const QString tag = modDialogs::showInsertDBFieldDialog(m_document.get(), m_showDataSourceLink, changed);
    if (!tag.isEmpty())
        insertAtSelection(tag);
    // Independent of the tag: a data source changed in the dialog is announced even when no tag
    // came back.
    if (changed)
        emit eveDataSourceChanged();
}

void wImagePath::cmdInsertFolderPath_Click()
{
    const auto workstation = modApp::getWorkstationOptions();
    QString folder = modDialogs::browseForFolder(modL10::translate(QStringLiteral("Select Folder Path...")),
                                                 workstation ? workstation->getWorkingDirectory() : QString());
    if (folder.isEmpty())
        return;
    // Folders end in one separator.
    if (!folder.endsWith(u'/') && !folder.endsWith(u'\\'))
        folder += u'/';
    // With its closing separator the folder can be followed directly by a tag: "/data/img" and
    // then "<<id>>" give "/data/img/<<id>>".
    insertAtSelection(folder);
    if (workstation)
        workstation->setWorkingDirectory(folder);
}
