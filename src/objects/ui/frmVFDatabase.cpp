/*
 * Runs a modal form in which the user picks a column of the linked session, captions it and
 * optionally gives it a display format. initializeVFDatabase comes first: it lists the columns,
 * copies the caller's descriptor into m_descriptor and its formatting into m_formatting, then
 * fills the controls from those copies. From there the controls hold the edits. Insert checks the
 * caption, writes the controls back into m_descriptor and sets m_exitStatus, so a caller reads
 * GetExitStatus and then getVFDesc. When there are no columns, an error banner takes the place of
 * the list, and setting up a source from it lists the columns again.
 */
#include "objects/ui/frmVFDatabase.h"

#include "admin/modAdminDBIAcc.h"
#include "base/modCLShare.h"
#include "data/format/clsDBColumnFormatting.h"
#include "data/format/clsWDORecordView.h"
#include "data/query/modWDOMisc.h"
#include "data/schema/clsWDOXColumnList.h"
#include "data/session/clsWDOSession.h"
#include "document/clsDocument.h"
#include "objects/clsVFDatabase.h"
#include "objects/modVariableField.h"
#include "objects/ui/wDBErrorMessage.h"
#include "platform/Clock.h"
#include "platform/recordset/AdoTypes.h"
#include "text/modL10.h"
#include "text/modProductCaptionDesigner.h"
#include "text/ui/modL10Form.h"
#include "util/clsItemDesc.h"
#include "util/clsItemDescList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

namespace {

// The literal is widened as Latin-1 before translation. Keep the strings passed here to plain
// ASCII, because the bytes of a UTF-8 literal would each become a separate wrong character.
QString tr_(const char* text)
{
    return modL10::translate(QString::fromLatin1(text));
}

QComboBox* newDropDown(QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setEditable(false);
    box->setProperty("Tag", QStringLiteral("DNT"));
    return box;
}

QFrame* newBorderlessFrame(QWidget* parent)
{
    auto* frame = new QFrame(parent);
    frame->setFrameShape(QFrame::NoFrame);
    return frame;
}

// Adds an item unless its text is already in the box (ignoring case), then selects the first item.
void addUniqueItem(QComboBox* box, const QString& text, int data)
{
    for (int i = 0; i < box->count(); ++i)
        if (box->itemText(i).compare(text, Qt::CaseInsensitive) == 0) {
            // The earlier entry keeps its own data value and the new one is dropped. Row numbers
            // can therefore differ from data values, which is why callers look entries up by data
            // and not by position.
            box->setCurrentIndex(0);
            return;
        }
    box->addItem(text, data);
    box->setCurrentIndex(0);
}

// Leaves the current selection alone when no entry carries the value, so a box filled through
// addUniqueItem stays on its first entry.
void selectByData(QComboBox* box, int data)
{
    const int index = box->findData(data);
    if (index >= 0)
        box->setCurrentIndex(index);
}

} // namespace

