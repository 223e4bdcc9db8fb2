#include "controls/ui/wImageSelection.h"

#include "devices/ui/wImagePath.h"
#include "base/modDialogs.h"

#include "admin/modAdminDBIAcc.h"
#include "base/modCLShare.h"
#include "data/format/clsDBColumnFormatBinary.h"
#include "data/format/clsWDORecordView.h"
#include "data/query/modWDOMisc.h"
#include "data/session/clsWDOSession.h"
#include "data/schema/clsWDOXColumnList.h"
#include "devices/ui/wImageSource.h"
#include "document/clsDocument.h"
#include "objects/clsImage.h"
#include "objects/clsVFFillIn.h"
#include "objects/modDBRTF.h"
#include "objects/modDesignObjectTypes.h"
#include "objects/modTaggedField.h"
#include "objects/ui/frmVFFillIn.h"
#include "objects/ui/wDBErrorMessage.h"
#include "platform/Picture.h"
#include "platform/recordset/clsEventLock.h"
#include "text/modMSGDB.h"
#include "text/modMessages.h"
#include "util/ui/modListVBControlsWindows.h"

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <exception>

namespace {
wImageSelection::CaptureOptionsEditor& captureOptionsEditor()
{
    static wImageSelection::CaptureOptionsEditor editor;
    return editor;
}

QGroupBox* contentFrame(const QString& title, const QString& name, QWidget* parent)
{
    auto* frame = new QGroupBox(title, parent);
    frame->setObjectName(name);
    frame->setMinimumHeight(208);
    return frame;
}

QLabel* wrappedLabel(const QString& text, const QString& name, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    return label;
}

// The field name inside a field text: between its first "<<" and the following ">>".
QString firstFieldName(const QString& text)
{
    const int open = text.indexOf(QStringLiteral("<<"));
    if (open < 0)
        return {};
    const int close = text.indexOf(QStringLiteral(">>"), open + 2);
    return close < 0 ? QString() : text.mid(open + 2, close - open - 2);
}
} // namespace

void wImageSelection::setCaptureOptionsEditor(CaptureOptionsEditor editor) { captureOptionsEditor() = std::move(editor); }

