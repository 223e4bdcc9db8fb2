/*
 * Asks the operator for the values of fill-in fields, one grid row per field, and hands the
 * answers back to the document. loadFields copies the fields and lays out the rows;
 * needsToBePrompted and refreshUserForm ask those copies which rows are due; readUserResponse
 * collects the document's fields again and writes the rows into them. A row number indexes the
 * widget lists, m_promptFields and m_rowValues alike, but the widget lists never shrink, so they
 * may be longer than the other two. Text answers live in the line edits, picture answers in
 * m_rowValues.
 */
#include "objects/ui/wUserForm.h"

#include "base/modCLShare.h"
#include "base/modDialogs.h"
#include "document/clsCollLayers.h"
#include "document/clsIDModules.h"
#include "objects/clsVFFillIn.h"
#include "render/clsDrawContext.h"
#include "util/clsArrayList.h"

#include <QEvent>
#include <QFile>
#include <QGridLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {
constexpr int kFillInFields = 24;
// Thumbnails are 1605 twips square.
constexpr int kThumbnail = 1605 / 15;
const char* kDnt = "DNT";
}

wUserForm::wUserForm(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("wUserForm"));
    lblTitle = new QLabel(QStringLiteral("Enter data for the following 'Data Entered at Print-Time' field(s):"), this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setWordWrap(true);
    cmdClear = new QPushButton(QStringLiteral("C&lear"), this);
    cmdClear->setObjectName(QStringLiteral("cmdClear"));
    cmdClear->setToolTip(QStringLiteral("Clear Form"));
    picUserDataContainer = new QScrollArea(this);
    picUserDataContainer->setObjectName(QStringLiteral("picUserDataContainer"));
    picUserDataContainer->setProperty("Tag", QString::fromLatin1(kDnt));
    picUserDataContainer->setWidgetResizable(true);
    picUserDataContainer->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Made without a parent because setWidget below passes its ownership to the scroll area.
    picUserData = new QWidget;
    picUserData->setObjectName(QStringLiteral("picUserData"));
    picUserData->setProperty("Tag", QString::fromLatin1(kDnt));
    auto* rows = new QGridLayout(picUserData);
    rows->setColumnStretch(1, 1);
    // The stretch sits in a row far below the prompts and takes the spare height, so a few rows
    // stay packed at the top.
    rows->setRowStretch(1000, 1);
    picUserDataContainer->setWidget(picUserData);
    auto* top = new QHBoxLayout;
    top->addWidget(lblTitle, 1);
    top->addWidget(cmdClear, 0, Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(top);
    layout->addWidget(picUserDataContainer, 1);
    connect(cmdClear, &QPushButton::clicked, this, &wUserForm::cmdClear_Click);
    initializeObjects();
}

// Drops the fields and answers but keeps the row widgets, which the next load uses again.
void wUserForm::initializeObjects()
{
    m_promptFields.clear();
    m_rowValues.clear();
}

QList<QWidget*> wUserForm::getControls() const { return {lblTitle, cmdClear}; }

std::shared_ptr<clsArrayList> wUserForm::collectFillInFields(const clsCollLayers* layers, const clsIDModules* idModules,
                                                             bool includeIDModules) const
{
    // The layers' fill-in fields, then those of the encoded modules (the card's front only).
    auto list = layers ? layers->getObjectsOfType(kFillInFields) : nullptr;
    if (includeIDModules && idModules) {
        // Without a list from the layers, the modules' fields still need one to go into.
        if (!list)
            list = std::make_shared<clsArrayList>();
        if (const auto own = idModules->getObjectsOfType(kFillInFields))
            list->append(own.get());
    }
    return list;
}

// The rows work on copies, so the document keeps its old values until readUserResponse. Collecting
// A, B, C gives the rows C, B, A.
void wUserForm::loadFields(const clsCollLayers* layers, const clsIDModules* idModules, bool includeIDModules)
{
    initializeObjects();
    if (const auto list = collectFillInFields(layers, idModules, includeIDModules)) {
        for (int i = 1; i <= list->getNumberOfItems(); ++i) {
            const auto field = list->getItemAs<clsVFFillIn>(i);
            // readUserResponse skips the same items; the two must agree, or rows and fields no
            // longer pair up.
            if (!field)
                continue;
            auto copy = std::make_shared<clsVFFillIn>();
            copy->assignObject(*field);
            // The rows list the fields from the last collected to the first.
            m_promptFields.prepend(copy);
        }
    }
    // layoutPromptRows writes into this list by row, so it needs one entry per field before that
    // call.
    for (int i = 0; i < m_promptFields.size(); ++i)
        m_rowValues.append(QVariant());
    layoutPromptRows();
}

// Grows the four widget lists in step up to the given row. Widget i stays in grid row i for good,
// which is why the click handler may capture i.
void wUserForm::ensureRow(int row)
{
    auto* grid = static_cast<QGridLayout*>(picUserData->layout());
    while (txtFieldValues.size() <= row) {
        const int i = int(txtFieldValues.size());
        auto* label = new QLabel(picUserData);
        auto* box = new QLineEdit(picUserData);
        auto* thumbnail = new QLabel(picUserData);
        auto* browse = new QPushButton(QStringLiteral("..."), picUserData);
        for (QWidget* w : {static_cast<QWidget*>(label), static_cast<QWidget*>(box), static_cast<QWidget*>(thumbnail),
                           static_cast<QWidget*>(browse)})
            w->setProperty("Tag", QString::fromLatin1(kDnt));
        label->setObjectName(QStringLiteral("lblFieldName_%1").arg(i));
        thumbnail->setObjectName(QStringLiteral("imgThumbnail_%1").arg(i));
        thumbnail->setFixedSize(kThumbnail, kThumbnail);
        thumbnail->setFrameShape(QFrame::Box);
        thumbnail->setAlignment(Qt::AlignCenter);
        browse->setObjectName(QStringLiteral("cmdBrowse_%1").arg(i));
        browse->setFixedWidth(390 / 15);
        // eventFilter scrolls these two into view on focus and lets Delete on the button remove
        // the picture.
        box->installEventFilter(this);
        browse->installEventFilter(this);
        // Thumbnail and button share this parent, so hiding or showing one widget does both.
        auto* picture = new QWidget(picUserData);
        auto* pictureRow = new QHBoxLayout(picture);
        pictureRow->setContentsMargins(0, 0, 0, 0);
        pictureRow->addWidget(thumbnail);
        pictureRow->addWidget(browse, 0, Qt::AlignTop);
        pictureRow->addStretch(1);
        grid->addWidget(label, i, 0, Qt::AlignTop);
        grid->addWidget(box, i, 1, Qt::AlignTop);
        grid->addWidget(picture, i, 2, Qt::AlignTop);
        connect(browse, &QPushButton::clicked, this, [this, i] { browseForImage(i); });
        lblFieldName.append(label);
        txtFieldValues.append(box);
        imgThumbnail.append(thumbnail);
        cmdBrowse.append(browse);
    }
}

void wUserForm::layoutPromptRows()
{
    // All rows are hidden first, since an earlier load may have made more than are needed now.
    for (int i = 0; i < txtFieldValues.size(); ++i) {
        lblFieldName[i]->hide();
        txtFieldValues[i]->hide();
        imgThumbnail[i]->parentWidget()->hide();
    }
    for (int i = 0; i < m_promptFields.size(); ++i) {
        ensureRow(i);
        const auto& field = m_promptFields.at(i);
        lblFieldName[i]->setText(field->getFieldName());
        lblFieldName[i]->show();
        // The box is found by the field's name, which the operator also reads beside it.
        txtFieldValues[i]->setObjectName(field->getFieldName());
        if (field->getDataFormat() == clsVFFillIn::dfText) {
            txtFieldValues[i]->setReadOnly(false);
            txtFieldValues[i]->setText(field->getFilledInValue().toString());
            txtFieldValues[i]->show();
        } else {
            // Read-only also marks a picture row for focusFirstEnabledRow.
            txtFieldValues[i]->setReadOnly(true);
            // showThumbnail reads the answer from here, so it is stored first.
            m_rowValues[i] = field->getFilledInValue();
            showThumbnail(i);
            imgThumbnail[i]->parentWidget()->show();
        }
    }
}

void wUserForm::showThumbnail(int row)
{
    const QVariant value = m_rowValues.value(row);
    QImage image;
    // Nothing but a byte array is decoded; the null or text value of an unanswered or cleared row
    // leaves the thumbnail blank.
    if (value.metaType().id() == QMetaType::QByteArray)
        image.loadFromData(value.toByteArray());
    if (image.isNull()) {
        imgThumbnail[row]->clear();
        return;
    }
    imgThumbnail[row]->setPixmap(QPixmap::fromImage(
        image.scaled(kThumbnail, kThumbnail, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void wUserForm::browseForImage(int row)
{
    if (row < 0 || row >= m_promptFields.size())
        return;
    const auto options = m_promptFields.at(row)->getAdditionalOptions();
    const QByteArray bytes = modDialogs::showImagePreviewDialog(m_rowValues[row].toByteArray(), options.get());
    // No bytes means no new picture: the row keeps what it had.
    if (bytes.isEmpty())
        return;
    m_rowValues[row] = bytes;
    showThumbnail(row);
}

// Pass the same sources as to loadFields: rows and fields are matched by position, and the number
// of fields is the one thing compared. When it differs, nothing is written.
void wUserForm::readUserResponse(const clsCollLayers* layers, const clsIDModules* idModules, bool includeIDModules)
{
    const auto list = collectFillInFields(layers, idModules, includeIDModules);
    if (!list)
        return;
    QList<std::shared_ptr<clsVFFillIn>> fields;
    for (int i = 1; i <= list->getNumberOfItems(); ++i)
        if (const auto field = list->getItemAs<clsVFFillIn>(i))
            fields.append(field);
    // The same pairing as the load: the last field collected shows in the first row.
    if (fields.size() != m_promptFields.size())
        return;
    for (int i = 0; i < fields.size(); ++i) {
        const auto& field = fields.at(i);
        // With three fields, field 0 takes row 2, field 1 row 1 and field 2 row 0.
        const int row = int(fields.size()) - 1 - i;
        if (field->getDataFormat() == clsVFFillIn::dfText)
            field->setFilledInValue(txtFieldValues[row]->text());
        else
            field->setFilledInValue(m_rowValues.value(row));
    }
}

bool wUserForm::needsToBePrompted(clsDrawContext& context) const
{
    for (const auto& field : m_promptFields)
        if (field->needsUpdate(context))
            return true;
    return false;
}

// Disabling the scroll area disables its rows with it, while the title and the Clear button stay
// as they are. refreshUserForm finds no row to focus in this state.
void wUserForm::disableUserForm() { picUserDataContainer->setEnabled(false); }

// Rows that refreshUserForm disabled stay disabled, as Qt keeps a child's own setting apart from
// its parent's.
void wUserForm::enableUserForm() { picUserDataContainer->setEnabled(true); }

// Empties the listed rows, due or not. The document's fields are not touched until
// readUserResponse runs.
void wUserForm::clearUserForm()
{
    for (int i = 0; i < m_promptFields.size(); ++i) {
        txtFieldValues[i]->clear();
        m_rowValues[i] = QString();
        imgThumbnail[i]->clear();
    }
    focusFirstEnabledRow();
}

void wUserForm::cmdClear_Click() { clearUserForm(); }

void wUserForm::refreshUserForm(clsDrawContext& context)
{
    for (int i = 0; i < m_promptFields.size(); ++i) {
        const bool due = m_promptFields.at(i)->needsUpdate(context);
        lblFieldName[i]->setEnabled(due);
        txtFieldValues[i]->setEnabled(due);
        cmdBrowse[i]->setEnabled(due);
    }
    focusFirstEnabledRow();
}

// Stops at the first enabled row even when its button cannot take the focus. A text box gets its
// content selected, so that typing replaces it.
void wUserForm::focusFirstEnabledRow()
{
    for (int i = 0; i < m_promptFields.size(); ++i) {
        if (!txtFieldValues[i]->isEnabled())
            continue;
        if (txtFieldValues[i]->isReadOnly()) {
            // Visibility is tested relative to this form, so the test also holds before the form
            // itself is shown.
            if (cmdBrowse[i]->isVisibleTo(this))
                cmdBrowse[i]->setFocus();
        } else {
            txtFieldValues[i]->setFocus();
            txtFieldValues[i]->selectAll();
        }
        return;
    }
}

bool wUserForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        if (auto* box = qobject_cast<QLineEdit*>(watched)) {
            picUserDataContainer->ensureWidgetVisible(box, 0, 50 / 15);
            box->selectAll();
        } else if (auto* button = qobject_cast<QPushButton*>(watched)) {
            picUserDataContainer->ensureWidgetVisible(button, 0, 50 / 15);
        }
    }
    // Delete on a browse button takes the row's picture away.
    if (event->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        // A watched line edit casts to null here, which is not in the list, so the index is -1 and
        // the box keeps its own Delete key.
        const int row = int(cmdBrowse.indexOf(qobject_cast<QPushButton*>(watched)));
        if (row >= 0 && row < m_promptFields.size()) {
            m_rowValues[row] = QString();
            imgThumbnail[row]->clear();
        }
    }
    return QWidget::eventFilter(watched, event);
}