// Builds the whole form in code. m_descriptor and m_formatting start as empty objects, not null,
// so the handlers connected below can dereference them even before initializeVFDatabase has run.
frmVFDatabase::frmVFDatabase(QWidget* parent)
    : QDialog(parent), m_descriptor(std::make_shared<clsItemDesc>()),
      m_formatting(std::make_shared<clsDBColumnFormatting>())
{
    setWindowTitle(QStringLiteral("Database Field"));
    auto* layout = new QVBoxLayout(this);

    fraDBField = newBorderlessFrame(this);
    fraDBField->setProperty("Tag", QStringLiteral("DNT"));
    auto* fieldLayout = new QVBoxLayout(fraDBField);
    fieldLayout->setContentsMargins(0, 0, 0, 0);
    auto* nameRow = new QHBoxLayout;
    lblFieldName = new QLabel(QStringLiteral("Captio&n:"), fraDBField);
    txtFieldName = new QLineEdit(fraDBField);
    txtFieldName->setProperty("Tag", QStringLiteral("DNT"));
    lblFieldName->setBuddy(txtFieldName);
    nameRow->addWidget(lblFieldName);
    nameRow->addWidget(txtFieldName, 1);
    fieldLayout->addLayout(nameRow);
    lblSelectField = new QLabel(QStringLiteral("&Select a database field:"), fraDBField);
    lstFields = new QListWidget(fraDBField);
    lstFields->setProperty("Tag", QStringLiteral("DNT"));
    // The list stays disabled until populateFieldsList has put at least one column in it.
    lstFields->setEnabled(false);
    lblSelectField->setBuddy(lstFields);
    fieldLayout->addWidget(lblSelectField);
    fieldLayout->addWidget(lstFields, 1);
    layout->addWidget(fraDBField, 1);

    wDBErrorMessage1 = new wDBErrorMessage(this);
    wDBErrorMessage1->hide();
    layout->addWidget(wDBErrorMessage1, 1);

    chkFormatData = new QCheckBox(QStringLiteral("Format data"), this);
    layout->addWidget(chkFormatData);
    auto* formatRow = new QHBoxLayout;
    lblFormat = new QLabel(QStringLiteral("Format:"), this);
    cboFormat = newDropDown(this);
    lblFormat->setBuddy(cboFormat);
    formatRow->addWidget(lblFormat);
    formatRow->addWidget(cboFormat, 1);
    layout->addLayout(formatRow);

    // The four pages lie on one another: at most one shows.
    frmBooleanFormat = newBorderlessFrame(this);
    auto* booleanLayout = new QHBoxLayout(frmBooleanFormat);
    auto* booleanLabel = new QLabel(QStringLiteral("Style:"), frmBooleanFormat);
    booleanLabel->setObjectName(QStringLiteral("Label1"));
    cboBooleanStyles = newDropDown(frmBooleanFormat);
    booleanLabel->setBuddy(cboBooleanStyles);
    booleanLayout->addWidget(booleanLabel);
    booleanLayout->addWidget(cboBooleanStyles, 1);

    fraNumericFormat = newBorderlessFrame(this);
    fraNumericFormat->setProperty("Tag", QStringLiteral("DNT"));
    auto* numericLayout = new QHBoxLayout(fraNumericFormat);
    auto* decimalsLabel = new QLabel(QStringLiteral("Dec&imal places:"), fraNumericFormat);
    decimalsLabel->setObjectName(QStringLiteral("lblNumDecimalPlaces"));
    cboDecimalPlaces = newDropDown(fraNumericFormat);
    decimalsLabel->setBuddy(cboDecimalPlaces);
    numericLayout->addWidget(decimalsLabel);
    numericLayout->addWidget(cboDecimalPlaces, 1);

    frmTextFormat = newBorderlessFrame(this);
    auto* textLayout = new QHBoxLayout(frmTextFormat);
    auto* textLabel = new QLabel(QStringLiteral("Text Format:"), frmTextFormat);
    textLabel->setObjectName(QStringLiteral("Label2"));
    cboTextFormat = newDropDown(frmTextFormat);
    textLabel->setBuddy(cboTextFormat);
    textLayout->addWidget(textLabel);
    textLayout->addWidget(cboTextFormat, 1);

    fraDateTime = newBorderlessFrame(this);
    fraDateTime->setProperty("Tag", QStringLiteral("DNT"));
    auto* dateTimeLayout = new QGridLayout(fraDateTime);
    chkDateFormat = new QCheckBox(QStringLiteral("Date:"), fraDateTime);
    cboDateFormat = newDropDown(fraDateTime);
    chkTimeFormat = new QCheckBox(QStringLiteral("Time:"), fraDateTime);
    cboTimeFormat = newDropDown(fraDateTime);
    dateTimeLayout->addWidget(chkDateFormat, 0, 0);
    dateTimeLayout->addWidget(cboDateFormat, 0, 1);
    dateTimeLayout->addWidget(chkTimeFormat, 1, 0);
    dateTimeLayout->addWidget(cboTimeFormat, 1, 1);
    dateTimeLayout->setColumnStretch(1, 1);

    // All four pages are added to the layout but start hidden. A hidden widget takes no space in a
    // Qt layout, so whichever page refreshFormatPanels shows appears directly under the format
    // row.
    for (QFrame* page : {frmBooleanFormat, fraNumericFormat, frmTextFormat, fraDateTime}) {
        page->hide();
        layout->addWidget(page);
    }

    auto* buttons = new QHBoxLayout;
    cmdInsert = new QPushButton(QStringLiteral("Insert"), this);
    cmdInsert->setProperty("Tag", QStringLiteral("DNT"));
    cmdInsert->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdHelp = new QPushButton(QStringLiteral("Help"), this);
    buttons->addStretch();
    buttons->addWidget(cmdInsert);
    buttons->addWidget(cmdCancel);
    buttons->addWidget(cmdHelp);
    layout->addLayout(buttons);

    QWidget* order[] = {txtFieldName,  lstFields,     wDBErrorMessage1, chkFormatData, cboFormat,
                        cboBooleanStyles, cboDecimalPlaces, cboTextFormat, chkDateFormat, cboDateFormat,
                        chkTimeFormat, cboTimeFormat, cmdInsert,        cmdCancel,     cmdHelp};
    // Chains neighbours pairwise: the first pass links txtFieldName to lstFields, the next
    // lstFields to the banner, and so on to cmdHelp. A new control has to be put into the array at
    // its place, or it keeps the tab position it got on creation.
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    connect(lstFields, &QListWidget::itemClicked, this, &frmVFDatabase::lstFields_Click);
    // The first click of a double click has already sent itemClicked, so lstFields_Click has set
    // the caption and format choices for that row before Insert runs.
    connect(lstFields, &QListWidget::itemDoubleClicked, this, &frmVFDatabase::cmdInsert_Click);
    // clicked, like activated on the next line, is emitted for user action only. Code that changes
    // these two controls itself must call refreshFormatPanels afterwards, as lstFields_Click and
    // writeValuesToUI do.
    connect(chkFormatData, &QCheckBox::clicked, this, &frmVFDatabase::refreshFormatPanels);
    connect(cboFormat, &QComboBox::activated, this, &frmVFDatabase::refreshFormatPanels);
    connect(cmdInsert, &QPushButton::clicked, this, &frmVFDatabase::cmdInsert_Click);
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        m_exitStatus = false;
        reject();
    });
    // A newly set up source can change both the problem text and the columns, so both are read
    // again from m_document. m_list is normally set by then, so selecting the first row also
    // proposes a new caption.
    connect(wDBErrorMessage1, &wDBErrorMessage::dbSourceSetUp, this, [this] {
        initializeDBErrorBanner();
        populateFieldsList();
    });
    // Comes last so that the form is handed over with its child widgets and their captions in
    // place.
    modL10::localizeForm(this);
}