wImageSelection::wImageSelection(QWidget* parent) : QWidget(parent), m_image(std::make_shared<clsImage>())
{
    setObjectName(QStringLiteral("wImageSelection"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    fraOptions = new QGroupBox(QStringLiteral("Image Source"), this);
    fraOptions->setObjectName(QStringLiteral("fraOptions"));
    auto* options = new QVBoxLayout(fraOptions);
    auto option = [this, options](const QString& caption, const QString& name) {
        auto* button = new QRadioButton(caption, fraOptions);
        button->setObjectName(name);
        options->addWidget(button);
        connect(button, &QRadioButton::clicked, this, &wImageSelection::option_Click);
        return button;
    };
    optImageFromFile = option(QStringLiteral("Fixed image from file"), QStringLiteral("optImageFromFile"));
    optImagePath = option(QStringLiteral("Variable image from file or internet"), QStringLiteral("optImagePath"));
    optDBImage = option(QStringLiteral("Variable image from database"), QStringLiteral("optDBImage"));
    optPrompt = option(QStringLiteral("Image captured or selected at print-time"), QStringLiteral("optPrompt"));
    layout->addWidget(fraOptions);

    fraImageFromFile = contentFrame(QStringLiteral("Image Preview"), QStringLiteral("fraImageFromFile"), this);
    auto* preview = new QVBoxLayout(fraImageFromFile);
    wImageSource1 = new wImageSource(fraImageFromFile);
    wImageSource1->setObjectName(QStringLiteral("wImageSource1"));
    preview->addWidget(wImageSource1);
    layout->addWidget(fraImageFromFile);

    fraDBImage = contentFrame(QStringLiteral("Database Field"), QStringLiteral("fraDBImage"), this);
    auto* database = new QVBoxLayout(fraDBImage);
    lblDBImage = wrappedLabel(QStringLiteral("Select a database field that contains either the photo data or the "
                                             "exact location of the image file."),
                              QStringLiteral("lblDBImage"), fraDBImage);
    lstFields = new QListWidget(fraDBImage);
    lstFields->setObjectName(QStringLiteral("lstFields"));
    // Column names are data: the localiser leaves them alone.
    lstFields->setProperty("Tag", QStringLiteral("DNT"));
    wDBErrorMessage1 = new wDBErrorMessage(fraDBImage);
    wDBErrorMessage1->setObjectName(QStringLiteral("wDBErrorMessage1"));
    database->addWidget(lblDBImage);
    database->addWidget(lstFields, 1);
    database->addWidget(wDBErrorMessage1, 1);
    layout->addWidget(fraDBImage);

    fraImagePath = contentFrame(QStringLiteral("Image Path / URL"), QStringLiteral("fraImagePath"), this);
    auto* path = new QVBoxLayout(fraImagePath);
    lblPathDesc = wrappedLabel(QStringLiteral("Combine a common folder path, database fields, and text to define the "
                                              "image locations.  Example:  C:\\photos\\<<Database Field>>.bmp  "),
                               QStringLiteral("lblPathDesc"), fraImagePath);
    wImagePath1 = new wImagePath(fraImagePath);
    wImagePath1->setObjectName(QStringLiteral("wImagePath1"));
    wImagePath1->initializeControlForLookup(false, nullptr, QString());
    chkSaveToPath = new QCheckBox(QStringLiteral("Prompt for image if it is not available at print-time"), fraImagePath);
    chkSaveToPath->setObjectName(QStringLiteral("chkSaveToPath"));
    cmdAdvancedOptions[0] = new QPushButton(QStringLiteral("Configure"), fraImagePath);
    auto* saveRow = new QHBoxLayout;
    saveRow->addWidget(chkSaveToPath, 1);
    saveRow->addWidget(cmdAdvancedOptions[0]);
    path->addWidget(lblPathDesc);
    path->addWidget(wImagePath1);
    path->addStretch();
    path->addLayout(saveRow);
    layout->addWidget(fraImagePath);

    fraPrompt = contentFrame(QStringLiteral("Prompted Image"), QStringLiteral("fraPrompt"), this);
    auto* prompt = new QVBoxLayout(fraPrompt);
    lblPrompt = wrappedLabel(QStringLiteral("Specify a title for the image and how often the user is prompted for a "
                                            "new image while printing."),
                             QStringLiteral("lblPrompt"), fraPrompt);
    wVFFillIn1 = new wVFFillIn(fraPrompt);
    wVFFillIn1->setObjectName(QStringLiteral("wVFFillIn1"));
    wVFFillIn1->setDataFormat(wVFFillIn::dfImage);
    cmdAdvancedOptions[1] = new QPushButton(QStringLiteral("Advanced Options"), fraPrompt);
    prompt->addWidget(lblPrompt);
    prompt->addWidget(wVFFillIn1);
    prompt->addWidget(cmdAdvancedOptions[1], 0, Qt::AlignLeft);
    prompt->addStretch();
    layout->addWidget(fraPrompt);
    layout->addStretch();

    for (int i = 0; i < 2; ++i) {
        cmdAdvancedOptions[i]->setObjectName(QStringLiteral("cmdAdvancedOptions%1").arg(i));
        connect(cmdAdvancedOptions[i], &QPushButton::clicked, this, &wImageSelection::cmdAdvancedOptions_Click);
    }
    // Also when the page sets the box itself.
    connect(chkSaveToPath, &QCheckBox::toggled, cmdAdvancedOptions[0], &QPushButton::setEnabled);
    cmdAdvancedOptions[0]->setEnabled(false);
    connect(wImageSource1, &wImageSource::imageChanged, this, [this](bool present) {
        if (present)
            takePicture(wImageSource1->getSelectedImage(), {});
    });
    connect(wDBErrorMessage1, &wDBErrorMessage::dbSourceSetUp, this, [this] {
        fillDBFieldList();
        showDBFieldState();
    });
    // A data source changed from the path editor's field list gives the database choice new columns.
    connect(wImagePath1, &wImagePath::eveDataSourceChanged, this, [this] {
        fillDBFieldList();
        showDBFieldState();
    });
    showFrames();
}

wImageSelection::~wImageSelection() = default;

void wImageSelection::initializeControl(const clsImage* image, clsDocument* document)
{
    try {
        m_image = std::make_shared<clsImage>();
        if (image)
            m_image->assignObject(image);
        m_document = document;
        m_allowSetup = modAdminDBIAcc::canSetupDBSource();
        clsEventLock lock(m_eventQueue);
        fillDBFieldList();
        loadControls();
    } catch (const std::exception& e) {
        modCLShare::reportError(QStringLiteral("wImageSelection.initializeControl"), 0, QString::fromUtf8(e.what()));
    }
}

void wImageSelection::loadControls()
{
    clsEventLock lock(m_eventQueue);
    const QString dbText = m_image->getDBText();
    const int kind = m_image->getImageType();
    QRadioButton* chosen = optImageFromFile;
    if (kind == clsImage::itPrompted)
        chosen = optPrompt;
    else if (kind == clsImage::itDatabase)
        chosen = modDBRTF::isSingleDBFieldTag(dbText) ? optDBImage : optImagePath;
    chosen->setChecked(true);

    {
        // Showing the kept picture is not picking a new one.
        const QSignalBlocker quiet(wImageSource1);
        const PicturePtr picture = m_image->getOriginalImage();
        wImageSource1->setSelectedImage(picture && picture->isDecoded() ? picture->getImage() : QImage());
        wImageSource1->setImageOptions(m_image->getImageOptions().get());
        wImageSource1->setEnabled(true);
    }

    if (showDBFieldState()) {
        const QString field = firstFieldName(dbText);
        for (int i = 0; i < lstFields->count() && !field.isEmpty(); ++i) {
            if (lstFields->item(i)->text().compare(field, Qt::CaseInsensitive) == 0) {
                lstFields->setCurrentRow(i);
                break;
            }
        }
    }

    // The path editor's "Insert Database Field" lists this document's columns.
    wImagePath1->initializeControlForLookup(true, std::shared_ptr<clsDocument>(std::shared_ptr<void>(), m_document),
                                            dbText);
    chkSaveToPath->setChecked(m_image->getSaveImageToPath());
    cmdAdvancedOptions[0]->setEnabled(chkSaveToPath->isChecked());
    auto fillIn = std::make_shared<clsVFFillIn>();
    if (const auto kept = m_image->getVFFillIn())
        fillIn->assignObject(*kept);
    wVFFillIn1->setVFFillIn(fillIn);
    showFrames();
}

bool wImageSelection::showDBFieldState()
{
    const auto session = m_document ? m_document->getWDOSession() : nullptr;
    const QString problem = modWDOMisc::getImageColumnsProblemMessage(session.get(), 1);
    wDBErrorMessage1->initializeDBErrorMessage(m_document, problem, m_allowSetup);
    const bool columns = problem.isEmpty();
    wDBErrorMessage1->setVisible(!columns);
    lblDBImage->setVisible(columns);
    lstFields->setVisible(columns);
    return columns;
}

void wImageSelection::fillDBFieldList()
{
    clsEventLock lock(m_eventQueue);
    const QString remembered = lstFields->currentItem() ? lstFields->currentItem()->text() : QString();
    lstFields->clear();
    try {
        const auto session = m_document ? m_document->getWDOSession() : nullptr;
        const auto columns = session ? session->getWDOXColumnList() : nullptr;
        auto pictures = columns ? columns->getPictureColumnList() : nullptr;
        if (pictures && session->getRecordView())
            if (auto ordered = session->getRecordView()->getOrderedColumnList(pictures))
                pictures = ordered;
        if (pictures)
            modListVBControls::fillBoxWithColumnList(lstFields, pictures.get(), false, false, false, false);
    } catch (const std::exception& e) {
        modCLShare::reportError(QStringLiteral("wImageSelection.fillDBFieldList"), 0, QString::fromUtf8(e.what()));
        return;
    }
    for (int i = 0; i < lstFields->count() && !remembered.isEmpty(); ++i) {
        if (lstFields->item(i)->text().compare(remembered, Qt::CaseInsensitive) == 0) {
            lstFields->setCurrentRow(i);
            break;
        }
    }
    if (lstFields->count() > 0) {
        if (!lstFields->currentItem())
            lstFields->setCurrentRow(0);
        lstFields->setEnabled(true);
    }
}

std::shared_ptr<clsImage> wImageSelection::getImageObject()
{
    auto image = std::make_shared<clsImage>();
    try {
        if (optImageFromFile->isChecked()) {
            image->setImageType(clsImage::itPicture);
            image->setOriginalImage(m_image->getOriginalImage());
            image->setOriginalPath(QString());
            image->readjustBounds();
        } else if (optDBImage->isChecked()) {
            image->setImageType(clsImage::itDatabase);
            image->setDBText(getSourceText());
        } else if (optImagePath->isChecked()) {
            image->setImageType(clsImage::itDatabase);
            image->setDBText(getSourceText());
            image->setSaveImageToPath(chkSaveToPath->isChecked());
            image->setImageOptions(m_image->getImageOptions().get());
        } else if (optPrompt->isChecked()) {
            image->setImageType(clsImage::itPrompted);
            image->setVFFillIn(wVFFillIn1->getVFFillIn().get());
            image->setImageOptions(m_image->getImageOptions().get());
        }
    } catch (const std::exception& e) {
        modCLShare::reportError(QStringLiteral("wImageSelection.getImageObject"), 0, QString::fromUtf8(e.what()));
    }
    return image;
}

QString wImageSelection::getSourceText() const
{
    if (optDBImage->isChecked()) {
        const auto* item = lstFields->currentItem();
        return item ? modTaggedField::wrapFieldTag(item->text()) : QString();
    }
    return wImagePath1->getImagePath();
}

bool wImageSelection::isInputValid(bool editMode)
{
    try {
        if (optPrompt->isChecked()) {
            const auto fields = m_document ? m_document->getObjectsOfType(modDesignObjectTypes::otFillInField) : nullptr;
            const auto own = m_image->getVFFillIn();
            return wVFFillIn1->proceedWithData(fields.get(), editMode, own ? own->getFieldName() : QString());
        }
        if (optDBImage->isChecked() || optImagePath->isChecked()) {
            const QString text = getSourceText();
            if (!modDBRTF::containsDBFieldTags(text)) {
                modMSGDB::showMsgNoMergedFieldPresent();
                return false;
            }
            const auto session = m_document ? m_document->getWDOSession() : nullptr;
            if (!modDBRTF::containsBinaryDBField(text, session.get()) || modDBRTF::isSingleDBFieldTag(text))
                return true;
            modMSGDB::showMsgBinaryFieldCannotBeCombined();
            return false;
        }
        const PicturePtr picture = m_image->getOriginalImage();
        if (!picture || !picture->holdsImage()) {
            modMessages::showMsgImageNotPresent();
            return false;
        }
        return true;
    } catch (const std::exception& e) {
        modCLShare::reportError(QStringLiteral("wImageSelection.isInputValid"), 0, QString::fromUtf8(e.what()));
        return false;
    }
}

bool wImageSelection::loadPictureFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    const PicturePtr picture = Picture::fromFileBytes(bytes);
    if (!picture || !picture->isDecoded())
        return false;
    {
        const QSignalBlocker quiet(wImageSource1);
        wImageSource1->setSelectedImage(picture->getImage());
    }
    takePicture(picture->getImage(), bytes);
    return true;
}

void wImageSelection::takePicture(const QImage& image, const QByteArray& fileBytes)
{
    // The file's own bytes are kept where there are any, so the picture is stored as it came.
    PicturePtr picture = fileBytes.isEmpty() ? std::make_shared<Picture>(image) : Picture::fromFileBytes(fileBytes);
    m_image->setOriginalImage(picture);
    m_image->setOriginalPath(QString());
    m_image->readjustBounds();
    if (const auto bounds = m_image->getPhysicalBoundingBox()) {
        const clsBoundingBox copy = *bounds;
        emit imageBoundsChanged(copy);
    }
}

void wImageSelection::option_Click()
{
    if (m_eventQueue.isBusy())
        return;
    clsEventLock lock(m_eventQueue);
    showFrames();
    emit imageTypeChanged(optPrompt->isChecked() ? clsImage::itPrompted
                          : optDBImage->isChecked() || optImagePath->isChecked() ? clsImage::itDatabase
                                                                                   : clsImage::itPicture);
}

void wImageSelection::showFrames()
{
    fraImageFromFile->setVisible(optImageFromFile->isChecked());
    fraDBImage->setVisible(optDBImage->isChecked());
    fraImagePath->setVisible(optImagePath->isChecked());
    fraPrompt->setVisible(optPrompt->isChecked());
}

void wImageSelection::cmdAdvancedOptions_Click()
{
    const auto& editor = captureOptionsEditor();
    clsDBColumnFormatBinary options;
    if (const auto kept = m_image->getImageOptions())
        options.assignObject(kept.get());
    if (editor) {
        if (editor(options))
            m_image->setImageOptions(&options);
        return;
    }
    auto edited = std::make_shared<clsDBColumnFormatBinary>();
    edited->assignObject(&options);
    if (modDialogs::showImageCaptureOptionsDialog(edited) && edited)
        m_image->setImageOptions(edited.get());
}

QList<QWidget*> wImageSelection::getControls() const
{
    return {fraOptions,    optImageFromFile, optImagePath,     optDBImage,           optPrompt,
            fraImageFromFile, wImageSource1, fraDBImage,       lblDBImage,           lstFields,
            wDBErrorMessage1, fraImagePath,  lblPathDesc,      wImagePath1,         chkSaveToPath,
            cmdAdvancedOptions[0], fraPrompt, lblPrompt,       wVFFillIn1,           cmdAdvancedOptions[1]};
}
