#include "controls/ui/wImageSelection.h"

#include "objects/clsImage.h"
#include "objects/clsVFFillIn.h"
#include "platform/Picture.h"
#include "platform/recordset/clsEventLock.h"
#include "text/modMessages.h"

#include <QButtonGroup>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
constexpr int kSourceFixed = 0;
constexpr int kSourceDatabase = 1;
constexpr int kSourcePrompted = 2;
constexpr int kPreviewSide = 120;
}

wImageSelection::wImageSelection(QWidget* parent) : QWidget(parent), m_image(std::make_shared<clsImage>())
{
    setObjectName(QStringLiteral("wImageSelection"));
    auto* layout = new QVBoxLayout(this);
    auto* group = new QButtonGroup(this);
    const QString captions[] = {QStringLiteral("&Fixed picture from a file"),
                                QStringLiteral("&Variable picture from the record (field or file path)"),
                                QStringLiteral("Picture given at &print time")};
    for (int i = 0; i < 3; ++i) {
        optSource[i] = new QRadioButton(captions[i], this);
        optSource[i]->setObjectName(QStringLiteral("optSource%1").arg(i));
        group->addButton(optSource[i], i);
    }
    layout->addWidget(optSource[kSourceFixed]);
    auto* fixedRow = new QHBoxLayout;
    picImage = new QLabel(this);
    picImage->setObjectName(QStringLiteral("picImage"));
    picImage->setFixedSize(kPreviewSide, kPreviewSide);
    picImage->setFrameShape(QFrame::Box);
    picImage->setAlignment(Qt::AlignCenter);
    cmdBrowse = new QPushButton(QStringLiteral("&Browse..."), this);
    cmdBrowse->setObjectName(QStringLiteral("cmdBrowse"));
    fixedRow->addWidget(picImage);
    fixedRow->addWidget(cmdBrowse, 0, Qt::AlignTop);
    fixedRow->addStretch();
    layout->addLayout(fixedRow);
    layout->addWidget(optSource[kSourceDatabase]);
    txtDBText = new QLineEdit(this);
    txtDBText->setObjectName(QStringLiteral("txtDBText"));
    txtDBText->setPlaceholderText(QStringLiteral("<<Photo>>"));
    layout->addWidget(txtDBText);
    layout->addWidget(optSource[kSourcePrompted]);
    auto* promptRow = new QFormLayout;
    txtPrompt = new QLineEdit(this);
    txtPrompt->setObjectName(QStringLiteral("txtPrompt"));
    promptRow->addRow(QStringLiteral("Prompt &name:"), txtPrompt);
    layout->addLayout(promptRow);
    layout->addStretch();
    optSource[kSourceFixed]->setChecked(true);
    connect(group, &QButtonGroup::idToggled, this, [this](int, bool on) {
        if (on)
            showSource();
    });
    connect(cmdBrowse, &QPushButton::clicked, this, [this] {
        const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Open Picture"), QString(),
                                                          QStringLiteral("Pictures (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff)"));
        if (!path.isEmpty() && !loadPictureFile(path))
            modMessages::showMsgImageNotPresent();
    });
    showSource();
}

wImageSelection::~wImageSelection() = default;

void wImageSelection::initializeControl(const clsImage* image, clsDocument* document)
{
    clsEventLock lock(m_eventQueue);
    m_image = std::make_shared<clsImage>();
    if (image)
        m_image->assignObject(image);
    m_document = document;
    const int kind = m_image->getImageType();
    optSource[kind == clsImage::itDatabase ? kSourceDatabase : kind == clsImage::itPrompted ? kSourcePrompted : kSourceFixed]
        ->setChecked(true);
    txtDBText->setText(m_image->getDBText());
    txtPrompt->setText(m_image->getVFFillIn() ? m_image->getVFFillIn()->getFieldName() : QString());
    showPicture();
    showSource();
}

std::shared_ptr<clsImage> wImageSelection::getImageObject() const
{
    auto image = std::make_shared<clsImage>();
    image->assignObject(m_image.get());
    if (optSource[kSourceDatabase]->isChecked()) {
        image->setImageType(clsImage::itDatabase);
        image->setDBText(txtDBText->text().trimmed());
    } else if (optSource[kSourcePrompted]->isChecked()) {
        image->setImageType(clsImage::itPrompted);
        clsVFFillIn fillIn;
        if (image->getVFFillIn())
            fillIn.assignObject(*image->getVFFillIn());
        fillIn.setFieldName(txtPrompt->text().trimmed());
        fillIn.setDataFormat(clsVFFillIn::dfPicture);
        image->setVFFillIn(&fillIn);
    } else {
        image->setImageType(clsImage::itPicture);
    }
    return image;
}

bool wImageSelection::isInputValid(bool& applyEnabled) const
{
    Q_UNUSED(applyEnabled);
    if (optSource[kSourceDatabase]->isChecked() && txtDBText->text().trimmed().isEmpty()) {
        modMessages::showMsgImageNotPresent();
        return false;
    }
    if (optSource[kSourceFixed]->isChecked()) {
        const PicturePtr picture = m_image->getOriginalImage();
        if (!picture || !picture->holdsImage()) {
            modMessages::showMsgImageNotPresent();
            return false;
        }
    }
    return true;
}

bool wImageSelection::loadPictureFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const PicturePtr picture = Picture::fromFileBytes(file.readAll());
    if (!picture || !picture->isDecoded())
        return false;
    m_image->setOriginalImage(picture);
    m_image->setOriginalPath(QString());
    m_image->readjustBounds();
    optSource[kSourceFixed]->setChecked(true);
    showPicture();
    if (const auto bounds = m_image->getPhysicalBoundingBox())
        emit imageBoundsChanged(*bounds);
    return true;
}

QList<QWidget*> wImageSelection::getControls() const
{
    return {optSource[0], optSource[1], optSource[2], picImage, cmdBrowse, txtDBText, txtPrompt};
}

void wImageSelection::showSource()
{
    cmdBrowse->setEnabled(optSource[kSourceFixed]->isChecked());
    txtDBText->setEnabled(optSource[kSourceDatabase]->isChecked());
    txtPrompt->setEnabled(optSource[kSourcePrompted]->isChecked());
}

void wImageSelection::showPicture()
{
    const PicturePtr picture = m_image->getOriginalImage();
    if (!picture || !picture->isDecoded()) {
        picImage->setPixmap(QPixmap());
        return;
    }
    picImage->setPixmap(QPixmap::fromImage(picture->getImage().scaled(kPreviewSide - 4, kPreviewSide - 4, Qt::KeepAspectRatio,
                                                                      Qt::SmoothTransformation)));
}