frmVFDatabase::~frmVFDatabase() = default;

// Tolerates a missing document or session: a null session is passed on to the message lookup. The
// setup permission is asked for on each call and not cached.
void frmVFDatabase::initializeDBErrorBanner()
{
    const auto session = m_document ? m_document->getWDOSession() : nullptr;
    const bool allowed = modAdminDBIAcc::canSetupDBSource();
    wDBErrorMessage1->initializeDBErrorMessage(m_document, modWDOMisc::getImageColumnsProblemMessage(session.get(), 0),
                                               allowed);
}

// Rebuilds the list from the current session and ends with a row selected whenever there is one.
// An unlinked session, or one without text columns, leaves the list empty and disabled, and
// refreshUI then shows the banner. Exceptions are reported here and do not reach the caller.
void frmVFDatabase::populateFieldsList()
{
    try {
        lstFields->clear();
        lstFields->setEnabled(false);
        const auto session = m_document ? m_document->getWDOSession() : nullptr;
        if (session && session->isLinked()) {
            const auto columns = session->getWDOXColumnList();
            auto text = columns ? columns->getTextColumnList() : nullptr;
            if (text) {
                // The record view may narrow or reorder the columns. Its answer replaces the plain
                // list only if it is not null.
                if (const auto view = session->getRecordView())
                    if (auto ordered = view->getOrderedColumnList(text))
                        text = ordered;
                // Shown by name, ignoring case, whatever order the record view gives.
                QList<QPair<QString, int>> entries;
                for (const QString& name : text->getColumnNames()) {
                    const auto column = text->getColumn(name);
                    // The type travels with the name because lstFields_Click needs it later to
                    // choose the formats on offer. A name that yields no column gets type 0.
                    entries.append({name, column ? column->getColumnType() : 0});
                }
                // The sort is stable, so names that differ only in case, such as "City" and
                // "CITY", compare as equal and keep the order they had before.
                std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
                    return a.first.compare(b.first, Qt::CaseInsensitive) < 0;
                });
                for (const auto& [name, type] : entries) {
                    auto* item = new QListWidgetItem(name, lstFields);
                    item->setData(Qt::UserRole, type);
                }
            }
        }
        if (lstFields->count() > 0) {
            lstFields->setCurrentRow(0);
            // setCurrentRow does not emit itemClicked, so the handler is called by hand to fill
            // the format choices for the first row.
            lstFields_Click();
            lstFields->setEnabled(true);
        }
        refreshUI();
    } catch (const std::exception& e) {
        modCLShare::reportError(QStringLiteral("frmVFDatabase.populateFieldsList"), 0, QString::fromUtf8(e.what()));
    }
}

void frmVFDatabase::initializeVFDatabase(clsDocument* document, std::shared_ptr<clsItemDescList>& list,
                                         std::shared_ptr<clsItemDesc>& descriptor)
{
    if (!document)
        return;
    try {
        m_document = document;
        // These two calls need m_document but run before m_list is assigned. On the first
        // initialization lstFields_Click therefore leaves the caption alone, and writeValuesToUI
        // sets it from the descriptor at the end.
        initializeDBErrorBanner();
        populateFieldsList();
        if (!list)
            list = std::make_shared<clsItemDescList>();
        if (!descriptor) {
            // A new field is named after the selected column, which populateFieldsList has just
            // set to the first row. Without columns it keeps the name that newVariableFieldDesc
            // gave it. An existing descriptor keeps its name and only changes the button caption
            // to the update wording.
            descriptor = modVariableField::newVariableFieldDesc(list.get(), 1);
            if (lstFields->currentItem())
                descriptor->setName(list->getUniqueName(lstFields->currentItem()->text(), true));
        } else {
            cmdInsert->setText(modProductCaption::captionUpdateButton());
        }
        m_list = list;
        // Editing goes on in m_descriptor, a separate object from the caller's descriptor. The
        // caller has to fetch the result through getVFDesc after Insert.
        m_descriptor->assignObject(descriptor.get());
        if (const auto field = std::dynamic_pointer_cast<clsVFDatabase>(m_descriptor->getItem()))
            m_formatting->assignObject(field->getFormatting().get());
        writeValuesToUI(m_descriptor.get());
    } catch (const std::exception& e) {
        modCLShare::reportError(QStringLiteral("frmVFDatabase.initializeVFDatabase"), 0, QString::fromUtf8(e.what()));
    }
}

// Offers only the formats that suit the column type: a text column gets all five, a numeric one
// just "No Format" and "Numeric". A type outside the four groups leaves the box empty, which
// refreshFormatPanels treats as detNone. Refilling puts the selection back on "No Format", so a
// saved choice must be applied after this call.
void frmVFDatabase::fillFormatChoices(int columnType)
{
    cboFormat->clear();
    QList<QPair<const char*, int>> choices;
    if (AdoTypeUtilities::isTextType(columnType))
        choices = {{"No Format", detNone}, {"Text", detText}, {"Numeric", detNumeric},
                   {"Date and Time", detDateTime}, {"Boolean", detBoolean}};
    else if (AdoTypeUtilities::isNumericType(columnType))
        choices = {{"No Format", detNone}, {"Numeric", detNumeric}};
    else if (AdoTypeUtilities::isDateType(columnType))
        choices = {{"No Format", detNone}, {"Date and Time", detDateTime}};
    else if (AdoTypeUtilities::isBooleanType(columnType))
        choices = {{"No Format", detNone}, {"Boolean", detBoolean}};
    for (const auto& [text, data] : choices)
        addUniqueItem(cboFormat, tr_(text), data);
}

// Brings caption and format controls in line with the selected row. It is called by hand from
// populateFieldsList as well as by the itemClicked signal.
void frmVFDatabase::lstFields_Click()
{
    const QListWidgetItem* item = lstFields->currentItem();
    if (!item)
        return;
    fillFormatChoices(item->data(Qt::UserRole).toInt());
    if (m_list) {
        const auto field = std::dynamic_pointer_cast<clsVFDatabase>(m_descriptor->getItem());
        // Clicking the column the field already uses brings back its stored caption instead of
        // asking for a unique one, since the name may be in the list as the field's own. The early
        // return also leaves the "Format data" check box as it is.
        if (field && field->getFieldName().compare(item->text(), Qt::CaseInsensitive) == 0) {
            txtFieldName->setText(m_descriptor->getName());
            return;
        }
        txtFieldName->setText(m_list->getUniqueName(item->text(), true));
    }
    // A different column starts without formatting, because the earlier choice may not exist for
    // its type. setChecked emits no clicked signal, hence the explicit refresh.
    chkFormatData->setChecked(false);
    refreshFormatPanels();
}

// Fills the choice boxes first and applies the descriptor second, because a value can only be
// selected once its entry exists. With a null descriptor only the boxes are filled.
void frmVFDatabase::writeValuesToUI(const clsItemDesc* descriptor)
{
    cboBooleanStyles->clear();
    addUniqueItem(cboBooleanStyles, tr_("True / False"), bsTrueFalse);
    addUniqueItem(cboBooleanStyles, tr_("Yes / No"), bsYesNo);
    // Each pattern is shown by today's date and the current time written in it.
    const QDateTime now = Clock::currentDateTime();
    // Two patterns can give the same text for the present moment, and addUniqueItem then keeps the
    // first. The pattern index is stored as item data so that the selected row still maps to the
    // right pattern.
    cboDateFormat->clear();
    for (int i = 0; i < clsDBColumnFormatDateTime::kDatePatternCount; ++i) {
        clsDBColumnFormatDateTime sample;
        sample.setDateTimeOption(dtoDate);
        sample.setDateFormat(i);
        addUniqueItem(cboDateFormat, sample.getFormattedData(now), i);
    }
    cboTimeFormat->clear();
    for (int i = 0; i < clsDBColumnFormatDateTime::kTimePatternCount; ++i) {
        clsDBColumnFormatDateTime sample;
        sample.setDateTimeOption(dtoTime);
        sample.setTimeFormat(i);
        addUniqueItem(cboTimeFormat, sample.getFormattedData(now), i);
    }
    cboTextFormat->clear();
    const QPair<const char*, int> textFormats[] = {{"None", tfNone},
                                                   {"Capitalize", tfCapitalize},
                                                   {"All Uppercase", tfUpperCase},
                                                   {"All Lowercase", tfLowerCase},
                                                   {"Masked", tfMasked}};
    for (const auto& [text, data] : textFormats)
        addUniqueItem(cboTextFormat, tr_(text), data);
    cboDecimalPlaces->clear();
    // These entries carry no item data: the digit itself is the value, written and read as text.
    // The box starts blank, which readFormattingFromUI takes as no number chosen.
    for (int i = 0; i <= 9; ++i)
        cboDecimalPlaces->addItem(QString::number(i));
    cboDecimalPlaces->setCurrentIndex(-1);

    if (!descriptor)
        return;
    txtFieldName->setText(descriptor->getName());
    if (const auto field = std::dynamic_pointer_cast<clsVFDatabase>(descriptor->getItem())) {
        // MatchFixedString ignores case, in line with the comparison in lstFields_Click. The
        // format choices must be filled for the found column before writeFormattingToUI can select
        // among them. If the column is gone, the selection stays on the first row.
        const auto found = lstFields->findItems(field->getFieldName(), Qt::MatchFixedString);
        if (!found.isEmpty()) {
            lstFields->setCurrentItem(found.first());
            fillFormatChoices(found.first()->data(Qt::UserRole).toInt());
        }
        chkFormatData->setChecked(field->getIsCustomFormatting());
        writeFormattingToUI(m_formatting.get());
        refreshFormatPanels();
    }
    refreshButtonsUI();
}

// Applies saved formatting to boxes that are already filled. Sub-formats that are null are
// skipped, so their controls keep the values they have.
void frmVFDatabase::writeFormattingToUI(const clsDBColumnFormatting* formatting)
{
    if (!formatting)
        return;
    const int type = cboFormat->findData(formatting->getDataEntryType());
    // A saved type that the column does not offer falls back to the first choice, or to -1 when
    // the box is empty.
    cboFormat->setCurrentIndex(type >= 0 ? type : (cboFormat->count() > 0 ? 0 : -1));
    if (const auto boolean = formatting->getBooleanFormatting())
        selectByData(cboBooleanStyles, boolean->getBooleanStyle());
    if (const auto dateTime = formatting->getDateTimeFormatting()) {
        // One option value drives two check boxes: dtoDate checks only the date, dtoDateAndTime
        // checks both, and any value outside the three checks neither. readFormattingFromUI does
        // the reverse.
        const int option = dateTime->getDateTimeOption();
        chkDateFormat->setChecked(option == dtoDateAndTime || option == dtoDate);
        selectByData(cboDateFormat, dateTime->getDateFormat());
        chkTimeFormat->setChecked(option == dtoDateAndTime || option == dtoTime);
        selectByData(cboTimeFormat, dateTime->getTimeFormat());
    }
    if (const auto numeric = formatting->getNumericFormatting())
        cboDecimalPlaces->setCurrentIndex(cboDecimalPlaces->findText(QString::number(numeric->getNumDecimalPlaces())));
    if (const auto text = formatting->getTextFormatting())
        selectByData(cboTextFormat, text->getTextFormat());
}

// Derives the visible page from the check box and the chosen format. With the box checked and
// "Numeric" chosen, type is detNumeric and only fraNumericFormat shows; with "No Format" none
// does.
void frmVFDatabase::refreshFormatPanels()
{
    int type = cboFormat->currentText().isEmpty() ? detNone : cboFormat->currentData().toInt();
    const bool formatted = chkFormatData->isChecked();
    lblFormat->setVisible(formatted);
    cboFormat->setVisible(formatted);
    // Forcing detNone hides all four pages without touching the selection in cboFormat, so
    // checking the box again brings the same page back.
    if (!formatted)
        type = detNone;
    frmTextFormat->setVisible(type == detText);
    fraNumericFormat->setVisible(type == detNumeric);
    fraDateTime->setVisible(type == detDateTime);
    frmBooleanFormat->setVisible(type == detBoolean);
    for (QWidget* w : std::initializer_list<QWidget*>{lblFormat, cboFormat, cboTextFormat, cboDecimalPlaces,
                                                      cboDateFormat, cboTimeFormat, cboBooleanStyles})
        w->setEnabled(true);
}

// Builds a new object that holds the type and only the sub-format belonging to it; values on the
// hidden pages are not stored. For detNone just the type is set. It does not look at
// chkFormatData, which readValuesFromUI checks first.
std::shared_ptr<clsDBColumnFormatting> frmVFDatabase::readFormattingFromUI() const
{
    auto formatting = std::make_shared<clsDBColumnFormatting>();
    // With nothing selected, as for a column type that offers no formats, the type becomes
    // detText.
    const int type = cboFormat->currentIndex() >= 0 ? cboFormat->currentData().toInt() : detText;
    formatting->setDataEntryType(type);
    switch (type) {
    case detText: {
        clsDBColumnFormatText text;
        text.setTextFormat(cboTextFormat->currentData().toInt());
        formatting->setTextFormatting(&text);
        break;
    }
    case detNumeric: {
        clsDBColumnFormatNumeric numeric;
        bool ok = false;
        const int places = cboDecimalPlaces->currentText().toInt(&ok);
        // A blank box fails the conversion, and the numeric format then keeps its default number
        // of places.
        if (ok)
            numeric.setNumDecimalPlaces(places);
        formatting->setNumericFormatting(&numeric);
        break;
    }
    case detDateTime: {
        clsDBColumnFormatDateTime dateTime;
        const bool date = chkDateFormat->isChecked();
        const bool time = chkTimeFormat->isChecked();
        // Neither box checked gives -1, which loads again as both unchecked. Both pattern indexes
        // are stored below whatever the option is.
        dateTime.setDateTimeOption(date && time ? dtoDateAndTime : date ? dtoDate : time ? dtoTime : -1);
        dateTime.setDateFormat(cboDateFormat->currentData().toInt());
        dateTime.setTimeFormat(cboTimeFormat->currentData().toInt());
        formatting->setDateTimeFormatting(&dateTime);
        break;
    }
    case detBoolean: {
        clsDBColumnFormatBoolean boolean;
        boolean.setBooleanStyle(cboBooleanStyles->currentData().toInt());
        formatting->setBooleanFormatting(&boolean);
        break;
    }
    default: break;
    }
    return formatting;
}

// Carries the controls over into the descriptor. An existing clsVFDatabase item is updated in
// place, so properties this form does not show are kept; otherwise a fresh field is filled. The
// caption is trimmed here.
void frmVFDatabase::readValuesFromUI(clsItemDesc* descriptor)
{
    try {
        if (!descriptor)
            return;
        auto field = std::dynamic_pointer_cast<clsVFDatabase>(descriptor->getItem());
        clsVFDatabase fresh;
        clsVFDatabase& target = field ? *field : fresh;
        descriptor->setName(txtFieldName->text().trimmed());
        target.setFieldName(lstFields->currentItem() ? lstFields->currentItem()->text() : QString());
        if (chkFormatData->isChecked()) {
            target.setIsCustomFormatting(true);
            target.setFormatting(readFormattingFromUI().get());
        } else {
            target.setIsCustomFormatting(false);
            // Unchecking the box clears the stored formatting as well as the flag.
            target.setFormatting(nullptr);
        }
        descriptor->setItem(&target);
    } catch (const std::exception& e) {
        modCLShare::reportError(QStringLiteral("frmVFDatabase.readValuesFromUI"), 0, QString::fromUtf8(e.what()));
    }
}

// Shows either the column list or the banner, depending on whether there are rows, so it has to
// run after the list has been refilled.
void frmVFDatabase::refreshUI()
{
    const bool hasFields = lstFields->count() > 0;
    fraDBField->setVisible(hasFields);
    wDBErrorMessage1->setVisible(!hasFields);
    wDBErrorMessage1->enableDBSetupButton(modAdminDBIAcc::canSetupDBSource());
    refreshButtonsUI();
}

// Insert needs a selected column, since its text becomes the field name.
void frmVFDatabase::refreshButtonsUI()
{
    cmdInsert->setEnabled(lstFields->count() > 0 && lstFields->currentItem());
}

bool frmVFDatabase::isInputValid()
{
    try {
        // A caption equal to the current one, ignoring case, passes without the name check,
        // because the field's own name may already be in the list. Changing "City" to "CITY" is
        // accepted this way.
        if (txtFieldName->text().compare(m_descriptor->getName(), Qt::CaseInsensitive) == 0)
            return true;
        if (modVariableField::isNewVFNameValid(txtFieldName->text(), m_list.get()))
            return true;
        // A rejected caption is selected and focused so that it can be typed over. An exception
        // also ends in false and keeps the form open.
        txtFieldName->selectAll();
        txtFieldName->setFocus();
    } catch (const std::exception& e) {
        modCLShare::reportError(QStringLiteral("frmVFDatabase.isInputValid"), 0, QString::fromUtf8(e.what()));
    }
    return false;
}

// Also runs on a double click in the list. The descriptor and m_exitStatus are set before accept,
// so both are ready when the modal call returns.
void frmVFDatabase::cmdInsert_Click()
{
    if (!isInputValid())
        return;
    readValuesFromUI(m_descriptor.get());
    m_exitStatus = true;
    accept();
}
